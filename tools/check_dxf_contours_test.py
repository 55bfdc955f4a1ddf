#!/usr/bin/env python3
"""The DXF check as the walks run it, on drawings made here as Ruza draws the gores of a round elbow on a
sheet: the cut outline in the cut pen, the seam fold and the centre line in the rib pen, ending on it."""
import json
import math
import os
import subprocess
import sys
import tempfile
import unittest

import ezdxf

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_dxf_contours.py")
CUT, RIB = 1, 3
# A gore of a pipe of 300: its girth, the circumference, and its length; the seam strip beyond the fold, 8
# with a notch of 2 at each end.
GIRTH = math.pi * 300
LENGTH = 220.77


def gore(msp, x0, gap=0.0):
    """One gore from (x0, 0): the outline along its girth and up its length, the strip beyond the fold at
    the girth, back along the foot; `gap` leaves the foot's last part uncut."""
    g, h = GIRTH, LENGTH
    points = [(0, 0), (0, h), (g, h), (g, h - 2), (g + 2, h), (g + 10, h), (g + 10, 0), (g + 2, 0), (g, 2), (g, 0),
              (gap, 0)]
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        msp.add_line((x0 + ax, ay), (x0 + bx, by), dxfattribs={"color": CUT})
    # The fold from corner to corner of the strip, and the centre line from the foot to the far end.
    msp.add_line((x0 + g, 0), (x0 + g, h), dxfattribs={"color": RIB})
    msp.add_line((x0 + g / 2, 0), (x0 + g / 2, h), dxfattribs={"color": RIB})


def check(draw):
    doc = ezdxf.new("R12")
    draw(doc.modelspace())
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sheet.dxf")
        doc.saveas(path)
        proc = subprocess.run([sys.executable, CHECK, path], capture_output=True, text=True)
    return json.loads(proc.stdout), proc.returncode


class CheckDXFContoursTest(unittest.TestCase):
    def test_rib_lines_ending_on_an_outline_are_its_inner_lines(self):
        # Two gores side by side 7 apart, as the nesting puts them: each outline closed, its fold and centre
        # line inside it.
        result, code = check(lambda msp: (gore(msp, 0), gore(msp, GIRTH + 10 + 7)))
        self.assertEqual((result["closed"], result["inner_lines"], result["open"]), (2, 4, 0), result)
        self.assertEqual(code, 0)

    def test_an_outline_with_a_gap_is_open(self):
        # The second gore's foot stops 7 short of its corner: its outline is open, and its two rib lines,
        # inside no closed outline, are open lines too.
        result, code = check(lambda msp: (gore(msp, 0), gore(msp, GIRTH + 10 + 7, gap=7)))
        self.assertEqual((result["closed"], result["inner_lines"], result["open"]), (1, 2, 3), result)
        self.assertEqual(code, 1)


if __name__ == "__main__":
    unittest.main()
