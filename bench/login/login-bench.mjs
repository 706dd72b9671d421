// Plays users1.swf and users1000.swf (written by bench_login into FOLDER) in
// Ruffle and prints the time from releasing the mouse on the submit button to
// the request for the user's page, for the last user of each movie.
//   node login-bench.mjs FOLDER [ROUNDS]
import { createServer } from 'node:http';
import { mkdtempSync, rmSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, dirname, basename, extname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { chromium, decodePng, ruffleDir } =
  await import(pathToFileURL(join(here, '../../tests/support/browser/browser.mjs')).href);
const [folder, roundsText = '3'] = process.argv.slice(2);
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
      return res.end(await readFile(join(ruffleDir, name)));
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
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), 'gw-bench-profile-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium', headless: true, viewport: { width: 300, height: 200 },
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
await context.route('**/*', (route) =>
  new URL(route.request().url()).hostname === '127.0.0.1' ? route.continue() : route.abort());
const tab = context.pages()[0] || (await context.newPage());

async function shot() {
  return decodePng(await tab.screenshot({ clip: { x: 0, y: 0, width, height } }));
}
const dark = (p) => p[0] < 90 && p[1] < 90 && p[2] < 90;
async function typed([x, y, w, h]) {
  const img = await shot();
  for (let j = y + 3; j < y + h - 3; j++) for (let i = x + 3; i < x + w - 3; i++) if (dark(img.pixel(i, j))) return true;
  return false;
}
async function typeInto(field, text) {
  for (let attempt = 0; attempt < 4; attempt++) {
    await tab.mouse.move(field[0] + 20, field[1] + field[3] / 2);
    await tab.mouse.click(field[0] + 20, field[1] + field[3] / 2);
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
  await tab.goto(`${origin}/users${users}.html`);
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

try {
  for (const users of [1, 1000]) {
    const times = [];
    for (let i = 0; i < rounds; i++) times.push(await clickToRequest(users));
    times.sort((a, b) => a - b);
    console.log(`click to request, ${String(users).padStart(4)} users: best ${times[0]} ms, ` +
      `median ${times[Math.floor(times.length / 2)]} ms (${times.join(', ')})`);
  }
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
