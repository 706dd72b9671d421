// The login script that login pages load beside the player: its own
// SHA-256 path and its Web Crypto path give what node's crypto gives for
// PBKDF2-HMAC-SHA256, and the movie's two calls behave as the movie expects.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pbkdf2Sync } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const here = dirname(fileURLToPath(import.meta.url));
const source = readFileSync(join(here, '../../../data/page/gatewright-login.js'), 'utf8');

// Node keeps running while a message port listens; a page's would not.
class PageChannel {
  constructor() {
    const channel = new MessageChannel();
    this.port2 = channel.port2;
    this.port1 = { set onmessage(handler) { channel.port1.onmessage = handler; channel.port1.unref(); } };
  }
}

// A page's timers do not outlive it either.
const pageTimeout = (fn, ms) => setTimeout(fn, ms).unref();

// A page of its own: secure (Web Crypto) or not (our SHA-256); a document
// with nothing in it.
function loadPage(secure, extra = {}) {
  const page = {
    TextEncoder, MessageChannel: PageChannel, setTimeout: pageTimeout, Uint8Array, Int32Array, DataView, Promise,
    Math, Date, crypto: globalThis.crypto, isSecureContext: secure,
    document: { addEventListener() {}, activeElement: null }, navigator: { userAgent: 'node' }, open: () => null,
    addEventListener() {}, ...extra,
  };
  page.window = page;
  vm.runInNewContext(source, page);
  return page;
}

const hex = (bytes) => Buffer.from(bytes).toString('hex');
const expected = (text, saltHex, iterations) =>
  pbkdf2Sync(Buffer.from(text, 'utf8'), Buffer.from(saltHex, 'hex'), iterations, 32, 'sha256').toString('hex');

// Keys of every length class HMAC treats apart: empty, short, one block,
// longer than a block (hashed first), and text outside ASCII.
const cases = [
  ['', '00112233445566778899aabbccddeeff', 1],
  ['alicesecret', '00112233445566778899aabbccddeeff', 2],
  ['x'.repeat(64), 'ffeeddccbbaa99887766554433221100', 1000],
  ['long'.repeat(40), '0f', 3],
  ['Zoë€ñ', '0123456789abcdef0123456789abcdef', 4097],
];

async function viaMovieCalls(page, saltHex, iterations, text) {
  const ticket = page.gatewrightDerive(saltHex, iterations, text);
  assert.equal(typeof ticket, 'number');
  for (let i = 0; i < 2000; i++) {
    const r = page.gatewrightDerived(ticket);
    if (r !== 0) return r;
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
  throw new Error('no key');
}

for (const secure of [false, true]) {
  test(`the ${secure ? 'Web Crypto' : 'script'} path derives what node's crypto derives`, async () => {
    const page = loadPage(secure);
    for (const [text, salt, iterations] of cases)
      assert.equal(await viaMovieCalls(page, salt, iterations, text), expected(text, salt, iterations),
        `${text} / ${salt} / ${iterations}`);
  });
}

test('the script path stays in slices and agrees at the login count', async () => {
  // Slices end in timeouts here, so the test's own timer gets its turns.
  const page = loadPage(false, { MessageChannel: undefined });
  let turns = 0;
  const ticker = setInterval(() => turns++, 5);
  const key = await page.gatewrightDeriveScript(Buffer.from('user1pass1'), Buffer.from('a1b2c3d4', 'hex'), 600000);
  clearInterval(ticker);
  assert.equal(hex(key), expected('user1pass1', 'a1b2c3d4', 600000));
  assert.ok(turns > 2, `the page got ${turns} turns while the script derived`);
});

test('malformed calls fail at once, unknown or collected tickets answer ""', async () => {
  const page = loadPage(false);
  for (const args of [['xyz', 1, 'a'], ['0011', 0, 'a'], ['0011', 1.5, 'a'], ['0011', 2e7, 'a'],
    ['0011', 1, 5], ['0011', 1, 'a'.repeat(5000)], [undefined, 1, 'a']]) {
    const ticket = page.gatewrightDerive(...args);
    assert.equal(page.gatewrightDerived(ticket), '', JSON.stringify(args));
  }
  assert.equal(page.gatewrightDerived(9999), '');
  const ticket = page.gatewrightDerive('0011', 1, 'a');
  await viaMovieCalls(page, '0011', 1, 'a');
  await new Promise((resolve) => setTimeout(resolve, 20));
  const first = page.gatewrightDerived(ticket);
  assert.equal(first, expected('a', '0011', 1));
  assert.equal(page.gatewrightDerived(ticket), '', 'a key is handed out once');
});
