// Buttons with real alpha in a real browser: the house button exported as
// WebP (lossless and lossy) and as a palette PNG with per-entry alpha, on the
// horizontal bar over a dark bar colour, decodes in Chromium with its corners
// see-through, its body opaque and a partial alpha on its rounded rim; the
// matte GIF's rim carries the bar colour instead of white; an animated symbol
// exported as animated WebP plays in the browser.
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
const miravo = path.join(bin, 'Packages', 'Miravo buttons.bpk');
const icons = path.join(bin, 'Packages', 'Arrows and icons.bpk');
const bar = { r: 0x2f, g: 0x3e, b: 0x56 };

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orvel-edges-'));
let browser;

before(async () => {
  browser = await launchChromium([
    // The pictures are read back through a canvas, which file pages may only do so.
    '--allow-file-access-from-files']);
});

after(async () => {
  if (browser) await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

function exportMenu(name, extra) {
  const dir = path.join(work, name);
  execFileSync(cli, ['menu', miravo, '0', '--dir', dir, '--captions', 'Home|Products|About',
    '--html', 'Horizontal bar', '--attr', 'Bar colour=#2F3E56', ...extra], { encoding: 'utf8' });
  return dir;
}

// What Chromium decoded for each button picture of the page: its size and
// the alpha of every pixel, and its colours drawn over the bar colour.
async function decodedPictures(page) {
  return page.evaluate((barColour) => Array.from(document.querySelectorAll('img'))
    .filter((img) => /menubutton/.test(img.src))
    .map((img) => {
      const canvas = document.createElement('canvas');
      canvas.width = img.naturalWidth;
      canvas.height = img.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(img, 0, 0);
      const raw = context.getImageData(0, 0, canvas.width, canvas.height).data;
      const alphas = [];
      for (let i = 3; i < raw.length; i += 4) alphas.push(raw[i]);
      context.globalCompositeOperation = 'destination-over';
      context.fillStyle = barColour;
      context.fillRect(0, 0, canvas.width, canvas.height);
      const over = Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data);
      return { src: img.src, width: img.naturalWidth, height: img.naturalHeight, alphas, over };
    }), '#2F3E56');
}

async function open(file) {
  const page = await browser.newPage({ viewport: { width: 800, height: 400 } });
  await page.goto(pathToFileURL(file).href);
  await page.waitForLoadState('load');
  return page;
}

// The lightest pixel on the picture's outermost ring of non-bar pixels, as
// drawn over the bar: a white halo shows as a high value.
function lightestRim(picture) {
  let lightest = 0;
  const { width, height, over } = picture;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 4;
      const isBar = (k) => Math.abs(over[k] - bar.r) + Math.abs(over[k + 1] - bar.g) + Math.abs(over[k + 2] - bar.b) < 6;
      if (isBar(i)) continue;
      const neighbours = [[1, 0], [-1, 0], [0, 1], [0, -1]]
        .map(([dx, dy]) => [x + dx, y + dy])
        .filter(([nx, ny]) => nx >= 0 && ny >= 0 && nx < width && ny < height);
      if (!neighbours.some(([nx, ny]) => isBar((ny * width + nx) * 4))) continue;
      lightest = Math.max(lightest, (over[i] + over[i + 1] + over[i + 2]) / 3);
    }
  return lightest;
}

for (const [name, extra, extension] of [
  ['lossless webp', ['--format', 'webp'], '.webp'],
  ['lossy webp', ['--format', 'webp', '--webp-quality', '80'], '.webp'],
  ['palette png', ['--format', 'png', '--alpha', 'palette'], '.png'],
]) {
  test(`${name}: decoded with see-through corners, an opaque body and a partial rim`, async () => {
    const dir = exportMenu(name.replace(' ', '-'), extra);
    const page = await open(path.join(dir, 'Sample.html'));
    const pictures = await decodedPictures(page);
    assert.equal(pictures.length, 3);
    for (const picture of pictures) {
      assert.ok(picture.src.endsWith(extension), picture.src);
      assert.equal(picture.width, 130);
      assert.equal(picture.height, 30);
      const at = (x, y) => picture.alphas[y * picture.width + x];
      assert.equal(at(0, 0), 0, 'corner see-through');
      assert.equal(at(65, 15), 255, 'body opaque');
      const partial = picture.alphas.filter((a) => a > 0 && a < 255).length;
      assert.ok(partial > 20, `a partial rim (${partial} pixels)`);
      assert.ok(lightestRim(picture) < 140, `no light halo (${lightestRim(picture)})`);
    }
    // Hover still swaps to the mouse-over picture.
    const link = page.locator('a').filter({ has: page.locator('img') }).first();
    await link.hover();
    assert.match(await link.locator('img').getAttribute('src'), new RegExp(`a_menubutton1\\${extension}$`));
    await page.close();
  });
}

test('the matte GIF carries the bar colour on its rim, the plain GIF a white halo', async () => {
  const rims = {};
  for (const [name, extra] of [['matte', []], ['plain', ['--matte', 'none']]]) {
    const dir = exportMenu(`gif-${name}`, ['--format', 'gif', ...extra]);
    const page = await open(path.join(dir, 'Sample.html'));
    const pictures = await decodedPictures(page);
    rims[name] = Math.max(...pictures.map(lightestRim));
    await page.close();
  }
  assert.ok(rims.matte < 140, `matte rim ${rims.matte}`);
  assert.ok(rims.plain > 200, `plain rim ${rims.plain}`);
});

test('an animated symbol exported as animated WebP plays in Chromium', async () => {
  const dir = path.join(work, 'animated');
  execFileSync(cli, ['export', icons, '9', '--dir', dir, '--format', 'webp', '--animated-webp'], { encoding: 'utf8' });
  const over = fs.readFileSync(path.join(dir, 'a_menubutton1.webp'));
  assert.ok(over.includes(Buffer.from('ANIM')), 'an animation');
  assert.ok(over.toString('latin1').split('ANMF').length - 1 > 1, 'more than one frame');
  const page = await browser.newPage();
  await page.goto(pathToFileURL(path.join(dir, 'a_menubutton1.webp')).href);
  const size = await page.evaluate(() => {
    const img = document.querySelector('img');
    return img ? [img.naturalWidth, img.naturalHeight] : [0, 0];
  });
  assert.ok(size[0] > 0 && size[1] > 0, `decoded (${size})`);
  await page.close();
});
