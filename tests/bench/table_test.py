#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the table of performance goals (bench/table.py) reads the benchmark programs' results:
plain pairs of benchmarks and paired ones that measured both sides in turns. Usage:
table_test.py REPO_ROOT"""

import importlib.util
import json
import os
import sys
import tempfile
import unittest

REPO = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
loader_of = importlib.util.spec_from_file_location("table", os.path.join(REPO, "bench", "table.py"))
table = importlib.util.module_from_spec(loader_of)
loader_of.loader.exec_module(table)


def aggregate(name, aggregate_name, cpu_time, **counters):
    return dict(name=f"{name}_{aggregate_name}", run_name=name, run_type="aggregate", aggregate_name=aggregate_name,
                cpu_time=cpu_time, real_time=cpu_time, time_unit="ns", **counters)


class TableTest(unittest.TestCase):
    def load(self, benchmarks):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "media_bench.json"), "w") as stream:
                json.dump({"benchmarks": benchmarks}, stream)
            return table.load_benchmarks(folder)

    def test_a_paired_benchmark_gives_both_sides_from_its_median_counters(self):
        found = self.load([
            # The time of a turn of both, and a mean that must not be taken for the median.
            aggregate("avi_frame/paired", "mean", 9e6, ours=999000.0, peer=1000.0),
            aggregate("avi_frame/paired", "median", 9e6, ours=172000.0, peer=160000.0),
            aggregate("can_frame/ours", "median", 70000.0),
            aggregate("can_frame/peer", "median", 100000.0),
        ])
        self.assertAlmostEqual(found["avi_frame/ours"]["cpu_ms"], 0.172)
        self.assertAlmostEqual(found["avi_frame/peer"]["cpu_ms"], 0.160)
        self.assertAlmostEqual(found["can_frame/ours"]["cpu_ms"], 0.07)
        self.assertNotIn("avi_frame/paired", found)

    def test_a_paired_benchmark_that_failed_fails_both_sides(self):
        found = self.load([
            dict(name="avi_frame/paired", run_name="avi_frame/paired", run_type="iteration", error_occurred=True,
                 error_message="decode failed"),
            aggregate("avi_frame/paired", "median", 9e6, ours=172000.0, peer=160000.0),
        ])
        self.assertEqual(found["avi_frame/ours"], {"error": "decode failed"})
        self.assertEqual(found["avi_frame/peer"], {"error": "decode failed"})

    def test_the_row_takes_its_ratio_from_the_pair(self):
        table.rows.clear()
        table.missing.clear()
        found = self.load([aggregate("avi_frame/paired", "median", 9e6, ours=180000.0, peer=160000.0)])
        table.pair_rows(found, "avi_frame", "AVI frame vs decoding alone", 1.1)
        self.assertEqual(table.rows[-1][3:], ("1.12x", "<= 1.1x peer", "FAIL"))


if __name__ == "__main__":
    unittest.main()
