// The page's language: its texts from the language's catalog, the one the window reads, and its names of the game,
// which the module is given once they are fetched; English, the markup's own, fetches neither. The markup marks each
// text it shows:
//   data-text          the element's text is a text of the catalogs
//   data-texts="a b"   so are the values of its attributes a and b (a tooltip, an accessible name)
//   data-name="N"      its text holds N, a name of the game, which the language's edition names
//   data-side="S"      a control's accessible name is its side S and its label's text without the colon ("Your
//                      stack: Quantity"), as the window names its stacks' controls; data-side="" for none, and
//                      data-label="T" for the text T where the control's own label is not the name's
// scripts/catalog.py lists these, and the texts scripts give Text(), as the texts of the catalogs.
import { findText, useLanguage } from './calculator.js';

const marked = '[data-text], [data-texts], [data-name], [data-side]';

// The English of every text marked, read as the markup writes it, before any language replaces it.
const english = new Map([...document.querySelectorAll(marked)].map((element) => [element, {
  text: element.textContent.replace(/\s+/g, ' ').trim(),
  attributes: (element.dataset.texts ?? '').split(' ').filter((name) => name !== '')
    .map((name) => [name, element.getAttribute(name)]),
}]));

/** A text of the catalogs, or a name of the game, in the language spoken. */
export function Text(text) {
  return findText(text);
}

function withoutColon(text) {
  return text.replace(/\s*[:：]$/, '');
}

function speakElement(element, { text, attributes }) {
  if (element.dataset.text !== undefined) {
    element.textContent = Text(text);
  } else if (element.dataset.name !== undefined) {
    // A label that is the name and a colon takes the colon as the language writes it (French "Bénédiction :").
    const name = Text(element.dataset.name);
    element.textContent = text === `${element.dataset.name}:` ? Text('%1:').replace('%1', name)
      : text.replace(element.dataset.name, name);
  }
  for (const [name, value] of attributes) {
    element.setAttribute(name, Text(value));
  }
}

// After the labels, whose texts these names are made of.
function nameAfterLabel(control) {
  const { side, label } = control.dataset;
  const name = withoutColon(label === undefined ? control.labels[0].textContent : Text(label));
  control.setAttribute('aria-label', side === '' ? name : `${Text(side)}: ${name}`);
}

// A file of the language's, fetched and kept by the service worker, so that the page opens offline in the language.
async function fetchKept(file) {
  const text = await (await fetch(file)).text();
  navigator.serviceWorker?.ready.then((registration) => registration.active.postMessage({ keep: file }));
  return text;
}

// The parts of the page whose texts a first visit leaves out, each named as its catalog is (translations/ru-odds.po
// for the odds view, ru-battle.po for the Battle page's answers), once one is first shown, each with the promise of
// its texts; and the texts the module was given last.
const parts = new Map();
const spoken = { code: 'en', catalog: '', names: '' };

// The texts change one step at a time, a language or a part: a part that comes while the language changes is then
// the language's it was fetched for, and a language fetches every part shown before it.
let changing = Promise.resolve();
function oneAtATime(step) {
  const done = changing.then(step);
  changing = done.catch(() => {});
  return done;
}

// The language's catalog followed by each part's, which has no header of its own, and its names of the game.
function useTexts(code) {
  return oneAtATime(async () => {
    const [catalog, names, ...more] = code === 'en' ? ['', '']
      : await Promise.all([`translations/${code}.po`, `translations/${code}-names.txt`,
        ...[...parts.keys()].map((part) => `translations/${code}-${part}.po`)].map(fetchKept));
    Object.assign(spoken, { code, catalog: [catalog, ...more].join('\n'), names });
    useLanguage(code, spoken.catalog, names);
  });
}

/**
 * Speaks the texts of the part of the page named part too, from now on and in every language: fetches them once. A
 * part that could not be fetched, offline, is asked again the next time.
 */
export function speakPart(part) {
  if (!parts.has(part)) {
    parts.set(part, oneAtATime(async () => {
      if (spoken.code !== 'en') {
        spoken.catalog += `\n${await fetchKept(`translations/${spoken.code}-${part}.po`)}`;
        useLanguage(spoken.code, spoken.catalog, spoken.names);
      }
    }).catch((error) => {
      parts.delete(part);
      throw error;
    }));
  }
  return parts.get(part);
}

/**
 * Speaks the language of code from now on: fetches its catalog, the catalog of each part shown, and its names of the
 * game (none for English), gives them to the module, and writes every text marked in the markup in it.
 */
export async function speak(code) {
  await useTexts(code);
  document.documentElement.lang = code;
  for (const [element, texts] of english) {
    speakElement(element, texts);
  }
  for (const control of document.querySelectorAll('[data-side]')) {
    nameAfterLabel(control);
  }
}
