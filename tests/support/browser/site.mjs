// A site as an author publishes it: gatewright-cli writes the movie with the
// page that plays it in the program's player (strong.html) and the HTML5
// page (login.html) from the fixture project strong.gtw, with the player
// folder the first page brings beside it, and a static server on 127.0.0.1 sends the files as they
// are. Any target-*.html is a page that names itself in its title.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { basename, extname, join, normalize } from 'node:path';

const types = {
  '.js': 'text/javascript', '.wasm': 'application/wasm', '.swf': 'application/x-shockwave-flash',
  '.html': 'text/html', '.png': 'image/png',
};

// Reads GW_FIXTURES, GW_CLI and GW_PLAYER; returns { site, layout } where
// layout is strong.json (the movie's controls and its users).
export function publishSite({ html5 = true } = {}) {
  const site = process.env.GW_FIXTURES;
  const cli = process.env.GW_CLI;
  const player = process.env.GW_PLAYER;
  for (const [name, path] of [['GW_FIXTURES', site], ['GW_CLI', cli], ['GW_PLAYER', player]])
    if (!path || !existsSync(path)) throw new Error(`${name} must name an existing file or folder`);
  const project = join(site, 'strong.gtw');
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };
  execFileSync(cli, ['export', project, '--ruffle'], { env });
  execFileSync(cli, ['page', project, '-o', join(site, 'strong.html'), '--ruffle'], { env });
  if (html5) execFileSync(cli, ['html5', project, '-o', join(site, 'login.html')], { env });
  return { site, layout: JSON.parse(readFileSync(join(site, 'strong.json'), 'utf8')) };
}

// Resolves to { port, close() }. The server is also the HTTP proxy through
// which a browser reaches the site as plainHost (see engines.mjs); requests
// for any other host are refused.
export const plainHost = 'plain.test';

export async function startSiteServer(site) {
  const server = createServer((req, res) => {
    const url = new URL(req.url, `http://${req.headers.host}`);
    if (url.hostname !== '127.0.0.1' && url.hostname !== plainHost) {
      res.writeHead(403);
      return res.end();
    }
    const path = normalize(decodeURIComponent(url.pathname)).replace(/^\/+/, '');
    const name = basename(path);
    if (name.startsWith('target-')) {
      res.writeHead(200, { 'Content-Type': 'text/html' });
      return res.end(`<!doctype html><title>${name}</title>`);
    }
    try {
      const body = readFileSync(join(site, path));
      res.writeHead(200, { 'Content-Type': types[extname(name)] || 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { port: server.address().port, close: () => new Promise((resolve) => server.close(resolve)) };
}
