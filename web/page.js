// The page's controls wired to the module: the language, the lists filled from the rules' tables, the numeric fields,
// the creature lists, the tabs, the specialty boxes, the Battle page's strike, the header picture, each page's
// Calculate with its outcome, the Battle page's odds, and the address that repeats it.
import { fillFromAddress, readAddress, writeAddress, writeLanguage, writeView } from './address.js';
import { calculate, chooseLanguage, languages, listItems } from './calculator.js';
import { showChosen, wireCreatureList } from './creatures.js';
import { leave, wireField } from './fields.js';
import { speak, speakPart, Text } from './language.js';
import { showMessage } from './message.js';
import { selectTab, wireTabs } from './tabs.js';

// Each tab panel holds its page's form, whose controls a calculation reads.
const pages = [...document.querySelectorAll('form[data-calculation]')];
const panelId = (page) => page.closest('[role="tabpanel"]').id;
const lists = pages.flatMap((page) => [...page.querySelectorAll('select')]);
const creatureLists = [...document.querySelectorAll('.creature input')];

// The language the address names, or else the first of the browser's that the page speaks, or else English.
await speak(chooseLanguage([readAddress().get('lang') ?? '', ...navigator.languages]));

// A list starts with its start item chosen, as the window's do: most have none, and start with nothing chosen. Its
// items are the rules' names, shown in the language spoken.
for (const list of lists) {
  const { start, items } = listItems(list.form.dataset.calculation, list.name);
  list.append(...items.map(({ item, shown }) => new Option(shown, item, item === start)));
  list.selectedIndex = items.findIndex(({ item }) => item === start);
}

function showListItems() {
  for (const list of lists) {
    listItems(list.form.dataset.calculation, list.name).items
      .forEach(({ shown }, index) => { list.options[index].text = shown; });
  }
}

for (const field of document.querySelectorAll('[role="spinbutton"]')) {
  wireField(field);
}

for (const list of creatureLists) {
  wireCreatureList(list);
}

const tablist = document.querySelector('[role="tablist"]');
wireTabs(tablist);

const information = document.querySelector('.information');
information.addEventListener('click', () => showMessage(
  `${information.dataset.message}\n${Text('Version %1').replace('%1', information.dataset.version)}`));

// Either specialty unchecks the other, and only a spell specialist is asked the target's level.
const spellSpecialist = document.getElementById('SpellSpec');
const sorcerySpecialist = document.getElementById('SorcerySpec');
const targetLevel = document.getElementById('SpellSpecTargetLevel');
for (const [box, other] of [[spellSpecialist, sorcerySpecialist], [sorcerySpecialist, spellSpecialist]]) {
  box.addEventListener('change', () => {
    if (box.checked) {
      other.checked = false;
    }
    targetLevel.disabled = !spellSpecialist.checked;
  });
}

// Each of the strike's controls counts for one kind of strike, as in the window: the others wait, keeping what they
// hold. A disabled control is left out of the request, which the rules read as its start value.
const strike = document.getElementById('Strike');
function selectStrike() {
  for (const control of strike.form.querySelectorAll('[data-strike]')) {
    control.disabled = control.dataset.strike !== strike.value;
  }
}
strike.addEventListener('change', selectStrike);
selectStrike();

// The rules say which creatures the Battle page's lists hold, and whether a stack may be unlucky: a creature the
// rules chosen have not is chosen no longer, and bad luck waits where they have none.
const rules = document.getElementById('Rules');
function selectRules() {
  for (const control of rules.form.querySelectorAll('[data-rules]')) {
    control.disabled = control.dataset.rules !== rules.value;
  }
  for (const list of rules.form.querySelectorAll('.creature input')) {
    showChosen(list, list.dataset.creature);
  }
}
rules.addEventListener('change', selectRules);
selectRules();

// A strike is lucky or unlucky, not both: ticking one clears the other.
for (const side of ['Att', 'Def']) {
  const lucky = document.getElementById(`${side}Lucky`);
  const unlucky = document.getElementById(`${side}Unlucky`);
  for (const [box, other] of [[lucky, unlucky], [unlucky, lucky]]) {
    box.addEventListener('change', () => {
      if (box.checked) {
        other.checked = false;
      }
    });
  }
}

// The inputs of each page's result shown, which its working, asked for later, is the working of, and the Battle
// page's odds.
const answered = new Map();

// The Battle page's odds view, whose code, texts and module load when it is first opened (web/odds-view.js); it is
// open where the address says so.
const oddsView = document.querySelector('.odds');
let oddsCode;
const openView = (page) => (page.contains(oddsView) && oddsView.open ? 'Odds' : undefined);

// Offline, a page that never opened the view has none of it, until it is opened once online after a reload.
async function showOdds(page) {
  if (openView(page) === undefined || !answered.has(page)) {
    return;
  }
  oddsCode ??= import('./odds-view.js');
  let code;
  try {
    code = await oddsCode;
  } catch {
    oddsView.open = false;
    showMessage(Text('The odds need the network the first time they are opened.'));
    return;
  }
  code.showOdds(oddsView.querySelector('.odds-view'), answered.get(page));
}

