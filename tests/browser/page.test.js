'use strict';
// The page without what it needs: a clear message where the browser has no WebAssembly.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { launchChromium } = require('./chromium');
const { serveSite } = require('./game_page');

let site;
before(async () => { site = await serveSite(); });
after(async () => { await site?.close(); });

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
