// Photographs the horizontal bar and the navigation bar (script menu) over
// the dark bar colour #2F3E56 on a 1x and a 2x screen, as exported before
// (one-bit GIF edges as drawn, 1x pictures only) and now (the template's
// matte and @2x pictures), for the README. Each 2x shot keeps its device
// pixels, so the picture shows what a high-density screen shows, enlarged.
// Not a test:
//   ORVEL_BUILD_DIR=build node tests/browser/render-hidpi.js [OUT-FOLDER]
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
const out = path.resolve(process.argv[2] || path.join(root, 'docs'));
const buttons = [path.join(bin, 'Packages', 'Miravo buttons.bpk'), '0'];
const menu = ['--captions', 'Home|About us|Services|Contact', '--links', 'index.html|about.html|services.html|contact.html',
  '--attr', 'Bar colour=#2F3E56'];
const ways = { before: ['--matte', 'none'], now: ['--2x'] };

const hostPage = '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>Menu</title></head>\n' +
  '<body style="margin:0"><script src="mainmenu.js"></script></body></html>\n';

async function shoot(browser, file, selector, scale) {
  const page = await browser.newPage({ viewport: { width: 900, height: 300 }, deviceScaleFactor: scale });
  await page.goto(pathToFileURL(file).href);
  await page.waitForLoadState('load');
  await page.mouse.move(899, 299);
  const png = await page.locator(selector).screenshot();
  await page.close();
  return png.toString('base64');
}

(async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-hidpi-'));
  const browser = await launchChromium();
  for (const [stem, how, file, selector] of [
    ['horizontal-bar', ['--html', 'Horizontal bar', '--html-name', 'index'], 'index.html', '#m01_menu'],
    ['navigation-bar', ['--js', 'navbar', '--js-name', 'mainmenu'], 'index.html', '#mainmenu_menu'],
  ]) {
    const shots = {};
    for (const [way, extra] of Object.entries(ways)) {
      const folder = path.join(work, `${stem}-${way}`);
      fs.mkdirSync(folder, { recursive: true });
      execFileSync(cli, ['menu', ...buttons, '--dir', folder, ...how, ...menu, ...extra]);
      if (how[0] === '--js') fs.writeFileSync(path.join(folder, file), hostPage);
      for (const scale of [1, 2]) shots[`${way}${scale}`] = await shoot(browser, path.join(folder, file), selector, scale);
    }
    const cell = (label, key) => `<figure><figcaption>${label}</figcaption><img src="data:image/png;base64,${shots[key]}"></figure>`;
    const sheet = await browser.newPage({ viewport: { width: 1400, height: 400 }, deviceScaleFactor: 1 });
    await sheet.setContent('<!DOCTYPE html><html><body style="margin:8px;background:#fff;font:13px sans-serif">' +
      '<style>figure{margin:0 0 8px}figcaption{margin:2px 0}img{display:block}</style>' +
      cell('Before, 1x screen', 'before1') + cell('Now, 1x screen', 'now1') +
      cell('Before, 2x screen (1x pictures enlarged by the browser)', 'before2') +
      cell('Now, 2x screen (@2x pictures)', 'now2') + '</body></html>');
    const target = path.join(out, `hidpi-${stem}.png`);
    await sheet.screenshot({ path: target, fullPage: true });
    await sheet.close();
    console.log(path.relative(root, target));
  }
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
