// Sound under the browser's rule that audio starts only after a gesture (Chromium
// started with the autoplay policy of a real browser): a letter's sound asked for
// before any tap or key is not played, neither then nor piled up for later; the
// sound of the first real tap plays once the context resumes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, openBrowser, watchedPage, scriptTap, scriptValue, openAlphabet, retry, kKeyboard, HOME_CAP_MS } from './support.mjs';

const b = '/assets/base/element/b-eng.3gp';
const c = '/assets/base/element/c-eng.3gp';
const contextState = (page) => scriptValue(page, 'Module.tamsel.audio.context().state');

test('nothing asked for before the first tap plays, and the first tap\'s sound does', async () => {
  const server = await serve();
  const browser = await openBrowser({ width: 1024, height: 768,
                                      args: ['--autoplay-policy=document-user-activation-required'] });
  try {
    const page = await watchedPage(browser.context);
    await page.open(server.url);
    await openAlphabet(page, (at) => scriptTap(page, at));
    const refused = new RegExp(`${b} was asked for before any tap or key: not played`);
    await retry(async () => assert.equal(await scriptTap(page, kKeyboard.b), false, 'a script\'s tap counted as a gesture'),
                () => page.lines.some((l) => refused.test(l)), 'the letter b was never heard of');
    assert.equal(await contextState(page), 'suspended');

    // One real tap (the browser's own input) on another letter: its sound plays once the context runs.
    await page.mouse.click(kKeyboard.c.x, kKeyboard.c.y);
    await page.waitForLine(new RegExp(`^web audio: played ${c}`), HOME_CAP_MS);
    // A sound kept from before the gesture would have started with the context, before c's.
    assert.deepEqual(page.lines.filter((l) => l.startsWith('web audio: played ' + b)), []);
    assert.equal(await contextState(page), 'running');
    assert.deepEqual(page.problems, []);
  } finally {
    await browser.close();
    server.stop();
  }
});
