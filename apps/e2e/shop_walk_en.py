#!/usr/bin/env python3
"""The English shop's walk: MRX6 in English (HELMCAM_LANG=en) on a fresh home, worked on a virtual screen by
the shop walk's driver (its English script), judged step by step from what it saw and the files written.

Steps the walk is told to leave out (--skip, step names joined by commas) are not walked, and their
judgements are reported as skipped.

Usage: shop_walk_en.py --mrx6 BUILD/apps/mrx6/mrx6 --driver libshop_walk_driver.so --out DIR --dxf-check FILE
       [--skip STEP,STEP...]
"""
import glob
import math
import os
import re
import sqlite3
import struct
import sys
import unicodedata
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shop_walk as walk  # noqa: E402
from shop_walk import seen, step_events  # noqa: E402

PI = math.pi
SKIPPED = set()


def needs(*steps):
    """The judgement runs only when the walk walked each of the steps."""
    def wrap(test):
        def run(self):
            left_out = [s for s in steps if s in SKIPPED]
            if left_out:
                self.skipTest("left out: " + ", ".join(left_out))
            test(self)
        run.__name__ = test.__name__
        run.__doc__ = test.__doc__
        return run
    return wrap


def stored_sizes(number):
    """The sizes stored for item SA-<number> in the job's database, by column."""
    path = os.path.join(walk.RUN["home"], "Data", "Main", "Data.mdb")
    with sqlite3.connect(path) as db:
        # The program's text order; the rows are looked up by equality, which any order serves.
        db.create_collation("JET", lambda a, b: (a > b) - (a < b))
        row = db.execute('SELECT 入力ＩＤ FROM "Data_角_単体設定" WHERE 単品番号1 = ? AND 単品番号2 = ?',
                         ("SA", number)).fetchone()
        if row is None:
            return None
        cursor = db.execute('SELECT * FROM "Data_角_ｻｲｽﾞ" WHERE 入力ＩＤ = ?', (row[0],))
        values = cursor.fetchone()
        return dict(zip([d[0] for d in cursor.description], values)) if values else None


def job_rows(sql, *args):
    """Rows of the job's database."""
    path = os.path.join(walk.RUN["home"], "Data", "Main", "Data.mdb")
    with sqlite3.connect(path) as db:
        db.create_collation("JET", lambda a, b: (a > b) - (a < b))
        return db.execute(sql, args).fetchall()


def own_items():
    """The job's items that are no part of another, by 入力ＩＤ: a closing plate registered with its item
    (関連No its item's id) is handed over and counted with that item, not on its own."""
    return [row[0] for row in job_rows('SELECT 入力ＩＤ FROM "Data_角_単体設定" WHERE 関連No = 0 ORDER BY 入力ＩＤ')]


def block_pieces():
    """The pieces the block straight was cut into: (入力ＩＤ, W1, H1, L1, ㎡数, ﾌﾟﾗｽﾞﾏ㎡数) in order."""
    return job_rows('SELECT s.入力ＩＤ, z.W1, z.H1, z.L1, m.㎡数, m.ﾌﾟﾗｽﾞﾏ㎡数 FROM "Data_角_単体設定" s '
                    'JOIN "Data_角_ｻｲｽﾞ" z ON z.入力ＩＤ = s.入力ＩＤ JOIN "Data_角_㎡数" m ON m.入力ＩＤ = s.入力ＩＤ '
                    'WHERE s.ﾌﾞﾛｯｸID > 0 ORDER BY s.入力ＩＤ')


