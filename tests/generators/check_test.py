#!/usr/bin/env python3
"""The content generators' --check catches a generated file edited by hand.

Copies the generators and what they read and write (tools/, assets/content/, assets/sounds/, the
page's icons and the item catalogue) into a scratch folder, where each generator's paths lead,
and there:
  - every generator's --check passes on the untouched copy;
  - a hand edit of a file each one writes (a colour changed, a pickup moved, a sound's or an
    icon's byte changed) makes --check exit 1 and name that file, and leaves the file as it was;
  - running the generator without --check writes it back, and --check passes again.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# generator, the file to edit, the text replaced in it (first occurrence) and its replacement
CASES = [
    ("tools/scenes/make_main.py", "assets/content/scenes/main.json", '"#7a5230"', '"#7a5231"'),
    ("tools/scenes/make_f1.py", "assets/content/scenes/f1.json", '"labels": {"end": ', '"labels": {"ends": '),
    ("tools/make_inventory.py", "assets/content/inventory.json", '"#', '"#0'),
    ("tools/make_panel_content.py", "assets/content/panel.json", '"#', '"#0'),
    ("tools/scenes/make_f2.py", "assets/content/scenes/f2.json", '"x": 300, "y": 392', '"x": 301, "y": 392'),
    ("tools/make_services.py", "assets/content/services.json", '"Yes"', '"Yes!"'),
]
# generators of binary files, and a file each writes whose last byte is changed
BINARY_CASES = [
    ("tools/make_sounds.py", "assets/sounds/click.ogg"),
    ("tools/make_icons.py", "web/icon-192.png"),
]


def read(path, mode="r"):
    with open(path, mode) as f:
        return f.read()


def write(path, body, mode="w"):
    with open(path, mode) as f:
        f.write(body)


class GeneratorCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="escape-gen-")
        for rel in ("tools", "assets/content", "assets/sounds"):
            shutil.copytree(os.path.join(ROOT, rel), os.path.join(cls.scratch, rel),
                            ignore=shutil.ignore_patterns("__pycache__"))
        os.makedirs(os.path.join(cls.scratch, "web"))
        for icon in ("icon-192.png", "icon-512.png"):
            shutil.copy(os.path.join(ROOT, "web", icon), os.path.join(cls.scratch, "web"))
        os.makedirs(os.path.join(cls.scratch, "inventory"))
        shutil.copy(os.path.join(ROOT, "inventory", "Catalogue.cpp"), os.path.join(cls.scratch, "inventory"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def run_gen(self, script, *args):
        return subprocess.run([sys.executable, os.path.join(self.scratch, script)] + list(args),
                              capture_output=True, text=True, cwd=self.scratch)

    def test_every_generator_passes_on_its_own_output(self):
        for script in sorted({c[0] for c in CASES} | {c[0] for c in BINARY_CASES}):
            with self.subTest(script=script):
                r = self.run_gen(script, "--check")
                self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_a_hand_edit_is_found_and_written_back(self):
        for script, rel, old, new in CASES:
            with self.subTest(script=script, file=rel):
                path = os.path.join(self.scratch, rel)
                body = read(path)
                self.assertIn(old, body)
                edited = body.replace(old, new, 1)
                write(path, edited)
                r = self.run_gen(script, "--check")
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                self.assertIn(rel, r.stdout)
                self.assertEqual(read(path), edited, "--check must not write")
                self.assertEqual(self.run_gen(script).returncode, 0)
                self.assertEqual(self.run_gen(script, "--check").returncode, 0)

    def test_a_changed_binary_file_is_found(self):
        for script, rel in BINARY_CASES:
            with self.subTest(script=script, file=rel):
                path = os.path.join(self.scratch, rel)
                data = bytearray(read(path, "rb"))
                data[-1] ^= 0x01
                write(path, bytes(data), "wb")
                r = self.run_gen(script, "--check")
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                self.assertIn(os.path.basename(rel), r.stdout)
                self.assertEqual(read(path, "rb"), bytes(data), "--check must not write")
                self.assertEqual(self.run_gen(script).returncode, 0)
                self.assertEqual(self.run_gen(script, "--check").returncode, 0)


if __name__ == "__main__":
    unittest.main()
