// Plays the movies bench_login wrote into FOLDER in Ruffle and prints the time
// from releasing the mouse on the submit button to the request for the
// user's page, for the last user of each movie: the classic users1.swf and
// users1000.swf on a page of our own, and the strong strong1.swf and
// strong1000.swf on their own pages (strongN.html, with PLAYER as their
// "ruffle" folder) served on localhost (a secure context: Web Crypto) and as
// "plain.test" (plain http: the login script's own SHA-256). For a wrong
// password it prints the time to the failure screen instead.
//   node login-bench.mjs FOLDER [ROUNDS] [PLAYER]
import { createServer } from 'node:http';
import { mkdtempSync, rmSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, dirname, basename, extname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium, decodePng, ruffleDir } =
  await import(pathToFileURL(join(here, '../../tests/support/browser/browser.mjs')).href);
const [folder, roundsText = '3', playerDir = ruffleDir] = process.argv.slice(2);
const rounds = Number(roundsText);
const width = 120, height = 100; // the default movie
const fields = [[2, 18, 114, 17], [2, 53, 114, 17]];
const button = [60, 87];

const config = {
  preferredRenderer: 'webgl', allowScriptAccess: true, autoplay: 'on', splashScreen: false,
  unmuteOverlay: 'hidden', openUrlMode: 'allow', logLevel: 'warn', publicPath: '/ruffle/',
};
const page = (swf) => `<!doctype html><html><head><meta charset="utf-8"><style>body{margin:0}</style>
<script>window.RufflePlayer={config:${JSON.stringify(config)}};</script><script src="/ruffle/ruffle.js"></script>
</head><body><script>const p=window.RufflePlayer.newest().createPlayer();p.style.width='${width}px';
p.style.height='${height}px';document.body.appendChild(p);p.ruffle().load({url:'${swf}'}).then(()=>{window.movieLoaded=true});</script></body></html>`;

let requested = null;
const server = createServer(async (req, res) => {
  const name = basename(decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname));
  if (name.startsWith('target-')) requested = { name, at: Date.now() };
  try {
    if (req.url.startsWith('/ruffle/')) {
      res.writeHead(200, { 'Content-Type': extname(name) === '.wasm' ? 'application/wasm' : 'text/javascript' });
      return res.end(await readFile(join(playerDir, name)));
    }
    if (name.endsWith('.html') && name.startsWith('strong')) {
      res.writeHead(200, { 'Content-Type': 'text/html' });
      return res.end(await readFile(join(folder, name)));
    }
    if (name.endsWith('.html') && name.startsWith('users')) {
      res.writeHead(200, { 'Content-Type': 'text/html' });
      return res.end(page(name.replace('.html', '.swf')));
    }
    if (name.endsWith('.swf')) {
      res.writeHead(200, { 'Content-Type': 'application/x-shockwave-flash' });
      return res.end(await readFile(join(folder, name)));
    }
    res.writeHead(200, { 'Content-Type': 'text/html' });
    res.end('<!doctype html><title>page</title>');
  } catch {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const address = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), 'gw-bench-profile-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium', headless: true, viewport: { width: 300, height: 200 },
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--host-resolver-rules=MAP plain.test 127.0.0.1'],
});
await context.route('**/*', (route) =>
  ['127.0.0.1', 'plain.test'].includes(new URL(route.request().url()).hostname) ? route.continue() : route.abort());
const port = server.address().port;
const tab = context.pages()[0] || (await context.newPage());

let origin = { x: 0, y: 0 }; // the movie's top-left corner on the page
async function shot() {
  return decodePng(await tab.screenshot({ clip: { ...origin, width, height } }));
}
const dark = (p) => p[0] < 90 && p[1] < 90 && p[2] < 90;
async function typed([x, y, w, h]) {
  const img = await shot();
  for (let j = y + 3; j < y + h - 3; j++) for (let i = x + 3; i < x + w - 3; i++) if (dark(img.pixel(i, j))) return true;
  return false;
}
async function typeInto(field, text) {
  for (let attempt = 0; attempt < 4; attempt++) {
    await tab.mouse.move(origin.x + field[0] + 20, origin.y + field[1] + field[3] / 2);
    await tab.mouse.click(origin.x + field[0] + 20, origin.y + field[1] + field[3] / 2);
    await tab.waitForTimeout(120);
    await tab.keyboard.press('End');
    for (let i = 0; i < 16; i++) await tab.keyboard.press('Backspace');
    await tab.keyboard.type(text, { delay: 20 });
    await tab.waitForTimeout(150);
    if (await typed(field)) return;
  }
  throw new Error('typing showed nothing');
}