// The page's controls as they read, a creature list by the English name of its creature, as the rules and the
// address take it in every language.
function requestPairs(page) {
  return [...new FormData(page)].map(([name, text]) => {
    const control = page.elements.namedItem(name);
    return [name, control.getAttribute('role') === 'combobox' ? control.dataset.creature : text];
  });
}

// Lines replace the results, each ending a line as in the window's multi-line box, and the working under them is
// the new result's. The result boxes wrap, so a long line shows whole even on a phone.
function showAnswer(page, pairs, outcome) {
  const working = page.querySelector('.working');
  page.querySelector('.result').value = outcome.lines.map((line) => `${line}\n`).join('');
  answered.set(page, pairs);
  working.querySelector('pre').textContent = outcome.working.join('\n');
  working.hidden = false;
  if (page.contains(oddsView)) {
    oddsView.hidden = false;
    showOdds(page);
  }
}

// No result, and no working, as before the first Calculate.
function clearAnswer(page) {
  const working = page.querySelector('.working');
  page.querySelector('.result').value = '';
  answered.delete(page);
  working.querySelector('pre').textContent = '';
  working.hidden = true;
  if (page.contains(oddsView)) {
    oddsView.hidden = true;
    oddsCode?.then((code) => code.clearOdds());
  }
}

// The Battle page's answers and their working speak texts of their own, which come when the page is first opened: a
// first visit that never opens it carries none of them. Offline, where they never came, the answers are English.
const battlePanel = document.getElementById('BattleTab');
function speakBattle() {
  return speakPart('battle').catch(() => {});
}
new MutationObserver(() => {
  if (!battlePanel.hidden) {
    speakBattle();
  }
}).observe(battlePanel, { attributes: true, attributeFilter: ['hidden'] });

// Each field is first corrected as leaving it would, then the page's controls go to the module as they read. A
// prompt goes to the message box and leaves the results, and their working, as they were; but for the Battle page's,
// which go, as in the window, since they answered other inputs.
async function calculatePage(page) {
  if (page.dataset.calculation === 'Battle') {
    await speakBattle();
  }
  for (const field of page.querySelectorAll('[role="spinbutton"]')) {
    leave(field);
  }
  const pairs = requestPairs(page);
  writeAddress(panelId(page), pairs, openView(page));
  const outcome = calculate(page.dataset.calculation, pairs, page.querySelector('.working').open);
  if (outcome.prompt !== undefined) {
    if (page.dataset.calculation === 'Battle') {
      clearAnswer(page);
    }
    showMessage(outcome.prompt);
  } else {
    showAnswer(page, pairs, outcome);
  }
}

// The working is written when the disclosure opens, from the same inputs as the result above it, so that a
// calculation nobody asks to explain costs nothing of its working.
function explain(page) {
  const working = page.querySelector('.working');
  if (working.open && working.querySelector('pre').textContent === '') {
    working.querySelector('pre').textContent = calculate(page.dataset.calculation, answered.get(page), true)
      .working.join('\n');
  }
}

for (const page of pages) {
  // Enter in a field presses nothing, as in the window: only a focused Calculate button calculates.
  page.addEventListener('submit', (event) => event.preventDefault());
  page.querySelector('.calculate').addEventListener('click', () => calculatePage(page));
  page.querySelector('.working').addEventListener('toggle', () => explain(page));
}

oddsView.addEventListener('toggle', () => {
  const page = oddsView.closest('form');
  writeView(openView(page));
  showOdds(page);
});

// Another language rewrites every text in place: the inputs stay, a creature chosen takes its name in the language,
// and each result shown is the same answer, from the same inputs, in the language.
async function changeLanguage(code) {
  await speak(code);
  showListItems();
  for (const list of creatureLists) {
    showChosen(list, list.dataset.creature);
  }
  for (const [page, pairs] of answered) {
    showAnswer(page, pairs, calculate(page.dataset.calculation, pairs, page.querySelector('.working').open));
  }
  languageList.value = code;
  writeLanguage(code);
}

const languageList = document.getElementById('Language');
for (const { code, name } of languages()) {
  const option = new Option(name, code, false, code === document.documentElement.lang);
  // A screen reader says each name in its own language.
  option.lang = code;
  languageList.append(option);
}
languageList.addEventListener('change', () => changeLanguage(languageList.value));

async function openAddress() {
  const address = readAddress();
  const language = document.documentElement.lang;
  const named = chooseLanguage([address.get('lang') ?? language, language]);
  if (named !== language) {
    await changeLanguage(named);
  }
  const page = pages.find((candidate) => panelId(candidate) === address.get('tab'));
  if (page !== undefined) {
    selectTab(tablist.querySelector(`[aria-controls="${panelId(page)}"]`));
    if (page.contains(oddsView)) {
      oddsView.open = address.get('view') === 'Odds';
    }
    // An address that names the page, the language and the view alone opens the page as it is; one with inputs
    // repeats the calculation, which a page with nothing entered would answer with a prompt.
    if ([...address.keys()].some((key) => !['tab', 'lang', 'view'].includes(key))) {
      fillFromAddress(page, address);
      calculatePage(page);
    }
  }
}

openAddress();
window.addEventListener('hashchange', openAddress);

navigator.serviceWorker?.register('service-worker.js');
