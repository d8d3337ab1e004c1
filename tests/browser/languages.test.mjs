// The page in each language: opened in it by the address and by the browser's preferred languages, its texts are
// the catalog's (translations/*.po, read here apart from the module's reader), its lists and creatures the game's
// names in the language, every one as the native tables give it, and its answers the same numbers as in English.
// The choice of language rewrites the page in place, keeping the inputs, and the address keeps it; axe-core finds
// nothing in any language.
import { violations } from './axe.mjs';
import { inLanguage } from './catalogs.mjs';
import { cases, expect, open, test } from './fixtures.mjs';

// Each language with the game's names its edition gives, and a part of a creature's name as its player types it.
const languages = [
  { code: 'en', name: 'English', fireball: 'Fireball', archangel: 'Archangel', typed: 'archan' },
  { code: 'ru', name: 'Русский', fireball: 'Огненный шар', archangel: 'Архангел', typed: 'архан' },
  { code: 'pl', name: 'Polski', fireball: 'Kula ognia', archangel: 'Archanioł', typed: 'archanio' },
  { code: 'de', name: 'Deutsch', fireball: 'Feuerball', archangel: 'Erzengel', typed: 'erzeng' },
  { code: 'fr', name: 'Français', fireball: 'Boule de Feu', archangel: 'Archange', typed: 'archange' },
  { code: 'zh', name: '中文', fireball: '连珠火球', archangel: '大天使', typed: '大天' },
].map((language) => ({ ...language, text: inLanguage(language.code) }));

const numbers = (text) => text.match(/\d+/g);

// The Damage page's answer for three Archangels, chosen by a part of the name in the language, whose figures fill
// the attack and damage fields; and the Spell Effect page's Fireball, opened by its address.
async function damageAnswer(page, language) {
  await page.getByRole('tab', { name: language.text('Damage') }).click();
  const panel = page.getByRole('tabpanel');
  await panel.getByRole('combobox', { name: language.text('Your creature:') }).fill(language.typed);
  await expect(panel.getByRole('option').first()).toHaveText(language.archangel);
  await panel.getByRole('combobox', { name: language.text('Your creature:') }).press('Enter');
  await expect(panel.getByRole('combobox', { name: language.text('Your creature:') })).toHaveValue(
    language.archangel);
  await panel.getByRole('spinbutton', { name: language.text('Quantity:') }).fill('3');
  await panel.getByRole('button', { name: language.text('Calculate') }).click();
  return panel.getByRole('status', { name: language.text('Damage result') }).textContent();
}

const fireball = '#tab=SpellTab&Fire=Expert&FireOrb=on&HeroSP=5&Spell=Fireball';

async function seesLanguage(page, language) {
  await expect(page.locator('html')).toHaveAttribute('lang', language.code);
  await expect(page.getByLabel(language.text('Language:'))).toHaveValue(language.code);
  await expect(page.getByRole('tabpanel').getByRole('button', { name: language.text('Calculate') }))
    .toHaveText(language.text('Calculate'));
  await expect(page.getByRole('tab', { name: language.text('Spell Effect') })).toBeVisible();
  await expect(page.getByRole('heading', { level: 1 })).toHaveText(language.text('Korvath Calculator'));
}

const english = languages[0];

for (const language of languages) {
  test(`${language.name} by the address: its texts, names and the English numbers`, async ({ page }) => {
    await open(page, `/${fireball}&lang=${language.code}`);
    await seesLanguage(page, language);
    const spell = page.getByRole('tabpanel').getByRole('combobox', { name: language.text('Spell'), exact: true });
    await expect(spell.locator('option:checked')).toHaveText(language.fireball);
    await expect(page.getByRole('status', { name: language.text('Spell effect result') }))
      .toHaveText(language.text('%1 HP').replace('%1', '165'));
    expect(numbers(await damageAnswer(page, language))).toEqual(numbers(await (async () => {
      const other = await page.context().newPage();
      await open(other, '/#lang=en');
      return damageAnswer(other, english);
    })()));
    expect(await violations(page)).toEqual([]);
  });

  if (language.code !== 'en') {
    // The page reads these from a file of its own, which the module's tables must take row by row.
    test(`${language.name}: every name of the game as the native tables give it`, async ({ page }) => {
      await open(page, `/#lang=${language.code}`);
      await seesLanguage(page, language);
      const expected = cases.names[language.code];
      const found = await page.evaluate(async ({ shown, others }) => {
        const { creatureFields, findText } = await import('./calculator.js');
        return {
          shown: shown.map(([english]) => [english, findText(english)]),
          others: others.map(([other]) => [other, creatureFields(other, false)?.english ?? '']),
        };
      }, expected);
      expect(found).toEqual(expected);
    });
  }

  test.describe(`${language.name} preferred by the browser`, () => {
    test.use({ locale: language.code === 'zh' ? 'zh-CN' : `${language.code}-${language.code.toUpperCase()}` });
    test('opens in it', async ({ page }) => {
      await open(page);
      await seesLanguage(page, language);
    });
  });
}

