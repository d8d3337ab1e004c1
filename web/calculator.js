// The rules' module: loads it, and carries text to and from its memory. Every answer is the module's; this file
// only writes a text into the module's Input and reads a text back from its Output.
import { moduleText, wasi } from './module-text.js';

const { instance } = await WebAssembly.instantiateStreaming(fetch(new URL('calculator.wasm', import.meta.url)),
  { wasi_snapshot_preview1: wasi });
const rules = instance.exports;
rules._initialize();
const { put, take } = moduleText(rules);

function lines(length) {
  return length === 0 ? [] : take(length).split('\n');
}

/**
 * The list named list on the page of calculation: { start, items }, the item it starts with ('' for none) and its
 * items in the rules' order, each { item, shown }: the rules' name and the name in the language spoken.
 */
export function listItems(calculation, list) {
  put(`${calculation}\n${list}`);
  const [start = '', ...items] = lines(rules.ListItems());
  return { start, items: items.map((line) => {
    const [item, shown] = line.split('\t');
    return { item, shown };
  }) };
}

/** The languages the page speaks: [{ code, name }], English first, each named as its speakers write it. */
export function languages() {
  return lines(rules.Languages()).map((line) => {
    const [code, name] = line.split('\t');
    return { code, name };
  });
}

/** The code of the first language the page speaks among codes, most wanted first; 'en' when it speaks none. */
export function chooseLanguage(codes) {
  put(codes.join('\n'));
  return languages()[rules.ChooseLanguage()].code;
}

/**
 * Speaks the language of code from now on, po being its catalog's text and names its file of the game's names (both
 * '' for English). Throws where the names file is not the one of this module's tables.
 */
export function useLanguage(code, po, names) {
  const number = languages().findIndex((language) => language.code === code);
  put(names);
  if (rules.UseNames(number) !== 1) {
    throw new Error(`The names of '${code}' are not those of this version's tables.`);
  }
  put(po);
  rules.UseCatalog(number);
}

/** A text of the page, or a name of the game, in the language spoken. */
export function findText(english) {
  put(english);
  return take(rules.FindText());
}

/**
 * The outcome of a calculation ('SpellEffect', 'SkillEffect', 'Damage' or 'Battle') for the pairs [name, text] of
 * its page's controls: { prompt } for a message box, or { lines, working } for the result box and, when explain asks
 * for them, the steps that gave it.
 */
export function calculate(calculation, pairs, explain = false) {
  put(pairs.map(([name, text]) => `${name}=${text}`).join('\n'));
  const [kind, ...text] = take(rules[calculation](explain ? 1 : 0)).split('\n');
  if (kind === 'prompt') {
    return { prompt: text.join('\n') };
  }
  const count = Number(kind.slice('lines '.length));
  return { lines: text.slice(0, count), working: text.slice(count) };
}

/**
 * The creatures whose names hold text, in any case, in the language spoken or in English, in the game's order, among
 * Horn of the Abyss's too where hota: [{ town, name }], as the language's edition names them.
 */
export function creatureOffer(text, hota) {
  put(text);
  return lines(rules.CreatureOffer(hota ? 1 : 0)).map((line) => {
    const [town, name] = line.split('\t');
    return { town, name };
  });
}

/**
 * The creature named by text, in any case, in the language spoken or in English, as { english, name, fields }: its
 * name as the rules take it and as the language's edition writes it, and the pairs [field, value] it fills, as an
 * attacker or as a defender; null for a name that is none. Horn of the Abyss's creatures are found where hota.
 */
export function creatureFields(text, defender, hota) {
  put(text);
  const found = lines(rules.CreatureFields(defender ? 1 : 0, hota ? 1 : 0));
  if (found.length === 0) {
    return null;
  }
  const [names, ...fields] = found;
  const [english, name] = names.split('\t');
  return { english, name, fields: fields.map((field) => field.split('=')) };
}

/** The value a field holding text reads. */
export function readField(text, minimum) {
  put(text);
  return rules.ReadField(minimum);
}

/** The text stepping writes into a field holding text. */
export function stepField(text, steps, minimum, maximum) {
  put(text);
  return take(rules.StepField(steps, minimum, maximum));
}

/** The text leaving a field holding text writes, or null when its text stays. */
export function leaveField(text, minimum, maximum) {
  put(text);
  const length = rules.LeaveField(minimum, maximum);
  return length === 0 ? null : take(length);
}

/** Whether a field that takes digits only, as the Battle page's do, may hold text. */
export function holdsDigitsOnly(text) {
  put(text);
  return rules.HoldsDigitsOnly() === 1;
}

/** What an edit leaves in a field: { text, cursor } for an edited text with the cursor at cursor. */
export function keepFieldText(text, cursor) {
  put(text);
  const kept = take(rules.KeepFieldText(cursor));
  return { text: kept, cursor: rules.KeptCursor(cursor) };
}
