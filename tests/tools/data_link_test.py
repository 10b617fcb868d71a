#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How a build's game folder comes to point at the checkout's one data folder
(tools/build_data.py): what it replaces, what it refuses to touch. Usage: data_link_test.py REPO_ROOT"""

import importlib.util
import json
import os
import sys
import tempfile
import unittest

REPO = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
loader_of = importlib.util.spec_from_file_location("build_data", os.path.join(REPO, "tools", "build_data.py"))
build_data = importlib.util.module_from_spec(loader_of)
loader_of.loader.exec_module(build_data)


class DataLinkTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        root = self.scratch.name
        self.out = os.path.join(root, "data", "data_demo")
        os.makedirs(self.out)
        self.link = os.path.join(root, "test", "game", "data_demo")
        self.old_work = os.path.join(root, "test", "data_work")

    def tearDown(self):
        self.scratch.cleanup()

    def make_folder(self, made_by_old_build):
        os.makedirs(self.link)
        with open(os.path.join(self.link, "picture.tga"), "w") as stream:
            stream.write("x")
        os.makedirs(self.old_work)
        stamps = {"_out": self.link if made_by_old_build else "/somewhere/else"}
        with open(os.path.join(self.old_work, "stamps.json"), "w") as stream:
            json.dump(stamps, stream)

    def assert_linked(self):
        self.assertTrue(os.path.islink(self.link))
        self.assertEqual(os.path.realpath(self.link), os.path.realpath(self.out))
        # Relative, so that a moved checkout keeps its links.
        self.assertFalse(os.path.isabs(os.readlink(self.link)))

    def test_links_where_nothing_was(self):
        build_data.link_game_folder(self.link, self.out, self.old_work)
        self.assert_linked()

    def test_a_link_to_nothing_is_pointed_again_and_a_right_one_kept(self):
        os.makedirs(os.path.dirname(self.link))
        os.symlink("/nowhere", self.link)
        for _ in range(2):
            build_data.link_game_folder(self.link, self.out, self.old_work)
            self.assert_linked()

    def test_a_link_to_another_data_folder_is_kept(self):
        other = os.path.join(self.scratch.name, "other data")
        os.makedirs(other)
        os.makedirs(os.path.dirname(self.link))
        os.symlink(other, self.link)
        build_data.link_game_folder(self.link, self.out, self.old_work)
        self.assertEqual(os.readlink(self.link), other)

    def test_the_folder_an_earlier_build_made_is_replaced(self):
        self.make_folder(made_by_old_build=True)
        build_data.link_game_folder(self.link, self.out, self.old_work)
        self.assert_linked()
        self.assertFalse(os.path.exists(self.old_work))

    def test_a_folder_the_build_did_not_make_is_left_alone(self):
        cases = {"stamps of another folder": lambda: self.make_folder(made_by_old_build=False),
                 "no stamps at all": lambda: os.makedirs(self.link)}
        for name, make in cases.items():
            with self.subTest(name):
                make()
                with self.assertRaises(build_data.DataError):
                    build_data.link_game_folder(self.link, self.out, self.old_work)
                self.assertTrue(os.path.isdir(self.link) and not os.path.islink(self.link))
                self.tearDown()
                self.setUp()

    def test_the_data_folder_itself_is_not_linked(self):
        build_data.link_game_folder(self.out, self.out, None)
        self.assertFalse(os.path.islink(self.out))

    def test_a_tool_is_known_by_its_sources_not_its_binary(self):
        keys = set()
        with tempfile.TemporaryDirectory() as tools:
            for contents in ("debug build", "optimised build"):
                with open(os.path.join(tools, "voltool"), "w") as stream:
                    stream.write(contents)
                keys.add(build_data.Builder(tools, self.out, self.scratch.name).tool("voltool")[1])
        self.assertEqual(len(keys), 1)

if __name__ == "__main__":
    unittest.main()
