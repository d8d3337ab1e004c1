#include "rules/Battle.h"

#include "rules/Creatures.h"
#include "rules/GameNames.h"
#include "rules/Phrase.h"
#include "rules/SpellStrike.h"
#include "rules/Strike.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {

using R = BattleRequest;

// The texts of a blow's steps: its one damage, its least, its greatest and its average. A blow by what is left of
// a stack takes the number of its creatures first.
struct BlowTexts
{
    std::string_view One;
    std::string_view Least;
    std::string_view Greatest;
    std::string_view Average;
    bool Numbered = false;
};

constexpr BlowTexts StrikeTexts{ProgramText("Strike: %1"), ProgramText("Strike, least: %1"),
                                ProgramText("Strike, greatest: %1"), ProgramText("Strike, average: %1")};
constexpr BlowTexts StrikeByTexts{ProgramText("Strike by %1: %2"), ProgramText("Strike by %1, least: %2"),
                                  ProgramText("Strike by %1, greatest: %2"), ProgramText("Strike by %1, average: %2"),
                                  true};
constexpr BlowTexts PreemptiveTexts{
    ProgramText("Preemptive shot by %1: %2"), ProgramText("Preemptive shot by %1, least: %2"),
    ProgramText("Preemptive shot by %1, greatest: %2"), ProgramText("Preemptive shot by %1, average: %2"), true};
constexpr BlowTexts DeathBlowTexts{ProgramText("Death Blow: %1"), ProgramText("Death Blow, least: %1"),
                                   ProgramText("Death Blow, greatest: %1"), ProgramText("Death Blow, average: %1")};
constexpr BlowTexts RetaliationTexts{ProgramText("Retaliation by %1: %2"), ProgramText("Retaliation by %1, least: %2"),
                                     ProgramText("Retaliation by %1, greatest: %2"),
                                     ProgramText("Retaliation by %1, average: %2"), true};
constexpr BlowTexts SecondStrikeTexts{
    ProgramText("Second strike by %1: %2"), ProgramText("Second strike by %1, least: %2"),
    ProgramText("Second strike by %1, greatest: %2"), ProgramText("Second strike by %1, average: %2"), true};

// What a step works out: the strike, or the retaliation by 7; written only for the working.
struct Label
{
    const BlowTexts *Texts;
    int Qty = 0;

    // The step in one of the blow's texts, with the arithmetic it shows.
    std::string Step(std::string_view BlowTexts::*text, const std::string &arithmetic) const
    {
        if (!Texts->Numbered)
            return Phrase(Texts->*text, {arithmetic});
        return Phrase(Texts->*text, {std::to_string(Qty), arithmetic});
    }
};

// The least and greatest base of a blow by qty creatures: qty times a creature's least and greatest, however many
// of them roll.
struct Bases
{
    std::int64_t Least = 0;
    std::int64_t Greatest = 0;
};

// The step that says the quirk decided the damage of a base, or of the midpoint of two (given twice), where it did.
void RecordQuirk(Working *working, const Product &product, std::int64_t base, bool midpoint = false)
{
    if (working == nullptr)
        return;
    if (std::string quirk = midpoint ? product.HalfQuirk(base) : product.Quirk(base); !quirk.empty())
        working->Steps.push_back(std::move(quirk));
}

// The bases of a blow by qty creatures, with the steps of their damage.
Bases StackBases(const Blow &blow, int qty, Working *working, Label what)
{
    const Bases bases{std::int64_t{blow.Least} * qty, std::int64_t{blow.Greatest} * qty};
    Record(working, [=, &blow] {
        return what.Step(bases.Greatest != bases.Least ? &BlowTexts::Least : &BlowTexts::One,
                         blow.Multiplied.Step(bases.Least));
    });
    RecordQuirk(working, blow.Multiplied, bases.Least);
    if (bases.Greatest != bases.Least) {
        Record(working, [=, &blow] { return what.Step(&BlowTexts::Greatest, blow.Multiplied.Step(bases.Greatest)); });
        RecordQuirk(working, blow.Multiplied, bases.Greatest);
    }
    return bases;
}

