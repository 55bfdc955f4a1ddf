#!/usr/bin/env python3
"""The comparison of tools/compare-item-outputs.sh on two small dumps made here: the same dumps pass, and
each kind of difference (a test that ended otherwise, a text line, a column far along a long stored row,
a line's end, a byte of a compressed hand-over file, a file on one side only) fails, naming the file and
showing what differs; CTest's log, which holds the run's times, is not compared, and a folder that is no
dump is refused."""
import gzip
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare-item-outputs.sh")

DUMP = {
    ".item-outputs-dump": b"",
    "tests.txt": b"mrx6_program_test.0 Passed\n",
    "bench/座標.dat.gz": gzip.compress(bytes(range(64)) * 4, mtime=0),
    "sweeps/catalogue/proposed_ja_定尺/Data.mdb.txt": "== Data_角_ｻｲｽﾞ (1 rows)\n+ W1=500\tH1=300\n".encode(),
    "pictures/mrx6_figures/elbow.svg": b"<svg/>\n",
    "sweeps/random_sizes/elbow_click_ｴﾙﾎﾞ/Data.mdb.txt": ("+ " + "\t".join(f"C{k}={k}" for k in range(200)) + "\n").encode(),
}


class CompareItemOutputsTest(unittest.TestCase):
    def setUp(self):
        base = os.environ.get("HELMCAM_TEST_OUTPUT") or tempfile.gettempdir()
        self.work = pathlib.Path(base) / "compare_item_outputs_test" / self.id().rsplit(".", 1)[-1]
        shutil.rmtree(self.work, ignore_errors=True)
        self.a, self.b = self.work / "a", self.work / "b"
        for root in (self.a, self.b):
            for rel, data in DUMP.items():
                (root / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / rel).write_bytes(data)

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def diff(self):
        run = subprocess.run(["bash", TOOL, "diff", str(self.a), str(self.b)], capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

    def test_the_same_dumps_pass_whatever_ctests_log_says(self):
        (self.b / "ctest.log").write_bytes(b"Total Test time (real) = 12.34 sec\n")
        code, out = self.diff()
        self.assertEqual(code, 0, out)
        self.assertIn("the same", out)

    def test_each_kind_of_difference_fails_naming_the_file_and_what_differs(self):
        cases = [
            ("a test that ended otherwise", "tests.txt", b"mrx6_program_test.0 ***Failed\n",
             ["-mrx6_program_test.0 Passed", "+mrx6_program_test.0 ***Failed"]),
            ("a text line", "sweeps/catalogue/proposed_ja_定尺/Data.mdb.txt",
             "== Data_角_ｻｲｽﾞ (1 rows)\n+ W1=500\tH1=301\n".encode(), ["-+ W1=500\tH1=300", "++ W1=500\tH1=301"]),
            ("a byte of a compressed hand-over file", "bench/座標.dat.gz",
             gzip.compress(bytes(range(64)) * 2 + b"\xff" + bytes(range(1, 64)) + bytes(range(64)), mtime=0),
             ["first difference at byte 128\n", "ff 01 02"]),
            ("a column far along a stored row", "sweeps/random_sizes/elbow_click_ｴﾙﾎﾞ/Data.mdb.txt",
             ("+ " + "\t".join(f"C{k}={k + (k == 150)}" for k in range(200)) + "\n").encode(),
             ["-…", "C150=150\tC151", "+…", "C150=151\tC151"]),
            ("a line's end in a picture", "pictures/mrx6_figures/elbow.svg", b"<svg/>\r", ["-<svg/>\n", "+<svg/>\\r"]),
            ("a file on one side only", "pictures/mrx6_figures/tee.png", b"\x89PNG", ["only in " + str(self.b)]),
        ]
        for what, rel, data, shown in cases:
            with self.subTest(what):
                self.setUp()
                (self.b / rel).parent.mkdir(parents=True, exist_ok=True)
                (self.b / rel).write_bytes(data)
                code, out = self.diff()
                self.assertEqual(code, 1, out)
                self.assertIn(rel + "\n", out)
                for text in shown:
                    self.assertIn(text, out)
                self.assertIn("1 of ", out)

    def test_a_folder_that_is_no_dump_is_refused(self):
        (self.b / ".item-outputs-dump").unlink()
        code, out = self.diff()
        self.assertEqual(code, 2, out)
        self.assertIn("no dump", out)


if __name__ == "__main__":
    unittest.main()
