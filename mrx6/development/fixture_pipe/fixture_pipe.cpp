#include "mrx6/development/fixture_pipe/fixture_pipe.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/fixture_pipe/marking_texts.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/core/sizes_guard.h"
#include "mrx6/development/fixture_pipe/step_notch.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/fixture_pipe/sides.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace kigutan {

const std::string Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Seam_Double = "ﾊｾﾞﾀﾞﾌﾞﾙ";

bool Collar_End() { return Development_Joint(1) == Stored_In_Bend2; }

void Plate_Start() {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
}
double Contour_Start() { return Outline_Cnt - 3; }
void Plate_End(double start, const std::string& plate) {
  Tuma_Contour_Check(start, plate + " of the " + Tenkai_Shape);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}
// A collar profile that does not span its face leaves the top of the plate short or long of the corner.
// No share of the difference can be given to the lead or the tail on a guess: both are entered sizes of
// the collar's place on the face, so the item is refused with the spans the user must make agree.
void Profile_Spans_Or_Fail(const KiguTan_Face& f, int face) {
  if (std::fabs(f.lead + f.collar + f.tail - f.width) > 0.01) {
    throw Tenkai_Error(Tenkai_Msg::Collar_Span, Tenkai_Shape, face, f.lead + f.collar + f.tail, f.width);
  }
}

// The four faces of the stub; at a collar end each collar profile must span its face.
KiguTan_Faces Faces_Checked(const Size_View& s, bool collar) {
  const KiguTan_Faces faces = KiguTan_Faces_Of(s);
  if (collar) {
    for (int k = 1; k <= 4; ++k) Profile_Spans_Or_Fail(faces.f[k], k);
  }
  return faces;
}

// The plate's side seam up (start at the bottom band) or down (end at the band).
void Side_Up(double h, const std::string& cut, const std::string& seam, double C1) {
  Haze_EdgeR(0, h, Tuma_Cut_Square, cut, seam, h, C1, 0);
}
void Side_Down(double h, const std::string& cut, const std::string& seam, double C1) {
  Haze_EdgeR(0, -h, cut, Tuma_Cut_Square, seam, h, 0, C1);
}

// The band and top lines of the inner shape over a plate `width` wide.
void Kei_Band_And_Top(double width, double h, double C1) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  if (C1 > 0) {
    Kei_Move(0, C1);
    Kei_Across(width);
    Kei_Move(0, h - C1);
  } else {
    Kei_Move(0, h);
  }
  Kei_Across(width);
}
// The joint end across the top of a plate of two or more faces, face by face from its first side: single
// and double seams by turns (the first single), the cut `cut` at the plate's sides and the joint cut
// between faces; the first face's edge marked 2048, the last's 1024.
void Joint_End(const std::string& cut, std::initializer_list<double> widths) {
  Setu_Angle1 = Setu_Angle2 = 0;
  const std::size_t n = widths.size();
  std::size_t i = 0;
  for (const double w : widths) {
    const bool first = i == 0, last = i + 1 == n;
    Edge_Flag = first ? 2048 : last ? 1024 : 0;
    Setu_Edge(90, Setu_No1, i % 2 == 0 ? Seam_Single : Seam_Double, Setu_Angle1, Setu_Angle2,
              first ? cut : Tuma_Cut_Joint, last ? cut : Tuma_Cut_Joint, w);
    ++i;
  }
  Edge_Flag = 0;
}

// The inner shape closed back down the plate's first side h high, with its empty rib and fold groups.
void Kei_Close(double h) {
  Kei_Move(0, -h);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
}
void Kei_Profile(const KiguTan_Face& f) {
  Kei_Line(f.lead, f.rise);
  Kei_Move(f.collar, 0);
  Kei_Line(f.tail, -f.rise);
}

// ---- The offset stub.

