// The editor's Preview with the option for browsers without Flash: the page
// it writes, opened at the address it hands to the desktop, plays the movie
// in chromium with nothing added by the test, and a login opens the user's
// page. The editor runs as gw_preview_host, which keeps its server up.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { launchLocalBrowser, findLoginMovie, logIn } from '../../support/browser/browser.mjs';

const hostProgram = process.env.GW_PREVIEW_HOST;
if (!hostProgram || !existsSync(hostProgram)) throw new Error('GW_PREVIEW_HOST must name gw_preview_host');

let home, host, movie, context, page, refused;

before(async () => {
  home = mkdtempSync(join(tmpdir(), 'gw-preview-'));
  host = spawn(hostProgram, [join(home, 'app')], {
    stdio: ['pipe', 'pipe', 'inherit'],
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_CONFIG_HOME: join(home, 'config'),
      XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache') },
  });
  const exited = new Promise((resolve) => host.once('exit', (code) => resolve(code)));
  const firstLine = new Promise((resolve) => createInterface({ input: host.stdout }).once('line', resolve));
  const line = await Promise.race([firstLine, exited.then((code) => { throw new Error(`host exited ${code}`); })]);
  movie = JSON.parse(line);
  ({ context, page, refused } = await launchLocalBrowser(join(home, 'profile')));
});

after(async () => {
  await context?.close();
  if (host && host.exitCode === null) {
    const done = new Promise((resolve) => host.once('exit', resolve));
    host.stdin.end();
    await done;
  }
  if (home) rmSync(home, { recursive: true, force: true });
});

test('the page Preview wrote plays the movie from its own player and a login opens the page', async () => {
  const url = new URL(movie.url);
  assert.equal(url.protocol, 'http:');
  assert.equal(url.hostname, '127.0.0.1');
  await page.goto(movie.url);
  // Ruffle puts its own element where the OBJECT was.
  const found = await findLoginMovie(page, movie);
  assert.deepEqual([Math.round(found.box.width), Math.round(found.box.height)], [movie.width, movie.height]);

  const landed = page.waitForURL(/welcome-alice\.html$/, { timeout: 40000 });
  await logIn(page, movie, found, 'alice', 'wonderland');
  await landed.catch(async (e) => {
    const shot = join(tmpdir(), 'gw-preview-no-landing.png');
    await page.screenshot({ path: shot });
    throw new Error(`the login opened nothing (see ${shot}): ${e.message}`);
  });
  assert.equal(await page.title(), 'welcome alice');
  assert.deepEqual(refused, [], 'nothing was fetched from elsewhere');
});
