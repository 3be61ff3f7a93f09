'use strict';
// The win chances in the page: asked for in the panel, the estimate of a
// turn start comes to the line below the picture while the player thinks;
// the game's screens and its record are as without them.
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { test } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { openGame, differingPixels, siteAndBrowser } = require('./game_page');
const { headlessShots, scenarioDirectory } = require('./headless');

const build = process.env.KESTRA_BUILD || path.resolve(__dirname, '../../build');
const shared = siteAndBrowser();
// Slot N with BLUE's movement by hand, display time 1, no kill chances, the rules as they are: the first movement phase.
const kToMovement = ['click 300 190', 'click 334 276', 'click 320 200', 'click 320 200', 'click 320 243',
  'click 112 128', 'click 406 361', 'click 354 106', 'click 330 61', 'click 354 106', 'click 330 61', 'shot movement'];

test('asked for, the win chances come to the page\'s line, and neither the screen nor the record changes', async () => {
  const dir = scenarioDirectory();
  const expected = headlessShots(kToMovement, dir);
  fs.rmSync(dir, { recursive: true, force: true });

  const game = await openGame(shared.browser, shared.site.url);
  await game.settled();
  await game.page.click('#win-chances');
  const shots = await game.play(kToMovement);
  await game.page.waitForFunction(() => /勝率 TURN 1: BLUE \d+ %\s+RED \d+ %/.test(document.getElementById('status').textContent),
    { timeout: 60000 });
  assert.equal(differingPixels(shots.movement, expected.movement), 0, 'the movement phase as without the chances');

  // The session's record, made while the chances were worked out, replays to the same screen.
  const item = await game.page.waitForSelector('#record-list li');
  const name = await item.evaluate((li) => li.dataset.name);
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-chances-'));
  const session = await game.page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await game.press(`#record-list li[data-name="${name}"] button:nth-of-type(3)`);
  const file = path.join(downloads, name);
  while (!fs.existsSync(file)) await new Promise((resolve) => setTimeout(resolve, 50));
  fs.writeFileSync(path.join(downloads, 'script'), 'text end.txt\n');
  execFileSync(path.join(build, 'kestra-headless'), ['--replay', file, 'script'], { cwd: downloads });
  assert.equal(fs.readFileSync(path.join(downloads, 'end.txt'), 'utf8'), expected.movement.text);
  assert.equal(await game.page.$eval('#win-chances', (box) => box.checked), true);
  assert.deepEqual(game.errors, []);
  fs.rmSync(downloads, { recursive: true, force: true });
  await game.page.close();
});
