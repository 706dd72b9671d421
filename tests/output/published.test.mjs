// The two pages an author publishes (the HTML5 page and the page with the
// player) as visitors meet them in Debian's chromium, on a phone (360 x 640,
// touch, device scale 2) and on a desktop (1280 x 800): the login's size and
// place, its touch targets and field text, an accessibility audit (axe-core:
// every WCAG A/AA rule and the best practices) in the login and the failure
// state, the failure said once, focus and its ring, the visitor's motion and
// contrast settings, a refused window, and the W3C Nu checker on the HTML5
// page.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axeSource, findLoginMovie, launchLocalBrowser, logIn, vnuJar } from '../support/browser/browser.mjs';
import { publishSite, startSiteServer } from '../support/browser/site.mjs';

let site, layout, server;

before(async () => {
  ({ site, layout } = publishSite());
  // The HTML5 page where an author puts the code Get Code shows.
  writeFileSync(join(site, 'framed.html'), `<!doctype html><html lang="en"><title>Members</title>
<meta name="viewport" content="width=device-width, initial-scale=1"><main><h1>Members</h1>
<iframe name="login" src="login.html" width="${layout.width}" height="${layout.height}" title="Login" style="border:0">
</iframe></main>`);
  server = await startSiteServer(site);
});

after(async () => {
  await server?.close();
});

const url = (file) => `http://127.0.0.1:${server.port}/${file}`;
const user = (target) => layout.users.find((u) => u.target === target);
const wrong = () => ({ name: layout.users[0].name, password: `${layout.users[0].password}x` });

// Every WCAG 2.0/2.1/2.2 A and AA rule and axe's best practices; the page
// with the player is audited outside the player.
async function audit(page, what) {
  if ((await page.evaluate(() => typeof window.axe)) !== 'object')
    await page.evaluate(readFileSync(axeSource, 'utf8'));
  const violations = await page.evaluate(() => window.axe.run(
    { exclude: [['ruffle-object'], ['ruffle-embed']] },
    { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'] },
      resultTypes: ['violations'] })
    .then((r) => r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));
  assert.deepEqual(violations, [], `${what}: axe violations`);
}

const box = (page, selector) => page.locator(selector).first().boundingBox();

// The focused element draws a ring at least 2 px wide as shown.
async function focusRing(page) {
  const ring = await page.evaluate(() => {
    const e = document.activeElement;
    const s = getComputedStyle(e);
    const zoom = e.getBoundingClientRect().width / e.offsetWidth;
    return { id: e.id, style: s.outlineStyle, width: parseFloat(s.outlineWidth) * zoom };
  });
  assert.notEqual(ring.style, 'none', `${ring.id} shows no focus ring`);
  assert.ok(ring.width >= 2, `${ring.id}: focus ring ${ring.width} px`);
}

async function failHtml5(page) {
  await page.fill('#gw-u', wrong().name);
  await page.fill('#gw-p', wrong().password);
  await page.press('#gw-p', 'Enter');
  await page.waitForSelector('#gw-k', { timeout: 20000 });
}

const sizes = [
  { name: 'phone', viewport: { width: 360, height: 640 }, phone: true },
  { name: 'desktop', viewport: { width: 1280, height: 800 }, phone: false },
];

