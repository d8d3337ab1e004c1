// The page's behaviour beside the calculations: the specialty boxes, the header picture's message, the message box
// for a prompt and where the focus goes after it, what Enter presses, results replaced, and the tab strip's keys.
import { expect, open, test, version } from './fixtures.mjs';

const spellSpecialist = 'Yes, he is a specialist in the spell';
const sorcerySpecialist = 'Yes, he is a specialist in Sorcery';

const specialtyCases = [
  { name: 'spell specialist', clicks: [spellSpecialist], spell: true, sorcery: false },
  { name: 'Sorcery specialist', clicks: [sorcerySpecialist], spell: false, sorcery: true },
  { name: 'Sorcery then spell', clicks: [sorcerySpecialist, spellSpecialist], spell: true, sorcery: false },
  { name: 'spell then Sorcery', clicks: [spellSpecialist, sorcerySpecialist], spell: false, sorcery: true },
  { name: 'spell checked and unchecked', clicks: [spellSpecialist, spellSpecialist], spell: false, sorcery: false },
  { name: 'Sorcery checked and unchecked', clicks: [sorcerySpecialist, sorcerySpecialist], spell: false,
    sorcery: false },
  { name: 'spell, Sorcery, spell again', clicks: [spellSpecialist, sorcerySpecialist, spellSpecialist], spell: true,
    sorcery: false },
];

test('the specialty boxes exclude each other; only a spell specialist is asked the target\'s level', async ({
  page,
}) => {
  for (const row of specialtyCases) {
    await test.step(row.name, async () => {
      await open(page);
      for (const box of row.clicks) {
        await page.getByRole('checkbox', { name: box }).click();
      }
      await expect.soft(page.getByRole('checkbox', { name: spellSpecialist })).toBeChecked({ checked: row.spell });
      await expect.soft(page.getByRole('checkbox', { name: sorcerySpecialist })).toBeChecked({ checked: row.sorcery });
      await expect.soft(page.getByLabel('What\'s the level of the target?')).toBeEnabled({ enabled: row.spell });
    });
  }
});

test('the target level keeps its text while it is disabled', async ({ page }) => {
  await open(page);
  await page.getByRole('checkbox', { name: spellSpecialist }).check();
  await page.getByLabel('What\'s the level of the target?').fill('7');
  await page.getByRole('checkbox', { name: sorcerySpecialist }).check();
  await expect(page.getByLabel('What\'s the level of the target?')).toBeDisabled();
  await page.getByRole('checkbox', { name: spellSpecialist }).check();
  await expect(page.getByLabel('What\'s the level of the target?')).toHaveValue('7');
});

for (const key of ['Enter', 'Escape']) {
  test(`the header picture shows the information with the version, closed by ${key}`, async ({ page }) => {
    await open(page);
    const picture = page.getByRole('button', { name: 'Information' });
    await picture.click();
    const message = page.getByRole('dialog', { name: 'Korvath Calculator' });
    await expect(message).toContainText('Korvath Calculator. Made by Merek Toldane a.k.a. Quessit.');
    await expect(message).toContainText(`Version ${version}`);
    await expect(message.getByRole('button', { name: 'OK' })).toBeFocused();
    await page.keyboard.press(key);
    await expect(message).toBeHidden();
    await expect(picture).toBeFocused();
  });
}

test('a prompt shows in the message box, leaves the results, and gives the focus back', async ({ page }) => {
  await open(page);
  await page.getByRole('tab', { name: 'Damage' }).click();
  const calculate = page.getByRole('button', { name: 'Calculate' });
  const results = page.getByRole('status', { name: 'Damage result' });
  await calculate.click();
  const firstLines = 'The attacking stack will cause 1 damage, killing 1 enemy creatures.\n';
  await expect(results).toHaveJSProperty('textContent', firstLines);
  await page.getByLabel('Min Damage:').fill('5');
  await page.getByLabel('Max Damage:').fill('3');
  await calculate.click();
  const message = page.getByRole('dialog');
  await expect(message).toContainText('Minimum damage must be lower than the maximum damage.');
  await expect(results).toHaveJSProperty('textContent', firstLines);
  // While the box is open the page takes no input: a click on another tab does not reach it.
  await expect(page.getByRole('tab', { name: 'Skill Effect' }).click({ timeout: 1000 })).rejects.toThrow();
  await page.keyboard.press('Escape');
  await expect(calculate).toBeFocused();
  await expect(results).toHaveJSProperty('textContent', firstLines);
  await expect(page.getByRole('tab', { name: 'Damage' })).toHaveAttribute('aria-selected', 'true');
});

test('Enter in a field presses nothing; Enter on Calculate calculates', async ({ page }) => {
  await open(page);
  await page.getByRole('tab', { name: 'Skill Effect' }).click();
  await page.getByLabel('Skill', { exact: true }).selectOption('Estates');
  await page.getByLabel('Skill level').selectOption('Expert');
  await page.getByLabel('Hero\'s level', { exact: true }).press('Enter');
  const results = page.getByRole('status', { name: 'Skill effect result' });
  await expect(page).toHaveURL(/\/$/);
  await expect(results).toBeEmpty();
  await page.getByRole('button', { name: 'Calculate' }).press('Enter');
  await expect(results).toHaveText('Your hero will add 525 gold to your treasury every day.');
});

test('a second calculation replaces the lines', async ({ page }) => {
  await open(page);
  await page.getByRole('tab', { name: 'Damage' }).click();
  await page.getByLabel('Max Damage:').fill('4');
  await page.getByRole('button', { name: 'Calculate' }).click();
  const results = page.getByRole('status', { name: 'Damage result' });
  await expect(results).toHaveText(/^Minimum damage/);
  await page.getByLabel('Max Damage:').fill('1');
  await page.getByRole('button', { name: 'Calculate' }).click();
  await expect(results).toHaveJSProperty('textContent',
    'The attacking stack will cause 1 damage, killing 1 enemy creatures.\n');
});

