// The build whose background jobs run on threads: served cross-origin isolated,
// its workers start, its memory is shared and the robot completes a crossword;
// served without the isolation headers, the page says what it needs.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, openBrowser, watchedPage, HOME_CAP_MS, ROBOT_CAP_MS } from './support.mjs';

const threadsPage = process.env.TAMSEL_WEB_THREADS_PAGE;
// The program's pool of workers (host/web/CMakeLists.txt).
const kPool = 4;

let isolated, plain;
before(async () => {
  isolated = await serve({ dir: threadsPage, isolated: true });
  plain = await serve({ dir: threadsPage });
});
after(() => { isolated.stop(); plain.stop(); });

test('the robot completes a crossword on the build with threads', async () => {
  const browser = await openBrowser();
  try {
    const page = await watchedPage(browser.context);
    await page.open(isolated.url + '?robot&level=1&crosswords=1');
    const verdict = await page.waitForLine(/robot finished with status/, ROBOT_CAP_MS);
    assert.match(verdict, /status 0$/, page.lines.filter((l) => l.startsWith('robot:')).join('\n'));
    assert.ok(page.lines.some((l) => /^robot: crossword 1 completed:/.test(l)));
    assert.ok(page.lines.includes('page: cross-origin isolated, background jobs on threads'));
    assert.equal(await page.evaluate(() => Module.HEAPU8.buffer instanceof SharedArrayBuffer), true,
                 'the program\'s memory is not shared');
    assert.ok(page.workers().length >= kPool, `${page.workers().length} workers`);
    assert.deepEqual(page.problems, []);
  } finally {
    await browser.close();
  }
});

test('served without the isolation headers, the threaded page says so and starts nothing', async () => {
  const browser = await openBrowser();
  try {
    const page = await watchedPage(browser.context);
    await page.open(plain.url);
    await page.waitForLine(/this build has threads and the page is not cross-origin isolated/, HOME_CAP_MS);
    assert.match(await page.locator('#notice').innerText(), /Cross-Origin-Embedder-Policy: require-corp/);
    assert.ok(!(await page.locator('canvas').isVisible()));
    assert.deepEqual(page.problems, []);
  } finally {
    await browser.close();
  }
});
