// One button of a shipped starter package, exported as "Save now" of the
// export wizard writes it (through orvel-cli export) with every menu template
// and both menu scripts, and the easy preview page of the browser preview:
// each opens in headless Chromium, shows the base image and swaps to the
// mouse-over image on hover and back.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchChromium, expectShown } = require('./checkers');

const root = path.resolve(__dirname, '..', '..');
const bin = path.join(path.resolve(root, process.env.ORVEL_BUILD_DIR || 'build'), 'bin');
const cli = path.join(bin, 'orvel-cli');
const starter = path.join(bin, 'Packages',
  fs.readdirSync(path.join(bin, 'Packages')).filter((name) => name.endsWith('.bpk')).sort()[0]);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-export-'));
const templates = JSON.parse(execFileSync(cli, ['menu', '--list'], { encoding: 'utf8' }));

let browser;

before(async () => {
  browser = await launchChromium();
});

after(async () => {
  if (browser) await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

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

// The one button below `selector` is shown and swaps to its mouse-over picture on hover.
async function checkHover(page, selector, base, over) {
  const links = page.locator(`${selector} a`);
  assert.equal(await links.count(), 1);
  const link = links.first();
  const loaded = await link.locator('img').evaluateAll((all) => all.every((img) => img.complete && img.naturalWidth > 0));
  assert.ok(loaded, 'the pictures are loaded');
  await expectShown(link, base, 'at rest');
  await link.hover();
  await expectShown(link, over, 'pointed at');
  await page.mouse.move(799, 599);
  await expectShown(link, base, 'left');
}

function exportButton(folder, options) {
  fs.mkdirSync(folder, { recursive: true });
  const written = execFileSync(cli, ['export', starter, '0', '--dir', folder, ...options], { encoding: 'utf8' });
  return written.trim().split('\n');
}

for (const layer of [...templates.normal, ...templates.tab]) {
  test(`one starter button exported with "${layer.name}"`, async () => {
    const folder = path.join(work, path.parse(layer.file).name);
    const written = exportButton(folder, ['--html', layer.name]);
    assert.deepEqual(written.slice(0, 3).map((file) => path.basename(file)),
      ['p_menubutton1.gif', 'a_menubutton1.gif', 'Sample.html']);
    const { page, problems } = await openPage(path.join(folder, 'Sample.html'));
    try {
      await checkHover(page, '#m01_menu', 'p_menubutton1.gif', 'a_menubutton1.gif');
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });
}

for (const [kind, name] of [['classic', 'Classic'], ['navbar', 'Navigation Bar']]) {
  test(`one starter button exported as the "${name}" script`, async () => {
    const folder = path.join(work, `script-${kind}`);
    const written = exportButton(path.join(folder, 'menu'), ['--js', kind, '--js-name', 'topmenu']);
    assert.equal(path.basename(written[written.length - 1]), 'topmenu.js');
    const host = path.join(folder, 'host.html');
    fs.writeFileSync(host, '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>Site</title></head>\n' +
      '<body><script src="menu/topmenu.js"></script><p id="content">Content</p></body></html>\n');
    const { page, problems } = await openPage(host);
    try {
      await checkHover(page, '#topmenu_menu', 'menu/p_menubutton1.gif', 'menu/a_menubutton1.gif');
      assert.deepEqual(problems, []);
    } finally {
      await page.close();
    }
  });
}

test('the easy preview page shows the button and swaps its image', async () => {
  const temp = path.join(work, 'preview');
  fs.mkdirSync(temp);
  // The previews go to a folder of the user's own below the temporary folder.
  const env = { ...process.env, TMPDIR: temp };
  delete env.XDG_RUNTIME_DIR;
  const pageFile = execFileSync(cli, ['preview', starter, '0', '--no-open'], { encoding: 'utf8', env }).trim();
  assert.equal(pageFile, path.join(temp, `orvel-preview-${process.geteuid()}`, 'sample.html'));
  assert.equal(fs.statSync(path.dirname(pageFile)).mode & 0o777, 0o700);
  const { page, problems } = await openPage(pageFile);
  try {
    const img = page.locator('img[name="m1"]');
    assert.equal(await img.locator('xpath=..').getAttribute('href'), '#');
    assert.equal(await img.locator('xpath=..').getAttribute('target'), '_top');
    await checkHover(page, 'table table', 'p_Sample.gif', 'a_Sample.gif');
    // The product's address is filled in as the desktop fills it.
    assert.match(await page.locator('a[href^="http"]').getAttribute('href'), /^https?:\/\/./);
    // Only the two images are asked for: no "undefined" from the preload loop.
    assert.deepEqual(problems, []);
  } finally {
    await page.close();
  }
});
