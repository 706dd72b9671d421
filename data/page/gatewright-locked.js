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
  var fragment = /^#gwk=([A-Za-z0-9_-]{43})(?:&([\s\S]*))?$/.exec(location.hash);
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

  if (fragment) {
    key = fragment[1];
    rest = fragment[2] === undefined ? null : fragment[2];
    history.replaceState(history.state, '', location.pathname + location.search + (rest === null ? '' : '#' + rest));
  } else {
    try { key = sessionStorage.getItem(store); } catch (e) { key = null; }
  }
  var subtle = typeof crypto !== 'undefined' && crypto.subtle;
  if (!key || !subtle) return refuse();

  // The document may be replaced only once this page is parsed to its end:
  // while its parser runs, Chromium ignores document.open and writes into
  // this page instead.
  var parsed = new Promise(function (resolve) {
    function later() { setTimeout(resolve, 0); }
    if (document.readyState === 'complete') later();
    else window.addEventListener('load', later);
  });
  var sealed = bytes(data.textContent);
  subtle.importKey('raw', bytes(key + '='), { name: 'AES-GCM' }, false, ['decrypt'])
    .then(function (aes) {
      return subtle.decrypt({ name: 'AES-GCM', iv: sealed.subarray(0, 12) }, aes, sealed.subarray(12));
    })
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
