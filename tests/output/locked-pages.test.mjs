// Locked pages as visitors meet them in Debian's chromium: gatewright-cli
// publishes the strong fixture's site with its pages locked (the HTML5 page,
// and the movie in the program's player), each into a folder of its own
// (--pages-out), and a static server sends those files over the author's
// own site folder, which keeps the pictures and style sheets. For each login
// page and each user (every target kind): the right login reaches the
// decrypted page, which runs its own script and loads its relative picture
// and style sheet; the address bar holds no key afterwards; a reload still
// shows the page; a new tab opened on the address alone, and one with a
// wrong key, shows the "please log in" sentence. The author's own fragment
// comes back after the key. The HTML5 page also on a plain-http origin,
// where browsers offer no Web Crypto and the loader opens the page itself.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { findLoginMovie, launchLocalBrowser, logIn } from '../support/browser/browser.mjs';

const PLAIN = 'plain.test';
const REFUSAL = 'This page is protected. Please log in first.';
// A 2 x 2 red PNG.
const PICTURE = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEklEQVR4nGP4z8DAwMDAxMDAAAAbCAEDVnNqzQAAAABJRU5ErkJggg==', 'base64');
const types = {
  '.js': 'text/javascript', '.wasm': 'application/wasm', '.swf': 'application/x-shockwave-flash',
  '.html': 'text/html', '.png': 'image/png', '.css': 'text/css',
};

let site, layout, server, context, page, profile;
const published = {};

