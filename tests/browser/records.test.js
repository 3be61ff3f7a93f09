'use strict';
// Records in the page: a battle played there is kept in the browser's store,
// listed after a reload, replayed in the page to the same final screen,
// reported on with its charts (its win chances those of kestra-report),
// downloaded and replayed by kestra-headless to the same final grid; a
// record made by the desktop game is opened and replayed in the page. Keys reach the game after the page's controls.
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { after, before, test } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchChromium } = require('./chromium');
const { openGame, gameOn, differingPixels, serveSite, siteDirectory } = require('./game_page');
const { serveDirectory } = require('./site_server');
const { headlessShots, scenarioDirectory } = require('./headless');
const { downloadsInto, downloaded } = require('./downloads');

const build = process.env.KESTRA_BUILD || path.resolve(__dirname, '../../build');
// Slot N, both sides by the computer, display time 0, no kill chances, both sides' rules as they are.
const kBattle = ['click 300 190', 'click 334 276', 'click 320 200', 'click 320 200', 'click 320 207',
  'click 58 128', 'click 406 361', 'click 354 106', 'click 330 61', 'click 354 106', 'click 330 61', 'shot end'];

let browser;
let site;
let work;
let expected;
before(async () => {
  site = await serveSite();
  browser = await launchChromium();
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-records-'));
  const dir = scenarioDirectory();
  expected = headlessShots(kBattle, dir);
  fs.rmSync(dir, { recursive: true, force: true });
});
after(async () => {
  await browser?.close();
  await site?.close();
  if (work) fs.rmSync(work, { recursive: true, force: true });
});

// The page replays and says when it has come to the record's end.
async function replayedToEnd(page) {
  await page.waitForFunction(() => document.body.dataset.replay !== undefined, { timeout: 120000 });
  return page.evaluate(() => document.body.dataset.replay);
}

test('a battle played in the page: listed, replayed, reported on, downloaded, replayed by kestra-headless', async () => {
  const game = await openGame(browser, site.url);
  game.page.on('dialog', (dialog) => dialog.accept());
  const shots = await game.play(kBattle);
  assert.equal(differingPixels(shots.end, expected.end), 0, 'the battle as the desktop plays it');
  await game.page.reload({ waitUntil: 'load' });
  const item = await game.page.waitForSelector('#record-list li');
  const listed = await item.evaluate((li) => li.textContent);
  assert.match(listed, /\d{4}-\d\d-\d\d \d\d:\d\d/, 'its date');
  assert.match(listed, /\(N\)[、,] ?.*BLUE .*(against|対) RED /, 'its scenario');
  assert.match(listed, /(BLUE|RED) の勝利|勝者なし|(BLUE|RED) won|Neither side won|nobody won/, 'its outcome, in the report\'s words');

  // The report, made in the page from the record, with its charts: at once
  // ships afloat and total firepower, then the win chances, their
  // continuations played between the page's frames.
  await game.settled();
  const name = await item.evaluate((li) => li.dataset.name);
  await downloadsInto(game.page, work);
  await game.press(`#record-list li[data-name="${name}"] button:nth-of-type(2)`);
  await game.page.waitForFunction(() => document.getElementById('report').dataset.winChances !== undefined,
    { timeout: 0 });
  const continuations = await game.page.$eval('#report', (section) => section.dataset.winChances);
  assert.match(await game.page.$eval('#report-progress', (line) => line.textContent), new RegExp(`\\b${continuations}\\b`),
    'the page says how many continuations a turn start it played');
  const frame = await (await game.page.waitForSelector('#report-frame')).contentFrame();
  await frame.waitForSelector('.win-chance svg.chart');
  const report = await frame.evaluate(() => ({
    charts: document.querySelectorAll('svg.chart').length,
    lines: [...document.querySelectorAll('svg.chart polyline')].length,
    title: document.title,
    text: document.body.innerText,
  }));
  assert.equal(report.charts, 3, 'ships afloat, total firepower and the win chances');
  assert.equal(report.lines, 2 + 2 + 3, 'a line a side in each, and one for a draw in the win chances');
  assert.match(report.title, /^KESTRA (battle 1|第 1 戦): .+ \(N\)$/, 'named by the built-in scenario it was fought on');
  assert.match(report.text, /全戦闘終了 TURN \d+/);
  assert.match(report.text, new RegExp(`\\b${continuations}\\b`), 'the page names its continuations a turn start');

  // Downloaded, the record replays in kestra-headless to the same final grid,
  // and kestra-report's win chances of it, as many a turn start, are the page's.
  await game.press('#report-save-csv');
  const pageCsv = await downloaded(work, /-battle-1-win-chance\.csv$/);
  await game.press(`#record-list li[data-name="${name}"] button:nth-of-type(3)`);
  const file = await downloaded(work, /^\d{4}-\d\d-\d\d-\d{6}\.record$/);
  const reported = fs.mkdtempSync(path.join(work, 'report-'));
  execFileSync(path.join(build, 'kestra-report'), [file, '--out', reported, '--continuations', continuations]);
  assert.equal(fs.readFileSync(pageCsv, 'utf8'), fs.readFileSync(path.join(reported, 'battle-1-win-chance.csv'), 'utf8'));
  const out = fs.mkdtempSync(path.join(work, 'replay-'));
  fs.writeFileSync(path.join(out, 'script'), 'text end.txt\n');
  execFileSync(path.join(build, 'kestra-headless'), ['--replay', file, 'script'], { cwd: out });
  assert.equal(fs.readFileSync(path.join(out, 'end.txt'), 'utf8'), expected.end.text);

  // Replayed in the page, at the pace of its display times.
  await game.press(`#record-list li[data-name="${name}"] button:nth-of-type(1)`);
  await game.page.waitForFunction(() => window.location.search.startsWith('?replay='));
  assert.equal(await replayedToEnd(game.page), 'matched');
  const replayed = await gameOn(game.page).shot();
  assert.equal(differingPixels(replayed, expected.end), 0, 'the replay ends on the screen the battle ended on');
  assert.deepEqual(game.errors, []);
  await game.page.close();
});

