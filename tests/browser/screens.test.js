'use strict';
// The page shows the same screens as the desktop build for the same clicks,
// pixel for pixel (the blinking prompt aside), from a first visit.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const fs = require('node:fs');
const { openGame, differingPixels, siteAndBrowser } = require('./game_page');
const { headlessShots, scenarioDirectory } = require('./headless');

const kSlotN = { x: 334, y: 276 };  // on the load picker
const kPlay = 'click 300 190';       // シナリオをプレイする
const kViewer = 'click 300 300';     // the ship data viewer
const kContinue = 'click 320 200';   // ends a "Click Left Button"

const shared = siteAndBrowser();

// Plays the lines in the page and in kestra-headless and compares every shot.
// arrange: what the player did on the page before (optional).
async function expectSameScreens(lines, arrange = async () => {}) {
  const dir = scenarioDirectory();
  const expected = headlessShots(lines, dir);
  fs.rmSync(dir, { recursive: true, force: true });
  const game = await openGame(shared.browser, shared.site.url);
  await arrange(game);
  const shots = await game.play(lines);
  for (const name of Object.keys(expected)) assert.equal(differingPixels(shots[name], expected[name]), 0, `${name}: pixels differ`);
  assert.deepEqual(game.errors, []);
  return game;
}

test('the main menu and the ship data viewer\'s first page', async () => {
  const game = await expectSameScreens(['shot menu', kViewer, 'shot viewer']);
  await game.page.close();
});

test('loading built-in slot N, its fleet lists and the control-mode screen', async () => {
  const game = await expectSameScreens([kPlay, 'shot picker', `click ${kSlotN.x} ${kSlotN.y}`, 'shot blueFleets',
    kContinue, 'shot redFleets', kContinue, 'shot controlMode']);
  await game.page.close();
});

test('the first movement phase after setup, BLUE moved by hand', async () => {
  const game = await expectSameScreens([kPlay, `click ${kSlotN.x} ${kSlotN.y}`, kContinue, kContinue,
    'click 320 243',  // BLUE's movement by hand, everything else by the computer
    'click 112 128',  // display time 1
    'click 406 361',  // no kill chances shown
    'click 354 106', 'click 330 61', 'click 354 106', 'click 330 61',  // both sides' hit tables and rules as they are
    'shot movement']);
  await game.page.close();
});

test('keys from the page: any key ends a blinking prompt, F1 in a battle opens the display-time dialog', async () => {
  const game = await expectSameScreens([kPlay, `click ${kSlotN.x} ${kSlotN.y}`, 'key Space', 'shot afterSpace', 'key x',
    'shot afterCharacter', 'click 320 243', 'click 112 128', 'click 406 361',
    'click 354 106', 'click 330 61', 'click 354 106', 'click 330 61',
    'key Escape', 'key Return', 'shot keysIgnored',  // no function in the movement phase
    'key F1', 'shot displayTimeDialog'],
  // The slot list used last: the first press on the canvas gives the keys back to the game.
  (game) => game.page.focus('#slot'));
  await game.page.close();
});

test('a press made twice by accident, the second as soon as the first is taken, is one press', async () => {
  // The scenario catalogue, whose "Click Left Button" any press ends.
  const kCatalogue = { x: 300, y: 350 };
  const dir = scenarioDirectory();
  const expected = headlessShots([`click ${kCatalogue.x} ${kCatalogue.y}`, 'shot catalogue'], dir);
  fs.rmSync(dir, { recursive: true, force: true });
  const game = await openGame(shared.browser, shared.site.url);
  const r = await game.canvasRect();
  const at = [r.left + (kCatalogue.x + 0.5) * r.width / 640, r.top + (kCatalogue.y + 0.5) * r.height / 432];
  await game.settled();
  await game.page.mouse.click(...at);
  await game.settled();  // the catalogue waits for a press: the second comes well within the double-click time
  await game.page.mouse.click(...at);
  const shot = await game.shot();
  assert.equal(differingPixels(shot, expected.catalogue), 0, 'the second press ended the catalogue');
  assert.deepEqual(game.errors, []);
  await game.page.close();
});
