'use strict';
// The after-action report in a real browser: a session of three battles of
// slot J recorded by kestra-headless, reported by kestra-report, and each page
// rendered by Debian's chromium with its charts and tables; and the win-chance
// chart of a Jutland battle played by hand, its turning points marked as its
// CSV has them; and the Japanese page's charts, their titles drawn; and the
// same Jutland battle reported on in the game's page, its win chances those
// of kestra-report at the page's number of continuations.
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchChromium } = require('./chromium');
const { openGame, serveSite } = require('./game_page');
const { downloadsInto, downloaded } = require('./downloads');

const root = path.resolve(__dirname, '../..');
const build = process.env.KESTRA_BUILD || path.join(root, 'build');
const kBattles = 3;
const kBlueShips = 37; // slot J: the British fleet
const kRedShips = 21;  // and the German one
// Few continuations a turn keep the check quick; the chart is drawn the same way for any number.
const kContinuations = '24';

// "シナリオをプレイする", slot J, both fleet lists, everything automatic at
// display time 0, no kill chances, the default hit values and rules; then
// REPLAY ? YES twice and NO.
const kSession = [
  'click 300 190', 'click 142 276', 'click 320 200', 'click 320 200', 'click 320 207', 'click 50 128',
  'click 406 361', 'click 354 106', 'click 330 61', 'click 354 106', 'click 330 61',
  'click 470 8', 'click 470 8', 'click 540 8',
];

// A text of the report's Japanese table, by its name.
function japaneseText(name) {
  const table = fs.readFileSync(path.join(root, 'src/report/report_japanese.cpp'), 'utf8');
  const found = table.match(new RegExp(`\\{Id::${name},\\s*"([^"]*)"\\}`));
  assert.ok(found, `the Japanese table has ${name}`);
  return found[1];
}

function reportDirectory(language = ['--language', 'en']) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-report-'));
  const data = path.join(work, 'data');
  fs.mkdirSync(data);
  for (const name of fs.readdirSync(path.join(root, 'scenarios')).filter((n) => /^.-KESTRA\.DAT$/.test(n)))
    fs.copyFileSync(path.join(root, 'scenarios', name), path.join(data, name));
  fs.writeFileSync(path.join(work, 'session.txt'), kSession.join('\n') + '\n');
  execFileSync(path.join(build, 'kestra-headless'), ['--dir', data, '--seed', '11', '--record', 'session.record',
    'session.txt'], { cwd: work });
  execFileSync(path.join(build, 'kestra-report'), ['session.record', '--out', 'out', '--continuations', kContinuations,
    ...language],
    { cwd: work });
  return { work, out: path.join(work, 'out') };
}

test('each battle page renders its charts, ship tables and end-of-battle list', async () => {
  const { work, out } = reportDirectory();
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.setViewport({ width: 1100, height: 900 });
    for (let battle = 1; battle <= kBattles; ++battle) {
      const file = path.join(out, `battle-${battle}.html`);
      await page.goto(`file://${file}`, { waitUntil: 'load' });
      const seen = await page.evaluate(() => {
        const box = (element) => { const r = element.getBoundingClientRect(); return { width: r.width, height: r.height }; };
        return {
          title: document.title,
          charts: [...document.querySelectorAll('svg.chart')].map((svg) => ({
            title: svg.querySelector('title').textContent,
            lines: [...svg.querySelectorAll('polyline')].map((line) => line.getAttribute('points').trim().split(/\s+/).length),
            size: box(svg),
          })),
          blueRows: document.querySelectorAll('#ships-blue tr').length,
          redRows: document.querySelectorAll('#ships-red tr').length,
          endRows: document.querySelectorAll('table.end-list tr').length,
          endHeading: [...document.querySelectorAll('h2')].map((h) => h.textContent).join('|'),
          scripts: document.scripts.length,
          text: document.body.innerText,
        };
      });
      assert.strictEqual(seen.title, `KESTRA battle ${battle}: １９１７年　ジュットランド海戦 (J)`);
      assert.strictEqual(seen.charts.length, 3, 'ships afloat, total firepower and the win chances');
      for (const [index, chart] of seen.charts.entries()) {
        const sides = index < 2 ? 2 : 3; // the win chances: BLUE, RED and a draw
        assert.strictEqual(chart.lines.length, sides, `${chart.title}: a line for each side`);
        assert.ok(chart.lines[0] > 1, `${chart.title}: a point a turn`);
        assert.ok(chart.size.width > 0 && chart.size.height > 0, `${chart.title} is drawn`);
      }
      assert.strictEqual(seen.blueRows, kBlueShips + 1, 'a row per BLUE ship under the header');
      assert.strictEqual(seen.redRows, kRedShips + 1, 'a row per RED ship under the header');
      assert.strictEqual(seen.endRows, kBlueShips + kRedShips + 1, 'every ship in the end-of-battle list');
      assert.match(seen.endHeading, /全戦闘終了 TURN \d+/);
      assert.match(seen.text, /1916 - 1920/);
      assert.match(seen.text, /LION/);
      assert.strictEqual(seen.scripts, 0);
      if (battle === 1) await page.screenshot({ path: path.join(process.env.KESTRA_SHOTS || work, 'report-battle-1.png'), fullPage: true });
    }
    assert.deepStrictEqual(requests.filter((url) => !url.startsWith('file://')), [], 'nothing fetched from anywhere');
  } finally {
    await browser.close();
    if (!process.env.KESTRA_SHOTS) fs.rmSync(work, { recursive: true, force: true });
  }
});

