#include "mrx6/development/set5/sloped_box.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/strips.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/band.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/set5/profile.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

double Dev5_KBoxSlope = 0, Dev5_KBoxAngle = 0;
std::string Dev5_KBoxHontaiS, Dev5_KBoxHontaiW, Dev5_KBoxTunagiS, Dev5_KBoxTunagiW;

namespace {


// The body's faces as the band meets them.
enum class KB_Face : uint8_t { Low, Slope, Flat, High, Bottom };

double KB_Length(KB_Face f) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  switch (f) {
    case KB_Face::Low: return d.L1;
    case KB_Face::Slope: return Dev5_KBoxSlope;
    case KB_Face::Flat: return d.C1;
    case KB_Face::High: return d.L2;
    case KB_Face::Bottom: return d.W1;
  }
  return 0;
}

// The seam-omission lengths of the body joints (N single, NW double) and of the side edges at a double
// joint (K), by Boxハゼ抜きパターン; none while either end-plate allowance is 0.
struct KB_Unseamed {
  int16_t pattern = 0;
  double n = 0, nw = 0, k = 0;
};

KB_Unseamed KB_Unseamed_Get() {
  KB_Unseamed u;
  u.pattern = Tuma_Set.Boxハゼ抜きパターン;
  double single_overlap = 0;
  Tuma_HazeNuki_Lengths_Of(u.pattern, u.nw, u.k, u.n, single_overlap);
  return u;
}

Strip_End KB_Joint(bool dbl, const KB_Unseamed& u) {
  return dbl ? Band_Joint(Strip_End_Kind::Joint_Box, Dev5_KBoxTunagiW, Tuma_Cut_Slope, u.nw, TunagiHazeSiro_W)
             : Band_Joint(Strip_End_Kind::Joint, Dev5_KBoxTunagiS, Tuma_Cut_Slope, u.n, TunagiHazeSiro_S);
}

// One body plate: its faces bottom to top (the flat top only where there is one), the joint seams at its
// top and bottom ends, the openings case. Every joint pairs a single seam with a double one.
void KB_Body_Plate(int16_t k, const std::vector<KB_Face>& faces, bool top_double, bool bottom_double,
                   int16_t kase) {
  const KB_Unseamed u = KB_Unseamed_Get();
  Strip_Plate s = Band_Strip(static_cast<int16_t>(2 + k), Dev5_KBoxHontaiW);
  for (KB_Face f : faces) {
    if (f == KB_Face::Flat && Dev5.Dims.C1 == 0) continue;
    Strip_Segment g;
    g.Length = KB_Length(f);
    g.Cut_A = g.Cut_B = Tuma_Cut_V;
    g.Side = Strip_Side_Kind::Seam;
    s.Segments.push_back(g);
  }
  Strip_Segment& first = s.Segments.front();
  Strip_Segment& last = s.Segments.back();
  first.Cut_A = last.Cut_B = Tuma_Cut_Slope;
  // With pattern 2 the side edges at a double joint leave K unseamed at that corner.
  if (u.pattern == 2) {
    if (bottom_double) first.Side = Strip_Side_Kind::Record_Box, first.Free_A = u.k;
    if (top_double) last.Side = Strip_Side_Kind::Record_Box, last.Free_B = u.k;
  }
  s.End2 = KB_Joint(top_double, u);
  s.End1 = KB_Joint(bottom_double, u);
  s.Face_Openings = [kase] { KoubaiBox_KaikouSet(kase); };
  Strip_Write(s);
}

// The entries of KoubaiBox_KaikouSet: a face with its reference edges, its orientation and the y at which
// it begins on the strip.
struct KB_Entry {
  int16_t face;
  double base;
};

}  // namespace

