'use strict';
// The page around the canvas: the surface scaled in whole steps and
// letterboxed, and a clear message where the browser has no WebAssembly.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { launchChromium } = require('./chromium');
const { serveSite } = require('./game_page');

let site;
before(async () => { site = await serveSite(); });
after(async () => { await site?.close(); });

test('the canvas takes the largest whole scale that fits, centred in the space it has', async () => {
  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(`${site.url}?seed=0`, { waitUntil: 'load' });
  const cases = [
    { width: 700, height: 600, scale: 1 },
    { width: 1400, height: 1000, scale: 2 },
    { width: 2100, height: 1400, scale: 3 },
    { width: 1300, height: 2400, scale: 2 },  // the width decides
  ];
  for (const c of cases) {
    await page.setViewport({ width: c.width, height: c.height });
    await page.waitForFunction((w) => document.getElementById('screen').getBoundingClientRect().width === w, {}, 640 * c.scale);
    const { canvas, stage } = await page.evaluate(() => ({
      canvas: document.getElementById('screen').getBoundingClientRect().toJSON(),
      stage: document.getElementById('stage').getBoundingClientRect().toJSON(),
    }));
    assert.equal(canvas.height, 432 * c.scale, `${c.width}x${c.height}`);
    assert.ok(Math.abs(canvas.left - stage.left - (stage.right - canvas.right)) <= 1, 'centred across');
    assert.ok(Math.abs(canvas.top - stage.top - (stage.bottom - canvas.bottom)) <= 1, 'centred down');
  }
  await browser.close();
});

test('without WebAssembly the page says so instead of a blank canvas', async () => {
  const browser = await launchChromium();
  const page = await browser.newPage();
  // A browser that has no WebAssembly at all.
  await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
  await page.goto(site.url, { waitUntil: 'load' });
  const shown = await page.evaluate(() => ({
    notice: document.getElementById('notice').hidden ? '' : document.getElementById('notice').textContent,
    canvasHidden: document.getElementById('screen').hidden,
  }));
  assert.match(shown.notice, /cannot run WebAssembly/);
  assert.ok(shown.canvasHidden);
  await browser.close();
});
