// The strong login as an author publishes it: `gatewright-cli export --ruffle`
// and `page --ruffle` write movie and page, the program's player folder goes
// beside them, and a static server sends the files as they are. Chromium logs
// each user in on a secure page (localhost: Web Crypto) and on a plain-http
// page (the login script's own SHA-256), refuses wrong passwords, and a movie
// without its page says so. node's crypto, not the program, re-derives the
// entries from the salt found in the movie.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHmac, pbkdf2Sync } from 'node:crypto';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { findLoginMovie, launchLocalBrowser, logIn } from '../support/browser/browser.mjs';
import { publishSite, startSiteServer } from '../support/browser/site.mjs';

const kIterations = 600000;

let server, port, context, page, profile, site, layout;

before(async () => {
  ({ site, layout } = publishSite({ html5: false }));
  // The page brought its player folder, with the login script under the
  // name of its content.
  const script = readFileSync(join(site, 'strong.html'), 'latin1')
    .match(/<script src="(ruffle\/gatewright-login\.[0-9a-f]{20}\.js)"><\/script>/);
  assert.ok(script, 'the page loads the login script by its hashed name');
  assert.ok(existsSync(join(site, script[1])), 'the login script is beside the page');
  assert.ok(existsSync(join(site, 'ruffle', 'ruffle.js')), 'the player is beside the page');
  // The same movie on a page that loads the player but not the login script.
  writeFileSync(join(site, 'bare.html'), readFileSync(join(site, 'strong.html'), 'latin1')
    .replace(script[0], ''), 'latin1');
  server = await startSiteServer(site);
  port = server.port;
  profile = mkdtempSync(join(tmpdir(), 'gw-strong-profile-'));
  // "plain.test" reaches the same server without being a secure context.
  ({ context, page } = await launchLocalBrowser(profile, { width: 600, height: 400 }, { plainHost: 'plain.test' }));
});

after(async () => {
  await context?.close();
  await server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

const white = (p) => p[0] >= 250 && p[1] >= 250 && p[2] >= 250; // the fields, not the grey stage
const centre = ([x, y, w, h]) => [Math.round(x + w / 2), Math.round(y + h / 2)];

async function openLogin(host, file = 'strong.html') {
  await page.goto(`http://${host}:${port}/${file}`);
  return findLoginMovie(page, layout);
}

// Frame 2 removes the fields: the user field's centre stops being white.
async function failureFrame(found) {
  const end = Date.now() + 20000;
  while (white((await found.screen()).pixel(...centre(layout.fields[0])))) {
    assert.ok(Date.now() < end, 'the failure frame did not appear');
    await page.waitForTimeout(100);
  }
}

for (const [host, secure] of [['127.0.0.1', true], ['plain.test', false]]) {
  test(`on a ${secure ? 'secure' : 'plain-http'} page every user reaches their page and a wrong password fails`, async () => {
    await openLogin(host);
    assert.equal(await page.evaluate(() => window.isSecureContext), secure);
    for (const user of layout.users.filter((u) => u.target === '_self')) {
      const found = await openLogin(host);
      await logIn(page, layout, found, user.name, user.password);
      await page.waitForURL(/target-/, { timeout: 20000 });
      assert.equal(page.url(), `http://${host}:${port}/${user.url}`);
    }
    const found = await openLogin(host);
    await logIn(page, layout, found, layout.users[0].name, `${layout.users[0].password}x`);
    await failureFrame(found);
    assert.match(page.url(), /strong\.html$/);
  });
}

test('without its page script the movie says so in its message line and stays put', async () => {
  const found = await openLogin('127.0.0.1', 'bare.html');
  const [x, y, w] = layout.fields[0];
  const line = [x, Math.max(0, y - layout.fields[0][3]), w, layout.fields[0][3]];
  const whiteIn = (img) => {
    let n = 0;
    for (let j = line[1] + 2; j < line[1] + line[3] - 2; j++)
      for (let i = line[0] + 2; i < line[0] + line[2] - 2; i++) if (white(img.pixel(i, j))) n++;
    return n;
  };
  const before = whiteIn(await found.screen());
  await logIn(page, layout, found, layout.users[0].name, layout.users[0].password);
  const end = Date.now() + 10000;
  let img = await found.screen();
  while (whiteIn(img) <= before + 50) {
    assert.ok(Date.now() < end, 'no message appeared above the user-name field');
    await page.waitForTimeout(100);
    img = await found.screen();
  }
  assert.ok(white(img.pixel(...centre(layout.fields[0]))), 'the login form stays');
  assert.match(page.url(), /bare\.html$/);
});

test('an independent PBKDF2 of each login with the salt in the movie gives its table entry', () => {
  const swf = readFileSync(join(site, 'strong.swf'));
  assert.equal(swf.subarray(0, 4).toString('latin1'), 'FWS\x08', 'an uncompressed SWF 8');
  const text = swf.toString('latin1');
  const salt = /\x00([0-9a-f]{32})\x00\x00gatewrightDerive\x00/.exec(text)?.[1];
  assert.ok(salt, 'the salt pushed for the page');
  for (const user of layout.users) {
    const key = pbkdf2Sync(Buffer.from(user.name + user.password, 'utf8'), Buffer.from(salt, 'hex'),
      kIterations, 32, 'sha256');
    const check = createHmac('sha256', key).update('check').digest().subarray(0, 16).toString('hex');
    assert.ok(text.includes(`\x00${check}\x00`), `${user.name}: check value ${check} in the table`);
  }
  // Nothing of the logins in the clear, in the movie or the page.
  const pageText = readFileSync(join(site, 'strong.html'), 'latin1');
  for (const user of layout.users)
    for (const secret of [user.password, user.url, 'not-this.html', 'target-'])
      for (const [what, bytes] of [['movie', text], ['page', pageText]])
        assert.ok(!bytes.includes(Buffer.from(secret, 'utf8').toString('latin1')), `${secret} in the ${what}`);
});