void Tenkai_KoubaiBox(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::KoubaiBox);
  Dev5_Dims_Rec& d = Dev5.Dims;
  Dev5_KBoxSlope = std::sqrt((d.W1 - d.C1) * (d.W1 - d.C1) + (d.L2 - d.L1) * (d.L2 - d.L1));
  Dev5_KBoxAngle = Atn_Deg(d.L2 - d.L1, d.W1 - d.C1);
  Dev5_KBoxHontaiS = "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ";
  Dev5_KBoxHontaiW = "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ";
  Dev5_KBoxTunagiS = "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ";
  Dev5_KBoxTunagiW = "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";

  // The side plates, up the low end first. An end or a flat top of 20 or less is left out; the slope then
  // takes over its rise or its run, so the profile still closes (an entered 0 that the correction made a
  // few millimetres).
  const bool low = d.L1 > 20, flat = d.C1 > 20;
  const double run = flat ? d.W1 - d.C1 : d.W1;
  const double rise = low ? d.L2 - d.L1 : d.L2;
  const std::string top = flat ? Tuma_Cut_Slope : Tuma_Cut_Corner;
  const std::string& seam = Dev5_KBoxHontaiS;
  std::vector<Profile_Edge> edges;
  const auto add = [&](double dx, double dy, const std::string& cs, const std::string& ce, double len, double flag) {
    edges.push_back(Profile_Seam(dx, dy, cs, ce, seam, len));
    edges.back().Flag = flag;
  };
  if (low) add(0, d.L1, Tuma_Cut_Corner, Tuma_Cut_Corner, d.L1, Dev5_Mark_Both);
  add(run, rise, Tuma_Cut_Corner, top, std::sqrt(run * run + rise * rise), 0);
  if (flat) add(d.C1, 0, top, Tuma_Cut_Corner, d.C1, 0);
  add(0, -d.L2, Tuma_Cut_Corner, Tuma_Cut_Corner, d.L2, Dev5_Mark_Both);
  add(-d.W1, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, d.W1, Dev5_Mark_Both);
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) {
    Profile_Plate p;
    p.Plate = Dev5.Loop;
    p.Openings = Dev5.Loop == 1 ? [] { Kaikou_Outline(3, 0, 0, 2, 1, 0); } : [] { Kaikou_Outline(4, 0, 0, 1, 1, 0); };
    p.Edges = edges;
    Profile_Write(p);
  }

  // The division pattern by the girth; pattern 3 ("2B") only comes from the window or the stored item.
  if (TumaIta_Bunkatu == 0) {
    const double girth = Dev5_KBoxSlope + d.L1 + d.C1 + d.L2 + d.W1;
    if (girth <= TumaHago_Set.ﾂﾏ板長さ_1枚取) {
      TumaIta_Bunkatu = 1;
    } else if (girth <= TumaHago_Set.ﾂﾏ板長さ_2枚取) {
      TumaIta_Bunkatu = 2;
    } else {
      TumaIta_Bunkatu = 4;
    }
  }
  // A body nobody develops would be lost without a word.
  if (TumaIta_Bunkatu < 1 || TumaIta_Bunkatu > 4) {
    throw Tenkai_Error(Tenkai_Msg::Box_Body_Pattern, "勾配ﾎﾞｯｸｽ", TumaIta_Bunkatu);
  }

  // The body wraps the box as entered.
  const double h = Hosei_Applied;
  d.W1 -= h, d.L1 -= h, d.L2 -= h, d.C1 -= h / 2;
  switch (TumaIta_Bunkatu) {
    case 1: KoubaiBox_Hontai1(); break;
    case 2: KoubaiBox_Hontai2A(); break;
    case 3: KoubaiBox_Hontai2B(); break;
    default: KoubaiBox_Hontai4(); break;
  }
  Dev5_Part_End();
  Making_KoubaiBox(sizes);
}

using F = KB_Face;

void KoubaiBox_Hontai1() {
  // The one joint at the foot of the low end, or of the high end without a low end.
  if (Dev5.Dims.L1 > 0) {
    KB_Body_Plate(1, {F::Low, F::Slope, F::Flat, F::High, F::Bottom}, false, true, 1);
  } else {
    KB_Body_Plate(1, {F::Bottom, F::Slope, F::Flat, F::High}, false, true, 1);
  }
}

void KoubaiBox_Hontai2A() {
  KB_Body_Plate(1, {F::Slope, F::Flat, F::High}, true, true, 2);
  if (Dev5.Dims.L1 > 0) {
    KB_Body_Plate(2, {F::Bottom, F::Low}, false, false, 3);
  } else {
    KB_Body_Plate(2, {F::Bottom}, false, false, 3);
  }
}

void KoubaiBox_Hontai2B() {
  if (Dev5.Dims.L1 > 0) {
    KB_Body_Plate(1, {F::Low, F::Slope, F::Flat, F::High}, true, true, 4);
    KB_Body_Plate(2, {F::Bottom}, false, false, 5);
  } else {
    KB_Body_Plate(1, {F::Slope, F::Flat}, true, true, 4);
    KB_Body_Plate(2, {F::High, F::Bottom}, false, false, 5);
  }
}

