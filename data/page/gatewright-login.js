// Gatewright login pages: derives the key of a login movie for the movie.
//
// The movie (SWF 8, played by the Ruffle player beside this file) calls, via
// ExternalInterface:
//   gatewrightDerive(saltHex, iterations, text) -> ticket (a number)
//   gatewrightDerived(ticket) -> 0 while deriving, then the 32-byte
//     PBKDF2-HMAC-SHA256 of the text's UTF-8 bytes with the salt, as
//     lower-case hex ("" when it failed)
// and compares the key itself; this script sees only the typed text and the
// salt, keeps nothing once the movie has the key, and sends nothing anywhere.
// The HTML5 login page, which has no movie, checks the key with
//   gatewrightHmac(keyBytes, messageBytes) -> 32-byte HMAC-SHA256
// (Uint8Arrays), synchronous: a few short messages per login, and opens its
// destination with
//   gatewrightOpen(url, target, lineElement)
// as the movie's window.open calls are opened (see the windows a login
// opens, below).
// The browser's Web Crypto derives where the page has it (https, localhost);
// elsewhere our own SHA-256 does, in slices that keep the page responsive.
(function () {
  'use strict';

  var MAX_ITERATIONS = 10000000;
  var MAX_TEXT = 4096;
  var jobs = {};
  var nextTicket = 1;

  function hexToBytes(hex) {
    var out = new Uint8Array(hex.length / 2);
    for (var i = 0; i < out.length; i++) out[i] = parseInt(hex.substr(2 * i, 2), 16);
    return out;
  }

  function bytesToHex(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i++) s += (bytes[i] < 16 ? '0' : '') + bytes[i].toString(16);
    return s;
  }

  function utf8(text) {
    if (typeof TextEncoder !== 'undefined') return new TextEncoder().encode(text);
    var s = unescape(encodeURIComponent(text));
    var out = new Uint8Array(s.length);
    for (var i = 0; i < s.length; i++) out[i] = s.charCodeAt(i);
    return out;
  }

  // ---- SHA-256 on words ----------------------------------------------------

  var K = new Int32Array([
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2]);
  var IV = new Int32Array([
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19]);
  var W = new Int32Array(64);

  // out = compress(state, block): 8 and 16 words, Int32Arrays.
  function compress(out, state, block) {
    var t, t1, t2, x;
    for (t = 0; t < 16; t++) W[t] = block[t];
    for (t = 16; t < 64; t++) {
      x = W[t - 2];
      t1 = ((x >>> 17) | (x << 15)) ^ ((x >>> 19) | (x << 13)) ^ (x >>> 10);
      x = W[t - 15];
      t2 = ((x >>> 7) | (x << 25)) ^ ((x >>> 18) | (x << 14)) ^ (x >>> 3);
      W[t] = (t1 + W[t - 7] + t2 + W[t - 16]) | 0;
    }
    var a = state[0], b = state[1], c = state[2], d = state[3];
    var e = state[4], f = state[5], g = state[6], h = state[7];
    for (t = 0; t < 64; t++) {
      t1 = (h + (((e >>> 6) | (e << 26)) ^ ((e >>> 11) | (e << 21)) ^ ((e >>> 25) | (e << 7)))
            + (g ^ (e & (f ^ g))) + K[t] + W[t]) | 0;
      t2 = ((((a >>> 2) | (a << 30)) ^ ((a >>> 13) | (a << 19)) ^ ((a >>> 22) | (a << 10)))
            + ((a & b) | (c & (a | b)))) | 0;
      h = g; g = f; f = e; e = (d + t1) | 0;
      d = c; c = b; b = a; a = (t1 + t2) | 0;
    }
    out[0] = (state[0] + a) | 0; out[1] = (state[1] + b) | 0;
    out[2] = (state[2] + c) | 0; out[3] = (state[3] + d) | 0;
    out[4] = (state[4] + e) | 0; out[5] = (state[5] + f) | 0;
    out[6] = (state[6] + g) | 0; out[7] = (state[7] + h) | 0;
  }

  // SHA-256 state after the bytes, which follow `done` bytes already in state.
  function hashRest(state, done, bytes) {
    var total = bytes.length + 9;
    var padded = new Uint8Array(Math.ceil(total / 64) * 64);
    padded.set(bytes);
    padded[bytes.length] = 0x80;
    var bits = (done + bytes.length) * 8;
    var view = new DataView(padded.buffer);
    view.setUint32(padded.length - 8, Math.floor(bits / 0x100000000));
    view.setUint32(padded.length - 4, bits >>> 0);
    var out = new Int32Array(state);
    var block = new Int32Array(16);
    for (var at = 0; at < padded.length; at += 64) {
      for (var i = 0; i < 16; i++) block[i] = view.getInt32(at + 4 * i);
      compress(out, out, block);
    }
    return out;
  }

  function wordsToBytes(words) {
    var out = new Uint8Array(words.length * 4);
    var view = new DataView(out.buffer);
    for (var i = 0; i < words.length; i++) view.setInt32(4 * i, words[i]);
    return out;
  }

  // The HMAC key's inner and outer pad states.
  function hmacKey(key) {
    if (key.length > 64) key = wordsToBytes(hashRest(IV, 0, key));
    var inner = new Int32Array(8), outer = new Int32Array(8);
    var bi = new Int32Array(16), bo = new Int32Array(16);
    var padded = new Uint8Array(64);
    padded.set(key);
    var view = new DataView(padded.buffer);
    for (var i = 0; i < 16; i++) {
      var v = view.getInt32(4 * i);
      bi[i] = v ^ 0x36363636;
      bo[i] = v ^ 0x5c5c5c5c;
    }
    compress(inner, IV, bi);
    compress(outer, IV, bo);
    return { inner: inner, outer: outer };
  }

  function hmac(key, message) {
    var innerHash = hashRest(key.inner, 64, message);
    return hashRest(key.outer, 64, wordsToBytes(innerHash));
  }

  // PBKDF2-HMAC-SHA256, one 32-byte block, in slices of about `sliceMs`
  // between which the page runs; calls done(bytes).
  function pbkdf2Script(password, salt, iterations, done, sliceMs) {
    var key = hmacKey(password);
    var first = new Uint8Array(salt.length + 4);
    first.set(salt);
    first[salt.length + 3] = 1;
    var u = hmac(key, first);
    var t = new Int32Array(u);
    // Each further round hashes one 32-byte block after the pad block:
    // the padding and length are fixed.
    var block = new Int32Array(16), mid = new Int32Array(8);
    block[8] = 0x80000000 | 0;
    block[15] = 768;
    var left = iterations - 1;
    var slice = 2000;
    function run() {
      var started = Date.now();
      var n = Math.min(slice, left);
      for (var r = 0; r < n; r++) {
        block.set(u);
        compress(mid, key.inner, block);
        block.set(mid);
        compress(u, key.outer, block);
        t[0] ^= u[0]; t[1] ^= u[1]; t[2] ^= u[2]; t[3] ^= u[3];
        t[4] ^= u[4]; t[5] ^= u[5]; t[6] ^= u[6]; t[7] ^= u[7];
      }
      left -= n;
      if (left <= 0) return done(wordsToBytes(t));
      var took = Math.max(1, Date.now() - started);
      slice = Math.max(500, Math.min(200000, Math.round(n * sliceMs / took)));
      yieldThen(run);
    }
    run();
  }

  // Runs fn after the page had its turn; a message is not slowed down the
  // way nested timeouts are.
  var yieldThen = (function () {
    if (typeof MessageChannel === 'undefined') return function (fn) { setTimeout(fn, 0); };
    var channel = new MessageChannel();
    var queue = [];
    channel.port1.onmessage = function () { queue.shift()(); };
    return function (fn) { queue.push(fn); channel.port2.postMessage(0); };
  })();

  function deriveWithWebCrypto(password, salt, iterations) {
    var subtle = typeof crypto !== 'undefined' && crypto.subtle;
    if (!subtle || (typeof isSecureContext !== 'undefined' && !isSecureContext))
      return Promise.reject(new Error('no Web Crypto'));
    return subtle.importKey('raw', password, { name: 'PBKDF2' }, false, ['deriveBits'])
      .then(function (key) {
        return subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: salt, iterations: iterations }, key, 256);
      })
      .then(function (bits) { return new Uint8Array(bits); });
  }

  function derive(password, salt, iterations) {
    return deriveWithWebCrypto(password, salt, iterations).catch(function () {
      return new Promise(function (resolve) { pbkdf2Script(password, salt, iterations, resolve, 40); });
    });
  }

  function finish(ticket, value) {
    if (jobs[ticket]) jobs[ticket].result = value;
  }

  window.gatewrightDerive = function (saltHex, iterations, text) {
    var ticket = nextTicket++;
    hold(isPlayer(document.activeElement) ? document.activeElement : null);
    held.login = true;
    held.until = Date.now() + 60000;
    jobs[ticket] = { result: 0 };
    if (typeof saltHex !== 'string' || !/^([0-9a-f]{2}){1,64}$/.test(saltHex)
        || typeof iterations !== 'number' || iterations !== Math.floor(iterations)
        || iterations < 1 || iterations > MAX_ITERATIONS
        || typeof text !== 'string' || text.length > MAX_TEXT) {
      jobs[ticket].result = '';
      return ticket;
    }
    derive(utf8(text), hexToBytes(saltHex), iterations).then(
      function (key) { finish(ticket, bytesToHex(key)); },
      function () { finish(ticket, ''); });
    return ticket;
  };

  window.gatewrightDerived = function (ticket) {
    var job = jobs[ticket];
    if (!job) return '';
    if (job.result === 0) return 0;
    delete jobs[ticket];
    // The movie asks for its window in the same frame as it gets the key.
    if (held) held.until = Date.now() + AFTER_KEY_MS;
    return job.result;
  };

  window.gatewrightHmac = function (key, message) {
    return wordsToBytes(hmac(hmacKey(key), message));
  };

  // ---- the windows a login opens -------------------------------------------
  // A login may open its page in a new or named window once the key is
  // derived. WebKit lets a page open a window only during the visitor's click
  // or in a timer set during it, within a second of the click; Chromium and
  // Firefox allow a few seconds. The player opens its windows from its own
  // frame loop, which never counts as the click. So a click or key on a
  // player (and the start of a login) sets timers for the next second that
  // keep the click's permission, and the windows asked for while a login is
  // checked are opened from them. A login that outlasts the click's
  // permission (a slow device, a page without Web Crypto) opens an empty
  // window while it still may: the destination goes there, and it closes
  // again when the login fails or goes elsewhere. Where a browser refuses all
  // the same, the visitor gets a line with a link to the page instead of an
  // unchanged screen.
  var BLOCKED = 'Window blocked:';
  var OPEN = 'open the page';
  var HOLD_MS = 1000, TICK_MS = 10, AFTER_KEY_MS = 500;
  // WebKit (Safari, every browser on an iPhone) counts a click for a second,
  // the others for five.
  var ua = navigator.userAgent || '';
  var SPARE_AFTER_MS = /AppleWebKit/.test(ua) && !/(Chrome|Chromium|Edg|OPR)\//.test(ua) ? 800 : 4000;
  var nativeOpen = window.open;
  var held = null;

  function isPlayer(node) {
    return !!node && /^(RUFFLE-|OBJECT$|EMBED$)/.test(node.nodeName || '');
  }

  // The opened window gets no way back to the login page.
  function cutOpener(win) {
    if (win === window.self || win === window.parent || win === window.top) return;
    try { win.opener = null; } catch (e) { /* another site's window */ }
  }

  // Only links a visitor may follow: the web, mail and relative links (not
  // "\\host\share", which browsers read as "//host/share").
  function safeLink(url) {
    var plain = url.replace(/[\u0000-\u0020]/g, '');
    var scheme = /^([a-z][a-z0-9+.-]*):/i.exec(plain);
    return !/^[\\/]{2}/.test(plain) && (!scheme || /^(https?|mailto)$/i.test(scheme[1]));
  }

  // The line that stands in for a refused window: in `line` when given (it
  // is emptied first), else after `near` or at the end of the page.
  function showBlocked(url, target, line, near) {
    if (!line) {
      line = document.createElement('p');
      line.className = 'gatewright-blocked';
      line.setAttribute('role', 'alert');
      if (near && near.parentNode) near.parentNode.insertBefore(line, near.nextSibling);
      else document.body.appendChild(line);
    }
    while (line.firstChild) line.removeChild(line.firstChild);
    line.appendChild(document.createTextNode(BLOCKED + ' '));
    var link = document.createElement('a');
    link.href = url;
    link.target = target || '_blank';
    link.rel = 'noopener';
    link.textContent = OPEN;
    line.appendChild(link);
    line.hidden = false;
    link.focus();
    return link;
  }

  // The empty window kept for a slow login, if any: it is the caller's now.
  function takeSpare() {
    var spare = held && held.spare;
    if (!spare || spare === 'refused') return null;
    held.spare = 'used';
    return spare.closed ? null : spare;
  }

  function dropSpare() {
    var spare = takeSpare();
    if (spare) spare.close();
  }

  // Opens url in target now; false (and the line) when the browser refused.
  function openWindow(url, target, line, near) {
    if (!safeLink(url)) return true;
    target = target || '_self';
    var spare = takeSpare();
    // A frame or window of that name is found without the click; a new one
    // is the spare window, if there is one.
    var win = spare && target === '_blank' ? null : nativeOpen.call(window, url, target);
    if (!win && spare) {
      var link = document.createElement('a');
      link.href = url;
      if (target !== '_blank') spare.name = target;
      cutOpener(spare);
      spare.location.href = link.href;
      return true;
    }
    if (spare) spare.close();
    if (win) {
      cutOpener(win);
      return true;
    }
    showBlocked(url, target, line, near);
    return false;
  }

  // Keeps the click's permission while a login runs. WebKit hands the click
  // on only to timers set during it, not to the timers those set, so each
  // click sets one for every tick of the next second; a chain of its own
  // serves the rest of a long login (Chromium and Firefox still allow it).
  function flush() {
    if (held && held.login && !held.spare && Date.now() - held.since >= SPARE_AFTER_MS)
      held.spare = nativeOpen.call(window, '', '_blank') || 'refused';
    while (held && held.queue.length) {
      var job = held.queue.shift();
      openWindow(job[0], job[1], job[2], held.player);
    }
  }

  function hold(player) {
    var now = Date.now();
    if (!held) {
      held = { since: now, until: now + HOLD_MS, player: null, queue: [], login: false, ticks: 0, spare: null };
      (function tick() {
        flush();
        if (Date.now() < held.until) return setTimeout(tick, TICK_MS);
        dropSpare();
        held = null;
      })();
    }
    held.until = Math.max(held.until, now + HOLD_MS);
    if (player) held.player = player;
    if (now - held.ticks < TICK_MS) return;
    held.ticks = now;
    for (var t = TICK_MS; t <= HOLD_MS; t += TICK_MS) setTimeout(flush, t);
  }

  function onGesture(event) {
    var nodes = event.composedPath ? event.composedPath() : [event.target];
    for (var i = 0; i < nodes.length; i++) if (isPlayer(nodes[i])) return hold(nodes[i]);
  }
  ['pointerup', 'mouseup', 'touchend', 'keydown'].forEach(function (type) {
    document.addEventListener(type, onGesture, true);
  });
  // A login that leaves the page leaves no empty window behind.
  window.addEventListener('pagehide', dropSpare);

  // While a movie's login is checked, its windows wait for the chain.
  window.open = function (url, target) {
    if (!held || !held.login) return nativeOpen.apply(window, arguments);
    held.queue.push([String(url), target === undefined ? '_blank' : String(target), null]);
    return null;
  };

  // The HTML5 page's way to open its destination; a refused window leaves
  // the link in `line`.
  window.gatewrightOpen = function (url, target, line) {
    if (held) held.queue.push([url, target, line]);
    else openWindow(url, target, line);
  };

  // For tests: the script implementation alone.
  window.gatewrightDeriveScript = function (password, salt, iterations) {
    return new Promise(function (resolve) { pbkdf2Script(password, salt, iterations, resolve, 40); });
  };
})();
