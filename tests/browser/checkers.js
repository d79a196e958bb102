// What the browser tests look at on every page: the picture a button shows,
// the Nu HTML checker (vnu.jar from npm, run with the machine's Java) and
// axe-core put into the page in Chromium.
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');

const assert = require('node:assert/strict');
const { chromium } = require('playwright-core');
const vnuJar = require('vnu-jar');
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// The machine's Chromium, headless and quiet (no first-run, sync or update
// traffic); `extraArgs` adds switches a test needs.
function launchChromium(extraArgs = []) {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', ...extraArgs],
  });
}

// The errors the Nu checker finds in `files` (one Java start for all of them),
// as "file:line: message"; empty when every page is valid.
function checkHtml(files) {
  const run = spawnSync('java', ['-jar', String(vnuJar), '--format', 'json', '--errors-only', ...files],
    { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (run.error) throw run.error;
  let report;
  try {
    report = JSON.parse(run.stderr || run.stdout);
  } catch {
    throw new Error(`the Nu checker gave no report (exit ${run.status}): ${run.stderr}`);
  }
  const errors = report.messages
    .filter((m) => m.type === 'error' || m.subType === 'fatal')
    .map((m) => `${decodeURIComponent(new URL(m.url).pathname)}:${m.lastLine ?? '?'}: ${m.message}`);
  if (run.status !== 0 && errors.length === 0) throw new Error(`the Nu checker failed: ${run.stderr}`);
  return errors;
}

// The serious and critical violations axe-core finds in the page, as
// "rule: what (where)"; empty when there are none. The page needs scripts on.
async function axeViolations(page) {
  await page.addScriptTag({ content: axeSource });
  const violations = await page.evaluate(async () => (await window.axe.run(document, {
    resultTypes: ['violations'],
    // No fetching of the style sheets again: a page opened from a file may not
    // read its own sheets by script, which would end in a console error.
    preload: false,
  })).violations
    .map((v) => ({ id: v.id, impact: v.impact, help: v.help, targets: v.nodes.map((n) => n.target.join(' ')) })));
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.help} (${v.targets.join(', ')})`);
}

// The picture a link shows: of the pictures in it that are not hidden, the
// one painted last (a style-sheet menu stacks both pictures, a script menu
// swaps the source of its one picture), as the browser chose it from a
// picture set. Runs in the page.
function shownPicture(link) {
  const shown = Array.from(link.querySelectorAll('img')).filter((img) => {
    const style = getComputedStyle(img);
    return style.display !== 'none' && style.visibility === 'visible' && Number(style.opacity) > 0;
  });
  return shown.length ? (shown[shown.length - 1].currentSrc || shown[shown.length - 1].src) : '';
}

// Waits until the link (a locator) shows the picture whose address ends with `stem`.
async function expectShown(link, stem, why) {
  let shown = '';
  for (const end = Date.now() + 2000; Date.now() < end; await new Promise((r) => setTimeout(r, 40))) {
    shown = await link.evaluate(shownPicture);
    if (shown.endsWith(stem)) return;
  }
  assert.fail(`${why}: expected ${stem}, shown ${shown}`);
}

module.exports = { launchChromium, checkHtml, axeViolations, expectShown };
