// The login table's cryptography played by Ruffle: the movie's SHA-256,
// HMAC, PBKDF2 and decryption give exactly LoginCrypto's values (traced by
// probe.swf), and a user whose name and password have letters outside ASCII
// logs in by typing them, while the same letters without accents do not.
// Movies from gw_crypto_fixtures, in the folder GW_FIXTURES names.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, dirname, basename, extname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { decodePng, launchLocalBrowser, ruffleDir } from '../../support/browser/browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const fixtureDir = process.env.GW_FIXTURES;
if (!fixtureDir || !existsSync(join(fixtureDir, 'accents.json')))
  throw new Error('GW_FIXTURES must name a folder written by gw_crypto_fixtures');
const accents = JSON.parse(readFileSync(join(fixtureDir, 'accents.json'), 'utf8'));

// Trace output reaches the browser console only at the "info" log level.
const playerConfig = {
  preferredRenderer: 'webgl', allowScriptAccess: true, autoplay: 'on', splashScreen: false,
  unmuteOverlay: 'hidden', openUrlMode: 'allow', contextMenu: 'off', letterbox: 'off',
  logLevel: 'info', warnOnUnsupportedContent: false, publicPath: '/ruffle/',
};
const types = { '.js': 'text/javascript', '.wasm': 'application/wasm', '.swf': 'application/x-shockwave-flash' };

function moviePage(swf, width, height) {
  return `<!doctype html><html><head><meta charset="utf-8"><title>${swf}</title>
<style>html,body{margin:0;padding:0;background:#fff;overflow:hidden}
#host{position:absolute;left:0;top:0;width:${width}px;height:${height}px}</style>
<script>window.RufflePlayer = { config: ${JSON.stringify(playerConfig)} };</script>
<script src="/ruffle/ruffle.js"></script></head><body><div id="host"></div><script>
  const player = window.RufflePlayer.newest().createPlayer();
  player.style.width = '${width}px'; player.style.height = '${height}px';
  document.getElementById('host').appendChild(player);
  player.ruffle().load({ url: '${swf}' }).then(() => { window.movieLoaded = true; },
    (e) => { window.movieError = String(e); });
</script></body></html>`;
}

let server, origin, context, page, profile;

before(async () => {
  server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const send = (status, type, body) => {
      res.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store' });
      res.end(body);
    };
    try {
      const name = basename(path);
      if (path.startsWith('/ruffle/'))
        return send(200, types[extname(name)] || 'application/octet-stream', await readFile(join(ruffleDir, name)));
      if (name === 'probe.html') return send(200, 'text/html; charset=utf-8', moviePage('probe.swf', 100, 100));
      if (name === 'accents.html' || name === 'nousers.html')
        return send(200, 'text/html; charset=utf-8',
          moviePage(name.replace('.html', '.swf'), accents.width, accents.height));
      if (name.endsWith('.swf')) return send(200, types['.swf'], await readFile(join(fixtureDir, name)));
      if (name.startsWith('target-')) return send(200, 'text/html', `<!doctype html><title>${name}</title>`);
      send(404, 'text/plain', 'not found');
    } catch (error) {
      send(404, 'text/plain', String(error));
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  profile = mkdtempSync(join(tmpdir(), 'gw-crypto-profile-'));
  ({ context, page } = await launchLocalBrowser(profile, { width: 400, height: 300 }));
});

after(async () => {
  await context?.close();
  await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// The text of each trace() call, in order, until "done".
function traces(timeout) {
  const lines = [];
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => { page.off('console', onMessage); reject(new Error(`no "done" after ${lines.length} traces`)); }, timeout);
    function onMessage(message) {
      const m = /log_adapter\.rs:\d+%c (.*) color: whitesmoke/s.exec(message.text());
      if (!m) return;
      if (m[1] === 'done') {
        clearTimeout(timer);
        page.off('console', onMessage);
        resolve(lines);
      } else {
        lines.push(m[1]);
      }
    }
    page.on('console', onMessage);
  });
}

