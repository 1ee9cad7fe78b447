// The home screen in Chromium matches the native program's headless one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, openBrowser, watchedPage, nativeHome, settledDifference, kChannel, kShare, HOME_CAP_MS } from './support.mjs';

test('the home screen is drawn and matches the native one', async () => {
  const native = nativeHome(1280, 800);
  const server = await serve();
  const browser = await openBrowser({ width: 1280, height: 800 });
  try {
    const page = await watchedPage(browser.context);
    await page.open(server.url);
    await page.waitForLine(/first home frame/, HOME_CAP_MS);
    const share = await settledDifference(page, native);
    console.log(`home screen: ${(share * 100).toFixed(2)} % of pixels differ from the native one by more than ${kChannel}`);
    assert.ok(share <= kShare, `${(share * 100).toFixed(2)} % of pixels differ (at most ${kShare * 100} %)`);
    assert.deepEqual(page.problems, []);
  } finally {
    await browser.close();
    server.stop();
  }
});
