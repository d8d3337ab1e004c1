#!/usr/bin/env python3
"""The program's own English texts, and the catalogs of their translations in translations/.

    scripts/catalog.py texts            lists every text, in the order the sources give them, both English forms
                                        of a text with plural forms
    scripts/catalog.py update           adds each new text to every catalog, untranslated, and drops the texts the
                                        program no longer has
    scripts/catalog.py check            fails, naming each fault, where a catalog misses a text or leaves it
                                        untranslated, holds one the program no longer has, translates one with
                                        other placeholders than the English or without a number the English has,
                                        or against its language's typography (French: a no-break space before
                                        : ; ? ! and inside « »; Chinese: its own marks, and 、 to list)
    scripts/catalog.py page IN OUT      writes the catalog IN's texts that the web page can show to OUT, without
                                        those only the window or the terminal has, which the page never fetches,
                                        and without those only its odds view or its Battle page's answers show
    scripts/catalog.py odds IN OUT      writes the catalog IN's texts that only the page's odds view shows to OUT,
                                        without a header: the page reads them after the language's catalog once
                                        the view is first opened
    scripts/catalog.py battle IN OUT    the same of the texts only the Battle page's answers and their working show,
                                        which the page reads once the Battle page is first opened

The texts are the window's form (its strings, but for those marked notr), and the string literals that the sources
give Spoken() (the window's and the terminal's texts), and Phrase(), ProgramText(), Ask(), DamageLine() and
SectionLine() (the rules' answers, prompts, words and working) as whole arguments; a text with plural forms, whose
two literals ProgramPlural() takes, the singular and then the plural, is an entry with msgid_plural and a
translation for each of its catalog's forms (the count is the number in the last placeholder before the first place
its two English forms differ); and the web page's texts as its
markup marks them (the text of an element marked data-text, the values of the attributes that data-texts names, of
data-side and of data-label, each with its white space run together as a browser shows it) and the string literals
its scripts give Text().
"""
import html.parser
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_FOLDERS = ('rules', 'language', 'ui', 'cli', 'app', 'web')
# The folders whose texts the page can show: the window's and the terminal's own are never on it.
PAGE_FOLDERS = ('rules', 'language', 'web')
# The sources of the page's odds view, whose texts no other source of the page has the page fetches only when the
# view is first opened, so that a first visit carries none of them.
ODDS_SOURCES = ('rules/Odds.cpp', 'rules/Fight.cpp', 'rules/Chance.cpp', 'web/OddsExports.cpp', 'web/odds-view.js',
                'web/chart.js')
# The sources of the Battle page's answers and their working, whose texts no other source of the page has the page
# fetches only when the Battle page is first opened; its lists' words are apart, in rules/BattleChoices.cpp.
BATTLE_SOURCES = ('rules/Battle.cpp', 'rules/Battle.h', 'rules/Strike.cpp', 'rules/SpellStrike.cpp',
                  'rules/BattleArithmetic.cpp')
CALLS = re.compile(r'\b(?:Spoken|Phrase|ProgramText|ProgramPlural|Ask|DamageLine|SectionLine)\(')
PLURAL_CALL = 'ProgramPlural('
PLURAL_FORMS = re.compile(r'nplurals\s*=\s*(\d+)')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
SCRIPT_CALL = re.compile(r"""\bText\('((?:[^'\\\n]|\\.)*)'\)""")
PLACEHOLDER = re.compile(r'%[1-9]')
NUMBER = re.compile(r'\d+(?:\.\d+)?')
FORM_STRING = re.compile(r'<string(?P<attributes>[^>]*)>(?P<text>[^<]*)</string>')


