#!/usr/bin/python3
"""Reads a DXF file with ezdxf, as a CAD program would, and prints what it found, one line per entity:
LINE x1 y1 x2 y2 colour / CIRCLE cx cy r colour / LWPOLYLINE closed n x y ... colour /
TEXT x y height rotation colour text; then HEADER version, LAYERS names, LTYPES count and the line
AUDIT errors. An R12 file that holds LWPOLYLINE entities is read in recover mode; ezdxf 0.18 knows that
entity only in the subclassed form of the versions that brought it (R14 on), so a copy in memory gets the
entity's two subclass markers and the version of such a file, as tolerant CAD programs take it. HEADER
gives the version the file itself names."""
import io
import sys

import ezdxf
from ezdxf import recover


def with_polyline_markers(path):
    lines = open(path, "rb").read().split(b"\r\n")
    out = []
    in_polyline = False
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i], lines[i + 1]
        if code.strip() == b"0":
            in_polyline = value == b"LWPOLYLINE"
            out += [code, value]
            if in_polyline:
                out += [b"100", b"AcDbEntity"]
            continue
        if in_polyline and code.strip() == b"90":
            out += [b"100", b"AcDbPolyline"]
        out += [code, value]
    return b"\r\n".join(out) + b"\r\n"


def main(path):
    try:
        doc = ezdxf.readfile(path)
        errors = len(doc.audit().errors)
    except ezdxf.DXFStructureError:
        copy = with_polyline_markers(path).replace(b"AC1009", b"AC1015", 1)
        doc, auditor = recover.read(io.BytesIO(copy))
        errors = len(auditor.errors)
    raw = open(path, "rb").read().split(b"\r\n")
    version = raw[raw.index(b"$ACADVER") + 2].decode() if b"$ACADVER" in raw else "none"
    print("HEADER", version, doc.header.get("$LTSCALE", 0), doc.header.get("$DWGCODEPAGE", ""))
    print("LAYERS", " ".join(sorted(layer.dxf.name for layer in doc.layers)))
    print("LTYPES", len(doc.linetypes))
    for e in doc.modelspace():
        kind = e.dxftype()
        colour = e.dxf.get("color", 256)
        if kind == "LINE":
            print("LINE %.6f %.6f %.6f %.6f %d" % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y, colour))
        elif kind == "CIRCLE":
            print("CIRCLE %.6f %.6f %.6f %d" % (e.dxf.center.x, e.dxf.center.y, e.dxf.radius, colour))
        elif kind == "LWPOLYLINE":
            points = [p for p in e.get_points("xy")]
            coords = " ".join("%.6f %.6f" % (x, y) for x, y in points)
            print("LWPOLYLINE %d %d %s %d" % (1 if e.closed else 0, len(points), coords, colour))
        elif kind == "TEXT":
            print("TEXT %.6f %.6f %.6f %.6f %d %s" % (e.dxf.insert.x, e.dxf.insert.y, e.dxf.height,
                                                       e.dxf.get("rotation", 0), colour, e.dxf.text))
        else:
            print("OTHER", kind)
    print("AUDIT", errors)


if __name__ == "__main__":
    main(sys.argv[1])
