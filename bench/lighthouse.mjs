// Lighthouse on the served page in Debian's chromium: the performance, accessibility, best-practices and SEO scores,
// and every audit of those categories that misses, with Lighthouse's own title and figure.
//   node bench/lighthouse.mjs URL
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { args, executablePath } from '../tests/browser/chromium.mjs';

const [url] = process.argv.slice(2);
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];

const chrome = await chromeLauncher.launch({ chromePath: executablePath, chromeFlags: args });
try {
  const { lhr } = await lighthouse(url, { port: chrome.port, onlyCategories: categories, logLevel: 'error' });
  for (const category of categories) {
    const { title, score, auditRefs } = lhr.categories[category];
    console.log(`${title}: ${Math.round(score * 100)}`);
    for (const { id } of auditRefs) {
      const audit = lhr.audits[id];
      if (audit.score !== null && audit.score < 1) {
        const figure = audit.displayValue ? `, ${audit.displayValue}` : '';
        console.log(`  misses ${id} (${audit.title}): score ${audit.score}${figure}`);
      }
    }
  }
  if (lhr.runWarnings.length > 0) {
    console.log(`Lighthouse warned: ${lhr.runWarnings.join('; ')}`);
  }
} finally {
  await chrome.kill();
}
