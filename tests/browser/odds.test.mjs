// The Battle page's odds view: its figures are the rules', the command line's lines for each case of the odds' table
// (tests/BrowserCases.cpp); each chart's text alternative is a table a screen reader reads in place of the drawing;
// the address opens the view; a first visit fetches none of it, and once opened it works offline; a fight is played
// out in a worker while the page keeps drawing; and the view fits a phone in every language, and every screen.
import { test as bare } from '@playwright/test';
import { violations } from './axe.mjs';
import { inLanguage } from './catalogs.mjs';
import { cases, expect, open, test, version } from './fixtures.mjs';
import { cutOff, smallTargets } from './fit.mjs';

const caseNamed = (name) => cases.odds.find((row) => row.name === name);

// The address of a case's controls, in the language of code, with the view open: a check box named where it is
// checked, a list or field where it holds something.
function address(row, code = 'en') {
  const pairs = [['tab', 'BattleTab'], ['lang', code], ['view', 'Odds']];
  for (const [name, value] of Object.entries(row.controls)) {
    if (value === true) {
      pairs.push([name, 'on']);
    } else if (typeof value === 'string' && value !== '') {
      pairs.push([name, value]);
    }
  }
  return `/#${new URLSearchParams(pairs)}`;
}

// The view once the fight's outcome has come, after the strike's odds and the stack it takes.
async function answeredView(page) {
  const view = page.locator('.odds-view');
  await expect(view.locator('section')).toHaveCount(3);
  for (const section of await view.locator('section').all()) {
    await expect(section.locator(':scope > :not(h2)').first()).toBeVisible();
  }
  await expect(view.locator('[aria-busy]')).toHaveCount(0);
  return view;
}

// Each section's lines as the command line writes them in English: a line as it is, and a chart as its title and a
// line for each row of its table.
function shownLines(sections) {
  return sections.map((section) => [...section.children].flatMap((child) => {
    if (child.tagName === 'P') {
      return [child.textContent];
    }
    if (child.tagName !== 'FIGURE') {
      return [];
    }
    const rows = [...child.querySelectorAll('tbody tr')].map((row) => {
      const [count, chance, atLeast] = [...row.cells].map((cell) => cell.textContent);
      return atLeast === undefined ? `  ${count}: ${chance}` : `  ${count}: ${chance}, at least ${count}: ${atLeast}`;
    });
    return [`${child.querySelector('figcaption').textContent}:`, ...rows];
  }));
}

test('the view\'s figures are the rules\' for each case, and each chart draws every row of its table', async ({
  page,
}) => {
  test.setTimeout(cases.odds.length * 5000);
  for (const row of cases.odds) {
    await test.step(row.name, async () => {
      await page.goto('about:blank');
      await open(page, address(row));
      const view = await answeredView(page);
      expect.soft(await view.locator('section').evaluateAll(shownLines)).toEqual([row.odds, row.needed, row.fight]);
      for (const figure of await view.locator('figure').all()) {
        const rows = await figure.locator('tbody tr').count();
        const bars = await figure.locator('path.bars').getAttribute('d');
        expect.soft(bars.match(/M/g)).toHaveLength(rows);
        if (await figure.locator('path.at-least').count() > 0) {
          expect.soft((await figure.locator('path.at-least').getAttribute('d')).split('L')).toHaveLength(rows);
        }
      }
    });
  }
});