for (const size of sizes) {
  describe(`on a ${size.name}`, () => {
    let context, page, profile;
    before(async () => {
      profile = mkdtempSync(join(tmpdir(), 'gw-published-profile-'));
      ({ context, page } = await launchLocalBrowser(profile, size.viewport, { phone: size.phone }));
    });
    after(async () => {
      await context?.close();
      if (profile) rmSync(profile, { recursive: true, force: true });
    });

    // The login at the design's size on a desktop, grown evenly to most of
    // a phone's width without scrolling; centred either way.
    async function checkFit(stage, what) {
      const { width } = size.viewport;
      const scale = stage.width / layout.width;
      assert.ok(Math.abs(stage.height / layout.height - scale) < 0.02, `${what}: scaled evenly`);
      assert.ok(Math.abs(stage.x + stage.width / 2 - width / 2) <= 1, `${what}: centred (${stage.x})`);
      if (size.phone) {
        console.log(`# ${what} on the phone: ${stage.width.toFixed(0)} of ${width} px wide ` +
          `(${(100 * stage.width / width).toFixed(0)} %, scale ${scale.toFixed(2)})`);
        assert.ok(stage.width / width >= 0.8 && stage.width <= width, `${what}: ${stage.width} px on the phone`);
        assert.ok(stage.y + stage.height <= size.viewport.height, `${what}: fits without scrolling`);
      } else {
        assert.equal(scale, 1, `${what}: the design's size`);
      }
      const scrolls = await page.evaluate(() => document.documentElement.scrollWidth > innerWidth);
      assert.equal(scrolls, false, `${what}: no sideways scrolling`);
    }

    test('the HTML5 page fits, keeps its targets and field text large, and passes the audit in both states', async () => {
      await page.goto(url('login.html'));
      await page.waitForSelector('#gw-u');
      assert.equal(await page.title(), 'Login');
      await checkFit(await box(page, '#gw-s'), 'HTML5 page');
      for (const id of ['#gw-u', '#gw-p', '#gw-go']) {
        const b = await box(page, id);
        if (size.phone) assert.ok(b.width >= 24 && b.height >= 24, `${id}: ${b.width} x ${b.height}`);
      }
      if (size.phone) {
        // The field's text as the phone shows it: a phone zooms into a field
        // whose text is smaller than 16 px.
        const shown = await page.evaluate(() => {
          const field = document.getElementById('gw-u');
          const zoom = field.getBoundingClientRect().width / field.offsetWidth;
          return parseFloat(getComputedStyle(field).fontSize) * zoom;
        });
        assert.ok(shown >= 16, `the fields' text shows at ${shown} px`);
      }
      assert.deepEqual(await page.evaluate(() => ['gw-u', 'gw-p'].map((id) => document.getElementById(id).enterKeyHint)),
        ['next', 'go']);
      await audit(page, 'HTML5 login');

      // The keyboard alone: Enter on the user name goes on to the password.
      await page.focus('#gw-u');
      await page.keyboard.type(wrong().name);
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'gw-p');
      await focusRing(page);
      await page.keyboard.type(wrong().password);
      await page.keyboard.press('Enter');
      await page.waitForSelector('#gw-k', { timeout: 20000 });
      // Said once, whole: one live region holds the sentence; the message
      // drawn letter by letter is hidden from screen readers.
      const said = await page.evaluate(() => [...document.querySelectorAll('[role=alert],[role=status],output')]
        .filter((e) => e.textContent.trim()).map((e) => e.textContent));
      assert.deepEqual(said, ['Incorrect Username or Password!']);
      assert.equal(await page.getAttribute('#gw-e', 'aria-hidden'), 'true');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'gw-k');
      await focusRing(page);
      if (size.phone) {
        const b = await box(page, '#gw-k');
        assert.ok(b.width >= 24 && b.height >= 24, `Back: ${b.width} x ${b.height}`);
      }
      await audit(page, 'HTML5 failure');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#gw-u', { state: 'visible' });
      assert.equal(await page.evaluate(() => document.getElementById('gw-a').textContent), '');
    });

    test('inside another page\'s iframe (Get Code) the HTML5 login keeps the design\'s size', async () => {
      await page.goto(url('framed.html'));
      const frame = page.frame({ name: 'login' });
      await frame.waitForSelector('#gw-u');
      const stage = await frame.locator('#gw-s').boundingBox();
      assert.deepEqual([stage.width, stage.height], [layout.width, layout.height]);
    });

    test('the page with the player fits and passes the audit outside the player', async () => {
      await page.goto(url('strong.html'));
      const player = page.locator('ruffle-object, ruffle-embed').first();
      await player.waitFor({ timeout: 30000 });
      const stage = await player.boundingBox();
      await checkFit(stage, 'page with the player');
      await audit(page, 'player page, login');
      if (size.phone) return; // the movie's own login is played on the desktop
      const found = await findLoginMovie(page, layout);
      await logIn(page, layout, found, wrong().name, wrong().password);
      const [x, y, w, h] = layout.fields[0];
      const centre = [Math.round(x + w / 2), Math.round(y + h / 2)];
      for (const end = Date.now() + 20000; (await found.screen()).pixel(...centre)[0] >= 250;) {
        assert.ok(Date.now() < end, 'the failure frame did not appear');
        await page.waitForTimeout(100);
      }
      await audit(page, 'player page, failure');
    });
  });
}

