// Runs the page's own server (tools/serve_web.py, as ./play --web does) on a free port for the
// browser test and the benchmark: the page comes as a phone gets it, brotli or gzip, with its
// content types and cache lifetimes. Each answer's line (request, status, encoding, bytes on
// the wire) is kept in `answers`.
import { execFileSync, spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

// The browser the tests drive: $CHROMIUM, else Debian's chromium on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('which', [name]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

export async function servePage(dist) {
  const child = spawn('python3', [join(root, 'tools', 'serve_web.py'), '--dir', dist, '--port', '0', '--print-port'],
                      { stdio: ['ignore', 'pipe', 'pipe'] });
  // The server goes with this process, however it ends.
  const stop = () => child.kill();
  process.once('exit', stop);
  const answers = [];
  createInterface({ input: child.stderr }).on('line', (line) => {
    const m = /^"(\S+) (\S+) [^"]*" (\d+) (\S+) (\d+)$/.exec(line);
    if (m) answers.push({ method: m[1], path: m[2], status: Number(m[3]), encoding: m[4], bytes: Number(m[5]) });
    else if (line.trim()) process.stderr.write(`serve_web: ${line}\n`);
  });
  const port = await new Promise((ok, fail) => {
    createInterface({ input: child.stdout }).once('line', (l) => ok(Number(l)));
    child.once('exit', (code) => fail(new Error(`tools/serve_web.py stopped (${code})`)));
  });
  return {
    port,
    answers,
    close: () => new Promise((ok) => {
      process.off('exit', stop);
      if (child.exitCode !== null || child.signalCode !== null) return ok();
      child.once('exit', ok);
      child.kill();
    }),
  };
}
