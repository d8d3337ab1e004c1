// The Damage page's creature lists, as a player uses them: typing any part of a name offers the creatures that hold
// it under their towns, choosing one fills its stack's fields, and the fields stay the player's.
import { expect, open, test } from './fixtures.mjs';

const dragons = ['Green Dragon', 'Gold Dragon', 'Bone Dragon', 'Ghost Dragon', 'Red Dragon', 'Black Dragon',
  'Dragon Fly', 'Faerie Dragon', 'Rust Dragon', 'Crystal Dragon', 'Azure Dragon'];

async function damagePage(page) {
  await open(page);
  await page.getByRole('tab', { name: 'Damage' }).click();
  return page.getByRole('tabpanel', { name: 'Damage' });
}

async function fields(panel) {
  const values = [];
  for (const label of ['Attack:', 'Min Damage:', 'Max Damage:', 'Quantity:', 'Defense:', 'Hit Points:']) {
    values.push(await panel.getByLabel(label, { exact: true }).inputValue());
  }
  return values;
}

// "How much do 10 Archangels deal to Black Dragons?": attack 30 against defense 25 gives 1.25, and 10 × 50 × 1.25 is
// 625 damage, two whole dragons of 300 hit points.
test('ten Archangels against Black Dragons', async ({ page }) => {
  const panel = await damagePage(page);
  await panel.getByLabel('Quantity:').fill('10');
  const attacker = panel.getByRole('combobox', { name: 'Your creature:' });
  await attacker.pressSequentially('archan');
  await attacker.press('Enter');
  const defender = panel.getByRole('combobox', { name: "Enemy's creature:" });
  await defender.pressSequentially('black d');
  await page.getByRole('listbox', { name: "Enemy's creature" }).getByRole('option', { name: 'Black Dragon' }).click();
  await expect(attacker).toHaveValue('Archangel');
  await expect(defender).toHaveValue('Black Dragon');
  expect(await fields(panel)).toEqual(['30', '50', '50', '10', '25', '300']);
  await panel.getByRole('button', { name: 'Calculate' }).click();
  await expect(panel.getByRole('status')).toHaveJSProperty('textContent',
    'The attacking stack will cause 625 damage, killing 2 enemy creatures.\n');
});

test('typing offers every name that holds the text, under its town', async ({ page }) => {
  const panel = await damagePage(page);
  await panel.getByRole('combobox', { name: 'Your creature:' }).pressSequentially('DRAGON');
  const offer = page.getByRole('listbox', { name: 'Your creature' });
  await expect(offer.getByRole('option')).toHaveText(dragons);
  await expect(offer.getByRole('group')).toHaveText([/^Rampart/, /^Necropolis/, /^Dungeon/, /^Fortress/, /^Neutral/]);
  await expect(offer.getByRole('group', { name: 'Fortress' }).getByRole('option')).toHaveText(['Dragon Fly']);
  await expect(offer.getByRole('option', { selected: true })).toHaveText('Green Dragon');
});

test('the keys move through the offer, and Enter takes the one marked', async ({ page }) => {
  const panel = await damagePage(page);
  const defender = panel.getByRole('combobox', { name: "Enemy's creature:" });
  await defender.pressSequentially('elf');
  await defender.press('ArrowDown');
  await expect(page.getByRole('listbox').getByRole('option', { selected: true })).toHaveText('Grand Elf');
  await defender.press('Enter');
  await expect(defender).toHaveValue('Grand Elf');
  await expect(defender).toHaveAttribute('aria-expanded', 'false');
  expect(await fields(panel)).toEqual(['1', '1', '1', '1', '5', '15']);
});

// Until a creature is chosen the fields keep what they hold; a part of a name left behind gives way to the name of
// the creature chosen before, or to nothing.
test('typing alone fills nothing', async ({ page }) => {
  const panel = await damagePage(page);
  const attacker = panel.getByRole('combobox', { name: 'Your creature:' });
  await attacker.pressSequentially('drag');
  await attacker.press('Tab');
  await expect(attacker).toHaveValue('');
  expect(await fields(panel)).toEqual(['1', '1', '1', '1', '1', '1']);
  await attacker.fill('pikeman');
  await attacker.press('Tab');
  await expect(attacker).toHaveValue('Pikeman');
  await attacker.fill('zz');
  await attacker.press('Enter');
  await expect(attacker).toHaveValue('Pikeman');
  expect(await fields(panel)).toEqual(['4', '1', '3', '1', '1', '1']);
});

// A creature fills only its own stack's fields, never the quantity; a hero's bonus typed over them counts.
test('the fields stay the player\'s', async ({ page }) => {
  const panel = await damagePage(page);
  await panel.getByLabel('Quantity:').fill('7');
  await panel.getByLabel('Hit Points:').fill('33');
  await panel.getByRole('combobox', { name: 'Your creature:' }).fill('Black Dragon');
  await panel.getByRole('combobox', { name: 'Your creature:' }).press('Enter');
  expect(await fields(panel)).toEqual(['25', '40', '50', '7', '1', '33']);
  await panel.getByLabel('Attack:').fill('35');
  await panel.getByRole('combobox', { name: "Enemy's creature:" }).fill('Peasant');
  await panel.getByRole('combobox', { name: "Enemy's creature:" }).press('Enter');
  expect(await fields(panel)).toEqual(['35', '40', '50', '7', '1', '1']);
});

// The Battle page's rules take a creature's own figures: choosing one there writes into no field, neither its own
// page's nor the Damage page's, whose fields the creature's figures are named after.
test('a creature chosen on the Battle page fills no field', async ({ page }) => {
  await open(page);
  await page.getByRole('tab', { name: 'Battle' }).click();
  const battle = page.getByRole('tabpanel', { name: 'Battle' });
  const battleFields = () => battle.getByRole('spinbutton').evaluateAll((all) => all.map((field) => field.value));
  const before = await battleFields();
  for (const [list, name] of [['Your stack: Creature', 'Archangel'], ['Enemy stack: Creature', 'Black Dragon']]) {
    await battle.getByRole('combobox', { name: list }).fill(name);
    await battle.getByRole('combobox', { name: list }).press('Enter');
    await expect(battle.getByRole('combobox', { name: list })).toHaveValue(name);
  }
  expect(await battleFields()).toEqual(before);
  await page.getByRole('tab', { name: 'Damage' }).click();
  expect(await fields(page.getByRole('tabpanel', { name: 'Damage' }))).toEqual(['1', '1', '1', '1', '1', '1']);
});

test('the button offers every creature under its town', async ({ page }) => {
  const panel = await damagePage(page);
  await panel.getByRole('button', { name: 'Every creature' }).first().click();
  const offer = page.getByRole('listbox', { name: 'Your creature' });
  await expect(offer.getByRole('option')).toHaveCount(141);
  await expect(offer.getByRole('group')).toHaveCount(10);
  await expect(panel.getByRole('combobox', { name: 'Your creature:' })).toBeFocused();
  await offer.getByRole('option', { name: 'Azure Dragon' }).click();
  expect(await fields(panel)).toEqual(['50', '70', '80', '1', '1', '1']);
  await expect(offer).toBeHidden();
});
