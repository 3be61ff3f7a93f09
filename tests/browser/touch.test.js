'use strict';
// A phone without a keyboard: a whole battle of slot N played to "REPLAY ?"
// by taps alone, the display time changed once through the page's F1 button.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const fs = require('node:fs');
const { openGame, differingPixels, siteAndBrowser } = require('./game_page');
const { headlessShots, scenarioDirectory } = require('./headless');

const kPhoneSideways = { width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
// Slot N, both sides by the computer, display time 1, no kill chances, both sides' rules as they are.
const kSetup = ['click 300 190', 'click 334 276', 'click 320 200', 'click 320 200', 'click 320 207',
  'click 112 128', 'click 406 361', 'click 354 106', 'click 330 61', 'click 354 106'];
const kStart = 'click 330 61';
const kDisplayTimeZero = 'click 58 128';  // in the display-time dialog

// The dialog's box, drawn over whatever the battle showed when F1 came.
const kDialog = { left: 34, top: 62, right: 622, bottom: 220 };

function differingInside(canvas, expected, box) {
  let differing = 0;
  for (let y = box.top; y <= box.bottom; ++y) {
    for (let x = box.left; x <= box.right; ++x) {
      const i = (y * 640 + x) * 4;
      if (canvas[i] !== expected[i] || canvas[i + 1] !== expected[i + 1] || canvas[i + 2] !== expected[i + 2]) ++differing;
    }
  }
  return differing;
}

const shared = siteAndBrowser();

test('a battle of slot N to "REPLAY ?" by taps, with the page\'s F1 button once', async () => {
  const dir = scenarioDirectory();
  const expected = headlessShots([...kSetup, kStart, 'key F1', 'shot dialog', kDisplayTimeZero, 'shot end'], dir);
  fs.rmSync(dir, { recursive: true, force: true });

  const game = await openGame(shared.browser, shared.site.url, { viewport: kPhoneSideways, taps: true });
  await game.play(kSetup);
  await game.play([kStart]);
  // The battle runs without waiting for input: F1 is tapped while it plays.
  await (await game.page.$('#keys button[data-key="F1"]')).tap();
  const shots = await game.play(['shot dialog', kDisplayTimeZero, 'shot end']);
  assert.equal(differingInside(shots.dialog, expected.dialog.rgba, kDialog), 0, 'the display-time dialog, over the battle');
  assert.match(expected.end.text, /REPLAY \?/);
  assert.equal(differingPixels(shots.end, expected.end), 0, '"REPLAY ?" at the end of the battle');
  assert.deepEqual(game.errors, []);
  await game.page.close();
});
