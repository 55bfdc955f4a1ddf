# Works out, without the development code, the streams of the dropping top plates that
# drop_round_test.cpp holds as goldens; its output is pasted there.
# Independent layout of the dropping angle-elbow plates of the worked piece (90 deg, W 300, straights
# 69.99, R2 500; R1 200 or the chamfer), drop 100: the fold lines, the shape lines, the outline as the
# seam and connection edges it is drawn with, the sheet area, the rib points and rib lines; and, for
# pieces whose middle point M lies on a straight, the cut kinds of the outer seam edges.
# Run: drop_golden.py [fold | streams | cuts < plan lines "PLAN name S1 v S2 v R v I1 v I2 v Ri v DX v DY v Lo v Li v"]
import math
D2R = math.pi / 180


def outer_at(g, p):
    W1, S1, R, th = g['W1'], g['S1'], g['R'], g['th']
    arc = R * th * D2R
    if p <= S1: return (W1, p)
    if p <= S1 + arc:
        phi = (p - S1) / R
        return (W1 - R + R * math.cos(phi), S1 + R * math.sin(phi))
    t = p - S1 - arc
    return (W1 - R + R * math.cos(th * D2R) - t * math.sin(th * D2R), S1 + R * math.sin(th * D2R) + t * math.cos(th * D2R))


def inner_at(g, p):
    I1, Ri, th = g['I1'], g['Ri'], g['th']
    arc = Ri * th * D2R
    if p <= I1: return (0, p)
    if p <= I1 + arc:
        phi = (p - I1) / Ri
        return (-Ri + Ri * math.cos(phi), I1 + Ri * math.sin(phi))
    t = p - I1 - arc
    return (-Ri + Ri * math.cos(th * D2R) - t * math.sin(th * D2R), I1 + Ri * math.sin(th * D2R) + t * math.cos(th * D2R))


def divide(L, A, C, E, base, short):
    n = base
    while True:
        w = L / n
        if C <= 0: return n, w, False
        if short and C <= w: return n, w, True
        k = n - math.floor(A / w) - math.floor(E / w)
        if k % 2 == 0: return n, w, False
        n += 1


def positions(L, A, C, E, n, w, short, tail_from_start=False):
    eps = 1e-9 * max(1, L); p = []
    if C <= 0: return [L if j == n else j * w for j in range(1, n + 1)]
    if A > 0:
        j = 1
        while j * w < A - eps: p.append(j * w); j += 1
        p.append(A)
    if short:
        p += [A + C / 2, A + C]
        if E > 0:
            for j in range(1, math.floor(E / w) + 1):
                q = (A if tail_from_start else A + C / 2) + j * w
                if A + C + eps < q < L - eps: p.append(q)
            p.append(L)
        return p
    j = 1
    while j * w < A + C - eps:
        if j * w > A + eps: p.append(j * w)
        j += 1
    p.append(A + C)
    if E > 0:
        j = 1
        while j * w < L - eps:
            if j * w > A + C + eps: p.append(j * w)
            j += 1
        p.append(L)
    return p


def law(a, b, c):
    return math.degrees(math.acos((a * a + b * b - c * c) / (2 * a * b)))


def lay(points, apex, d0, psi0, ccw, steps, out_of):
    flat = []; psi = psi0; dp = d0
    for q, st in zip(points, steps):
        d = math.dist(q, apex)
        psi += law(dp, d, st)
        if ccw: flat.append((out_of[0] + d * math.cos(psi * D2R), out_of[1] + d * math.sin(psi * D2R)))
        else: flat.append((out_of[0] - d * math.sin(psi * D2R), out_of[1] - d * math.cos(psi * D2R)))
        dp = d
    return flat


def circle3(p1, p2, p3):
    # The circle through three flat points: its centre and radius, the angle from p1 to p3 through p2.
    ax, ay = p1; bx, by = p2; cx, cy = p3
    d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by))
    ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / d
    uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / d
    r = math.hypot(ax - ux, ay - uy)
    chord = math.hypot(cx - ax, cy - ay)
    deg = 2 * math.degrees(math.asin(min(1, chord / (2 * r))))
    return (ux, uy), r, deg