// As the Damage page takes it: halfway between the least and the greatest, truncated.
std::int64_t Average(const Blow &blow, const Bases &bases, Working *working, Label what)
{
    if (bases.Least == bases.Greatest)
        return blow.Multiplied.Damage(bases.Least);
    Record(working, [=, &blow] {
        return what.Step(&BlowTexts::Average, blow.Multiplied.HalfStep(bases.Least, bases.Greatest));
    });
    RecordQuirk(working, blow.Multiplied, bases.Least + bases.Greatest, true);
    return blow.Multiplied.HalfDamage(bases.Least + bases.Greatest);
}

// One blow by however many of a stack's creatures are left, each number of them worked out and written once.
class StrikesBy
{
public:
    StrikesBy(const Blow &blow, Working *working, const BlowTexts &texts) : Struck(blow), Steps(working), Texts(texts)
    {
    }

    Label What(int qty) const { return {&Texts, qty}; }

    const Bases &By(int qty)
    {
        // Three courses at most, so three numbers of creatures.
        for (std::size_t i = 0; i < Count; ++i) {
            if (Done[i].first == qty)
                return Done[i].second;
        }
        Done[Count] = {qty, StackBases(Struck, qty, Steps, What(qty))};
        return Done[Count++].second;
    }

    std::int64_t Least(int qty) { return Struck.Multiplied.Damage(By(qty).Least); }
    std::int64_t Greatest(int qty) { return Struck.Multiplied.Damage(By(qty).Greatest); }
    std::int64_t Average(int qty) { return ::Average(Struck, By(qty), Steps, What(qty)); }

private:
    const Blow &Struck;
    Working *Steps;
    const BlowTexts &Texts;
    std::array<std::pair<int, Bases>, 3> Done{};
    std::size_t Count = 0;
};

// The least, average and greatest of a section: damage, and creatures killed.
struct Range
{
    std::int64_t Least = 0;
    std::int64_t Average = 0;
    std::int64_t Greatest = 0;
};

struct Section
{
    Range Damage;
    Range Kills;
};

// The creatures each of those damages kills of a stack of qty with hp each.
Range Kills(const Range &damage, int hp, int qty)
{
    return {Killed(damage.Least, hp, qty), Killed(damage.Average, hp, qty), Killed(damage.Greatest, hp, qty)};
}

// The texts of a section's line: one damage (and so one number killed); a range of damage that kills one number;
// a range of both. The kills of a stack of yours take the partitive, which needs no plural in the languages spoken.
struct SectionTexts
{
    PluralText One;
    PluralText OneKilled;
    PluralText Ranged;
};

constexpr SectionTexts StrikeLine{
    ProgramPlural("Strike: %1 damage, killing %2 enemy creature.", "Strike: %1 damage, killing %2 enemy creatures."),
    ProgramPlural("Strike: %1 to %2 damage, %3 on average, killing %4 enemy creature.",
                  "Strike: %1 to %2 damage, %3 on average, killing %4 enemy creatures."),
    ProgramPlural("Strike: %1 to %2 damage, %3 on average, killing %4 to %5 enemy creature, %6 on average.",
                  "Strike: %1 to %2 damage, %3 on average, killing %4 to %5 enemy creatures, %6 on average.")};
constexpr SectionTexts DeathBlowLine{
    ProgramPlural("Death Blow (one strike in five): %1 damage, killing %2 enemy creature.",
                  "Death Blow (one strike in five): %1 damage, killing %2 enemy creatures."),
    ProgramPlural("Death Blow (one strike in five): %1 to %2 damage, %3 on average, killing %4 enemy creature.",
                  "Death Blow (one strike in five): %1 to %2 damage, %3 on average, killing %4 enemy creatures."),
    ProgramPlural("Death Blow (one strike in five): %1 to %2 damage, %3 on average, killing %4 to %5 enemy "
                  "creature, %6 on average.",
                  "Death Blow (one strike in five): %1 to %2 damage, %3 on average, killing %4 to %5 enemy "
                  "creatures, %6 on average.")};