// An address that names a page and a language alone, as a link to the page would, opens that page in the language
// as it starts: nothing entered, nothing calculated, no prompt.
test('an address with a page and a language alone opens the page with no prompt', async ({ page }) => {
  const french = languages.find(({ code }) => code === 'fr');
  for (const [tab, title, language] of [['BattleTab', 'Battle', french], ['SpellTab', 'Spell Effect', english],
    ['DamageTab', 'Damage', french]]) {
    await test.step(`${tab} in ${language.name}`, async () => {
      await page.goto('about:blank');
      await open(page, `/#tab=${tab}&lang=${language.code}`);
      await seesLanguage(page, language);
      await expect(page.getByRole('tab', { name: language.text(title) })).toHaveAttribute('aria-selected', 'true');
      await expect(page.getByRole('dialog')).toBeHidden();
      await expect(page.getByRole('tabpanel').getByRole('status')).toBeEmpty();
    });
  }
});

// The Battle page's answers' texts come as it is first opened; where the language changes before they have come,
// they come in the language chosen, not in the one they were asked in.
test('texts that come while the language changes are the language chosen', async ({ page }) => {
  const russian = languages.find(({ code }) => code === 'ru');
  const french = languages.find(({ code }) => code === 'fr');
  await page.route('**/translations/ru-battle.po', async (route) => {
    await new Promise((resolve) => { setTimeout(resolve, 1500); });
    await route.continue();
  });
  const slow = page.waitForResponse('**/translations/ru-battle.po');
  await open(page, '/#tab=BattleTab&lang=ru&AttCreature=Archangel&AttQty=10&DefCreature=Peasant&DefQty=1');
  await page.getByLabel(russian.text('Language:')).selectOption(french.name);
  await slow;
  await seesLanguage(page, french);
  const panel = page.getByRole('tabpanel');
  await panel.getByRole('button', { name: french.text('Calculate') }).click();
  await expect(panel.getByRole('status')).toContainText(french.text('No retaliation: the enemy stack is destroyed.'));
});

test('a language the page does not speak, preferred before one it does, gives the one it speaks', async ({
  browser,
}) => {
  const context = await browser.newContext({ locale: 'ja-JP' });
  const page = await context.newPage();
  await page.addInitScript(() => Object.defineProperty(navigator, 'languages', { get: () => ['ja', 'de-AT', 'en'] }));
  await open(page);
  await seesLanguage(page, languages.find(({ code }) => code === 'de'));
  await context.close();
});

test('the choice of language rewrites the page in place and the address keeps it', async ({ page }) => {
  const russian = languages.find(({ code }) => code === 'ru');
  const polish = languages.find(({ code }) => code === 'pl');
  await open(page, `/${fireball}&lang=en`);
  await page.getByRole('tab', { name: 'Damage' }).click();
  await page.getByRole('combobox', { name: 'Your creature:' }).fill('Archangel');
  await page.getByRole('combobox', { name: 'Your creature:' }).press('Enter');
  await page.getByRole('tab', { name: 'Spell Effect' }).click();
  await page.getByLabel('Language:').selectOption(russian.name);
  await seesLanguage(page, russian);
  expect(page.url()).toContain('lang=ru');
  // The inputs stay; the result shown is the same answer in the language, and so are the names chosen.
  await expect(page.getByRole('status', { name: russian.text('Spell effect result') }))
    .toHaveText(russian.text('%1 HP').replace('%1', '165'));
  await expect(page.getByLabel(russian.text('Enter hero\'s Spell Power:'))).toHaveValue('5');
  await expect(page.getByRole('checkbox', { name: 'Сфера буйного пламени' })).toBeChecked();
  await expect(page.locator('#AttCreature')).toHaveValue(russian.archangel);
  // A link made now opens in the language chosen.
  await page.getByLabel(russian.text('Language:')).selectOption(polish.name);
  await seesLanguage(page, polish);
  const link = page.url();
  expect(link).toContain('lang=pl');
  await page.goto('about:blank');
  await open(page, link);
  await seesLanguage(page, polish);
  await expect(page.getByRole('status', { name: polish.text('Spell effect result') }))
    .toHaveText(polish.text('%1 HP').replace('%1', '165'));
});
