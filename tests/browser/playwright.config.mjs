// The page's browser tests: Playwright's runner driving Debian's chromium (a browser is never downloaded) against the
// built site, served as ./build.sh web serves it. ctest passes the site, the cases and the version; run by hand,
// the defaults are those of the web preset's build.
import { fileURLToPath } from 'node:url';
import { defineConfig } from '@playwright/test';
import { args, executablePath } from './chromium.mjs';

const build = fileURLToPath(new URL('../../build/web/', import.meta.url));
const site = process.env.CALC_SITE ?? `${build}site`;
const port = 8137;

export default defineConfig({
  testDir: '.',
  outputDir: process.env.CALC_TEST_OUTPUT ?? `${build}tests/browser`,
  forbidOnly: true,
  fullyParallel: true,
  workers: 2,
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    launchOptions: { executablePath, args },
  },
  webServer: {
    command: `python3 -m http.server ${port} --bind 127.0.0.1 --directory "${site}"`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
    stderr: 'ignore',
  },
});