struct Fure_Sizes {
  double W1, W2, W3, F1, F2, L1, S1, S2, C1, C2, C3, C4, C5, C6, T, B;
  double A, U, h, Fa, Fb, sT, sB, s1, s2;
};
Fure_Sizes Fure_Sizes_Of(const Size_View& s) {
  Fure_Sizes z{};
  z.W1 = s.W1, z.W2 = s.W2, z.W3 = s.W3, z.F1 = s.F1, z.F2 = s.F2, z.L1 = s.L1;
  z.S1 = s.S1, z.S2 = s.S2, z.C1 = s.C1, z.C2 = s.C2, z.C3 = s.C3, z.C4 = s.C4, z.C5 = s.C5;
  z.C6 = s.C6, z.T = s.Tenchi_Top, z.B = s.Tenchi_Bottom;
  z.A = TyokuSun_W1;
  z.U = z.S2 > z.A ? z.S2 - z.A : 0;
  z.h = (z.L1 - z.A) - z.U - z.S1;
  const bool wider_below = z.W1 >= z.W2;
  z.Fa = wider_below ? z.F1 : -z.F1;
  z.Fb = wider_below ? z.F2 : -z.F2;
  z.sT = std::sqrt(z.T * z.T + z.h * z.h);
  z.sB = std::sqrt(z.B * z.B + z.h * z.h);
  z.s1 = std::sqrt(z.h * z.h + z.F1 * z.F1);
  z.s2 = std::sqrt(z.h * z.h + z.F2 * z.F2);
  return z;
}

}  // namespace kigutan

KiguTan_Faces KiguTan_Faces_Of(const Size_View& s) {
  const double W1 = s.W1, H1 = s.H1, W2 = s.W2, H2 = s.H2;
  const double C2 = s.C2, C3 = s.C3, C4 = s.C4, C5 = s.C5;
  KiguTan_Faces f;
  f.f[1] = {H1, H2, C5, C4, C2};
  f.f[2] = {W1, W2, C2, C3, C4};
  f.f[3] = {H1, H2, C4, C5, C3};
  f.f[4] = {W1, W2, C3, C2, C5};
  return f;
}

