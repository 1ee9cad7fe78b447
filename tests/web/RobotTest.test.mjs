// The robot, started from the page's address, plays in Chromium: a crossword at
// every level, a word built on the alphabet screen, in English and in French; a
// word is heard (decoded).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, openBrowser, watchedPage, ROBOT_CAP_MS } from './support.mjs';

async function runRobot(server, query) {
  const browser = await openBrowser();
  try {
    const page = await watchedPage(browser.context);
    await page.open(server.url + '?robot&' + query);
    const verdict = await page.waitForLine(/robot finished with status/, ROBOT_CAP_MS);
    return { verdict, lines: page.lines.slice(), problems: page.problems.slice() };
  } finally {
    await browser.close();
  }
}

test('the robot completes crosswords at every level and builds a word on the alphabet screen', async (t) => {
  const server = await serve();
  try {
    for (const level of [1, 2, 3, 4]) {
      await t.test(`level ${level}`, async () => {
        const run = await runRobot(server, `level=${level}&crosswords=1`);
        assert.match(run.verdict, /status 0$/, run.lines.filter((l) => l.startsWith('robot:')).join('\n'));
        assert.ok(run.lines.some((l) => /^robot: crossword 1 completed:/.test(l)));
        // Words are spoken: the shipped word sounds are fetched and decoded by the browser.
        assert.ok(run.lines.some((l) => /^web audio: decoded \/assets\/base\/element\//.test(l)),
                  'no word sound was decoded');
        assert.deepEqual(run.problems, []);
      });
    }
    await t.test('alphabet', async () => {
      const run = await runRobot(server, 'alphabet=cat');
      assert.match(run.verdict, /status 0$/);
      assert.ok(run.lines.some((l) => /^robot: alphabet done: "cat"/.test(l)));
      assert.deepEqual(run.problems, []);
    });
    // The page's address gives the language as it gives every option.
    await t.test('alphabet in French', async () => {
      const run = await runRobot(server, 'alphabet=chat&language=fr');
      assert.match(run.verdict, /status 0$/, run.lines.filter((l) => l.startsWith('robot:')).join('\n'));
      assert.ok(run.lines.some((l) => /^robot: alphabet done: "chat"/.test(l)));
      // The c tile says /k/ from French's folder (heard, or logged as not shipped), never an English file.
      assert.ok(run.lines.some((l) => /fr\/element\/k-fra\.3gp/.test(l)), 'the c tile did not say its French sound');
      assert.ok(!run.lines.some((l) => /assets\/base\/element\//.test(l)), 'an English sound was asked for');
      assert.deepEqual(run.problems, []);
    });
  } finally {
    server.stop();
  }
});
