// The creature lists of the Damage and Battle pages: a text box where any part of a name, in any case, offers the
// creatures that hold it under their towns, as the module finds them, and a button that offers them all. On the
// Damage page choosing one writes its figures into its stack's fields, which stay the player's to change; the Battle
// page has no such fields, its rules taking the creature's own figures. Nothing is chosen at start, and typing alone
// chooses nothing: Enter, a click, or leaving the box with a whole name does. The box shows the name in the language
// spoken; the creature chosen is kept by its English name, the rules' and the address's, in data-creature.
import { creatureFields, creatureOffer } from './calculator.js';
import { typeInto } from './fields.js';

// Whether the list's page fights under Horn of the Abyss's rules, which bring creatures of their own: the Battle
// page's choice of rules; the Damage page has the complete edition's.
function hota(input) {
  return input.form.elements.namedItem('Rules')?.value === 'Horn of the Abyss';
}

function parts(input) {
  const offer = document.getElementById(input.getAttribute('aria-controls'));
  return { offer, toggle: input.parentElement.querySelector('button') };
}

function options(input) {
  return [...parts(input).offer.querySelectorAll('[role="option"]')];
}

function isOpen(input) {
  return input.getAttribute('aria-expanded') === 'true';
}

function close(input) {
  const { offer, toggle } = parts(input);
  offer.hidden = true;
  input.setAttribute('aria-expanded', 'false');
  toggle.setAttribute('aria-expanded', 'false');
  input.removeAttribute('aria-activedescendant');
}

// Marks the option the keys are on; Enter takes it.
function mark(input, option) {
  for (const other of options(input)) {
    other.setAttribute('aria-selected', String(other === option));
  }
  input.setAttribute('aria-activedescendant', option.id);
  option.scrollIntoView({ block: 'nearest' });
}

// The creatures whose names hold text, each town's under its name, the first of them marked.
function open(input, text) {
  const { offer, toggle } = parts(input);
  offer.replaceChildren();
  let group;
  creatureOffer(text, hota(input)).forEach(({ town, name }, index) => {
    if (group?.dataset.town !== town) {
      const heading = document.createElement('div');
      heading.id = `${input.id}-${town}`;
      heading.className = 'town';
      heading.setAttribute('role', 'presentation');
      heading.textContent = town;
      group = document.createElement('div');
      group.dataset.town = town;
      group.setAttribute('role', 'group');
      group.setAttribute('aria-labelledby', heading.id);
      group.append(heading);
      offer.append(group);
    }
    const option = document.createElement('div');
    option.id = `${input.id}-${index}`;
    option.setAttribute('role', 'option');
    option.setAttribute('aria-selected', 'false');
    option.textContent = name;
    group.append(option);
  });
  if (group === undefined) {
    close(input);
    return;
  }
  offer.hidden = false;
  input.setAttribute('aria-expanded', 'true');
  toggle.setAttribute('aria-expanded', 'true');
  mark(input, options(input)[0]);
}

// The creature named by text becomes the chosen one, and its figures go into its stack's fields of its form.
function choose(input, text) {
  const creature = creatureFields(text, input.dataset.stack === 'defender', hota(input));
  close(input);
  if (creature === null) {
    input.value = input.dataset.chosen;
    return;
  }
  input.value = creature.name;
  input.dataset.chosen = creature.name;
  input.dataset.creature = creature.english;
  for (const [name, value] of creature.fields) {
    const field = input.form.elements.namedItem(name);
    if (field !== null) {
      typeInto(field, value);
    }
  }
}

// A whole name chooses its creature, unless it is the one chosen, whose figures may have been typed over since;
// firstOffered takes the first creature offered for a part of a name. Anything else gives the chosen name back.
function chooseTyped(input, firstOffered) {
  const named = creatureFields(input.value, false, hota(input))?.name;
  const offered = firstOffered && input.value !== '' ? creatureOffer(input.value, hota(input))[0]?.name : undefined;
  const typed = named ?? offered;
  if (typed !== undefined && typed !== input.dataset.chosen) {
    choose(input, typed);
  } else {
    close(input);
    input.value = input.dataset.chosen;
  }
}

function onKey(input, event) {
  const all = options(input);
  const at = all.findIndex((option) => option.id === input.getAttribute('aria-activedescendant'));
  if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    event.preventDefault();
    if (!isOpen(input)) {
      open(input, input.value === input.dataset.chosen ? '' : input.value);
    } else {
      const step = event.key === 'ArrowDown' ? 1 : -1;
      mark(input, all[Math.min(Math.max(at + step, 0), all.length - 1)]);
    }
  } else if (event.key === 'Enter') {
    event.preventDefault();
    if (isOpen(input) && at >= 0) {
      choose(input, all[at].textContent);
    } else {
      chooseTyped(input, true);
    }
  } else if (event.key === 'Escape' && isOpen(input)) {
    event.preventDefault();
    close(input);
  }
}

/** Makes the text box a creature list, nothing chosen. */
export function wireCreatureList(input) {
  const { offer, toggle } = parts(input);
  input.dataset.chosen = '';
  input.dataset.creature = '';
  input.addEventListener('input', () => {
    if (input.value === '') {
      close(input);
    } else {
      open(input, input.value);
    }
  });
  input.addEventListener('keydown', (event) => onKey(input, event));
  input.addEventListener('blur', () => chooseTyped(input, false));
  // A press on the offer keeps the focus in the box, so that leaving it does not choose first.
  offer.addEventListener('mousedown', (event) => event.preventDefault());
  offer.addEventListener('click', (event) => {
    const option = event.target.closest('[role="option"]');
    if (option !== null) {
      choose(input, option.textContent);
    }
  });
  toggle.addEventListener('mousedown', (event) => event.preventDefault());
  toggle.addEventListener('click', () => {
    if (isOpen(input)) {
      close(input);
    } else {
      input.focus();
      open(input, '');
    }
  });
}

/**
 * Shows the creature named as chosen, or none for a name that is none, and leaves the fields as they are. Shown
 * again with its own English name, the creature chosen takes the name of a language chosen since.
 */
export function showChosen(input, name) {
  const creature = creatureFields(name, false, hota(input));
  close(input);
  input.dataset.chosen = creature?.name ?? '';
  input.dataset.creature = creature?.english ?? '';
  input.value = input.dataset.chosen;
}
