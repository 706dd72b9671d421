// Opens a 1 MB page in chromium from a local server (a secure context) three
// ways and prints the medians over ROUNDS loads, from the start of the
// navigation to the page's own script having run and a frame painted after
// it: the original page; its locked copy with the key in the address, as the
// login opens it; and the locked copy reloaded, its key from the tab's
// sessionStorage. The two differences are what locking adds to a login and to
// a reload. FOLDER holds original.html, locked.html and key.txt (bench_pages
// writes them).
//   node locked-pages-bench.mjs FOLDER [ROUNDS]
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { launchLocalBrowser } = await import(pathToFileURL(join(here, '../../tests/support/browser/browser.mjs')).href);
const [folder, roundsText = '9'] = process.argv.slice(2);
const rounds = Number(roundsText);
const key = readFileSync(join(folder, 'key.txt'), 'utf8').trim();

const server = createServer((req, res) => {
  try {
    const body = readFileSync(join(folder, basename(new URL(req.url, 'http://x').pathname)));
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    res.end(body);
  } catch {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), 'gw-pages-bench-'));
const { context, page } = await launchLocalBrowser(profile, { width: 800, height: 600 });
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

// Milliseconds from the navigation's start to a frame after the page's script ran.
async function shown(navigate) {
  await page.goto('about:blank');
  const start = Date.now();
  await navigate();
  await page.waitForFunction(() => document.documentElement.getAttribute('data-ran') === 'yes', null,
    { timeout: 30000, polling: 'raf' });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  return Date.now() - start;
}

const times = { original: [], login: [], reload: [] };
for (let round = 0; round < rounds; round++) {
  times.original.push(await shown(() => page.goto(`${origin}/original.html`)));
  times.login.push(await shown(() => page.goto(`${origin}/locked.html#gwk=${key}`)));
  times.reload.push(await shown(() => page.goto(`${origin}/locked.html`)));
}
const range = (list) => `${median(list)} ms (${Math.min(...list)}..${Math.max(...list)})`;
console.log(`1 MB page in chromium, ${rounds} rounds: original ${range(times.original)}, ` +
  `locked with the key in the address ${range(times.login)}, locked with the key kept ${range(times.reload)}`);
console.log(`locking adds: ${median(times.login) - median(times.original)} ms to a login (target 500), ` +
  `${median(times.reload) - median(times.original)} ms to a reload (target 100)`);
await context.close();
server.close();
rmSync(profile, { recursive: true, force: true });