class Run:
    # A run's points with their parts: `tan` points on its straight part A, then `k` arc points, then
    # the straight part E; its start point (element 0 of `flat`) and its fitted arcs by point index.
    def __init__(self, pos, A, k, start):
        self.pos = pos; self.k = k
        self.tan = sum(1 for p in pos if p <= A + 1e-9) if A > 0 and k > 0 else 0
        self.start = start
        self.arcs = {}

    def pt(self, j):  # flat point j, 0 the run's start
        return self.start if j == 0 else self.flat[j - 1]

    def seg(self, j):  # the segment to flat point j from point j - 1
        a, b = self.pt(j - 1), self.pt(j)
        return (b[0] - a[0], b[1] - a[1])

    def fit(self, k, i1, i2, i3):
        p1, p2, p3 = self.pt(i1), self.pt(i2), self.pt(i3)
        c, r, deg = circle3(p1, p2, p3)
        self.arcs[k] = dict(p1=p1, p3=p3, c=c, r=r, deg=deg, len=r * deg * D2R,
                            cen=(c[0] - p1[0], c[1] - p1[1]), chord=(p3[0] - p1[0], p3[1] - p1[1]))


def layout(kind, g):
    W1, S1, S2, th, drop = g['W1'], g['S1'], g['S2'], g['th'], abs(g['drop'])
    Lo = S1 + g['R'] * th * D2R + S2
    H = Lo / 2; H1 = H2 = H
    if kind == 'radius':
        if 0 < H - S1 < 10: H1, H2 = H + 10, H - 10
        if 0 < H - S2 < 10: H1, H2 = H - 10, H + 10
    base = 4 if H <= 500 else 8
    aA = min(S1, H1); aE = S2 - H2 if S2 > H2 else 0; aC = H1 - aA - aE
    cA = S1 - H1 if S1 > H1 else 0; cE = min(S2, H2); cC = H2 - cA - cE
    nA, wA, shA = divide(H1, aA, aC, aE, base, True)
    nC, wC, shC = divide(H2, cA, cC, cE, base, True)
    pA = positions(H1, aA, aC, aE, nA, wA, shA)
    pC = positions(H2, cA, cC, cE, nC, wC, shC, kind == 'chamfer')
    slope = math.sqrt(Lo * Lo + drop * drop) / Lo  # developed step per plan step
    def pt(p): x, y = outer_at(g, p); return (x, y, p * drop / Lo)
    kA = 2 if shA else (0 if aC <= 0 else nA - math.floor(aA / wA) - math.floor(aE / wA))
    kC = 2 if shC else (0 if cC <= 0 else nC - math.floor(cA / wC) - math.floor(cE / wC))
    A = Run(pA, aA, kA, (W1, 0)); C = Run(pC, cA, kC, None)
    A3 = [pt(p) for p in pA]
    # Each triangle's side along the edge is the straight line between its two points in space.
    stA = [math.dist(a, b) for a, b in zip([(W1, 0, 0)] + A3[:-1], A3)]
    A.flat = lay(A3, (0, 0, 0), W1, 0, True, stA, (0, 0))
    M3 = A3[-1]; Mf = A.flat[-1]
    out = dict(Lo=Lo, slope=slope, A=A, C=C, M=Mf)
    if kind == 'radius':
        I1, I2, Ri = g['I1'], g['I2'], g['Ri']
        Li = I1 + Ri * th * D2R + I2
        base_in = 6 if Li <= 300 else 8 if Li <= 500 else 12 if Li <= 1000 else 16
        nB, wB, _ = divide(Li, I1, Li - I1 - I2, I2, base_in, False)
        pB = positions(Li, I1, Li - I1 - I2, I2, nB, wB, False)
        kB = nB - math.floor(I1 / wB) - math.floor(I2 / wB)
        B = Run(pB, I1, kB, (0, 0))
        # The inner side may fall by a drop of its own (the sloped angle elbow's plates).
        d_in = abs(g.get('drop_in', drop))
        sl_i = math.sqrt(Li * Li + d_in * d_in) / Li
        B3 = [inner_at(g, p) + (p * d_in / Li,) for p in pB]
        stB = [math.dist(a, b) for a, b in zip([(0, 0, 0)] + B3[:-1], B3)]
        psi0 = math.degrees(math.atan(Mf[0] / Mf[1]))
        B.flat = lay(B3, M3, math.dist(M3, (0, 0, 0)), psi0, False, stB, Mf)
        E3 = B3[-1]; Ef = B.flat[-1]
        out.update(B=B, Li=Li, sl_i=sl_i)
        # Inner arcs forwards through k - 1, k, k + 1.
        for k in range(B.tan + 1, B.tan + B.k, 2): B.fit(k, k - 1, k, k + 1)
    else:
        E3 = (-g['DiagX'], g['DiagY'], drop)
        Li = math.hypot(g['DiagX'], g['DiagY'])
        Li3 = math.hypot(Li, drop)
        me = math.dist(M3, E3); om = math.dist(M3, (0, 0, 0))
        gam = law(Li3, om, me)
        a = math.degrees(math.atan2(Mf[1], Mf[0])) + gam
        Ef = (Li3 * math.cos(a * D2R), Li3 * math.sin(a * D2R))
        out.update(Li=Li, Li3=Li3, sl_i=math.hypot(Li, drop) / Li)
    C.start = Mf
    C3 = [pt(H1 + p) for p in pC]
    stC = [math.dist(a, b) for a, b in zip([M3] + C3[:-1], C3)]
    psi0 = math.degrees(math.atan2(Mf[1] - Ef[1], Mf[0] - Ef[0]))
    C.flat = lay(C3, E3, math.dist(M3, E3), psi0, True, stC, Ef)
    # Outer arcs backwards through k, k - 1, k - 2.
    for r in (A, C):
        for k in range(r.tan + r.k, r.tan + 1, -2): r.fit(k, k, k - 1, k - 2)
    out.update(E=Ef, X0=abs(Ef[0]) + 50)
    return out


