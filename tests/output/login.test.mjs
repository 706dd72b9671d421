// Plays the exported login movies in Ruffle inside Debian's chromium: the
// right user and password open the right page in the right target, a wrong
// pair shows the failure frame whose back button returns to a working login,
// and frame 1 looks the way the document laid it out.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { decodePng, launchLocalBrowser, nextLanding as waitForLanding, ruffleDir, startServer } from '../support/browser/browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const fixtureDir = process.env.GW_FIXTURES;
if (!fixtureDir || !existsSync(join(fixtureDir, 'manifest.json')))
  throw new Error('GW_FIXTURES must name a folder written by gw_make_fixtures');
const { movies } = JSON.parse(readFileSync(join(fixtureDir, 'manifest.json'), 'utf8'));
const shots = join(fixtureDir, 'screens');
mkdirSync(shots, { recursive: true });

let server, context, page, profile;
let refused = [];

before(async () => {
  server = await startServer({ ruffleDir, fixtureDir, movies });
  profile = mkdtempSync(join(tmpdir(), 'gw-e2e-profile-'));
  ({ context, page, refused } = await launchLocalBrowser(profile, { width: 800, height: 400 }));
});

after(async () => {
  await context?.close();
  await server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
  if (refused.length) console.log(`# refused outside requests: ${refused.join(', ')}`);
});

// ---- pixels --------------------------------------------------------------

async function screen(movie, saveAs) {
  const png = await page.screenshot({ clip: { x: 0, y: 0, width: movie.width, height: movie.height } });
  if (saveAs) writeFileSync(join(shots, saveAs), png);
  return decodePng(png);
}

const near = (a, b, tolerance) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);
const dark = (p) => p[0] < 90 && p[1] < 90 && p[2] < 90;
const white = (p) => near(p, [255, 255, 255], 12);

function count(img, [x, y, w, h], predicate) {
  let n = 0;
  for (let j = Math.max(0, y); j < Math.min(img.height, y + h); j++)
    for (let i = Math.max(0, x); i < Math.min(img.width, x + w); i++) if (predicate(img.pixel(i, j))) n++;
  return n;
}

// The inside of a field, clear of its border and of the text's first pixels.
const interior = ([x, y, w, h]) => [x + 3, y + 3, w - 6, h - 6];
const centre = ([x, y, w, h]) => [Math.round(x + w / 2), Math.round(y + h / 2)];

function looksLikeFrame1(img, movie) {
  return movie.boxes.every((b) => white(img.pixel(...centre(b.field)))) &&
    near(img.pixel(...movie.button.plate.at), movie.button.plate.rgb, 40);
}

function looksLikeFrame2(img, movie) {
  const [x, y] = movie.back.rect;
  return near(img.pixel(x + 6, y + 10), movie.back.rgb, 20) &&
    !white(img.pixel(...centre(movie.boxes[0].field)));
}

async function waitFor(movie, check, what, timeout = 20000) {
  const end = Date.now() + timeout;
  let img;
  while (Date.now() < end) {
    img = await screen(movie);
    if (check(img, movie)) return img;
    await page.waitForTimeout(100);
  }
  await screen(movie, `${movie.name}-timeout.png`);
  assert.fail(`${movie.name}: ${what} did not appear (see screens/${movie.name}-timeout.png)`);
}

// ---- driving the movie ---------------------------------------------------

async function openMovie(movie) {
  await page.goto(`${server.origin}/page/${movie.name}.html`);
  await page.waitForFunction(() => window.movieLoaded || window.movieError, null, { timeout: 30000 });
  const error = await page.evaluate(() => window.movieError);
  assert.equal(error, undefined, `${movie.name} did not load`);
  await waitFor(movie, looksLikeFrame1, 'frame 1');
  // Typing right after the first frame shows is sometimes lost by the player.
  await page.waitForTimeout(300);
}

async function typeInto(movie, field, text) {
  const [x, y, w, h] = field;
  const at = [x + Math.min(20, w / 2), y + h / 2];
  for (let attempt = 0; attempt < 4; attempt++) {
    await page.mouse.move(at[0], at[1]);
    await page.waitForTimeout(60);
    await page.mouse.click(at[0], at[1]);
    await page.waitForTimeout(120);
    // A field keeps its text when the movie comes back to frame 1.
    await page.keyboard.press('End');
    for (let i = 0; i < 16; i++) await page.keyboard.press('Backspace');
    await page.waitForTimeout(60);
    if (count(await screen(movie), interior(field), dark) > 0) continue;
    await page.keyboard.type(text, { delay: 25 });
    await page.waitForTimeout(150);
    if (count(await screen(movie), interior(field), dark) > 0) return;
  }
  assert.fail(`${movie.name}: typing into the field at ${field} showed nothing`);
}

