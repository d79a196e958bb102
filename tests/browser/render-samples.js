// Draws the sample pictures of the shipped menu templates (200 x 130, as the
// template chooser shows them): each template filled by the program for three
// buttons and photographed in headless Chromium. Not a test; run it after
// changing a template:
//   ORVEL_BUILD_DIR=build node tests/browser/render-samples.js
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

const root = path.resolve(__dirname, '..', '..');
const bin = path.join(path.resolve(root, process.env.ORVEL_BUILD_DIR || 'build'), 'bin');
const cli = path.join(bin, 'orvel-cli');
const templatesFolder = path.join(root, 'data', 'HTML Templates');

(async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-samples-'));
  const packageFile = path.join(work, 'sample.bpk');
  execFileSync(path.join(bin, 'orvel-make-sample'), [packageFile]);
  const templates = JSON.parse(execFileSync(cli, ['menu', '--list'], { encoding: 'utf8' }));
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
  // A third of the size: the page is laid out at 600 x 390 and pictured at 200 x 130.
  const page = await browser.newPage({ viewport: { width: 600, height: 390 }, deviceScaleFactor: 1 / 3 });
  for (const layer of [...templates.normal, ...templates.tab]) {
    const folder = path.join(work, path.parse(layer.file).name);
    fs.mkdirSync(folder, { recursive: true });
    execFileSync(cli, ['menu', packageFile, '0', '--dir', folder, '--html', layer.name,
      '--captions', 'Home|Products|Contact', '--links', '#|#|#']);
    await page.goto(pathToFileURL(path.join(folder, 'Sample.html')).href);
    await page.waitForLoadState('load');
    await page.screenshot({ path: path.join(templatesFolder, layer.sample) });
    console.log(layer.sample);
  }
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
