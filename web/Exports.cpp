// The page's C interface over the rules: a request in, the outcome's prompt or lines out, the lists' items, the
// numeric field's text rules, and the page's texts in the language chosen. Text crosses as web/ModuleText.h says.
#include "language/Catalog.h"
#include "language/LanguageChoice.h"

#include "rules/Battle.h"
#include "rules/Creatures.h"
#include "rules/Damage.h"
#include "rules/FieldText.h"
#include "rules/GameNames.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"

#include "web/BattleControls.h"
#include "web/Controls.h"
#include "web/ModuleText.h"
#include "web/PageNames.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The language the page speaks, its catalog fetched by the page: English, the program's own texts, until then.
Catalog Texts;

using Spell = SpellEffectRequest;
constexpr ListControl<Spell> SpellLists[] = {
    {"Water", &Spell::Water, LevelNames},     {"Fire", &Spell::Fire, LevelNames},
    {"Air", &Spell::Air, LevelNames},         {"Earth", &Spell::Earth, LevelNames},
    {"Sorcery", &Spell::Sorcery, LevelNames}, {"Spell", &Spell::Spell, SpellNames},
};
constexpr BoxControl<Spell> SpellBoxes[] = {
    {"WaterOrb", &Spell::WaterOrb}, {"FireOrb", &Spell::FireOrb},     {"AirOrb", &Spell::AirOrb},
    {"EarthOrb", &Spell::EarthOrb}, {"SpellSpec", &Spell::SpellSpec}, {"SorcerySpec", &Spell::SorcerySpec},
};
constexpr FieldControl<Spell> SpellFields[] = {
    {"SpellSpecTargetLevel", &Spell::SpellSpecTargetLevel, Spell::SpellSpecTargetLevelRange},
    {"HeroLevel", &Spell::HeroLevel, Spell::HeroLevelRange},
    {"HeroSP", &Spell::HeroSP, Spell::HeroSPRange},
};
constexpr Controls<Spell> SpellControls{SpellLists, SpellBoxes, SpellFields};

using Skill = SkillEffectRequest;
constexpr ListControl<Skill> SkillLists[] = {
    {"SkillName", &Skill::SkillName, SkillNames},
    {"SkLevel", &Skill::SkLevel, SkLevelNames},
};
constexpr FieldControl<Skill> SkillFields[] = {{"SkillHeroLvl", &Skill::SkillHeroLvl, Skill::SkillHeroLvlRange}};
constexpr Controls<Skill> SkillControls{SkillLists, {}, SkillFields};

constexpr FieldControl<DamageRequest> DamageFields[] = {
    {"Attack", &DamageRequest::Attack, DamageRequest::AttackRange},
    {"MinDmg", &DamageRequest::MinDmg, DamageRequest::MinDmgRange},
    {"MaxDmg", &DamageRequest::MaxDmg, DamageRequest::MaxDmgRange},
    {"Qty", &DamageRequest::Qty, DamageRequest::QtyRange},
    {"Defense", &DamageRequest::Defense, DamageRequest::DefenseRange},
    {"HP", &DamageRequest::HP, DamageRequest::HPRange},
};
constexpr Controls<DamageRequest> DamageControls{{}, {}, DamageFields};

// A prompt as "prompt" and its text; a result as "lines" and their number, each line, then each step of its
// working when it was asked for; all ended by line breaks between them, each in the language spoken. A calculation
// is asked with explain 1 for its working, with 0 for its answer alone, which then costs nothing of the working.
int Answer(const CalcOutcome &outcome, const Working &working)
{
    if (outcome.IsPrompt())
        return ::Answer(u"prompt\n" + Widen(Texts.Translate(outcome.Prompt)));
    std::u16string text = u"lines " + Widen(std::to_string(outcome.Lines.size()));
    for (const std::string &line : outcome.Lines)
        text += u'\n' + Widen(Texts.Translate(line));
    for (const std::string &step : working.Steps)
        text += u'\n' + Widen(Texts.Translate(step));
    return ::Answer(std::move(text));
}