async function login(movie, name, password) {
  await typeInto(movie, movie.boxes[0].field, name);
  await typeInto(movie, movie.boxes[1].field, password);
  const [bx, by] = movie.button.plate.at;
  await page.mouse.move(bx, by);
  await page.waitForTimeout(60);
  await page.mouse.click(bx, by);
}

// Where the next page named target-*.html opens: this page (_self), a new
// window (_blank) or the frame of that name.
const nextLanding = () => waitForLanding(page, context);

// ---- the cases -------------------------------------------------------------

for (const movie of movies) {
  describe(`${movie.name} login movie`, () => {
    test('frame 1 shows fields, captions and button where the layout puts them', async () => {
      await openMovie(movie);
      const img = await screen(movie, `${movie.name}-frame1.png`);
      const back = movie.background;
      assert.ok(near(img.pixel(movie.width - 1, movie.height - 1), back, 6), 'background in the corner');
      for (const [i, box] of movie.boxes.entries()) {
        const [x, y, w, h] = box.field;
        assert.equal(count(img, interior(box.field), (p) => !white(p)), 0, `field ${i} interior is white`);
        // Black border on the computed rectangle (one pixel either way), the
        // movie's background just outside it.
        assert.ok(count(img, [x - 1, y + 2, 3, h - 4], dark) >= h - 4, `field ${i} left border`);
        assert.ok(count(img, [x + w - 1, y + 2, 3, h - 4], dark) >= h - 4, `field ${i} right border`);
        assert.ok(count(img, [x + 2, y - 1, w - 4, 3], dark) >= w - 4, `field ${i} top border`);
        assert.ok(count(img, [x + 2, y + h - 1, w - 4, 3], dark) >= w - 4, `field ${i} bottom border`);
        assert.ok(near(img.pixel(x + w + 2, y + h / 2), back, 6), `field ${i} ends at its width`);
        assert.ok(near(img.pixel(x + w / 2, y + h + 2), back, 6), `field ${i} ends at its height`);
        assert.ok(count(img, box.caption, (p) => near(p, movie.ink, 60)) > 15, `caption ${i} ink`);
        assert.equal(count(img, box.caption, white), 0, `caption ${i} area has no field in it`);
      }
      const { plate, bar, keyed, rect } = movie.button;
      assert.ok(near(img.pixel(...plate.at), plate.rgb, 40), 'button plate colour');
      assert.ok(near(img.pixel(...bar.at), bar.rgb, 40), 'button bar colour');
      assert.ok(near(img.pixel(...keyed.at), back, 12), 'transparent colour shows the background');
      const magenta = (p) => p[0] > 180 && p[1] < 90 && p[2] > 180;
      assert.equal(count(img, rect, magenta), 0, 'no key colour left in the button');
    });

    for (const user of movie.users) {
      test(`${user.name}/${user.password} opens ${user.urls.join(' or ')} in ${user.target}`, async () => {
        await openMovie(movie);
        const landing = nextLanding();
        await login(movie, user.name, user.password);
        const { url, target } = await landing;
        assert.ok(user.urls.some((u) => url === `${server.origin}/page/${u}`), `opened ${url}`);
        assert.equal(target, user.target);
        if (user.collides) console.log(`# ${movie.name}: ${user.name}/${user.password} opened ${url}`);
      });
    }

    test('a wrong pair shows the message; Back returns to a login that works', async () => {
      await openMovie(movie);
      await login(movie, movie.wrong.name, movie.wrong.password);
      const img = await waitFor(movie, looksLikeFrame2, 'frame 2');
      await page.waitForTimeout(200);
      await screen(movie, `${movie.name}-frame2.png`);
      assert.ok(count(img, [0, 0, movie.width, movie.height], (p) => near(p, movie.ink, 60)) > 30,
        'the message is drawn in the caption colour');
      const [x, y, w, h] = movie.back.rect;
      await page.mouse.move(x + w / 2, y + h / 2);
      await page.waitForTimeout(60);
      await page.mouse.click(x + w / 2, y + h / 2);
      await waitFor(movie, looksLikeFrame1, 'frame 1 after Back');
      await page.waitForTimeout(300);
      const user = movie.users[0];
      const landing = nextLanding();
      await login(movie, user.name, user.password);
      const { url, target } = await landing;
      assert.equal(url, `${server.origin}/page/${user.urls[0]}`);
      assert.equal(target, user.target);
    });
  });
}
