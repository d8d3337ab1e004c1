"""The catalogs' check (scripts/catalog.py) on small source trees made for each case: the faults it must report,
and the catalogs it must take as sound.
    tests/TestCatalogCases.py"""
import os
import pathlib
import sys
import tempfile
import textwrap
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'scripts'))
import catalog  # noqa: E402

SOURCES = {
    'rules/Answer.cpp': '''
        return CalcOutcome::Ask("Please select the spell.");
        return Phrase("%1 HP", {value});
        lines.push_back(Phrase("Strike: %1 to %2 damage, "
                               "killing %3.", {a, b, c}));
        const std::string_view ignored = "Not a text";
        return Phrase(ProgramPlural("Killing %1 creature.", "Killing %1 creatures."), kills, {number});
    ''',
    'ui/Form.ui': '''
        <property name="text"><string>Calculate</string></property>
        <property name="text"><string notr="true">Fireball</string></property>
        <property name="toolTip"><string>Tom &amp; Jerry</string></property>
    ''',
    'cli/Command.cpp': 'err << Spoken("\'%1\' is not a command").arg(name);',
}

SOUND = '''
    msgid ""
    msgstr ""
    "Content-Type: text/plain; charset=UTF-8\\n"
    "Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\\n"

    msgid "Please select the spell."
    msgstr "Выберите заклинание."

    msgid "%1 HP"
    msgstr "%1 ед."

    msgid "Strike: %1 to %2 damage, killing %3."
    msgstr "Удар: убито %3, урон от %1 до %2."

    msgid "Killing %1 creature."
    msgid_plural "Killing %1 creatures."
    msgstr[0] "Убито %1 существо."
    msgstr[1] "Убито %1 существа."
    msgstr[2] "Убито %1 существ."

    msgid "Calculate"
    msgstr "Рассчитать"

    msgid "Tom & Jerry"
    msgstr "Том и Джерри"

    msgid "'%1' is not a command"
    msgstr "«%1» — не команда"
'''


def write_tree(root, files):
    """Writes each of files, a path under root to its text, its common indentation taken off."""
    for name, text in files.items():
        path = pathlib.Path(root, name)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text), encoding='utf-8')


def faults(catalog_text, sources=SOURCES, language='ru'):
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, {**sources, f'translations/{language}.po': catalog_text})
        return catalog.faults(pathlib.Path(root))


