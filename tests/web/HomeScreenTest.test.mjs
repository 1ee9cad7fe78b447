// The home screen in Chromium matches the native program's headless one.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve, openBrowser, watchedPage, HOME_CAP_MS, root } from './support.mjs';

// Drifting bubbles and the sun's glow differ between any two runs: up to this share of
// pixels may differ by more than kChannel in some channel.
const kChannel = 40;
const kShare = 0.04;

function nativeHome(width, height) {
  const dir = mkdtempSync(path.join(tmpdir(), 'tamsel-native-'));
  const shot = path.join(dir, 'home.png');
  const program = process.env.TAMSEL_NATIVE || path.join(root, 'build/tamsel-crosswords');
  execFileSync(program, ['--headless', '--window', `${width}x${height}`, '--frames', '300', '--screenshot', shot,
                         '--user-dir', path.join(dir, 'user'), '--share-dir', path.join(dir, 'share')],
               { stdio: 'ignore', timeout: 300000 });
  return readFileSync(shot);
}

// Share of pixels of two PNGs (same size) that differ by more than kChannel, decoded by the browser.
async function differingShare(page, a, b) {
  return page.evaluate(async ([a, b, limit]) => {
    const pixels = async (b64) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
      const c = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      c.drawImage(bitmap, 0, 0);
      return c.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      const d = Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]),
                         Math.abs(x.data[i + 2] - y.data[i + 2]));
      if (d > limit) ++differing;
    }
    return differing / (x.width * y.height);
  }, [a.toString('base64'), b.toString('base64'), kChannel]);
}

test('the home screen is drawn and matches the native one', async () => {
  const native = nativeHome(1280, 800);
  const server = await serve();
  const browser = await openBrowser({ width: 1280, height: 800 });
  try {
    const page = await watchedPage(browser.context);
    await page.open(server.url);
    await page.waitForLine(/first home frame/, HOME_CAP_MS);
    const judge = await browser.context.newPage();
    // Settled once two looks a second apart agree as closely as the native one must.
    let shot = await page.locator('canvas').screenshot();
    let share = 1;
    for (const start = Date.now(); Date.now() - start < HOME_CAP_MS;) {
      await page.waitForTimeout(1000);
      const next = await page.locator('canvas').screenshot();
      const moved = await differingShare(judge, shot, next);
      shot = next;
      share = await differingShare(judge, native, shot);
      if (moved <= kShare && share <= kShare) break;
    }
    console.log(`home screen: ${(share * 100).toFixed(2)} % of pixels differ from the native one by more than ${kChannel}`);
    assert.ok(share <= kShare, `${(share * 100).toFixed(2)} % of pixels differ (at most ${kShare * 100} %)`);
    assert.deepEqual(page.problems, []);
  } finally {
    await browser.close();
    server.stop();
  }
});
