// Debian's chromium for the page's benchmarks, launched as the browser tests launch it.
import { chromium } from '@playwright/test';
import { args, executablePath } from '../tests/browser/chromium.mjs';

export function launch() {
  return chromium.launch({ executablePath, args });
}

/** Opens the page at url in a fresh context and waits until its script has run and its service worker is active. */
export async function openPage(browser, url) {
  const page = await (await browser.newContext()).newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.querySelector('select').length > 0);
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page;
}
