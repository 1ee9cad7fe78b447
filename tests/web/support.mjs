// What the browser tests share: the page served on loopback, Debian's Chromium
// (found on PATH) driven by playwright-core, and a page whose console is
// watched: any page error or console error fails the test that opened it.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
export const pageDir = process.env.TAMSEL_WEB_PAGE || path.join(root, 'build-web/game/page');
// Real-time caps: generous, so a loaded 2-core machine passes; conditions end the waits.
export const HOME_CAP_MS = 120000;
export const ROBOT_CAP_MS = 600000;

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (Debian package chromium)');
}

/** Serves a page folder (the unthreaded build's unless told), cross-origin isolated when
 *  asked; resolves to { url, stop }. */
export function serve({ dir = pageDir, isolated = false } = {}) {
  return new Promise((resolve, reject) => {
    const args = [path.join(root, 'tools/web/serve.py'), ...(isolated ? ['--isolated'] : []), dir, '0'];
    const server = spawn('python3', args, { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => resolve({ url: line.trim(), stop: () => server.kill() }));
  });
}

const chromiumArgs = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync', '--disable-quic'];

/** A browser context with its own profile folder (kept across reloads); close() removes it.
 *  args: more Chromium switches; touch: the page sees a touch screen. */
export async function openBrowser({ width = 1280, height = 800, scale = 1, args = [], touch = false } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'tamsel-web-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    args: [...chromiumArgs, ...args],
    hasTouch: touch,
    // The sandbox cannot start as root; everyone else keeps it.
    chromiumSandbox: process.getuid?.() !== 0,
    viewport: { width, height },
    deviceScaleFactor: scale,
    acceptDownloads: true,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/** Opens a watched page: lines holds every console line; problems every error. */
export async function watchedPage(context) {
  const page = await context.newPage();
  const lines = [];
  const problems = [];
  page.on('console', (m) => {
    lines.push(m.text());
    if (m.type() === 'error') problems.push('console error: ' + m.text());
  });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  /** Resolves with the first line (past or future) that matches, or rejects after capMs. */
  page.waitForLine = (pattern, capMs) => {
    const found = lines.find((l) => pattern.test(l));
    if (found) return Promise.resolve(found);
    return page.waitForEvent('console', { predicate: (m) => pattern.test(m.text()), timeout: capMs })
      .then((m) => m.text());
  };
  /** Goes to url, forgetting the lines of what was shown before. */
  page.open = (url) => {
    lines.length = 0;
    return page.goto(url);
  };
  page.lines = lines;
  page.problems = problems;
  return page;
}

// Drifting bubbles and the sun's glow differ between any two runs: up to this share of
// pixels may differ by more than kChannel in some channel.
export const kChannel = 40;
export const kShare = 0.04;

export function nativeHome(width, height) {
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

/** Share of the canvas's pixels differing from the native PNG once the canvas has settled
 *  (two looks a second apart agree as closely as the native one must), or after HOME_CAP_MS. */
export async function settledDifference(page, native) {
  const judge = await page.context().newPage();
  try {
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
    return share;
  } finally {
    await judge.close();
  }
}

/** The file names a ZIP archive lists (its central directory). */
export function zipEntries(buffer) {
  const names = [];
  for (let i = buffer.length - 22; i >= 0; --i) {
    if (buffer.readUInt32LE(i) !== 0x06054b50) continue;  // end of central directory
    let at = buffer.readUInt32LE(i + 16);
    for (let n = buffer.readUInt16LE(i + 10); n > 0; --n) {
      if (buffer.readUInt32LE(at) !== 0x02014b50) break;
      const nameLength = buffer.readUInt16LE(at + 28);
      names.push(buffer.toString('utf8', at + 46, at + 46 + nameLength));
      at += 46 + nameLength + buffer.readUInt16LE(at + 30) + buffer.readUInt16LE(at + 32);
    }
    break;
  }
  return names;
}

// Places on a 1024x768 page at ratio 1, in CSS pixels from the top left: the home screen's
// alphabet button and a few keyboard letters of the alphabet screen (its "tams" rows).
export const kAlphabetButton = { x: 850, y: 650 };
export const kKeyboard = { b: { x: 510, y: 580 }, c: { x: 590, y: 585 }, m: { x: 190, y: 700 }, t: { x: 640, y: 700 } };

/** A tap made of the page's own script events: the browser sees no user gesture (CDP's
 *  Runtime.evaluate with userGesture false; Playwright's evaluate would count as one). SDL
 *  places a button press where the last move left the pointer, so a move comes first. */
export async function scriptTap(page, { x, y }) {
  const expression = `(function () {
    const canvas = document.getElementById('canvas');
    for (const type of ['mousemove', 'mousedown', 'mouseup'])
      canvas.dispatchEvent(new MouseEvent(type, { clientX: ${x}, clientY: ${y}, bubbles: true, cancelable: true,
                                                  view: window, button: 0, buttons: type === 'mousedown' ? 1 : 0 }));
    return navigator.userActivation ? navigator.userActivation.hasBeenActive : false;
  })()`;
  return scriptValue(page, expression);  // whether the page has ever had a gesture
}

/** The value of a page expression evaluated as no gesture. */
export async function scriptValue(page, expression) {
  page.cdp ??= await page.context().newCDPSession(page);
  const reply = await page.cdp.send('Runtime.evaluate', { expression, userGesture: false, returnByValue: true });
  if (reply.exceptionDetails) throw new Error(expression + ': ' + reply.exceptionDetails.text);
  return reply.result.value;
}

/** A PNG of the page (or of clip) taken through CDP: Playwright's own screenshots run a script
 *  in the page, which counts as a gesture. */
export async function shot(page, clip) {
  page.cdp ??= await page.context().newCDPSession(page);
  const reply = await page.cdp.send('Page.captureScreenshot', { format: 'png', ...(clip ? { clip: { ...clip, scale: 1 } } : {}) });
  return Buffer.from(reply.data, 'base64');
}

// Pictures are judged on a blank page of their own: what runs there is no gesture on the game's.
async function judgeOf(page) {
  page.judge ??= await page.context().newPage();
  return page.judge;
}

/** The share of a square's pixels (half its side in CSS pixels, around at) in the letters'
 *  dark blue; the sky, the clouds, the grass and the help's grey text are not. */
export async function letterShare(page, at, half = 50) {
  const square = await shot(page, { x: at.x - half, y: at.y - half, width: 2 * half, height: 2 * half });
  return (await judgeOf(page)).evaluate(async (b64) => {
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
    const c = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    c.drawImage(bitmap, 0, 0);
    const d = c.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let dark = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] < 100 && d[i + 2] > d[i] + 40) ++dark;
    return dark / (d.length / 4);
  }, square.toString('base64'));
}

/** Resolves once two looks at the canvas a second apart agree as closely as a settled screen's
 *  do (its buttons have come in; bubbles drift), or rejects after HOME_CAP_MS. */
export async function waitUntilStill(page) {
  const judge = await judgeOf(page);
  let last = await shot(page);
  for (const start = Date.now(); Date.now() - start < HOME_CAP_MS;) {
    await page.waitForTimeout(1000);
    const next = await shot(page);
    if ((await differingShare(judge, last, next)) <= kShare) return;
    last = next;
  }
  throw new Error('the screen never came to rest');
}

/** Opens the alphabet screen from the settled home screen with tap(point), then taps the
 *  keyboard's t until it is heard (the keyboard answers once it has flown in). */
export async function openAlphabet(page, tap) {
  const heard = () => page.lines.some((l) => /\/element\/t-eng\.3gp( was asked| waits|$)/.test(l));
  await page.waitForLine(/first home frame/, HOME_CAP_MS);
  await waitUntilStill(page);
  await tap(kAlphabetButton);
  await retry(() => tap(kKeyboard.t), heard, 'the alphabet screen never answered a tap on its t');
}

/** Does action, again every 3 s until condition() holds (a screen that is still settling
 *  ignores touches); rejects with message after HOME_CAP_MS. */
export async function retry(action, condition, message) {
  for (const start = Date.now(); !condition();) {
    if (Date.now() - start > HOME_CAP_MS) throw new Error(message);
    await action();
    await waitFor(condition, 3000, null);
  }
}

/** Resolves once condition() holds (checked every 50 ms); after capMs rejects with message, or
 *  resolves anyway when message is null. */
export async function waitFor(condition, capMs, message) {
  for (const start = Date.now(); !condition();) {
    if (Date.now() - start > capMs) {
      if (message === null) return;
      throw new Error(message);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}