def unescape_cpp(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def unescape_xml(text):
    for entity, character in (('&lt;', '<'), ('&gt;', '>'), ('&quot;', '"'), ('&apos;', "'"), ('&amp;', '&')):
        text = text.replace(entity, character)
    return text


def argument_literals(source, start):
    """The string literals that stand as whole arguments of the call whose arguments open at start, each run of
    adjacent literals joined as the compiler joins them; literals within an argument's own brackets (the parts a
    phrase is given) are not its texts."""
    texts, pieces = [], []
    depth, at = 0, start
    while at < len(source) and depth >= 0:
        character = source[at]
        literal = LITERAL.match(source, at) if character == '"' else None
        if literal:
            if depth == 0:
                pieces.append(unescape_cpp(literal.group(1)))
            at = literal.end()
            continue
        if character == "'":
            at = source.index("'", at + 2) + 1 if source[at + 1] == '\\' else at + 3
            continue
        if character in '({[':
            depth += 1
        elif character in ')}]':
            depth -= 1
        if character not in ' \t\n' and pieces and depth <= 0:
            if character in ',)':
                texts.append(''.join(pieces))
            pieces = []
        at += 1
    return texts


def source_texts(path):
    """The texts of a source: each a string, or the (singular, plural) pair of a text with plural forms."""
    source = path.read_text(encoding='utf-8')
    texts = []
    for call in CALLS.finditer(source):
        literals = [text for text in argument_literals(source, call.end()) if text]
        if call.group(0) == PLURAL_CALL and len(literals) == 2:
            texts.append((literals[0], literals[1]))
        else:
            texts += literals
    return texts


def english(text):
    """The singular of a text: the msgid of its entry."""
    return text[0] if isinstance(text, tuple) else text


def count_slot(one, other):
    """The placeholder whose number chooses a plural's form: the last one before the first place where its English
    forms differ; None where there is none."""
    differ = next((i for i, (a, b) in enumerate(zip(one, other)) if a != b), min(len(one), len(other)))
    slots = PLACEHOLDER.findall(one[:differ])
    return slots[-1] if slots else None


def form_texts(path):
    texts = []
    for match in FORM_STRING.finditer(path.read_text(encoding='utf-8')):
        if 'notr="true"' not in match.group('attributes') and match.group('text').strip():
            texts.append(unescape_xml(match.group('text')))
    return texts


class MarkupTexts(html.parser.HTMLParser):
    """The texts a page's markup marks for the catalogs, in the order they stand."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.texts, self.open = [], []

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        named = (attributes.get('data-texts') or '').split()
        self.texts += [attributes[name] for name in named if attributes.get(name)]
        self.texts += [attributes[name] for name in ('data-side', 'data-label') if attributes.get(name)]
        if 'data-text' in attributes:
            self.open.append([tag, ''])

    def handle_data(self, data):
        if self.open:
            self.open[-1][1] += data

    def handle_endtag(self, tag):
        if self.open and self.open[-1][0] == tag:
            self.texts.append(' '.join(self.open.pop()[1].split()))


def markup_texts(path):
    parser = MarkupTexts()
    parser.feed(path.read_text(encoding='utf-8'))
    return [text for text in parser.texts if text]


def script_texts(path):
    return [unescape_cpp(match.group(1)) for match in SCRIPT_CALL.finditer(path.read_text(encoding='utf-8'))]


def file_texts(path):
    """The texts of one file of the sources, of whichever kind it is; none for a file of no kind that has texts."""
    if path.suffix in ('.cpp', '.h'):
        return source_texts(path)
    if path.suffix == '.ui':
        return form_texts(path)
    if path.name.endswith('.html.in'):
        return markup_texts(path)
    if path.suffix == '.js':
        return script_texts(path)
    return []


def program_texts(root=ROOT, folders=SOURCE_FOLDERS, leaving_out=()):
    """The texts of the sources in folders, but for the files leaving_out names, as paths under root."""
    texts = []
    for folder in folders:
        for path in sorted((root / folder).rglob('*')):
            if path.relative_to(root).as_posix() not in leaving_out:
                texts += file_texts(path)
    return list(dict.fromkeys(texts))


def page_texts(root=ROOT):
    """The texts the page shows: (those of its first visit, those only its odds view shows, those only the Battle
    page's answers show); a text the odds share with the Battle page's answers is theirs."""
    def of(sources):
        return {text for source in sources if (root / source).exists() for text in file_texts(root / source)}
    first = set(program_texts(root, PAGE_FOLDERS, ODDS_SOURCES + BATTLE_SOURCES))
    battle = of(BATTLE_SOURCES) - first
    return first, of(ODDS_SOURCES) - first - battle, battle


def quote_po(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\t', '\\t') + '"'


def unquote_po(line):
    return unescape_cpp(line[line.index('"') + 1:line.rindex('"')])


class Entry:
    """One text of a catalog: its comments, its English (with its plural, for a text with plural forms), its
    translations (one, or one for each form) and whether it is fuzzy."""

    def __init__(self, comments, msgid, plural=None, msgstrs=None, fuzzy=False):
        self.comments, self.msgid, self.plural = comments, msgid, plural
        self.msgstrs, self.fuzzy = msgstrs if msgstrs is not None else [''], fuzzy

    def text(self):
        return (self.msgid, self.plural) if self.plural is not None else self.msgid


def read_catalog(path):
    """The header's lines, then each entry, in the file's order."""
    entries = []
    comments, fields, field = [], {}, None
    header = None

    def keep():
        nonlocal comments, fields, field, header
        if 'msgid' in fields:
            forms = [fields[key] for key in sorted(k for k in fields if k.startswith('msgstr'))]
            if fields['msgid'] == '' and header is None:
                header = (comments, forms[0] if forms else '')
            else:
                fuzzy = any(c.startswith('#,') and 'fuzzy' in c for c in comments)
                entries.append(Entry(comments, fields['msgid'], fields.get('msgid_plural'), forms or [''], fuzzy))
        comments, fields, field = [], {}, None

    for line in path.read_text(encoding='utf-8').splitlines():
        stripped = line.strip()
        keyword = stripped.split(' ', 1)[0]
        if stripped.startswith('#'):
            if 'msgid' in fields:
                keep()
            comments.append(stripped)
        elif keyword == 'msgid':
            if 'msgid' in fields:
                keep()
            field = 'msgid'
            fields[field] = unquote_po(stripped)
        elif keyword == 'msgid_plural' or keyword == 'msgstr' or re.fullmatch(r'msgstr\[\d\]', keyword):
            # msgstr[0] to msgstr[9] sort in their order, and a plain msgstr alone.
            field = keyword
            fields[field] = unquote_po(stripped)
        elif stripped.startswith('"') and field:
            fields[field] += unquote_po(stripped)
        elif not stripped and 'msgid' in fields:
            keep()
    keep()
    return header, entries


def plural_forms(header):
    """The number of plural forms the header's Plural-Forms gives; 1 where it gives none."""
    found = PLURAL_FORMS.search(header[1]) if header else None
    return int(found.group(1)) if found else 1


def write_catalog(path, header, entries):
    lines = []
    if header:
        lines += header[0] + ['msgid ""', 'msgstr ""']
        lines += [quote_po(part + '\n') for part in header[1].split('\n') if part]
        lines.append('')
    for entry in entries:
        lines += entry.comments + ['msgid ' + quote_po(entry.msgid)]
        if entry.plural is None:
            lines.append('msgstr ' + quote_po(entry.msgstrs[0]))
        else:
            lines.append('msgid_plural ' + quote_po(entry.plural))
            lines += [f'msgstr[{i}] ' + quote_po(form) for i, form in enumerate(entry.msgstrs)]
        lines.append('')
    path.write_text('\n'.join(lines), encoding='utf-8')


def catalogs(root=ROOT):
    return sorted((root / 'translations').glob('*.po'))


def missing_numbers(english, translated):
    """The numbers of the English text (not its placeholders) that its translation does not hold as often: a
    translation may say more ("none" as 0), never less."""
    def numbers(text):
        return NUMBER.findall(PLACEHOLDER.sub('', text))
    left = numbers(translated)
    missing = []
    for number in numbers(english):
        if number in left:
            left.remove(number)
        else:
            missing.append(number)
    return missing


# The marks French sets off with a no-break space, and the forms of that space.
FRENCH_SPACED = re.compile(r'(?<![\u00a0\u202f])[:;?!»]|«(?![\u00a0\u202f])')
# A Latin mark beside a Chinese character, or a Latin list's comma: Chinese writes "，", "：", "、" and the like.
CHINESE_WIDE = r'[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]'
CHINESE_LATIN_MARK = re.compile(rf'{CHINESE_WIDE} ?[,:;?!]|[,:;?!] ?{CHINESE_WIDE}|, ')


def typography_fault(language, text):
    """What in text goes against the typography of language, or None."""
    if language == 'fr' and (mark := FRENCH_SPACED.search(text)):
        return f'sets "{mark.group()}" without the no-break space French writes with it'
    if language == 'zh' and (mark := CHINESE_LATIN_MARK.search(text)):
        return f'writes "{mark.group()}" with a Latin mark where Chinese writes its own'
    return None


def text_faults(language, english_text, translation):
    """What is wrong with one translated form: other placeholders than the English, a number left out, or the
    language's typography not kept."""
    if sorted(PLACEHOLDER.findall(translation)) != sorted(PLACEHOLDER.findall(english_text)):
        return f'is translated with other placeholders: "{translation}"'
    if missing := missing_numbers(english_text, translation):
        return f'is translated without its {", ".join(missing)}: "{translation}"'
    if fault := typography_fault(language, translation):
        return f'{fault}: "{translation}"'
    return None


def faults(root=ROOT):
    texts = program_texts(root)
    found = []
    seen = {}
    for text in texts:
        if isinstance(text, tuple) and count_slot(*text) is None:
            found.append(f'"{text[0]}" has no placeholder before its forms differ, to count them by')
        # A catalog finds a text by either English form: no form may be another text's too.
        for form in text if isinstance(text, tuple) else (text,):
            if seen.setdefault(form, text) != text:
                found.append(f'"{form}" is a form of two texts')
    known = {english(text): text for text in texts}
    for path in catalogs(root):
        name = path.relative_to(root)
        header, entries = read_catalog(path)
        forms = plural_forms(header)
        translated = {}
        for entry in entries:
            msgid = entry.msgid
            if msgid in translated:
                found.append(f'{name}: "{msgid}" is there twice')
            translated[msgid] = not entry.fuzzy and all(entry.msgstrs)
            if known.get(msgid) != entry.text():
                found.append(f'{name}: "{msgid}" is no longer a text of the program')
                continue
            if entry.plural is not None and len(entry.msgstrs) != forms:
                found.append(f'{name}: "{msgid}" has {len(entry.msgstrs)} forms, where the catalog has {forms}')
            for form in entry.msgstrs:
                fault = text_faults(path.stem, msgid, form) if form else None
                if fault:
                    found.append(f'{name}: "{msgid}" {fault}')
        for text in texts:
            msgid = english(text)
            if msgid not in translated:
                found.append(f'{name}: misses "{msgid}"')
            elif not translated[msgid]:
                found.append(f'{name}: leaves "{msgid}" untranslated')
    return found


def update(root=ROOT):
    texts = program_texts(root)
    for path in catalogs(root):
        header, entries = read_catalog(path)
        by_text = {entry.text(): entry for entry in entries}
        forms = plural_forms(header)

        def new(text):
            if isinstance(text, tuple):
                return Entry([], text[0], text[1], [''] * forms)
            return Entry([], text)
        write_catalog(path, header, [by_text.get(text) or new(text) for text in texts])


def write_page_catalog(source, target, root=ROOT):
    shown = page_texts(root)[0]
    header, entries = read_catalog(source)
    write_catalog(target, header, [entry for entry in entries if entry.text() in shown])


def write_part_catalog(part, source, target, root=ROOT):
    """The texts only the part of the page shows, 'odds' or 'battle', with no header: the page adds them to the
    language's catalog once the part is first shown."""
    shown = page_texts(root)[{'odds': 1, 'battle': 2}[part]]
    entries = read_catalog(source)[1]
    write_catalog(target, None, [entry for entry in entries if entry.text() in shown])


def main(arguments):
    command = arguments[1] if len(arguments) > 1 else ''
    root = pathlib.Path(arguments[2]) if len(arguments) > 2 else ROOT
    if command == 'texts':
        for text in program_texts(root):
            for form in text if isinstance(text, tuple) else (text,):
                print(form)
    elif command == 'update':
        update(root)
    elif command == 'page' and len(arguments) == 4:
        write_page_catalog(pathlib.Path(arguments[2]), pathlib.Path(arguments[3]))
    elif command in ('odds', 'battle') and len(arguments) == 4:
        write_part_catalog(command, pathlib.Path(arguments[2]), pathlib.Path(arguments[3]))
    elif command == 'check':
        found = faults(root)
        for fault in found:
            print(fault, file=sys.stderr)
        return 1 if found else 0
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