constexpr SectionTexts PreemptiveLine{
    WithoutPlural(ProgramText("Preemptive shot: %1 damage, killing %2 of your creatures.")),
    WithoutPlural(ProgramText("Preemptive shot: %1 to %2 damage, %3 on average, killing %4 of your creatures.")),
    WithoutPlural(ProgramText(
        "Preemptive shot: %1 to %2 damage, %3 on average, killing %4 to %5 of your creatures, %6 on average."))};
constexpr SectionTexts RetaliationLine{
    WithoutPlural(ProgramText("Retaliation: %1 damage, killing %2 of your creatures.")),
    WithoutPlural(ProgramText("Retaliation: %1 to %2 damage, %3 on average, killing %4 of your creatures.")),
    WithoutPlural(ProgramText(
        "Retaliation: %1 to %2 damage, %3 on average, killing %4 to %5 of your creatures, %6 on average."))};
constexpr SectionTexts SecondStrikeLine{
    ProgramPlural("Second strike: %1 damage, killing %2 enemy creature in all.",
                  "Second strike: %1 damage, killing %2 enemy creatures in all."),
    ProgramPlural("Second strike: %1 to %2 damage, %3 on average, killing %4 enemy creature in all.",
                  "Second strike: %1 to %2 damage, %3 on average, killing %4 enemy creatures in all."),
    ProgramPlural("Second strike: %1 to %2 damage, %3 on average, killing %4 to %5 enemy creature in all, %6 on "
                  "average.",
                  "Second strike: %1 to %2 damage, %3 on average, killing %4 to %5 enemy creatures in all, %6 on "
                  "average.")};

// The section's line: its damage, and the creatures killed, each one number where the least and the greatest are
// the same; the plural follows the greatest number killed.
std::string SectionLine(const Section &section, const SectionTexts &texts)
{
    const Range &damage = section.Damage, &kills = section.Kills;
    using N = WholePart;
    if (damage.Least == damage.Greatest)
        return Phrase(texts.One, kills.Least, {N(damage.Least), N(kills.Least)});
    if (kills.Least == kills.Greatest)
        return Phrase(texts.OneKilled, kills.Least,
                      {N(damage.Least), N(damage.Greatest), N(damage.Average), N(kills.Least)});
    return Phrase(
        texts.Ranged, kills.Greatest,
        {N(damage.Least), N(damage.Greatest), N(damage.Average), N(kills.Least), N(kills.Greatest), N(kills.Average)});
}

// A blow's damage alone, where your stack's size is not given for its kills: the retaliation's, or a preemptive
// shot's.
std::string DamageOnlyLine(const Range &damage, bool preemptive)
{
    using N = WholePart;
    if (damage.Least == damage.Greatest)
        return Phrase(preemptive ? ProgramText("Preemptive shot: %1 damage.") : ProgramText("Retaliation: %1 damage."),
                      {N(damage.Least)});
    return Phrase(preemptive ? ProgramText("Preemptive shot: %1 to %2 damage, %3 on average.")
                             : ProgramText("Retaliation: %1 to %2 damage, %3 on average."),
                  {N(damage.Least), N(damage.Greatest), N(damage.Average)});
}

