// The browser version's figures, from one run each, in Debian's Chromium:
// page start to home ready, bytes transferred (compressed, headers included)
// to the home screen and to a finished level-1 crossword, and the home
// screen's frame time against the native program's (the same drawing code,
// --time-frames). Run by hand after ./web has built build-web/ and ./play build/:
//   node bench/browser/page-bench.mjs [WIDTHxHEIGHTxRATIO]
import { spawnSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve, openBrowser, watchedPage, root, HOME_CAP_MS, ROBOT_CAP_MS } from '../../tests/web/support.mjs';

const [width, height, scale] = (process.argv[2] || '1280x800x1').split('x').map(Number);
const kFrames = 300;

// Bytes that reached the page up to a moment (ms since navigation start), by resource kind.
const transferred = (page, until) => page.evaluate((until) => {
  const entries = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
  let bytes = 0;
  for (const e of entries) if (e.responseEnd <= until) bytes += e.transferSize;
  return bytes;
}, until);
const mark = (page, name) => page.evaluate((name) => window.tamselPage.marks[name], name);
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

const server = await serve();
try {
  const browser = await openBrowser({ width, height, scale });
  let page = await watchedPage(browser.context);
  await page.open(server.url + `?time-frames=${kFrames}`);
  const timing = await page.waitForLine(/^frame timing:/, HOME_CAP_MS);
  const home = await mark(page, 'first home frame');
  const group = await page.evaluate(() => window.tamselPage.group);
  console.log(`${width}x${height} at ratio ${scale} (class ${group})`);
  console.log(`page start to home ready: ${home.toFixed(0)} ms; ${mb(await transferred(page, home))} transferred`);
  await browser.close();

  const robot = await openBrowser({ width, height, scale });
  page = await watchedPage(robot.context);
  await page.open(server.url + '?robot&level=1&crosswords=1');
  await page.waitForLine(/^robot: crossword 1 completed/, ROBOT_CAP_MS);
  const done = await mark(page, 'robot: crossword 1 completed');
  console.log(`a finished level-1 crossword: ${mb(await transferred(page, done))} transferred`);
  await robot.close();

  const browserMs = Number(/([\d.]+) ms a frame/.exec(timing)[1]);
  const dir = mkdtempSync(path.join(tmpdir(), 'tamsel-bench-'));
  const native = spawnSync(path.join(root, 'build/tamsel-crosswords'),
    ['--headless', '--window', `${Math.round(width * scale)}x${Math.round(height * scale)}`, '--frames', '60',
     '--time-frames', String(kFrames), '--user-dir', path.join(dir, 'u'), '--share-dir', path.join(dir, 's')],
    { encoding: 'utf8' });
  const nativeLine = (native.stdout + native.stderr).split('\n').find((l) => /frame timing:/.test(l)) || '';
  const nativeMs = Number(/([\d.]+) ms a frame/.exec(nativeLine)?.[1]);
  console.log(`home screen drawn whole: browser ${browserMs.toFixed(3)} ms, native ${nativeMs.toFixed(3)} ms a frame` +
              ` (ratio ${(browserMs / nativeMs).toFixed(2)})`);
} finally {
  server.stop();
}
