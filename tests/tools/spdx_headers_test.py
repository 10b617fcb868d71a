#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/spdx_headers.py on a small project of every kind of file: each gets its licence in the
right place and style, data stays byte for byte, a second run changes nothing, and the result
passes `reuse lint`. Usage: spdx_headers_test.py REPO_ROOT"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
SCRIPT = os.path.join(REPO, "tools", "spdx_headers.py")
# The tags in two halves, so that reuse does not take them for this file's own.
COPYRIGHT_TAG = "SPDX-" "FileCopyrightText:"
LICENCE_TAG = "SPDX-" "License-Identifier:"
GPL = LICENCE_TAG + " GPL-3.0-or-later"
CC_BY_SA = LICENCE_TAG + " CC-BY-SA-4.0"
CC0 = LICENCE_TAG + " CC0-1.0"

# name: (contents, what the file starts with afterwards, or None when it must stay as it was).
CASES = {
    "engine/thing.cpp": ("int x;\n", "// " + COPYRIGHT_TAG),
    "tools/run.sh": ("#!/bin/sh\necho hi\n", "#!/bin/sh\n# " + COPYRIGHT_TAG),
    ".ci/run": ("#!/usr/bin/env bash\ntrue\n", "#!/usr/bin/env bash\n# " + COPYRIGHT_TAG),
    "CMakeLists.txt": ("project(x)\n", "# " + COPYRIGHT_TAG),
    "desktop/app.metainfo.xml.in": ('<?xml version="1.0"?>\n<component/>\n',
                                    '<?xml version="1.0"?>\n<!-- ' + COPYRIGHT_TAG),
    "README.md": ("# Title\n", "<!-- " + COPYRIGHT_TAG),
    "already.h": ("// " + COPYRIGHT_TAG + " 2020 Someone\n// " + GPL + "\n#pragma once\n", None),
    "content/world/a.as": ("strName: a\n", None),       # covered by dep5
    "fuzz/seeds/level.txt": ("1 2 3\n", None),          # covered by dep5
    "LICENSE": ("licence text\n", None),
    "scratch.tmp": ("ignored by git\n", None),
}
# Kinds that take no comment: the lines go beside them.
SIDECARS = {"tests/picture.bin": b"\x00\xff\xfe", "fuzz/extra.mel": b"C D E\n"}

DEP5 = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: test

Files: content/*
Copyright: 2026 The Zandoriel developers
License: CC-BY-SA-4.0

Files: fuzz/seeds/*
Copyright: 2026 The Zandoriel developers
License: GPL-3.0-or-later
"""


class SpdxHeadersTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="spdx-")
        self.addCleanup(shutil.rmtree, self.root)
        for name, (text, _) in CASES.items():
            self.write(name, text.encode())
        for name, data in SIDECARS.items():
            self.write(name, data)
        self.write(".gitignore", b"*.tmp\n")
        self.write(".reuse/dep5", DEP5.encode())
        os.chmod(os.path.join(self.root, "tools/run.sh"), 0o755)
        shutil.copytree(os.path.join(REPO, "LICENSES"), os.path.join(self.root, "LICENSES"))
        subprocess.run(["git", "init", "-q"], cwd=self.root, check=True)

    def write(self, name, data):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(data)

    def read(self, name):
        with open(os.path.join(self.root, name), encoding="utf-8", errors="replace") as file:
            return file.read()

    def run_script(self, *arguments):
        return subprocess.run([sys.executable, SCRIPT, *arguments, self.root], capture_output=True, text=True)

    def test_every_file_gets_its_licence_once_and_reuse_agrees(self):
        self.assertNotEqual(self.run_script("--check").returncode, 0, "--check finds the missing lines")
        self.assertEqual(self.read("engine/thing.cpp"), CASES["engine/thing.cpp"][0], "--check changed a file")

        self.assertEqual(self.run_script().returncode, 0)
        for name, (original, start) in CASES.items():
            with self.subTest(name=name):
                text = self.read(name)
                if start is None:
                    self.assertEqual(text, original)
                    continue
                self.assertTrue(text.startswith(start), text)
                self.assertTrue(text.endswith(original.split("\n", 1)[1] if original.startswith(("#!", "<?xml")) else original))
                self.assertEqual(text.count(LICENCE_TAG), 1)
        self.assertIn(GPL, self.read("engine/thing.cpp"))
        self.assertIn(CC0, self.read("desktop/app.metainfo.xml.in"))
        self.assertTrue(os.access(os.path.join(self.root, "tools/run.sh"), os.X_OK), "a script stays executable")
        for name, data in SIDECARS.items():
            with self.subTest(name=name):
                with open(os.path.join(self.root, name), "rb") as file:
                    self.assertEqual(file.read(), data)
                self.assertIn(GPL, self.read(name + ".license"))
        self.assertFalse(os.path.exists(os.path.join(self.root, "scratch.tmp.license")))

        again = self.run_script()
        self.assertEqual((again.returncode, again.stdout), (0, ""), "a second run changes nothing")
        self.assertEqual(self.run_script("--check").returncode, 0)
        if shutil.which("reuse"):
            lint = subprocess.run(["reuse", "--root", self.root, "lint"], capture_output=True, text=True)
            self.assertEqual(lint.returncode, 0, lint.stdout)

    def test_content_files_outside_dep5_are_under_the_data_licence(self):
        self.write(".reuse/dep5", DEP5.replace("content/*", "content/world/*").encode())
        self.write("content/tools/make_level.py", b"print(1)\n")
        self.assertEqual(self.run_script().returncode, 0)
        self.assertIn(CC_BY_SA, self.read("content/tools/make_level.py"))


if __name__ == "__main__":
    unittest.main()