test('a chart\'s text alternative is its table, and the drawing is hidden from a screen reader', async ({ page }) => {
  const row = caseNamed('Black Dragons strike Archangels');
  await open(page, address(row));
  const view = await answeredView(page);
  await expect(view.getByRole('img')).toHaveCount(0);
  const strike = view.getByRole('group', { name: 'Strike, enemy creatures killed' });
  await expect(strike.getByRole('columnheader')).toHaveText(['Killed', 'Chance', 'At least']);
  const title = row.odds.indexOf('Strike, enemy creatures killed:');
  const after = row.odds.slice(title + 1);
  const rows = after.slice(0, after.findIndex((line) => !line.startsWith('  ')))
    .map((line) => line.match(/^ {2}(\d+): (.+), at least \d+: (.+)$/).slice(1));
  await expect(strike.getByRole('rowheader')).toHaveText(rows.map(([count]) => count));
  await expect(strike.getByRole('cell')).toHaveText(rows.flatMap(([, chance, atLeast]) => [chance, atLeast]));
  // A long table scrolls in its box, which the keyboard reaches.
  await strike.focus();
  await expect(strike).toBeFocused();
  const fight = view.getByRole('group', { name: /^Your creatures left, / });
  await expect(fight.getByRole('columnheader')).toHaveText(['Left', 'Chance']);
  for (const colorScheme of ['light', 'dark']) {
    await page.emulateMedia({ colorScheme });
    expect(await violations(page), colorScheme).toEqual([]);
  }
});

