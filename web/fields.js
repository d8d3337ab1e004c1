// The numeric fields. Any text may be typed; how it reads, what the arrow keys and leaving the field write, and what
// an edit may leave in it are the module's field rules, the window's own. The range is the field's ARIA range. A
// field marked data-digits, as the Battle page's are, takes digits only, as a spin box does: an edit that would leave
// anything else is undone, its text and cursor as they were.
import { holdsDigitsOnly, keepFieldText, leaveField, readField, stepField } from './calculator.js';

const stepKeys = { ArrowUp: 1, ArrowDown: -1 };

function range(field) {
  return [Number(field.getAttribute('aria-valuemin')), Number(field.getAttribute('aria-valuemax'))];
}

// Assistive technology reads the value the field reads, which is the minimum while its text is no number.
function announce(field) {
  field.setAttribute('aria-valuenow', readField(field.value, range(field)[0]));
}

function write(field, text) {
  field.value = text;
  remember(field);
  announce(field);
}

// What a field held before each edit, with its selection, to go back to when it refuses the edit.
const before = new WeakMap();

function remember(field) {
  before.set(field, { text: field.value, start: field.selectionStart, end: field.selectionEnd });
}

function refuses(field, text) {
  return field.hasAttribute('data-digits') && !holdsDigitsOnly(text);
}

// An edited text, already in the field or about to go in, with the cursor after the edit: the field takes what the
// rules keep of it, and the cursor goes where they leave it; or else, where it refuses that, goes back to what it
// held.
function keep(field, text, cursor) {
  const kept = keepFieldText(text, cursor);
  if (refuses(field, kept.text)) {
    const { text: held, start, end } = before.get(field);
    field.value = held;
    field.setSelectionRange(start, end);
  } else if (kept.text !== text || text !== field.value) {
    field.value = kept.text;
    field.setSelectionRange(kept.cursor, kept.cursor);
  }
  remember(field);
  announce(field);
}

/** Puts text into the field as if it were typed there; a field that refuses the text keeps its start value. */
export function typeInto(field, text) {
  const typed = refuses(field, text) ? field.defaultValue : text;
  keep(field, typed, typed.length);
}

/** What leaving the field does; a Calculate button does it to every field of its page first. */
export function leave(field) {
  const bound = leaveField(field.value, ...range(field));
  if (bound !== null) {
    write(field, bound);
  }
}

export function wireField(field) {
  remember(field);
  // The selection may move between edits, by the mouse or the keys: what an edit is undone to is the text and the
  // selection just before it, or before an input method began to compose it.
  field.addEventListener('beforeinput', (event) => {
    if (!event.isComposing) {
      remember(field);
    }
  });
  field.addEventListener('compositionstart', () => remember(field));
  // An input method's text is kept once it is committed: changing the text while it composes would break it.
  field.addEventListener('input', (event) => {
    if (!event.isComposing) {
      keep(field, field.value, field.selectionStart);
    }
  });
  field.addEventListener('compositionend', () => keep(field, field.value, field.selectionStart));
  // A text field's own paste turns line breaks into spaces; the field takes the pasted text whole, as the window's
  // does, and keeps its first line.
  field.addEventListener('beforeinput', (event) => {
    if (event.inputType === 'insertFromPaste' && event.data !== null) {
      event.preventDefault();
      const { value, selectionStart, selectionEnd } = field;
      keep(field, value.slice(0, selectionStart) + event.data + value.slice(selectionEnd),
        selectionStart + event.data.length);
    }
  });
  field.addEventListener('keydown', (event) => {
    const steps = stepKeys[event.key];
    if (steps !== undefined && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      write(field, stepField(field.value, steps, ...range(field)));
    }
  });
  field.addEventListener('blur', () => leave(field));
}
