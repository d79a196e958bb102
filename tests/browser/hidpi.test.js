// Every shipped menu template and script menu exported with twice-as-large
// pictures (--2x): on a screen of two device pixels per CSS pixel the page
// loads the @2x pictures, on one of one pixel the plain ones, each shown at
// the button's own size; pointing at a button and focusing it from the
// keyboard still show its mouse-over picture at the screen's density. The
// pages pass axe-core and the Nu HTML checker.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchChromium, checkHtml, axeViolations, expectShown } = require('./checkers');

const root = path.resolve(__dirname, '..', '..');
const bin = path.join(path.resolve(root, process.env.ORVEL_BUILD_DIR || 'build'), 'bin');
const cli = path.join(bin, 'orvel-cli');

const captions = ['Home', 'News', 'Contact'];
const viewport = { width: 1280, height: 800 };

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-hidpi-'));
const packageFile = path.join(work, 'sample.bpk');
execFileSync(path.join(bin, 'orvel-make-sample'), [packageFile]);
const templates = JSON.parse(execFileSync(cli, ['menu', '--list'], { encoding: 'utf8' }));

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => {
  if (browser) await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

// Written by the program with the pictures at 1x and 2x; the first button
// links to another page, so no button starts as the current one.
function generate(folder, how) {
  fs.mkdirSync(folder, { recursive: true });
  execFileSync(cli, ['menu', packageFile, '0', '--dir', folder, '--2x', ...how,
    '--captions', captions.join('|'), '--links', captions.map((c) => `${c.toLowerCase()}.html`).join('|')]);
}

const checkedPages = [];

// The menu's pictures at `scale` device pixels per CSS pixel.
async function checkAtScale(file, menuSelector, scale, imagePrefix) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('requestfailed', (request) => problems.push(`not loaded: ${request.url()}`));
  try {
    await page.goto(pathToFileURL(file).href);
    await page.waitForLoadState('load');
    const away = () => page.mouse.move(viewport.width - 1, viewport.height - 1);
    await away();
    const suffix = scale === 2 ? '@2x' : '';
    const links = page.locator(`${menuSelector} a`);
    assert.equal(await links.count(), captions.length);
    // Every picture shown at rest came from the right set, whole, at the button's CSS size.
    const pictures = await page.locator(`${menuSelector} img`).evaluateAll((all) => all.map((img) => ({
      chosen: img.currentSrc, complete: img.complete, natural: img.naturalWidth,
      shown: Math.round(img.getBoundingClientRect().width), visible: getComputedStyle(img).visibility === 'visible',
    })));
    for (const p of pictures.filter((p) => p.visible)) {
      assert.ok(p.complete && p.natural > 0, `${p.chosen} is loaded`);
      assert.match(p.chosen, new RegExp(`_menubutton\\d${suffix}\\.gif$`), 'the picture of the screen density');
      assert.equal(p.shown, p.natural, `${p.chosen} keeps its CSS size`);
    }
    for (let k = 0; k < captions.length; ++k) {
      const link = links.nth(k);
      await expectShown(link, `${imagePrefix}p_menubutton${k + 1}${suffix}.gif`, `button ${k + 1} at rest`);
      await link.hover();
      await expectShown(link, `${imagePrefix}a_menubutton${k + 1}${suffix}.gif`, `button ${k + 1} pointed at`);
      await away();
      await expectShown(link, `${imagePrefix}p_menubutton${k + 1}${suffix}.gif`, `button ${k + 1} left`);
    }
    await page.locator('body').evaluate((body) => { document.activeElement?.blur?.(); body.focus(); });
    for (let k = 0; k < captions.length; ++k) {
      await page.keyboard.press('Tab');
      await expectShown(links.nth(k), `${imagePrefix}a_menubutton${k + 1}${suffix}.gif`, `button ${k + 1} focused`);
    }
    if (scale === 2) assert.deepEqual(await axeViolations(page), [], 'axe-core');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
}

for (const layer of [...templates.normal, ...templates.tab]) {
  test(`menu template "${layer.name}" with 2x pictures at 1x and 2x`, async () => {
    const folder = path.join(work, path.parse(layer.file).name);
    generate(folder, ['--html', layer.name, '--html-name', 'index']);
    const file = path.join(folder, 'index.html');
    const html = fs.readFileSync(file, 'utf8');
    assert.match(html, /srcset="p_menubutton1\.gif 1x, p_menubutton1@2x\.gif 2x"/);
    checkedPages.push(file);
    for (const scale of [1, 2]) await checkAtScale(file, '#m01_menu', scale, '');
  });
}

for (const [kind, name] of [['classic', 'Classic'], ['navbar', 'Navigation Bar']]) {
  test(`script menu "${name}" with 2x pictures at 1x and 2x`, async () => {
    const folder = path.join(work, `script-${kind}`);
    generate(path.join(folder, 'menu'), ['--js', kind, '--js-name', 'mainmenu']);
    const host = path.join(folder, 'index.html');
    fs.writeFileSync(host, '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">' +
      '<meta name="viewport" content="width=device-width, initial-scale=1"><title>My site</title></head>\n' +
      '<body><header><p>My site</p></header>\n<script src="menu/mainmenu.js"></script>\n' +
      '<main><h1>Welcome</h1></main></body></html>\n');
    for (const scale of [1, 2]) await checkAtScale(host, '#mainmenu_menu', scale, 'menu/');
  });
}

test('without 2x pictures no page names a picture set', () => {
  const folder = path.join(work, 'plain');
  fs.mkdirSync(folder);
  execFileSync(cli, ['menu', packageFile, '0', '--dir', folder, '--html', templates.normal[0].name,
    '--captions', captions.join('|')]);
  assert.doesNotMatch(fs.readFileSync(path.join(folder, 'Sample.html'), 'utf8'), /srcset="|@2x|<#/);
  assert.deepEqual(fs.readdirSync(folder).filter((f) => f.includes('@2x')), []);
});

// Runs last: node's runner keeps the order of the tests in a file.
test('the Nu HTML checker finds no error in the pages with picture sets', () => {
  assert.ok(checkedPages.length >= templates.normal.length + templates.tab.length, 'every template was checked');
  assert.deepEqual(checkHtml(checkedPages), []);
});
