// Every shipped menu template, filled by the program for four buttons with
// real images, opened in headless Chromium: three images with their captions
// as alternative text, the mouse-over image on hover and on keyboard focus,
// each button's link and target, and no errors on the console.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

const root = path.resolve(__dirname, '..', '..');
const bin = path.join(path.resolve(root, process.env.ORVEL_BUILD_DIR || 'build'), 'bin');
const cli = path.join(bin, 'orvel-cli');

const buttons = [
  { caption: 'Home', url: 'index.html', target: '', href: 'index.html' },
  { caption: 'News & events', url: 'news.html?a=1&b=2', target: '_blank', href: 'news.html?a=1&b=2' },
  // A space is percent-encoded, and a target that is no frame name is left out.
  { caption: 'Contact "us"', url: ' https://example.org/contact me ', target: 'main', href: 'https://example.org/contact%20me' },
  { caption: 'Gallery', url: 'gallery/', target: '_top', href: 'gallery/' },
];
const hostileTarget = '_blank" onclick="alert(1)';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-menus-'));
const packageFile = path.join(work, 'sample.bpk');
execFileSync(path.join(bin, 'orvel-make-sample'), [packageFile]);
const templates = JSON.parse(execFileSync(cli, ['menu', '--list'], { encoding: 'utf8' }));

let browser;

before(async () => {
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  if (browser) await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

// Writes the menu with the program; `how` picks the template or script.
function generate(folder, how) {
  fs.mkdirSync(folder, { recursive: true });
  execFileSync(cli, ['menu', packageFile, '0', '--dir', folder, ...how,
    '--captions', buttons.map((b) => b.caption).join('|'),
    '--links', buttons.map((b) => b.url).join('|'),
    '--targets', buttons.map((b) => b.target).join('|')]);
}

async function openPage(file) {
  const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
  const problems = [];
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('requestfailed', (request) => problems.push(`not loaded: ${request.url()}`));
  await page.goto(pathToFileURL(file).href);
  await page.waitForLoadState('load');
  return { page, problems };
}

async function waitForSource(page, img, stem) {
  await page.waitForFunction(([el, end]) => el.src.endsWith(end), [await img.elementHandle(), stem], { timeout: 2000 });
}

// The menu below `menuSelector` shows the buttons and behaves as a menu should.
async function checkMenu(page, menuSelector, imagePrefix = '') {
  const images = page.locator(`${menuSelector} img`);
  assert.equal(await images.count(), buttons.length);
  for (let k = 0; k < buttons.length; ++k) {
    const img = images.nth(k);
    const base = `${imagePrefix}p_menubutton${k + 1}.gif`;
    const over = `${imagePrefix}a_menubutton${k + 1}.gif`;
    assert.ok(await img.evaluate((el) => el.complete && el.naturalWidth > 0), `image ${k + 1} is shown`);
    assert.equal(await img.getAttribute('alt'), buttons[k].caption);
    assert.ok((await img.evaluate((el) => el.src)).endsWith(base));

    const link = img.locator('xpath=..');
    assert.equal(await link.getAttribute('href'), buttons[k].href);
    assert.equal(await link.getAttribute('target'), buttons[k].target || null);

    await img.hover();
    await waitForSource(page, img, over);
    await page.mouse.move(799, 599);
    await waitForSource(page, img, base);

    await link.focus();
    await waitForSource(page, img, over);
    await link.evaluate((el) => el.blur());
    await waitForSource(page, img, base);
  }
  const ids = await page.evaluate(() => Array.from(document.querySelectorAll('[id]'), (el) => el.id));
  assert.equal(new Set(ids).size, ids.length, 'ids are unique');
  assert.equal(await page.evaluate(() => document.compatMode), 'CSS1Compat');
}

for (const layer of [...templates.normal, ...templates.tab]) {
  test(`menu template "${layer.name}" (${layer.file})`, async () => {
    const folder = path.join(work, path.parse(layer.file).name);
    generate(folder, ['--html', layer.name]);
    const { page, problems } = await openPage(path.join(folder, 'Sample.html'));
    try {
      await checkMenu(page, '#m01_menu');
      assert.equal(await page.evaluate(() => document.characterSet), 'windows-1252');
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });
}

for (const [kind, name] of [['classic', 'Classic'], ['navbar', 'Navigation Bar']]) {
  test(`script menu "${name}" inside an existing page`, async () => {
    // The script and its images in a folder of their own, the page one level up.
    const folder = path.join(work, `script-${kind}`);
    generate(path.join(folder, 'menu'), ['--js', kind, '--js-name', 'mainmenu']);
    const host = path.join(folder, 'host.html');
    fs.writeFileSync(host, '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>My site</title></head>\n' +
      '<body><h1>My site</h1>\n<script src="menu/mainmenu.js"></script>\n<p id="content">Content</p></body></html>\n');
    const { page, problems } = await openPage(host);
    try {
      await checkMenu(page, '#mainmenu_menu', 'menu/');
      assert.equal(await page.evaluate(() => document.getElementById('mainmenu_menu').nextElementSibling.id), 'content');
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });
}

test('a link target that is no frame name never reaches the page', async () => {
  const folder = path.join(work, 'hostile');
  fs.mkdirSync(folder);
  execFileSync(cli, ['menu', packageFile, '0', '--dir', folder, '--html', templates.normal[0].name,
    '--captions', 'Home', '--links', 'x" onmouseover="alert(1)', '--targets', hostileTarget]);
  const { page, problems } = await openPage(path.join(folder, 'Sample.html'));
  try {
    const link = page.locator('#m01_menu a');
    assert.equal(await link.getAttribute('href'), 'x%22%20onmouseover=%22alert(1)');
    assert.equal(await link.getAttribute('target'), null);
    assert.equal(await link.getAttribute('onmouseover'), null);
    assert.equal(await link.getAttribute('onclick'), null);
    assert.deepEqual(problems, []);
  } finally {
    await page.close();
  }
});
