#!/usr/bin/env python3
"""The shop walk: the suite used as a new shop uses it, on a virtual screen, judged step by step.

MRX6 is started as a user starts it, on a fresh home folder; the walk's driver, loaded into it and into the
Ruza and Glimmark it starts, works their windows with Qt input events and writes down what it sees
(<out>/<program>.log, screenshots NN-step.png). Then each step is judged here, from that log and from the
files the programs wrote (the hand-over, the NC programs, the sheet DXF, the report workbook).

Usage: shop_walk.py --mrx6 BUILD/apps/mrx6/mrx6 --driver libshop_walk_driver.so --out DIR --dxf-check FILE
"""
import argparse
import glob
import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import unittest

ARGS = None
# What a walk makes in its folders before the programs start (the files it will open).
ARGS_BEFORE_WALK = None
LOGS = {}
RUN = {}

# The items as entered, and what a shop works out for them by hand. The development check allows each
# face its seam or flange margin on every edge (the largest margin the development window shows).
PI = math.pi
# The walk's virtual screen: an X server of its own, stopped when the walk ends.
ON_OWN_DISPLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "on-own-display.sh")
ITEMS = {
    # 500 x 300 straight duct, 1000 long: two 500 x 1000 and two 300 x 1000 faces.
    "straight": {"faces": [(500, 1000)] * 2 + [(300, 1000)] * 2, "m2": 2 * (0.5 + 0.3) * 1.0},
    # Elbow W 500, H 300, inner R 150, outer R 650, F 250: F runs from the plane of the other end, so each
    # leg is straight for F - R1 = 100. Two cheeks (a quarter ring and the legs' rectangles), the inner and
    # the outer wrapper, each H wide.
    "elbow": {
        "areas": [PI * (650 ** 2 - 150 ** 2) / 4 + 2 * 100 * 500] * 2
        + [300 * (PI / 2 * 150 + 200), 300 * (PI / 2 * 650 + 200)],
        "perimeters": [2 * (PI / 2 * 650 + PI / 2 * 150 + 2 * 100 + 2 * 100 + 2 * 500)] * 2
        + [2 * (300 + PI / 2 * 150 + 200), 2 * (300 + PI / 2 * 650 + 200)],
        # The shop's elbow area: the girth times the length of the two ends' half widths and the two
        # straights, 2 (0.5 + 0.3) x ((0.5 + 0.5) / 2 + 0.25 + 0.25), with the starting coefficient 1.
        "m2": 2 * (0.5 + 0.3) * ((0.5 + 0.5) / 2 + 0.25 + 0.25),
    },
    # Six-face box 600 x 400 x 500.
    "box": {"faces": [(600, 400)] * 2 + [(600, 500)] * 2 + [(400, 500)] * 2,
            "m2": 2 * (0.6 * 0.4 + 0.6 * 0.5 + 0.4 * 0.5)},
}
for item in ITEMS.values():
    if "faces" in item:
        item["areas"] = [a * b for a, b in item["faces"]]
        item["perimeters"] = [2 * (a + b) for a, b in item["faces"]]


def events(program):
    return LOGS.get(program, [])


def step_events(program, step):
    """The events between a step's start and its end."""
    out, inside = [], False
    for e in events(program):
        if e["kind"] == "step":
            inside = e["name"] == step
            continue
        if e["kind"] == "end" and e["name"] == step:
            inside = False
        if inside:
            out.append(e)
    return out


def seen(program, key):
    return [e["detail"] for e in events(program) if e["kind"] == "see" and e["name"].endswith("/" + key)]


def number(text):
    m = re.search(r"-?\d+(\.\d+)?", text.replace(",", ""))
    return float(m.group()) if m else None


def nc_cuts(lines):
    """The cuts of a plasma program: (x, y) from where the torch is lit to where it goes out, and the length
    of the way (arcs by their chords)."""
    cuts, cut = [], None
    for line in lines:
        m = re.match(r"DN \d+ (.*)$", line.strip())
        if not m:
            continue
        word = m.group(1).strip()
        if word == "M10":
            cut = [0, 0, 0.0]
        elif word == "M20":
            if cut:
                cuts.append(tuple(cut))
            cut = None
        elif cut is not None:
            move = re.match(r"G[123]X\s*(-?\d+)\s*Y\s*(-?\d+)", word)
            if move:
                dx, dy = int(move.group(1)), int(move.group(2))
                cut[0] += dx
                cut[1] += dy
                cut[2] += math.hypot(dx, dy)
    return cuts