// Turning points as the CSV marks them: a dashed line and the turn's number on
// the chart, and a line naming what happened below it.
test('the win-chance chart of a Jutland battle played by hand marks its turning points', async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-win-chance-'));
  const browser = await launchChromium();
  try {
    execFileSync(path.join(build, 'kestra-record-size'), [path.join(work, 'hand.record')]);
    execFileSync(path.join(build, 'kestra-report'), ['hand.record', '--out', 'out',
      '--continuations', kContinuations, '--language', 'en'],
      { cwd: work });
    const csv = fs.readFileSync(path.join(work, 'out', 'battle-1-win-chance.csv'), 'utf8').trim().split('\n');
    const header = csv[0].split(',');
    const rows = csv.slice(1).map((line) => line.split(','));
    const turning = rows.filter((row) => row[header.indexOf('turning_point')] === 'yes').map((row) => row[0]);
    assert.ok(turning.length > 0, 'every leader sailing on, the British lose their way and the battle turns');
    const page = await browser.newPage();
    await page.setViewport({ width: 1100, height: 900 });
    await page.goto(`file://${path.join(work, 'out', 'battle-1.html')}`, { waitUntil: 'load' });
    const seen = await page.evaluate(() => {
      const svg = document.querySelector('.win-chance svg');
      const r = svg.getBoundingClientRect();
      return {
        size: { width: r.width, height: r.height },
        points: [...svg.querySelectorAll('polyline')].map((line) => line.getAttribute('points').trim().split(/\s+/).length),
        bands: svg.querySelectorAll('polygon.band').length,
        marks: svg.querySelectorAll('line.mark').length,
        listed: [...document.querySelectorAll('ol.turning-points li')].map((li) => li.textContent),
      };
    });
    assert.ok(seen.size.width > 0 && seen.size.height > 0, 'the chart is drawn');
    assert.deepStrictEqual(seen.points, [rows.length, rows.length, rows.length], 'a point a turn start for each line');
    assert.strictEqual(seen.bands, 3, 'a 95 % band for each line');
    assert.strictEqual(seen.marks, turning.length, 'a mark for each turning point of the CSV');
    assert.deepStrictEqual(seen.listed.map((line) => line.match(/^Turn (\d+):/)[1]).sort(), [...turning].sort());
    await page.screenshot({ path: path.join(process.env.KESTRA_SHOTS || work, 'report-win-chance.png'), fullPage: true });
  } finally {
    await browser.close();
    if (!process.env.KESTRA_SHOTS) fs.rmSync(work, { recursive: true, force: true });
  }
});

test('the Japanese page draws its charts with their Japanese titles', async () => {
  const { work, out } = reportDirectory([]);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1100, height: 900 });
    await page.goto(`file://${path.join(out, 'battle-1.html')}`, { waitUntil: 'load' });
    const seen = await page.evaluate(() => ({
      title: document.title,
      charts: [...document.querySelectorAll('svg.chart')].map((svg) => {
        const heading = svg.querySelector('text');
        return { title: heading.textContent, drawn: heading.getComputedTextLength(), height: heading.getBBox().height };
      }),
    }));
    const fill = (pattern, ...values) => values.reduce((text, value, i) => text.replace(`{${i + 1}}`, value), pattern);
    assert.strictEqual(seen.title, fill(japaneseText('pageTitle'), '1', '１９１７年　ジュットランド海戦 (J)'));
    assert.deepStrictEqual(seen.charts.map((chart) => chart.title),
      [japaneseText('afloatChart'), japaneseText('firepowerChart'), fill(japaneseText('chanceChart'), kContinuations)]);
    for (const chart of seen.charts) assert.ok(chart.drawn > 0 && chart.height > 0, `${chart.title} is drawn`);
  } finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

// The page plays the continuations between its frames; how long they took is
// said, not checked.
test('the page reports on a Jutland battle with its win chances, as kestra-report does', async (t) => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestra-page-report-'));
  const site = await serveSite();
  const browser = await launchChromium();
  try {
    execFileSync(path.join(build, 'kestra-record-size'), [path.join(work, 'hand.record')]);
    const game = await openGame(browser, site.url);
    await game.settled();
    await downloadsInto(game.page, work);
    const took = await game.page.evaluate(async (text) => {
      const start = performance.now();
      Kestra.report.show({ name: 'hand.record', text });
      const section = document.getElementById('report');
      await new Promise((resolve) => new MutationObserver(() => section.dataset.winChances && resolve())
        .observe(section, { attributes: true }));
      return performance.now() - start;
    }, fs.readFileSync(path.join(work, 'hand.record'), 'utf8'));
    const continuations = await game.page.$eval('#report', (section) => section.dataset.winChances);
    t.diagnostic(`the page's win chances of a Jutland battle, ${continuations} continuations a turn start: ${Math.round(took)} ms`);
    const frame = await (await game.page.$('#report-frame')).contentFrame();
    await frame.waitForSelector('.win-chance svg.chart');
    await game.press('#report-save-csv');
    const saved = await downloaded(work, /-win-chance\.csv$/);
    execFileSync(path.join(build, 'kestra-report'), ['hand.record', '--out', 'out', '--continuations', continuations],
      { cwd: work });
    assert.strictEqual(fs.readFileSync(saved, 'utf8'),
      fs.readFileSync(path.join(work, 'out', 'battle-1-win-chance.csv'), 'utf8'));
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await browser.close();
    await site.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});
