// What every browser test shares: the pinned browser driver and the Ruffle
// build installed beside this file (npm ci in this folder, scripts/setup.sh).
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export { chromium } from 'playwright-core';
export { decodePng } from './png.mjs';
export { startServer } from './server.mjs';
export { launchLocalBrowser, findLoginMovie, logIn } from './ruffle-login.mjs';

export const ruffleDir = join(dirname(fileURLToPath(import.meta.url)), 'node_modules/@ruffle-rs/ruffle');
