# Works out, without the development code, the fold lines of the top plates of drop_round_test.cpp's
# golden test; its output is pasted there.
# Independent layout of the dropping angle-elbow plates of the worked piece (90 deg, W 300, straights
# 69.99, R2 500; R1 200 or the chamfer), drop 100; prints the fold-line group of the top plate.
import math
D2R = math.pi / 180
W1 = 300.0; th = 90.0; R = 500.0; S1 = S2 = 69.99; drop = 100.0
OutArc = R * th * D2R; Lo = S1 + OutArc + S2

def outer_at(p):
    if p <= S1: return (W1, p)
    if p <= S1 + OutArc:
        phi = (p - S1) / R
        return (W1 - R + R * math.cos(phi), S1 + R * math.sin(phi))
    t = p - S1 - OutArc
    return (W1 - R + R * math.cos(th * D2R) - t * math.sin(th * D2R), S1 + R * math.sin(th * D2R) + t * math.cos(th * D2R))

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

def lay(points, apex, start_flat, d0, psi0, ccw, steps, out_of):
    # points: 3D; returns flat points
    flat = []; psi = psi0; dp = d0
    for q, st in zip(points, steps):
        d = math.dist(q, apex)
        psi += law(dp, d, st)
        if ccw: flat.append((out_of[0] + d * math.cos(psi * D2R), out_of[1] + d * math.sin(psi * D2R)))
        else: flat.append((out_of[0] - d * math.sin(psi * D2R), out_of[1] - d * math.cos(psi * D2R)))
        dp = d
    return flat

def run(kind):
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
    def pt(p): x, y = outer_at(p); return (x, y, p * drop / Lo)
    A3 = [pt(p) for p in pA]
    stA = [(b - a) * slope for a, b in zip([0] + pA[:-1], pA)]
    fA = lay(A3, (0, 0, 0), None, W1, 0, True, stA, (0, 0))
    M3 = A3[-1]; Mf = fA[-1]
    if kind == 'radius':
        Ri = 200.0; I1 = I2 = 69.99; InArc = Ri * th * D2R; Li = I1 + InArc + I2
        def inner_at(p):
            if p <= I1: return (0, p)
            if p <= I1 + InArc:
                phi = (p - I1) / Ri
                return (-Ri + Ri * math.cos(phi), I1 + Ri * math.sin(phi))
            t = p - I1 - InArc
            return (-Ri - t, I1 + Ri)
        base_in = 6 if Li <= 300 else 8 if Li <= 500 else 12 if Li <= 1000 else 16
        nB, wB, _ = divide(Li, I1, Li - I1 - I2, I2, base_in, False)
        pB = positions(Li, I1, Li - I1 - I2, I2, nB, wB, False)
        sl_i = math.sqrt(Li * Li + drop * drop) / Li
        B3 = [inner_at(p) + (p * drop / Li,) for p in pB]
        stB = [(b - a) * sl_i for a, b in zip([0] + pB[:-1], pB)]
        psi0 = math.degrees(math.atan(Mf[0] / Mf[1]))
        fB = lay(B3, M3, None, math.dist(M3, (0, 0, 0)), psi0, False, stB, Mf)
        E3 = B3[-1]; Ef = fB[-1]
    else:
        E3 = (-270.0, 270.0, drop)
        Li3 = math.hypot(270 * math.sqrt(2), drop)
        me = math.dist(M3, E3); om = math.dist(M3, (0, 0, 0))
        g = law(Li3, om, me)
        a = math.degrees(math.atan2(Mf[1], Mf[0])) + g
        Ef = (Li3 * math.cos(a * D2R), Li3 * math.sin(a * D2R))
        fB = []
    C3 = [pt(H1 + p) for p in pC]
    stC = [(b - a) * slope for a, b in zip([0] + pC[:-1], pC)]
    psi0 = math.degrees(math.atan2(Mf[1] - Ef[1], Mf[0] - Ef[0]))
    fC = lay(C3, E3, None, math.dist(M3, E3), psi0, True, stC, Ef)
    X0 = abs(Ef[0]) + 50
    s = [99, 99, 4, X0, 0]
    # fold kind 20000 is stored as code 10, 30000 as code 20
    for q in fA[:-1]: s += [10, q[0], q[1], 4, -q[0], -q[1]]
    s += ['K3', Mf[0], Mf[1]]
    for q in fB[:-1]: s += [10, q[0] - Mf[0], q[1] - Mf[1], 4, -(q[0] - Mf[0]), -(q[1] - Mf[1])]
    s += ['K3', Ef[0] - Mf[0], Ef[1] - Mf[1]]
    for q in fC[:-1]: s += [10, q[0] - Ef[0], q[1] - Ef[1], 4, -(q[0] - Ef[0]), -(q[1] - Ef[1])]
    if kind == 'chamfer': s += [254]
    s += [253]
    # kinds: 20000 -> code 10, 30000 -> code 20
    out = []
    for v in s:
        out.append('20' if v == 'K3' else repr(v))
    return out, X0

for kind in ('radius', 'chamfer'):
    out, X0 = run(kind)
    print('// %s, %d values' % (kind, len(out)))
    print('const std::vector<double> golden_%s = {' % kind)
    line = '    '
    for v in out:
        t = ('%.9f' % float(v)).rstrip('0').rstrip('.') + ', '
        if len(line) + len(t) > 116: print(line.rstrip()); line = '    '
        line += t
    print(line.rstrip().rstrip(',') + '};')