def outer_walk(kind, L):
    # The outer elements from F back to P0 with their cut kinds: c7 … c12 the plate's group cuts, V the
    # fold-line V notch, N uncut; each as the rules of the two plate kinds write them.
    A, C = L['A'], L['C']
    el = []
    for second, r in ((True, C), (False, A)):
        n = len(r.pos); ta = r.tan; ae = ta + r.k if r.k else 0
        strE = list(range(n, ae, -1))          # straight part E, walked from its end
        arcs = sorted(r.arcs, reverse=True)
        strA = list(range(ta, 0, -1)) if r.k else []
        if not r.k:
            # A run without arc: all its points on one straight (straight part E of run C, A of run A).
            if second: strE = list(range(n, 0, -1))
            else: strA = list(range(n, 0, -1)); strE = []
        parts = []
        for j in strE: parts.append(['E', j])
        for k in arcs: parts.append(['Arc', k])
        for j in strA: parts.append(['S', j])
        nE, nArc, nS = len(strE), len(arcs), len(strA)
        for i, (what, j) in enumerate(parts):
            cs = ce = 'N'
            if second:
                if what == 'E':
                    first, last = i == 0, i == nE - 1
                    if first: cs = 'c7'
                    if last: ce = 'c8' if nArc else 'V'
                    if first and last: cs, ce = 'c7', 'c8'
                elif what == 'Arc':
                    first, last = i == nE, i == nE + nArc - 1
                    if nE:
                        if last and not nS: ce = 'V'
                    else:
                        if first: cs = 'c9'
                        if last and not first and not nS: ce = 'V'
                else:
                    if i == len(parts) - 1: ce = 'V'
            else:
                if what == 'E':
                    if i == 0: cs = 'V'
                elif what == 'Arc':
                    first, last = i == nE, i == nE + nArc - 1
                    if nS:
                        if first and not nE: cs = 'V'
                    else:
                        if last: ce = 'c10'
                        if first and not last and not nE: cs = 'V'
                else:
                    if i == len(parts) - 1: ce = 'c12'
                    if i == 0 and i != len(parts) - 1 and not nArc: cs = 'V'
            if what == 'Arc':
                el.append(dict(arc=r.arcs[j], cs=cs, ce=ce))
            else:
                d = r.seg(j)
                el.append(dict(dx=-d[0], dy=-d[1], len=math.hypot(*d), cs=cs, ce=ce))
    return el


def f(v):
    t = ('%.9f' % v).rstrip('0').rstrip('.')
    return '0' if t == '-0' else t


