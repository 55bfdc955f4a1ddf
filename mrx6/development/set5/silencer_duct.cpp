#include "mrx6/development/set5/silencer_duct.h"

#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/set5/marking_texts.h"
#include "mrx6/development/set5/frame.h"

namespace mrx6 {

namespace {

// An end section this long or longer takes a tab on either side of the H plates.
constexpr double Tab_From = 10;
constexpr double Tab_Width = 15, Tab_Rise = 5;
// The H plates' transitions into the widened section: a run across, then a slant of this width.
constexpr double Slant = 7;


// The sizes of the plates: the developed end sections L2′ and L3′, the widened section Lm, the flange
// allowances G1 and G2 beyond the ends, and the margins drawn as bend lines.
struct Silencer_Lengths {
  double l2 = 0, l3 = 0, lm = 0, g1 = 0, g2 = 0;
  double fg1 = 0, ret1 = 0, fg2 = 0, ret2 = 0;
};

Silencer_Lengths Lengths() {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  Dev5.Len[1] = d.L1 - Dev5.TyokuSun1 - Dev5.TyokuSun2;
  Dev5.Len[2] = d.L2 - Dev5.TyokuSun1;
  Dev5.Len[3] = d.L3 - Dev5.TyokuSun2;
  Dev5.Len[4] = Dev5.Len[1] - Dev5.Len[2] - Dev5.Len[3];
  Silencer_Lengths s;
  s.l2 = Dev5.Len[2];
  s.l3 = Dev5.Len[3];
  s.lm = Dev5.Len[4];
  s.fg1 = FG_Siro[1].FG_W;
  s.ret1 = FG_Siro[1].FG_Kaesi;
  s.fg2 = FG_Siro[2].FG_W;
  s.ret2 = FG_Siro[2].FG_Kaesi;
  s.g1 = s.ret1 + s.fg1;
  s.g2 = s.ret2 + s.fg2;
  return s;
}

// One plate: the W plate (width W1, single seams, plain end sections and 45° transitions) or the H plate
// (width H1, double seams, tabs and slanted transitions), from the left end of its end-1 edge up the
// left side, across end 2 and down the right side.
void Silencer_Plate(int16_t number, bool h_plate, const Silencer_Lengths& s) {
  const Dev5_Dims_Rec& d = Dev5.Dims;
  const double s1 = d.S1;
  const double b = h_plate ? d.H1 : d.W1;
  const std::string seam = h_plate ? "ﾊｾﾞﾀﾞﾌﾞﾙ" : "ﾊｾﾞｼﾝｸﾞﾙ";
  const bool tab1 = s.l2 >= Tab_From, tab2 = s.l3 >= Tab_From;
  Dev5_Plate p(number);
  p.Start(s1, 0);
  if (h_plate) {
    p.Edge(0, s.g1);
    if (tab1) {
      p.Edge(-Tab_Width, 0);
      p.Edge(0, s.l2 - Tab_Rise);
      p.Edge(Tab_Width, Tab_Rise);
    } else {
      p.Edge(0, s.l2);
    }
    p.Edge(-(s1 - Slant), 0);
    p.Edge(-Slant, s1);
    p.Seam(0, s.lm, Tuma_Cut_Slope, Tuma_Cut_Slope, seam, s.lm);
    p.Edge(Slant, s1);
    p.Edge(s1 - Slant, 0);
    if (tab2) {
      p.Edge(-Tab_Width, Tab_Rise);
      p.Edge(0, s.l3 - Tab_Rise);
      p.Edge(Tab_Width, 0);
    } else {
      p.Edge(0, s.l3);
    }
    p.Edge(0, s.g2);
    p.Edge(b, 0, Dev5_Mark_Both);
    p.Edge(0, -s.g2);
    if (tab2) {
      p.Edge(Tab_Width, 0);
      p.Edge(0, -(s.l3 - Tab_Rise));
      p.Edge(-Tab_Width, -Tab_Rise);
    } else {
      p.Edge(0, -s.l3);
    }
    p.Edge(s1 - Slant, 0);
    p.Edge(Slant, -s1);
    p.Seam(0, -s.lm, Tuma_Cut_Slope, Tuma_Cut_Slope, seam, s.lm);
    p.Edge(-Slant, -s1);
    p.Edge(-(s1 - Slant), 0);
    if (tab1) {
      p.Edge(Tab_Width, -Tab_Rise);
      p.Edge(0, -(s.l2 - Tab_Rise));
      p.Edge(-Tab_Width, 0);
    } else {
      p.Edge(0, -s.l2);
    }
    p.Edge(0, -s.g1);
  } else {
    p.Edge(0, s.l2 + s.g1);
    p.Edge(-s1, s1);
    p.Seam(0, s.lm, Tuma_Cut_Slope, Tuma_Cut_Slope, seam, s.lm);
    p.Edge(s1, s1);
    p.Edge(0, s.l3 + s.g2);
    p.Edge(b, 0, Dev5_Mark_Both);
    p.Edge(0, -(s.l3 + s.g2));
    p.Edge(s1, -s1);
    p.Seam(0, -s.lm, Tuma_Cut_Slope, Tuma_Cut_Slope, seam, s.lm);
    p.Edge(-s1, -s1);
    p.Edge(0, -(s.l2 + s.g1));
  }
  p.Edge(-b, 0, Dev5_Mark_Both);
  p.Close();

  // The bend lines across the plate at the flange return and the flange beyond each end, at the inner
  // end of each end section and at both ends of the widened section; the sides drawn in part, the W
  // plate passing over its transitions and the far end section with the pen up.
  auto side = [&](double dx, double dy) {
    if (h_plate) {
      p.Draw(dx, dy);
    } else {
      p.Jump(dx, dy);
    }
  };
  auto across = [&](double width) {
    p.Draw(width, 0);
    p.Jump(-width, 0);
  };
  const double wide = 2 * s1 + b;
  p.Shape_Start(s1, 0);
  p.Draw(0, s.ret1);
  across(b);
  p.Draw(0, s.fg1);
  across(b);
  p.Draw(0, s.l2);
  across(b);
  side(-s1, s1);
  across(wide);
  p.Draw(0, s.lm);
  across(wide);
  side(s1, s1);
  across(b);
  side(0, s.l3);
  across(b);
  p.Draw(0, s.fg2);
  across(b);
  p.Draw(0, s.ret2);
  p.Jump(b, 0);
  p.Draw(0, -(s.l3 + s.g2));
  side(s1, -s1);
  p.Draw(0, -s.lm);
  side(-s1, -s1);
  side(0, -(s.l2 + s.g1));
  p.Jump(-b, 0);
  p.Shape_End();
}

}  // namespace

void Tenkai_SirentTankan(const Size_View& sizes) {
  Dev5_Start(sizes, Dev5_Entry::SirentTankan);
  const Silencer_Lengths s = Lengths();
  // A stored or imported item is not held to the entry check (L1 at least L2 + L3 + 30): end sections
  // longer than the duct would make plates whose sides run back over themselves.
  if (s.lm < 0) throw Tenkai_Error(Tenkai_Msg::Size_Below_Zero, "消音短管", "L1 − L2 − L3", s.lm);
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) Silencer_Plate(Dev5.Loop, false, s);
  for (Dev5.Loop = 1; Dev5.Loop <= 2; ++Dev5.Loop) Silencer_Plate(static_cast<int16_t>(Dev5.Loop + 2), true, s);
  Dev5_Part_End();
  Making_SyouonTankan(sizes);
}

}  // namespace mrx6
