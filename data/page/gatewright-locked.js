// Gatewright locked pages: the loader that stands in for a protected page.
//
// The page's own HTML is in the element #gw-d, AES-256-GCM under its area's
// key (base64: 12-byte IV, cipher text, 16-byte tag). The login opens the page
// with the key in the address's fragment, "#gwk=" and 43 base64url
// characters, then "&" and the author's own fragment if the link had one. The
// fragment never reaches a server. This script takes the key out of the
// address at once (address bar and history), keeps it in this tab's
// sessionStorage under the area's name, so a reload and the other pages of
// the area open without a second login, and replaces this document with the
// decrypted page, which then loads its pictures, styles and scripts as the
// original would. Without a key, or with a wrong one, it shows the one
// sentence in #gw-l. It sends nothing anywhere.
(function () {
  'use strict';

  var data = document.getElementById('gw-d');
  var store = 'gatewright:' + data.getAttribute('data-area');
  // "#gwk=", the key, then "&" and the author's own fragment if any.
  var keyed = /^#gwk=([A-Za-z0-9_-]{43})(?:&([\s\S]*))?$/;
  var fragment = keyed.exec(location.hash);
  var rest = null;
  var key = null;

  function refuse() {
    document.getElementById('gw-l').hidden = false;
  }

  function bytes(base64) {
    var text = atob(base64.replace(/-/g, '+').replace(/_/g, '/').replace(/\s+/g, ''));
    var out = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) out[i] = text.charCodeAt(i);
    return out;
  }

  function remember(value) {
    try {
      if (value) sessionStorage.setItem(store, value);
      else sessionStorage.removeItem(store);
    } catch (e) { /* storage refused: the key lasts this page only */ }
  }


  // AES-256-GCM in script, for sites on plain http: browsers offer Web
  // Crypto to secure pages only, and a visitor who logged in on such a site
  // must still reach the page. Throws when the tag does not match.
  function openSealed(keyBytes, box) {
    var sbox = new Uint8Array(256);
    var t0 = new Uint32Array(256), t1 = new Uint32Array(256), t2 = new Uint32Array(256), t3 = new Uint32Array(256);
    var p = 1, q = 1, i;
    function rotl8(x, n) { return ((x << n) | (x >>> (8 - n))) & 0xff; }
    do {
      p = (p ^ (p << 1) ^ (p & 0x80 ? 0x1b : 0)) & 0xff;
      q ^= q << 1; q ^= q << 2; q ^= q << 4; q &= 0xff;
      if (q & 0x80) q ^= 0x09;
      sbox[p] = q ^ rotl8(q, 1) ^ rotl8(q, 2) ^ rotl8(q, 3) ^ rotl8(q, 4) ^ 0x63;
    } while (p !== 1);
    sbox[0] = 0x63;
    for (i = 0; i < 256; i++) {
      var s = sbox[i], s2 = ((s << 1) ^ (s & 0x80 ? 0x1b : 0)) & 0xff;
      var w = ((s2 << 24) | (s << 16) | (s << 8) | (s2 ^ s)) >>> 0;
      t0[i] = w;
      t1[i] = ((w >>> 8) | (w << 24)) >>> 0;
      t2[i] = ((w >>> 16) | (w << 16)) >>> 0;
      t3[i] = ((w >>> 24) | (w << 8)) >>> 0;
    }
    function sub(x) {
      return ((sbox[x >>> 24] << 24) | (sbox[(x >>> 16) & 255] << 16) | (sbox[(x >>> 8) & 255] << 8) | sbox[x & 255]) >>> 0;
    }
    var rk = new Uint32Array(60), rcon = 1;
    for (i = 0; i < 8; i++)
      rk[i] = ((keyBytes[4 * i] << 24) | (keyBytes[4 * i + 1] << 16) | (keyBytes[4 * i + 2] << 8) | keyBytes[4 * i + 3]) >>> 0;
    for (i = 8; i < 60; i++) {
      var t = rk[i - 1];
      if (i % 8 === 0) {
        t = (sub(((t << 8) | (t >>> 24)) >>> 0) ^ (rcon << 24)) >>> 0;
        rcon = ((rcon << 1) ^ (rcon & 0x80 ? 0x1b : 0)) & 0xff;
      } else if (i % 8 === 4) {
        t = sub(t);
      }
      rk[i] = (rk[i - 8] ^ t) >>> 0;
    }
    var out = new Uint32Array(4);
    function encrypt(a, b, c, d) {
      a ^= rk[0]; b ^= rk[1]; c ^= rk[2]; d ^= rk[3];
      for (var r = 1; r < 14; r++) {
        var e = t0[a >>> 24] ^ t1[(b >>> 16) & 255] ^ t2[(c >>> 8) & 255] ^ t3[d & 255] ^ rk[4 * r];
        var f = t0[b >>> 24] ^ t1[(c >>> 16) & 255] ^ t2[(d >>> 8) & 255] ^ t3[a & 255] ^ rk[4 * r + 1];
        var g = t0[c >>> 24] ^ t1[(d >>> 16) & 255] ^ t2[(a >>> 8) & 255] ^ t3[b & 255] ^ rk[4 * r + 2];
        var h = t0[d >>> 24] ^ t1[(a >>> 16) & 255] ^ t2[(b >>> 8) & 255] ^ t3[c & 255] ^ rk[4 * r + 3];
        a = e; b = f; c = g; d = h;
      }
      out[0] = ((sbox[a >>> 24] << 24) | (sbox[(b >>> 16) & 255] << 16) | (sbox[(c >>> 8) & 255] << 8) | sbox[d & 255]) ^ rk[56];
      out[1] = ((sbox[b >>> 24] << 24) | (sbox[(c >>> 16) & 255] << 16) | (sbox[(d >>> 8) & 255] << 8) | sbox[a & 255]) ^ rk[57];
      out[2] = ((sbox[c >>> 24] << 24) | (sbox[(d >>> 16) & 255] << 16) | (sbox[(a >>> 8) & 255] << 8) | sbox[b & 255]) ^ rk[58];
      out[3] = ((sbox[d >>> 24] << 24) | (sbox[(a >>> 16) & 255] << 16) | (sbox[(b >>> 8) & 255] << 8) | sbox[c & 255]) ^ rk[59];
    }
    function word(bytesIn, at) {
      return ((bytesIn[at] << 24) | (bytesIn[at + 1] << 16) | (bytesIn[at + 2] << 8) | bytesIn[at + 3]) >>> 0;
    }
    if (box.length < 28) throw new Error('short');
    var body = box.subarray(12, box.length - 16), tag = box.subarray(box.length - 16);
    encrypt(0, 0, 0, 0);
    var h0 = out[0], h1 = out[1], h2 = out[2], h3 = out[3];
    // GHASH over the cipher text, then its length in bits.
    var x0 = 0, x1 = 0, x2 = 0, x3 = 0;
    function multiply() {
      var z0 = 0, z1 = 0, z2 = 0, z3 = 0, v0 = h0, v1 = h1, v2 = h2, v3 = h3;
      var xs = [x0, x1, x2, x3];
      for (var n = 0; n < 4; n++) {
        var xw = xs[n];
        for (var bit = 31; bit >= 0; bit--) {
          if ((xw >>> bit) & 1) { z0 ^= v0; z1 ^= v1; z2 ^= v2; z3 ^= v3; }
          var low = v3 & 1;
          v3 = (v3 >>> 1) | (v2 << 31); v2 = (v2 >>> 1) | (v1 << 31); v1 = (v1 >>> 1) | (v0 << 31); v0 >>>= 1;
          if (low) v0 ^= 0xe1000000;
        }
      }
      x0 = z0 >>> 0; x1 = z1 >>> 0; x2 = z2 >>> 0; x3 = z3 >>> 0;
    }
    var padded = new Uint8Array(16), at;
    for (at = 0; at < body.length; at += 16) {
      var block = body.subarray(at, at + 16);
      if (block.length < 16) { padded.fill(0); padded.set(block); block = padded; }
      x0 ^= word(block, 0); x1 ^= word(block, 4); x2 ^= word(block, 8); x3 ^= word(block, 12);
      multiply();
    }
    var bits = body.length * 8;
    x2 ^= Math.floor(bits / 4294967296); x3 ^= bits >>> 0;
    multiply();
    var n0 = word(box, 0), n1 = word(box, 4), n2 = word(box, 8);
    encrypt(n0, n1, n2, 1);
    var diff = (out[0] ^ x0 ^ word(tag, 0)) | (out[1] ^ x1 ^ word(tag, 4)) |
      (out[2] ^ x2 ^ word(tag, 8)) | (out[3] ^ x3 ^ word(tag, 12));
    if (diff !== 0) throw new Error('tag');
    var plain = new Uint8Array(body.length), counter = 1;
    for (at = 0; at < body.length; at += 16) {
      counter = (counter + 1) >>> 0;
      encrypt(n0, n1, n2, counter);
      for (var k = 0; k < 16 && at + k < body.length; k++)
        plain[at + k] = body[at + k] ^ ((out[k >> 2] >>> (24 - 8 * (k & 3))) & 255);
    }
    return plain.buffer;
  }

  // Takes the key out of the address; the author's own fragment stays.
  function withoutKey(found) {
    var own = found[2] === undefined ? null : found[2];
    history.replaceState(history.state, '', location.pathname + location.search + (own === null ? '' : '#' + own));
    return own;
  }

  if (fragment) {
    key = fragment[1];
    rest = withoutKey(fragment);
  } else {
    try { key = sessionStorage.getItem(store); } catch (e) { key = null; }
  }
  if (!key) return refuse();

  // The document may be replaced only once this page is parsed to its end:
  // while its parser runs, Chromium ignores document.open and writes into
  // this page instead.
  var parsed = new Promise(function (resolve) {
    function later() { setTimeout(resolve, 0); }
    if (document.readyState === 'complete') later();
    else window.addEventListener('load', later);
  });
  var sealed = bytes(data.textContent);
  var subtle = typeof crypto !== 'undefined' && crypto.subtle;
  var opened = subtle
    ? subtle.importKey('raw', bytes(key + '='), { name: 'AES-GCM' }, false, ['decrypt'])
      .then(function (aes) {
        return subtle.decrypt({ name: 'AES-GCM', iv: sealed.subarray(0, 12) }, aes, sealed.subarray(12));
      })
    : new Promise(function (resolve) { resolve(openSealed(bytes(key + '='), sealed)); });
  opened
    .then(function (plain) {
      return parsed.then(function () { return plain; });
    })
    .then(function (plain) {
      remember(key);
      var text;
      try {
        text = new TextDecoder(data.getAttribute('data-charset')).decode(plain);
      } catch (e) {
        text = new TextDecoder('utf-8').decode(plain);
      }
      document.open();
      document.write(text);
      document.close();
      // A login into a window that shows this page already only changes
      // the fragment: the page stays, the key leaves the address again.
      // (Listeners added before document.open are gone by now.)
      window.addEventListener('hashchange', function () {
        var again = keyed.exec(location.hash);
        if (again) withoutKey(again);
      });
      if (rest) {
        var name = rest;
        try { name = decodeURIComponent(rest); } catch (e) { /* as it is */ }
        var target = document.getElementById(name) || document.getElementsByName(name)[0];
        if (target) target.scrollIntoView();
      }
    }, function () {
      // A key kept from an older publication no longer opens the page.
      if (!fragment) remember(null);
      refuse();
    });
})();
