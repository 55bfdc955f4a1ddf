#!/usr/bin/env python3
"""A program ends its process when the user ends it from its menu, whatever windows were opened before.

Ruza is started on a virtual screen and a fresh home folder with the walk's driver (SHOP_WALK_SCRIPT=end),
which opens every window its menus open, closes each as a user does (its cancel button, which only hides
it, else its close box), then chooses 終了 and answers はい. The process must then exit by itself."""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import unittest

ARGS = None


def run(program, out):
    if os.path.isdir(out):
        shutil.rmtree(out)
    home = os.path.join(out, "home")
    os.makedirs(os.path.join(home, "NESTData", "1"))
    with open(os.path.join(home, "NestPath.dat"), "w", newline="") as f:
        f.write(os.path.join(home, "NESTData", "1") + "\r\n")
    env = dict(os.environ)
    env.update({"HELMCAM_HOME": home, "SHOP_WALK_OUT": out, "SHOP_WALK_SCRIPT": "end", "HELMCAM_LANG": "ja"})
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("HELMCAM_HEADLESS", None)
    command = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", "env", "LD_PRELOAD=" + os.path.abspath(ARGS.driver),
               os.path.abspath(program)]
    try:
        code = subprocess.run(command, env=env, timeout=ARGS.timeout, capture_output=True, text=True).returncode
    except subprocess.TimeoutExpired:
        code = "timeout"
    log = []
    path = os.path.join(out, os.path.basename(program) + ".log")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            log = [json.loads(line) for line in f if line.strip()]
    # A process that outlived its screen is ended by its id.
    for e in log:
        if e["kind"] == "start":
            try:
                os.kill(int(e["detail"]), signal.SIGKILL)
            except (ProcessLookupError, ValueError, PermissionError):
                pass
    return code, log


class ProgramEnd(unittest.TestCase):
    def test_ruza_ends_with_its_exit_after_every_window(self):
        code, log = run(ARGS.ruza, os.path.join(ARGS.out, "ruza"))
        steps = [e["name"] for e in log if e["kind"] == "step"]
        fails = ["%s: %s" % (e["name"], e["detail"]) for e in log if e["kind"] == "fail"]
        self.assertIn("end-exit", steps, "Ruza never reached its exit: %s" % steps)
        self.assertFalse(fails, "\n".join(fails))
        for form in ("frm全体設定", "frm機械設定", "frmNCDataView", "frmNewSheet", "frmCSV出力"):
            self.assertIn("end-open-" + form, steps)
        self.assertNotEqual(code, "timeout", "Ruza's process ran on after 終了")
        self.assertEqual(code, 0)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--ruza", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--timeout", type=int, default=90)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