function pageOf(name) {
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Locked ${name}</title>
<link rel="stylesheet" href="style.css"></head><body>
<h1>Secret of ${name}</h1><img id="pic" src="pic.png" alt="">
<p style="margin-top:3000px" id="part">The part further down</p>
<script>document.documentElement.setAttribute('data-ran', 'yes');</script>
</body></html>`;
}

before(async () => {
  site = process.env.GW_FIXTURES;
  const cli = process.env.GW_CLI;
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };
  layout = JSON.parse(readFileSync(join(site, 'strong.json'), 'utf8'));
  // One user keeps a fragment of its own on its link.
  const project = join(site, 'strong.gtw');
  const withFragment = layout.users.find((u) => u.target === '_self' && !u.url.includes('default'));
  writeFileSync(project, readFileSync(project, 'latin1')
    .replace(` ${withFragment.url} `, ` ${withFragment.url}#part `), 'latin1');
  withFragment.fragment = 'part';
  for (const user of layout.users) writeFileSync(join(site, user.url), pageOf(user.name));
  writeFileSync(join(site, 'pic.png'), PICTURE);
  writeFileSync(join(site, 'style.css'), 'body { background: rgb(1, 2, 3); }');

  for (const kind of ['html5', 'movie']) {
    const out = join(site, `published-${kind}`);
    mkdirSync(out, { recursive: true });
    if (kind === 'html5') {
      execFileSync(cli, ['html5', project, '-o', join(out, 'strong.html'), '--pages-out', out], { env });
    } else {
      execFileSync(cli, ['export', project, '--ruffle', '-o', join(out, 'strong.swf'), '--pages-out', out], { env });
      execFileSync(cli, ['page', project, '-o', join(out, 'strong.html'), '--ruffle'], { env });
    }
    published[kind] = out;
  }
  // The published folder first, then the author's site (pictures, styles).
  server = createServer((req, res) => {
    const [, kind, rest] = /^\/(html5|movie)\/(.*)$/.exec(new URL(req.url, 'http://x').pathname) || [];
    if (!kind) { res.writeHead(404); return res.end(); }
    const path = normalize(decodeURIComponent(rest)).replace(/^\/+/, '');
    for (const root of [published[kind], site]) {
      try {
        const body = readFileSync(join(root, path));
        res.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream' });
        return res.end(body);
      } catch { /* next */ }
    }
    res.writeHead(404);
    res.end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  profile = mkdtempSync(join(tmpdir(), 'gw-locked-profile-'));
  ({ context, page } = await launchLocalBrowser(profile, { width: 700, height: 500 }, { plainHost: PLAIN }));
});

after(async () => {
  await context?.close();
  await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
  if (profile) rmSync(profile, { recursive: true, force: true });
});

const base = (kind, host) => `http://${host}:${server.address().port}/${kind}/`;

async function logInOn(kind, host, user) {
  await page.goto(base(kind, host) + 'strong.html');
  if (kind === 'html5') {
    await page.fill('#gw-u', user.name);
    await page.fill('#gw-p', user.password);
    await page.click('form button');
  } else {
    const found = await findLoginMovie(page, layout);
    await logIn(page, layout, found, user.name, user.password);
  }
}

// The page the login opened: this tab, or the window it opened.
async function landing(kind, host, user) {
  const opened = user.target === '_self' ? null : context.waitForEvent('page', { timeout: 30000 });
  await logInOn(kind, host, user);
  const where = opened ? await opened : page;
  await where.waitForFunction(() => document.documentElement.getAttribute('data-ran') === 'yes', null,
    { timeout: 30000 });
  return where;
}

async function showsRefusal(tab) {
  await tab.waitForFunction((text) => document.body && document.body.innerText.includes(text), REFUSAL,
    { timeout: 10000 });
  assert.equal(await tab.evaluate(() => document.documentElement.getAttribute('data-ran')), null);
  assert.ok(!(await tab.content()).includes('Secret of'));
}

// Plain http too (no Web Crypto there): the loader opens the page itself.
for (const [kind, host] of [['html5', '127.0.0.1'], ['movie', '127.0.0.1'], ['html5', PLAIN]]) {
  test(`${kind} on ${host}: each user reaches the decrypted page in every target kind, and only with the key`, async () => {
    for (const user of layout.users) {
      const where = await landing(kind, host, user);
      const address = where.url();
      assert.ok(!address.includes('gwk'), `${user.name}: no key in ${address}`);
      assert.equal(address.split('#')[0], base(kind, host) + user.url);
      assert.equal(new URL(address).hash, user.fragment ? `#${user.fragment}` : '');
      const state = await where.evaluate(() => ({
        title: document.title,
        picture: document.getElementById('pic').complete && document.getElementById('pic').naturalWidth,
        background: getComputedStyle(document.body).backgroundColor,
        history: history.length,
        scrolled: window.scrollY > 0,
        webCrypto: Boolean(window.crypto && crypto.subtle),
      }));
      assert.equal(state.webCrypto, host !== PLAIN, 'Web Crypto only on the secure origin');
      assert.equal(state.title, `Locked ${user.name}`);
      assert.equal(state.picture, 2, `${user.name}: the relative picture loads`);
      assert.equal(state.background, 'rgb(1, 2, 3)', `${user.name}: the style sheet applies`);
      if (user.fragment) assert.ok(state.scrolled, 'the author\'s fragment is scrolled to');

      // A reload opens the page again with the key this tab keeps.
      await where.reload();
      await where.waitForFunction(() => document.documentElement.getAttribute('data-ran') === 'yes', null,
        { timeout: 10000 });
      assert.ok(!where.url().includes('gwk'));

      // A new tab on the address alone, and with a wrong key.
      const fresh = await context.newPage();
      await fresh.goto(base(kind, host) + user.url);
      await showsRefusal(fresh);
      await fresh.goto('about:blank');
      await fresh.goto(`${base(kind, host)}${user.url}#gwk=${'A'.repeat(43)}`);
      await showsRefusal(fresh);
      assert.ok(!fresh.url().includes('gwk'), 'a wrong key leaves the address bar too');
      // The sentence's link leads back to the login page.
      assert.equal(await fresh.getAttribute('#gw-l a', 'href'), 'strong.html');
      await fresh.close();
      if (where !== page) await where.close();
    }
  });
}
