#!/usr/bin/env python3
"""The native build and the page's build draw the same pixels: each build's render_digest draws
a content file whole and in bands at 1x and 3x, and the digests of the two must be alike, line
for line (the gradients, shadows and feathered edges of the materials' room among them).

  same_pixels.py NATIVE_DIGEST NODE WEB_DIGEST_JS CONTENT.json"""
import subprocess
import sys


def run(cmd):
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        sys.exit("%s failed (%d): %s" % (" ".join(cmd), done.returncode, done.stderr.strip()))
    return done.stdout.splitlines()


def main(native, node, web, content):
    ours = run([native, content])
    page = run([node, "--no-experimental-fetch", web, content])
    if len(ours) != 4:
        sys.exit("the native digest gave %d lines, not 4: %r" % (len(ours), ours))
    wrong = [(a, b) for a, b in zip(ours, page) if a != b]
    if wrong or len(ours) != len(page):
        for a, b in wrong:
            print("native %s, page %s" % (a, b))
        sys.exit("the page's pixels differ from the native build's")
    # Drawn whole and in bands, each build's two digests agree too.
    for scale in ("1x", "3x"):
        whole = [l for l in ours if l.startswith(scale + " whole")][0].split()[-1]
        bands = [l for l in ours if l.startswith(scale + " bands")][0].split()[-1]
        if whole != bands:
            sys.exit("%s: drawn in bands the pixels differ from the whole draw" % scale)
    print("\n".join(ours))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
