'use strict';
// The player's guide in a real browser, as the build writes it and as the web
// page serves it: every page of both languages opens, every picture loads and
// every link inside the guide reaches its page and heading; the page's
// "How to play" opens the guide of the page's language.
const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const path = require('node:path');
const { launchChromium } = require('./chromium');
const { serveDirectory } = require('./site_server');

const root = path.resolve(__dirname, '../..');
const build = process.env.KESTRA_BUILD || path.join(root, 'build');
const site = process.env.KESTRA_SITE || path.join(root, 'build-web', 'site');
const kLanguages = ['en', 'ja'];
const kPages = ['index', 'battles', 'tools'];

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

// What a loaded page shows: its pictures, its links and the ids they may name.
async function inspect(page, url) {
  const response = await page.goto(url, { waitUntil: 'load' });
  assert.equal(response.status(), 200, `${url} opens`);
  return page.evaluate(() => ({
    pictures: [...document.images].map((img) => ({ src: img.src, loaded: img.complete && img.naturalWidth > 0 })),
    links: [...document.querySelectorAll('a[href]')].map((a) => a.href),
    ids: [...document.querySelectorAll('[id]')].map((element) => element.id),
    headings: document.querySelectorAll('h1, h2').length,
  }));
}

// Opens every page of the guide under base and follows every link that stays in it.
async function checkGuide(base) {
  const page = await browser.newPage();
  const seen = new Map();
  const pending = [new URL('index.html', base).href, ...kLanguages.flatMap((language) =>
    kPages.map((name) => new URL(`${language}/${name}.html`, base).href))];
  const anchors = [];
  while (pending.length > 0) {
    const url = pending.pop();
    if (seen.has(url)) continue;
    const found = await inspect(page, url);
    seen.set(url, found);
    assert.ok(found.headings > 0, `${url} has headings`);
    for (const picture of found.pictures) assert.ok(picture.loaded, `${url}: ${picture.src} loads`);
    for (const link of found.links) {
      if (!link.startsWith(base)) continue;
      const target = new URL(link);
      if (target.hash) anchors.push({ from: url, page: target.origin + target.pathname, id: decodeURIComponent(target.hash.slice(1)) });
      target.hash = '';
      pending.push(target.href);
    }
  }
  for (const anchor of anchors)
    assert.ok(seen.get(anchor.page).ids.includes(anchor.id), `${anchor.from}: ${anchor.page}#${anchor.id} is a heading`);
  await page.close();
  return seen;
}

test('the built guide: every page opens, every picture loads, every internal link resolves', async () => {
  const server = await serveDirectory(path.join(build, 'guide'));
  try {
    const pages = await checkGuide(server.url);
    const pictures = [...pages.values()].reduce((count, found) => count + found.pictures.length, 0);
    assert.ok(pictures >= 2 * 20, `the screens are pictured in both languages (${pictures} pictures)`);
  } finally {
    await server.close();
  }
});

test('the web page links its guide, in the page\'s language', async () => {
  const server = await serveDirectory(site);
  try {
    await checkGuide(new URL('guide/', server.url).href);
    const page = await browser.newPage();
    await page.goto(server.url, { waitUntil: 'load' });
    for (const language of kLanguages) {
      await page.evaluate((lang) => { document.documentElement.lang = lang; }, language);
      await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#guide')]);
      assert.equal(new URL(page.url()).pathname, `/guide/${language}/index.html`);
      await page.goBack({ waitUntil: 'load' });
    }
    await page.close();
  } finally {
    await server.close();
  }
});