def emit_list(name, vals):
    print('  const std::vector<double> %s = {' % name)
    line = '      '
    for v in vals:
        t = f(v) + ', '
        if len(line) + len(t) > 118: print(line.rstrip()); line = '      '
        line += t
    print(line.rstrip().rstrip(',') + '};')


CUT = {'N': 'No_Cut', 'V': 'Fold_V', 'c7': 'c[7]', 'c8': 'c[8]', 'c9': 'c[9]', 'c10': 'c[10]', 'c12': 'c[12]',
       'c1': 'c[1]', 'c2': 'c[2]', 'c3': 'c[3]', 'c4': 'c[4]', 'c5': 'c[5]', 'c6': 'c[6]'}


def plate(kind, g, ribs):
    L = layout(kind, g)
    A, C, Mf, Ef, X0 = L['A'], L['C'], L['M'], L['E'], L['X0']
    W1, W2, T1, T2 = g['W1'], g['W2'], g['T1'], g['T2']
    walk = outer_walk(kind, L)
    F = C.flat[-1]
    v = (F[0] - Ef[0], F[1] - Ef[1])
    a = math.degrees(math.atan2(v[1], v[0]))
    calls = []   # the outline as its edge primitives, in C++
    kei = [99, 4, X0, 0]
    poly = []    # the net outline's increments, arcs by their chords
    seg_out = seg_in = 0
    if kind == 'radius':
        B = L['B']; nB = len(B.pos); ta, ae = B.tan, B.tan + B.k
        groups = [(list(range(1, ta + 1)), 'c1', 'c2'), (sorted(B.arcs), 'c3', 'c4'),
                  (list(range(ae + 1, nB + 1)), 'c5', 'c6')]
        for gi, (items, s, e) in enumerate(groups):
            for i, j in enumerate(items):
                cs = s if i == 0 else 'N'; ce = e if i == len(items) - 1 else 'N'
                if gi == 1:
                    r = B.arcs[j]
                    calls.append('ArcHaze_Uchi = -1;')
                    calls.append('Haze_Arc(%s, %s, %s, %s, %s, %s, "2", 0, 0);' % (
                        f(r['cen'][0]), f(r['cen'][1]), f(r['chord'][0]), f(r['chord'][1]), CUT[cs], CUT[ce]))
                    calls.append('ArcHaze_Uchi = 0;')
                    kei += [2, r['chord'][0], r['chord'][1], r['cen'][0], r['cen'][1]]
                    poly.append(r['chord']); seg_in += r['r'] ** 2 / 2 * (r['deg'] * D2R - math.sin(r['deg'] * D2R))
                else:
                    d = B.seg(j)
                    calls.append('Haze_Edge(%s, %s, %s, %s, Seam_Inner, %s);' % (
                        f(d[0]), f(d[1]), CUT[cs], CUT[ce], f(math.hypot(*d))))
                    kei += [1, d[0], d[1]]
                    poly.append(d)
    else:
        calls.append('Haze_Edge(%s, %s, Chamfer_Cut, Chamfer_Cut, Seam_Inner, %s);' % (f(Ef[0]), f(Ef[1]), f(L['Li3'])))
        kei += [1, Ef[0], Ef[1]]
        poly.append(Ef)
    calls.append('Setu_Edge_Uchi(%s, m.Piece_EndNo[2], Seam_Single, 0, 0, End_Cut, End_Cut, %s, -1, 0);'
                 % (f(a + 90), f(W2)))
    sa, ca = math.sin(a * D2R), math.cos(a * D2R)
    kei += [1, v[0], v[1], 20, -v[0], -v[1], 1, -T2 * sa, T2 * ca, 1, v[0], v[1], 1, T2 * sa, -T2 * ca]
    poly.append(v)
    for e in walk:
        if 'arc' in e:
            r = e['arc']
            calls.append('Haze_Arc(%s, %s, %s, %s, %s, %s, "3", 0, 0);' % (
                f(r['cen'][0]), f(r['cen'][1]), f(r['chord'][0]), f(r['chord'][1]), CUT[e['cs']], CUT[e['ce']]))
            kei += [3, r['chord'][0], r['chord'][1], r['cen'][0], r['cen'][1]]
            poly.append(r['chord']); seg_out += r['r'] ** 2 / 2 * (r['deg'] * D2R - math.sin(r['deg'] * D2R))
        else:
            calls.append('Haze_Edge(%s, %s, %s, %s, Seam_Single, %s);' % (
                f(e['dx']), f(e['dy']), CUT[e['cs']], CUT[e['ce']], f(e['len'])))
            kei += [1, e['dx'], e['dy']]
            poly.append((e['dx'], e['dy']))
    calls.append('Setu_Edge_Uchi(270, m.Piece_EndNo[1], Seam_Single, 0, 0, End_Cut, End_Cut, %s, 0, -1);'
                 % f(W1))
    kei += [1, -W1, 0, 20, W1, 0, 1, 0, -T1, 1, -W1, 0, 1, 0, T1, 254]
    poly.append((-W1, 0))
    x = y = s2 = 0
    for dx, dy in poly:
        s2 += x * (y + dy) - (x + dx) * y; x += dx; y += dy
    rnd = lambda z: math.floor(z * 1e5 + 0.5) / 1e5
    area = rnd(seg_out / 1e6) + abs(s2) / 2 / 1e6 + (T1 * W1 + W2 * T2) / 1e6 - (rnd(seg_in / 1e6) if kind == 'radius' else 0)
    res = dict(calls=calls, kei=kei, area=area, X0=X0, close=(x, y))
    if ribs:
        res.update(rib_points(kind, g, L))
    return res


