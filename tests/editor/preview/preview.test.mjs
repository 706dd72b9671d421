// The editor's Preview with the option for browsers without Flash: the page
// it writes, opened at the address it hands to the desktop, plays the movie
// in chromium with nothing added by the test, and a login opens the user's
// page. The editor runs as gw_preview_host, which keeps its server up.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium, decodePng } from '../../support/browser/browser.mjs';

const hostProgram = process.env.GW_PREVIEW_HOST;
if (!hostProgram || !existsSync(hostProgram)) throw new Error('GW_PREVIEW_HOST must name gw_preview_host');

let home, host, movie, context, page;
const refused = [];

before(async () => {
  home = mkdtempSync(join(tmpdir(), 'gw-preview-'));
  host = spawn(hostProgram, [join(home, 'app')], {
    stdio: ['pipe', 'pipe', 'inherit'],
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: join(home, 'config'),
      XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') },
  });
  const exited = new Promise((resolve) => host.once('exit', (code) => resolve(code)));
  const firstLine = new Promise((resolve) => createInterface({ input: host.stdout }).once('line', resolve));
  const line = await Promise.race([firstLine, exited.then((code) => { throw new Error(`host exited ${code}`); })]);
  movie = JSON.parse(line);
  context = await chromium.launchPersistentContext(join(home, 'profile'), {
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
  if (host && host.exitCode === null) {
    const done = new Promise((resolve) => host.once('exit', resolve));
    host.stdin.end();
    await done;
  }
  if (home) rmSync(home, { recursive: true, force: true });
});

const near = (a, b, t) => a.every((v, i) => Math.abs(v - b[i]) <= t);
const white = (p) => near(p, [255, 255, 255], 12);
const dark = (p) => p[0] < 90 && p[1] < 90 && p[2] < 90;

// The movie's picture, from where the player sits in the centred page.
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

test('the page Preview wrote plays the movie from its own player and a login opens the page', async () => {
  const url = new URL(movie.url);
  assert.equal(url.protocol, 'http:');
  assert.equal(url.hostname, '127.0.0.1');
  await page.goto(movie.url);
  // Ruffle puts its own element where the OBJECT was.
  const player = page.locator('ruffle-object, ruffle-embed').first();
  await player.waitFor({ timeout: 30000 });
  const box = await player.boundingBox();
  const origin = { x: Math.round(box.x), y: Math.round(box.y) };
  assert.deepEqual([Math.round(box.width), Math.round(box.height)], [movie.width, movie.height]);

  const end = Date.now() + 30000;
  let shown = false;
  while (!shown && Date.now() < end) {
    const img = await screen(origin);
    shown = movie.fields.every(([x, y, w, h]) => white(img.pixel(Math.round(x + w / 2), Math.round(y + h / 2))));
    if (!shown) await page.waitForTimeout(100);
  }
  assert.ok(shown, 'the login fields appeared');
  await page.waitForTimeout(300);

  await typeInto(origin, movie.fields[0], 'alice');
  await typeInto(origin, movie.fields[1], 'wonderland');
  const landed = page.waitForURL(/welcome-alice\.html$/, { timeout: 20000 });
  const [bx, by, bw, bh] = movie.button;
  await page.mouse.click(origin.x + bx + bw / 2, origin.y + by + bh / 2);
  await landed.catch(async (e) => {
    const shot = join(tmpdir(), 'gw-preview-no-landing.png');
    await page.screenshot({ path: shot });
    throw new Error(`the login opened nothing (see ${shot}): ${e.message}`);
  });
  assert.equal(await page.title(), 'welcome alice');
  assert.deepEqual(refused, [], 'nothing was fetched from elsewhere');
});
