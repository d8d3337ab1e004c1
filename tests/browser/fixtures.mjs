// What every browser test shares: a fresh page in which any console error or warning, or an uncaught exception,
// fails the test; the cases the build wrote from the C++ tables; and the project's version.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { test as base, expect } from '@playwright/test';

const build = fileURLToPath(new URL('../../build/web/', import.meta.url));

export const test = base.extend({
  page: async ({ page }, use) => {
    const problems = [];
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'warning') {
        problems.push(`${message.type()}: ${message.text()}`);
      }
    });
    page.on('pageerror', (error) => problems.push(`uncaught: ${error.stack}`));
    await use(page);
    expect(problems, 'console errors and warnings').toEqual([]);
  },
});

export { expect };

/**
 * Opens the page at the address and waits until its script has run, which fills the lists once the module is in:
 * before then the page cannot calculate, and leaving it would cut its fetch of the module short.
 */
export async function open(page, address = '/') {
  await page.goto(address);
  await page.waitForFunction(() => document.querySelector('select').length > 0);
}

/** The cases of the calculations' and the numeric field's tables (tests/*Cases.h), as the build wrote them. */
export const cases = JSON.parse(readFileSync(process.env.CALC_CASES ?? `${build}tests/cases.json`, 'utf8'));

/** The CMake project's version, which ctest passes; by hand, the web build's own record of it. */
export const version = process.env.CALC_VERSION
  ?? readFileSync(`${build}CMakeCache.txt`, 'utf8').match(/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/m)[1];
