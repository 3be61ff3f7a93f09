'use strict';
// Keys reach the game after the page's own controls were used: Download,
// Upload and the record list each give the keys back to the game.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { openGame, differingPixels, siteAndBrowser } = require('./game_page');
const { headlessShots, scenarioDirectory } = require('./headless');

const kToFleets = ['click 300 190', 'click 334 276'];  // slot N: its fleet lists, each a "Click Left Button"
const kToMovement = ['click 320 243', 'click 112 128', 'click 406 361',
  'click 354 106', 'click 330 61', 'click 354 106', 'click 330 61'];

const shared = siteAndBrowser();

test('after Download, the record list and Upload, keys go to the game', async () => {
  const afterDownload = ['key Space', 'shot redFleets'];
  const afterList = ['key x', 'shot controlMode'];
  const afterUpload = ['key F1', 'shot displayTimeDialog'];
  const dir = scenarioDirectory();
  const expected = headlessShots([...kToFleets, ...afterDownload, ...afterList, ...kToMovement, ...afterUpload], dir);
  fs.rmSync(dir, { recursive: true, force: true });

  const game = await openGame(shared.browser, shared.site.url);
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-downloads-'));
  const session = await game.page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const shots = await game.play([...kToFleets, 'press #download', ...afterDownload,
    'press #record-list li button:nth-of-type(3)', ...afterList, ...kToMovement]);
  await game.settled();
  const [chooser] = await Promise.all([game.page.waitForFileChooser(), game.page.click('#upload-button')]);
  await chooser.accept([path.resolve(__dirname, '../../scenarios/J-KESTRA.DAT')]);
  await game.page.waitForFunction(() => document.getElementById('message').textContent.includes('slot J'));
  Object.assign(shots, await game.play(afterUpload));
  for (const name of ['redFleets', 'controlMode', 'displayTimeDialog']) {
    assert.equal(differingPixels(shots[name], expected[name]), 0, `${name}: pixels differ`);
  }
  assert.equal(await game.page.evaluate(() => document.activeElement.id), 'screen');
  assert.deepEqual(game.errors, []);
  fs.rmSync(downloads, { recursive: true, force: true });
  await game.page.close();
});

test('every page control is reached with Tab and shows where the focus is', async () => {
  const game = await openGame(shared.browser, shared.site.url);
  await game.settled();
  await game.page.focus('#screen');
  const reached = [];
  // Tab goes through the panel in order; the last control stands at its end.
  const kMostControls = 60;
  while (reached.length < kMostControls && reached.at(-1)?.id !== 'record-upload-button') {
    await game.page.keyboard.press('Tab');
    reached.push(await game.page.evaluate(() => {
      const e = document.activeElement;
      return { id: e.id || e.dataset.key || e.textContent.trim(), outline: getComputedStyle(e).outlineStyle };
    }));
  }
  const ids = reached.map((r) => r.id);
  for (const id of ['F1', 'Escape', 'slot', 'download', 'upload-button', 'record-upload-button']) {
    assert.ok(ids.includes(id), `${id} is reached with Tab (${ids.join(', ')})`);
  }
  for (const r of reached) assert.notEqual(r.outline, 'none', `${r.id} shows its focus`);
  await game.page.close();
});