test('the address holds the view: it opens with the odds, and opening or closing it writes the address', async ({
  page,
}) => {
  await open(page, address(caseNamed('a Death Blow one strike in five')));
  const view = await answeredView(page);
  const shown = await view.innerText();
  // Calculating wrote the address from the controls, with the view after the language.
  const link = page.url();
  expect(link).toContain('#tab=BattleTab&lang=en&view=Odds&');
  const odds = page.getByText('Odds', { exact: true });
  await odds.click();
  await expect(view).toBeHidden();
  // The disclosure tells of its toggle after it has shown it.
  await expect.poll(() => page.url()).toBe(link.replace('&view=Odds', ''));
  await odds.click();
  await answeredView(page);
  await expect.poll(() => page.url()).toBe(link);
  await test.step('the link opens the view with the same odds in a new visit', async () => {
    await page.goto('about:blank');
    await open(page, link);
    await expect(await answeredView(page)).toHaveText(shown, { useInnerText: true });
    expect(page.url()).toBe(link);
  });
  await test.step('an address without the view leaves it closed', async () => {
    await open(page, link.replace('&view=Odds', ''));
    await expect(page.getByRole('status', { name: 'Battle result' })).toHaveText(/^Strike: /);
    await expect(page.locator('.odds-view')).toBeHidden();
  });
  await test.step('an address of the page and the view alone opens the view at the first answer', async () => {
    await page.goto('about:blank');
    await open(page, '/#tab=BattleTab&lang=en&view=Odds');
    await expect(page.getByRole('dialog')).toBeHidden();
    await expect(odds).toBeHidden();
    for (const [side, name] of [['Your stack', 'Pikeman'], ['Enemy stack', 'Peasant']]) {
      await page.getByRole('combobox', { name: `${side}: Creature` }).fill(name);
      await page.getByRole('combobox', { name: `${side}: Creature` }).press('Enter');
    }
    await page.getByRole('button', { name: 'Calculate' }).click();
    await answeredView(page);
    expect(new URL(page.url()).hash).toMatch(/^#tab=BattleTab&lang=en&view=Odds&/);
  });
});

// The files of the odds view, which a first visit leaves out, in Russian.
const viewFiles = ['chart.js', 'odds-view.js', 'odds-worker.js', 'odds.css', 'odds.wasm', 'translations/ru-odds.po'];
const ofView = (urls) => urls.map((url) => new URL(url).pathname.slice(1)).filter((file) => viewFiles.includes(file))
  .sort();

test('a first visit fetches none of the view, which once opened is stored and opens offline', async ({
  page,
  context,
}) => {
  const fetched = [];
  context.on('request', (request) => fetched.push(request.url()));
  const row = caseNamed('Black Dragons strike Archangels');
  await open(page, '/#lang=ru');
  await page.evaluate(() => navigator.serviceWorker.ready);
  const store = `korvath-calculator-${version}`;
  const stored = () => page.evaluate(async (name) => (await (await caches.open(name)).keys())
    .map((request) => request.url), store);
  expect(ofView([...fetched, ...await stored()])).toEqual([]);
  await open(page, address(row, 'ru'));
  await answeredView(page);
  await expect.poll(async () => ofView(await stored())).toEqual(viewFiles);
  await context.setOffline(true);
  await page.reload();
  const view = await answeredView(page);
  await expect(view.getByRole('heading', { level: 2 })).toHaveText(
    ['The strike', 'The stack it takes', 'A fight to the end'].map(inLanguage('ru')));
});

// The browser reports the view's files it cannot fetch as errors, which the shared page would count as faults.
bare('offline, a page that never opened the view says it needs the network', async ({ page, context }) => {
  const uncaught = [];
  page.on('pageerror', (error) => uncaught.push(error.stack));
  await open(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await open(page, address(caseNamed('Black Dragons strike Archangels')).replace('&view=Odds', ''));
  await page.getByText('Odds', { exact: true }).click();
  await expect(page.getByRole('dialog')).toContainText('The odds need the network the first time they are opened.');
  await page.keyboard.press('Enter');
  await expect(page.locator('.odds')).not.toHaveAttribute('open');
  await expect.poll(() => new URL(page.url()).hash).not.toContain('view=');
  expect(uncaught).toEqual([]);
});

test('a fight is played out in a worker: its progress shows while the page keeps drawing', async ({ page }) => {
  // Each frame drawn while the fight goes on, and the most of it done that its bar showed.
  await page.addInitScript(() => {
    window.duringFight = { frames: 0, done: 0 };
    const count = () => {
      const progress = document.querySelector('.odds-view [aria-busy="true"] progress');
      if (progress !== null) {
        window.duringFight.frames += 1;
        window.duringFight.done = Math.max(window.duringFight.done, progress.value);
      }
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });
  await open(page, address(caseNamed('a long fight, sampled')));
  await answeredView(page);
  const { frames, done } = await page.evaluate(() => window.duringFight);
  expect(frames).toBeGreaterThan(0);
  expect(done).toBeGreaterThan(0);
  expect(page.workers().map((worker) => new URL(worker.url()).pathname)).toEqual(['/odds-worker.js']);
  await test.step('other inputs calculated while a fight goes on stop it, and the view shows theirs', async () => {
    const other = caseNamed('Black Dragons strike Archangels');
    const long = caseNamed('a long fight, sampled');
    await open(page, address({ controls: { ...long.controls, DefQty: '9998' } }));
    await expect(page.locator('.odds-view progress')).toBeAttached();
    await open(page, address(other));
    const view = await answeredView(page);
    expect(await view.locator('section').evaluateAll(shownLines)).toEqual([other.odds, other.needed, other.fight]);
  });
});

const screens = [
  { name: 'desktop', viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
  { name: 'desktop at 200 %', viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
];

// The cases with the most to show: every section with notes, and tables of many rows with a sampled fight's bound.
const longest = ['two shots, not answered', 'a long fight, sampled'].map(caseNamed);

async function expectFits(page, testInfo, code, width) {
  for (const row of longest) {
    await page.goto('about:blank');
    await open(page, address(row, code));
    await answeredView(page);
    await page.screenshot({ path: testInfo.outputPath(`${row.name}.png`), fullPage: true });
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(width);
    expect(await page.evaluate(cutOff)).toEqual([]);
  }
}

for (const screen of screens) {
  test.describe(screen.name, () => {
    test.use({ viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor });
    test('the view fits', async ({ page }, testInfo) => {
      await expectFits(page, testInfo, 'en', screen.viewport.width);
    });
  });
}

test.describe('phone', () => {
  test.use({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 1 });
  for (const code of ['en', 'ru', 'pl', 'de', 'fr', 'zh']) {
    test(`${code}: the view fits, in the language`, async ({ page }, testInfo) => {
      const text = inLanguage(code);
      await expectFits(page, testInfo, code, 360);
      expect(await page.evaluate(smallTargets)).toEqual([]);
      const view = page.locator('.odds-view');
      await expect(view.getByRole('heading', { level: 2 })).toHaveText(
        ['The strike', 'The stack it takes', 'A fight to the end'].map(text));
      await expect(view.locator('figure').first().getByRole('columnheader')).toHaveText(
        ['Killed', 'Chance', 'At least'].map(text));
      await expect(view.locator('figure').last().getByRole('columnheader')).toHaveText(['Left', 'Chance'].map(text));
    });
  }
});