void KoubaiBox_Hontai4() {
  if (Dev5.Dims.L1 > 0) {
    KB_Body_Plate(1, {F::Low}, true, true, 6);
    KB_Body_Plate(2, {F::Slope, F::Flat}, false, false, 7);
    KB_Body_Plate(3, {F::High}, true, true, 8);
    KB_Body_Plate(4, {F::Bottom}, false, false, 9);
  } else {
    KB_Body_Plate(1, {F::Slope, F::Flat}, true, true, 6);
    KB_Body_Plate(2, {F::High}, false, false, 7);
    KB_Body_Plate(3, {F::Bottom}, false, true, 8);
  }
}

void KoubaiBox_KaikouSet(int16_t kase) {
  Kaikou_PosTable = {};
  // The faces lie on the band as the body plates lay them out: the working sizes with the correction
  // taken off, the low end present as the plates test it.
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double w = d.W1, l1 = d.L1, l2 = d.L2, c = d.C1, s = Dev5_KBoxSlope, a = Dev5_KBoxAngle;
  const bool low = l1 > 0;
  std::vector<KB_Entry> entries;
  switch (kase) {
    case 1:
      if (low) {
        entries = {{5, 0}, {1, l1}, {6, s + l1 + c}, {2, s + l1 + c + l2}};
      } else {
        entries = {{2, 0}, {1, w}, {6, s + w + c}};
      }
      break;
    case 2: entries = {{1, 0}, {6, s + c}}; break;
    case 3:
      entries = low ? std::vector<KB_Entry>{{2, 0}, {5, w}} : std::vector<KB_Entry>{{2, 0}};
      break;
    case 4:
      entries = low ? std::vector<KB_Entry>{{5, 0}, {1, l1}, {6, s + l1 + c}} : std::vector<KB_Entry>{{1, 0}};
      break;
    case 5:
      entries = low ? std::vector<KB_Entry>{{2, 0}} : std::vector<KB_Entry>{{6, 0}, {2, l2}};
      break;
    case 6: entries = {{low ? int16_t{5} : int16_t{1}, 0}}; break;
    case 7: entries = {{low ? int16_t{1} : int16_t{6}, 0}}; break;
    case 8: entries = {{low ? int16_t{6} : int16_t{2}, 0}}; break;
    case 9: entries = {{2, 0}}; break;
    default: return;
  }
  // A position on the top measured level from the low end, unrolled onto the strip: on the slope in its
  // true length, beyond it along the flat top.
  const auto unrolled = [&](double x) { return w - c >= x ? Div_Cos(x, a) : s + (x - (w - c)); };
  struct Rule {
    int16_t ref_x, ref_y, turn;
  };
  const auto rule = [](int16_t face) -> Rule {
    switch (face) {
      case 1: return {1, 1, -1};
      case 2: return {2, 2, -1};
      case 5: return {2, 1, 0};
      default: return {1, 2, 0};
    }
  };
  for (const KB_Entry& e : entries) {
    const auto f = static_cast<std::size_t>(e.face);
    for (std::size_t row = 0; row < Kaikou_List[f].size(); ++row) {
      const Kaikou_Rec& r = Kaikou_List[f][row];
      if (r.Keijyou_ID == 0) break;
      double x = 0, y = 0;
      switch (e.face) {
        case 1: x = r.Y, y = e.base + unrolled(r.X); break;
        case 2: x = r.Y2, y = e.base + r.X2; break;
        case 5: x = r.X2, y = e.base + r.Y; break;
        default: x = r.X, y = e.base + r.Y2; break;
      }
      Kaikou_PosTable[f][row] = {x, y};
    }
  }
  for (const KB_Entry& e : entries) {
    const Rule r = rule(e.face);
    Kaikou_Outline_Pos(e.face, r.ref_x, r.ref_y, r.turn);
  }
}

void Reset_Sloped_Box_State() {
  Dev5_KBoxSlope = Dev5_KBoxAngle = 0;
  Dev5_KBoxHontaiS.clear();
  Dev5_KBoxHontaiW.clear();
  Dev5_KBoxTunagiS.clear();
  Dev5_KBoxTunagiW.clear();
}

}  // namespace mrx6
