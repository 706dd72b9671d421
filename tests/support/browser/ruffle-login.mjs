// Driving a login movie that Ruffle plays inside a page: a browser that
// reaches only this machine, and a login through the movie's own fields.
import { chromium } from 'playwright-core';
import { decodePng } from './png.mjs';

// Headless Debian chromium with its own profile folder. Every request to a
// host other than 127.0.0.1 is refused and its address kept in `refused`.
// plainHost: a name that also reaches 127.0.0.1, without being a secure
// context as 127.0.0.1 is (plain http: no Web Crypto). phone: a phone's
// screen (touch, the page's viewport honoured, device scale 2).
export async function launchLocalBrowser(profileDir, viewport = { width: 800, height: 500 }, { plainHost, phone } = {}) {
  const context = await chromium.launchPersistentContext(profileDir, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...(plainHost ? [`--host-resolver-rules=MAP ${plainHost} 127.0.0.1`] : [])],
    viewport,
    deviceScaleFactor: phone ? 2 : 1,
    ...(phone ? { isMobile: true, hasTouch: true } : {}),
  });
  const refused = [];
  await context.route('**/*', (route) => {
    const url = new URL(route.request().url());
    if (url.hostname === '127.0.0.1' || url.hostname === plainHost) return route.continue();
    refused.push(url.href);
    return route.abort();
  });
  const page = context.pages()[0] || (await context.newPage());
  return { context, page, refused };
}

const near = (a, b, t) => a.every((v, i) => Math.abs(v - b[i]) <= t);
const white = (p) => near(p, [255, 255, 255], 12);
const dark = (p) => p[0] < 90 && p[1] < 90 && p[2] < 90;

function darkIn(img, [x, y, w, h]) {
  let n = 0;
  for (let j = y + 3; j < y + h - 3; j++) for (let i = x + 3; i < x + w - 3; i++) if (dark(img.pixel(i, j))) n++;
  return n;
}

// The player Ruffle put where the page's OBJECT or EMBED was: its box on the
// page, once the movie's fields show. movie: { width, height, fields } with
// the two fields as [x, y, w, h] in the movie's pixels.
//
// page: a playwright page, or any driver with evaluate(fn), mouse.click(x, y),
// keyboard.press(key) and keyboard.type(text, { delay }) whose grab(clip)
// gives the decoded screenshot of clip (the other engines' drivers).
export async function findLoginMovie(page, movie) {
  const playerBox = () => page.evaluate(() => {
    const r = document.querySelector('ruffle-object, ruffle-embed')?.getBoundingClientRect();
    return r ? { x: r.x, y: r.y, width: r.width, height: r.height } : null;
  });
  let box;
  for (const end = Date.now() + 30000; !(box = await playerBox());) {
    if (Date.now() > end) throw new Error('no player on the page');
    await sleep(100);
  }
  const origin = { x: Math.round(box.x), y: Math.round(box.y) };
  const clip = { ...origin, width: movie.width, height: movie.height };
  const screen = async () => (page.grab ? page.grab(clip) : decodePng(await page.screenshot({ clip })));
  const end = Date.now() + 60000; // a first start compiles the player: slow on a busy machine
  for (;;) {
    const img = await screen();
    if (movie.fields.every(([x, y, w, h]) => white(img.pixel(Math.round(x + w / 2), Math.round(y + h / 2))))) break;
    if (Date.now() > end) throw new Error('the login fields did not appear');
    await sleep(100);
  }
  // Typing right after the first frame shows is sometimes lost by the player.
  await sleep(300);
  return { box, origin, screen };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Types the pair into the movie's fields and presses its button
// (movie.button: [x, y, w, h]).
export async function logIn(page, movie, found, name, password) {
  const { origin, screen } = found;
  const typeInto = async (field, text) => {
    const [x, y, w, h] = field;
    const at = [origin.x + x + Math.min(20, w / 2), origin.y + y + h / 2];
    for (let attempt = 0; attempt < 4; attempt++) {
      await page.mouse.click(at[0], at[1]);
      await sleep(120);
      await page.keyboard.press('End');
      for (let i = 0; i < 16; i++) await page.keyboard.press('Backspace');
      await page.keyboard.type(text, { delay: 25 });
      await sleep(150);
      if (darkIn(await screen(), field) > 0) return;
    }
    throw new Error(`typing into the field at ${field} showed nothing`);
  };
  await typeInto(movie.fields[0], name);
  await typeInto(movie.fields[1], password);
  const [bx, by, bw, bh] = movie.button;
  await page.mouse.click(origin.x + bx + bw / 2, origin.y + by + bh / 2);
}
