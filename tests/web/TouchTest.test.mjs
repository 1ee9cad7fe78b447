// Several fingers in the browser: two touches dispatched at once through CDP's
// touch input reach the engine as two fingers, each dragging its own keyboard
// letter to the free area of the alphabet screen, where both copies stay.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, openBrowser, watchedPage, openAlphabet, letterShare, kKeyboard, HOME_CAP_MS } from './support.mjs';

// Where the two fingers let go: the open sky of the free area (CSS pixels of the 1024x768 page).
const drops = [{ x: 300, y: 360 }, { x: 720, y: 360 }];
const kOpenSky = { x: 512, y: 200 };  // nothing there to pick up

test('two fingers drag two letters at once and both copies stay where they let go', async () => {
  const server = await serve();
  const browser = await openBrowser({ width: 1024, height: 768, touch: true });
  try {
    const page = await watchedPage(browser.context);
    await page.open(server.url);
    const cdp = await browser.context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await openAlphabet(page, ({ x, y }) => touch('touchStart', [{ x, y, id: 0 }]).then(() => touch('touchEnd', [])));
    for (const at of drops) assert.ok((await letterShare(page, at)) < 0.01, 'the free area is not empty');

    const from = [kKeyboard.b, kKeyboard.m];
    const at = (t) => from.map((f, id) => ({ x: f.x + (drops[id].x - f.x) * t, y: f.y + (drops[id].y - f.y) * t, id }));
    // One drag of both fingers: the keyboard answers touches (openAlphabet).
    await touch('touchStart', at(0));
    for (let step = 1; step <= 10; ++step) await touch('touchMove', at(step / 10));
    await touch('touchEnd', []);
    // Each finger's letter was touched: its sound asked for (the later one replaces the
    // earlier, as one long sound at a time does).
    for (const letter of ['b', 'm']) await page.waitForLine(new RegExp(`decoded /assets/base/element/${letter}-eng`), HOME_CAP_MS);
    // The help comes by itself once, over the free area; a tap elsewhere puts it away.
    let shares;
    for (const start = Date.now(); ;) {
      shares = [await letterShare(page, drops[0]), await letterShare(page, drops[1])];
      if (shares.every((s) => s > 0.05) || Date.now() - start > HOME_CAP_MS) break;
      await touch('touchStart', [{ ...kOpenSky, id: 0 }]);
      await touch('touchEnd', []);
    }
    assert.ok(shares.every((s) => s > 0.05), `dark shares at the drops: ${shares.map((s) => s.toFixed(3))}`);
    assert.deepEqual(page.problems, []);
  } finally {
    await browser.close();
    server.stop();
  }
});
