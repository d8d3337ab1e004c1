// The catalogs as a translator wrote them (translations/*.po), read apart from the module's reader.
import { readFileSync } from 'node:fs';

// A catalog's translated texts, msgid to msgstr, each as one or more quoted lines; the untranslated and the fuzzy
// left out.
function readCatalog(code) {
  const texts = new Map();
  const text = readFileSync(new URL(`../../translations/${code}.po`, import.meta.url), 'utf8');
  const quoted = (lines) => [...lines.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map(([, line]) => JSON.parse(`"${line}"`))
    .join('');
  for (const entry of text.split(/\n\s*\n/)) {
    const [, id, translation] = entry.match(/msgid ([\s\S]*?)\nmsgstr ([\s\S]*)/) ?? [];
    if (id !== undefined && !entry.includes('#, fuzzy') && quoted(id) !== '' && quoted(translation) !== '') {
      texts.set(quoted(id), quoted(translation));
    }
  }
  return texts;
}

/** The text of the language of code for the English text: the catalog's translation, or the English where none. */
export function inLanguage(code) {
  const catalog = code === 'en' ? new Map() : readCatalog(code);
  return (english) => catalog.get(english) ?? english;
}
