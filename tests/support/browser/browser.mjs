// What every browser test shares: the pinned browser driver installed beside
// this file and the Ruffle build the program ships (data/ruffle; both with
// npm ci by scripts/setup.sh).
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export { chromium } from 'playwright-core';
export { decodePng } from './png.mjs';
export { startServer } from './server.mjs';
export { launchLocalBrowser, findLoginMovie, logIn } from './ruffle-login.mjs';
export { nextLanding } from './landing.mjs';

export const ruffleDir = join(dirname(fileURLToPath(import.meta.url)), '../../../data/ruffle/node_modules/@ruffle-rs/ruffle');
