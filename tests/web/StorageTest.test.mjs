// The children's files in the browser: a reload keeps the user and the finished
// word, a second tab refuses to run beside the first, refused storage is said on
// screen, and an export arrives as a download whose archive lists the reports.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { serve, openBrowser, watchedPage, zipEntries, HOME_CAP_MS, ROBOT_CAP_MS } from './support.mjs';

const storedText = (page, folder) => page.evaluate((folder) => {
  const FS = Module.FS;
  return FS.readdir(folder).filter((n) => n.endsWith('.xml'))
    .map((n) => FS.readFile(folder + '/' + n, { encoding: 'utf8' })).join('\n');
}, folder);

test('stored files', async (t) => {
  const server = await serve();
  try {
    await t.test('a reload keeps the user and the finished word; a second tab refuses to run', async () => {
      const browser = await openBrowser();
      try {
        const page = await watchedPage(browser.context);
        await page.open(server.url + '?robot&level=1&crosswords=1&add-user=Ada');
        assert.match(await page.waitForLine(/robot finished with status/, ROBOT_CAP_MS), /status 0$/);
        const word = (await page.waitForLine(/^robot: crossword 1 completed:/, 1000)).match(/completed: (\S+)/)[1];
        await page.evaluate(() => window.tamselPage.storage.settled());

        const second = await watchedPage(browser.context);
        await second.open(server.url);
        await second.waitForLine(/open in another tab/, HOME_CAP_MS);
        assert.match(await second.locator('#notice').innerText(), /already open in another tab/);
        assert.ok(!second.lines.some((l) => /first home frame/.test(l)), 'the second tab started the game');
        await second.close();

        await page.open(server.url);  // a reload, without the robot
        await page.waitForLine(/first home frame/, HOME_CAP_MS);
        const stored = await storedText(page, '/tamsel/user');
        assert.match(stored, /Ada/, 'the user is gone');
        assert.ok(stored.includes(word), `the finished word "${word}" is gone`);
        assert.deepEqual(page.problems, []);
        assert.deepEqual(second.problems, []);
      } finally {
        await browser.close();
      }
    });

    await t.test('storage the browser refuses is said on screen and the game still plays', async () => {
      const browser = await openBrowser();
      try {
        await browser.context.addInitScript(() => {
          const refused = { open() { throw new DOMException('The user denied permission.', 'SecurityError'); } };
          Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => refused });
        });
        const page = await watchedPage(browser.context);
        await page.open(server.url);
        await page.waitForLine(/first home frame/, HOME_CAP_MS);
        assert.ok(await page.locator('#notice').isVisible());
        assert.match(await page.locator('#notice').innerText(), /does not let the game keep its files/);
        assert.deepEqual(page.problems, []);
      } finally {
        await browser.close();
      }
    });

    await t.test('an export is a download whose archive lists the reports', async () => {
      const browser = await openBrowser();
      try {
        const page = await watchedPage(browser.context);
        const download = page.waitForEvent('download', { timeout: ROBOT_CAP_MS });
        await page.open(server.url + '?robot&level=1&crosswords=1&export=all:all');
        const file = await (await download).path();
        const names = zipEntries(readFileSync(file));
        assert.ok(names.some((n) => n.endsWith('.csv')) && names.some((n) => n.endsWith('.html')), names.join(', '));
        assert.match(await page.waitForLine(/robot finished with status/, ROBOT_CAP_MS), /status 0$/);
        assert.ok(page.lines.some((l) => /export told "The reports were downloaded as .*\.zip\."/.test(l)));
        assert.deepEqual(page.problems, []);
      } finally {
        await browser.close();
      }
    });
  } finally {
    server.stop();
  }
});
