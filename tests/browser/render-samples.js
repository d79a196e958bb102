// Photographs every shipped menu in headless Chromium, filled by the program
// with buttons of the starter packages: the sample pictures of the template
// chooser (200 x 130, an 800 x 520 page at a quarter of its size) and, for the
// template guide, each page on a desktop (1280 x 800) and a phone (375 x 740)
// at half size. Not a test; run it after changing a template:
//   ORVEL_BUILD_DIR=build node tests/browser/render-samples.js
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchChromium } = require('./checkers');

const root = path.resolve(__dirname, '..', '..');
const bin = path.join(path.resolve(root, process.env.ORVEL_BUILD_DIR || 'build'), 'bin');
const cli = path.join(bin, 'orvel-cli');
const templatesFolder = path.join(root, 'data', 'HTML Templates');
const guideFolder = path.join(root, 'data', 'Help', 'images', 'menus');

// Menus are shown with the default package's first button; tabs with tab buttons.
const buttonsFor = (kind) => (kind === 'tab'
  ? [path.join(bin, 'Packages', 'Tabs and bars.bpk'), '0']
  : [path.join(bin, 'Packages', 'Miravo buttons.bpk'), '0']);
const menu = ['--captions', 'Home|About us|Services|Contact',
  '--links', 'index.html|about.html|services.html|contact.html'];

async function photograph(browser, file, shots) {
  for (const { out, width, height, scale } of shots) {
    const page = await browser.newPage({ viewport: { width, height }, deviceScaleFactor: scale });
    await page.goto(pathToFileURL(file).href);
    await page.waitForLoadState('load');
    await page.screenshot({ path: out });
    await page.close();
    console.log(path.relative(root, out));
  }
}

const guideShots = (stem) => [
  { out: path.join(guideFolder, `${stem}-desktop.png`), width: 1280, height: 800, scale: 0.5 },
  { out: path.join(guideFolder, `${stem}-phone.png`), width: 375, height: 740, scale: 0.5 },
];

(async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-samples-'));
  const templates = JSON.parse(execFileSync(cli, ['menu', '--list'], { encoding: 'utf8' }));
  fs.mkdirSync(guideFolder, { recursive: true });
  const browser = await launchChromium();
  const layers = [...templates.normal.map((l) => [l, 'normal']), ...templates.tab.map((l) => [l, 'tab'])];
  for (const [layer, kind] of layers) {
    const stem = path.parse(layer.file).name;
    const folder = path.join(work, stem);
    fs.mkdirSync(folder, { recursive: true });
    execFileSync(cli, ['menu', ...buttonsFor(kind), '--dir', folder, '--html', layer.name, '--html-name', 'index', ...menu]);
    await photograph(browser, path.join(folder, 'index.html'), [
      { out: path.join(templatesFolder, layer.sample), width: 800, height: 520, scale: 200 / 800 },
      ...guideShots(stem),
    ]);
  }
  // The two script menus, each in a small page of its own.
  for (const kind of ['classic', 'navbar']) {
    const folder = path.join(work, `script-${kind}`);
    fs.mkdirSync(folder, { recursive: true });
    execFileSync(cli, ['menu', ...buttonsFor('normal'), '--dir', folder, '--js', kind, '--js-name', 'mainmenu', ...menu]);
    fs.writeFileSync(path.join(folder, 'index.html'), '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">' +
      '<meta name="viewport" content="width=device-width, initial-scale=1"><title>My site</title>' +
      '<style>body{margin:0;font:16px/1.6 system-ui,sans-serif;color:#1F2933}header,main{padding:12px 20px}' +
      'header p{margin:0;font-size:22px;font-weight:700;color:#1D3557}</style></head>\n' +
      '<body><header><p>Your Site</p></header>\n<script src="mainmenu.js"></script>\n' +
      '<main><h1>Welcome</h1><p>The menu script draws the buttons where it is included.</p></main></body></html>\n');
    await photograph(browser, path.join(folder, 'index.html'), guideShots(`script-${kind}`));
  }
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
