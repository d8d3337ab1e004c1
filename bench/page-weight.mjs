// Every byte of the page's first visit: the files the server sent, as its log lists them, each raw and compressed
// with gzip -9 as a server would send it, and the totals. The visit ends once the service worker has stored every
// file, which it fetches too.
//   node bench/page-weight.mjs URL SERVER_LOG SITE
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { launch, openPage } from './browser.mjs';

const [url, serverLog, site] = process.argv.slice(2);

const browser = await launch();
await openPage(browser, url);
await browser.close();

// Python's http.server logs each request as: 127.0.0.1 - - [date] "GET /path HTTP/1.1" 200 -
const sent = [...readFileSync(serverLog, 'utf8').matchAll(/"GET (\S+) HTTP\/[\d.]+" 200 /g)]
  .map(([, path]) => `${site}/${path === '/' ? 'index.html' : path.slice(1)}`);
const rows = sent.map((file) => ({
  file: file.slice(site.length + 1),
  raw: statSync(file).size,
  gzip: execFileSync('gzip', ['-9', '-c', file]).length,
}));
for (const { file, raw, gzip } of rows) {
  console.log(`${file.padEnd(24)} ${String(raw).padStart(8)} ${String(gzip).padStart(8)}`);
}
const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
console.log(`First visit: ${rows.length} files sent, ${total('raw')} bytes raw, ${total('gzip')} bytes with gzip -9 `
  + `(${(total('gzip') / 1024).toFixed(1)} KiB; the goal is 100 KB or less)`);
