#!/usr/bin/env python3
"""Reads a DXF file as a CAD program would (ezdxf), audits it and sorts its outlines into closed contours.

Polylines count by their closed flag (or first point equal to the last); lines and arcs are joined end to
end into chains, each closed when it comes back to its start. Circles are closed on their own.
Prints one JSON object: {"file", "audit_errors", "audit_fixes", "entities", "closed", "open"} and ends
with 1 when the audit found errors, a chain stays open or no contour is found.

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


def contours(entities, tol):
    """(closed, open) counts of the outlines among the entities."""
    closed = 0
    segments = []
    for e in entities:
        kind = e.dxftype()
        if kind == "LWPOLYLINE":
            pts = [(p[0], p[1]) for p in e.get_points("xy")]
            if e.closed or (len(pts) > 2 and math.dist(pts[0], pts[-1]) <= tol):
                closed += 1
            elif len(pts) >= 2:
                segments.append((pts[0], pts[-1]))
        elif kind == "POLYLINE":
            pts = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
            if e.is_closed or (len(pts) > 2 and math.dist(pts[0], pts[-1]) <= tol):
                closed += 1
            elif len(pts) >= 2:
                segments.append((pts[0], pts[-1]))
        elif kind == "LINE":
            segments.append(((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)))
        elif kind == "ARC":
            segments.append(_arc_ends(e))
        elif kind == "CIRCLE":
            closed += 1
    # Segments joined into chains: a chain is closed when every end point meets an even number of ends.
    parent = {}

    def find(k):
        while parent.setdefault(k, k) != k:
            parent[k] = parent[parent[k]]
            k = parent[k]
        return k

    degree = {}
    for a, b in segments:
        ka, kb = _key(a, tol), _key(b, tol)
        degree[ka] = degree.get(ka, 0) + 1
        degree[kb] = degree.get(kb, 0) + 1
        parent[find(ka)] = find(kb)
    groups = {}
    for k, d in degree.items():
        g = groups.setdefault(find(k), [0, 0])
        g[0] += 1
        g[1] += d % 2
    open_chains = 0
    for _, odd in groups.values():
        if odd:
            open_chains += 1
        else:
            closed += 1
    return closed, open_chains


def check(path, tol=0.01):
    try:
        doc = ezdxf.readfile(path)
    except ezdxf.DXFStructureError:
        doc, _ = recover.readfile(path)
        return {"file": path, "audit_errors": 1, "audit_fixes": 0, "entities": 0, "closed": 0, "open": 0,
                "structure": "needed recovery"}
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
    closed, open_chains = contours(flat, tol)
    return {"file": path, "audit_errors": len(auditor.errors), "audit_fixes": len(auditor.fixes),
            "entities": len(flat), "closed": closed, "open": open_chains}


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
