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

const here = dirname(fileURLToPath(import.meta.url));
// The accessibility audit (axe-core) and the W3C Nu HTML checker, pinned
// beside the driver.
export const axeSource = join(here, 'node_modules/axe-core/axe.min.js');
export const vnuJar = join(here, 'node_modules/vnu-jar/build/dist/vnu.jar');

export const ruffleDir = join(dirname(fileURLToPath(import.meta.url)), '../../../data/ruffle/node_modules/@ruffle-rs/ruffle');
