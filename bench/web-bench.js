'use strict';
// Figures of the browser edition, in Debian's chromium on this machine:
//   node bench/web-bench.js   (after scripts/build-web.sh and a native build in build/;
//                              npm ci --prefix tests/browser installs puppeteer-core)
// - navigation to the first presented menu frame, served locally (median of 5 fresh visits), and
//   from the browser's offline copy (median of 5 visits after the first)
// - the site's size, as it is and gzip-compressed, file by file
// - a whole computer-against-computer battle of slot J at display time 0, in the page and in kestra-headless
//   (median of 7, each page run beside a headless one): in the page from the press to the game's wait at
//   "REPLAY ?"; kestra-headless's whole run (process start, scenario, setup screens, battle), and the battle
//   alone (that run less one that stops before the battle's press). The first battle of a fresh page runs
//   code the browser compiles as it first meets it; the battle fought again with "REPLAY ?" YES is one of a
//   page that has played one (against kestra-headless's second battle of the same presses)
// - main-thread time while the page waits at the main menu for 10 s
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { launchChromium } = require('../tests/browser/chromium');
const { openGame, serveSite, siteDirectory } = require('../tests/browser/game_page');
const { scenarioDirectory } = require('../tests/browser/headless');

const kVisits = 5;
const kIdleSeconds = 10;
const kBattles = 7;
const build = process.env.KESTRA_BUILD || path.join(__dirname, '..', 'build');
// Slot J, both sides by the computer, display time 0, no kill chances, both sides' rules as they are.
const kBattleSetup = ['click 300 190', 'click 142 276', 'click 320 200', 'click 320 200', 'click 320 207',
  'click 58 128', 'click 406 361', 'click 354 106', 'click 330 61', 'click 354 106'];
// The press that starts the battle: the first one's at the rule parameters, the second one's "REPLAY ?" YES.
const kBattleStarts = ['click 330 61', 'click 472 8'];
// The presses before the battle's press.
const kBeforeBattle = [kBattleSetup, [...kBattleSetup, kBattleStarts[0]]];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// From the start of the navigation to the game's first wait, which comes right after the menu is drawn.
async function menuFrameMs(page, url) {
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.Module && Module.kestraPage);
  return page.evaluate(async () => { await Module.kestraPage.whenSettled(); return performance.now(); });
}