test('the movie derives exactly what LoginCrypto derives', async () => {
  const expected = readFileSync(join(fixtureDir, 'expected.txt'), 'utf8').trim().split('\n');
  const got = traces(60000);
  await page.goto(`${origin}/probe.html`);
  const lines = await got;
  assert.ok(expected.length >= 20, 'the probe covers the table of inputs');
  assert.deepEqual(lines, expected);
});

// ---- typing into the login movie -----------------------------------------

const white = (p) => p[0] > 240 && p[1] > 240 && p[2] > 240;
const centre = ([x, y, w, h]) => [Math.round(x + w / 2), Math.round(y + h / 2)];

async function pixel(x, y) {
  const png = await page.screenshot({ clip: { x: 0, y: 0, width: accents.width, height: accents.height } });
  return decodePng(png).pixel(x, y);
}

// The field shows typed text as dark pixels; typing right after the frame
// appears is sometimes lost by the player, so check and retype.
async function darkPixels([x, y, w, h]) {
  const img = decodePng(await page.screenshot({ clip: { x: 0, y: 0, width: accents.width, height: accents.height } }));
  let n = 0;
  for (let j = y + 3; j < y + h - 3; j++)
    for (let i = x + 3; i < x + w - 3; i++) {
      const p = img.pixel(i, j);
      if (p[0] < 90 && p[1] < 90 && p[2] < 90) n++;
    }
  return n;
}

async function typeInto(field, text) {
  const [x, y, , h] = field;
  for (let attempt = 0; attempt < 4; attempt++) {
    await page.mouse.move(x + 20, y + h / 2);
    await page.waitForTimeout(60);
    await page.mouse.click(x + 20, y + h / 2);
    await page.waitForTimeout(120);
    await page.keyboard.press('End');
    for (let i = 0; i < 16; i++) await page.keyboard.press('Backspace');
    await page.keyboard.type(text, { delay: 25 });
    await page.waitForTimeout(150);
    if ((await darkPixels(field)) > 0) return;
  }
  assert.fail(`typing into the field at ${field} showed nothing`);
}

async function openAndLogin(name, password, movie = 'accents') {
  await page.goto(`${origin}/${movie}.html`);
  await page.waitForFunction(() => window.movieLoaded || window.movieError, null, { timeout: 30000 });
  const end = Date.now() + 20000;
  while (!white(await pixel(...centre(accents.fields[0])))) {
    assert.ok(Date.now() < end, 'frame 1 did not appear');
    await page.waitForTimeout(100);
  }
  await page.waitForTimeout(300);
  await typeInto(accents.fields[0], name);
  await typeInto(accents.fields[1], password);
  await page.mouse.move(...accents.button);
  await page.waitForTimeout(60);
  await page.mouse.click(...accents.button);
}

for (const user of accents.users) {
  test(`${user.name}/${user.password} types letters outside ASCII and reaches ${user.url}`, async () => {
    await openAndLogin(user.name, user.password);
    await page.waitForURL(/target-/, { timeout: 20000 });
    assert.equal(page.url(), `${origin}/${user.url}`);
  });
}

// Frame 2 removes the fields: the user field's centre stops being white.
async function failureFrame() {
  const end = Date.now() + 20000;
  while (white(await pixel(...centre(accents.fields[0])))) {
    assert.ok(Date.now() < end, 'frame 2 did not appear');
    await page.waitForTimeout(100);
  }
}

test('the same letters without their accents show the failure frame', async () => {
  await openAndLogin(accents.wrong.name, accents.wrong.password);
  await failureFrame();
  assert.match(page.url(), /accents\.html$/);
});

test('a movie without users shows the failure frame for any login', async () => {
  const user = accents.users[0];
  await openAndLogin(user.name, user.password, 'nousers');
  await failureFrame();
  assert.match(page.url(), /nousers\.html$/);
});