def run_walk(extra_env=None):
    """Runs MRX6 on a virtual screen with the driver, the walk's own settings in `extra_env`."""
    out = ARGS.out
    if os.path.isdir(out):
        shutil.rmtree(out)
    home = os.path.join(out, "home")
    os.makedirs(home)
    for folder in (extra_env or {}).values():
        if folder.startswith(out + os.sep) and not os.path.splitext(folder)[1]:
            os.makedirs(folder, exist_ok=True)
    if ARGS_BEFORE_WALK:
        ARGS_BEFORE_WALK()
    env = dict(os.environ)
    env.update({"HELMCAM_HOME": home, "SHOP_WALK_OUT": out})
    env.update(extra_env or {})
    env.pop("QT_QPA_PLATFORM", None)
    # The programs MRX6 starts run in folders of their own: the driver is preloaded by its full path.
    preload = [os.path.abspath(p) for p in (ARGS.preload, ARGS.driver) if p]
    command = [ON_OWN_DISPLAY, "env", "LD_PRELOAD=" + ":".join(preload),
               os.path.abspath(ARGS.mrx6)]
    # At the time-out the screen's launcher is asked to end (it stops its X server, which ends the programs
    # on it); a kill would leave the server behind.
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        _, stderr = proc.communicate(timeout=ARGS.timeout)
        RUN["code"] = proc.returncode
        RUN["stderr"] = stderr
    except subprocess.TimeoutExpired:
        proc.terminate()
        try:
            _, stderr = proc.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            proc.kill()
            _, stderr = proc.communicate()
        RUN["code"] = "timeout"
        RUN["stderr"] = stderr
    for program in ("mrx6", "ruza", "glimmark"):
        path = os.path.join(out, program + ".log")
        LOGS[program] = []
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                LOGS[program] = [json.loads(line) for line in f if line.strip()]
        # A program the walk started and that outlived the screen is ended by its process id.
        for e in LOGS[program]:
            if e["kind"] == "start":
                try:
                    os.kill(int(e["detail"]), signal.SIGKILL)
                except (ProcessLookupError, ValueError, PermissionError):
                    pass
    with open(os.path.join(out, "home-files.txt"), "w", encoding="utf-8") as f:
        for root, _, files in os.walk(home):
            for name in sorted(files):
                p = os.path.join(root, name)
                f.write("%s\t%d\n" % (os.path.relpath(p, home), os.path.getsize(p)))
    RUN["home"] = home


class WalkCase(unittest.TestCase):
    """What both walks judge alike: a step reached and passed without a fault."""
    maxDiff = None

    def assert_step_clean(self, program, step):
        evs = step_events(program, step)
        self.assertTrue(any(e["kind"] == "step" and e["name"] == step for e in events(program)),
                        "%s never reached step %s" % (program, step))
        fails = [e["detail"] for e in evs if e["kind"] == "fail"]
        self.assertFalse(fails, "%s step %s:\n  %s" % (program, step, "\n  ".join(fails)))

    def assert_loads_as_entered(self, step):
        """The item just registered, loaded for correction from the item list, shows what was entered: each
        size box, the sketch and the caption of a modification, each a check the step passed."""
        self.assert_step_clean("mrx6", step)
        passed = [e["detail"] for e in step_events("mrx6", step) if e["kind"] == "pass"]
        self.assertTrue(any(d.startswith("size box ") for d in passed), "no size box compared")
        self.assertTrue(any(d.startswith("the sketch has the ink") for d in passed), "the sketch was not compared")


def development_areas(program, step):
    """The plate areas and their total as a step's development window showed them, and its largest seam or
    flange margin (50 when it shows none)."""
    evs = {}
    for e in step_events(program, step):
        if e["kind"] == "see":
            evs.setdefault(e["name"].split("/", 2)[-1], []).append(e["detail"])
    labels = {k: number(v[0]) for k, v in evs.items() if k.startswith("area")}
    plates = [a for k, a in labels.items() if k != "area6" and a]
    margins = [number(m) for m in evs.get("margin", []) if number(m) is not None]
    return evs, plates, labels.get("area6"), max([m for m in margins if m > 0] or [50.0])


