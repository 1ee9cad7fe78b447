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
