// The address fragment. It holds the language (lang=ru) once one is chosen, the Battle page's odds view once it is
// open (view=Odds), and after Calculate the language, the page, the view and the page's inputs; opening such an
// address speaks the language, opens the view and fills the inputs in. A fragment is read
// control by control as a user would set them: a list chooses the named item, or else the item it starts with,
// which is none for most lists; a check box is checked when it is named, a field takes its text as typed, and a
// creature list shows the creature named. Names are the rules' English ones, the same link in every language.
import { showChosen } from './creatures.js';
import { typeInto } from './fields.js';

function write(address) {
  history.replaceState(null, '', `#${address}`);
}

/** The address of the page's inputs, in the language the page speaks, with the view open where one is. */
export function writeAddress(page, pairs, view) {
  const shown = view === undefined ? [] : [['view', view]];
  write(new URLSearchParams([['tab', page], ['lang', document.documentElement.lang], ...shown, ...pairs]));
}

/** The same address in the language of code. */
export function writeLanguage(code) {
  const address = readAddress();
  address.set('lang', code);
  write(address);
}

/** The same address with the view named view open, after the language as Calculate writes it; none for undefined. */
export function writeView(view) {
  const pairs = [...readAddress()].filter(([name]) => name !== 'view');
  if (view !== undefined) {
    pairs.splice(pairs.findIndex(([name]) => name === 'lang') + 1, 0, ['view', view]);
  }
  write(new URLSearchParams(pairs));
}

export function readAddress() {
  return new URLSearchParams(location.hash.slice(1));
}

/** Sets every control of the page from the address; a control it does not name gets its start value. */
export function fillFromAddress(page, address) {
  for (const control of page.elements) {
    const text = address.get(control.name);
    if (control.type === 'checkbox') {
      // Clicked rather than set, so that the specialty boxes exclude each other as they do for a user.
      if (control.checked !== address.has(control.name)) {
        control.click();
      }
    } else if (control.type === 'select-one') {
      // A name outside the list would leave nothing chosen, which a list that starts with an item never shows. The
      // change is told as a choice is, so that the Battle page's strike enables the controls that follow it.
      control.value = text ?? '';
      if (control.selectedIndex < 0) {
        control.value = [...control.options].find((option) => option.defaultSelected)?.value ?? '';
      }
      control.dispatchEvent(new Event('change'));
    } else if (control.getAttribute('role') === 'spinbutton') {
      typeInto(control, text ?? control.defaultValue);
    } else if (control.getAttribute('role') === 'combobox') {
      // A creature shows as chosen; the fields hold what the address gives them, the creature's figures or not.
      showChosen(control, text ?? '');
    }
  }
}
