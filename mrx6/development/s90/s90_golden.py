# Works out, without the development code, the warped top plate of the worked S90 crank (W 300, legs 370,
# R 400 outside and 100 inside at both bends, a middle run of 400, rising 100) that s90_test.cpp holds as
# values: the sides' points in space, each new point unfolded from the previous one of its side and its
# partner on the other, every side the straight line in space between its points; the middle points of
# the two bends, the ends, and the chord polygon's area (the fitted arcs' middle points left out).
# `old` lays each step along a side with the side's length over it instead.
# Run: s90_golden.py [old]
import math, sys
OLD = len(sys.argv) > 1 and sys.argv[1] == 'old'
W1, Leg1, Rad1, Rad2, Rad3, Rad4, MidC, Leg2 = 300.0, 370.0, 100.0, 400.0, 100.0, 400.0, 400.0, 370.0
Part = math.pi * 400 / 4; Arc = math.pi * 100 / 2
Div1A = Div1B = Div2A = Div2B = 6; DivR1 = DivR3 = 12
SideA = Leg1 + 2 * Part + Arc + MidC + Leg2  # leg, outer arc of bend 1, middle, inner arc of bend 2, leg
slope = math.atan(100 / SideA)
S1A = Part / Div1A; SR1 = Arc / DivR1
D1A = math.degrees(S1A / Rad2); DR1 = math.degrees(SR1 / Rad1)
class Side:
    def __init__(s, x): s.P = [(x, 0.0, 0.0)]; s.F = [(x, 0.0)]
A, B = Side(0.0), Side(W1)
def cross(o, a, b): return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
def add(s, p, x, y, plan, level=False):
    prev, pf = s.P[-1], s.F[-1]; part, qf = p.P[-1], p.F[-1]
    rise = plan * math.tan(slope); z = prev[2] + rise
    step = plan if OLD else math.hypot(x - prev[0], y - prev[1])
    t = math.hypot(step, rise)
    pt = math.hypot(math.hypot(x - part[0], y - part[1]), 0 if level else z - part[2])
    # the circles about the previous flat point (t) and the partner's (pt)
    d = math.dist(pf, qf); a = (t * t - pt * pt + d * d) / (2 * d); h = math.sqrt(max(0, t * t - a * a))
    ux, uy = (qf[0] - pf[0]) / d, (qf[1] - pf[1]) / d
    c1 = (pf[0] + a * ux - h * uy, pf[1] + a * uy + h * ux); c2 = (pf[0] + a * ux + h * uy, pf[1] + a * uy - h * ux)
    # the unfolded point lies on the side of the line previous-partner that the point lies on in plan
    side = cross(prev, part, (x, y))
    f = c1 if (cross(pf, qf, c1) > 0) == (side > 0) else c2
    s.P.append((x, y, z)); s.F.append(f)
add(A, B, 0, Leg1, Leg1); add(B, A, W1, Leg1, Leg1)
y0 = A.P[-1][1]
for k in range(1, Div1A + 1):
    t = math.radians(k * D1A); add(A, B, Rad2 - Rad2 * math.cos(t), y0 + Rad2 * math.sin(t), S1A)
xb, yb = B.P[-1][:2]
for k in range(1, DivR1 + 1):
    t = math.radians(k * DR1); add(B, A, xb + Rad1 - Rad1 * math.cos(t), yb + Rad1 * math.sin(t), SR1)
mid2 = A.F[-1]
for k in range(1, Div1B + 1):
    t = math.radians((Div1A + k) * D1A); add(A, B, Rad2 - Rad2 * math.cos(t), y0 + Rad2 * math.sin(t), S1A)
add(B, A, B.P[-1][0] + MidC, B.P[-1][1], MidC); add(A, B, A.P[-1][0] + MidC, A.P[-1][1], MidC)
xb4, yb4 = B.P[-1][:2]
for k in range(1, Div2A + 1):
    t = math.radians(k * D1A); add(B, A, xb4 + Rad4 * math.sin(t), yb4 + Rad4 - Rad4 * math.cos(t), S1A)
mid4 = B.F[-1]
xa, ya = A.P[-1][:2]
for k in range(1, DivR3 + 1):
    t = math.radians(k * DR1); add(A, B, xa + Rad3 * math.sin(t), ya + Rad3 - Rad3 * math.cos(t), SR1)
for k in range(1, Div2B + 1):
    t = math.radians((Div2A + k) * D1A); add(B, A, xb4 + Rad4 * math.sin(t), yb4 + Rad4 - Rad4 * math.cos(t), S1A)
add(A, B, A.P[-1][0], A.P[-1][1] + Leg2, Leg2); add(B, A, B.P[-1][0], B.P[-1][1] + Leg2, Leg2, True)
print('mid2 (%.3f, %.3f) mid4 (%.3f, %.3f) end A (%.3f, %.3f) end B (%.3f, %.3f) SideA %.4f' % (*mid2, *mid4, *A.F[-1], *B.F[-1], SideA))
print('folds (%.3f, %.3f), (%.3f, %.3f), (%.3f, %.3f)' % (mid2[0] - W1, mid2[1], mid4[0] - mid2[0], mid4[1] - mid2[1],
                                                      A.F[-1][0] - mid4[0], A.F[-1][1] - mid4[1]))
pts = A.F + list(reversed(B.F))
s2 = sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1] for i in range(len(pts)))
print('point polygon %.6f' % (abs(s2) / 2 / 1e6))
dropA = {2, 4, 6, 8, 10, 12} | set(range(15, 26, 2)); dropB = set(range(2, 13, 2)) | {15, 17, 19, 21, 23, 25}
cp = [p for i, p in enumerate(A.F) if i not in dropA] + list(reversed([p for i, p in enumerate(B.F) if i not in dropB]))
s2 = sum(cp[i][0] * cp[(i + 1) % len(cp)][1] - cp[(i + 1) % len(cp)][0] * cp[i][1] for i in range(len(cp)))
print('chord polygon %.6f, rounded up %.4f' % (abs(s2) / 2 / 1e6, math.ceil(abs(s2) / 2 / 1e6 * 1e4) / 1e4))