class ShopWalk(WalkCase):

    def test_01_start(self):
        self.assert_step_clean("mrx6", "01-start")

    def test_02_specification_set_made_in_the_editors(self):
        self.assert_step_clean("mrx6", "02-specification")

    def test_03_job_created(self):
        self.assert_step_clean("mrx6", "03-job")
        self.assertEqual(seen("mrx6", "site"), [" 第一工場増築工事"])

    def check_entry(self, key):
        self.assert_step_clean("mrx6", "04-entry-" + key)
        self.assert_step_clean("mrx6", "05-register-" + key)
        self.assertEqual(seen("mrx6", key + "/registered"), ["1"])

    def test_04_entry_straight(self):
        self.check_entry("straight")

    def test_04_entry_elbow(self):
        self.check_entry("elbow")

    def test_04_entry_box(self):
        self.check_entry("box")

    def check_development(self, key):
        step = "05-develop-" + key
        self.assert_step_clean("mrx6", step)
        evs, plates, total, margin = development_areas("mrx6", step)
        # The picture holds more than its background: the plates are drawn.
        ink = int((evs.get("picture_ink") or ["0"])[0])
        self.assertGreater(ink, 2000, "the development picture is blank")
        # The trace moves somewhere.
        moves = []
        for row in evs.get("trace", []):
            for x, y in re.findall(r"X\s*=\s*(-?[\d.]+)\s+Y\s*=\s*(-?[\d.]+)", row):
                moves.append((float(x), float(y)))
        self.assertTrue(any(x or y for x, y in moves), "every trace line reads X = 0 Y = 0")
        # Plate areas: each above zero, their total between the bare faces and the faces with margins.
        item = ITEMS[key]
        bare = sum(item["areas"]) / 1e6
        widest = bare + (sum(item["perimeters"]) * margin + 4 * len(item["areas"]) * margin * margin) / 1e6
        self.assertTrue(plates, "no plate area shown")
        self.assertIsNotNone(total, "no total area shown")
        # Each area is shown to the hundredth, and the total is the sum of those: half a hundredth per plate.
        rounding = 0.005 * len(plates) + 0.005
        self.assertAlmostEqual(sum(plates), total, delta=rounding)
        self.assertGreaterEqual(total, bare - rounding, "plates smaller than the item's faces (%.3f m2)" % bare)
        self.assertLessEqual(total, widest + rounding, "plates larger than the faces with %.0f mm margins" % margin)
        smallest = min(item["areas"]) / 1e6
        for a in plates:
            self.assertGreaterEqual(a, smallest - 0.01, "a plate smaller than the smallest face")

    def test_05_development_straight(self):
        self.check_development("straight")

    def test_05_development_elbow(self):
        self.check_development("elbow")

    def test_05_development_box(self):
        self.check_development("box")

    def test_06_registered_box_loads_for_correction_as_entered(self):
        self.assert_loads_as_entered("06-correct")

    def test_06_view3d_in_glimmark(self):
        self.assert_step_clean("mrx6", "06-view3d")
        self.assert_step_clean("glimmark", "06-view3d-shown")
        # The middle of the view (away from the orientation cube) is the item's: a twentieth of it at least.
        ink = [int(v) for v in seen("glimmark", "middle_ink")]
        area = [int(v) for v in seen("glimmark", "middle_area")]
        self.assertTrue(ink and area, "no view grabbed")
        self.assertGreater(ink[0], area[0] // 20, "the viewer shows no item")

    def test_07_transfer_starts_ruza(self):
        self.assert_step_clean("mrx6", "07-transfer")
        self.assertTrue(events("ruza"), "Ruza was not started from MRX6")
        folders = glob.glob(os.path.join(RUN["home"], "NESTData", "*", "座標.dat"))
        self.assertTrue(folders, "no hand-over folder")

    def test_08_nesting_places_every_part(self):
        self.assert_step_clean("ruza", "08-ruza-start")
        self.assert_step_clean("ruza", "08-nesting")
        parts = seen("ruza", "part")
        self.assertTrue(parts, "the part list is empty")
        sheets = [row.split("\t") for row in seen("ruza", "sheet")]
        self.assertTrue(sheets, "no sheet after 自動ネスティング　すべて")
        # After the nesting every part is on a sheet: the part list's 枚数 left, and the sheets' part count.
        for row in sheets:
            self.assertGreater(number(row[2]) or 0, 0, "a sheet with yield 0: %s" % row)
            self.assertGreater(number(row[5]) or 0, 0, "a sheet without parts: %s" % row)
        windows = seen("ruza", "sheet_window")
        self.assertTrue(windows, "no sheet window on screen")
        for w in windows:
            title, width, height, ink = w.rsplit("\t", 3)
            # Pixels beyond the sheet's background and outline colours: the parts drawn on it. An outline
            # alone, however drawn, stays under twice the picture's perimeter.
            self.assertGreater(int(ink), 4 * (int(width) + int(height)), "sheet window %s draws no part" % title)
        # What Ruza's windows showed after the nesting: no used size left unset.
        nested = os.path.join(ARGS.out, "08-nested.txt")
        self.assertTrue(os.path.exists(nested), "Ruza's windows after the nesting were not looked at")
        with open(nested, encoding="utf-8") as f:
            self.assertNotIn("-99999999", f.read(), "a used size left unset")

    def test_08_turned_part_stays_on_the_sheet(self):
        # Turned in the sheet window by Shift+Page Down: drawn anew, on the sheet, about the held point.
        self.assert_step_clean("ruza", "08-turn")
        values = {e["name"].split("/", 1)[1]: e["detail"] for e in step_events("ruza", "08-turn") if e["kind"] == "see"}
        self.assertGreater(int(values.get("turn/changed", "0")), 0, "the turned part was not drawn anew")
        self.assertEqual(values.get("turn/outside_sheet"), "0", "the turned part left the sheet")
        self.assertGreater(int(values.get("turn/under_pointer", "0")), 0, "the turned part left the pointer")

    @staticmethod
    def pieces():
        """The pieces Ruza placed, from the part list after the nesting (its column "left : placed")."""
        total = 0
        for e in step_events("ruza", "08-nesting"):
            if e["kind"] == "see" and e["name"].endswith("/part"):
                m = re.search(r"(\d+)\s*:\s*(\d+)\s*$", e["detail"])
                if m:
                    total += int(m.group(2))
        return total

    def nc_files(self):
        root = os.path.join(RUN["home"], "MRX", "Data")
        return [p for p in glob.glob(os.path.join(root, "**", "*"), recursive=True) if os.path.isfile(p)]

    def test_09_nc_program_written(self):
        self.assert_step_clean("ruza", "08-nc")
        files = self.nc_files()
        self.assertTrue(files, "no NC program under MRX/Data")
        # The shop's machine of a new installation is the plasma table (type 1): a cut runs from the torch lit
        # (M10) to the torch out (M20) in relative moves. A piece's outline is a cut that comes back to where
        # it started, but for its lead-in and lead-out; a sheet's cut-off line does not come back.
        closed = 0
        for path in files:
            with open(path, encoding="cp932", errors="replace") as f:
                closed += sum(1 for dx, dy, length in nc_cuts(f) if math.hypot(dx, dy) <= 0.02 * length)
        self.assertGreater(self.pieces(), 0, "no piece placed")
        self.assertGreaterEqual(closed, self.pieces(), "fewer closed cuts in the NC programs than pieces on the sheets")

    def test_09_nc_program_marks_part_names(self):
        """The machine was set to mark (機械設定, マーキングその１): a program has its marking block, the marking
        torch down (M40), marking on (M01) and off (M02), up (M80), and in it a part name: a run of short
        strokes, each a few millimetres (a rib line is one long stroke). Every mark lies on a piece: inside
        the box of one of the program's closed cuts."""
        self.assert_step_clean("ruza", "08-marking-settings")
        best = 0
        for path in self.nc_files():
            with open(path, encoding="cp932", errors="replace") as f:
                words = [m.group(1).strip() for m in (re.match(r"DN \d+ (.*)$", line.strip()) for line in f) if m]
            if not {"M40", "M01", "M02", "M80"} <= set(words):
                continue
            # The head followed in pulses (mm x 240), from the sheet's origin corner; the marks of each
            # part's block (M40 to M80) kept apart.
            x = y = 0
            marking = cutting = False
            run, blocks, cut, boxes = 0, [], None, []
            for word in words:
                if word == "M40":
                    blocks.append([])
                elif word == "M01":
                    marking = True
                elif word == "M02":
                    marking, run = False, 0
                elif word == "M10":
                    cutting, cut = True, [(x, y)]
                elif word == "M20":
                    if cut and math.dist(cut[0], cut[-1]) <= 240 * 10:
                        boxes.append((min(p[0] for p in cut), min(p[1] for p in cut),
                                      max(p[0] for p in cut), max(p[1] for p in cut)))
                    cutting, cut = False, None
                move = re.match(r"G1X\s*(-?\d+)\s*Y\s*(-?\d+)", word)
                if not move:
                    continue
                dx, dy = int(move.group(1)), int(move.group(2))
                x, y = x + dx, y + dy
                if cutting:
                    cut.append((x, y))
                if marking and (dx, dy) != (0, 0) and blocks:
                    blocks[-1].append((x, y))
                    # A stroke of a character is shorter than 30 mm.
                    run = run + 1 if math.hypot(dx, dy) / 240 < 30 else 0
                    best = max(best, run)
            # The marks lie on the pieces: of each block nearly every point lies in the box of a closed cut
            # (a text may run a little past its piece's edge; a text turned wrong lies far off it).
            def on_piece(p):
                return any(x0 - 480 <= p[0] <= x1 + 480 and y0 - 480 <= p[1] <= y1 + 480 for x0, y0, x1, y1 in boxes)
            for k, marks in enumerate(blocks):
                on = sum(1 for p in marks if on_piece(p))
                self.assertGreaterEqual(on, 0.9 * len(marks),
                                        f"{os.path.basename(path)}: marking block {k + 1} lies off the pieces")
        self.assertGreaterEqual(best, 5, "no NC program marks a part name: no marking block with the strokes of a text")

    def test_10_sheet_dxf_has_closed_contours(self, other_files=()):
        # other_files: DXF files of the home that are not Ruza's sheets (another walk's DXF transfer).
        self.assert_step_clean("ruza", "08-dxf")
        files = [p for p in glob.glob(os.path.join(RUN["home"], "**", "*.dxf"), recursive=True)
                 if "NESTData" not in p]
        files += [p for p in glob.glob(os.path.join(RUN["home"], "**", "*.DXF"), recursive=True)]
        files = [p for p in files if p not in other_files]
        self.assertTrue(files, "no sheet DXF written")
        parts = self.pieces()
        closed = 0
        for path in files:
            proc = subprocess.run([ARGS.python, ARGS.dxf_check, path], capture_output=True, text=True)
            self.assertTrue(proc.stdout.strip(), proc.stderr)
            result = json.loads(proc.stdout)
            self.assertEqual(result["audit_errors"], 0, result)
            self.assertEqual(result["open"], 0, result)
            closed += result["closed"]
        # Every piece on the sheets has its closed outline in the sheets' DXF.
        self.assertGreaterEqual(closed, max(parts, 1), "closed contours in the sheet DXF")

    def test_11_report_workbook_square_metres(self):
        self.assert_step_clean("mrx6", "09-report")
        books = glob.glob(os.path.join(RUN["home"], "**", "*帳票.xlsx"), recursive=True)
        self.assertTrue(books, "no report workbook")
        import openpyxl
        # The workbook holds the sheets' formulas (㎡ = ROUNDUP(...), totals); LibreOffice computes them as a
        # shop's spreadsheet program would, and its copy carries the results.
        office = shutil.which("soffice") or shutil.which("libreoffice")
        self.assertTrue(office, "no LibreOffice to compute the workbook")
        computed = os.path.join(ARGS.out, "report-computed")
        profile = os.path.join(ARGS.out, "office-profile")
        proc = subprocess.run([office, "-env:UserInstallation=file://" + profile, "--headless", "--calc",
                               "--convert-to", "xlsx", "--outdir", computed, books[0]],
                              capture_output=True, text=True, timeout=240)
        results = glob.glob(os.path.join(computed, "*.xlsx"))
        self.assertTrue(results, "LibreOffice did not compute the workbook: " + proc.stderr[-500:])
        values = []
        book = openpyxl.load_workbook(results[0], data_only=True)
        for sheet in book.worksheets:
            for row in sheet.iter_rows(values_only=True):
                values.extend(v for v in row if isinstance(v, (int, float)))
        for key, item in ITEMS.items():
            want = item["m2"]
            self.assertTrue(any(abs(v - want) <= 0.02 * want + 0.005 for v in values),
                            "no ㎡ cell of the %s (%.3f)" % (key, want))

    def test_12_exit(self):
        self.assert_step_clean("mrx6", "10-exit")
        self.assertEqual(RUN.get("code"), 0, RUN.get("stderr", "")[-2000:])


def argument_parser():
    """The arguments every walk takes: the programs, the driver, where its output goes."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--mrx6", required=True)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--preload", default="", help="a library to preload ahead of the driver")
    parser.add_argument("--out", required=True)
    parser.add_argument("--dxf-check", required=True)
    parser.add_argument("--python", default="/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable)
    parser.add_argument("--timeout", type=int, default=840)
    return parser


def main():
    global ARGS
    ARGS, rest = argument_parser().parse_known_args()
    run_walk()
    result = unittest.main(argv=[sys.argv[0], "-v"] + rest, exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