CalcOutcome SpellStrike(const BattleRequest &request, const BattleSide &target, Working *working)
{
    const SpellHit hit = SpellStrikeDamage(request, target, working);
    if (!hit.Prompt.empty())
        return CalcOutcome::Ask(hit.Prompt);
    if (hit.Immune)
        return CalcOutcome::AnswerLine(
            Phrase("Immune: %1 takes no damage from %2.", {target.Creature->Name, hit.Spell}));
    const std::int64_t kills = Killed(hit.Damage, target.HP, target.Qty);
    Record(working, [=] {
        const std::string hp = std::to_string(target.HP), killed = std::to_string(kills);
        if (target.Qty > 0 && kills == target.Qty)
            return Phrase(ProgramPlural("Kills: %1 ÷ %2 hit point → %3, the whole stack",
                                        "Kills: %1 ÷ %2 hit points → %3, the whole stack"),
                          target.HP, {std::to_string(hit.Damage), hp, killed});
        return Phrase(ProgramPlural("Kills: %1 ÷ %2 hit point → %3", "Kills: %1 ÷ %2 hit points → %3"), target.HP,
                      {std::to_string(hit.Damage), hp, killed});
    });
    std::vector<std::string> lines{Phrase(StrikeLine.One, kills, {WholePart(hit.Damage), WholePart(kills)})};
    if (hit.MagicResistance > 0)
        lines.push_back(Phrase("Magic resistance: a %1 % chance that %2 takes no damage.",
                               {std::to_string(hit.MagicResistance), target.Creature->Name}));
    return CalcOutcome::Answer(std::move(lines));
}

// The three ways a strike, its retaliation and a second strike can go: every roll the attacker's least, as the
// average takes it, or its greatest. The retaliation's least comes after the greatest strike, which leaves the
// fewest to answer, and its greatest after the least; a preemptive shot's greatest leaves the fewest to shoot, and so
// comes before the least strike.
struct Course
{
    int Striking = 0; // your creatures that strike, those a preemptive shot leaves
    std::int64_t StrikeDamage = 0;
    std::int64_t StrikeKills = 0;
    bool Answered = false;
    std::int64_t AnswerDamage = 0;
    std::int64_t AnswerKills = 0;
    std::int64_t SecondDamage = 0;
    std::int64_t SecondKills = 0;
};

// The working's step of the kills of three damages, each of a course.
std::string KillsStep(const std::array<std::int64_t, 3> &damage, const std::array<std::int64_t, 3> &kills,
                      const BattleSide &target)
{
    const auto number = [](std::int64_t value) { return std::to_string(value); };
    const std::string least = number(damage[0]), average = number(damage[1]), greatest = number(damage[2]),
                      hp = number(target.HP), fewest = number(kills[0]), middle = number(kills[1]),
                      most = number(kills[2]);
    if (target.Qty == 0)
        return Phrase(ProgramPlural("Kills: %1, %2 and %3 ÷ %4 hit point → %5, %6 and %7",
                                    "Kills: %1, %2 and %3 ÷ %4 hit points → %5, %6 and %7"),
                      target.HP, {least, average, greatest, hp, fewest, middle, most});
    return Phrase(ProgramPlural("Kills: %1, %2 and %3 ÷ %4 hit point → %5, %6 and %7, at most the %8 there are",
                                "Kills: %1, %2 and %3 ÷ %4 hit points → %5, %6 and %7, at most the %8 there are"),
                  target.HP, {least, average, greatest, hp, fewest, middle, most, number(target.Qty)});
}

// The hit points a stack of qty has left after damage, none below 0.
std::int64_t HPLeft(int qty, int hp, std::int64_t damage)
{
    return std::max<std::int64_t>(0, std::int64_t{qty} * hp - damage);
}

