// Debian's chromium for the page's benchmarks, launched as the browser tests launch it.
import { chromium } from '@playwright/test';

// A closed network refuses chromium's own background connections, which would otherwise stall or fail it.
export const chromiumFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export function launch() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
}

/** Opens the page at url in a fresh context and waits until its script has run and its service worker is active. */
export async function openPage(browser, url) {
  const page = await (await browser.newContext()).newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.querySelector('select').length > 0);
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page;
}
