'use strict';
// The game's page in the browser, driven as a player would: real presses on
// the canvas and real keys, each given when the game waits for one, and the
// canvas read when the game has taken them all and waits again.
const path = require('node:path');
const { serveDirectory } = require('./site_server');

const root = path.resolve(__dirname, '../..');
const siteDirectory = process.env.KESTRA_SITE || path.join(root, 'build-web', 'site');
const kSurfaceWidth = 640;
const kSurfaceHeight = 432;
const kViewport = { width: 1400, height: 1000 };
const kPuppeteerKeys = { F1: 'F1', Return: 'Enter', Space: 'Space', Escape: 'Escape' };
// How far a second press may stray and still be the first one made twice (the game's kSamePressDistance).
const kSamePressDistance = 4;
const kPrompt = 'Click Left Button';
const kCellWidth = 8;
const kCellHeight = 18;

// The page at url (seed 0, as kestra-headless seeds by default, unless query
// says otherwise). options.viewport: puppeteer's viewport (with isMobile,
// hasTouch, deviceScaleFactor for a phone); options.taps: presses are taps.
async function openGame(browser, url, options = {}) {
  const page = await browser.newPage();
  await page.setViewport(options.viewport || kViewport);
  const game = gameOn(page, options);
  await page.goto(`${url}${options.query ?? '?seed=0'}`, { waitUntil: 'load' });
  return game;
}

// The game in a page that is open already (or about to be), driven as openGame's.
function gameOn(page, options = {}) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  const game = {
    page,
    errors,
    // Resolves when the game has taken every input so far and waits for the next.
    settled: async () => {
      await page.waitForFunction(() => window.Module && Module.kestraPage);
      await page.evaluate(() => Module.kestraPage.whenSettled());
    },
    async canvasRect() {
      return page.$eval('#screen', (c) => { const r = c.getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height }; });
    },
    // A press where the last one fell is made a few pixels beside it, as a
    // player's next order is: the page takes a second press at once at the
    // same point as the first one made twice.
    lastPress: null,
    async click(x, y) {
      await game.settled();
      const last = game.lastPress;
      if (last && Math.abs(x - last.x) <= kSamePressDistance && Math.abs(y - last.y) <= kSamePressDistance) {
        x += kSamePressDistance + 1;
      }
      game.lastPress = { x, y };
      // As a player scrolls back to the picture after using the panel below it.
      await page.$eval('#screen', (c) => c.scrollIntoView({ block: 'nearest' }));
      const r = await game.canvasRect();
      const at = [r.left + (x + 0.5) * r.width / kSurfaceWidth, r.top + (y + 0.5) * r.height / kSurfaceHeight];
      if (options.taps) await page.touchscreen.tap(...at);
      else await page.mouse.click(...at);
    },
    async key(name) {
      await game.settled();
      await page.keyboard.press(kPuppeteerKeys[name] || name);
    },
    // A page control, pressed as the player presses it (a tap on a phone).
    // The record list is drawn again whenever the store changes: a control
    // taken from it just before may be gone, and is looked for again.
    async press(selector) {
      await game.settled();
      const kTries = 5;
      for (let tried = 1; ; ++tried) {
        const element = await page.waitForSelector(selector, { visible: true });
        try {
          if (options.taps) await element.tap();
          else await element.click();
          return;
        } catch (error) {
          if (tried === kTries || !/detached/i.test(String(error))) throw error;
        }
      }
    },
    // The canvas's RGBA pixels once the game waits with every input taken.
    async shot() {
      const base64 = await page.evaluate(async () => {
        await Module.kestraPage.whenSettled();
        const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 432).data;
        let binary = '';
        for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
        return btoa(binary);
      });
      return new Uint8Array(Buffer.from(base64, 'base64'));
    },
    // Plays script lines ("click X Y", "key NAME", "shot NAME"; "button NAME" the
    // page's on-screen key; "press SELECTOR" a page control); returns the shots by name.
    async play(lines) {
      const shots = {};
      for (const line of lines) {
        const [command, ...args] = line.split(' ');
        if (command === 'click') await game.click(Number(args[0]), Number(args[1]));
        else if (command === 'key') await game.key(args[0]);
        else if (command === 'shot') shots[args[0]] = await game.shot();
        else if (command === 'press') await game.press(args.join(' '));
        else if (command === 'button') await game.press(`#keys button[data-key="${args[0]}"]`);
      }
      return shots;
    },
    // The player's files in the browser's store, by name.
    storeFiles: () => page.evaluate(() => Object.fromEntries(Module.FS.readdir('/kestra')
      .filter((name) => !name.startsWith('.'))
      .map((name) => [name, Array.from(Module.FS.readFile(`/kestra/${name}`))]))),
  };
  return game;
}

// Cells a character of the text dump takes: two for a code page 932 pair,
// which is every character past Latin-1 but the half-width katakana.
function cellsOf(character) {
  const code = character.codePointAt(0);
  return code > 0xff && !(code >= 0xff61 && code <= 0xff9f) ? 2 : 1;
}

// The cells of a blinking "Click Left Button" on the text grid, or null.
function promptCells(text) {
  const rows = text.split('\n');
  for (let row = 0; row < rows.length; ++row) {
    const at = rows[row].indexOf(kPrompt);
    if (at >= 0) return { column: [...rows[row].slice(0, at)].reduce((n, c) => n + cellsOf(c), 0), row };
  }
  return null;
}

// Pixels that differ between the page's canvas and the headless shot,
// outside the blinking prompt (which may be shown or hidden at that moment).
function differingPixels(canvas, expected) {
  const prompt = promptCells(expected.text);
  let differing = 0;
  for (let y = 0; y < kSurfaceHeight; ++y) {
    for (let x = 0; x < kSurfaceWidth; ++x) {
      const inPrompt = prompt && Math.floor(y / kCellHeight) === prompt.row &&
        x >= prompt.column * kCellWidth && x < (prompt.column + kPrompt.length) * kCellWidth;
      if (inPrompt) continue;
      const i = (y * kSurfaceWidth + x) * 4;
      if (canvas[i] !== expected.rgba[i] || canvas[i + 1] !== expected.rgba[i + 1] || canvas[i + 2] !== expected.rgba[i + 2]) ++differing;
    }
  }
  return differing;
}

// Starts the site's server for a test file; stops it with the returned close().
function serveSite() { return serveDirectory(siteDirectory); }

// The site's server and a browser for a test file's tests, started before
// them and stopped after: { site, browser } once the first test runs.
function siteAndBrowser() {
  const { after, before } = require('node:test');
  const { launchChromium } = require('./chromium');
  const shared = {};
  before(async () => {
    shared.site = await serveSite();
    shared.browser = await launchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.site?.close();
  });
  return shared;
}

module.exports = { openGame, gameOn, differingPixels, serveSite, siteAndBrowser, siteDirectory };
