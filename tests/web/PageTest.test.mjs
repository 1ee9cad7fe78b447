// The page around the game: back on the home screen stays there (a page cannot
// quit), and a resize into another resolution class draws every picture.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, openBrowser, watchedPage, nativeHome, settledDifference, kShare, HOME_CAP_MS } from './support.mjs';

const since = (page, from, pattern) => page.lines.slice(from).filter((l) => pattern.test(l));

let server;
before(async () => { server = await serve(); });
after(() => server.stop());

test('back and Escape on the home screen leave the game running', async () => {
  const browser = await openBrowser();
  try {
    const page = await watchedPage(browser.context);
    await page.open(server.url);
    await page.waitForLine(/first home frame/, HOME_CAP_MS);
    await page.locator('canvas').focus();
    await page.keyboard.press('Escape');
    await page.waitForLine(/the host cannot quit/, HOME_CAP_MS);
    const from = page.lines.length;
    const stayed = page.waitForEvent('console', { predicate: (m) => /the host cannot quit/.test(m.text()), timeout: HOME_CAP_MS });
    await page.goBack({ waitUntil: 'commit' }).catch(() => {});  // the browser's back gesture
    await stayed;
    assert.equal(new URL(page.url()).origin, new URL(server.url).origin, 'back left the game');
    assert.ok(!(await page.locator('#notice').isVisible()), await page.locator('#notice').innerText());
    assert.deepEqual(since(page, from, /robot finished|game has closed/), []);
    assert.deepEqual(page.problems, []);
  } finally {
    await browser.close();
  }
});

test('a resize into another resolution class scales the loaded pictures', async () => {
  const native = nativeHome(800, 600);
  const browser = await openBrowser({ width: 1280, height: 800 });
  try {
    const page = await watchedPage(browser.context);
    await page.open(server.url);
    await page.waitForLine(/first home frame/, HOME_CAP_MS);
    assert.equal(await page.evaluate(() => tamselPage.group), 'ipadhd');
    const from = page.lines.length;
    await page.setViewportSize({ width: 800, height: 600 });
    await page.waitForLine(/resolution class "ipadhd" is kept and scaled to a 800x600 surface/, HOME_CAP_MS);
    const share = await settledDifference(page, native);
    assert.deepEqual(since(page, from, /not found|missing picture|cannot fetch/), []);
    assert.ok(share <= kShare, `${(share * 100).toFixed(2)} % of pixels differ from the native 800x600 home`);
    assert.deepEqual(page.problems, []);
  } finally {
    await browser.close();
  }
});