// Horn of the Abyss's preemptive shot: the enemy's shooters shoot yours first, all of them, and yours shoot with those
// left. Where a stack's size is not given, the lines that say so, and true: the answer ends there.
bool PreemptiveShot(const BattleSide &attacker, const BattleSide &defender, const StrikeSetting &setting,
                    std::array<Course, 3> &courses, std::vector<std::string> &lines, Working *working)
{
    Record(working, [] { return Phrase("Preemptive shot, by the enemy's creatures, before your shot:", {}); });
    const Blow shot = PrepareBlow(defender, attacker, setting.ShotBack(), working);
    if (defender.Qty == 0) {
        lines.emplace_back(EnemySizeNotGivenFirst);
        return true;
    }
    StrikesBy shots(shot, working, PreemptiveTexts);
    const Range damage{shots.Least(defender.Qty), shots.Average(defender.Qty), shots.Greatest(defender.Qty)};
    if (attacker.Qty == 0) {
        lines.push_back(DamageOnlyLine(damage, true));
        lines.emplace_back(YourSizeNotGivenFirst);
        return true;
    }
    const Range lost = Kills(damage, attacker.HP, attacker.Qty);
    lines.push_back(SectionLine({damage, lost}, PreemptiveLine));
    courses[0].Striking = static_cast<int>(attacker.Qty - lost.Greatest);
    courses[1].Striking = static_cast<int>(attacker.Qty - lost.Average);
    courses[2].Striking = static_cast<int>(attacker.Qty - lost.Least);
    return false;
}

// Horn of the Abyss's Accurate Shot: each shooter's chance to kill one more, the kills taken from the top of the
// stack after the damage's, at most the shooters' number × the chance ÷ 100 rounded up and the creatures left.
void AccurateShotLine(const BattleSide &attacker, const BattleSide &defender, const StrikeSetting &setting,
                      const std::array<Course, 3> &courses, std::vector<std::string> &lines, Working *working)
{
    if (!attacker.Creature->Abilities.AccurateShot || setting.Way != Reach::Ranged)
        return;
    const int chance = AccurateShotChance(attacker, setting);
    if (chance == 0) {
        lines.push_back(Phrase("Accurate Shot: none through the wall.", {}));
        return;
    }
    const int most = MostAccurateKills(courses[2].Striking, chance);
    const std::int64_t left = defender.Qty > 0 ? defender.Qty - courses[0].StrikeKills : most;
    const std::int64_t extra = std::min<std::int64_t>(most, left);
    Record(working, [=] {
        return Phrase("Accurate Shot: %1 × %2 % = %3, rounded up to %4, at most the %5 left after the least strike",
                      {std::to_string(courses[2].Striking), std::to_string(chance),
                       ShareText(Share{courses[2].Striking} * chance * 100), std::to_string(most),
                       std::to_string(left)});
    });
    if (extra == 0)
        lines.push_back(Phrase("Accurate Shot: no enemy creature is left to kill.", {}));
    else
        lines.push_back(Phrase(ProgramPlural("Accurate Shot (each creature a %1 % chance): up to %2 more enemy "
                                             "creature killed.",
                                             "Accurate Shot (each creature a %1 % chance): up to %2 more enemy "
                                             "creatures killed."),
                               extra, {std::to_string(chance), std::to_string(extra)}));
}

