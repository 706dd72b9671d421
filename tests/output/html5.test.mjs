// The HTML5 login pages in Debian's chromium, with no player anywhere: every
// login case of the movies (each target kind, the default page, the same
// joined key, a wrong password and Back), on a secure and a plain-http page;
// the same on a phone; what the page loads; nothing of the logins readable
// in it; and the page screenshotted beside its movie in Ruffle.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  decodePng, launchLocalBrowser, logIn as logInToMovie, nextLanding as waitForLanding, ruffleDir, startServer,
} from '../support/browser/browser.mjs';

const fixtureDir = process.env.GW_FIXTURES;
if (!fixtureDir || !existsSync(join(fixtureDir, 'manifest.json')))
  throw new Error('GW_FIXTURES must name a folder written by gw_make_fixtures --html5');
const { movies } = JSON.parse(readFileSync(join(fixtureDir, 'manifest.json'), 'utf8'));
const shots = join(fixtureDir, 'screens');
mkdirSync(shots, { recursive: true });

// The login page two frames deep, beside a frame named "content": each
// target kind lands in a frame of its own.
const pages = {};
for (const movie of movies) {
  pages[`${movie.name}-top.html`] = `<!doctype html><title>top</title><style>body{margin:0}iframe{border:0}</style>
<iframe name="mid" src="${movie.name}-mid.html" width="700" height="400"></iframe>`;
  pages[`${movie.name}-mid.html`] = `<!doctype html><title>mid</title><style>body{margin:0}iframe{border:0}</style>
<iframe name="login" src="${movie.name}-page.html" width="${movie.width}" height="${movie.height}"></iframe>
<iframe name="content" src="blank.html" width="300" height="60"></iframe>`;
}

let server, context, page, profile;
let outside = [];

before(async () => {
  server = await startServer({ ruffleDir, fixtureDir, movies, pages });
  profile = mkdtempSync(join(tmpdir(), 'gw-html5-profile-'));
  // "plain.test" reaches the same server without being a secure context.
  ({ context, page, refused: outside } = await launchLocalBrowser(profile, { width: 800, height: 500 },
    { plainHost: 'plain.test' }));
});

