// Every shipped menu template, filled by the program for four buttons with
// real images, opened in headless Chromium on a desktop (1280 x 800) and a
// phone (375 x 740) viewport, with scripts off too where the template needs
// none: every image loads, the captions are the alternative texts, the links
// and targets are right, the button of the current page is marked, hover and
// keyboard focus show the mouse-over image with a focus outline, nothing
// scrolls sideways and nothing reaches the console. axe-core finds no serious
// or critical violation, and the Nu HTML checker no error.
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

// The menu is written as index.html, so the first button links to the page itself.
const pageName = 'index.html';
const buttons = [
  { caption: 'Home', url: 'index.html', target: '', href: 'index.html' },
  { caption: 'News & events', url: 'news.html?a=1&b=2', target: '_blank', href: 'news.html?a=1&b=2' },
  // A space is percent-encoded, and a target that is no frame name is left out.
  { caption: 'Contact "us"', url: ' https://example.org/contact me ', target: 'main', href: 'https://example.org/contact%20me' },
  { caption: 'Gallery', url: 'gallery/', target: '_top', href: 'gallery/' },
];
const hostileTarget = '_blank" onclick="alert(1)';
const viewports = [{ width: 1280, height: 800 }, { width: 375, height: 740 }];

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-menus-'));
const packageFile = path.join(work, 'sample.bpk');
execFileSync(path.join(bin, 'orvel-make-sample'), [packageFile]);
const templates = JSON.parse(execFileSync(cli, ['menu', '--list'], { encoding: 'utf8' }));

let browser;