CalcOutcome CreatureStrike(const StrikeQuestion &question, Working *working)
{
    const BattleSide &attacker = question.Attacker, &defender = question.Defender;
    const StrikeSetting &setting = question.Setting;
    const CreatureAbilities &own = attacker.Creature->Abilities;
    const bool ranged = setting.Way == Reach::Ranged;
    std::vector<std::string> lines;
    // A preemptive shot, the strike, a Death Blow, an Accurate Shot, the retaliation or why none, a second strike, and
    // two notes.
    lines.reserve(8);
    std::array<Course, 3> courses; // least, average, greatest
    // Where your stack's size is not given, the strike is one creature's.
    for (Course &course : courses)
        course.Striking = attacker.Qty > 0 ? attacker.Qty : 1;
    const bool preempted = ShootsFirst(defender, setting);
    if (preempted && PreemptiveShot(attacker, defender, setting, courses, lines, working))
        return CalcOutcome::Answer(std::move(lines));
    if (courses[2].Striking == 0) {
        lines.push_back(Phrase("No shot: the preemptive shot destroys your stack.", {}));
        return CalcOutcome::Answer(std::move(lines));
    }

    const Blow blow = PrepareBlow(attacker, defender, setting, working);
    const Section strike = [&] {
        StrikesBy strikes(blow, working, preempted ? StrikeByTexts : StrikeTexts);
        const auto by = [&](const Course &course, std::int64_t (StrikesBy::*damage)(int)) {
            return course.Striking > 0 ? (strikes.*damage)(course.Striking) : 0;
        };
        const Range damage{by(courses[0], &StrikesBy::Least), by(courses[1], &StrikesBy::Average),
                           by(courses[2], &StrikesBy::Greatest)};
        return Section{damage, Kills(damage, defender.HP, defender.Qty)};
    }();
    Record(working, [&] {
        return KillsStep({strike.Damage.Least, strike.Damage.Average, strike.Damage.Greatest},
                         {strike.Kills.Least, strike.Kills.Average, strike.Kills.Greatest}, defender);
    });
    courses[0].StrikeDamage = strike.Damage.Least;
    courses[1].StrikeDamage = strike.Damage.Average;
    courses[2].StrikeDamage = strike.Damage.Greatest;
    courses[0].StrikeKills = strike.Kills.Least;
    courses[1].StrikeKills = strike.Kills.Average;
    courses[2].StrikeKills = strike.Kills.Greatest;
    lines.push_back(SectionLine(strike, StrikeLine));

    if (own.DeathBlow) {
        StrikeSetting deathBlow = setting;
        deathBlow.DeathBlow = true;
        Record(working, [] { return Phrase("Death Blow, the same strike with double damage:", {}); });
        const Blow doubled = PrepareBlow(attacker, defender, deathBlow, working);
        StrikesBy strikes(doubled, working, DeathBlowTexts);
        const int striking = courses[1].Striking;
        const Range damage{strikes.Least(striking), strikes.Average(striking), strikes.Greatest(striking)};
        lines.push_back(SectionLine({damage, Kills(damage, defender.HP, defender.Qty)}, DeathBlowLine));
    }
    AccurateShotLine(attacker, defender, setting, courses, lines, working);

    // The target answers a blow hand to hand, with what is left of it, unless it cannot.
    const bool destroyed = defender.Qty > 0 && courses[0].StrikeKills == defender.Qty;
    // Horn of the Abyss's Fangarms leave a target weak enough unable to answer.
    const auto hypnotized = [&](const Course &course) {
        return defender.Qty > 0 &&
               Hypnotized(attacker, course.Striking, HPLeft(defender.Qty, defender.HP, course.StrikeDamage));
    };
    std::string silence = NoAnswerNote(attacker, setting);
    if (silence.empty() && destroyed)
        silence = Phrase("No retaliation: the enemy stack is destroyed.", {});
    else if (silence.empty() && hypnotized(courses[0]))
        silence = HypnotizedNote(attacker);
    const bool answers = silence.empty();
    if (answers && defender.Qty == 0) {
        // What is left of a stack of a size not given is not known.
        lines.emplace_back(EnemySizeNotGiven);
        return CalcOutcome::Answer(std::move(lines));
    }
    std::string hypnotizeNote;
    if (answers) {
        const StrikeSetting answer = setting.HandToHand();
        Record(working, [] { return Phrase("Retaliation, by the enemy's creatures left:", {}); });
        const Blow reply = PrepareBlow(defender, attacker, answer, working);
        StrikesBy replies(reply, working, RetaliationTexts);
        // The least answer follows the greatest strike and the greatest the least: with the fewest and the most left.
        const auto answering = [&](Course &course, std::int64_t (StrikesBy::*damage)(int)) {
            const int left = static_cast<int>(defender.Qty - course.StrikeKills);
            course.Answered = left > 0 && !hypnotized(course);
            if (course.Answered)
                course.AnswerDamage = (replies.*damage)(left);
        };
        answering(courses[2], &StrikesBy::Least);
        answering(courses[1], &StrikesBy::Average);
        answering(courses[0], &StrikesBy::Greatest);
        if (!courses[2].Answered && hypnotized(courses[2]))
            hypnotizeNote = HypnotizeNote(courses[2].Striking);
        const Range damage{courses[2].AnswerDamage, courses[1].AnswerDamage, courses[0].AnswerDamage};
        if (attacker.Qty == 0) {
            // Its kills, and who is left to strike again, need your stack's size.
            lines.push_back(DamageOnlyLine(damage, false));
            lines.emplace_back(YourSizeNotGiven);
            return CalcOutcome::Answer(std::move(lines));
        }
        for (Course &course : courses)
            course.AnswerKills = Killed(course.AnswerDamage, attacker.HP, attacker.Qty);
        lines.push_back(SectionLine({damage, {courses[2].AnswerKills, courses[1].AnswerKills, courses[0].AnswerKills}},
                                    RetaliationLine));
    }

    // A shooter that shoots twice strikes once hand to hand; Horn of the Abyss's Ayssid strikes again where its strike
    // kills. There is no second strike at a stack the least strike destroys.
    const bool twice = StrikesTwice(own, ranged);
    const bool ferocious = own.Ferocity && !ranged;
    const auto strikesAgain = [&](const Course &course) {
        // None strike again once the enemy is destroyed, nor where the answer of Fangarms hypnotized them.
        const bool gone = defender.Qty > 0 && course.StrikeKills >= defender.Qty;
        const bool spellbound =
            course.Answered && Hypnotized(defender, static_cast<int>(defender.Qty - course.StrikeKills),
                                          HPLeft(course.Striking, attacker.HP, course.AnswerDamage));
        const bool killed = twice || course.StrikeKills > 0;
        return gone || spellbound || !killed ? 0 : static_cast<int>(course.Striking - course.AnswerKills);
    };
    // The least strike is the first course, the greatest the last.
    std::string ferocityNote = ferocious && !twice && !destroyed
                                   ? FerocityNote(courses[2].StrikeKills > 0, courses[0].StrikeKills > 0)
                                   : std::string();
    const bool again = !destroyed && (twice || (ferocious && courses[2].StrikeKills > 0));
    const std::array<int, 3> left =
        again ? std::array{strikesAgain(courses[0]), strikesAgain(courses[1]), strikesAgain(courses[2])}
              : std::array{0, 0, 0};
    if (again && left[0] + left[1] + left[2] == 0) {
        lines.push_back(Phrase("No second strike: none of your creatures is left to strike again.", {}));
    } else if (again) {
        Record(working, [] { return Phrase("Second strike, by your creatures left, at the enemy's left:", {}); });
        StrikesBy seconds(blow, working, SecondStrikeTexts);
        if (left[0] > 0)
            courses[0].SecondDamage = seconds.Least(left[0]);
        if (left[1] > 0)
            courses[1].SecondDamage = seconds.Average(left[1]);
        if (left[2] > 0)
            courses[2].SecondDamage = seconds.Greatest(left[2]);
        // The kills of both strikes together: the damage already dealt to the top creature counts towards the next
        // kill, and the least course, which leaves the most to kill, still kills the fewest in all.
        for (Course &course : courses)
            course.SecondKills = Killed(course.StrikeDamage + course.SecondDamage, defender.HP, defender.Qty);
        Record(working, [=] {
            const auto number = [](std::int64_t value) { return std::to_string(value); };
            const std::string damages = Phrase("(%1 + %2), (%3 + %4) and (%5 + %6)",
                                               {number(courses[0].StrikeDamage), number(courses[0].SecondDamage),
                                                number(courses[1].StrikeDamage), number(courses[1].SecondDamage),
                                                number(courses[2].StrikeDamage), number(courses[2].SecondDamage)});
            const std::string hp = number(defender.HP), fewest = number(courses[0].SecondKills),
                              middle = number(courses[1].SecondKills), most = number(courses[2].SecondKills);
            if (defender.Qty == 0)
                return Phrase(ProgramPlural("Kills of both strikes: %1 ÷ %2 hit point → %3, %4 and %5",
                                            "Kills of both strikes: %1 ÷ %2 hit points → %3, %4 and %5"),
                              defender.HP, {damages, hp, fewest, middle, most});
            return Phrase(
                ProgramPlural("Kills of both strikes: %1 ÷ %2 hit point → %3, %4 and %5, at most the %6 there are",
                              "Kills of both strikes: %1 ÷ %2 hit points → %3, %4 and %5, at most the %6 there are"),
                defender.HP, {damages, hp, fewest, middle, most, number(defender.Qty)});
        });
        // The greatest strike may leave nothing to strike again: the damage's least and greatest are the courses'. The
        // kills in all count the first strike's, which may differ where the second strike's damage does not.
        const auto [fewest, most] =
            std::minmax({courses[0].SecondDamage, courses[1].SecondDamage, courses[2].SecondDamage});
        const Range kills{courses[0].SecondKills, courses[1].SecondKills, courses[2].SecondKills};
        if (fewest == most && kills.Least != kills.Greatest)
            lines.push_back(Phrase(
                ProgramPlural("Second strike: %1 damage, killing %2 to %3 enemy creature in all, "
                              "%4 on average.",
                              "Second strike: %1 damage, killing %2 to %3 enemy creatures in all, "
                              "%4 on average."),
                kills.Greatest,
                {WholePart(fewest), WholePart(kills.Least), WholePart(kills.Greatest), WholePart(kills.Average)}));
        else
            lines.push_back(SectionLine({{fewest, courses[1].SecondDamage, most}, kills}, SecondStrikeLine));
    }
    if (!answers)
        lines.push_back(silence);
    for (std::string *note : {&hypnotizeNote, &ferocityNote})
        if (!note->empty())
            lines.push_back(std::move(*note));
    if (std::string note = LuckNote(attacker, defender, setting.Rules); !note.empty())
        lines.push_back(std::move(note));
    if (std::string note = LuckNote(defender, attacker, setting.Rules); answers && !note.empty())
        lines.push_back(std::move(note));
    return CalcOutcome::Answer(std::move(lines));
}

} // namespace

