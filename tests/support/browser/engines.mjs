// The two other browser engines, each as Debian ships it and with its popup
// blocker on as shipped: Firefox ESR over WebDriver BiDi (puppeteer-core,
// which downloads no browser), and WebKitGTK's MiniBrowser through its
// WebDriver (webkit2gtk-driver) on an Xvfb display of its own. Both come
// back as the same small driver:
//   goto(url), url(), evaluate(fn, arg), mouse.click(x, y),
//   keyboard.type(text, { delay }), keyboard.press('Enter' | 'Tab'),
//   grab(clip) -> decoded screenshot of clip (pixel(x, y) from its corner),
//   otherWindows() -> URLs of the windows besides the first, closeOthers(),
//   close()
// Option proxy: the port of an HTTP proxy on 127.0.0.1 through which the
// browser reaches every host but 127.0.0.1 itself (the tests' site server,
// which answers for a plain-http name: no secure context, no Web Crypto).
// Neither evaluate counts as the visitor's click, so a window a page opens
// after evaluate is judged by the click alone.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import puppeteer from 'puppeteer-core';
import { decodePng } from './png.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function crop(png, clip) {
  const img = decodePng(Buffer.from(png));
  return { pixel: (x, y) => img.pixel(clip.x + x, clip.y + y) };
}

export async function launchFirefox(viewport = { width: 800, height: 600 }, { proxy } = {}) {
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    extraPrefsFirefox: {
      // puppeteer turns the popup blocker off; the visitor's Firefox has it on.
      'dom.disable_open_during_load': true,
      ...(proxy ? { 'network.proxy.type': 1, 'network.proxy.http': '127.0.0.1', 'network.proxy.http_port': proxy } : {}),
    },
  });
  // The tab Firefox opens at start never becomes its window's focused
  // document under the driver (document.hasFocus() stays false, so no focus
  // event fires): the player, which takes keys only after its focus event,
  // would ignore all typing. A tab the driver opens is focused as a visitor's
  // window is; the first one goes.
  const first = await browser.pages();
  const page = await browser.newPage();
  for (const p of first) await p.close();
  await page.setViewport(viewport);
  return {
    name: 'firefox',
    goto: (url) => page.goto(url),
    url: () => page.url(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    // The player reacts to a press only on something the pointer is over.
    mouse: {
      click: async (x, y) => {
        await page.mouse.move(x, y);
        await sleep(50);
        await page.mouse.down();
        await sleep(50);
        await page.mouse.up();
      },
    },
    keyboard: {
      type: (text, options) => page.keyboard.type(text, options),
      press: (key) => page.keyboard.press(key),
    },
    grab: async (clip) => crop(await page.screenshot(), clip),
    otherWindows: async () => (await browser.pages()).filter((p) => p !== page).map((p) => p.url()),
    closeOthers: async () => {
      for (const p of await browser.pages()) if (p !== page) await p.close();
    },
    close: () => browser.close(),
  };
}

const freePort = () => new Promise((resolve) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

const keys = { Enter: '\uE007', Tab: '\uE004', End: '\uE010', Backspace: '\uE003' };

export async function launchWebKit(viewport = { width: 800, height: 600 }, { proxy } = {}) {
  // The display number from the port keeps parallel runs apart.
  const port = await freePort();
  const display = `:${100 + (port % 400)}`;
  const xvfb = spawn('Xvfb', [display, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  // The player needs a real language tag: under LANG=C it shows nothing.
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore', env: { ...process.env, DISPLAY: display, LANG: 'en_US.UTF-8', LANGUAGE: 'en_US' },
  });
  const stop = () => { driver.kill(); xvfb.kill(); };
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.message || response.status}`);
    return value;
  };
  let session;
  try {
    for (let end = Date.now() + 20000; !session;) {
      try {
        session = await call('POST', '/session', { capabilities: { alwaysMatch: {
          'webkitgtk:browserOptions': {
            binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'],
          },
          ...(proxy ? { proxy: { proxyType: 'manual', httpProxy: `127.0.0.1:${proxy}`, noProxy: ['127.0.0.1'] } } : {}),
        } } });
      } catch (error) {
        if (Date.now() > end) throw error;
        await sleep(300);
      }
    }
  } catch (error) {
    stop();
    throw error;
  }
  const s = `/session/${session.sessionId}`;
  const first = await call('GET', `${s}/window`);
  await call('POST', `${s}/window/rect`, { width: viewport.width, height: viewport.height });
  const actions = async (list) => {
    await call('POST', `${s}/actions`, { actions: list });
    await call('DELETE', `${s}/actions`);
  };
  const typeKeys = async (chars, delay = 0) => {
    for (const c of chars) {
      await actions([{ type: 'key', id: 'keys', actions: [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }] }]);
      if (delay) await sleep(delay);
    }
  };
  return {
    name: 'webkit',
    goto: (url) => call('POST', `${s}/url`, { url }),
    url: () => call('GET', `${s}/url`),
    evaluate: (fn, arg) => call('POST', `${s}/execute/sync`, {
      script: `return (${fn}).apply(null, arguments)`, args: arg === undefined ? [] : [arg],
    }),
    mouse: {
      click: (x, y) => actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]),
    },
    keyboard: {
      type: (text, { delay } = {}) => typeKeys([...text], delay),
      press: (key) => typeKeys([keys[key] || key]),
    },
    grab: async (clip) => crop(Buffer.from(await call('GET', `${s}/screenshot`), 'base64'), clip),
    // A window may close while it is looked at (a page closes an empty one),
    // between the switch to it and the question for its address too.
    otherWindows: async () => {
      const urls = [];
      for (const handle of await call('GET', `${s}/window/handles`)) {
        if (handle === first) continue;
        const url = await call('POST', `${s}/window`, { handle }).then(() => call('GET', `${s}/url`)).catch(() => null);
        if (url !== null) urls.push(url);
      }
      await call('POST', `${s}/window`, { handle: first });
      return urls;
    },
    closeOthers: async () => {
      for (const handle of await call('GET', `${s}/window/handles`)) {
        if (handle === first) continue;
        await call('POST', `${s}/window`, { handle }).then(() => call('DELETE', `${s}/window`)).catch(() => {});
      }
      await call('POST', `${s}/window`, { handle: first });
    },
    close: async () => {
      await call('DELETE', s).catch(() => {});
      stop();
    },
  };
}