test('a replay asked for while a game is under way asks first, and a "no" keeps the game', async () => {
  const game = await openGame(browser, site.url);
  await game.play(['click 300 190']);  // シナリオをプレイする: the session has left the main menu
  const asked = new Promise((resolve) => game.page.once('dialog', async (dialog) => {
    await dialog.dismiss();
    resolve(dialog.message());
  }));
  const left = game.page.waitForNavigation({ timeout: 0 }).then(() => 'the page left the game without asking', () => '');
  await game.press('#record-list li button:nth-of-type(1)');
  assert.match(await Promise.race([asked, left]), /Replaying leaves the game being played/);
  await game.settled();
  assert.doesNotMatch(game.page.url(), /replay=/);
  await game.page.close();
});

test('a record made by the desktop game, opened in the page, replays there', async () => {
  const dir = scenarioDirectory();
  const script = path.join(work, 'desktop.script');
  fs.writeFileSync(script, kBattle.filter((line) => line.startsWith('click')).join('\n') + '\n');
  const record = path.join(work, 'desktop.record');
  execFileSync(path.join(build, 'kestra-headless'), ['--dir', dir, '--record', record, script]);
  fs.rmSync(dir, { recursive: true, force: true });

  const game = await openGame(browser, site.url);
  await game.settled();
  const input = await game.page.$('#record-upload');
  await Promise.all([game.page.waitForNavigation(), input.uploadFile(record)]);
  assert.equal(await replayedToEnd(game.page), 'matched');
  const replayed = await gameOn(game.page).shot();
  assert.equal(differingPixels(replayed, expected.end), 0);
  await game.page.close();
});

test('a damaged record or another site\'s address is refused with a message', async () => {
  const good = fs.readFileSync(path.join(work, 'desktop.record'), 'utf8');
  const cases = [
    { name: 'cut-short.record', text: good.slice(0, good.length / 2), says: /kestra: .*cut-short|replay.record/ },
    { name: 'not-a-record.record', text: 'hello\n', says: /not a KESTRA record/ },
  ];
  for (const c of cases) {
    const game = await openGame(browser, site.url);
    await game.settled();
    const file = path.join(work, c.name);
    fs.writeFileSync(file, c.text);
    const input = await game.page.$('#record-upload');
    await input.uploadFile(file);
    await game.page.waitForFunction(() => document.getElementById('record-message').textContent !== '' ||
      document.body.dataset.replay === 'refused', { timeout: 30000 });
    const said = await game.page.evaluate(() => document.getElementById('record-message').textContent + document.getElementById('status').textContent);
    assert.match(said, c.says, c.name);
    await game.page.close();
  }
  const game = await openGame(browser, site.url, { query: '?record=http://example.invalid/battle.record' });
  await game.page.waitForFunction(() => !document.getElementById('notice').hidden);
  assert.match(await game.page.$eval('#notice', (n) => n.textContent), /Only a record on this site/);
  await game.page.close();
});

test('?record= names a record file next to the site, which the page replays', async () => {
  const copy = fs.mkdtempSync(path.join(work, 'site-'));
  fs.cpSync(siteDirectory, copy, { recursive: true });
  fs.copyFileSync(path.join(work, 'desktop.record'), path.join(copy, 'battle.record'));
  const server = await serveDirectory(copy);
  try {
    const game = await openGame(browser, server.url, { query: '?record=battle.record' });
    assert.equal(await replayedToEnd(game.page), 'matched');
    assert.equal(differingPixels(await game.shot(), expected.end), 0);
    await game.page.close();
  } finally {
    await server.close();
  }
});
