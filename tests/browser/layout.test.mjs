// Each page with its longest result, on a phone (360 × 740), on a desktop (1280 × 800) and on that desktop at 200 %
// zoom (640 × 400 CSS pixels, two device pixels each), light and dark: no horizontal scrolling, nothing cut off,
// and on the phone every touch target at least 24 px. The screenshots are left in the test's output folder.
import { answers, calculateExample } from './answers.mjs';
import { expect, open, test } from './fixtures.mjs';
import { cutOff, smallTargets } from './fit.mjs';

const screens = [
  { name: 'phone', viewport: { width: 360, height: 740 }, deviceScaleFactor: 1 },
  { name: 'desktop', viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
  { name: 'desktop at 200 %', viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 },
];

for (const screen of screens) {
  for (const colorScheme of ['light', 'dark']) {
    test.describe(`${screen.name}, ${colorScheme}`, () => {
      test.use({ viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor, colorScheme });
      for (const example of answers) {
        test(`${example.title} fits`, async ({ page }, testInfo) => {
          await open(page);
          await calculateExample(page, example);
          await page.screenshot({ path: testInfo.outputPath('page.png'), fullPage: true });
          expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(
            screen.viewport.width);
          expect(await page.evaluate(cutOff)).toEqual([]);
          if (screen.name === 'phone') {
            expect(await page.evaluate(smallTargets)).toEqual([]);
          }
        });
      }
    });
  }
}

// Each language on the phone: each page brought by its address to a result of the longest lines, the working open,
// and the longest names in its lists and creature lists, which differ by language.
const longestByAddress = [
  'tab=SpellTab&Spell=Summon+Water+Elemental',
  'tab=SkillTab&SkillName=Estates&SkLevel=Basic',
  'tab=DamageTab&AttCreature=Infernal+Troglodyte&DefCreature=Dendroid+Soldier&MaxDmg=999&Qty=9999',
  'tab=BattleTab&AttCreature=Dread+Knight&AttQty=9999&AttHeroAttack=99&DefCreature=Infernal+Troglodyte&DefQty=9999',
];

test.describe('phone in each language', () => {
  test.use({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 1 });
  for (const code of ['en', 'ru', 'pl', 'de', 'fr', 'zh']) {
    test(`${code}: every page fits`, async ({ page }, testInfo) => {
      for (const address of longestByAddress) {
        await open(page, `/#${address}&lang=${code}`);
        await expect(page.locator('html')).toHaveAttribute('lang', code);
        const panel = page.getByRole('tabpanel');
        await panel.getByRole('status').filter({ hasText: /./ }).waitFor();
        await panel.locator('.working summary').click();
        await panel.locator('pre').filter({ hasText: /./ }).waitFor();
        await page.screenshot({ path: testInfo.outputPath(`${address.slice(4, address.indexOf('&'))}.png`),
          fullPage: true });
        expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(360);
        expect(await page.evaluate(cutOff)).toEqual([]);
        expect(await page.evaluate(smallTargets)).toEqual([]);
      }
    });
  }
});
