#!/usr/bin/env python3
"""Each program of the suite ends its process when its user ends it, whatever windows were opened before.

Every program the build names (--program name=path, one for each) is started on a virtual screen of its own
and a fresh home folder with the walk's driver (SHOP_WALK_SCRIPT=end), which opens every window the
program's menus or buttons open there, closes each as a user does (its own close button, Esc, which only
hides a dialog, or its close box), then ends the program as its user does: Ruza's 終了 from its menu, MRX6's
終了 button, Glimmark's 終了 in its pop-up menu, Dbmend's close box. The process must then exit by itself."""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import unittest

ARGS = None
ON_OWN_DISPLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "on-own-display.sh")


def run(name, program, out):
    if os.path.isdir(out):
        shutil.rmtree(out)
    home = os.path.join(out, "home")
    os.makedirs(home)
    if name == "ruza":  # Ruza started alone reads its data folder from the file MRX6 leaves it
        os.makedirs(os.path.join(home, "NESTData", "1"))
        with open(os.path.join(home, "NestPath.dat"), "w", newline="") as f:
            f.write(os.path.join(home, "NESTData", "1") + "\r\n")
    env = dict(os.environ)
    env.update({"HELMCAM_HOME": home, "SHOP_WALK_OUT": out, "SHOP_WALK_SCRIPT": "end", "HELMCAM_LANG": "ja",
                "XDG_RUNTIME_DIR": os.path.join(out, "runtime")})
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("HELMCAM_HEADLESS", None)
    command = ["bash", ON_OWN_DISPLAY, "env", "LD_PRELOAD=" + os.path.abspath(ARGS.driver), os.path.abspath(program)]
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        _, stderr = proc.communicate(timeout=ARGS.timeout)
        code = proc.returncode
    except subprocess.TimeoutExpired:
        # The screen's launcher is asked to end (it stops its X server); the program is ended below.
        proc.terminate()
        try:
            _, stderr = proc.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            proc.kill()
            _, stderr = proc.communicate()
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
    return code, log, stderr


class ProgramEnd(unittest.TestCase):
    def test_every_program_ends_with_its_exit_after_every_window(self):
        for name, program in ARGS.program:
            with self.subTest(program=name):
                code, log, stderr = run(name, program, os.path.join(ARGS.out, name))
                steps = [e["name"] for e in log if e["kind"] == "step"]
                fails = ["%s: %s" % (e["name"], e["detail"]) for e in log if e["kind"] == "fail"]
                planned = [e["detail"] for e in log if e["kind"] == "see" and e["name"].endswith("/windows")]
                self.assertFalse(fails, "\n".join(fails))
                self.assertIn("end-exit", steps, "%s never reached its exit: %s\n%s" % (name, steps, stderr))
                for window in (planned[0].split(",") if planned and planned[0] else []):
                    self.assertIn("end-open-" + window, steps)
                self.assertNotEqual(code, "timeout", "%s's process ran on after it was ended" % name)
                self.assertEqual(code, 0, stderr)


def program(text):
    name, _, path = text.partition("=")
    return name, path


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", type=program, action="append", required=True, help="name=path, each program")
    parser.add_argument("--driver", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--timeout", type=int, default=120)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