after(async () => {
  await context?.close();
  await server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

const port = () => new URL(server.origin).port;
const base = (host) => `http://${host}:${port()}/page`;

// Where the next target-*.html lands: the login's own frame, its parent, the
// top page, the frame named content, or a new window.
const frameNames = { login: '_self', mid: '_parent', content: 'content' };
const nextLanding = (timeout = 15000) => waitForLanding(page, context, {
  timeout, targetOf: (frame) => (frame === page.mainFrame() ? '_top' : frameNames[frame.name()] || frame.name()),
});

async function openFramed(movie, host = '127.0.0.1') {
  await page.goto(`${base(host)}/${movie.name}-top.html`);
  const frame = page.frame({ name: 'login' });
  await frame.waitForSelector('#gw-u');
  return frame;
}

// As a visitor does it: click the user field, type, Tab to the password,
// type, and Enter (or a click on the button).
async function logIn(frame, name, password, { click = false } = {}, on = page) {
  await frame.click('#gw-u');
  await on.keyboard.type(name);
  await on.keyboard.press('Tab');
  await on.keyboard.type(password);
  if (click) await frame.click('#gw-go');
  else await on.keyboard.press('Enter');
}

for (const movie of movies) {
  describe(`${movie.name} HTML5 page`, () => {
    for (const user of movie.users) {
      test(`${user.name}/${user.password} opens ${user.urls[0]} in ${user.target}`, async () => {
        const frame = await openFramed(movie);
        const landing = nextLanding();
        await logIn(frame, user.name, user.password, { click: user.name === 'bob' });
        const { url, target } = await landing;
        assert.equal(url, `${base('127.0.0.1')}/${user.urls[0]}`);
        assert.equal(target, user.target);
      });
    }

    test('a wrong pair shows the message and Back; Back returns to a login that works', async () => {
      const frame = await openFramed(movie);
      await logIn(frame, movie.wrong.name, movie.wrong.password);
      await frame.waitForSelector('#gw-k', { timeout: 15000 });
      assert.equal(await frame.isVisible('#gw-u'), false, 'the fields are gone');
      assert.equal(await frame.evaluate(() => document.activeElement.id), 'gw-k', 'Back has the focus');
      await page.keyboard.press('Enter');
      await frame.waitForSelector('#gw-u', { state: 'visible' });
      await frame.fill('#gw-u', '');
      await frame.fill('#gw-p', '');
      const landing = nextLanding();
      await logIn(frame, movie.users[0].name, movie.users[0].password);
      assert.equal((await landing).url, `${base('127.0.0.1')}/${movie.users[0].urls[0]}`);
    });
  });
}

// The same logins on a phone (360 x 640, touch), the page on its own as a
// visitor opens it there: scaled to the phone's width. A target frame that
// is not there opens a window; _parent and _top are the page itself.
describe('on a phone', () => {
  let phone, phoneProfile;
  before(async () => {
    phoneProfile = mkdtempSync(join(tmpdir(), 'gw-html5-phone-'));
    phone = await launchLocalBrowser(phoneProfile, { width: 360, height: 640 }, { phone: true });
  });
  after(async () => {
    await phone?.context.close();
    if (phoneProfile) rmSync(phoneProfile, { recursive: true, force: true });
  });
  const onPhone = { _self: '_top', _parent: '_top', _top: '_top', content: '_blank', _blank: '_blank' };
  for (const movie of movies) {
    test(`${movie.name}: every login case`, async () => {
      const { page: p, context: c } = phone;
      for (const user of movie.users) {
        await p.goto(`${base('127.0.0.1')}/${movie.name}-page.html`);
        await p.waitForSelector('#gw-u');
        // Grown where the design is narrower than the phone, never shrunk.
        const { width } = await p.locator('#gw-s').boundingBox();
        assert.ok(width >= movie.width && (width <= 360 || width === movie.width), `${movie.name}: ${width} px wide`);
        if (movie.width * 1.5 < 360) assert.ok(width > 1.5 * movie.width, `${movie.name}: ${width} px on the phone`);
        const landing = waitForLanding(p, c, { targetOf: (f) => (f === p.mainFrame() ? '_top' : f.name()) });
        await logIn(p.mainFrame(), user.name, user.password, { click: user.name === 'bob' }, p);
        const { url, target } = await landing;
        assert.equal(url, `${base('127.0.0.1')}/${user.urls[0]}`, `${user.name} on the phone`);
        assert.equal(target, onPhone[user.target], `${user.name} on the phone`);
      }
      await p.goto(`${base('127.0.0.1')}/${movie.name}-page.html`);
      await logIn(p.mainFrame(), movie.wrong.name, movie.wrong.password, {}, p);
      await p.waitForSelector('#gw-k', { timeout: 15000 });
      await p.tap('#gw-k');
      await p.waitForSelector('#gw-u', { state: 'visible' });
    });
  }
});

test('a link that would run script is not followed: the login fails instead', async () => {
  const movie = movies[0];
  const frame = await openFramed(movie);
  await logIn(frame, movie.scriptLink.name, movie.scriptLink.password);
  await frame.waitForSelector('#gw-k', { timeout: 15000 });
  assert.equal(await page.title(), 'top');
});

test('Tab goes from the user name to the password to the button; the fields carry autocomplete hints', async () => {
  const frame = await openFramed(movies[0]);
  await frame.click('#gw-u');
  const order = [];
  for (let i = 0; i < 2; i++) {
    await page.keyboard.press('Tab');
    order.push(await frame.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ['gw-p', 'gw-go']);
  assert.equal(await frame.getAttribute('#gw-u', 'autocomplete'), 'username');
  assert.equal(await frame.getAttribute('#gw-p', 'autocomplete'), 'current-password');
  assert.equal(await frame.getAttribute('#gw-p', 'type'), 'password');
});

test('on a plain-http page (no Web Crypto) the script derives the key itself', async () => {
  const movie = movies[0];
  const frame = await openFramed(movie, 'plain.test');
  assert.equal(await frame.evaluate(() => window.isSecureContext), false);
  const landing = nextLanding(60000);
  await logIn(frame, movie.users[0].name, movie.users[0].password);
  assert.equal((await landing).url, `${base('plain.test')}/${movie.users[0].urls[0]}`);
});

test('the page loads only itself and its picture, under a policy that allows nothing else', async () => {
  const movie = movies[0];
  const requested = [];
  const onRequest = (r) => requested.push(new URL(r.url()).pathname);
  const violations = [];
  page.on('request', onRequest);
  page.on('console', (m) => { if (/Content Security Policy/i.test(m.text())) violations.push(m.text()); });
  await page.goto(`${base('127.0.0.1')}/${movie.name}-page.html`);
  await page.waitForSelector('#gw-u');
  await logIn(page.mainFrame(), movie.wrong.name, movie.wrong.password);
  await page.waitForSelector('#gw-k', { timeout: 15000 });
  await page.click('#gw-k');
  page.off('request', onRequest);
  assert.deepEqual([...new Set(requested)].sort(),
    [`/page/${movie.name}-page-button.png`, `/page/${movie.name}-page.html`]);
  assert.deepEqual(violations, []);
  assert.deepEqual(outside, []);
  const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
  assert.match(policy, /default-src 'none'/);
  assert.match(policy, /script-src 'sha256-[A-Za-z0-9+/=]+';/);
  assert.doesNotMatch(policy, /unsafe/);
  assert.equal(await page.evaluate(() => typeof window.RufflePlayer), 'undefined', 'no player');
});

test('nothing of a user name, password or page is readable in the page', () => {
  // Plain, URL-encoded, base64, and as hex of UTF-8 (4 bytes and more: fewer
  // hex digits turn up in any random data) or of UTF-16.
  const forms = (s) => {
    const utf8 = Buffer.from(s, 'utf8');
    const list = [s, encodeURIComponent(s), utf8.toString('base64').replace(/=+$/, ''),
      Buffer.from(s, 'utf16le').swap16().toString('hex')];
    if (utf8.length >= 4) list.push(utf8.toString('hex'));
    return list;
  };
  for (const movie of movies) {
    const text = readFileSync(join(fixtureDir, `${movie.name}-page.html`), 'latin1');
    const secrets = new Set(['not-this.html', 'target-']);
    for (const user of movie.users) for (const s of [user.name, user.password, user.urls[0]]) secrets.add(s);
    // Hex words ("abc", "def") are everywhere in hex data (and in "undefined").
    for (const secret of [...secrets].filter((s) => !/^[0-9a-f]+$/.test(s)))
      for (const form of forms(secret))
        assert.ok(!text.includes(form), `${movie.name}: ${secret} as ${form}`);
  }
});

// ---- the page beside the movie ---------------------------------------------

const inkLike = (ink) => (p) => Math.abs(p[0] - ink[0]) + Math.abs(p[1] - ink[1]) + Math.abs(p[2] - ink[2]) < 200;
const dark = (p) => p[0] < 90 && p[1] < 90 && p[2] < 90;

// The bounding box of the pixels in rect that pass.
function bounds(img, [x, y, w, h], pass) {
  let box = null;
  for (let j = Math.max(0, y); j < Math.min(img.height, y + h); j++)
    for (let i = Math.max(0, x); i < Math.min(img.width, x + w); i++)
      if (pass(img.pixel(i, j))) {
        box = box || [i, j, i, j];
        box = [Math.min(box[0], i), Math.min(box[1], j), Math.max(box[2], i), Math.max(box[3], j)];
      }
  return box;
}

// The login where the page shows it: the HTML5 page centres it, the movie's
// test page puts it in the corner.
async function shoot(movie, url, ready, file) {
  await page.goto(url);
  await ready();
  await page.mouse.move(790, 490);
  await page.waitForTimeout(300);
  const { x, y } = await page.evaluate(() => document.getElementById('gw-s')?.getBoundingClientRect() || { x: 0, y: 0 });
  assert.ok(Number.isInteger(x) && Number.isInteger(y), `${movie.name}: the login lies on whole pixels (${x}, ${y})`);
  const png = await page.screenshot({ clip: { x, y, width: movie.width, height: movie.height } });
  writeFileSync(join(shots, file), png);
  return decodePng(png);
}

const stage = async (movie) =>
  decodePng(await page.screenshot({ clip: { x: 0, y: 0, width: movie.width, height: movie.height } }));

async function waitForStage(movie, check, what) {
  for (let end = Date.now() + 20000; ;) {
    if (check(await stage(movie))) return;
    assert.ok(Date.now() < end, `${movie.name}: ${what} did not appear`);
    await page.waitForTimeout(100);
  }
}

const white = (p) => p[0] > 240 && p[1] > 240 && p[2] > 240;
const backGrey = (movie) => (p) => p.every((v, i) => Math.abs(v - movie.back.rgb[i]) <= 20);
const centre = ([x, y, w, h]) => [Math.round(x + w / 2), Math.round(y + h / 2)];

// The movie in Ruffle with its fields showing.
async function movieShows(movie) {
  await page.waitForFunction(() => window.movieLoaded, null, { timeout: 30000 });
  await waitForStage(movie, (img) => white(img.pixel(...centre(movie.boxes[0].field))), 'frame 1');
}

// Both frames of page and movie: every field, caption, button and the
// failure message within a pixel, the colours the same.
test('the page and the movie place every field and caption within a pixel, in the same colours', async () => {
  let largest = 0;
  for (const movie of movies) {
    const pageUrl = `${base('127.0.0.1')}/${movie.name}-page.html`;
    const movieUrl = `${base('127.0.0.1')}/${movie.name}.html`;
    const compare = (what, [html, flash], rect, pass) => {
      const a = bounds(html, rect, pass), b = bounds(flash, rect, pass);
      assert.ok(a && b, `${movie.name}: ${what} found in both`);
      const diff = Math.max(...a.map((v, i) => Math.abs(v - b[i])));
      console.log(`# ${movie.name} ${what}: page ${a} movie ${b} (${diff} px)`);
      largest = Math.max(largest, diff);
      assert.ok(diff <= 1, `${movie.name}: ${what} differs by ${diff} px`);
    };
    const sameColour = (what, [html, flash], at) =>
      assert.deepEqual(html.pixel(...at), flash.pixel(...at), `${movie.name}: ${what} colour`);

    const first = [await shoot(movie, pageUrl, () => page.waitForSelector('#gw-u'), `${movie.name}-html5.png`),
      await shoot(movie, movieUrl, () => movieShows(movie), `${movie.name}-movie.png`)];
    for (const [i, box] of movie.boxes.entries()) {
      const [x, y, w, h] = box.field;
      compare(`field ${i} border`, first, [x - 3, y - 3, w + 6, h + 6], dark);
      compare(`caption ${i}`, first, box.caption, inkLike(movie.ink));
    }
    compare('button', first, movie.button.rect, (p) => Math.abs(p[1] - movie.button.plate.rgb[1]) < 30 && p[0] < 60);
    sameColour('background', first, [movie.width - 2, movie.height - 2]);
    sameColour('field', first, movie.boxes[0].field.slice(0, 2).map((v) => v + 8));
    sameColour('button', first, movie.button.plate.at);

    const [bx, by] = movie.back.rect;
    const backShows = (img) => backGrey(movie)(img.pixel(bx + 6, by + 10));
    const second = [
      await shoot(movie, pageUrl, async () => {
        await page.fill('#gw-u', movie.wrong.name);
        await page.fill('#gw-p', movie.wrong.password);
        await page.press('#gw-p', 'Enter');
        await page.waitForSelector('#gw-k', { timeout: 15000 });
      }, `${movie.name}-html5-failed.png`),
      await shoot(movie, movieUrl, async () => {
        await movieShows(movie);
        await page.waitForTimeout(300); // typing right after the first frame shows is sometimes lost
        const found = { origin: { x: 0, y: 0 }, screen: () => stage(movie) };
        await logInToMovie(page, { fields: movie.boxes.map((b) => b.field), button: movie.button.rect }, found,
          movie.wrong.name, movie.wrong.password);
        await waitForStage(movie, backShows, 'frame 2');
      }, `${movie.name}-movie-failed.png`),
    ];
    compare('failure message', second, [0, 0, movie.width, movie.height], inkLike(movie.ink));
    const [x, y, w, h] = movie.back.rect;
    compare('back button', second, [x - 3, y - 3, w + 6, h + 6], backGrey(movie));
    sameColour('background', second, [movie.width - 2, movie.height - 2]);
  }
  console.log(`# largest difference between page and movie: ${largest} px`);
});
