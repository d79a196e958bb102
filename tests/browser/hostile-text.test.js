// A hostile text given to every text attribute of every shipped template
// (page and script menus), opened in headless Chromium: the text shows as
// text, and none of its markup, style or script takes effect.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchChromium } = require('./checkers');

const root = path.resolve(__dirname, '..', '..');
const bin = path.join(path.resolve(root, process.env.ORVEL_BUILD_DIR || 'build'), 'bin');
const cli = path.join(bin, 'orvel-cli');

// Ends an element, an attribute value, a CSS string and rule, and a script
// string, in turn; each part would leave a mark if it took effect.
const hostile = 'Fish & Chips <Ltd> <b id="pwned-b">x</b><script>window.pwned=1</script>' +
  '<img src=x onerror="window.pwned=2"> " \' ;}body{background:red} </style></script>' +
  '\';window.pwned=3;// "';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-hostile-'));
const packageFile = path.join(work, 'sample.bpk');
execFileSync(path.join(bin, 'orvel-make-sample'), [packageFile]);
const list = JSON.parse(execFileSync(cli, ['menu', '--list'], { encoding: 'utf8' }));
const textAttributes = (layer) => layer.attributes.filter((a) => a.kind === 'text').map((a) => a.name);

let browser;

before(async () => {
  browser = await launchChromium();
});

after(async () => {
  if (browser) await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

async function checkHarmless(file, names) {
  const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('dialog', (dialog) => { problems.push(`dialog: ${dialog.message()}`); dialog.dismiss(); });
  try {
    await page.goto(pathToFileURL(file).href);
    await page.waitForLoadState('load');
    await page.waitForTimeout(100);
    assert.equal(await page.evaluate(() => window.pwned), undefined, 'no script of the text ran');
    assert.equal(await page.locator('#pwned-b').count(), 0, 'no element of the text was made');
    assert.notEqual(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(255, 0, 0)');
    // Where the text lands in the page's text, it reads as written.
    const text = await page.evaluate(() => document.body.innerText);
    if (names.length) assert.ok(text.includes('Fish & Chips <Ltd> <b id="pwned-b">x</b>'), text);
    assert.deepEqual(problems, []);
  } finally {
    await page.close();
  }
}

const pages = [...list.normal, ...list.tab];
test('the shipped templates declare text attributes to test', () => {
  assert.ok(pages.some((layer) => textAttributes(layer).length > 0));
});

for (const layer of pages) {
  test(`hostile text in page template "${layer.name}"`, async () => {
    const names = textAttributes(layer);
    const folder = path.join(work, path.parse(layer.file).name);
    fs.mkdirSync(folder);
    execFileSync(cli, ['menu', packageFile, '0', '--dir', folder, '--html', layer.name,
      '--captions', 'Home|News', ...names.flatMap((name) => ['--attr', `${name}=${hostile}`])]);
    await checkHarmless(path.join(folder, 'Sample.html'), names);
  });
}

for (const script of list.scripts || []) {
  test(`hostile text in script template ${script.file}`, async () => {
    const names = textAttributes(script);
    const kind = script.file.includes('_v') ? 'classic' : 'navbar';
    const folder = path.join(work, `script-${kind}`);
    fs.mkdirSync(folder);
    execFileSync(cli, ['menu', packageFile, '0', '--dir', folder, '--js', kind, '--js-name', 'mainmenu',
      '--captions', 'Home|News', ...names.flatMap((name) => ['--attr', `${name}=${hostile}`])]);
    const host = path.join(folder, 'host.html');
    fs.writeFileSync(host, '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>Host</title></head>\n' +
      '<body><script src="mainmenu.js"></script></body></html>\n');
    await checkHarmless(host, names);
  });
}
