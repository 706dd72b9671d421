// Opens the HTML5 pages bench_html5 wrote into FOLDER from a local server in
// chromium and prints, over ROUNDS loads, the median first paint (the
// browser's first-contentful-paint, from the start of the navigation) and
// the median time from pressing Enter in the password field to the request
// for the user's page, for the last user of each page, on localhost (a
// secure context: Web Crypto).
//   node html5-bench.mjs FOLDER [ROUNDS]
import { createServer } from 'node:http';
import { mkdtempSync, rmSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, dirname, basename, extname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium } = await import(pathToFileURL(join(here, '../../tests/support/browser/browser.mjs')).href);
const [folder, roundsText = '9'] = process.argv.slice(2);
const rounds = Number(roundsText);

let requested = null;
const server = createServer(async (req, res) => {
  const name = basename(decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname));
  if (name.startsWith('target-')) {
    requested = { name, at: Date.now() };
    res.writeHead(200, { 'Content-Type': 'text/html' });
    return res.end('<!doctype html><title>page</title>');
  }
  try {
    const body = await readFile(join(folder, name));
    res.writeHead(200, { 'Content-Type': extname(name) === '.png' ? 'image/png' : 'text/html; charset=utf-8' });
    res.end(body);
  } catch {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), 'gw-html5-bench-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium', headless: true, viewport: { width: 400, height: 300 },
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
});
const page = context.pages()[0] || (await context.newPage());
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

for (const users of [1, 100]) {
  const paints = [], logins = [];
  const last = users - 1;
  for (let round = 0; round < rounds; round++) {
    await page.goto(`${origin}/users${users}.html`);
    await page.waitForSelector('#gw-u');
    paints.push(await page.evaluate(() =>
      performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint')?.startTime ?? NaN));
    await page.fill('#gw-u', `user${last}`);
    await page.fill('#gw-p', `pass${last}word`);
    requested = null;
    await page.focus('#gw-p');
    const start = Date.now();
    await page.keyboard.press('Enter');
    while (!requested && Date.now() - start < 30000) await new Promise((r) => setTimeout(r, 2));
    if (!requested || requested.name !== `target-user${last}.html`) throw new Error(`users${users}: no login`);
    logins.push(requested.at - start);
    await page.waitForURL(/target-/);
  }
  const range = (list) => `median ${median(list).toFixed(0)} ms (${Math.min(...list).toFixed(0)}..${Math.max(...list).toFixed(0)})`;
  console.log(`html5 page ${String(users).padStart(3)} users: first paint ${range(paints)}, ` +
    `login ${range(logins)}, ${rounds} rounds on localhost`);
}
await context.close();
server.close();
rmSync(profile, { recursive: true, force: true });