describe('on a desktop with the visitor\'s settings', () => {
  let context, page, profile;
  before(async () => {
    profile = mkdtempSync(join(tmpdir(), 'gw-published-profile-'));
    ({ context, page } = await launchLocalBrowser(profile, { width: 1280, height: 800 }));
  });
  after(async () => {
    await context?.close();
    if (profile) rmSync(profile, { recursive: true, force: true });
  });

  test('reduced motion runs no animation; forced colours keep fields and buttons outlined', async () => {
    await page.emulateMedia({ reducedMotion: 'reduce', forcedColors: 'active' });
    await page.goto(url('login.html'));
    await page.waitForSelector('#gw-u');
    const seen = async () => page.evaluate(() => ({
      animations: document.getAnimations().length,
      borders: [...document.querySelectorAll('input:not([hidden]), button')].filter((e) => e.offsetParent)
        .map((e) => `${e.id} ${getComputedStyle(e).borderTopStyle} ${getComputedStyle(e).borderTopWidth}`),
    }));
    assert.deepEqual(await seen(), { animations: 0, borders: ['gw-u solid 1px', 'gw-p solid 1px', 'gw-go solid 1px'] });
    await failHtml5(page);
    assert.deepEqual(await seen(), { animations: 0, borders: ['gw-k solid 1px'] });
    await page.emulateMedia({ reducedMotion: null, forcedColors: null });
  });

  // A browser that refuses the window (here: every window) leaves the
  // visitor a line with a link to the page, which opens it.
  for (const file of ['login.html', 'strong.html']) {
    test(`${file}: a refused window leaves a line with a link that opens the page`, async () => {
      const refused = await context.newPage();
      await refused.addInitScript(() => { window.open = () => null; });
      await refused.goto(url(file));
      const bob = user('_blank');
      if (file === 'login.html') {
        await refused.fill('#gw-u', bob.name);
        await refused.fill('#gw-p', bob.password);
        await refused.press('#gw-p', 'Enter');
      } else {
        await logIn(refused, layout, await findLoginMovie(refused, layout), bob.name, bob.password);
      }
      const link = refused.locator('a', { hasText: 'open the page' });
      await link.waitFor({ timeout: 20000 });
      assert.equal(await link.evaluate((a) => a.href), url(bob.url));
      assert.match(await link.evaluate((a) => a.parentElement.textContent), /^Window blocked: open the page$/);
      assert.equal(await refused.evaluate(() => document.activeElement.textContent), 'open the page');
      const opened = context.waitForEvent('page');
      await refused.keyboard.press('Enter');
      const popup = await opened;
      await popup.waitForURL(/target-/);
      assert.equal(popup.url(), url(bob.url));
      await popup.close();
      await refused.close();
    });
  }
});

test('the W3C Nu checker finds no error in the HTML5 page', () => {
  const run = spawnSync('java', ['-jar', vnuJar, '--errors-only', '--format', 'json', '--exit-zero-always',
    join(site, 'login.html')], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const { messages } = JSON.parse(run.stderr); // the report goes to standard error
  assert.deepEqual(messages.map((m) => `line ${m.lastLine}: ${m.message}`), []);
});
