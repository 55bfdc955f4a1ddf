# Works out, without the development code, the folded plates of the sloped elbow's worked item that
# sloped_elbow_test.cpp holds as values: the item's model (legs 600, widths 300, R 400 and r 100, all four
# straights 500), the division points the test lists, the three fans laid triangle by triangle, each
# side the straight line in space between its two points; the sheet area of the region the arcs through
# three points bound. `old` lays each side along an edge with the edge's length over it instead.
# Run: folded_golden.py [old]
import math
N,W,R,r,T=600,300,400,100,500
Lo=2*T+math.pi*R/2; Li=2*T+math.pi*r/2
def outer(s,z):
    arc=math.pi*R/2
    if s<=T: X,Y=s,N+W
    elif s<=T+arc: a=(s-T)/R; X,Y=T+R*math.sin(a),T+R*math.cos(a)
    else: X,Y=N+W,Lo-s
    return (X,Y,z[0]+(z[1]-z[0])*s/Lo)
def inner(t,z):
    arc=math.pi*r/2
    if t<=T: X,Y=t,N
    elif t<=T+arc: a=(t-T)/r; X,Y=T+r*math.sin(a),T+r*math.cos(a)
    else: X,Y=N,Li-t
    return (X,Y,z[2]+(z[3]-z[2])*t/Li)
def pitches(L,n,tan,frm=0): return sorted([frm+L*i/n for i in range(1,n+1)]+tan)
def law(a,b,c): return math.degrees(math.acos((a*a+b*b-c*c)/(2*a*b)))
import sys
OLD = len(sys.argv) > 1 and sys.argv[1] == 'old'
def plate(z):
    so=math.hypot(Lo,z[1]-z[0])/Lo; si=math.hypot(Li,z[3]-z[2])/Li
    hA=Lo/2
    sA=pitches(hA,8,[500]); sI=pitches(Li,12,[500,Li-500]); sB=pitches(hA,8,[Lo-500],hA)
    A=inner(0,z); Ps3=outer(hA,z); B3=inner(Li,z)
    # fan A about A from the corner of end A at (0, d0), clockwise
    prev3=outer(0,z); d=math.dist(A,prev3); phi=0; fa=[]; ps=0
    for s in sA:
        q=outer(s,z); dq=math.dist(A,q); phi+=law(d,dq,(s-ps)*so if OLD else math.dist(prev3,q)); ps=s
        fa.append((dq*math.sin(math.radians(phi)),dq*math.cos(math.radians(phi)))); d=dq; prev3=q
    Ps=fa[-1]
    psi=math.degrees(math.atan2(Ps[1],Ps[0])); d=math.dist(Ps3,A); prev3=A; fi=[]; ps=0
    for t in sI:
        q=inner(t,z); dq=math.dist(Ps3,q); psi+=law(d,dq,(t-ps)*si if OLD else math.dist(prev3,q)); ps=t
        fi.append((-dq*math.cos(math.radians(psi)),-dq*math.sin(math.radians(psi)))); d=dq; prev3=q
    Bp=fi[-1]
    w=math.degrees(math.atan2(-Bp[1],-Bp[0])); d=math.dist(B3,Ps3); prev3=Ps3; fb=[]; ps=hA
    for s in sB:
        q=outer(s,z); dq=math.dist(B3,q); w-=law(d,dq,(s-ps)*so if OLD else math.dist(prev3,q)); ps=s
        fb.append((dq*math.cos(math.radians(w)),dq*math.sin(math.radians(w)))); d=dq; prev3=q
    corner=fb[-1]; Bf=(Ps[0]+Bp[0],Ps[1]+Bp[1])
    wB=math.degrees(math.atan2(corner[1],corner[0]))
    x=Bf[0]+W/2*math.cos(math.radians(wB)); y=N+Bf[1]+W/2*math.sin(math.radians(wB))
    return dict(Ps=Ps,B=Bf,corner=corner,dir=wB,x=x,y=y,fa=fa,fi=fi,fb=fb)

def seg_area(p1,p2,p3):
    ax,ay=p1;bx,by=p2;cx,cy=p3
    d=2*(ax*(by-cy)+bx*(cy-ay)+cx*(ay-by))
    ux=((ax*ax+ay*ay)*(by-cy)+(bx*bx+by*by)*(cy-ay)+(cx*cx+cy*cy)*(ay-by))/d
    uy=((ax*ax+ay*ay)*(cx-bx)+(bx*bx+by*by)*(ax-cx)+(cx*cx+cy*cy)*(bx-ax))/d
    R=math.hypot(ax-ux,ay-uy); ch=math.hypot(cx-ax,cy-ay); th=2*math.asin(min(1,ch/2/R))
    return R*R/2*(th-math.sin(th))
def region(z):
    p=plate(z); hA=Lo/2
    sA=pitches(hA,8,[500]); sI=pitches(Li,12,[500,Li-500]); sB=pitches(hA,8,[Lo-500],hA)
    d0=math.dist(inner(0,z),outer(0,z))
    Aout=[(0,d0)]+p['fa']                       # index 0 corner, ..., last Ps
    Ps=p['Ps']; I=[(0,0)]+[(Ps[0]+x,Ps[1]+y) for x,y in p['fi']]   # 0 = A, last = B
    B=I[-1]; Bout=[Ps]+[(B[0]+x,B[1]+y) for x,y in p['fb']]          # 0 = Ps, last corner B
    tanA=sA.index(500)+1; tanB=sB.index(Lo-500)+1; tanIA=sI.index(500)+1; tanIB=sI.index(Li-500)+1
    # contour: A -> corner A -> outer A -> Ps -> outer B -> corner B -> B -> inner back to A
    pts=Aout+Bout[1:]+[B]+list(reversed(I[:-1]))
    # arcs as point triples (their middle points are dropped from the polygon) and their sides
    arcs=[]
    for j in range(tanA,len(Aout)-2,2): arcs.append(('o',Aout[j],Aout[j+1],Aout[j+2]))
    for j in range(0,tanB-1,2): arcs.append(('o',Bout[j],Bout[j+1],Bout[j+2]))
    for j in range(tanIB,tanIA+1,-2): arcs.append(('i',I[j],I[j-1],I[j-2]))
    mids={a[2] for a in arcs}
    poly=[q for q in [(0,0)]+pts if q not in mids]
    s=0
    for k in range(len(poly)):
        x1,y1=poly[k];x2,y2=poly[(k+1)%len(poly)]; s+=x1*y2-x2*y1
    area=abs(s)/2+sum(seg_area(a[1],a[2],a[3])*(1 if a[0]=='o' else -1) for a in arcs)
    return area


if __name__ == '__main__':
    for name, z in (('bottom', (0, 100, 0, 100)), ('top', (350, 350, 300, 300))):
        p = plate(z)
        print(name, 'dir %.5f x %.3f y %.3f Ps (%.3f, %.3f) B (%.3f, %.3f) corner (%.3f, %.3f) area %.6f' % (
            p['dir'], p['x'], p['y'], *p['Ps'], *p['B'], *p['corner'], region(z) / 1e6))
