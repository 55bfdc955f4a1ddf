/*
 * Turns the anchors a development has worked out into numbered marks and puts them into the
 * marking record. A Making_ function hands its arguments to the _Marks builder of the same name,
 * which lists the pieces, lets Round_Number number them and returns the result without storing it;
 * Round_Marks_Store then adds the marks one by one. The builders read the sizes and, for branch
 * joints and oval fittings, the round settings at the moment of the call. The label text is read
 * only on storing, so Marking_ItemText must be set before a Making_ function runs.
 */
#include "mrx6/development/round/marking_texts.h"

#include <cmath>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/settings/round_settings.h"

namespace mrx6 {

namespace {

// The branch joint drawn as pattern A (0) or B (1); another value marks no branch collar.
double TY_Pattern() { return Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定; }
// Oval fittings taken from one sheet (1) need one plate fewer than from two.
bool Oval_Two_Sheets() { return Maru_Cut.オーバル板取りパターン != 1; }

// One piece per gore, n = 1 to the gore count; the anchor may depend on n.
template <class F>
Round_Marks Per_Gore(const Size_View& sizes, F anchor) {
  // A gore count of zero or less leaves the list empty, and then nothing is marked.
  std::vector<Round_Piece> pieces;
  for (int n = 1; n <= Round_Gore_Count(sizes); ++n) pieces.push_back(anchor(n));
  return Round_Number(pieces);
}

}  // namespace

Round_Piece Round_At(double x, double y, int16_t fixed_n) { return {true, x, y, y, fixed_n, false}; }
Round_Piece Round_At2(double x, double y, double y2, int16_t fixed_n) { return {true, x, y, y2, fixed_n, false}; }
// The coordinates are worked out by the caller even when the piece is absent; Round_Number then
// drops them unread.
Round_Piece Round_If(bool exists, double x, double y, int16_t fixed_n) { return {exists, x, y, y, fixed_n, false}; }
// Alone changes only the label; the mark still takes entry 1 of the record.
Round_Piece Round_Alone(double x, double y) { return {true, x, y, y, 1, true}; }

// The running number goes on from the last piece kept, fixed or not: a fixed 2 followed by a free
// piece gives 2 and 3. Fixed numbers are not compared with those already given, so a builder that
// mixes both kinds must keep them distinct by its order.
Round_Marks Round_Number(const std::vector<Round_Piece>& pieces) {
  Round_Marks marks;
  int16_t last = 0;
  for (const Round_Piece& p : pieces) {
    if (!p.Exists) continue;
    last = p.Fixed_N != 0 ? p.Fixed_N : static_cast<int16_t>(last + 1);
    marks.push_back({last, p.Alone, p.X, p.Y, p.Y2});
  }
  return marks;
}

std::string Round_Label(const Round_Mark& m) {
  return m.Alone ? Marking_ItemText : Marking_ItemText + "-" + std::to_string(m.N);
}

// Both points share X, so a mark's second point can differ from its anchor in height only. An
// empty list adds nothing, and entries already in the record are not cleared here.
void Round_Marks_Store(const Round_Marks& marks) {
  for (const Round_Mark& m : marks) Marking_Add(m.N, "", Round_Label(m), m.X, m.Y, m.X, m.Y2, 0, 0);
}

// In the default rounding mode 4.5 gives 4 and 5.5 gives 6. Only the per-gore elbow builders go
// through this rounding; the S pipe builders compare C1 as it stands.
int Round_Gore_Count(const Size_View& sizes) { return static_cast<int>(std::nearbyint(sizes.C1)); }

Round_Marks MaruRKan_Marks(const Size_View& sizes, double a, double b, double c) {
  // Only 2 takes the body from two half sheets: any other value is marked as the one sheet it develops.
  const bool one = sizes.C1 != 2;
  // With c = 400 one sheet is marked at X 400, two half sheets at 300 and 100. The S1 and S2
  // pieces follow, so the first of them is number 2 on one sheet and 3 on two.
  return Round_Number({Round_At(one ? c : c - 100, -20), Round_If(!one, 100, -20), Round_If(sizes.S1 > 0, a / 2, -30),
                       Round_If(sizes.S2 > 0, b / 2, -30)});
}

// Marks one gore per call, so its number has to come from the caller. n must not be 0, which
// Round_Number takes as a free number and turns into 1. The gore whose n equals C1 is marked on
// the base line, the others 40 below it.
Round_Marks MaruIkeiErubo_Marks(const Size_View& sizes, int16_t n, double x) {
  return Round_Number({Round_At(x, n == sizes.C1 ? 0 : -40, n)});
}

namespace {
// The T and Y pipes: the branch collar by the joint pattern, then the body as piece 2 in any case.
Round_Marks Branch_Marks(double collar_x, double a, double b) {
  const double p = TY_Pattern();
  // The numbers are fixed so that the body stays 2 when the collar is absent; a free number would
  // make it 1. Pattern B lifts the collar's mark to half of a above the base line, pattern A keeps
  // it 10 below.
  return Round_Number({Round_If(p == 0 || p == 1, collar_x, p == 1 ? a / 2 : -10, 1), Round_At(b / 2, -10, 2)});
}
}  // namespace

Round_Marks MaruTKan_Marks(const Size_View& sizes, double a, double b) { return Branch_Marks(sizes.L3 / 2, a, b); }
Round_Marks MaruYKan_Marks(const Size_View& sizes, double a, double b) { return Branch_Marks(sizes.L1 / 2, a, b); }

// A single zero among C1, C2 and C3 is enough to make this a one-piece part, labelled without a
// number.
Round_Marks MaruPinky_Marks(const Size_View& sizes, double a) {
  if (sizes.C1 != 0 && sizes.C2 != 0 && sizes.C3 != 0) return Round_Number({Round_At(sizes.L1 / 2, -30), Round_At(a / 2, -10)});
  return Round_Number({Round_Alone(a / 2, -10)});
}

// Works like the T and Y pipes with a third fixed piece, but pattern B places the collar at a
// quarter of a: a = 200 gives Y 50.
Round_Marks MaruCross_Marks(const Size_View& sizes, double a, double b, double c) {
  const double p = TY_Pattern();
  return Round_Number({Round_If(p == 0 || p == 1, sizes.L1 / 2, p == 1 ? a / 4 : -10, 1), Round_At(b / 2, -10, 2),
                       Round_At(c / 2, -10, 3)});
}

// The optional L3 piece is listed last, so its absence leaves numbers 1 to 3 unchanged. The
// arguments are not in piece order: c belongs to piece 2, b to piece 3 and a to piece 4.
Round_Marks MaruRTKan_Marks(const Size_View& sizes, double a, double b, double c) {
  return Round_Number(
      {Round_At(sizes.L1 / 2, -10), Round_At(c, -10), Round_At(b / 2, -10), Round_If(sizes.L3 > 0, a / 2, -10)});
}

// The gores all share one anchor and differ only in their numbers.
Round_Marks MaruErubo_Uchi_Marks(const Size_View& sizes, double x) {
  return Per_Gore(sizes, [&](int) { return Round_At(x, -30); });
}
// Only the first gore is marked below the base line; the later ones are placed from y.
Round_Marks MaruErubo_Soto_Marks(const Size_View& sizes, double y) {
  return Per_Gore(sizes, [&](int n) { return Round_At(120, n == 1 ? -30 : y - 40); });
}
Round_Marks MaruErubo_Yoko_Marks(const Size_View& sizes, double x) {
  return Per_Gore(sizes, [&](int) { return Round_At(x, 10); });
}
// Inner and outer joints alternate, so the gores lie alternately at the inner and the outer place.
Round_Marks MaruErubo_Naigai1_Marks(const Size_View& sizes, double x, double y) {
  return Per_Gore(sizes, [&](int n) { return n % 2 == 1 ? Round_At(x, -30) : Round_At(120, y - 50); });
}
// The first gore lies at the outer place, so the alternation is shifted by one against Naigai1.
// Four gores get X 120, x, 120, x, and the third stands at y - 50 because -30 at X 120 belongs to
// the first.
Round_Marks MaruErubo_Naigai2_Marks(const Size_View& sizes, double x, double y) {
  return Per_Gore(sizes, [&](int n) {
    if (n == 1) return Round_At(120, -30);
    return n % 2 == 0 ? Round_At(x, -30) : Round_At(120, y - 50);
  });
}

Round_Marks MaruErubo_Marks(double x) { return Round_Number({Round_Alone(x, -30)}); }
// Two pieces at the same anchor, told apart by the labels -1 and -2.
Round_Marks MaruErubo_Ippitu2_Marks(double a) {
  return Round_Number({Round_At(a / 2, -30), Round_At(a / 2, -30)});
}
// Although it is one piece, it is listed with Round_At and so keeps the number: the label ends in
// -1.
Round_Marks MaruTankan_Marks(double a) { return Round_Number({Round_At(a / 2, -30)}); }

// The heights are set per gore count, and each list has exactly as many entries as the count it
// serves. A count other than 3, 5 or 7 gets the first mark alone.
Round_Marks MaruSKan_Marks(const Size_View& sizes, double x, double y) {
  std::vector<Round_Piece> p{Round_At(x, -30)};
  const double gores = sizes.C1;
  if (gores == 3) {
    p.insert(p.end(), {Round_At(x, y), Round_At(x, y)});
  } else if (gores == 5) {
    p.insert(p.end(), {Round_At(x, y - 30), Round_At(x, y - 70), Round_At(x, y - 70), Round_At(x, y - 20)});
  } else if (gores == 7) {
    // Gores 3 and 6 have their second point 10 above the anchor: y = 100 gives Y 50 and Y2 60.
    p.insert(p.end(), {Round_At(x, y - 30), Round_At2(x, y - 50, y - 40), Round_At(x, y), Round_At(x, y - 30),
                       Round_At2(x, y - 50, y - 40), Round_At(x, y - 30)});
  }
  return Round_Number(p);
}

// The pairs a/p, b/q and c/r are three places, with c/r taken by the middle gore. Three gores run
// a, c, b and five run a, a, c, b, b; another count marks only the first.
Round_Marks MaruIkeiSKan_Marks(const Size_View& sizes, double a, double p, double b, double q, double c, double r) {
  std::vector<Round_Piece> pieces{Round_At(a, -30)};
  if (sizes.C1 == 3) {
    pieces.insert(pieces.end(), {Round_At(c, r - 90), Round_At(b, q - 30)});
  } else if (sizes.C1 == 5) {
    pieces.insert(pieces.end(), {Round_At(a, p - 30), Round_At(c, r - 90), Round_At(b, q - 30), Round_At(b, q - 30)});
  }
  return Round_Number(pieces);
}

// Here any R1 other than 1 means two sheets, whereas MaruRKan_Marks takes any C1 other than 2 as
// one. The S2 piece is numbered before the S1 piece, so b comes ahead of a.
Round_Marks MaruWRTYB_Marks(const Size_View& sizes, double a, double b, double c, double d, double e) {
  const bool one = sizes.R1 == 1;
  return Round_Number({Round_At(one ? e : e - 100, -20), Round_If(!one, 100, -20), Round_If(sizes.S2 > 0, b / 2, -30),
                       Round_If(sizes.S1 > 0, a / 2, -30), Round_If(sizes.W3 > 0, c / 2, -30),
                       Round_If(sizes.W4 > 0, d / 2, -30)});
}

Round_Marks MaruWRE_Marks(double a, double b, double c, double d, double e) {
  return Round_Number({Round_At(a / 2, -30), Round_At(b, c - 20), Round_At(d, e - 20)});
}

// Each port's plates are numbered together, W2 before W3, and the stubs come last. With both
// ports, one-sheet ovals and only S1 set, the body is 1, the plates 2 and 3 and the stub 4; with
// two sheets the stub becomes 6.
Round_Marks MaruWOT_Marks(const Size_View& sizes, double a, double b, double c, double d, double e, double f, double g, double h, double l,
                          double m, double o) {
  const bool two = Oval_Two_Sheets();
  // A stub is cut only on a port that is there.
  return Round_Number({Round_At(sizes.L1 / 2, a / 2 - 50), Round_If(sizes.W2 > 0, d, e), Round_If(sizes.W2 > 0 && two, h, l),
                       Round_If(sizes.W3 > 0, f, g), Round_If(sizes.W3 > 0 && two, m, o),
                       Round_If(sizes.S1 > 0 && sizes.W2 > 0, b / 2, -20), Round_If(sizes.S2 > 0 && sizes.W3 > 0, c / 2, -20)});
}

// The S1 piece is number 4 with two oval sheets and 3 with one, since the plate at e, f then drops
// out.
Round_Marks MaruOPinky_Marks(const Size_View& sizes, double a, double b, double c, double d, double e, double f) {
  return Round_Number({Round_At(a, -40), Round_At(c, d), Round_If(Oval_Two_Sheets(), e, f),
                       Round_If(sizes.S1 > 0, b / 2, -20)});
}

// The single plate at p3, p4 and the pair at p5 to p8 exclude each other, so number 2 is given in
// both cases, at different places. The S1 piece follows as 3 or 4.
Round_Marks MaruOCollar_Marks(const Size_View& sizes, double p1, double p3, double p4, double p5, double p6, double p7, double p8,
                              double p9, double p10) {
  const bool two = Oval_Two_Sheets();
  return Round_Number({Round_At(p1, -40), Round_If(!two, p3, p4), Round_If(two, p5, p6), Round_If(two, p7, p8),
                       Round_If(sizes.S1 > 0, p9, p10)});
}

// Pieces 3 and 4 share X and lie at equal distances b on either side of the base line.
Round_Marks MaruTYKan_Marks(const Size_View& sizes, double a, double b) {
  return Round_Number({Round_At(sizes.L1 / 2, -10), Round_At(a, -18), Round_At(a, -b), Round_At(a, b)});
}

// The first four pieces follow the pattern of MaruTYKan_Marks, with b and c in the roles of its a
// and b. The optional L3 piece again comes last, so the other five keep their numbers.
Round_Marks MaruRTYKan_Marks(const Size_View& sizes, double a, double b, double c, double d) {
  return Round_Number({Round_At(sizes.L1 / 2, -10), Round_At(b, -18), Round_At(b, -c), Round_At(b, c), Round_At(d, -10),
                       Round_If(sizes.L3 > 0, a, -10)});
}

// A C3 other than 1 or 2 returns an empty list, and storing it adds no mark.
Round_Marks MaruRyoKakudoTankan_Marks(const Size_View& sizes, double a) {
  if (sizes.C3 == 1) return Round_Number({Round_At(a / 2, -30)});
  if (sizes.C3 == 2) return Round_Number({Round_At(a / 2, sizes.L3 - 30)});
  return {};
}

// S1, S2 and S3 act as flags that must equal 1, not as lengths. The piece at b is the only
// unconditional one: it is number 2 after an S1 piece and number 1 without it.
Round_Marks MaruHKan_Marks(const Size_View& sizes, double a, double b, double c, double d) {
  return Round_Number({Round_If(sizes.S1 == 1, a, -10), Round_At(b, -10), Round_If(sizes.S2 == 1 && sizes.W2 > 0, c, -10),
                       Round_If(sizes.S3 == 1 && sizes.W4 > 0, d, -10)});
}

void Making_MaruRKan(const Size_View& sizes, double a, double b, double c) { Round_Marks_Store(MaruRKan_Marks(sizes, a, b, c)); }
// To be called once for each gore, with n counting up to C1.
void Making_MaruIkeiErubo(const Size_View& sizes, int16_t n, double x) { Round_Marks_Store(MaruIkeiErubo_Marks(sizes, n, x)); }
void Making_MaruTKan(const Size_View& sizes, double a, double b) { Round_Marks_Store(MaruTKan_Marks(sizes, a, b)); }
void Making_MaruYKan(const Size_View& sizes, double a, double b) { Round_Marks_Store(MaruYKan_Marks(sizes, a, b)); }
// The unnamed arguments are accepted and ignored, so the anchor value must be passed in fourth
// place.
void Making_MaruPinky(const Size_View& sizes, double, double, double a) { Round_Marks_Store(MaruPinky_Marks(sizes, a)); }
void Making_MaruCross(const Size_View& sizes, double a, double b, double c) { Round_Marks_Store(MaruCross_Marks(sizes, a, b, c)); }
void Making_MaruRTKan(const Size_View& sizes, double, double, double a, double b, double c) { Round_Marks_Store(MaruRTKan_Marks(sizes, a, b, c)); }
void Making_MaruErubo_Uchi(const Size_View& sizes, double x) { Round_Marks_Store(MaruErubo_Uchi_Marks(sizes, x)); }
void Making_MaruErubo_Soto(const Size_View& sizes, double y) { Round_Marks_Store(MaruErubo_Soto_Marks(sizes, y)); }
void Making_MaruErubo_Yoko(const Size_View& sizes, double x) { Round_Marks_Store(MaruErubo_Yoko_Marks(sizes, x)); }
void Making_MaruErubo_Naigai1(const Size_View& sizes, double x, double y) { Round_Marks_Store(MaruErubo_Naigai1_Marks(sizes, x, y)); }
void Making_MaruErubo_Naigai2(const Size_View& sizes, double x, double y) { Round_Marks_Store(MaruErubo_Naigai2_Marks(sizes, x, y)); }
void Making_MaruErubo(double x) { Round_Marks_Store(MaruErubo_Marks(x)); }
void Making_MaruErubo_Ippitu2(double a) { Round_Marks_Store(MaruErubo_Ippitu2_Marks(a)); }
void Making_MaruTankan(double a) { Round_Marks_Store(MaruTankan_Marks(a)); }
void Making_MaruSKan(const Size_View& sizes, double x, double y) { Round_Marks_Store(MaruSKan_Marks(sizes, x, y)); }
void Making_MaruIkeiSKan(const Size_View& sizes, double a, double p, double b, double q, double c, double r) {
  Round_Marks_Store(MaruIkeiSKan_Marks(sizes, a, p, b, q, c, r));
}
void Making_MaruWRTYB(const Size_View& sizes, double a, double b, double c, double d, double e) {
  Round_Marks_Store(MaruWRTYB_Marks(sizes, a, b, c, d, e));
}
void Making_MaruWRE(double a, double b, double c, double d, double e) {
  Round_Marks_Store(MaruWRE_Marks(a, b, c, d, e));
}
void Making_MaruWOT(const Size_View& sizes, double a, double b, double c, double d, double e, double f, double g, double h, double l,
                    double m, double o) {
  Round_Marks_Store(MaruWOT_Marks(sizes, a, b, c, d, e, f, g, h, l, m, o));
}
void Making_MaruOPinky(const Size_View& sizes, double a, double b, double c, double d, double e, double f) {
  Round_Marks_Store(MaruOPinky_Marks(sizes, a, b, c, d, e, f));
}
// The second value after the sizes is unnamed and goes no further; p3 to p10 keep their names in
// the builder.
void Making_MaruOCollar(const Size_View& sizes, double p1, double, double p3, double p4, double p5, double p6, double p7, double p8,
                        double p9, double p10) {
  Round_Marks_Store(MaruOCollar_Marks(sizes, p1, p3, p4, p5, p6, p7, p8, p9, p10));
}
void Making_MaruTYKan(const Size_View& sizes, double, double, double a, double b) { Round_Marks_Store(MaruTYKan_Marks(sizes, a, b)); }
// As in the other T shapes with unnamed arguments, a is the fourth argument, not the second.
void Making_MaruRTYKan(const Size_View& sizes, double, double, double a, double b, double c, double d) {
  Round_Marks_Store(MaruRTYKan_Marks(sizes, a, b, c, d));
}
void Making_MaruRyoKakudoTankan(const Size_View& sizes, double a) { Round_Marks_Store(MaruRyoKakudoTankan_Marks(sizes, a)); }
void Making_MaruHKan(const Size_View& sizes, double a, double b, double c, double d) { Round_Marks_Store(MaruHKan_Marks(sizes, a, b, c, d)); }

}  // namespace mrx6