// The list's start item (an empty line when it starts with none), then its items, each as "item\tshown": the rules'
// name, which the request gives back, and the name in the language spoken. A page's lists are looked up on that page
// alone: the Spell Effect and the Battle pages both have a Spell.
template <typename Request> std::u16string ListText(const Controls<Request> &controls, std::string_view name)
{
    const ListControl<Request> *list = Find(controls.Lists, name);
    if (list == nullptr || list->Offered == nullptr)
        return u"";
    const std::vector<std::string_view> items = list->Offered();
    std::u16string text = list->StartsWithFirst ? Widen(items.front()) : u"";
    for (const std::string_view item : items)
        text += u'\n' + Widen(item) + u'\t' + Widen(Texts.Translate(item));
    return text;
}

} // namespace

/// A list of a page, Input being the page's calculation and the list's name on a line each: the item it starts with
/// (an empty line for none), then its items, one a line, in the order the rules list them. Nothing for no such list.
[[clang::export_name("ListItems")]] int ListItems()
{
    const std::string input = Narrow(InputText());
    const std::string_view calculation = std::string_view(input).substr(0, input.find('\n'));
    const std::string_view name = std::string_view(input).substr(std::min(calculation.size() + 1, input.size()));
    return Answer(calculation == "SpellEffect"   ? ListText(SpellControls, name)
                  : calculation == "SkillEffect" ? ListText(SkillControls, name)
                  : calculation == "Battle"      ? ListText(BattleControls, name)
                                                 : u"");
}

/// The creatures whose names hold the text in Input, in any case, in the language spoken or in English, in the
/// game's order, among Horn of the Abyss's too where hota is 1: a line "town\tname" each, both as the language's
/// edition names them.
[[clang::export_name("CreatureOffer")]] int CreatureOffer(int hota)
{
    const Language language = Texts.Speaks();
    const RuleSet rules = hota != 0 ? RuleSet::HornOfTheAbyss : RuleSet::Complete;
    std::u16string text;
    for (const CreatureRow *creature : CreaturesMatching(Utf8(InputText()), language, rules)) {
        text += (text.empty() ? u"" : u"\n") + Widen(TownName(HomeUnder(*creature, rules), language)) + u'\t' +
                Widen(CreatureName(*creature, language));
    }
    return Answer(std::move(text));
}

/// For the creature named in Input, in any case, in the language spoken or in English, among Horn of the Abyss's too
/// where hota is 1: "english\tname", its name as
/// the rules take it and as the language's edition writes it, then a line "Name=value" for each field it fills,
/// Attack, MinDmg and MaxDmg for an attacker, Defense and HP for a defender. Nothing for a name that is none.
[[clang::export_name("CreatureFields")]] int CreatureFields(int defender, int hota)
{
    const CreatureRow *creature = FindCreature(Utf8(InputText()), Texts.Speaks(),
                                               hota != 0 ? RuleSet::HornOfTheAbyss : RuleSet::Complete);
    if (creature == nullptr)
        return Answer(u"");
    const std::pair<std::u16string_view, int> fields[] = {{u"Attack", creature->Attack},
                                                          {u"MinDmg", creature->MinDamage},
                                                          {u"MaxDmg", creature->MaxDamage},
                                                          {u"Defense", creature->Defense},
                                                          {u"HP", creature->HitPoints}};
    std::u16string text = Widen(creature->Name) + u'\t' + Widen(CreatureName(*creature, Texts.Speaks()));
    for (const auto &[name, value] : defender != 0 ? std::span(fields).last(2) : std::span(fields).first(3))
        text += u'\n' + std::u16string(name) + u'=' + Widen(std::to_string(value));
    return Answer(std::move(text));
}

/// The languages the page speaks, in the order of their numbers: a line "code\tname" each, the name as its speakers
/// write it.
[[clang::export_name("Languages")]] int Languages()
{
    std::u16string text;
    for (std::size_t index = 0; index < LanguageCount; ++index)
        text += (index == 0 ? u"" : u"\n") + Widen(LanguageCodes[index]) + u'\t' + Widen(LanguageOwnNames[index]);
    return Answer(std::move(text));
}

