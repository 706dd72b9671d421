// The movie the Upload command put on the FTP server, played from a copy of
// the server's folder in Ruffle inside Debian's chromium: the author's page
// (the one Get Code gives) shows the login, and one of the users logs in.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, extname, normalize } from 'node:path';
import { chromium, decodePng, ruffleDir } from '../support/browser/browser.mjs';

const folder = process.env.GW_FIXTURES;
if (!folder || !existsSync(join(folder, 'movie.json')))
  throw new Error('GW_FIXTURES must name the folder the upload test filled');
const movie = JSON.parse(readFileSync(join(folder, 'movie.json'), 'utf8'));

const types = {
  '.js': 'text/javascript', '.wasm': 'application/wasm', '.swf': 'application/x-shockwave-flash',
  '.html': 'text/html; charset=utf-8', '.map': 'application/json',
};

// The site as uploaded; the player comes from the test's own copy when the
// upload did not carry one.
function serveSite() {
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname)).replace(/^\/+/, '');
    const candidates = [join(folder, path)];
    if (path.startsWith('ruffle/')) candidates.push(join(ruffleDir, path.slice('ruffle/'.length)));
    for (const file of candidates) {
      try {
        const body = await readFile(file);
        res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
        return res.end(body);
      } catch {}
    }
    res.writeHead(404);
    res.end();
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let server, profile, context, page;
const refused = [];

before(async () => {
  server = await serveSite();
  profile = mkdtempSync(join(tmpdir(), 'gw-upload-road-'));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: { width: 800, height: 500 },
    deviceScaleFactor: 1,
  });
  await context.route('**/*', (route) => {
    const url = new URL(route.request().url());
    if (url.hostname === '127.0.0.1') return route.continue();
    refused.push(url.href);
    return route.abort();
  });
  page = context.pages()[0] || (await context.newPage());
});

after(async () => {
  await context?.close();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

const near = (a, b, t) => a.every((v, i) => Math.abs(v - b[i]) <= t);
const white = (p) => near(p, [255, 255, 255], 12);
const dark = (p) => p[0] < 90 && p[1] < 90 && p[2] < 90;

async function screen(origin) {
  const png = await page.screenshot({ clip: { x: origin.x, y: origin.y, width: movie.width, height: movie.height } });
  return decodePng(png);
}

function darkIn(img, [x, y, w, h]) {
  let n = 0;
  for (let j = y + 3; j < y + h - 3; j++) for (let i = x + 3; i < x + w - 3; i++) if (dark(img.pixel(i, j))) n++;
  return n;
}

async function typeInto(origin, field, text) {
  const [x, y, w, h] = field;
  const at = [origin.x + x + Math.min(20, w / 2), origin.y + y + h / 2];
  for (let attempt = 0; attempt < 4; attempt++) {
    await page.mouse.click(at[0], at[1]);
    await page.waitForTimeout(120);
    await page.keyboard.press('End');
    for (let i = 0; i < 16; i++) await page.keyboard.press('Backspace');
    await page.keyboard.type(text, { delay: 25 });
    await page.waitForTimeout(150);
    if (darkIn(await screen(origin), field) > 0) return;
  }
  assert.fail(`typing into the field at ${field} showed nothing`);
}

test('the uploaded movie plays from the server\'s folder and a user logs in', async () => {
  const { port } = server.address();
  await page.goto(`http://127.0.0.1:${port}/${movie.page}`);
  const player = page.locator('ruffle-object, ruffle-embed').first();
  await player.waitFor({ timeout: 30000 });
  const box = await player.boundingBox();
  const origin = { x: Math.round(box.x), y: Math.round(box.y) };

  const end = Date.now() + 30000;
  let shown = false;
  while (!shown && Date.now() < end) {
    const img = await screen(origin);
    shown = movie.fields.every(([x, y, w, h]) => white(img.pixel(Math.round(x + w / 2), Math.round(y + h / 2))));
    if (!shown) await page.waitForTimeout(100);
  }
  assert.ok(shown, 'the login fields appeared');
  await page.waitForTimeout(300);

  const { user } = movie;
  await typeInto(origin, movie.fields[0], user.name);
  await typeInto(origin, movie.fields[1], user.password);
  const landed = page.waitForURL(new RegExp(`${user.page.replace('.', '\\.')}$`), { timeout: 20000 });
  const [bx, by, bw, bh] = movie.button;
  await page.mouse.click(origin.x + bx + bw / 2, origin.y + by + bh / 2);
  await landed;
  assert.equal(await page.title(), `welcome ${user.name}`);
  assert.deepEqual(refused, [], 'nothing was fetched from elsewhere');
});
