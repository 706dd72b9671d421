// A tiny static server on 127.0.0.1: the Ruffle files, the movies, one page
// per movie and the pages a login opens (each names itself in its title);
// also the HTML5 pages in the fixture folder (NAME-page.html, their PNG
// pictures) and the test's own pages (pages: name -> HTML).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { join, extname, basename } from 'node:path';

const types = {
  '.js': 'text/javascript', '.wasm': 'application/wasm', '.map': 'application/json',
  '.swf': 'application/x-shockwave-flash', '.html': 'text/html; charset=utf-8', '.png': 'image/png',
};

const playerConfig = {
  preferredRenderer: 'webgl', allowScriptAccess: true, autoplay: 'on', splashScreen: false,
  unmuteOverlay: 'hidden', openUrlMode: 'allow', contextMenu: 'off', letterbox: 'off',
  logLevel: 'warn', warnOnUnsupportedContent: false, publicPath: '/ruffle/',
};

function moviePage(movie) {
  return `<!doctype html>
<html><head><meta charset="utf-8"><title>${movie.name}</title>
<style>html,body{margin:0;padding:0;background:#fff;overflow:hidden}
#host{position:absolute;left:0;top:0;width:${movie.width}px;height:${movie.height}px}
iframe{position:absolute;left:0;top:${movie.height + 20}px;width:300px;height:60px;border:0}</style>
<script>window.RufflePlayer = { config: ${JSON.stringify(playerConfig)} };</script>
<script src="/ruffle/ruffle.js"></script></head>
<body><div id="host"></div><iframe name="content" src="blank.html"></iframe>
<script>
  const player = window.RufflePlayer.newest().createPlayer();
  player.style.width = '${movie.width}px';
  player.style.height = '${movie.height}px';
  document.getElementById('host').appendChild(player);
  player.ruffle().load({ url: '${movie.swf}' }).then(
    () => { window.movieLoaded = true; },
    (e) => { window.movieError = String(e); });
</script></body></html>`;
}

export function startServer({ ruffleDir, fixtureDir, movies, pages = {} }) {
  const requests = [];
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    requests.push(path);
    const send = (status, type, body) => {
      res.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'no-store' });
      res.end(body);
    };
    try {
      if (path.startsWith('/ruffle/')) {
        const file = join(ruffleDir, basename(path));
        return send(200, types[extname(file)] || 'application/octet-stream', await readFile(file));
      }
      if (path.startsWith('/page/')) {
        const name = basename(path);
        const movie = movies.find((m) => `${m.name}.html` === name);
        if (movie) return send(200, types['.html'], moviePage(movie));
        if (name.endsWith('.swf') || name.endsWith('-page.html') || name.endsWith('.png'))
          return send(200, types[extname(name)], await readFile(join(fixtureDir, name)));
        if (Object.hasOwn(pages, name)) return send(200, types['.html'], pages[name]);
        if (name === 'blank.html') return send(200, types['.html'], '<!doctype html><title>blank</title>');
        if (name.startsWith('target-'))
          return send(200, types['.html'], `<!doctype html><title>${name}</title><p>${name}</p>`);
      }
      send(404, 'text/plain', 'not found');
    } catch (error) {
      send(404, 'text/plain', String(error));
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ origin: `http://127.0.0.1:${port}`, requests, close: () => new Promise((r) => server.close(r)) });
    });
  });
}
