#!/usr/bin/env python3
"""Reads a DXF file as a CAD program would (ezdxf), audits it and sorts its outlines into closed contours.

Polylines count by their closed flag (or first point equal to the last); lines and arcs are joined end to
end into chains, each closed when it comes back to its start. Circles are closed on their own. Only lines of
one colour are joined: a colour is a pen of the drawing (cut lines, ribs and folds, marking), and a rib or a
fold that ends on an outline is no part of it. Open chains inside a closed outline are its inner lines (ribs,
folds, marking); any other open chain is an outline that does not close. Prints one JSON object: {"file", "audit_errors", "audit_fixes", "entities",
"closed", "inner_lines", "open"} and ends with 1 when the audit found errors, an outline stays open or no
contour is found.

Usage: check_dxf_contours.py FILE.dxf [--tolerance MM]
"""
import argparse
import json
import math
import sys

import ezdxf
from ezdxf import recover


def _key(p, tol):
    return (round(p[0] / tol), round(p[1] / tol))


def _arc_ends(e):
    c = e.dxf.center
    r = e.dxf.radius
    a0 = math.radians(e.dxf.start_angle)
    a1 = math.radians(e.dxf.end_angle)
    return (c.x + r * math.cos(a0), c.y + r * math.sin(a0)), (c.x + r * math.cos(a1), c.y + r * math.sin(a1))


def _box(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys))


def _inside(inner, outer, tol):
    return (inner[0] >= outer[0] - tol and inner[1] >= outer[1] - tol and inner[2] <= outer[2] + tol
            and inner[3] <= outer[3] + tol)


def _pen(e, doc):
    """The entity's colour, its layer's where it takes the layer's (BYLAYER, BYBLOCK)."""
    colour = e.dxf.color
    if colour in (0, 256) and doc is not None and doc.layers.has_entry(e.dxf.layer):
        colour = doc.layers.get(e.dxf.layer).color
    return colour


def contours(entities, tol, pen=lambda e: 0):
    """The boxes of the closed outlines and of the open chains among the entities; lines are joined only
    with lines of their own pen."""
    closed = []
    segments = []
    for e in entities:
        kind = e.dxftype()
        if kind in ("LWPOLYLINE", "POLYLINE"):
            if kind == "LWPOLYLINE":
                pts = [(p[0], p[1]) for p in e.get_points("xy")]
                is_closed = e.closed
            else:
                pts = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
                is_closed = e.is_closed
            if is_closed or (len(pts) > 2 and math.dist(pts[0], pts[-1]) <= tol):
                closed.append(_box(pts))
            elif len(pts) >= 2:
                segments.append((pen(e), pts[0], pts[-1]))
        elif kind == "LINE":
            segments.append((pen(e), (e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)))
        elif kind == "ARC":
            segments.append((pen(e),) + _arc_ends(e))
        elif kind == "CIRCLE":
            c, r = e.dxf.center, e.dxf.radius
            closed.append((c.x - r, c.y - r, c.x + r, c.y + r))
    # Segments joined end to end into chains: a chain is closed when every end point meets an even number
    # of ends.
    parent = {}

    def find(k):
        while parent.setdefault(k, k) != k:
            parent[k] = parent[parent[k]]
            k = parent[k]
        return k

    degree = {}
    points = {}
    for p, a, b in segments:
        ka, kb = (p,) + _key(a, tol), (p,) + _key(b, tol)
        degree[ka] = degree.get(ka, 0) + 1
        degree[kb] = degree.get(kb, 0) + 1
        points[ka], points[kb] = a, b
        parent[find(ka)] = find(kb)
    groups = {}
    for k, d in degree.items():
        g = groups.setdefault(find(k), [[], 0])
        g[0].append(points[k])
        g[1] += d % 2
    open_chains = []
    for pts, odd in groups.values():
        (open_chains if odd else closed).append(_box(pts))
    return closed, open_chains


def check(path, tol=0.01):
    try:
        doc = ezdxf.readfile(path)
    except ezdxf.DXFStructureError:
        doc, _ = recover.readfile(path)
        return {"file": path, "audit_errors": 1, "audit_fixes": 0, "entities": 0, "closed": 0, "inner_lines": 0,
                "open": 0, "structure": "needed recovery"}
    auditor = doc.audit()
    msp = doc.modelspace()
    entities = list(msp)
    # Block references: the outlines inside the blocks they place.
    flat = []
    for e in entities:
        if e.dxftype() == "INSERT":
            flat.extend(e.virtual_entities())
        else:
            flat.append(e)
    closed, open_chains = contours(flat, tol, lambda e: _pen(e, doc))
    # A line inside an outline (a rib, a fold or a marking line) is drawn open on purpose; an open chain
    # outside every outline is an outline that does not close.
    stray = [b for b in open_chains if not any(_inside(b, c, tol) for c in closed)]
    return {"file": path, "audit_errors": len(auditor.errors), "audit_fixes": len(auditor.fixes),
            "entities": len(flat), "closed": len(closed), "inner_lines": len(open_chains) - len(stray),
            "open": len(stray)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--tolerance", type=float, default=0.01)
    args = parser.parse_args()
    result = check(args.file, args.tolerance)
    print(json.dumps(result, ensure_ascii=False))
    bad = result["audit_errors"] or result["open"] or not result["closed"]
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