void KiguTan_4Mai(const Size_View& s, const std::string& cut) {
  using namespace kigutan;
  const double W1 = s.W1, L1 = s.L1, C1 = s.C1, C2 = s.C2, C3 = s.C3, C4 = s.C4, C5 = s.C5,
               C6 = s.C6;
  const double A = Tyoku_Len1, h = L1 - A;
  const bool collar = Collar_End();
  // A negative band leaves out both side seams and the bottom, so nothing would close the plate.
  if (C1 < 0) {
    throw Tenkai_Error(Tenkai_Msg::Kigutan_Bottom_Band, Tenkai_Shape, C1);
  }
  const KiguTan_Faces faces = Faces_Checked(s, collar);
  for (int16_t n = 1; n <= 2; ++n) {
    const KiguTan_Face& f = faces.f[n == 1 ? 4 : 2];
    Plate_Start();
    const double start = Contour_Start();
    if (C1 == 0) Edge_Flag = 5120;
    Side_Up(h, cut, Seam_Single, C1);
    Edge_Flag = 0;
    double step = 0;
    if (collar) {
      Step_Notch7(W1, f.collar, f.lead, f.tail, f.rise, C6, 3072, step);
    } else {
      Setu_Angle1 = Setu_Angle2 = 0;
      Setu_Edge(90, Setu_No1, Seam_Single, Setu_Angle1, Setu_Angle2, cut, cut, W1);
    }
    if (C1 == 0) Edge_Flag = 4096;
    Side_Down(h, cut, Seam_Single, C1);
    Edge_Flag = 0;
    Outline_Add(-W1, 0, C1 > 0 ? 3072 : 0);
    Plate_End(start, "plate " + std::to_string(n));

    Kei_Band_And_Top(W1, h, C1);
    if (collar) {
      Kei_Profile(f);
    } else {
      Kei_Move(0, A);
      Kei_Move(W1, 0);
      Kei_Move(0, -A);
    }
    Kei_Close(h);
    Plate_Area(n) = h * W1 / 1000000 + (A > 0 ? A * W1 / 1000000 : 0) + step;
  }
  double plate_h = h;
  TumaIta_KiguTan(s, A, Setu_No1, plate_h, {1, C5, C4, C2, C6}, 1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  TumaIta_KiguTan(s, A, Setu_No1, plate_h, {1, C4, C5, C3, C6}, 2);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

void KiguTan_2Mai(const Size_View& s, const std::string& cut) {
  using namespace kigutan;
  const double W1 = s.W1, H1 = s.H1, L1 = s.L1, C1 = s.C1, C6 = s.C6;
  const double A = Tyoku_Len1, h = L1 - A, X = HazeCut_Table[2].ﾊｾﾞ抜きｶｯﾄ_ha2;
  const bool collar = Collar_End();
  const KiguTan_Faces faces = Faces_Checked(s, collar);
  for (int16_t n = 1; n <= 2; ++n) {
    const KiguTan_Face& fh = faces.f[n == 1 ? 1 : 3];
    const KiguTan_Face& fw = faces.f[n == 1 ? 2 : 4];
    Plate_Start();
    const double start = Contour_Start();
    Side_Up(h, cut, Seam_Single, C1);
    double step_h = 0, step_w = 0;
    if (collar) {
      Step_Notch7(H1, fh.collar, fh.lead, fh.tail, fh.rise, C6, 2048, step_h);
      Step_Notch7(W1, fw.collar, fw.lead, fw.tail, fw.rise, C6, 1024, step_w);
    } else {
      Joint_End(cut, {H1, W1});
    }
    Side_Down(h, cut, Seam_Double, C1);
    Haze_Edge_5Box(-W1, 0, 0, 1, C1, C1, 2048, W1);
    Haze_Edge_5Box(-H1, 0, 1, 0, C1, C1, 1024, H1);
    Plate_End(start, "plate " + std::to_string(n));

    // The fold between the H face and the W face starts X above the bottom.
    Kei_Band_And_Top(H1 + W1, h, C1);
    if (collar) {
      Kei_Profile(fh);
      Kei_Move(0, -(h - X));
      Kei_Line(0, h - X);
      Kei_Profile(fw);
    } else {
      Kei_Move(0, A);
      Kei_Move(H1, 0);
      Kei_Move(0, -A);
      Kei_Move(0, -(h - X));
      Kei_Line(0, h - X);
      Kei_Move(0, A);
      Kei_Move(W1, 0);
    }
    Kei_Close(h);
    Plate_Area(n) = (h - C1) * (H1 + W1) / 1000000 + (A > 0 ? (H1 + W1) * A / 1000000 : 0) + step_h + step_w;
  }
}

void KiguTan_1Mai(const Size_View& s, const std::string& cut) {
  using namespace kigutan;
  const double W1 = s.W1, H1 = s.H1, L1 = s.L1, C1 = s.C1, C6 = s.C6;
  const double A = Tyoku_Len1, h = L1 - A, X = HazeCut_Table[2].ﾊｾﾞ抜きｶｯﾄ_ha2;
  const bool collar = Collar_End();
  const KiguTan_Faces faces = Faces_Checked(s, collar);
  Plate_Start();
  const double start = Contour_Start();
  Side_Up(h, cut, Seam_Single, C1);
  double steps = 0;
  if (collar) {
    constexpr double flags[5] = {0, 2048, 0, 0, 1024};
    for (int k = 1; k <= 4; ++k) {
      const KiguTan_Face& f = faces.f[k];
      double step = 0;
      Step_Notch7(f.width, f.collar, f.lead, f.tail, f.rise, C6, flags[k], step);
      steps += step;
    }
  } else {
    Joint_End(cut, {H1, W1, H1, W1});
  }
  Side_Down(h, cut, Seam_Double, C1);
  Haze_Edge_5Box(-W1, 0, 0, 1, C1, C1, 2048, W1);
  Haze_Edge_5Box(-H1, 0, 1, 1, C1, C1, 0, H1);
  Haze_Edge_5Box(-W1, 0, 1, 1, C1, C1, 0, W1);
  Haze_Edge_5Box(-H1, 0, 1, 0, C1, C1, 1024, H1);
  Plate_End(start, "plate 1");

  Kei_Band_And_Top(2 * (W1 + H1), h, C1);
  for (int k = 1; k <= 4; ++k) {
    const KiguTan_Face& f = faces.f[k];
    if (collar) {
      Kei_Profile(f);
    } else {
      Kei_Move(0, A);
      Kei_Move(f.width, 0);
      if (k < 4) Kei_Move(0, -A);
    }
    if (k < 4) {
      Kei_Move(0, -(h - X));
      Kei_Line(0, h - X);
    }
  }
  Kei_Close(h);
  const double girth = 2 * (W1 + H1);
  Plate_Area(1) = girth * (h - C1) / 1000000 + (A > 0 ? girth * A / 1000000 : 0) + steps;
}

void Tenkai_KiguTan(const Size_View& s) {
  using namespace kigutan;
  Tenkai_ItemSetup(s);
  Tyoku_Len1 = FG_Siro[1].FG_W;
  Setu_No1 = 1;
  const std::string cut = Collar_End() ? Tuma_Cut_Square : Tuma_Cut_None;
  Sizes_Guarded([&] {
    switch (Kigu_Itadori) {
      case 1:
        KiguTan_4Mai(s, cut);
        break;
      case 2:
        KiguTan_2Mai(s, cut);
        break;
      case 3:
        KiguTan_1Mai(s, cut);
        break;
      default:
        break;
    }
  });
  Making_KiguTan(s);
}

void KiguTanFure_Cuts(const Size_View& s, const double& off) {
  const double W1 = s.W1, W2 = s.W2, F1 = s.F1, F2 = s.F2, S1 = s.S1, S2 = s.S2, C1 = s.C1;
  const bool collar = kigutan::Collar_End();
  const std::string E = Ear_Word(2);
  const std::string &S = Tuma_Cut_Square, &K = Tuma_Cut_Slope, &V = Tuma_Cut_V, &O = Tuma_Cut_None;
  const std::string N = "ハゼ勾配斜めカット";
  // The bottom straight is drawn seamed from 10 past its free run C1 on: a flared part above a seamed
  // straight goes on in its seam, one above a plain straight steps out square.
  const std::string& D = S1 - C1 >= 10 ? O : S;
  auto slot = [](int i) -> std::string& { return Cut_Slots[static_cast<std::size_t>(i)]; };
  auto by_end = [&](const std::string& a, const std::string& b) -> const std::string& { return collar ? a : b; };
  auto straight_word = [&](double F) -> const std::string& { return F != 0 ? K : off != 0 ? V : O; };
  const bool off_nz = off != 0;
  // A slanted side (offset F, the ends of unequal width): the end where the side flares out gets one word
  // and the other end the other, the upper end's word joined to the end-2 word when there is no straight.
  auto slant = [&](double F, int lower, int upper_slot) {
    const bool flaring = (F > 0 && W1 > W2) || (F < 0 && W1 < W2);
    slot(lower) = flaring ? N : K;
    const std::string& upper = flaring ? K : N;
    if (S2 > 0) slot(upper_slot) = upper;
    if (S2 == 0) slot(upper_slot) = by_end(upper, E);
  };

  // Lower left straight.
  if (S1 > 0) {
    slot(0) = S;
    slot(1) = straight_word(F1);
  }
  // Left slant: slot 2 its lower end, slot 3 its upper end.
  if (F1 != 0 && W1 != W2) {
    slant(F1, 2, 3);
  } else if (F1 == 0 && S1 >= 0 && S2 >= 0) {
    if (S1 > 0) {
      slot(2) = off_nz ? V : D;
    } else {
      slot(2) = S;
    }
    if (S2 > 0) {
      slot(3) = off_nz ? V : O;
    } else {
      slot(3) = off_nz ? by_end(S, E) : by_end(S, O);
    }
  }
  // Upper straights.
  if (S2 > 0) {
    slot(4) = straight_word(F1);
    slot(5) = by_end(S, O);
    slot(6) = by_end(S, O);
    slot(7) = straight_word(F2);
  }
  // Right slant: slot 8 its upper end, slot 9 its lower end.
  if (F2 != 0 && W1 != W2) {
    slant(F2, 9, 8);
  } else if (F2 == 0 && S1 >= 0 && S2 >= 0) {
    if (off_nz) {
      if (S2 == 0) {
        slot(8) = by_end(S, E);
      } else {
        slot(8) = S1 > 0 ? V : S;
      }
      slot(9) = S1 > 0 ? V : S;
    } else {
      slot(8) = S2 > 0 ? O : by_end(S, O);
      slot(9) = S1 > 0 ? D : S;
    }
  }
  // Lower right straight.
  if (S1 > 0) {
    slot(10) = straight_word(F2);
    slot(11) = S;
  }
}

void Tenkai_KiguTan_Fure(const Size_View& sizes) {
  using namespace kigutan;
  Tenkai_ItemSetup(sizes);
  Sizes_Guarded([&] {
    const Fure_Sizes z = Fure_Sizes_Of(sizes);
    Tyoku_Len1 = z.A;
    Setu_No1 = 1;
    const bool collar = Collar_End();
    const bool collar_shape = Tenkai_Shape == "器具短管ﾌﾚ内ﾋｮｯﾄｺ";
    // The collar's lead, tail, rise and step are entered on the collar shape only: the plain offset stub
    // joined 内ﾋｮｯﾄｺ has no profile to stand on its top, and its plates would not close.
    if (collar && !collar_shape) throw Tenkai_Error(Tenkai_Msg::Kigutan_Fure_Collar, Tenkai_Shape);
    const double lead = collar_shape ? z.C2 : 0, tail = collar_shape ? z.C5 : 0, step = collar_shape ? z.C4 : 0;
    // The top's span: the connection edge, or the collar profile.
    const double top = collar ? lead + z.W3 + tail : z.W2;
    if (std::fabs(z.Fa + top + z.Fb - z.W1) > 0.01) {
      throw Tenkai_Error(Tenkai_Msg::Kigutan_Open, Tenkai_Shape, top, z.Fa, z.Fb, z.W1);
    }
    const double x0 = z.Fa < 0 ? -z.Fa : 0;
    auto slot = [](int i) -> const std::string& { return Cut_Slots[static_cast<std::size_t>(i)]; };
    for (int16_t n = 1; n <= 2; ++n) {
      const double off = n == 1 ? z.T : z.B, s = n == 1 ? z.sT : z.sB;
      const double rise = collar_shape ? (n == 1 ? z.C6 : z.C3) : 0;
      const double VD1 = Vec_Deg(s, std::fabs(z.F1)), VD2 = Vec_Deg(s, std::fabs(z.F2));
      Cut_Slots_Clear();
      KiguTanFure_Cuts(sizes, off);

      Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
      const double start = Outline_Cnt;
      Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, x0, 0});
      if (z.S1 > 0) {
        Edge_Angle1 = 180;
        Edge_Angle2 = z.Fa < 0 ? VD1 - 180 : 180;
        if (z.C1 > 0) {
          if (z.S1 - z.C1 >= 10) {
            Haze_EdgeR(0, z.S1, slot(0), slot(1), Seam_Single, z.S1, z.C1, 0);
          } else {
            Outline_Add(0, z.S1, 2048);
          }
        } else if (z.C1 == 0) {
          Edge_Flag = 5120;
          Haze_EdgeR(0, z.S1, slot(0), slot(1), Seam_Single, z.S1, 0, 0);
          Edge_Flag = 0;
        }
      }
      Edge_Angle1 = z.Fa < 0 ? VD1 - 180 : 180;
      Edge_Angle2 = z.Fa > 0 ? VD1 - 180 : 180;
      if (z.S1 == 0) Edge_Flag = 5120;
      Haze_Edge(z.Fa, s, slot(2), slot(3), Seam_Single, std::sqrt(z.Fa * z.Fa + s * s));
      Edge_Flag = 0;
      if (z.U > 10) {
        Edge_Angle1 = z.Fa > 0 ? VD1 - 180 : 180;
        Edge_Angle2 = 180;
        Haze_Edge(0, z.U, slot(4), slot(5), Seam_Single, z.U);
      } else {
        Outline_Add(0, z.U, 0);
      }
      if (z.U > 10) {
        Setu_Cut1 = slot(5);
        Setu_Cut2 = slot(6);
      } else if (z.U > 0) {
        Setu_Cut1 = z.Fa != 0 || off != 0 ? Tuma_Cut_Square : Tuma_Cut_None;
        Setu_Cut2 = z.Fb != 0 || off != 0 ? Tuma_Cut_Square : Tuma_Cut_None;
      } else if (z.U == 0) {
        Setu_Cut1 = slot(3);
        Setu_Cut2 = slot(8);
      }
      double step_area = 0;
      if (collar) {
        // A short top straight beside an end in line (no cut at the top corner) carries end 1's seam on to
        // the top, which a connection edge turns but the raised profile does not: the seam ends square there
        // and the profile starts from the plate's edge, Fa across from its start.
        if (z.U > 0 && z.U <= 10 && Setu_Cut1 == Tuma_Cut_None) {
          const double across = Outline_Run_X(start) - z.Fa;
          if (std::fabs(across) > 1e-3) Outline_Add(-across, 0, 0);
        }
        if (n == 1) {
          Step_Notch20(z.W2, z.W3, lead, tail, rise, step, 3072, step_area);
        } else {
          Step_Notch7(z.W2, z.W3, lead, tail, rise, step, 3072, step_area);
        }
        // And the seam of an end in line on the other side starts again from the profile's end.
        if (z.U > 0 && z.U <= 10 && Setu_Cut2 == Tuma_Cut_None) Outline_Add(Haze_Siro, 0, 0);
      } else {
        const bool toward1 = (z.F1 > 0 && z.W1 > z.W2) || (z.F1 < 0 && z.W1 < z.W2);
        const bool toward2 = (z.F2 > 0 && z.W1 > z.W2) || (z.F2 < 0 && z.W1 < z.W2);
        Setu_Angle1 = z.U == 0 && toward1 ? VD1 : 0;
        Setu_Angle2 = z.U == 0 && toward2 ? VD2 : 0;
        Setu_Edge(90, Setu_No1, Seam_Single, Setu_Angle1, Setu_Angle2, Setu_Cut1, Setu_Cut2, z.W2);
      }
      if (z.U > 10) {
        Edge_Angle1 = 180;
        Edge_Angle2 = z.Fb > 0 ? VD2 - 180 : 180;
        Haze_Edge(0, -z.U, slot(6), slot(7), Seam_Single, z.U);
      } else {
        Outline_Add(0, -z.U, 0);
      }
      Edge_Angle1 = z.Fb > 0 ? VD2 - 180 : 180;
      Edge_Angle2 = z.Fb < 0 ? VD2 - 180 : 180;
      if (z.S1 == 0) Edge_Flag = 4096;
      Haze_Edge(z.Fb, -s, slot(8), slot(9), Seam_Single, std::sqrt(z.Fb * z.Fb + s * s));
      Edge_Flag = 0;
      if (z.S1 > 0) {
        Edge_Angle1 = z.Fb < 0 ? VD2 - 180 : 180;
        Edge_Angle2 = 180;
        if (z.C1 > 0) {
          if (z.S1 - z.C1 >= 10) {
            Haze_EdgeR(0, -z.S1, slot(10), slot(11), Seam_Single, z.S1, 0, z.C1);
          } else {
            Outline_Add(0, -z.S1, 1024);
          }
        } else if (z.C1 == 0) {
          Edge_Flag = 4096;
          Haze_EdgeR(0, -z.S1, slot(10), slot(11), Seam_Single, z.S1, 0, 0);
          Edge_Flag = 0;
        }
      }
      Outline_Add(-z.W1, 0, z.C1 > 0 ? 3072 : 0);
      Tuma_Contour_Check(start, "plate " + std::to_string(n) + " of the " + Tenkai_Shape);
      Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

      Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
      if (z.S1 > 0) {
        if (z.C1 > 0) {
          Kei_Move(0, z.C1);
          Kei_Across(z.W1);
          if (z.S1 > z.C1) {
            Kei_Move(0, z.S1 - z.C1);
            Kei_Across(z.W1);
          }
        } else if (z.C1 == 0) {
          Kei_Move(0, z.S1);
          Kei_Across(z.W1);
        }
      }
      Kei_Move(z.Fa, s);
      if (z.U > 0) {
        Kei_Across(z.W2);
        Kei_Move(0, z.U);
      }
      Kei_Across(z.W2);
      if (collar) {
        Kei_Line(lead, rise);
        Kei_Move(z.W3, 0);
        Kei_Line(tail, -rise);
      } else {
        Kei_Move(0, z.A);
        Kei_Move(z.W2, 0);
        Kei_Move(0, -z.A);
      }
      if (z.U > 0) Kei_Move(0, -z.U);
      Kei_Move(z.Fb, -s);
      if (z.S1 > 0) Kei_Move(0, -z.S1);
      Kei_Line(-z.W1, 0);
      Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
      Rib_Fold_Groups_Empty();

      std::vector<double> dx{0}, dy{0};
      auto add = [&](double x, double y) {
        dx.push_back(x);
        dy.push_back(y);
      };
      if (z.S1 > 0) add(0, z.S1);
      add(z.Fa, s);
      if (z.U > 0) add(0, z.U);
      add(z.W2, 0);
      if (z.U > 0) add(0, -z.U);
      add(z.Fb, -s);
      if (z.S1 > 0) add(0, -z.S1);
      add(-z.W1, 0);
      Plate_Area(n) = Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1)) / 1000000 +
                      (z.A > 0 ? z.A * z.W2 / 1000000 : 0) + step_area;
    }
    TumaIta_KiguTanFure(sizes, "Hidari", z.A, Setu_No1, z.S1, z.U, z.s1, {1, z.C6, z.C3, z.C2, z.C4});
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    TumaIta_KiguTanFure(sizes, "Migi", z.A, Setu_No1, z.S1, z.U, z.s2, {2, z.C6, z.C3, z.C5, z.C4});
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  });
  Making_KiguTan(sizes);
}

void Register_Tenkai_KiguTan() {
  Register_Tenkai("Tenkai_KiguTan", [](Tenkai_Args& a) { Tenkai_KiguTan(a.Sizes); });
  Register_Tenkai("Tenkai_KiguTan_Fure", [](Tenkai_Args& a) { Tenkai_KiguTan_Fure(a.Sizes); });
}

}  // namespace mrx6
