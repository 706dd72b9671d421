// The locked page's loader script run in node against pages sealed by node's
// own AES-256-GCM: once with Web Crypto, once without (as browsers run it on
// a plain-http site, where the script opens the page itself). Lengths around
// the 16-byte blocks, and a changed byte in the cipher text or the tag, which
// must show the "please log in" sentence instead of a page. And a login
// into a window that shows the page already.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';
import { readFileSync } from 'node:fs';
import { createCipheriv, randomBytes, webcrypto } from 'node:crypto';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const script = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../data/page/gatewright-locked.js'), 'utf8');

// Runs the loader on one sealed page; resolves with the text it wrote, or
// 'refused' when it showed the sentence.
function open(plain, { webCrypto, flip, seen = {} }) {
  const key = randomBytes(32);
  const iv = randomBytes(12);
  const cipher = createCipheriv('aes-256-gcm', key, iv);
  const sealed = Buffer.concat([iv, cipher.update(plain), cipher.final(), cipher.getAuthTag()]);
  if (flip !== undefined) sealed[flip < 0 ? sealed.length + flip : flip] ^= 0x20;
  return new Promise((resolve, reject) => {
    const written = [];
    const sentence = {
      set hidden(value) { if (!value) resolve('refused'); },
    };
    const document = {
      readyState: 'complete',
      getElementById: (id) => ({
        'gw-d': { textContent: sealed.toString('base64'), getAttribute: (n) => (n === 'data-area' ? 'a' : 'utf-8') },
        'gw-l': sentence,
      })[id] || null,
      getElementsByName: () => [],
      open() {},
      write(text) { written.push(text); },
      close() { resolve(written.join('')); },
    };
    vm.runInNewContext(script, {
      document,
      location: seen.location = { hash: `#gwk=${key.toString('base64url')}`, pathname: '/members/a.html', search: '' },
      history: { state: null, replaceState(state, title, url) { (seen.addresses ||= []).push(url); } },
      sessionStorage: { getItem: () => null, setItem() {}, removeItem() {} },
      window: { addEventListener(type, listener) { (seen.listeners ||= []).push([type, listener]); } },
      crypto: webCrypto ? webcrypto : { getRandomValues: (a) => webcrypto.getRandomValues(a) },
      setTimeout, TextDecoder, atob, Uint8Array, Uint32Array, Promise, Math, Error,
    });
    setTimeout(() => reject(new Error('the loader neither wrote nor refused')), 20000).unref();
  });
}

const page = (length) => Array.from({ length }, (_, i) => 'abcdefghijklmnopqrstuvwxyz<>é'[i % 29]).join('');

for (const webCrypto of [true, false]) {
  const how = webCrypto ? 'with Web Crypto' : 'without Web Crypto';
  test(`${how}: pages of every length around a block open byte for byte`, async () => {
    for (const length of [0, 1, 15, 16, 17, 32, 33, 1000, 70001]) {
      const text = page(length);
      assert.equal(await open(Buffer.from(text), { webCrypto }), text, `${length} characters`);
    }
  });
  test(`${how}: a changed byte anywhere shows the sentence, never a page`, async () => {
    const plain = Buffer.from(page(100));
    for (const flip of [0, 11, 12, 60, -17, -16, -1])
      assert.equal(await open(plain, { webCrypto, flip }), 'refused', `byte ${flip}`);
  });
}

test('a second login into a window that shows the page takes the key out of the address again', async () => {
  const seen = {};
  assert.equal(await open(Buffer.from('<p>page</p>'), { webCrypto: true, seen }), '<p>page</p>');
  assert.deepEqual(seen.addresses, ['/members/a.html']);
  seen.location.hash = `#gwk=${'B'.repeat(43)}&news`;
  for (const [type, listener] of seen.listeners) if (type === 'hashchange') listener();
  seen.location.hash = '#plain';
  for (const [type, listener] of seen.listeners) if (type === 'hashchange') listener();
  assert.deepEqual(seen.addresses, ['/members/a.html', '/members/a.html#news']);
});
