// The login cases of both published pages (the HTML5 page and the page with
// the player) in the two other browser engines, Firefox ESR and WebKitGTK
// (the engine of Safari and of every browser on an iPhone), each with its
// popup blocker on as shipped: a login into the page itself, into a new
// window and into a named window, and a wrong password, on a secure origin
// (127.0.0.1) and on a plain-http one, where Web Crypto is missing and the
// login script derives the key itself. Chromium plays the same cases in the
// other browser tests.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { findLoginMovie, logIn as logInToMovie } from '../support/browser/browser.mjs';
import { launchFirefox, launchWebKit } from '../support/browser/engines.mjs';
import { plainHost, publishSite, startSiteServer } from '../support/browser/site.mjs';

let site, layout, server;

before(async () => {
  ({ site, layout } = publishSite());
  server = await startSiteServer(site);
});

after(async () => {
  await server?.close();
});

const url = (host, file) => `http://${host}:${server.port}/${file}`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, check, timeout = 20000) {
  for (const end = Date.now() + timeout; ;) {
    const value = await check();
    if (value) return value;
    assert.ok(Date.now() < end, `${what} did not happen`);
    await sleep(150);
  }
}

const centreOf = (browser, selector) => browser.evaluate((sel) => {
  const r = document.querySelector(sel).getBoundingClientRect();
  return [r.x + r.width / 2, r.y + r.height / 2];
}, selector);

// As a visitor: click the user field, type, Tab, type, Enter.
async function logInToPage(browser, page, name, password) {
  await browser.goto(page);
  await until('the login page', () => browser.evaluate(() => !!document.getElementById('gw-u')));
  await browser.mouse.click(...(await centreOf(browser, '#gw-u')));
  await browser.keyboard.type(name);
  await browser.keyboard.press('Tab');
  await browser.keyboard.type(password);
  await browser.keyboard.press('Enter');
}

const pages = {
  'login.html': {
    logIn: logInToPage,
    failed: (browser) => browser.evaluate(() => !document.getElementById('gw-f2').hidden),
  },
  'strong.html': {
    logIn: async (browser, page, name, password) => {
      await browser.goto(page);
      browser.found = await findLoginMovie(browser, layout);
      await logInToMovie(browser, layout, browser.found, name, password);
    },
    // Frame 2 removes the fields: the user field's centre stops being white.
    failed: async (browser) => {
      const [x, y, w, h] = layout.fields[0];
      const p = (await browser.found.screen()).pixel(Math.round(x + w / 2), Math.round(y + h / 2));
      return p.some((v) => v < 250);
    },
  },
};

const engines = { firefox: launchFirefox, webkit: launchWebKit };

for (const [engine, launch] of Object.entries(engines)) {
  describe(engine, () => {
    let browser;
    before(async () => {
      browser = await launch({ width: 800, height: 600 }, { proxy: server.port });
    });
    after(async () => { await browser?.close(); });

    for (const [host, secure] of [['127.0.0.1', true], [plainHost, false]]) {
      for (const [file, kind] of Object.entries(pages)) {
        const origin = secure ? 'a secure origin' : 'a plain-http origin';
        test(`${file} on ${origin}: into the page, a new window and a named window; a wrong password fails`, async () => {
          const page = url(host, file);
          for (const user of layout.users.filter((u) => ['alice', 'bob', 'carol'].includes(u.name))) {
            await kind.logIn(browser, page, user.name, user.password);
            if (user.target === '_self') {
              await until(`${user.name}: ${user.url}`, async () => /target-/.test(await browser.url()));
              assert.equal(await browser.url(), url(host, user.url));
            } else {
              const opened = await until(`${user.name}: ${user.url} in ${user.target}`,
                async () => (await browser.otherWindows()).find((u) => /target-/.test(u))).catch(async (error) => {
                // Whether the browser refused the window (the page's line says so) or it went elsewhere.
                const line = await browser.evaluate(() => document.querySelector('.gatewright-blocked')?.textContent || null);
                error.message += `; windows: ${JSON.stringify(await browser.otherWindows())}; blocked line: ${line}`;
                throw error;
              });
              assert.equal(opened, url(host, user.url));
              assert.equal(await browser.url(), page, 'the login stays');
              await browser.closeOthers();
            }
          }
          await kind.logIn(browser, page, layout.users[0].name, `${layout.users[0].password}x`);
          assert.deepEqual(await browser.evaluate(() => [window.isSecureContext, !!window.crypto.subtle]),
            [secure, secure], 'Web Crypto only on the secure origin');
          await until('the failure', () => kind.failed(browser));
          assert.equal(await browser.url(), page);
          // A window kept open for a slow login closes with the failure.
          await until('no window left open', async () => (await browser.otherWindows()).length === 0);
        });
      }
    }
  });
}