before(async () => {
  browser = await launchChromium();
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

async function openPage(file, viewport, javaScriptEnabled = true) {
  const context = await browser.newContext({ viewport, javaScriptEnabled });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('requestfailed', (request) => problems.push(`not loaded: ${request.url()}`));
  await page.goto(pathToFileURL(file).href);
  await page.waitForLoadState('load');
  return { page, problems, close: () => context.close() };
}

// The menu below `menuSelector` shows the buttons and behaves as a menu should.
async function checkMenu(page, menuSelector, viewport, imagePrefix = '') {
  const links = page.locator(`${menuSelector} a`);
  assert.equal(await links.count(), buttons.length);
  const away = () => page.mouse.move(viewport.width - 1, viewport.height - 1);
  await away();
  const loaded = await page.locator(`${menuSelector} img`).evaluateAll((all) => all.every((img) => img.complete && img.naturalWidth > 0));
  assert.ok(loaded, 'every picture of the menu is loaded');
  const scaled = await page.locator(`${menuSelector} img`).evaluateAll((all) => all
    .filter((img) => { const r = img.getBoundingClientRect(); return r.width !== img.naturalWidth || r.height !== img.naturalHeight; })
    .map((img) => img.src));
  assert.deepEqual(scaled, [], 'the pictures keep their pixel size');

  for (let k = 0; k < buttons.length; ++k) {
    const link = links.nth(k);
    const base = `${imagePrefix}p_menubutton${k + 1}.gif`;
    const over = `${imagePrefix}a_menubutton${k + 1}.gif`;
    const current = buttons[k].url === pageName;
    assert.equal(await link.locator('img').first().getAttribute('alt'), buttons[k].caption);
    assert.equal(await link.getAttribute('href'), buttons[k].href);
    assert.equal(await link.getAttribute('target'), buttons[k].target || null);
    assert.equal(await link.getAttribute('aria-current'), current ? 'page' : null, `button ${k + 1} marks the current page`);
    await expectShown(link, current ? over : base, `button ${k + 1} at rest`);

    await link.hover();
    await expectShown(link, over, `button ${k + 1} pointed at`);
    await away();
    await expectShown(link, current ? over : base, `button ${k + 1} left`);
  }

  // Tab goes from button to button, each showing its mouse-over image and an outline.
  await page.locator('body').evaluate((body) => { document.activeElement?.blur?.(); body.focus(); });
  for (let k = 0; k < buttons.length; ++k) {
    const link = links.nth(k);
    await page.keyboard.press('Tab');
    assert.ok(await link.evaluate((el) => el === document.activeElement), `Tab reaches button ${k + 1}`);
    await expectShown(link, `${imagePrefix}a_menubutton${k + 1}.gif`, `button ${k + 1} focused`);
    assert.notEqual(await link.evaluate((el) => getComputedStyle(el).outlineStyle), 'none', `button ${k + 1} has a focus outline`);
  }

  const ids = await page.evaluate(() => Array.from(document.querySelectorAll('[id]'), (el) => el.id));
  assert.equal(new Set(ids).size, ids.length, 'ids are unique');
  assert.equal(await page.evaluate(() => document.compatMode), 'CSS1Compat');
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'nothing scrolls sideways');
}

// Every page a test checked, for the Nu checker at the end (one Java start for all).
const checkedPages = [];

for (const layer of [...templates.normal, ...templates.tab]) {
  const folder = path.join(work, path.parse(layer.file).name);
  const file = path.join(folder, pageName);
  const scriptFree = !fs.readFileSync(path.join(templates.folder, layer.file), 'utf8').includes('<script');
  let generated = false;
  for (const viewport of viewports) {
    for (const scripts of scriptFree ? [true, false] : [true]) {
      test(`menu template "${layer.name}" at ${viewport.width} x ${viewport.height}, scripts ${scripts ? 'on' : 'off'}`, async () => {
        if (!generated) {
          generate(folder, ['--html', layer.name, '--html-name', path.parse(pageName).name]);
          checkedPages.push(file);
          generated = true;
        }
        const { page, problems, close } = await openPage(file, viewport, scripts);
        try {
          await checkMenu(page, '#m01_menu', viewport);
          assert.equal(await page.evaluate(() => document.characterSet), 'UTF-8');
          if (scripts) assert.deepEqual(await axeViolations(page), [], 'axe-core');
          assert.deepEqual(problems, []);
        } finally {
          await close();
        }
      });
    }
  }
}

for (const [kind, name] of [['classic', 'Classic'], ['navbar', 'Navigation Bar']]) {
  for (const viewport of viewports) {
    test(`script menu "${name}" inside an existing page at ${viewport.width} x ${viewport.height}`, async () => {
      // The script and its images in a folder of their own, the page one level up.
      const folder = path.join(work, `script-${kind}`);
      if (!fs.existsSync(folder)) generate(path.join(folder, 'menu'), ['--js', kind, '--js-name', 'mainmenu']);
      const host = path.join(folder, pageName);
      fs.writeFileSync(host, '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">' +
        '<meta name="viewport" content="width=device-width, initial-scale=1"><title>My site</title></head>\n' +
        '<body><header><p>My site</p></header>\n<script src="menu/mainmenu.js"></script>\n' +
        '<main id="content"><h1>Welcome</h1><p>Content</p></main></body></html>\n');
      const { page, problems, close } = await openPage(host, viewport);
      try {
        await checkMenu(page, '#mainmenu_menu', viewport, 'menu/');
        assert.equal(await page.evaluate(() => document.getElementById('mainmenu_menu').nextElementSibling.id), 'content');
        if (viewport.width === 1280) {
          // The page as the script leaves it is what the checker reads.
          const snapshot = path.join(folder, 'as-shown.html');
          fs.writeFileSync(snapshot, `<!DOCTYPE html>\n${await page.evaluate(() => document.documentElement.outerHTML)}\n`);
          checkedPages.push(snapshot);
        }
        assert.deepEqual(await axeViolations(page), [], 'axe-core');
        assert.deepEqual(problems, []);
      } finally {
        await close();
      }
    });
  }
}

test('a link target that is no frame name never reaches the page', async () => {
  const folder = path.join(work, 'hostile');
  fs.mkdirSync(folder);
  execFileSync(cli, ['menu', packageFile, '0', '--dir', folder, '--html', templates.normal[0].name,
    '--captions', 'Home', '--links', 'x" onmouseover="alert(1)', '--targets', hostileTarget]);
  const { page, problems, close } = await openPage(path.join(folder, 'Sample.html'), viewports[0]);
  try {
    const link = page.locator('#m01_menu a');
    assert.equal(await link.getAttribute('href'), 'x%22%20onmouseover=%22alert(1)');
    assert.equal(await link.getAttribute('target'), null);
    assert.equal(await link.getAttribute('onmouseover'), null);
    assert.equal(await link.getAttribute('onclick'), null);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

// Runs last: node's runner keeps the order of the tests in a file.
test('the Nu HTML checker finds no error in any page', () => {
  assert.ok(checkedPages.length >= templates.normal.length + templates.tab.length, 'every template was checked');
  assert.deepEqual(checkHtml(checkedPages), []);
});
