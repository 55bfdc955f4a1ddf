#!/usr/bin/env python3
"""The check of the tables of differences on a planted tree: each kind of row at fault is named, and the
rows that name real tests pass."""
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent

SOURCE = """\
TEST(PlainSuite, Held) {}
TEST_F(FixtureSuite, AlsoHeld) {}
TEST_P(SweepSuite, EveryCase) {}
INSTANTIATE_TEST_SUITE_P(Catalogue, SweepSuite, ::testing::Values(1, 2));
"""

TABLE = """\
# A program: where it differs

| Area | Earlier system | This one | Why | Test |
|---|---|---|---|---|
| good plain | a | b | c | `PlainSuite.Held` |
| good fixture and a file beside it | a | b | c | `FixtureSuite.AlsoHeld`, `a_ctest_name` |
| good parameterised | a | b | c | `Catalogue/SweepSuite.EveryCase` |
| folder only | a | b | c | `prog/area` tests |
| suite only | a | b | c | `PlainSuite` error table |
| empty | a | b | c | |
| renamed | a | b | c | `PlainSuite.Gone` |
| prefix missing | a | b | c | `SweepSuite.EveryCase` |
| wrong prefix | a | b | c | `Other/SweepSuite.EveryCase` |

Text below the table, `NotATest.Here`, is not read.
"""


def main():
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "prog").mkdir()
        (root / "prog" / "thing_test.cpp").write_text(SOURCE, encoding="utf-8")
        (root / "prog" / "DIFFERENCES.md").write_text(TABLE, encoding="utf-8")
        run = subprocess.run([sys.executable, str(HERE / "check_differences.py"), str(root)],
                             capture_output=True, text=True)
        out = run.stdout
        faults = [line for line in out.splitlines() if "DIFFERENCES.md:" in line]
        expected = {
            8: "names no test",
            9: "names no test",
            10: "names no test",
            11: "`PlainSuite.Gone` is not a test the sources define",
            12: "is parameterised: name it with its prefix (Catalogue/)",
            13: "no instantiation Other/ of SweepSuite",
        }
        ok = run.returncode == 1 and len(faults) == len(expected)
        for number, words in expected.items():
            if not any(f":{number}:" in line and words in line for line in faults):
                print(f"row {number} not named as: {words}")
                ok = False
        for number in (5, 6, 7):
            if any(f":{number}:" in line for line in faults):
                print(f"row {number}, which names its test, was named")
                ok = False
        if not ok:
            print(out)
            return 1
        return 0


if __name__ == "__main__":
    sys.exit(main())