/// The number of the first language the page speaks among the codes in Input, one a line, most wanted first (the
/// address's, then the browser's preferred languages); English's, 0, when it speaks none of them.
[[clang::export_name("ChooseLanguage")]] int ChooseLanguage()
{
    std::vector<std::string> codes;
    for (std::u16string_view rest = InputText(); !rest.empty();) {
        const std::size_t end = std::min(rest.find(u'\n'), rest.size());
        codes.push_back(Narrow(rest.substr(0, end)));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return static_cast<int>(FirstSpoken(codes));
}

/// Speaks the language numbered language from now on, its catalog's text (a gettext .po file) being in Input: empty
/// for English, whose texts are the page's own.
[[clang::export_name("UseCatalog")]] void UseCatalog(int language)
{
    Texts = language <= 0 || static_cast<std::size_t>(language) >= LanguageCount
                ? Catalog()
                : Catalog::Read(static_cast<Language>(language), Utf8(InputText()));
}

/// Reads the game's names of the language numbered language from the names file in Input: empty for English, whose
/// names are built in. 1 where read; 0 where the file does not list the names of these tables, when they stay English.
[[clang::export_name("UseNames")]] int UseNamesFile(int language)
{
    const bool known = language > 0 && static_cast<std::size_t>(language) < LanguageCount;
    return UseNames(known ? static_cast<Language>(language) : Language::English, Utf8(InputText())) ? 1 : 0;
}

/// The page's text in Input (a text of the catalogs, or a name of the game) in the language spoken.
[[clang::export_name("FindText")]] int FindText()
{
    return Answer(Widen(Texts.Translate(Utf8(InputText()))));
}

[[clang::export_name("SpellEffect")]] int AnswerSpellEffect(int explain)
{
    Working working;
    return Answer(CalculateSpellEffect(ReadRequest(SpellControls), explain != 0 ? &working : nullptr), working);
}

[[clang::export_name("SkillEffect")]] int AnswerSkillEffect(int explain)
{
    Working working;
    return Answer(CalculateSkillEffect(ReadRequest(SkillControls), explain != 0 ? &working : nullptr), working);
}

[[clang::export_name("Damage")]] int AnswerDamage(int explain)
{
    Working working;
    return Answer(CalculateDamage(ReadRequest(DamageControls), explain != 0 ? &working : nullptr), working);
}

[[clang::export_name("Battle")]] int AnswerBattle(int explain)
{
    Working working;
    return Answer(CalculateBattle(ReadRequest(BattleControls), explain != 0 ? &working : nullptr), working);
}

/// What a field holding the text in Input reads.
[[clang::export_name("ReadField")]] int ReadField(int minimum)
{
    return ReadWholeNumber(InputText()).value_or(minimum);
}

/// The text stepping writes into the field.
[[clang::export_name("StepField")]] int StepField(int steps, int minimum, int maximum)
{
    return Answer(Widen(std::to_string(SteppedValue(InputText(), steps, minimum, maximum))));
}

/// The text leaving the field writes, or nothing (0) when its text stays.
[[clang::export_name("LeaveField")]] int LeaveField(int minimum, int maximum)
{
    const std::optional<int> bounded = BoundedValue(InputText(), minimum, maximum);
    return Answer(bounded ? Widen(std::to_string(*bounded)) : u"");
}

/// The text an edit leaves in the field, the edited text being in Input with the cursor at cursor.
[[clang::export_name("KeepFieldText")]] int KeepFieldText(int cursor)
{
    std::u16string text(InputText());
    KeepShownText(text, cursor);
    return Answer(std::move(text));
}

/// Whether a field that takes digits only may hold the text in Input: 1 or 0.
[[clang::export_name("HoldsDigitsOnly")]] int FieldHoldsDigitsOnly()
{
    return HoldsDigitsOnly(InputText()) ? 1 : 0;
}

/// Where the cursor stays after the same edit.
[[clang::export_name("KeptCursor")]] int KeptCursor(int cursor)
{
    std::u16string text(InputText());
    KeepShownText(text, cursor);
    return cursor;
}
