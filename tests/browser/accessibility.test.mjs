// axe-core on each tab page, in the light and the dark scheme: as it opens, with a prompt in the message box, after
// a calculation, and on the Damage and Battle pages with the creatures offered. No violation of the WCAG 2.1 A and AA rules is
// allowed, nor of axe's best practices (an ARIA role on an element that may not take it, say), which Lighthouse
// counts as well.
import { answers, calculateExample } from './answers.mjs';
import { violations } from './axe.mjs';
import { expect, open, test } from './fixtures.mjs';

// Every page can show a prompt: no spell chosen, no skill chosen, a minimum damage above the maximum, no creature
// chosen.
const prompts = {
  'Spell Effect': async () => {},
  'Skill Effect': async () => {},
  Damage: async (page) => page.getByLabel('Min Damage:').fill('5'),
  Battle: async () => {},
};

const creatureLists = { Damage: 'Your creature:', Battle: 'Your stack: Creature' };

for (const colorScheme of ['light', 'dark']) {
  test.describe(`${colorScheme} scheme`, () => {
    test.use({ colorScheme });
    for (const example of answers) {
      test(`${example.title}: no violation`, async ({ page }) => {
        // axe-core reads every control of every page, hidden ones too, at each step: on a busy machine a few runs
        // over the Battle page's many controls outlast the usual 30 s.
        test.setTimeout(90000);
        await open(page);
        await page.getByRole('tab', { name: example.title }).click();
        await test.step('as the page opens', async () => expect(await violations(page)).toEqual([]));
        await test.step('with a prompt open', async () => {
          await prompts[example.title](page);
          await page.getByRole('button', { name: 'Calculate' }).click();
          await expect(page.getByRole('dialog')).toBeVisible();
          expect(await violations(page)).toEqual([]);
          await page.keyboard.press('Escape');
        });
        await test.step('after a calculation', async () => {
          await open(page);
          await calculateExample(page, example);
          expect(await violations(page)).toEqual([]);
        });
        if (creatureLists[example.title] !== undefined) {
          await test.step('with creatures offered', async () => {
            await page.getByRole('combobox', { name: creatureLists[example.title] }).fill('dragon');
            await expect(page.getByRole('listbox')).toBeVisible();
            expect(await violations(page)).toEqual([]);
          });
        }
      });
    }
  });
}