// The working under the result is the result's: written when it is opened, written again with a new result while it
// is open, and left by a prompt, which leaves the result too.
test('the working follows the result above it', async ({ page }) => {
  await open(page);
  await page.getByRole('tab', { name: 'Damage' }).click();
  const panel = page.getByRole('tabpanel', { name: 'Damage' });
  const working = panel.locator('pre');
  await expect(panel.getByText('Working', { exact: true })).toBeHidden();
  await panel.getByLabel('Max Damage:').fill('4');
  await panel.getByRole('button', { name: 'Calculate' }).click();
  await panel.getByText('Working', { exact: true }).click();
  await expect(working).toHaveText(/^Difference: attack 1 − defense 1 = 0\nFactor \(bonus\): 1 \+ 0\.05 × 0 = 1\n/);
  await expect(working).toContainText('Maximum kills: 4 ÷ 1 hit point → 4');
  await panel.getByLabel('Quantity:').fill('3');
  await panel.getByRole('button', { name: 'Calculate' }).click();
  await expect(working).toContainText('Maximum kills: 12 ÷ 1 hit point → 12');
  await panel.getByLabel('Min Damage:').fill('5');
  await panel.getByRole('button', { name: 'Calculate' }).click();
  await page.getByRole('dialog').getByRole('button', { name: 'OK' }).click();
  await expect(working).toContainText('Maximum kills: 12 ÷ 1 hit point → 12');
});

// On the Battle page a prompt takes away the answer shown, which answered other inputs, and its working, as the
// window's does: a shot by a creature that cannot shoot does not stand under the Archangels' blow.
test('a prompt on the Battle page takes away the answer and its working', async ({ page }) => {
  await open(page);
  await page.getByRole('tab', { name: 'Battle' }).click();
  const panel = page.getByRole('tabpanel', { name: 'Battle' });
  for (const [side, name] of [['Your stack', 'Archangel'], ['Enemy stack', 'Devil']]) {
    await panel.getByRole('combobox', { name: `${side}: Creature` }).fill(name);
    await panel.getByRole('combobox', { name: `${side}: Creature` }).press('Enter');
  }
  await panel.getByRole('button', { name: 'Calculate' }).click();
  const result = panel.getByRole('status', { name: 'Battle result' });
  await expect(result).toHaveText(/^Strike: /);
  await panel.getByText('Working', { exact: true }).click();
  await expect(panel.locator('pre')).toHaveText(/./);
  await panel.getByLabel('Strike', { exact: true }).selectOption('Ranged');
  await panel.getByRole('button', { name: 'Calculate' }).click();
  await expect(page.getByRole('dialog')).toContainText('Archangel cannot shoot.');
  await page.getByRole('dialog').getByRole('button', { name: 'OK' }).click();
  await expect(result).toBeEmpty();
  await expect(panel.getByText('Working', { exact: true })).toBeHidden();
});

// The strike starts hand to hand, as in the window; every other list of the Battle page starts with nothing chosen.
// Each of the strike's controls counts for one kind of strike, and waits, keeping what it holds, for the others.
const strikeCases = [
  { strike: 'Melee', enabled: ['Hexes travelled'] },
  { strike: 'Ranged', enabled: ['Beyond 10 hexes', 'Through a wall'] },
  { strike: 'Spell', enabled: ['Spell', 'Spell damage', 'Orb of Vulnerability'] },
];

test('the Battle page\'s strike enables the controls that count for it', async ({ page }) => {
  await open(page);
  await page.getByRole('tab', { name: 'Battle' }).click();
  const panel = page.getByRole('tabpanel', { name: 'Battle' });
  const lists = await panel.locator('select').evaluateAll((all) => all.map((list) => [list.name, list.value]));
  expect(lists.filter(([, value]) => value !== '')).toEqual([['Rules', 'Complete edition'], ['Strike', 'Melee']]);
  await panel.getByLabel('Hexes travelled', { exact: true }).fill('7');
  const strikeControls = panel.getByRole('group', { name: 'The strike' }).locator('input, select');
  for (const row of strikeCases) {
    await test.step(row.strike, async () => {
      await panel.getByLabel('Strike', { exact: true }).selectOption(row.strike);
      const enabled = await strikeControls.evaluateAll((all) => all.filter((control) => !control.disabled)
        .map((control) => control.getAttribute('aria-label') ?? control.labels[0].textContent));
      expect.soft(enabled).toEqual(['Strike', ...row.enabled]);
    });
  }
  await expect(panel.getByLabel('Hexes travelled', { exact: true })).toHaveValue('7');
});

test('the arrow keys, Home and End move along the tabs', async ({ page }) => {
  await open(page);
  const tab = (name) => page.getByRole('tab', { name });
  await tab('Spell Effect').focus();
  for (const [key, name] of [['ArrowRight', 'Skill Effect'], ['ArrowRight', 'Damage'], ['ArrowRight', 'Battle'],
    ['ArrowRight', 'Spell Effect'], ['ArrowLeft', 'Battle'], ['Home', 'Spell Effect'], ['End', 'Battle']]) {
    await page.keyboard.press(key);
    await expect(tab(name)).toBeFocused();
    await expect(tab(name)).toHaveAttribute('aria-selected', 'true');
    await expect(page.getByRole('tabpanel', { name })).toBeVisible();
  }
});
