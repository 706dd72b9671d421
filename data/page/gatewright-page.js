// The HTML5 login page: the movie's two frames without a player. Runs after
// gatewright-login.js in the same script element.
//
// The page's data block (#gw-data, JSON) holds the salt, the iteration count,
// this export's nonce and the entries as [check value, cipher text] in
// lower-case hex, each encrypted with its own position under the stream key
// HMAC(derived key, "stream" | nonce). A login derives the key of the joined
// user name and password once, compares its check value with the entries and
// decrypts the match: URL, a zero unit, target, as big-endian UTF-16 units.
// The export keeps only the first entry of equal keys, so at most one
// matches and the entries' order tells nothing.
(function () {
  'use strict';

  var CHECKING = 'Checking\u2026';
  var FAILED = 'Could not check';
  var POLL_MS = 5;

  var byId = function (id) { return document.getElementById(id); };
  var data = JSON.parse(byId('gw-data').textContent);
  var stage = byId('gw-s'), first = byId('gw-f1'), second = byId('gw-f2');
  var user = byId('gw-u'), pass = byId('gw-p'), line = byId('gw-m'), news = byId('gw-a');
  var busy = false;

  // On a phone's narrow touch screen the login grows evenly (layout, not
  // pixels: the text stays sharp) to most of the width, as far as it fits
  // without scrolling; elsewhere, and inside another page's frame, it keeps
  // the design's size. Phones zoom into a field whose text is under 16 px
  // when it gets the focus: the fields' text is at least that once scaled.
  var PHONE_WIDTH = 768, SHARE = 0.92, FIELD_TEXT = 16;
  var design = { width: stage.offsetWidth, height: stage.offsetHeight };
  var fieldText = [user, pass].map(function (f) { return parseFloat(getComputedStyle(f).fontSize); });
  var touch = window.matchMedia && matchMedia('(pointer: coarse)');
  function fit() {
    var zoom = 1;
    var framed = window.self !== window.top;
    if (touch && touch.matches && !framed) {
      var room = document.documentElement.clientWidth;
      if (room < PHONE_WIDTH)
        zoom = Math.max(1, Math.min(room * SHARE / design.width, window.innerHeight / design.height));
      [user, pass].forEach(function (f, i) {
        f.style.fontSize = fieldText[i] * zoom < FIELD_TEXT ? FIELD_TEXT / zoom + 'px' : '';
      });
    }
    stage.style.zoom = zoom === 1 ? '' : String(zoom);
    stage.style.marginLeft = zoom === 1 ? '' : 'auto';
  }
  fit();
  window.addEventListener('resize', fit);

  function ascii(text) {
    var out = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) out[i] = text.charCodeAt(i);
    return out;
  }

  function fromHex(hex) {
    var out = new Uint8Array(hex.length / 2);
    for (var i = 0; i < out.length; i++) out[i] = parseInt(hex.substr(2 * i, 2), 16);
    return out;
  }

  function toHex(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i++) s += (bytes[i] < 16 ? '0' : '') + bytes[i].toString(16);
    return s;
  }

  function u32(out, at, v) {
    out[at] = v >>> 24; out[at + 1] = (v >>> 16) & 255; out[at + 2] = (v >>> 8) & 255; out[at + 3] = v & 255;
  }

  // [url, target] of entry `index` under the derived key.
  function decrypt(key, index, cipherHex) {
    var data = fromHex(cipherHex);
    var msg = new Uint8Array(11);
    msg.set(ascii('enc'));
    u32(msg, 3, index);
    for (var at = 0; at < data.length; at += 32) {
      u32(msg, 7, at / 32);
      var stream = window.gatewrightHmac(key, msg);
      for (var i = at; i < Math.min(data.length, at + 32); i++) data[i] ^= stream[i - at];
    }
    var parts = [''];
    for (var u = 0; u + 1 < data.length; u += 2) {
      var unit = (data[u] << 8) | data[u + 1];
      if (unit === 0) {
        if (parts.length === 2) break;
        parts.push('');
      } else {
        parts[parts.length - 1] += String.fromCharCode(unit);
      }
    }
    return [parts[0], parts[1] || ''];
  }

  function say(text) {
    line.textContent = text;
    line.hidden = !text;
  }

  // The failure is said once, as one sentence, by the live region; the
  // message drawn letter by letter is hidden from screen readers.
  function showFrame(two) {
    first.hidden = two;
    second.hidden = !two;
    news.textContent = two ? byId('gw-e').getAttribute('data-text') : '';
    (two ? byId('gw-k') : user).focus();
  }

  // Opens the page as the movie's getURL would. Only web, mail and relative
  // links are followed (the editor refuses the others already), and the
  // opened page gets no way back to this one, whatever the target.
  function open(url, target) {
    // Browsers drop blanks and control characters in a scheme ("java\tscript:")
    // and read "\\" as "//".
    var plain = url.replace(/[\u0000-\u0020]/g, '');
    var scheme = /^([a-z][a-z0-9+.-]*):/i.exec(plain);
    if ((scheme && !/^(https?|mailto)$/i.test(scheme[1])) || /^[\\/]{2}/.test(plain)) return showFrame(true);
    // A refused window leaves a link in the message line.
    window.gatewrightOpen(url, target || '_self', line);
  }

  // HMAC(key, "stream" | nonce): the key of this export's keystreams.
  function streamKey(key) {
    var nonce = fromHex(data.nonce), message = new Uint8Array(6 + nonce.length);
    message.set(ascii('stream'));
    message.set(nonce, 6);
    return window.gatewrightHmac(key, message);
  }

  function check(derivedHex) {
    var key = fromHex(derivedHex);
    var value = toHex(window.gatewrightHmac(key, ascii('check')).subarray(0, 16));
    for (var i = 0; i < data.entries.length; i++) {
      if (data.entries[i][0] === value) {
        var destination = decrypt(streamKey(key), i, data.entries[i][1]);
        return open(destination[0], destination[1]);
      }
    }
    showFrame(true);
  }

  first.addEventListener('submit', function (event) {
    event.preventDefault();
    if (busy) return;
    // Without users every login fails: nothing to wait for.
    if (!data.entries.length) return showFrame(true);
    busy = true;
    say(CHECKING);
    var ticket = window.gatewrightDerive(data.salt, data.iterations, user.value + pass.value);
    (function poll() {
      var result = window.gatewrightDerived(ticket);
      if (result === 0) return setTimeout(poll, POLL_MS);
      busy = false;
      if (typeof result !== 'string' || result.length !== 64) return say(FAILED);
      say('');
      check(result);
    })();
  });

  byId('gw-k').addEventListener('click', function () { showFrame(false); });

  // A phone's Enter key reads "next" on the user name: it goes on to an
  // empty password instead of sending half a login.
  user.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' && !pass.value) {
      event.preventDefault();
      pass.focus();
    }
  });
})();