async function clickToRequest(users) {
  const last = users - 1;
  origin = { x: 0, y: 0 };
  await tab.goto(`${address}/users${users}.html`);
  await tab.waitForFunction(() => window.movieLoaded, null, { timeout: 30000 });
  await tab.waitForTimeout(800);
  await typeInto(fields[0], `user${last}`);
  await typeInto(fields[1], `pass${last}word`);
  await tab.mouse.move(...button);
  await tab.mouse.down();
  requested = null;
  const start = Date.now();
  await tab.mouse.up();
  while (!requested && Date.now() - start < 20000) await new Promise((r) => setTimeout(r, 2));
  if (!requested || requested.name !== `target-user${last}.html`)
    throw new Error(`users${users}: no request for target-user${last}.html`);
  const ms = requested.at - start;
  await tab.waitForURL(/target-/, { timeout: 20000 });
  return ms;
}

const white = (p) => p[0] >= 250 && p[1] >= 250 && p[2] >= 250; // the fields, not the grey stage

// A strong movie on its own page: click to request for the last user, or
// with `wrong` click to the failure screen (the user field's centre stops
// being white; screenshots every few ms).
async function strongClick(host, users, wrong) {
  const last = users - 1;
  await tab.goto(`http://${host}:${port}/strong${users}.html`);
  const player = tab.locator('ruffle-object, ruffle-embed').first();
  await player.waitFor({ timeout: 30000 });
  const box = await player.boundingBox();
  origin = { x: Math.round(box.x), y: Math.round(box.y) };
  const fieldCentre = [fields[0][0] + 57, fields[0][1] + 8];
  const end = Date.now() + 30000;
  while (!white((await shot()).pixel(...fieldCentre))) {
    if (Date.now() > end) throw new Error('the login did not appear');
    await tab.waitForTimeout(100);
  }
  await tab.waitForTimeout(500);
  await typeInto(fields[0], `user${last}`);
  await typeInto(fields[1], wrong ? `pass${last}wrong` : `pass${last}word`);
  await tab.mouse.move(origin.x + button[0], origin.y + button[1]);
  await tab.mouse.down();
  requested = null;
  const start = Date.now();
  await tab.mouse.up();
  if (wrong) {
    while (white((await shot()).pixel(...fieldCentre))) {
      if (Date.now() - start > 20000) throw new Error(`strong${users}: no failure screen`);
    }
    return Date.now() - start;
  }
  while (!requested && Date.now() - start < 20000) await new Promise((r) => setTimeout(r, 2));
  if (!requested || requested.name !== `target-user${last}.html`)
    throw new Error(`strong${users}: no request for target-user${last}.html`);
  const ms = requested.at - start;
  await tab.waitForURL(/target-/, { timeout: 20000 });
  return ms;
}

function report(label, times) {
  times.sort((a, b) => a - b);
  console.log(`${label}: best ${times[0]} ms, median ${times[Math.floor(times.length / 2)]} ms (${times.join(', ')})`);
}

try {
  for (const users of [1, 1000]) {
    const times = [];
    for (let i = 0; i < rounds; i++) times.push(await clickToRequest(users));
    report(`classic click to request, ${String(users).padStart(4)} users`, times);
  }
  for (const [host, kind] of [['127.0.0.1', 'localhost'], ['plain.test', 'plain http']]) {
    for (const users of [1, 1000]) {
      for (const wrong of [false, true]) {
        const times = [];
        for (let i = 0; i < rounds; i++) times.push(await strongClick(host, users, wrong));
        report(`strong ${kind.padEnd(10)} ${String(users).padStart(4)} users, ` +
          (wrong ? 'wrong password, click to failure screen' : 'click to request'), times);
      }
    }
  }
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
