'use strict';
// The page's language: the browser's preferred one to start with (Japanese
// for Japanese, English for any other), "?lang=" over it, and the panel's
// choice, which starts the game again in it at the first menu and is kept.
const assert = require('node:assert/strict');
const { test } = require('node:test');
const fs = require('node:fs');
const { openGame, gameOn, differingPixels, siteAndBrowser } = require('./game_page');
const { headlessShots, scenarioDirectory } = require('./headless');

const shared = siteAndBrowser();
const kMenu = ['shot menu'];

function menus() {
  const dir = scenarioDirectory();
  const shots = { ja: headlessShots(kMenu, dir).menu, en: headlessShots(kMenu, dir, ['--language', 'en']).menu };
  fs.rmSync(dir, { recursive: true, force: true });
  return shots;
}

// A page whose browser prefers the languages given.
async function pageWithLanguages(languages, query) {
  const context = await shared.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(navigator, 'languages', { get: () => list });
    Object.defineProperty(navigator, 'language', { get: () => list[0] });
  }, languages);
  const game = gameOn(page);
  await page.goto(`${shared.site.url}${query}`, { waitUntil: 'load' });
  return { game, context };
}

test('the browser\'s preferred language, or ?lang=, chooses the edition', async () => {
  const expected = menus();
  const cases = [
    { languages: ['en-GB', 'en'], query: '?seed=0', edition: 'en' },
    { languages: ['de-DE'], query: '?seed=0', edition: 'en' },
    { languages: ['ja'], query: '?seed=0', edition: 'ja' },
    { languages: ['en-US'], query: '?seed=0&lang=ja', edition: 'ja' },
  ];
  for (const c of cases) {
    const { game, context } = await pageWithLanguages(c.languages, c.query);
    const shots = await game.play(kMenu);
    assert.equal(differingPixels(shots.menu, expected[c.edition]), 0, `${c.languages} ${c.query}`);
    assert.equal(await game.page.evaluate(() => document.documentElement.lang), c.edition);
    assert.match(await game.page.$eval('#guide', (a) => a.getAttribute('href')), new RegExp(`guide/${c.edition}/`));
    await context.close();
  }
});

test('the panel\'s language starts the game again in it at the first menu, and is kept', async () => {
  const expected = menus();
  const { game, context } = await pageWithLanguages(['ja'], '?seed=0');
  await game.settled();
  await Promise.all([game.page.waitForNavigation(), game.page.select('#language', 'en')]);
  assert.equal(differingPixels((await game.play(kMenu)).menu, expected.en), 0, 'in English at once');
  await game.page.goto(`${shared.site.url}?seed=0`, { waitUntil: 'load' });
  assert.equal(differingPixels((await game.play(kMenu)).menu, expected.en), 0, 'and on the next visit');
  await context.close();
});
