// The address: after Calculate it holds the page and its inputs, and opening it, in a new visit or in the open page,
// sets them and calculates again. A garbled fragment is read control by control as typed text, never an error.
import { answers, calculateExample } from './answers.mjs';
import { expect, open, test } from './fixtures.mjs';

for (const example of answers) {
  test(`${example.title}: the address repeats the calculation`, async ({ page }) => {
    await open(page);
    await calculateExample(page, example);
    const result = await page.getByRole('tabpanel').getByRole('status').textContent();
    // The lists as chosen, the creatures on the Damage page among them.
    const chosen = async () => Promise.all((await page.getByRole('tabpanel').getByRole('combobox').all())
      .map((list) => list.inputValue()));
    const lists = await chosen();
    const link = page.url();
    expect(link).toContain('#tab=');
    expect(link).toContain('&lang=en&');
    for (const how of ['in a new visit', 'in the open page']) {
      await test.step(how, async () => {
        // A new visit loads the page with the address; the open page, freshly loaded, only follows it.
        if (how === 'in a new visit') {
          await page.goto('about:blank');
        } else {
          await open(page);
          await expect(page.getByRole('tabpanel').getByRole('status')).toBeEmpty();
        }
        await open(page, link);
        await expect(page.getByRole('tab', { name: example.title })).toHaveAttribute('aria-selected', 'true');
        await expect(page.getByRole('tabpanel').getByRole('status')).toHaveJSProperty('textContent', result);
        expect(await chosen()).toEqual(lists);
        // Calculating again wrote the address from the controls: the same address is the same inputs.
        expect(page.url()).toBe(link);
      });
    }
  });
}

const garbled = [
  {
    name: 'texts no field reads, a bad escape, an empty field, a number out of range',
    fragment: 'tab=DamageTab&Attack=abc&Qty=99999&MinDmg=%E0%A4%A&HP',
    fields: { 'Attack:': 'abc', 'Quantity:': '9999', 'Min Damage:': '\uFFFD%A', 'Hit Points:': '', 'Max Damage:': '1' },
    result: /^The attacking stack will cause 9999 damage/,
  },
  {
    name: 'a line break in a field\'s text',
    fragment: 'tab=SkillTab&SkillHeroLvl=%0A42&SkillName=Estates&SkLevel=Expert',
    fields: { 'Hero\'s level': '' },
    result: /^Your hero will add 525 gold/,
  },
  {
    name: 'names outside the lists choose nothing',
    fragment: 'tab=SpellTab&Spell=Fire%20ball&Water=Expertise&HeroLevel=-7&HeroSP=12x',
    fields: { 'Enter hero\'s level:': '1', 'Enter hero\'s Spell Power:': '12x' },
    prompt: 'Please select the spell.',
  },
  {
    name: 'a creature in any case shows chosen, a name that is none shows nothing; the fields are the address\'s',
    fragment: 'tab=DamageTab&AttCreature=black%20dragon&DefCreature=Dragon&Attack=5',
    fields: { 'Your creature:': 'Black Dragon', 'Enemy\'s creature:': '', 'Attack:': '5', 'Max Damage:': '1' },
    result: /^The attacking stack will cause 1 damage/,
  },
  {
    name: 'a name outside a list that starts with an item leaves that item, and no item in another',
    fragment: 'tab=BattleTab&Strike=Charge&Spell=Fire%20ball&AttCreature=pikeman&DefCreature=Peasant',
    fields: { Strike: 'Melee', Spell: '', 'Your stack: Creature': 'Pikeman', 'Enemy stack: Creature': 'Peasant' },
    result: /^Strike: 1 to 3 damage/,
  },
  {
    // Beyond 10 hexes counts for a shot alone: it is checked once the strike named before it is a shot.
    name: 'a shot from afar',
    fragment: 'tab=BattleTab&AttCreature=Marksman&AttQty=10&DefCreature=Peasant&DefQty=100&Strike=Ranged&Far=on',
    fields: { Strike: 'Ranged' },
    result: /^Strike: 12 to 18 damage/,
  },
  {
    // The Battle page's fields take digits only: a text with anything else is not typed, as a paste of it would not be.
    name: 'a Battle page\'s field given more than digits keeps its start value',
    fragment: 'tab=BattleTab&AttCreature=Pikeman&AttQty=1a10&AttHeroAttack=%2B3&DefCreature=Peasant&DefQty=100',
    fields: { 'Your stack: Quantity': '1', 'Your stack: Hero\'s Attack': '0', 'Enemy stack: Quantity': '100' },
    result: /^Strike: 1 to 3 damage/,
  },
  { name: 'no such page', fragment: 'tab=Nowhere&Attack=5', fields: { 'Enter hero\'s level:': '1' } },
  { name: 'no pairs at all', fragment: '%%%=&&==', fields: { 'Enter hero\'s level:': '1' } },
];

test('a garbled address leaves sane values and no error', async ({ page }) => {
  for (const row of garbled) {
    await test.step(row.name, async () => {
      await page.goto('about:blank');
      await open(page, `/#${row.fragment}`);
      const message = page.getByRole('dialog');
      if (row.prompt !== undefined) {
        await expect.soft(message).toContainText(row.prompt);
        await page.keyboard.press('Enter');
      }
      await expect.soft(message).toBeHidden();
      const panel = page.getByRole('tabpanel');
      for (const [label, text] of Object.entries(row.fields)) {
        await expect.soft(panel.getByLabel(label, { exact: true })).toHaveValue(text);
      }
      const result = panel.getByRole('status');
      await (row.result === undefined ? expect.soft(result).toBeEmpty() : expect.soft(result).toHaveText(row.result));
    });
  }
});

// The Battle page's rules are in its address before its creatures, which are read under them; under the complete
// edition's rules a creature of Horn of the Abyss is chosen no longer, and bad luck waits.
test('Battle under Horn of the Abyss: the address holds the rules', async ({ page }) => {
  await open(page, '/#tab=BattleTab&lang=en&Rules=Horn+of+the+Abyss&AttCreature=Haspid&AttQty=10&AttLucky=on'
    + '&DefCreature=Angel&DefQty=20');
  const panel = page.getByRole('tabpanel', { name: 'Battle' });
  await expect(panel.getByRole('status')).toHaveJSProperty('textContent',
    'Strike: 870 to 1594 damage, 1232 on average, killing 4 to 7 enemy creatures, 6 on average.\n'
    + 'Retaliation: 650 to 800 damage, 700 on average, killing 2 of your creatures.\n');
  const creature = panel.getByRole('combobox', { name: 'Your stack: Creature' });
  const unlucky = panel.getByRole('checkbox', { name: 'Your stack: unlucky' });
  await expect(creature).toHaveValue('Haspid');
  await expect(unlucky).toBeEnabled();
  await panel.getByLabel('Rules', { exact: true }).selectOption('Complete edition');
  await expect(creature).toHaveValue('');
  await expect(unlucky).toBeDisabled();
});