async function firstMenuFrameMs(browser, url) {
  const cold = [];
  for (let i = 0; i < kVisits; ++i) {
    const context = await browser.createBrowserContext();
    cold.push(await menuFrameMs(await context.newPage(), url));
    await context.close();
  }
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await menuFrameMs(page, url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const kept = [];
  for (let i = 0; i < kVisits; ++i) kept.push(await menuFrameMs(page, url));
  await context.close();
  return { cold, kept };
}

// Each file of the site, a folder (the guide) counted as one part.
function siteSize() {
  const parts = new Map();
  for (const name of fs.readdirSync(siteDirectory, { recursive: true })) {
    const file = path.join(siteDirectory, name);
    if (!fs.statSync(file).isFile()) continue;
    const bytes = fs.readFileSync(file);
    const part = name.includes(path.sep) ? `${name.split(path.sep)[0]}/` : name;
    const sum = parts.get(part) || { name: part, raw: 0, gzip: 0 };
    sum.raw += bytes.length;
    sum.gzip += zlib.gzipSync(bytes, { level: 9 }).length;
    parts.set(part, sum);
  }
  return [...parts.values()].sort((a, b) => a.name.localeCompare(b.name));
}

// The battle as the driver sees it (its click's round trips to the browser included), and within the page alone:
// from the press reaching the canvas to the game's call for its next input, the wait at "REPLAY ?".
async function pageBattleMs(browser, url, battle) {
  const game = await openGame(browser, url);
  await game.play(kBeforeBattle[battle]);
  await game.settled();
  await game.page.evaluate(() => {
    document.getElementById('screen').addEventListener('pointerdown', () => {
      window.kestraBenchPressedAt = performance.now();
    }, { capture: true, once: true });
    const page = Module.kestraPage;
    const wait = page.inputOrTimeout;
    page.inputOrTimeout = function (ms) {
      if (window.kestraBenchPressedAt !== undefined && window.kestraBenchWaitedAt === undefined) window.kestraBenchWaitedAt = performance.now();
      return wait.call(this, ms);
    };
  });
  const started = Date.now();
  await game.click(...kBattleStarts[battle].split(' ').slice(1).map(Number));
  await game.settled();  // "REPLAY ?"
  const ms = Date.now() - started;
  const inPageMs = await game.page.evaluate(() => window.kestraBenchWaitedAt - window.kestraBenchPressedAt);
  await game.page.close();
  return { ms, inPageMs };
}

function headlessRunMs(presses) {
  const dir = scenarioDirectory();
  const script = path.join(dir, 'battle.script');
  fs.writeFileSync(script, presses.join('\n') + '\n');
  const started = process.hrtime.bigint();
  execFileSync(path.join(build, 'kestra-headless'), ['--dir', dir, script]);
  const ms = Number(process.hrtime.bigint() - started) / 1e6;
  fs.rmSync(dir, { recursive: true, force: true });
  return ms;
}

function headlessBattleMs(battle) {
  const whole = headlessRunMs([...kBeforeBattle[battle], kBattleStarts[battle]]);
  return { whole, battle: whole - headlessRunMs(kBeforeBattle[battle]) };
}

async function idleMainThread(browser, url) {
  const game = await openGame(browser, url);
  await game.settled();
  const before = await game.page.metrics();
  await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
  const after = await game.page.metrics();
  await game.page.close();
  return { taskMs: (after.TaskDuration - before.TaskDuration) * 1000, scriptMs: (after.ScriptDuration - before.ScriptDuration) * 1000 };
}

(async () => {
  const site = await serveSite();
  const browser = await launchChromium();
  try {
    const visits = await firstMenuFrameMs(browser, `${site.url}?seed=0`);
    const times = (list) => `median ${median(list).toFixed(0)} ms of ${list.map((t) => t.toFixed(0)).join(', ')} ms`;
    console.log(`first menu frame, cold: ${times(visits.cold)}`);
    console.log(`first menu frame, from the offline copy: ${times(visits.kept)}`);
    const files = siteSize();
    const kib = (bytes) => (bytes / 1024).toFixed(1);
    for (const f of files) console.log(`  ${f.name}: ${kib(f.raw)} KiB, gzip ${kib(f.gzip)} KiB`);
    const total = files.reduce((sum, f) => ({ raw: sum.raw + f.raw, gzip: sum.gzip + f.gzip }), { raw: 0, gzip: 0 });
    console.log(`site: ${kib(total.raw)} KiB, gzip ${kib(total.gzip)} KiB`);
    // Side by side, several times: the machine's load varies from one run to the next.
    for (const [battle, which] of [[0, 'first battle of a fresh page'], [1, 'second battle']]) {
      const battles = [];
      for (let i = 0; i < kBattles; ++i) battles.push({ ...(await pageBattleMs(browser, site.url, battle)), ...headlessBattleMs(battle) });
      const page = median(battles.map((b) => b.ms));
      const inPage = median(battles.map((b) => b.inPageMs));
      const headless = median(battles.map((b) => b.whole));
      const headlessBattle = median(battles.map((b) => b.battle));
      console.log(`slot J battle, display time 0, ${which}, median of ${kBattles}: page ${page} ms (driver's click to its wait), ` +
        `in the page ${inPage.toFixed(1)} ms (press to wait); kestra-headless ${headless.toFixed(1)} ms (whole run), ` +
        `${headlessBattle.toFixed(1)} ms (the battle alone); in the page against the whole run ${(inPage / headless).toFixed(2)}, ` +
        `against the battle alone ${(inPage / headlessBattle).toFixed(2)}`);
    }
    const idle = await idleMainThread(browser, site.url);
    console.log(`main menu for ${kIdleSeconds} s: main-thread tasks ${idle.taskMs.toFixed(1)} ms, script ${idle.scriptMs.toFixed(1)} ms`);
  } finally {
    await browser.close();
    await site.close();
  }
})();