def rib_points(kind, g, L):
    # The rib lines of the piece along its outer side (pitch 300 about the middle) and their inner ends;
    # each laid on the flat side at its developed position.
    Lo = L['Lo']; W1, th = g['W1'], g['th']
    n = math.floor(Lo / 300 + 0.99999) - 1
    margin = (Lo - (n * 300 - 300)) / 2
    outs = [margin + k * 300 for k in range(n)]
    pts = [outer_at(g, p) for p in outs]
    if kind == 'radius':
        Ri, I1 = g['Ri'], g['I1']
        # All ribs of the worked piece lie on the bend: the first and last at their outer points' angles
        # about the inner arc's centre, those between evenly spaced.
        ang = lambda q: math.degrees(math.atan2(q[1] - I1, q[0] + Ri))
        a1, a2 = ang(pts[0]), ang(pts[-1])
        al = [a1 + i * (a2 - a1) / (n - 1) for i in range(n)]
        ins = [I1 + Ri * x * D2R for x in al]
    else:
        ins = [abs(p) * L['Li'] / Lo for p in outs]
    # The flat sides as elements from their start: (start point, end point, length, circle or None).
    def elements(runs):
        out = []
        for r in runs:
            n_ = len(r.pos); ta = r.tan; ae = ta + r.k
            for j in range(1, ta + 1): out.append((r.pt(j - 1), r.pt(j), None))
            if r.k >= 2:
                for k in sorted(r.arcs):
                    a = r.arcs[k]
                    lo, hi = (a['p3'], a['p1']) if r is not L.get('B') else (a['p1'], a['p3'])
                    out.append((lo, hi, a))
            for j in range(ae + 1 if r.k >= 2 else 1, n_ + 1): out.append((r.pt(j - 1), r.pt(j), None))
        return out
    def along(els, s):
        done = 0
        for p, q, a in els:
            ln = a['len'] if a else math.dist(p, q)
            if s <= done + ln:
                d = s - done
                if not a:
                    t = d / ln; return (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]))
                c, r = a['c'], a['r']
                a0 = math.atan2(p[1] - c[1], p[0] - c[0])
                cross = (p[0] - c[0]) * (q[1] - c[1]) - (p[1] - c[1]) * (q[0] - c[0])
                t = a0 + (1 if cross >= 0 else -1) * d / r
                return (c[0] + r * math.cos(t), c[1] + r * math.sin(t))
            done += ln
        raise ValueError('beyond the side')
    out_els = elements([L['A'], L['C']])
    in_els = elements([L['B']]) if kind == 'radius' else [((0, 0), L['E'], None)]
    ro = [along(out_els, p * L['slope']) for p in outs]
    ri = [along(in_els, p * L['sl_i']) for p in ins]
    st = [99, 99, 4, L['X0'], 0]
    po = pi = (0, 0)
    for i in range(n):
        if i % 2 == 0:
            st += [4, ri[i][0] - pi[0], ri[i][1] - pi[1], 10, ro[i][0] - ri[i][0], ro[i][1] - ri[i][1]]
        else:
            st += [4, ro[i][0] - po[0], ro[i][1] - po[1], 10, ri[i][0] - ro[i][0], ri[i][1] - ro[i][1]]
        po, pi = ro[i], ri[i]
    st.append(253)
    return dict(rib_out=ro, rib_in=ri, rib_stream=st)


