// The Battle page's odds view: the odds of the strike, the stack it takes and a fight to the end, for the inputs of
// the answer shown. The page loads it when it is first opened, with the texts only it shows, its style sheet and
// the odds module, which a worker of its own runs (odds-worker.js), so that a long fight leaves the page
// responsive while its progress shows. Every text it shows is the module's or the catalog's, in the language spoken.
import { addChart } from './chart.js';
import { speakPart, Text } from './language.js';

const styles = document.createElement('link');
styles.rel = 'stylesheet';
styles.href = new URL('odds.css', import.meta.url);
const styled = new Promise((resolve, reject) => {
  styles.addEventListener('load', resolve);
  styles.addEventListener('error', reject);
});
document.head.append(styles);
const [module] = await Promise.all([
  WebAssembly.compileStreaming(fetch(new URL('odds.wasm', import.meta.url))), speakPart('odds'), styled]);

// The questions in the order the worker answers them, each with its section's heading.
const sections = [
  { part: 'Odds', heading: () => Text('The strike') },
  { part: 'Needed', heading: () => Text('The stack it takes') },
  { part: 'Fight', heading: () => Text('A fight to the end') },
];

let worker;
// The number of the inputs asked last, as text, and whether the worker is still answering them, the fight last.
let asked = 0;
let askedFor;
let answering = false;
// The module's text of each part answered for the inputs asked last, in English.
const answers = new Map();
// The element the view is drawn in.
let shownIn;

function startWorker() {
  worker = new Worker(new URL('odds-worker.js', import.meta.url), { type: 'module' });
  worker.postMessage({ module });
  worker.addEventListener('message', ({ data }) => {
    if (data.id !== asked) {
      return;
    }
    if (data.progress !== undefined) {
      const progress = shownIn?.querySelector('progress');
      if (progress) {
        progress.value = data.progress;
      }
      return;
    }
    answers.set(data.part, data.text);
    answering = data.part !== 'Fight';
    drawPart(sections.find(({ part }) => part === data.part));
  });
}

// The module's lines: a line of text, or a chart with its rows after it.
function read(text) {
  const items = [];
  for (const line of text.split('\n').filter((kept) => kept !== '')) {
    const [kind, ...fields] = line.split('\t');
    if (kind === 'row') {
      const [count, chance, shownChance, atLeast, atLeastShown] = fields;
      items.at(-1).rows.push({ count: Number(count), chance: Number(chance), shown: shownChance,
        atLeast: atLeast === undefined ? undefined : Number(atLeast), atLeastShown });
    } else {
      items.push(kind === 'chart' ? { title: fields[0], rows: [] } : { line: fields[0] });
    }
  }
  return items;
}

// A chart's title as a caption: without the colon that ends it as a line.
function caption(title) {
  return Text(title).replace(/\s*[:：]$/, '');
}

// A section drawn anew: its heading, then what the worker answered; the fight, while it goes on, its progress.
function drawPart(section) {
  const element = section.element;
  const heading = element.querySelector('h2');
  heading.textContent = section.heading();
  element.replaceChildren(heading);
  const text = answers.get(section.part);
  if (text === undefined) {
    if (section.part === 'Fight') {
      element.setAttribute('aria-busy', 'true');
      const working = document.createElement('p');
      working.className = 'fighting';
      const progress = document.createElement('progress');
      progress.id = 'FightProgress';
      const label = document.createElement('label');
      label.htmlFor = progress.id;
      label.textContent = Text('Playing out the fight…');
      working.append(label, progress);
      element.append(working);
    }
    return;
  }
  element.removeAttribute('aria-busy');
  // Most chances are written alike: each is translated once.
  const translated = new Map();
  const translate = (english) => translated.get(english) ?? translated.set(english, Text(english)).get(english);
  for (const item of read(text)) {
    if (item.line !== undefined) {
      const line = document.createElement('p');
      line.textContent = Text(item.line);
      element.append(line);
    } else {
      addChart(element, {
        title: caption(item.title),
        rows: item.rows.map((row) => ({ ...row, shown: translate(row.shown), atLeastShown:
          row.atLeastShown === undefined ? undefined : translate(row.atLeastShown) })),
        counted: section.part === 'Fight' ? Text('Left') : Text('Killed'),
      });
    }
  }
}

/**
 * Shows in view the odds of the Battle page's request pairs, as the page's controls read them: asks the worker for
 * them where these are other inputs than those shown, and draws what has come in the language spoken.
 */
export function showOdds(view, pairs) {
  if (shownIn !== view) {
    shownIn = view;
    view.replaceChildren(...sections.map((section) => {
      section.element = document.createElement('section');
      section.element.append(document.createElement('h2'));
      return section.element;
    }));
  }
  const inputs = JSON.stringify(pairs);
  if (inputs !== askedFor) {
    askedFor = inputs;
    answers.clear();
    // A fight still going on is of other inputs: its worker goes, and a new one answers these.
    if (worker === undefined || answering) {
      worker?.terminate();
      startWorker();
    }
    answering = true;
    worker.postMessage({ id: ++asked, pairs });
  }
  for (const section of sections) {
    drawPart(section);
  }
}

/** Forgets the odds shown, their inputs no longer answered, and stops a fight still going on. */
export function clearOdds() {
  askedFor = undefined;
  answers.clear();
  if (answering) {
    worker.terminate();
    worker = undefined;
    answering = false;
  }
}
