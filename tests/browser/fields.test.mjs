// The numeric field's cases that the window's tests run, here on the page's hero level: a text typed and the field
// left, a text typed and stepped with an arrow key, and edits from the clipboard, the keyboard and an input method;
// and the Battle page's, which takes digits only. What the field reads is its value for assistive technology.
import { cases, expect, open, test } from './fixtures.mjs';

const keys = { Up: 'ArrowUp', Down: 'ArrowDown' };
// The page's fields have no arrow buttons of their own, and no program sets their text.
const steps = cases.fieldSteps.filter((row) => keys[row.how] !== undefined);
const edits = cases.fieldEdits.filter((row) => row.how !== 'set');

function heroLevel(page) {
  return page.getByRole('spinbutton', { name: 'Enter hero\'s level:' });
}

test('a typed text and the field left', async ({ page }) => {
  await open(page);
  for (const row of cases.fieldLeaving) {
    await test.step(row.name, async () => {
      const field = heroLevel(page);
      await field.fill(row.typed);
      await expect.soft(field).toHaveValue(row.typed);
      await page.keyboard.press('Tab');
      await expect.soft(page.getByRole('spinbutton', { name: 'Enter hero\'s Spell Power:' })).toBeFocused();
      await expect.soft(field).toHaveValue(row.shown);
      await expect.soft(field).toHaveAttribute('aria-valuenow', String(row.value));
    });
  }
});

test('a typed text stepped with the arrow keys', async ({ page }) => {
  await open(page);
  for (const row of steps) {
    await test.step(row.name, async () => {
      const field = heroLevel(page);
      await field.fill(row.typed);
      await field.press(keys[row.how]);
      await expect.soft(field).toHaveValue(row.shown);
    });
  }
});

// An edit of the row's kind in the field, and what the field shows, where its cursor is, and what it reads after it.
async function edit(page, field, row) {
  await field.fill(row.before);
  await field.evaluate((input, [start, length]) => input.setSelectionRange(start, start + length),
    [row.selectionStart, row.selectionLength]);
  if (row.how === 'paste') {
    await page.evaluate((text) => navigator.clipboard.writeText(text), row.inserted);
    await field.press('Control+V');
  } else if (row.how === 'type') {
    await page.keyboard.type(row.inserted);
  } else {
    await page.keyboard.insertText(row.inserted);
  }
  await expect.soft(field).toHaveValue(row.after);
  expect.soft(await field.evaluate((input) => input.selectionStart)).toBe(row.cursor);
  await expect.soft(field).toHaveAttribute('aria-valuenow', String(row.value));
}

test('an edit keeps what shows as it is', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await open(page);
  for (const row of edits) {
    await test.step(row.name, () => edit(page, heroLevel(page), row));
  }
});

// The Battle page's fields take digits only, as the window's do: an edit that would leave anything else is undone.
test('the Battle page\'s field takes digits only', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await open(page);
  await page.getByRole('tab', { name: 'Battle' }).click();
  const quantity = page.getByRole('spinbutton', { name: 'Your stack: Quantity' });
  for (const row of cases.digitFieldEdits) {
    await test.step(row.name, () => edit(page, quantity, row));
  }
});
