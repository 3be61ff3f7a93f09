'use strict';
// The page's Join: the page's game plays RED as the guest of kestra-headless
// hosting on 127.0.0.1, over the page's WebSocket on the host's own port.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { openGame, siteAndBrowser } = require('./game_page');
const { scenarioDirectory, startHeadlessHost } = require('./headless');

const shared = siteAndBrowser();
// A battle of slot N with every fleet by hand takes a while on a busy
// machine; a hang fails instead of blocking.
const kWatchdogMs = 240000;

// The game's own setup of slot N (as tests/net/headless_pair_test.cpp plays
// it): the menu, the load picker, both fleet lists, control mode 4 (everything
// by hand), display time 9 (every result waits for a press), no kill chances,
// both sides' hit tables as they are.
const kSetup = ['click 300 190', 'click 334 276', 'click 320 200', 'click 320 200', 'click 320 351', 'click 588 128',
  'click 406 361', 'click 354 106', 'click 330 61', 'click 354 106', 'click 330 61'];
// Every fleet sails ahead and no ship fires: at an order panel the first
// press misses and the second is "前進"; at a target question the first is
// "砲撃せず" and the second misses; either ends a "Click Left Button".
const sailingAhead = (x) => [[x, 9], [x + 190, 320]];

// Starts kestra-headless as the host with its script in a directory of the built-in scenarios.
function startHost(work, lines, options = []) {
  const dir = scenarioDirectory();
  fs.writeFileSync(path.join(work, 'host.txt'), lines.join('\n') + '\n');
  return { ...startHeadlessHost(work, ['--dir', dir, ...options, 'host.txt']), dir };
}

// The records the page keeps, as its store holds them.
const keptRecords = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open('kestra-records', 1);
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const all = open.result.transaction('records', 'readonly').objectStore('records').getAll();
    all.onsuccess = () => resolve(all.result);
    all.onerror = () => reject(all.error);
  };
}));

// The records a page opened at `since` (Date.now()) has kept: the tests share one browser and its store.
const recordsSince = async (page, since) => (await keptRecords(page)).filter((record) => record.started >= since);

// The text grid a record ends on.
function finalText(record) {
  const lines = record.split('\n');
  const from = lines.indexOf('final');
  return lines.slice(from + 1, lines.indexOf('end', from)).map((line) => line.slice(2)).join('\n');
}

// Resolves once the page's line holds the text.
const lineSays = (page, text) => page.waitForFunction((t) => document.getElementById('status').textContent.includes(t),
  { timeout: kWatchdogMs }, text);

async function waitUntil(what, check) {
  const giveUp = Date.now() + kWatchdogMs;
  for (;;) {
    if (await check()) return;
    assert.ok(Date.now() < giveUp, `${what} did not happen`);
  }
}

test('the page joins a host on a desktop and plays RED to "REPLAY ?": both games end on one text grid', async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-join-'));
  const hostPresses = [];
  for (let i = 0; i < 600; ++i) for (const [x, y] of sailingAhead(420)) hostPresses.push(`click ${x} ${y}`);
  const host = startHost(work, [...kSetup, ...hostPresses, 'text final.txt']);
  const port = await host.port;
  const opened = Date.now();
  const game = await openGame(shared.browser, shared.site.url, { query: `?join=ws://127.0.0.1:${port}&lang=ja` });
  // The guest's player presses on until the session has ended: the page's line says so.
  let press = 0;
  await waitUntil('the session\'s end', async () => {
    if (await game.page.evaluate(() => document.getElementById('status').textContent.includes('ネットワーク対局は終わりました'))) return true;
    const [x, y] = sailingAhead(421)[press++ % 2];
    await game.click(x, y);
    return false;
  });
  const { status, err } = await host.ended;
  assert.equal(status, 0, err);
  const records = await recordsSince(game.page, opened);
  assert.equal(records.length, 1);
  const atHost = fs.readFileSync(path.join(work, 'final.txt'), 'utf8');
  assert.match(atHost, /REPLAY \?/);
  assert.equal(finalText(records[0].text), atHost.replace(/\n$/, ''), 'the page ends on the host\'s text grid');
  assert.equal(await game.page.evaluate(() => Module.FS.analyzePath('/kestra').exists), false,
    'the guest\'s game never opens the page\'s slot store');
  assert.deepEqual(game.errors, []);
  fs.rmSync(work, { recursive: true, force: true });
  fs.rmSync(host.dir, { recursive: true, force: true });
});

test('a host that vanishes mid-battle is said on the page\'s line', async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-join-'));
  const hostPresses = [];
  for (let i = 0; i < 600; ++i) for (const [x, y] of sailingAhead(420)) hostPresses.push(`click ${x} ${y}`);
  // Both ends play one language.
  const host = startHost(work, [...kSetup, ...hostPresses], ['--language', 'en']);
  const port = await host.port;
  const opened = Date.now();
  const game = await openGame(shared.browser, shared.site.url, { query: `?join=ws://127.0.0.1:${port}&lang=en` });
  // The host has pressed on at a result the page's player has not: both wait for the page.
  await lineSays(game.page, 'press on when you have read it');
  // Kept as the session goes: a page closed now would lose nothing.
  await waitUntil('the session\'s record kept before its end', async () => (await recordsSince(game.page, opened)).length === 1);
  host.process.kill('SIGKILL');
  await host.ended;
  await lineSays(game.page, 'the network game has ended: the connection to the other game was lost');
  assert.deepEqual(game.errors, []);
  fs.rmSync(work, { recursive: true, force: true });
  fs.rmSync(host.dir, { recursive: true, force: true });
});
