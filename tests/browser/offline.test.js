'use strict';
// The page without a network: after one visit the game starts from the
// browser's copy and loads a slot; a changed site replaces that copy on the
// next visit.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchChromium } = require('./chromium');
const { gameOn, differingPixels, siteDirectory } = require('./game_page');
const { headlessShots, scenarioDirectory } = require('./headless');
const { serveDirectory } = require('./site_server');

const kLoadSlotN = ['click 300 190', 'click 334 276', 'shot blueFleets'];
const kViewport = { width: 1400, height: 1000 };

async function visit(page, url) {
  await page.goto(`${url}?seed=0`, { waitUntil: 'load' });
  // The first visit's worker keeps the site before it takes the page.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

test('after one visit, with the network gone, the game starts and loads a slot', async () => {
  const dir = scenarioDirectory();
  const expected = headlessShots(kLoadSlotN, dir);
  fs.rmSync(dir, { recursive: true, force: true });
  const site = await serveDirectory(siteDirectory);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport(kViewport);
    await visit(page, site.url);
    await site.close();
    await page.setOfflineMode(true);
    const game = gameOn(page);
    await page.reload({ waitUntil: 'load' });
    const shots = await game.play(kLoadSlotN);
    assert.equal(differingPixels(shots.blueFleets, expected.blueFleets), 0);
    assert.deepEqual(game.errors, []);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.short_name, 'KESTRA', 'the manifest comes from the copy too');
    assert.ok(manifest.icons.some((icon) => icon.sizes === '256x256'));
  } finally {
    await browser.close();
    await site.close();
  }
});

test('a changed site is picked up on the next visit, and the old copy is gone', async () => {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-site-'));
  fs.cpSync(siteDirectory, copy, { recursive: true });
  const site = await serveDirectory(copy);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport(kViewport);
    await visit(page, site.url);
    const oldCaches = await page.evaluate(() => caches.keys());
    assert.equal(oldCaches.length, 1);
    // A new version: another page and so another worker.
    const marker = '<meta name="kestra-test" content="the new version">';
    const index = path.join(copy, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>', `<head>\n${marker}`));
    const worker = path.join(copy, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const kVersion = '[^']*'/, "const kVersion = 'test-new'"));
    // The next visit: the old copy starts it, the new worker takes over, and
    // the page, still at its first menu, comes up again as the new version.
    await page.goto(`${site.url}?seed=0`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.querySelector('meta[name="kestra-test"]') !== null);
    assert.deepEqual(await page.evaluate(() => caches.keys()), ['kestra-test-new']);
    await page.goto(`${site.url}?seed=0`, { waitUntil: 'load' });
    assert.ok(await page.$('meta[name="kestra-test"]'), 'and every visit after it');
  } finally {
    await browser.close();
    await site.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});
