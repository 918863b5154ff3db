#!/usr/bin/env python3
"""Rewrites JSON files in place without indentation or spaces between tokens, and without the
notes for people (keys that begin with "_", which the content reader skips): the same values,
the other keys in the same order, numbers and texts written so that they read back the same.

  tools/compact_json.py FILE...
  tools/compact_json.py --tree FOLDER     every *.json file below FOLDER

The web page's build runs it over its copy of the content, which the page reads at start-up.
A file that does not parse stops it with the file's name.
"""
import json
import os
import sys


def paths(args):
    if args[:1] == ["--tree"]:
        for folder in args[1:]:
            for here, _, names in sorted(os.walk(folder)):
                for name in sorted(names):
                    if name.endswith(".json"):
                        yield os.path.join(here, name)
    else:
        yield from args


def without_notes(value):
    if isinstance(value, dict):
        return {k: without_notes(v) for k, v in value.items() if not k.startswith("_")}
    if isinstance(value, list):
        return [without_notes(v) for v in value]
    return value


def main():
    for path in paths(sys.argv[1:]):
        with open(path, encoding="utf-8") as f:
            try:
                value = json.load(f)
            except ValueError as e:
                sys.exit("%s: %s" % (path, e))
        with open(path, "w", encoding="utf-8") as f:
            json.dump(without_notes(value), f, ensure_ascii=False, separators=(",", ":"), allow_nan=False)


if __name__ == "__main__":
    main()
