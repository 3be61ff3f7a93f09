'use strict';
// The panel's win chances: off by default; switched on, a battle the player
// fights shows each side's chance below the canvas after its first turn
// start, while the picture and the session's record stay as they are with
// the switch off.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const fs = require('node:fs');
const { openGame, differingPixels, siteAndBrowser } = require('./game_page');
const { headlessShots, scenarioDirectory } = require('./headless');

// Slot N, its fleet lists, BLUE by the player, to BLUE's first movement
// order: a wait for the player at turn 1.
const kToFirstOrder = ['click 300 190', 'click 334 276', 'key Space', 'key Space', 'click 320 243', 'click 112 128', 'click 406 361',
  'click 354 106', 'click 330 61', 'click 354 106', 'click 330 61', 'shot firstOrder'];
// "勝率 TURN 1: BLUE 62 %  RED 30 %  引き分け 8 %  (200戦)": every share a whole percent.
const kTurnOneLine = /TURN 1: BLUE \d{1,3} %  RED \d{1,3} %  \S+ \d{1,3} %/;
const kWatchdogMs = 120000;

const shared = siteAndBrowser();

// The session played to the first order with the switch as asked: the
// picture, the record the page was last handed and the status line.
async function played(switchOn) {
  const game = await openGame(shared.browser, shared.site.url);
  const page = game.page;
  await page.waitForFunction(() => window.Kestra && Kestra.page);
  const wasOn = await page.$eval('#win-chance', (box) => box.checked);
  if (wasOn !== switchOn) await game.press('#win-chance');
  // The record as the game hands it over: the lines gained at each wait, then the closing tail of the last.
  await page.evaluate(() => {
    const keep = Kestra.page.keepRecord;
    window.recordLines = '';
    Kestra.page.keepRecord = (gained, tail, ...described) => {
      window.recordLines += gained;
      window.lastRecord = window.recordLines + tail;
      keep(gained, tail, ...described);
    };
  });
  const shots = await game.play(kToFirstOrder);
  let status = '';
  if (switchOn) {
    await page.waitForFunction((pattern) => new RegExp(pattern).test(document.getElementById('status').textContent),
      { timeout: kWatchdogMs }, kTurnOneLine.source);
    status = await page.$eval('#status', (p) => p.textContent);
    shots.firstOrder = await game.shot();  // the picture once the chance is shown
  }
  // A blinking prompt's timed waits count the seconds it blinked, which no two runs share.
  const record = (await page.evaluate(() => window.lastRecord)).replace(/^timeout \d+$/gm, 'timeout');
  assert.deepEqual(game.errors, []);
  await page.close();
  return { wasOn, shot: shots.firstOrder, record, status };
}

test('the win chances: off by default, then a line below the same picture and the same record', async () => {
  const dir = scenarioDirectory();
  const expected = headlessShots(kToFirstOrder, dir);
  fs.rmSync(dir, { recursive: true, force: true });
  const off = await played(false);
  assert.equal(off.wasOn, false, 'off by default');
  const on = await played(true);
  assert.match(on.status, kTurnOneLine);
  assert.equal(differingPixels(off.shot, expected.firstOrder), 0, 'the picture as the desktop shows it');
  assert.ok(Buffer.from(on.shot).equals(Buffer.from(off.shot)), 'the picture is the same with the switch on');
  assert.match(off.record, /^KESTRA record [\s\S]*^click [\s\S]*^final$/m, 'a whole record, presses and all');
  assert.equal(on.record, off.record, 'the record is the same with the switch on');

  // Remembered: the next visit finds the switch on.
  const game = await openGame(shared.browser, shared.site.url);
  assert.equal(await game.page.$eval('#win-chance', (box) => box.checked), true);
  await game.page.close();
});