class CatalogCases(unittest.TestCase):
    def test_texts_of_the_sources(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, SOURCES)
            self.assertEqual(catalog.program_texts(pathlib.Path(root)),
                             ['Please select the spell.', '%1 HP', 'Strike: %1 to %2 damage, killing %3.',
                              ('Killing %1 creature.', 'Killing %1 creatures.'), 'Calculate', 'Tom & Jerry',
                              "'%1' is not a command"])

    def test_texts_of_the_page(self):
        page = {
            'web/index.html.in': '''
                <title data-text>Korvath Calculator</title>
                <p class="hint" data-text>This mode allows you to
                  calculate.</p>
                <label for="Fire" data-text>Fire Magic:</label><select id="Fire" name="Fire"></select>
                <label class="check"><input type="checkbox"><span data-name="Orb of Silt">Orb of Silt</span></label>
                <button title="Information" aria-label="About &amp; version" data-texts="title aria-label"
                  data-message="Not marked"></button>
                <select id="AttQty" data-side="Your stack"></select>
                <input type="checkbox" data-side="" data-label="lucky">
                <p>Not marked either</p>
            ''',
            'web/page.js': '''
                showMessage(`${Text('Version %1').replace('%1', version)}`);
                const ignored = Texts('Not a text');
                Text('It\\'s %1');
            ''',
        }
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, page)
            self.assertEqual(catalog.program_texts(pathlib.Path(root)),
                             ['Korvath Calculator', 'This mode allows you to calculate.', 'Fire Magic:',
                              'Information', 'About & version', 'Your stack', 'lucky', 'Version %1', "It's %1"])

    def test_sound_catalog(self):
        self.assertEqual(faults(SOUND), [])

    def test_missing_text(self):
        self.assertEqual(faults(SOUND.replace('msgid "Calculate"\n    msgstr "Рассчитать"\n', '')),
                         ['translations/ru.po: misses "Calculate"'])

    def test_untranslated_and_fuzzy(self):
        text = SOUND.replace('msgstr "Рассчитать"', 'msgstr ""').replace(
            'msgid "%1 HP"', '#, fuzzy\n    msgid "%1 HP"')
        self.assertEqual(sorted(faults(text)), ['translations/ru.po: leaves "%1 HP" untranslated',
                                                'translations/ru.po: leaves "Calculate" untranslated'])

    def test_text_no_longer_in_the_program(self):
        self.assertEqual(faults(SOUND + '\n    msgid "Old text"\n    msgstr "Старый текст"\n'),
                         ['translations/ru.po: "Old text" is no longer a text of the program'])

    def test_other_placeholders(self):
        for wrong in ('Удар: убито %3, урон от %1 до %1.', 'Удар: урон от %1 до %2.', 'Удар: %1 %2 %3 %4'):
            with self.subTest(wrong=wrong):
                text = SOUND.replace('Удар: убито %3, урон от %1 до %2.', wrong)
                self.assertEqual(faults(text), [f'translations/ru.po: "Strike: %1 to %2 damage, killing %3." is '
                                                f'translated with other placeholders: "{wrong}"'])

    def test_numbers_kept(self):
        sources = {**SOURCES, 'ui/Form.ui': SOURCES['ui/Form.ui'] + '<string>Beyond 10 hexes, 0.5 each</string>'}
        sound = SOUND + '\n    msgid "Beyond 10 hexes, 0.5 each"\n    msgstr "Дальше 10 клеток, по 0.5, или 0"\n'
        self.assertEqual(faults(sound, sources), [])
        wrong = sound.replace('по 0.5, или 0', 'по 0,5')
        self.assertEqual(faults(wrong, sources), ['translations/ru.po: "Beyond 10 hexes, 0.5 each" is translated '
                                                  'without its 0.5: "Дальше 10 клеток, по 0,5"'])

    def test_typography(self):
        sources = {'ui/Form.ui': '<string>Spell:</string><string>Fire Magic: %1, %2 or %3</string>'}
        cases = [
            ('fr', 'Sort\u00a0:', 'Magie du Feu\u00a0: «\u00a0%1\u00a0», %2 ou %3', []),
            ('fr', 'Sort :', 'Magie du Feu\u00a0: %1, %2 ou %3',
             ['"Spell:" sets ":" without the no-break space French writes with it: "Sort :"']),
            ('fr', 'Sort\u202f:', 'Magie du Feu\u00a0: « %1 », %2 ou %3',
             ['"Fire Magic: %1, %2 or %3" sets "«" without the no-break space French writes with it: '
              '"Magie du Feu\u00a0: « %1 », %2 ou %3"']),
            ('zh', '魔法：', '火系魔法：%1、%2或%3', []),
            ('zh', '魔法:', '火系魔法：%1、%2或%3',
             ['"Spell:" writes "法:" with a Latin mark where Chinese writes its own: "魔法:"']),
            ('zh', '魔法：', '火系魔法：%1, %2或%3',
             ['"Fire Magic: %1, %2 or %3" writes ", " with a Latin mark where Chinese writes its own: '
              '"火系魔法：%1, %2或%3"']),
        ]
        for language, spell, fire, expected in cases:
            with self.subTest(language=language, spell=spell, fire=fire):
                text = (f'msgid "Spell:"\nmsgstr "{spell}"\n\n'
                        f'msgid "Fire Magic: %1, %2 or %3"\nmsgstr "{fire}"\n')
                self.assertEqual(faults(text, sources, language), [f'translations/{language}.po: {fault}'
                                                                   for fault in expected])

    def test_twice(self):
        text = SOUND + '\n    msgid "Calculate"\n    msgstr "Посчитать"\n'
        self.assertEqual(faults(text), ['translations/ru.po: "Calculate" is there twice'])

    def test_update_keeps_translations_and_adds_new_texts(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**SOURCES, 'translations/ru.po': SOUND.replace(
                    'msgid "Calculate"\n    msgstr "Рассчитать"\n', 'msgid "Gone"\n    msgstr "Ушло"\n')})
            catalog.update(pathlib.Path(root))
            self.assertEqual(catalog.faults(pathlib.Path(root)), ['translations/ru.po: leaves "Calculate" untranslated'])
            self.assertIn('msgstr "Удар: убито %3, урон от %1 до %2."',
                          pathlib.Path(root, 'translations/ru.po').read_text(encoding='utf-8'))

    def test_plural_forms(self):
        plural = 'msgstr[2] "Убито %1 существ."\n'
        cases = {
            'a form missing': (SOUND.replace(plural, ''),
                               ['translations/ru.po: "Killing %1 creature." has 2 forms, where the catalog has 3']),
            'a form untranslated': (SOUND.replace('"Убито %1 существа."', '""'),
                                    ['translations/ru.po: leaves "Killing %1 creature." untranslated']),
            'a form without its placeholder': (
                SOUND.replace('"Убито %1 существ."', '"Убито много существ."'),
                ['translations/ru.po: "Killing %1 creature." is translated with other placeholders: '
                 '"Убито много существ."']),
            'the plural changed in the program': (
                SOUND.replace('msgid_plural "Killing %1 creatures."', 'msgid_plural "Killing %1 beasts."'),
                ['translations/ru.po: "Killing %1 creature." is no longer a text of the program']),
        }
        for case, (text, expected) in cases.items():
            with self.subTest(case):
                self.assertEqual(faults(text), expected)

    def test_a_plural_needs_a_number_before_its_forms_differ(self):
        sources = {**SOURCES, 'rules/Count.cpp': 'Phrase(ProgramPlural("A creature, %1.", "Creatures, %1."), n, {x});'}
        sound = SOUND + ('\n    msgid "A creature, %1."\n    msgid_plural "Creatures, %1."\n'
                         '    msgstr[0] "Существо, %1."\n    msgstr[1] "Существа, %1."\n    msgstr[2] "Существ, %1."\n')
        self.assertEqual(faults(sound, sources),
                         ['"A creature, %1." has no placeholder before its forms differ, to count them by'])

    def test_a_form_of_two_texts(self):
        sources = {**SOURCES, 'rules/Count.cpp': 'Phrase("Killing %1 creatures.", {n});'}
        sound = SOUND + '\n    msgid "Killing %1 creatures."\n    msgstr "Убито существ: %1."\n'
        self.assertEqual(faults(sound, sources), ['"Killing %1 creatures." is a form of two texts'])

    def test_update_adds_a_plural_with_each_form(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**SOURCES, 'translations/ru.po': SOUND.replace('msgid "Killing %1 creature."', 'msgid "Gone"')})
            catalog.update(pathlib.Path(root))
            written = pathlib.Path(root, 'translations/ru.po').read_text(encoding='utf-8')
            self.assertIn('msgid "Killing %1 creature."\nmsgid_plural "Killing %1 creatures."\nmsgstr[0] ""\n'
                          'msgstr[1] ""\nmsgstr[2] ""\n', written)

    def test_page_catalogs(self):
        """The page's catalog leaves out the window's and the terminal's own texts, but a text the page's markup
        shares with the window; the texts only the odds view shows, which its own catalog holds, with no header, but
        a text the odds share with another of the page's sources; and likewise those only the Battle page's answers
        show, a text they share with the odds theirs."""
        sources = {
            **SOURCES,
            'web/index.html.in': '<button data-text>Calculate</button>',
            'rules/Odds.cpp': 'Phrase("%1 HP", {hp}); Phrase("Chance: %1", {chance}); Phrase("No retaliation.", {});',
            'web/odds-view.js': "Text('At least');",
            'rules/Battle.cpp': 'Phrase("No retaliation.", {}); Phrase("Please select the spell.", {});',
        }
        odds = ('\n    msgid "Chance: %1"\n    msgstr "Шанс: %1"\n\n    msgid "At least"\n    msgstr "Не меньше"\n'
                '\n    msgid "No retaliation."\n    msgstr "Ответа нет."\n')
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**sources, 'translations/ru.po': SOUND + odds})
            written = {}
            target = pathlib.Path(root, 'page.po')
            catalog.write_page_catalog(pathlib.Path(root, 'translations/ru.po'), target, pathlib.Path(root))
            written['page'] = catalog.read_catalog(target)
            for part in ('odds', 'battle'):
                target = pathlib.Path(root, f'{part}.po')
                catalog.write_part_catalog(part, pathlib.Path(root, 'translations/ru.po'), target, pathlib.Path(root))
                written[part] = catalog.read_catalog(target)
        page_header, page = written['page']
        odds_header, odds = written['odds']
        self.assertIn('Plural-Forms', page_header[1])
        self.assertEqual([entry.msgid for entry in page],
                         ['Please select the spell.', '%1 HP', 'Strike: %1 to %2 damage, killing %3.',
                          'Killing %1 creature.', 'Calculate'])
        self.assertIsNone(odds_header)
        self.assertEqual([(entry.msgid, entry.msgstrs) for entry in odds],
                         [('Chance: %1', ['Шанс: %1']), ('At least', ['Не меньше'])])
        battle_header, battle = written['battle']
        self.assertIsNone(battle_header)
        self.assertEqual([(entry.msgid, entry.msgstrs) for entry in battle], [('No retaliation.', ['Ответа нет.'])])

if __name__ == '__main__':
    unittest.main()
