// The locked page's loader script run in node against pages sealed by node's
// own AES-256-GCM: once with Web Crypto, once without (as browsers run it on
// a plain-http site, where the script opens the page itself). Lengths around
// the 16-byte blocks, and a changed byte in the cipher text or the tag, which
// must show the "please log in" sentence instead of a page.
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
function open(plain, { webCrypto, flip }) {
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
      location: { hash: `#gwk=${key.toString('base64url')}`, pathname: '/members/a.html', search: '' },
      history: { state: null, replaceState() {} },
      sessionStorage: { getItem: () => null, setItem() {}, removeItem() {} },
      window: { addEventListener() {} },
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
