#!/usr/bin/env python3
"""Long runs that try to break the game from outside, on this machine only (local files and
processes, nothing on the network). Not part of ./test: each run takes minutes.

  tools/stress/stress.py [--escape PROGRAM] [--only fuzz,damage,kill,race,readonly,fulldisk]
                         [--fuzz-lines N] [--damage N] [--kills N] [--races N] [--seed N]

  fuzz      N random driver lines (commands, arguments and garbage) fed to the headless driver
            in runs of a few thousand: every reply must be one JSON object, no run may crash,
            hang or end with a sanitizer report.
  damage    N damaged saves and rating-prompt files (bytes flipped, cut, values of other kinds,
            huge lists, control characters): the game must start, offer what it can, continue
            and save a whole JSON object again.
  kill      N runs killed (SIGKILL) at a random moment while they save again and again: the
            save left must be whole (a JSON object) and the next run must start on it.
  race      N pairs of copies started at once on one save folder: one runs, the other says the
            folder is in use; the save is whole afterwards.
  readonly  a save folder on a read-only mount (needs root): the game starts and continues.
  fulldisk  a save folder on a tiny full tmpfs (needs root): the failed save is said, the old
            copy stays.

Prints one line of figures per part and exits non-zero when anything broke. Give a build made
with -fsanitize=address,undefined as --escape to run the fuzz under the sanitizers.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RUN_LIMIT_S = 120  # one driver run; past this it counts as a hang

PATHS = ["play_btn", "loadbtn", "next_btn", "rateBtn", "mute_btn", "Right_btn", "Left_btn", "Down_btn",
         "^overlay/SimInterstitial/closeBtn", "walk_btn", "watch_vid", "pannals", "md14", "nn0",
         "..", "/", "^", "^overlay", "a/b/c", "md[0]", "Ads#2", "*", ""]
FIELDS = ["MyVar.lastFrame", "MyVar.array", "MyVar.MArr1", "MyVar.stickCount", "MyVar.TopCount",
          "Ads.timeCnt", "Ads.score", "Ads.arr", "Ads.clueArr", "MyVar.ZoomCount", "Nope.x", "MyVar."]
WORDS = ["wait", "settle", "tap", "down", "up", "touch", "get", "set", "record", "give", "clip", "text",
         "store", "find", "tree", "screen", "event", "network", "ext", "sounds", "opened", "screenshot"]


def rand_number(r):
    return r.choice(["0", "1", "-1", "10", "500", "1000", "60000", "86400000", "86400001", "1e3", "0x10",
                     "nan", "inf", "-0", "2147483648", "18446744073709551616", "3.5", "1e308",
                     str(r.randint(-100000, 100000)), str(r.random() * 2000)])


def rand_json(r, depth=0):
    k = r.randint(0, 8 if depth < 3 else 5)
    if k == 0: return "null"
    if k == 1: return r.choice(["true", "false"])
    if k == 2: return rand_number(r)
    if k == 3: return json.dumps(r.choice(["", "x", "\u001b[2J", "\u0000", "é", "a" * r.randint(0, 300)]))
    if k == 4: return "[" + ",".join(rand_json(r, depth + 1) for _ in range(r.randint(0, 6))) + "]"
    if k == 5: return "{" + ",".join(f'"{i}":{rand_json(r, depth + 1)}' for i in range(r.randint(0, 3))) + "}"
    if k == 6: return "[" + ",".join(str(r.randint(0, 70)) for _ in range(r.randint(0, 40))) + "]"
    if k == 7: return '["",' + ",".join(str(r.randint(0, 12)) for _ in range(r.randint(0, 12))) + "]"
    return r.choice(["{", "[1,", '"', "tru", "1e", "[[[[[[[[[[[[[[[[[["])


def fuzz_line(r, shotdir):
    k = r.random()
    if k < 0.04:
        return "".join(chr(r.randint(1, 255)) for _ in range(r.randint(0, 60))).replace("\n", " ")
    if k < 0.06:
        return "#" + "x" * r.randint(0, 50)
    w = r.choice(WORDS)
    if w in ("wait", "settle"): return f"{w} {rand_number(r) if r.random() < 0.5 else r.choice(['0', '16', '100', '1000'])}"
    if w in ("tap", "down", "up", "clip", "text", "tree", "find"):
        if w in ("down", "up") and r.random() < 0.5: return f"{w} {rand_number(r)} {rand_number(r)}"
        return f"{w} {r.choice(PATHS)}"
    if w == "touch": return f"touch {r.uniform(-50, 850):.1f} {r.uniform(-50, 530):.1f}"
    if w == "get": return f"get {r.choice(FIELDS)}"
    if w == "set": return f"set {r.choice(FIELDS)} {rand_json(r)}"
    if w == "give": return f"give {r.choice(['1', '14', '61', '62', '0', '-5', 'x'])}"
    if w == "event":
        # The back key ends a run: rare, so that most lines are run.
        if r.random() < 0.001: return "event key back"
        return "event " + r.choice(["activate", "deactivate", "invoke", "key 39", "key 37", "key x",
                                    "key 99999999999", "nonsense"])
    if w == "network": return "network " + r.choice(["online", "offline", "maybe"])
    if w == "ext":
        return "ext " + r.choice(["ads", "video", "rating", "nope"]) + " " + r.choice(
            ["fill", "nofill", "supported", "unsupported", "calls", "delay 0", "delay 700000",
             "event loaded", "event failed", "event closed", "event x y z"])
    if w == "screenshot":
        return "screenshot " + r.choice([os.path.join(shotdir, "s.png"), shotdir, "/dev/null",
                                         os.path.join(shotdir, "nope", "s.png")])
    return w


class Figures:
    def __init__(self, name):
        self.name, self.counts, self.problems = name, {}, []

    def add(self, key, n=1):
        self.counts[key] = self.counts.get(key, 0) + n

    def bad(self, what):
        self.problems.append(what)
        self.add("problems")

    def line(self):
        c = ", ".join(f"{k} {v}" for k, v in self.counts.items())
        return f"{self.name}: {c}" + (f"; first problems: {self.problems[:3]}" if self.problems else "")


def run_driver(escape, store, script, timeout=RUN_LIMIT_S, extra=()):
    args = [escape, "--headless"] + (["--store", store] if store else []) + list(extra)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:exitcode=99",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=98")
    try:
        p = subprocess.run(args, input=script.encode("utf-8", "surrogateescape"), capture_output=True,
                           timeout=timeout, env=env)
        return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace"), False
    except subprocess.TimeoutExpired as e:
        return None, (e.stdout or b"").decode("utf-8", "replace"), (e.stderr or b"").decode("utf-8", "replace"), True


def check_replies(f, out, err, rc, hung, lines_sent):
    if hung:
        f.bad("hang")
        f.add("hangs")
        return
    if rc is None or rc < 0:
        f.bad(f"killed by signal {-rc if rc else '?'}")
        f.add("crashes")
    if "Sanitizer" in err or "runtime error:" in err:
        f.bad("sanitizer: " + next(l for l in err.splitlines() if "Sanitizer" in l or "runtime error:" in l)[:200])
        f.add("sanitizer reports")
    replies = [l for l in out.split("\n") if l]
    for l in replies:
        try:
            j = json.loads(l)
            if not isinstance(j, dict) or "ok" not in j: raise ValueError
        except ValueError:
            f.bad("not one JSON object: " + l[:120])
            f.add("non-JSON replies")
    f.add("replies", len(replies))


def part_fuzz(a, r):
    f = Figures("fuzz")
    shots = tempfile.mkdtemp(prefix="escape-fuzz-")
    left = a.fuzz_lines
    while left > 0:
        n = min(left, r.randint(500, 4000))
        lines = [fuzz_line(r, shots) for _ in range(n)]
        # Now and then a run plays properly first, so the fuzz reaches the rooms.
        if r.random() < 0.5:
            lines = ["settle", "tap ^overlay/SimInterstitial/closeBtn", "tap play_btn", "settle", "tap next_btn",
                     "settle"] + lines
        store = tempfile.mkdtemp(prefix="escape-fuzz-store-") if r.random() < 0.5 else ""
        rc, out, err, hung = run_driver(a.escape, store, "\n".join(lines) + "\n")
        check_replies(f, out, err, rc, hung, n)
        # A run ends with 0 (the back key ends it early, cleanly); 98 and 99 are the sanitizers'.
        if rc not in (0, None): f.bad(f"exit {rc}: {err.strip().splitlines()[-1:]}")
        f.add("lines sent", n)
        f.add("runs")
        left -= n
        if store: shutil.rmtree(store, ignore_errors=True)
    shutil.rmtree(shots, ignore_errors=True)
    return f


PLAY = ["settle", "tap ^overlay/SimInterstitial/closeBtn", "tap play_btn", "settle", "tap next_btn", "settle",
        "give 14", "give 3", "tap Right_btn", "settle", "event deactivate", "event activate", "store"]
CONTINUE = ["settle", "tap ^overlay/SimInterstitial/closeBtn", "settle", "clip loadbtn", "tap loadbtn", "settle",
            "screen", "record", "wait 5000", "event deactivate", "store"]


def a_save(escape):
    d = tempfile.mkdtemp(prefix="escape-base-")
    run_driver(escape, d, "\n".join(PLAY) + "\n")
    files = {n: open(os.path.join(d, n), "rb").read() for n in ("quovelt.json", "rating-prompt.json")
             if os.path.exists(os.path.join(d, n))}
    shutil.rmtree(d, ignore_errors=True)
    return files


def damage(r, text):
    k = r.randint(0, 7)
    b = bytearray(text)
    if k == 0 and b:  # bytes flipped
        for _ in range(r.randint(1, 8)): b[r.randrange(len(b))] = r.randint(0, 255)
        return bytes(b)
    if k == 1: return bytes(b[:r.randint(0, len(b))])  # cut off
    try:
        j = json.loads(text)
    except ValueError:
        return bytes(b)
    if not isinstance(j, dict) or not j: return bytes(b)
    keys = list(j)
    for _ in range(r.randint(1, 4)):
        key = r.choice(keys)
        if key not in j: continue
        if k == 2:
            text = rand_json(r)
            try:
                j[key] = json.loads(text)
            except ValueError:
                j[key] = text  # a broken fragment goes in as a text
        elif k == 3: j[key] = [r.choice([None, 1, 2.0, 2.5, True, "x", {}, [], 2 ** 40]) for _ in range(r.randint(0, 20))]
        elif k == 4: j[key] = list(range(r.randint(1000, 200000)))
        elif k == 5: j["\u001b]0;PWNED\u0007\u001b[2J" + key] = j.pop(key, None)
        elif k == 6: j[key] = r.choice([2147483647, -2147483648, 1e300, -1, "4", "x", ""])
        else: j[key] = "x" * r.randint(1000, 2000000)
    return json.dumps(j).encode()


def part_damage(a, r):
    f = Figures("damage")
    base = a_save(a.escape)
    if "quovelt.json" not in base:
        f.bad("no save to damage")
        return f
    for i in range(a.damage):
        d = tempfile.mkdtemp(prefix="escape-damage-")
        which = "quovelt.json" if i % 3 else "rating-prompt.json"
        for n, t in base.items():
            open(os.path.join(d, n), "wb").write(damage(r, t) if n == which else t)
        rc, out, err, hung = run_driver(a.escape, d, "\n".join(CONTINUE) + "\n")
        check_replies(f, out, err, rc, hung, len(CONTINUE))
        if "\x1b" in err: f.bad("a control character reached standard error")
        if rc not in (0, None): f.bad(f"exit {rc}: {err.strip().splitlines()[-1:]} ")
        saved = os.path.join(d, "quovelt.json")
        if os.path.exists(saved):
            try:
                if not isinstance(json.load(open(saved)), dict): raise ValueError
            except ValueError:
                f.bad("the save written after it is no JSON object")
        if any(n.startswith("quovelt.json.bad-") for n in os.listdir(d)): f.add("kept aside whole")
        if '"armed":["click"]' in out: f.add("Continue offered")
        f.add(f"damaged {which}")
        shutil.rmtree(d, ignore_errors=True)
    return f


def whole(path):
    if not os.path.exists(path): return True
    try:
        return isinstance(json.load(open(path)), dict)
    except ValueError:
        return False


def part_kill(a, r):
    f = Figures("kill")
    d = tempfile.mkdtemp(prefix="escape-kill-")
    run_driver(a.escape, d, "\n".join(PLAY) + "\n")
    script = os.path.join(tempfile.mkdtemp(prefix="escape-kill-script-"), "saves.txt")
    with open(script, "w") as s:
        s.write("".join("event deactivate\nevent activate\ngive %d\n" % (1 + i % 61) for i in range(4000)))
    for i in range(a.kills):
        p = subprocess.Popen([a.escape, "--headless", "--store", d, "--script", script],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(r.uniform(0.01, 0.4))
        p.send_signal(signal.SIGKILL)
        p.wait()
        f.add("kills")
        if not whole(os.path.join(d, "quovelt.json")): f.bad(f"torn save after kill {i}")
        if not whole(os.path.join(d, "rating-prompt.json")): f.bad(f"torn rating file after kill {i}")
        rc, out, err, hung = run_driver(a.escape, d, "screen\nstore\n", timeout=60)
        if rc != 0 or hung:
            f.bad(f"the run after kill {i} did not start: {err.strip()[:200]}")
        else:
            dev = json.loads(out.strip().split("\n")[-1]).get("device")
            if not dev: f.bad(f"the save was lost after kill {i}")
    shutil.rmtree(d, ignore_errors=True)
    shutil.rmtree(os.path.dirname(script), ignore_errors=True)
    return f


def part_race(a, r):
    f = Figures("race")
    d = tempfile.mkdtemp(prefix="escape-race-")
    run_driver(a.escape, d, "\n".join(PLAY) + "\n")
    script = ("settle\n" + "event deactivate\nevent activate\n" * 50 + "store\n").encode()
    for i in range(a.races):
        ps = [subprocess.Popen([a.escape, "--headless", "--store", d], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE) for _ in range(2)]
        res = [p.communicate(script, timeout=RUN_LIMIT_S) for p in ps]
        codes = [p.returncode for p in ps]
        ran = sum(1 for c in codes if c == 0)
        refused = sum(1 for c, (o, e) in zip(codes, res) if c != 0 and b"in use" in e)
        f.add("pairs")
        f.add("both ran (one after the other)" if ran == 2 else "one ran, one refused" if ran == 1 and refused == 1 else "other")
        if ran + refused != 2: f.bad(f"pair {i}: exit codes {codes}")
        if not whole(os.path.join(d, "quovelt.json")): f.bad(f"torn save after pair {i}")
    if not os.path.exists(os.path.join(d, "quovelt.json")): f.bad("the save was lost")
    shutil.rmtree(d, ignore_errors=True)
    return f


def root_only(name):
    f = Figures(name)
    if os.geteuid() != 0: f.add("skipped (needs root)")
    return f, os.geteuid() == 0


def saving_fails(f, a, d, script, before):
    """Runs `script` on a folder where saving fails: the game must run, say so on the screen and
    leave the old save as it was. Returns the replies."""
    rc, out, err, hung = run_driver(a.escape, d, "\n".join(script + ["event deactivate",
                                                                     "text ^overlay/PlatformNotice/message"]) + "\n")
    check_replies(f, out, err, rc, hung, len(script))
    if rc != 0: f.bad(f"exit {rc}: {err.strip()[:200]}")
    if "could not be saved" not in out: f.bad("the failed save was not said on the screen")
    if open(os.path.join(d, "quovelt.json"), "rb").read() != before: f.bad("the old save did not stay")
    f.add("runs")
    return out


def part_readonly(a, r):
    f, root = root_only("readonly")
    if not root: return f
    d = tempfile.mkdtemp(prefix="escape-ro-")
    run_driver(a.escape, d, "\n".join(PLAY) + "\n")
    before = open(os.path.join(d, "quovelt.json"), "rb").read()
    subprocess.run(["mount", "--bind", d, d], check=True)
    try:
        subprocess.run(["mount", "-o", "remount,bind,ro", d], check=True)
        out = saving_fails(f, a, d, CONTINUE, before)
        room = json.loads(before)["lastFrame"]
        if f'"frame":{room},"label"' not in out: f.bad(f"did not continue in the saved room (frame {room})")
    finally:
        subprocess.run(["umount", d])
    shutil.rmtree(d, ignore_errors=True)
    return f


def part_fulldisk(a, r):
    f, root = root_only("fulldisk")
    if not root: return f
    d = tempfile.mkdtemp(prefix="escape-full-")
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", d], check=True)
    try:
        run_driver(a.escape, d, "\n".join(PLAY) + "\n")
        before = open(os.path.join(d, "quovelt.json"), "rb").read()
        fill = open(os.path.join(d, "filler"), "wb", buffering=0)
        try:
            while True: fill.write(b"\0" * 512)
        except OSError:
            pass
        try:
            fill.close()
        except OSError:
            pass
        # A bigger save than the last one, so the write needs room the disk has not.
        saving_fails(f, a, d, CONTINUE[:6] + ["set Ads.pFrame \"" + "x" * 60 + "\""] +
                     ["give %d" % i for i in range(1, 40)], before)
    finally:
        subprocess.run(["umount", d])
    shutil.rmtree(d, ignore_errors=True)
    return f


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--escape", default=os.path.join(ROOT, "build", "escape"))
    p.add_argument("--only", default="fuzz,damage,kill,race,readonly,fulldisk")
    p.add_argument("--fuzz-lines", type=int, default=20000)
    p.add_argument("--damage", type=int, default=100)
    p.add_argument("--kills", type=int, default=20)
    p.add_argument("--races", type=int, default=20)
    p.add_argument("--seed", type=int, default=1)
    a = p.parse_args()
    r = random.Random(a.seed)
    parts = {"fuzz": part_fuzz, "damage": part_damage, "kill": part_kill, "race": part_race,
             "readonly": part_readonly, "fulldisk": part_fulldisk}
    broke = False
    for name in a.only.split(","):
        start = time.time()
        fig = parts[name](a, r)
        print(fig.line() + f" ({time.time() - start:.0f} s)", flush=True)
        broke = broke or bool(fig.problems)
    sys.exit(1 if broke else 0)


if __name__ == "__main__":
    main()
