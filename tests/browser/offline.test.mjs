// The page after its first visit: every file is in a store named after the version, and with the network gone a
// reload still shows the page and calculates. Of the catalogs, the store holds the chosen language's alone.
import { expect, open, test, version } from './fixtures.mjs';

test('after the first visit the page opens and calculates offline', async ({ page, context }) => {
  await open(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await expect.poll(() => page.evaluate(() => caches.keys())).toEqual([`korvath-calculator-${version}`]);
  await context.setOffline(true);
  await page.reload();
  await page.getByRole('tabpanel').getByLabel('Spell', { exact: true }).selectOption('Magic Arrow');
  await page.getByRole('button', { name: 'Calculate' }).click();
  await expect(page.getByRole('status', { name: 'Spell effect result' })).toHaveText('20 HP');
  await page.getByRole('button', { name: 'Information' }).click();
  await expect(page.getByRole('dialog')).toBeVisible();
});

test('after a first visit in a language the page opens and calculates offline in it', async ({ page, context }) => {
  await open(page, '/#lang=de');
  await page.evaluate(() => navigator.serviceWorker.ready);
  const catalogs = () => page.evaluate(async (store) => (await (await caches.open(store)).keys())
    .map((request) => new URL(request.url).pathname).filter((path) => path.endsWith('.po')),
  `korvath-calculator-${version}`);
  await expect.poll(catalogs).toEqual(['/translations/de.po']);
  await context.setOffline(true);
  await page.reload();
  await expect(page.locator('html')).toHaveAttribute('lang', 'de');
  await page.getByRole('tabpanel').getByLabel('Zauber', { exact: true }).selectOption('Magic Arrow');
  await page.getByRole('tabpanel').getByRole('button', { name: 'Berechnen' }).click();
  await expect(page.getByRole('tabpanel').getByRole('status')).toHaveText(/^20 /);
});