def fold(kind, g):
    L = layout(kind, g)
    A, C, Mf, Ef = L['A'], L['C'], L['M'], L['E']
    s = [99, 99, 4, L['X0'], 0]
    # fold kind 20000 is stored as code 10, 30000 as code 20
    for q in A.flat[:-1]: s += [10, q[0], q[1], 4, -q[0], -q[1]]
    s += [20, Mf[0], Mf[1]]
    if kind == 'radius':
        for q in L['B'].flat[:-1]: s += [10, q[0] - Mf[0], q[1] - Mf[1], 4, -(q[0] - Mf[0]), -(q[1] - Mf[1])]
    s += [20, Ef[0] - Mf[0], Ef[1] - Mf[1]]
    for q in C.flat[:-1]: s += [10, q[0] - Ef[0], q[1] - Ef[1], 4, -(q[0] - Ef[0]), -(q[1] - Ef[1])]
    if kind == 'chamfer': s += [254]
    s += [253]
    return s


def cut_list(kind, g):
    # The outer elements' cut kinds from F back to P0 for a piece with all four straights: the group
    # cuts at the connection edges (c7, c12) are the square end cut S, the others (c8, c9, c10) uncut.
    tok = {'N': 'N', 'V': 'V', 'c7': 'S', 'c12': 'S', 'c8': 'N', 'c9': 'N', 'c10': 'N'}
    return [tok[e['cs']] + tok[e['ce']] for e in outer_walk(kind, layout(kind, g))]


WORKED = dict(W1=300.0, W2=300.0, th=90.0, R=500.0, S1=69.99, S2=69.99, drop=100.0, I1=69.99, I2=69.99, Ri=200.0,
              DiagX=270.0, DiagY=270.0, T1=30.0, T2=30.0)

if __name__ == '__main__':
    import sys
    what = sys.argv[1] if len(sys.argv) > 1 else 'fold'
    # cuts: the plan values of the pieces (the PLAN lines the test prints) on standard input
    plans = sys.stdin.readlines() if what == 'cuts' else []
    for kind in ('radius', 'chamfer'):
        if what == 'fold':
            out = fold(kind, WORKED)
            print('// %s, %d values' % (kind, len(out)))
            print('const std::vector<double> golden_%s = {' % kind)
            line = '    '
            for v in out:
                t = ('%.9f' % float(v)).rstrip('0').rstrip('.') + ', '
                if len(line) + len(t) > 116: print(line.rstrip()); line = '    '
                line += t
            print(line.rstrip().rstrip(',') + '};')
        elif what == 'cuts':
            for line in plans:
                w = line.split()
                if not w or w[0] != 'PLAN': continue
                v = dict(zip(w[-20::2], map(float, w[-19::2])))
                name = ' '.join(w[1:-20])
                if not name.startswith(kind): continue
                g = dict(WORKED, S1=v['S1'], S2=v['S2'], R=v['R'], I1=v['I1'], I2=v['I2'], Ri=v['Ri'],
                         DiagX=v['DX'], DiagY=v['DY'])
                print('      {"%s", ..., {%s}},' % (name, ', '.join('"%s"' % t for t in cut_list(kind, g))))
        elif what == 'streams':
            p = plate(kind, WORKED, True)
            print('// ---- %s: area %.9f, net outline closes to (%.2e, %.2e)' % (kind, p['area'], *p['close']))
            emit_list('kei_' + kind, p['kei'])
            print('  const auto outline_%s = [&] {' % kind)
            for c in p['calls']: print('    ' + c)
            print('  };')
            emit_list('rib_' + kind, p['rib_stream'])
            emit_list('rib_out_' + kind, [v for q in p['rib_out'] for v in q])
            emit_list('rib_in_' + kind, [v for q in p['rib_in'] for v in q])
