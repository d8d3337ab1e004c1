// Photographs the web page whole at a phone's width (360 px), the Spell Effect page after the calculation of the
// window's README picture: screenshots/README-web.png, which the README shows beside the window's. Serves the built
// site itself; build it first with ./build.sh web or the web preset.
//   node scripts/page-screenshot.mjs
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';
import { args, executablePath } from '../tests/browser/chromium.mjs';

const repository = fileURLToPath(new URL('..', import.meta.url));
const port = 8140;
const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory',
  `${repository}build/web/site`], { stdio: 'ignore' });
try {
  const browser = await chromium.launch({ executablePath, args });
  const page = await browser.newPage({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 1 });
  for (let tries = 0; ; ++tries) {
    try {
      await page.goto(`http://127.0.0.1:${port}/#tab=SpellTab&Fire=Expert&FireOrb=on&HeroSP=5&Spell=Fireball`);
      break;
    } catch (error) {
      if (tries === 50) {
        throw error;
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  await page.getByRole('status', { name: 'Spell effect result' }).filter({ hasText: '165 HP' }).waitFor();
  await page.screenshot({ path: `${repository}screenshots/README-web.png`, fullPage: true });
  await browser.close();
} finally {
  server.kill();
}