class EnglishShopWalk(walk.WalkCase):
    def test_01_start_in_english(self):
        self.assert_step_clean("mrx6", "01-start")
        self.assertEqual(seen("mrx6", "entry_button"), ["Duct"])

    def test_02_specification_and_job(self):
        self.assert_step_clean("mrx6", "02-specification")
        self.assert_step_clean("mrx6", "03-job")
        self.assertEqual(seen("mrx6", "site"), [" 第一工場増築工事"])

    def assert_sizes(self, number, want):
        sizes = stored_sizes(number)
        self.assertIsNotNone(sizes, "no item SA-%d stored" % number)
        for column, value in want.items():
            self.assertAlmostEqual(sizes[column], value, places=3, msg="SA-%d %s" % (number, column))

    def assert_development(self, step, bare, most=None):
        """The development window's plates: drawn, each above zero, their total the sum of the areas shown
        (to the hundredth), at least the item's bare surface and, where the shop can bound it, at most
        `most`."""
        self.assert_step_clean("mrx6", step)
        evs, plates, total, _ = walk.development_areas("mrx6", step)
        self.assertGreater(int((evs.get("picture_ink") or ["0"])[0]), 2000, "the development picture is blank")
        self.assertTrue(plates, "no plate area shown")
        self.assertIsNotNone(total, "no total area shown")
        rounding = 0.005 * len(plates) + 0.005
        self.assertAlmostEqual(sum(plates), total, delta=rounding)
        self.assertGreaterEqual(total, bare - rounding, "plates smaller than the item's surface (%.3f m2)" % bare)
        if most is not None:
            self.assertLessEqual(total, most + rounding, "plates larger than the item could need (%.3f m2)" % most)

    @needs("04-round-elbow")
    def test_03_round_elbow_sizes_clicked_into_the_boxes(self):
        self.assert_step_clean("mrx6", "04-round-elbow")
        self.assert_step_clean("mrx6", "05-register-round-elbow")
        self.assertEqual(seen("mrx6", "round-elbow/registered"), ["1"])
        # Each box shows what was typed into it, and the item is stored with those sizes.
        for key, shown in [("W1=300", "300"), ("R1=300", "300"), ("S1=50", "50"), ("S2=50", "50"),
                           ("θ=90", "90"), ("C1=4", "4")]:
            self.assertEqual(seen("mrx6", "round-elbow/shown/" + key), [shown], key)
        self.assert_sizes(1, {"W1": 300, "R1": 300, "S1": 50, "S2": 50, "Sita1": 90, "C1": 4})

    @needs("05-develop-round-elbow")
    def test_04_round_elbow_development(self):
        # Diameter 0.3 bent 90 degrees on a centre radius of 0.3 with 0.05 straight at each end: the pipe's
        # surface is at least the circumference times the centre line (the bend's arc and the straights);
        # the gores' rectangles, with a seam allowance of 0.05 on the circumference, are at most the
        # circumference times the outer side's mitred path, 2 (R + D / 2) tan 45 degrees, and the straights.
        d, r, s = 0.3, 0.3, 0.05
        bare = PI * d * (2 * s + r * PI / 2)
        most = (PI * d + 0.1) * (2 * s + 2 * (r + d / 2) * math.tan(PI / 4))
        self.assert_development("05-develop-round-elbow", bare, most)

    @needs("04-round-tee")
    def test_05_round_tee_refuses_a_branch_off_the_pipe(self):
        self.assert_step_clean("mrx6", "04-round-tee")
        # Main pipe 250, branch 150: the branch's centre F2 at 50 would put half the branch off the pipe's
        # end; the least the form takes is the branch's radius, 75, and its message says so.
        refused = seen("mrx6", "round-tee/refused/F2=50")
        self.assertTrue(refused, "F2 = 50 was taken without a message")
        self.assertRegex(refused[0], r"(?<!\d)75(?!\d)", "the message does not name the least F2 (75)")
        self.assertNotEqual(seen("mrx6", "round-tee/shown/F2=50"), ["50"], "the box kept the refused 50")
        self.assertEqual(seen("mrx6", "round-tee/shown/F2=125"), ["125"])
        self.assert_step_clean("mrx6", "05-register-round-tee")
        self.assert_sizes(2, {"W1": 250, "W2": 150, "L1": 600, "L2": 150, "F1": 300, "F2": 125})

    @needs("05-develop-round-tee")
    def test_06_round_tee_development(self):
        # At least the main pipe's surface, the circumference of 0.25 times 0.6, and two plates: the main
        # pipe and the branch.
        self.assert_development("05-develop-round-tee", PI * 0.25 * 0.6)
        _, plates, _, _ = walk.development_areas("mrx6", "05-develop-round-tee")
        self.assertGreaterEqual(len(plates), 2, "the branch has no plate of its own")

    @needs("06-block-straight")
    def test_06_registered_round_tee_loads_for_correction_as_entered(self):
        self.assert_loads_as_entered("06-correct")

    def test_06_block_straight_cut_into_pieces(self):
        self.assert_step_clean("mrx6", "06-block-straight")
        self.assertEqual(job_rows('SELECT W1, H1, F1 FROM "Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ"'), [(500.0, 300.0, 4200.0)])
        pieces = block_pieces()
        self.assertGreater(len(pieces), 1, "the block was not cut into pieces")
        # Each piece 500 x 300, their lengths making up the 4,200; each piece's ㎡ its own girth, 1.6 m, times
        # its length, to the hundredth.
        self.assertAlmostEqual(sum(p[3] for p in pieces), 4200, places=3)
        for _, w, h, length, m2, _ in pieces:
            self.assertEqual((w, h), (500.0, 300.0))
            self.assertAlmostEqual(m2, 2 * (0.5 + 0.3) * length / 1000, delta=0.0051, msg="㎡ of a %g piece" % length)

    @needs("06-block-straight", "06-block-plasma-m2")
    def test_06_block_pieces_have_their_own_plate_areas(self):
        # The plates of a piece cover its four faces, with at most 0.1 of seams and flanges on each side of
        # the girth and the length: each piece's own, not another item's.
        for _, _, _, length, m2, plasma in block_pieces():
            self.assertGreaterEqual(plasma, 2 * (0.5 + 0.3) * length / 1000 - 0.0051,
                                    "a %g piece with plates of %g m2" % (length, plasma))
            self.assertLessEqual(plasma, (2 * (0.5 + 0.3) + 0.2) * (length / 1000 + 0.2),
                                 "a %g piece with plates of %g m2" % (length, plasma))

    @needs("06-box-opening")
    def test_06_box_with_a_round_opening(self):
        self.assert_step_clean("mrx6", "06-box-opening")
        self.assert_sizes(4, {"W1": 600, "H1": 400, "L1": 500})
        # Face 1 is the top plate, W 600 by L 500: the opening's centre 300 from its left and 200 from its
        # foot leaves 300 to the right and 300 to the far end.
        self.assertEqual(seen("mrx6", "opening/remaining_x"), ["300"])
        self.assertEqual(seen("mrx6", "opening/remaining_y"), ["300"])
        rows = job_rows('SELECT o.開口面, o.開口座標Ｘ, o.開口座標Ｙ, o."Ｗ（φ）ｻｲｽﾞ", s.開口ﾌﾗｸﾞ FROM "Data_角_開口" o '
                        'JOIN "Data_角_単体設定" s ON s.入力ＩＤ = o.入力ＩＤ '
                        'WHERE s.単品番号1 = ? AND s.単品番号2 = ?', "SA", 4)
        self.assertEqual([r[:4] for r in rows], [(1, 300.0, 200.0, 200.0)], rows)
        self.assertNotEqual(rows[0][4], 0, "the box is stored without its opening flag")

    @needs("06-cadlink-import")
    def test_06_cadlink_import_registers_the_members(self):
        self.assert_step_clean("mrx6", "06-cadlink-import")
        self.assertEqual(len(seen("mrx6", "cadlink/read")), 2, "the CAD-link list does not show both members")
        refused = [e for e in seen("mrx6", "cadlink/error") if e.startswith("不可")]
        self.assertFalse(refused, "members refused: %s" % refused)
        # The elbow 500 x 350 and the chamber 700 x 450, 800 long, stored with their sizes.
        stored = job_rows('SELECT z.W1, z.H1, z.L1 FROM "Data_角_単体設定" s JOIN "Data_角_ｻｲｽﾞ" z '
                          'ON z.入力ＩＤ = s.入力ＩＤ WHERE s.単品番号1 LIKE ? AND s.関連No = 0', "SA-5%")
        self.assertIn((700.0, 450.0, 800.0), stored, stored)
        self.assertIn((500.0, 350.0), [r[:2] for r in stored], stored)
        # The chamber's two flanged ends are closed by plates of its end, which belong to it: each a flat
        # plate W by L, 700 by 450.
        chamber = job_rows('SELECT s.入力ＩＤ FROM "Data_角_単体設定" s JOIN "Data_角_ｻｲｽﾞ" z ON z.入力ＩＤ = s.入力ＩＤ '
                           'WHERE s.単品番号1 = ? AND z.L1 = 800 AND s.関連No = 0', "SA-5")
        self.assertEqual(len(chamber), 1, chamber)
        plates = job_rows('SELECT z.W1, z.L1 FROM "Data_角_単体設定" s JOIN "Data_角_ｻｲｽﾞ" z ON z.入力ＩＤ = s.入力ＩＤ '
                          'WHERE s.関連No = ?', chamber[0][0])
        self.assertEqual(plates, [(700.0, 450.0)] * 2)
        # Its area counts its sides, 2 (0.7 + 0.45) x 0.8, and both plates, 2 x 0.7 x 0.45: 2.47 m2.
        area = job_rows('SELECT ㎡数 FROM "Data_角_㎡数" WHERE 入力ＩＤ = ?', chamber[0][0])
        self.assertAlmostEqual(area[0][0], 2 * (0.7 + 0.45) * 0.8 + 2 * 0.7 * 0.45, delta=0.0051)
        # The entry form afterwards draws a shape's size boxes.
        self.assertEqual(seen("mrx6", "cadlink/entry_size_box"), ["shown"])

    @staticmethod
    def handover_file(name):
        folders = sorted(glob.glob(os.path.join(walk.RUN["home"], "NESTData", "*", name)))
        return folders[-1] if folders else None

    def kind_records(self):
        """The parts handed over: 種類.dat's records of 39 doubles, each from 99 to 254."""
        path = self.handover_file("種類.dat")
        self.assertIsNotNone(path, "no hand-over folder")
        with open(path, "rb") as f:
            data = f.read()
        values = struct.unpack("<%dd" % (len(data) // 8), data[: len(data) // 8 * 8])
        records = [values[i:i + 39] for i in range(0, len(values) - 38, 39) if values[i] == 99.0]
        self.assertTrue(records, "the hand-over holds no part")
        return records

    @needs("07-transfer")
    def test_07_transfer_hands_every_item_over(self):
        self.assert_step_clean("mrx6", "07-transfer")
        self.assertTrue(walk.events("ruza"), "Ruza was not started from MRX6")
        items = own_items()
        self.assertTrue(items, "no item registered")
        rows = seen("mrx6", "row")
        self.assertEqual(len(rows), len(items), "the transfer form lists %s" % rows)
        # The parts name their items; a closing plate is a part of the item it closes.
        records = self.kind_records()
        self.assertEqual(sorted({int(r[3]) for r in records}), items)
        for plate, parent in job_rows('SELECT 入力ＩＤ, 関連No FROM "Data_角_単体設定" WHERE 関連No <> 0'):
            shape = job_rows('SELECT 形状名ID FROM "Data_角_単体設定" WHERE 入力ＩＤ = ?', plate)[0][0]
            self.assertIn(shape, [r[4] for r in records if int(r[3]) == int(parent)],
                          "item %d is handed over without its closing plate %d" % (parent, plate))

    @needs("07-handover-materials")
    def test_07_handover_gives_every_part_its_material(self):
        # The job's material is the first of the list, 亜鉛鉄板, whose codes in a new development database
        # go by thickness: 11 for 0.5, 12 for 0.6, 13 for 0.8, 14 for 1.0; the code the same items get in
        # Japanese, what the English screen shows being no data.
        codes = {"0.5": 11.0, "0.6": 12.0, "0.8": 13.0, "1.0": 14.0}
        thickness = {row[0]: row[1] for row in job_rows(
            'SELECT s.入力ＩＤ, t.板厚名 FROM "Data_角_単体設定" s JOIN "Spec_板厚" t ON t.板厚ＩＤ = s.板厚ＩＤ1')}
        for record in self.kind_records():
            want = codes[thickness[int(record[3])]]
            self.assertEqual(record[7], want, "part %d of item %d (%s) handed over with material %g"
                             % (record[1], record[3], thickness[int(record[3])], record[7]))

    @needs("07-handover-markings")
    def test_07_handover_gives_every_part_its_marking_text(self):
        # One marking record of 2,434 bytes a part, its texts in full width: each names its item's label
        # SA-<number> for the fitter.
        path = self.handover_file("ﾏｰｷﾝｸﾞ.dat")
        self.assertIsNotNone(path, "no marking file handed over")
        with open(path, "rb") as f:
            data = f.read()
        parts = self.kind_records()
        self.assertGreaterEqual(len(data) // 2434, len(parts), "fewer marking records than parts")
        # An item's label is its system and number, e.g. SA-2, or SA3b-1 for a block's first piece.
        labels = {row[0]: (row[1], int(row[2])) for row in
                  job_rows('SELECT 入力ＩＤ, 単品番号1, 単品番号2 FROM "Data_角_単体設定"')}
        for k, record in enumerate(parts):
            text = unicodedata.normalize("NFKC", data[k * 2434:(k + 1) * 2434].decode("cp932", "replace"))
            system, number = labels[int(record[3])]
            self.assertTrue(re.search(r"%s\s*-\s*%d(?!\d)" % (re.escape(system), number), text),
                            "part %d of item %d carries no marking text naming it %s-%d"
                            % (record[1], record[3], system, number))

    @needs("08-parts-fit")
    def test_08_ruza_takes_the_parts(self):
        self.assert_step_clean("ruza", "08-ruza-start")
        self.assertTrue(seen("ruza", "part"), "Ruza's part list is empty")

    @needs("08-nesting")
    def test_08_nesting_places_every_part(self):
        walk.ShopWalk.test_08_nesting_places_every_part(self)

    @needs("07-handover-markings")
    @needs("08-nesting", "08-turn")
    def test_08_turned_part_stays_on_the_sheet(self):
        # Turned in the sheet window by Shift+Page Down: drawn anew, on the sheet, about the held point.
        self.assert_step_clean("ruza", "08-turn")
        values = {e["name"].split("/", 1)[1]: e["detail"] for e in walk.step_events("ruza", "08-turn") if e["kind"] == "see"}
        self.assertGreater(int(values.get("turn/changed", "0")), 0, "the turned part was not drawn anew")
        self.assertEqual(values.get("turn/outside_sheet"), "0", "the turned part left the sheet")
        self.assertGreater(int(values.get("turn/under_pointer", "0")), 0, "the turned part left the pointer")

    def test_08_part_list_names_each_parts_system_and_plates(self):
        # Ruza's part list (種類, 現場, 系統, 部品, 板取, 枚数): each part's system SA and the plates it is
        # cut from, as the shop tells cut parts apart.
        rows = [r.split("\t") for r in seen("ruza", "part")]
        self.assertTrue(rows, "Ruza's part list is empty")
        # The system shown is the item's own first number (SA, or SA-5 for the members a CAD file names so).
        systems = {row[0] for row in job_rows('SELECT 単品番号1 FROM "Data_角_単体設定"')}
        lettered = {}
        for row in rows:
            self.assertIn(row[2].strip(), systems, "a part without its system: %s" % row)
            key = (row[2].strip(), row[3].strip())
            lettered[key] = lettered.get(key, False) or bool(row[4].strip())
        # Each item's plates carry their letters; a closing plate carries its label alone, and the sides
        # of an elbow whose direction the CAD file does not give carry no side letters.
        self.assertFalse([k for k, v in lettered.items() if not v], "items without plate letters: %s" % lettered)

    pieces = staticmethod(walk.ShopWalk.pieces)
    nc_files = walk.ShopWalk.nc_files

    @needs("08-nesting", "08-nc")
    def test_09_nc_program_written(self):
        walk.ShopWalk.test_09_nc_program_written(self)

    @needs("08-nesting", "08-nc", "08-nc-viewer")
    def test_09_nc_viewer_drives_the_replay(self):
        # Its menu and tool bar carry the viewer's actions (open, close, one line, one part, to the end, from
        # the start, help), which drive the replay.
        self.assert_step_clean("ruza", "08-nc-viewer")
        self.assertGreaterEqual(int(seen("ruza", "nc-viewer/menu_items")[0]), 6)
        self.assertGreaterEqual(int(seen("ruza", "nc-viewer/tool_buttons")[0]), 4)

    @needs("08-nesting", "08-dxf")
    def test_10_sheet_dxf_has_closed_contours(self):
        # The DXF transfer's own files are MRX6's, not the sheets'.
        walk.ShopWalk.test_10_sheet_dxf_has_closed_contours(self, seen("mrx6", "dxf-transfer/file"))

    @needs("08-nesting", "08-dxf")
    def test_10_round_plates_wrap_their_pipes(self):
        # A round plate is as wide as its pipe's circumference: on the sheets each gore of the elbow (300)
        # has its seam fold, a line of the rib pen inside its outline, pi x 300 from the outline's edge, and
        # the T's main pipe (250) pi x 250.
        import importlib.util
        import ezdxf
        spec = importlib.util.spec_from_file_location("check_dxf_contours", walk.ARGS.dxf_check)
        check = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(check)
        widths = []
        for path in glob.glob(os.path.join(walk.RUN["home"], "Ruza", "**", "*.dxf"), recursive=True):
            doc = ezdxf.readfile(path)
            entities = list(doc.modelspace())
            lines = [e for e in entities if e.dxftype() == "LINE"]
            pens = [check._pen(e, doc) for e in lines]
            cut = max(set(pens), key=pens.count) if pens else None
            closed, _ = check.contours(entities, 0.01, lambda e: check._pen(e, doc))
            for line, pen in zip(lines, pens):
                a, b = line.dxf.start, line.dxf.end
                box = (min(a.x, b.x), min(a.y, b.y), max(a.x, b.x), max(a.y, b.y))
                around = [c for c in closed if check._inside(box, c, 0.01) and c != box]
                if pen == cut or not around:
                    continue
                o = min(around, key=lambda c: (c[2] - c[0]) * (c[3] - c[1]))
                # The fold runs along the plate, across its girth.
                if abs(a.x - b.x) < 0.01:
                    widths += [a.x - o[0], o[2] - a.x]
                elif abs(a.y - b.y) < 0.01:
                    widths += [a.y - o[1], o[3] - a.y]
        for diameter, plates in ((300, 4), (250, 1)):
            found = [w for w in widths if abs(w - PI * diameter) < 0.05]
            self.assertGreaterEqual(len(found), plates, "plates %g wide: %s" % (PI * diameter, sorted(widths)))

    @staticmethod
    def registered():
        """The items registered, by their keys, in order."""
        return [e["name"].split("/")[1] for e in walk.events("mrx6")
                if e["kind"] == "see" and e["name"].endswith("/registered")]

    def written(self, key, ending):
        files = [f for f in seen("mrx6", key + "/file") if f.endswith(ending)]
        self.assertTrue(files, "no %s file written (%s)" % (ending, seen("mrx6", key + "/file")))
        return files[0]

    @needs("07-dxf-transfer")
    def test_11_dxf_transfer_writes_closed_contours(self):
        self.assert_step_clean("mrx6", "07-dxf-transfer")
        self.assertEqual(seen("mrx6", "dxf-transfer/message"), ["DXF出力終了"])
        path = self.written("dxf-transfer", "DXFLink.dxf")
        proc = walk.subprocess.run([walk.ARGS.python, walk.ARGS.dxf_check, path], capture_output=True, text=True)
        self.assertTrue(proc.stdout.strip(), proc.stderr)
        result = walk.json.loads(proc.stdout)
        self.assertEqual(result["audit_errors"], 0, result)
        # The box's round opening is a closed circle inside its face's outline.
        if "07-dxf-openings" not in SKIPPED:
            self.assertEqual(result["open"], 0, result)
        # Every plate the development windows showed has its closed outline.
        plates = sum(len(walk.development_areas("mrx6", "05-develop-" + key)[1]) for key in self.registered())
        self.assertGreaterEqual(result["closed"], plates, result)

    # What each item is in the files a shop sends on: its number, shape, the diameter(s), and the material
    # and thickness as the job gives them (亜鉛 0.5), the same in whatever language the screen speaks.
    ITEM_FILE_ROWS = {
        "round-elbow": {"number": "1", "shape": "丸ｴﾙﾎﾞ_内外繋ぎ", "takeoff": "９０°エルボ", "sizes": ["300"]},
        "round-tee": {"number": "2", "shape": "丸T管", "takeoff": "Ｔ管", "sizes": ["250", "0", "150"]},
    }

    def csv_rows(self):
        path = self.written("csv", "CSVIta.csv")
        with open(path, encoding="cp932") as f:
            rows = [line.rstrip("\r\n").split(",") for line in f if line.strip()]
        head, rows = rows[0], rows[1:]
        return [dict(zip(head, row)) for row in rows]

    @needs("10-csv")
    def test_12_csv_lists_every_item(self):
        self.assert_step_clean("mrx6", "10-csv")
        rows = self.csv_rows()
        # A line for each item but its closing plates, whose area is its item's.
        self.assertEqual(sorted(int(row["入力ID"]) for row in rows), own_items(), rows)
        by_number = {(row["単品番号1"], row["単品番号2"]): row for row in rows}
        by_id = {row["入力ID"]: row for row in rows}
        # The block's pieces, each with its own ㎡: its girth, 1.6 m, times its length.
        for piece, _, _, length, _, _ in block_pieces():
            self.assertAlmostEqual(float(by_id[str(piece)]["㎡数"]), 1.6 * length / 1000, delta=0.0051)
        for key in [k for k in self.registered() if k in self.ITEM_FILE_ROWS]:
            want = self.ITEM_FILE_ROWS[key]
            row = by_number[("SA", want["number"])]
            self.assertEqual((row["系統名"], row["単品番号1"], row["単品番号2"]), ("SA", "SA", want["number"]))
            self.assertEqual(row["形状名"], want["shape"])
            self.assertEqual((row["材質"], row["板厚"]), ("亜鉛", "0.5"))
            self.assertEqual(float(row["W1"]), float(want["sizes"][0]))
            sizes = stored_sizes(int(want["number"]))
            self.assertAlmostEqual(float(row["L1"]), sizes["L1"], places=3)
            self.assertGreater(float(row["㎡数"]), 0)

    @needs("11-takeoff")
    def test_13_takeoff_file_lists_every_item(self):
        self.assert_step_clean("mrx6", "11-takeoff")
        self.assertEqual(seen("mrx6", "takeoff/message"), ["転送終了しました。"])
        path = self.written("takeoff", "第一工場増築工事.txt")
        with open(path, encoding="cp932") as f:
            lines = [line.rstrip("\r\n") for line in f if line.strip()]
        self.assertEqual(lines[0], "第一工場増築工事")
        keys = [k for k in self.registered() if k in self.ITEM_FILE_ROWS]
        rows = [line.split(",") for line in lines[1:1 + len(keys)]]
        csv_m2 = ({(row["単品番号1"], row["単品番号2"]): row["㎡数"] for row in self.csv_rows()}
                  if "10-csv" not in SKIPPED else {})
        for n, (key, row) in enumerate(zip(keys, rows), 1):
            want = self.ITEM_FILE_ROWS[key]
            self.assertEqual(row[0], str(n))
            self.assertEqual((row[2], row[5], row[6]), ("ＳＡ", "丸ダクト", want["takeoff"]), row)
            self.assertEqual(row[7:7 + len(want["sizes"])], want["sizes"], row)
            self.assertEqual(row[16], "亜鉛", row)
            # The thickness and the ㎡ close the row; the ㎡ is the item's, as the CSV gives it.
            self.assertEqual(row[-3], "0.5", row)
            if csv_m2:
                self.assertEqual(float(row[-2]), float(csv_m2[("SA", want["number"])]), row)

    def test_99_exit(self):
        self.assert_step_clean("mrx6", "12-exit")
        self.assertEqual(walk.RUN.get("code"), 0, walk.RUN.get("stderr", "")[-2000:])


def cadewa_line(fields, width=160):
    """A line of a CADEWA link file: blanks with each text (stored as CP932) placed from its byte (from 1)."""
    line = bytearray(b" " * width)
    for first, text in fields:
        data = text.encode("cp932")
        line[first - 1:first - 1 + len(data)] = data
    return bytes(line)


def write_cadewa(path):
    """A small CADEWA file (.PL2): six head lines, then each member's header line (code, material, name,
    number, seam, the ends' joints, thickness, quantity at their bytes) and its values, six bytes each right
    aligned from byte 3: an elbow 500 x 350 with inner R 200 and a chamber 700 x 450, 800 long."""
    def member(code, number, values):
        head = cadewa_line([(3, code), (30, "1"), (36, "SA-5"), (66, number), (90, "1"), (96, "1"), (98, "1"),
                            (126, "3"), (138, " "), (145, "1")])
        return head + b"\r\n" + cadewa_line([(3 + 6 * n, v.rjust(6)) for n, v in enumerate(values)]) + b"\r\n"
    data = b"".join(b"HEAD%d\r\n" % i for i in range(1, 7))
    data += member("10101", "1", ["500", "350", "500", "350", "200", "200", "0", "0", "90", "100", "20", "30"])
    data += member("160101", "2", ["700", "450", "700", "450", "800"])
    with open(path, "wb") as f:
        f.write(data)


def main():
    parser = walk.argument_parser()
    parser.add_argument("--skip", default="", help="steps to leave out, joined by commas")
    walk.ARGS, rest = parser.parse_known_args()
    SKIPPED.update(s for s in walk.ARGS.skip.split(",") if s)
    # The take-off file goes to the user's documents folder: the walk's user has a home of its own.
    user = os.path.join(walk.ARGS.out, "user")
    cadewa = os.path.join(user, "SHOP.PL2")
    walk.ARGS_BEFORE_WALK = lambda: write_cadewa(cadewa)
    walk.run_walk({"SHOP_WALK_CADEWA": cadewa,"HELMCAM_LANG": "en", "SHOP_WALK_SCRIPT": "en", "SHOP_WALK_SKIP": ",".join(sorted(SKIPPED)),
                   "HOME": user, "XDG_CONFIG_HOME": os.path.join(user, ".config")})
    result = unittest.main(argv=[sys.argv[0], "-v"] + rest, exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
