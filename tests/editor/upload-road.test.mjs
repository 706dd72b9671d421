// The movie the Upload command put on the FTP server, played from a copy of
// the server's folder in Ruffle inside Debian's chromium: the author's page
// (the one Get Code gives) shows the login, and one of the users logs in.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, extname, normalize } from 'node:path';
import { ruffleDir, launchLocalBrowser, findLoginMovie, logIn } from '../support/browser/browser.mjs';

const folder = process.env.GW_FIXTURES;
if (!folder || !existsSync(join(folder, 'movie.json')))
  throw new Error('GW_FIXTURES must name the folder the upload test filled');
const movie = JSON.parse(readFileSync(join(folder, 'movie.json'), 'utf8'));

const types = {
  '.js': 'text/javascript', '.wasm': 'application/wasm', '.swf': 'application/x-shockwave-flash',
  '.html': 'text/html; charset=utf-8', '.map': 'application/json',
};

// The site as uploaded; the player comes from the test's own copy when the
// upload did not carry one.
function serveSite() {
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname)).replace(/^\/+/, '');
    const candidates = [join(folder, path)];
    if (path.startsWith('ruffle/')) candidates.push(join(ruffleDir, path.slice('ruffle/'.length)));
    for (const file of candidates) {
      try {
        const body = await readFile(file);
        res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
        return res.end(body);
      } catch {}
    }
    res.writeHead(404);
    res.end();
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let server, profile, context, page, refused;

before(async () => {
  server = await serveSite();
  profile = mkdtempSync(join(tmpdir(), 'gw-upload-road-'));
  ({ context, page, refused } = await launchLocalBrowser(profile));
});

after(async () => {
  await context?.close();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

test('the uploaded movie plays from the server\'s folder and a user logs in', async () => {
  const { port } = server.address();
  await page.goto(`http://127.0.0.1:${port}/${movie.page}`);
  const found = await findLoginMovie(page, movie);
  const { user } = movie;
  const landed = page.waitForURL(new RegExp(`${user.page.replace('.', '\\.')}$`), { timeout: 40000 });
  await logIn(page, movie, found, user.name, user.password);
  await landed;
  assert.equal(await page.title(), `welcome ${user.name}`);
  assert.deepEqual(refused, [], 'nothing was fetched from elsewhere');
});