const BattleSideFields AttackerFields{
    &R::AttCreature,
    &R::AttQty,
    &R::AttAttack,
    &R::AttDefense,
    &R::AttMinDmg,
    &R::AttMaxDmg,
    &R::AttHP,
    &R::AttHeroAttack,
    &R::AttHeroDefense,
    &R::AttOffense,
    &R::AttArchery,
    &R::AttArmorer,
    &R::AttSpecialty,
    &R::AttHeroLevel,
    &R::AttLucky,
    &R::AttUnlucky,
    {&R::AttBless, &R::AttCurse, &R::AttBloodlust, &R::AttPrecision, &R::AttWeakness, &R::AttStoneSkin, &R::AttPrayer,
     &R::AttFrenzy, &R::AttDisruptingRay, &R::AttShield, &R::AttAirShield},
};
const BattleSideFields DefenderFields{
    &R::DefCreature,
    &R::DefQty,
    &R::DefAttack,
    &R::DefDefense,
    &R::DefMinDmg,
    &R::DefMaxDmg,
    &R::DefHP,
    &R::DefHeroAttack,
    &R::DefHeroDefense,
    &R::DefOffense,
    &R::DefArchery,
    &R::DefArmorer,
    &R::DefSpecialty,
    &R::DefHeroLevel,
    &R::DefLucky,
    &R::DefUnlucky,
    {&R::DefBless, &R::DefCurse, &R::DefBloodlust, &R::DefPrecision, &R::DefWeakness, &R::DefStoneSkin, &R::DefPrayer,
     &R::DefFrenzy, &R::DefDisruptingRay, &R::DefShield, &R::DefAirShield},
};

CalcOutcome CalculateBattle(const BattleRequest &request, Working *working)
{
    const StrikeQuestion question = ReadStrike(request);
    if (!question.Prompt.empty())
        return CalcOutcome::Ask(question.Prompt);
    if (question.Spell)
        return SpellStrike(request, question.Defender, working);
    return CreatureStrike(question, working);
}
