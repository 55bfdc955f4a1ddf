#include "mrx6/development/hopper/paddle.h"

#include <array>
#include <cmath>
#include <functional>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/hopper/work_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace tuma_hagoita {

// The cut pairs of the strip's pieces, by piece number 1-14, as the chooser's caller hands them.
struct Cut_Pairs {
  std::array<std::string*, 15> sta{}, end{};
  void Set(int k, const std::string& s, const std::string& e) const {
    *sta[static_cast<std::size_t>(k)] = s;
    *end[static_cast<std::size_t>(k)] = e;
  }
  void Sta(int k, const std::string& s) const { *sta[static_cast<std::size_t>(k)] = s; }
  void End(int k, const std::string& e) const { *end[static_cast<std::size_t>(k)] = e; }
};

// The cut of a piece next to an S1 straight part that is drawn without seam allowance: square when those
// straights are plain moves, uncut when they carry their seam, none chosen for any other flag.
void NoHaze_Cut(int16_t nh, const std::function<void(const std::string&)>& put) {
  if (nh == 0) put(Tuma_Cut_None);
  if (nh == -1) put(Tuma_Cut_Square);
}

// The same where the piece was uncut before S1 drawn without seam was looked at: uncut for any flag but
// the plain one, so an unknown flag still leaves the S1 parts out and the contour check stops the plate.
const std::string& Beside_S1(int16_t nh) { return nh == -1 ? Tuma_Cut_Square : Tuma_Cut_None; }

// Side 1: the S1 part E1/E14 and the taper or step E2/E13, by the side's offset (F1) and its S1.
void Side1_Cuts(const Size_View& s, const Cut_Pairs& c, double t1, double t2, bool taper, bool step, const std::string& ear, bool k4,
                int16_t nh) {
  const std::string &sl = Tuma_Cut_Slope, &sk = Tuma_Cut_Skew, &sq = Tuma_Cut_Square, &v = Tuma_Cut_V,
                    &no = Tuma_Cut_None;
  if (s.F1 != 0 && t1 > 0) {
    c.Sta(1, no);
    c.End(14, no);
    if (taper) {
      const std::string& low = s.S2 == 0 && k4 ? sq : v;
      if (s.Tenchi_Top > 0) {
        c.End(1, sl);
        c.Set(2, sl, sk);
      }
      if (s.Tenchi_Top == 0) {
        c.End(1, v);
        c.Set(2, v, low);
      }
      if (s.Tenchi_Top < 0) {
        c.End(1, sl);
        c.Set(2, sk, sl);
      }
      if (s.Tenchi_Bottom < 0) {
        c.Set(13, sk, sl);
        c.Sta(14, sl);
      }
      if (s.Tenchi_Bottom == 0) {
        c.Set(13, low, v);
        c.Sta(14, v);
      }
      if (s.Tenchi_Bottom > 0) {
        c.Set(13, sl, sk);
        c.Sta(14, sl);
      }
    } else if (step) {
      c.End(1, v);
      c.Set(2, v, v);
      c.Set(13, v, v);
      c.Sta(14, v);
    }
  } else if (s.F1 != 0 && t1 == 0) {
    c.Set(2, ear, s.Tenchi_Top > 0 ? sk : s.Tenchi_Top == 0 ? v : sl);
    c.Set(13, s.Tenchi_Bottom < 0 ? sk : s.Tenchi_Bottom == 0 ? v : sl, ear);
  } else if (s.F1 == 0 && t1 > 0) {
    c.Sta(1, no);
    c.End(14, no);
    if (taper) {
      if (s.Tenchi_Top > 0) {
        c.End(1, sl);
        c.Set(2, sk, sl);
      }
      if (s.Tenchi_Top == 0 && t2 > 0) {
        c.End(1, no);
        NoHaze_Cut(nh, [&](const std::string& k) { c.Sta(2, k); });
        c.End(2, no);
      }
      if (s.Tenchi_Top == 0 && t2 == 0) {
        c.End(1, no);
        c.Sta(2, Beside_S1(nh));
        c.End(2, k4 ? sq : v);
      }
      if (s.Tenchi_Top < 0) {
        c.End(1, sl);
        c.Set(2, sl, sk);
      }
      if (s.Tenchi_Bottom < 0) {
        c.Set(13, sk, sl);
        c.Sta(14, sl);
      }
      if (s.Tenchi_Bottom == 0 && t2 > 0) {
        c.Sta(13, no);
        NoHaze_Cut(nh, [&](const std::string& k) { c.End(13, k); });
        c.Sta(14, no);
      }
      if (s.Tenchi_Bottom == 0 && t2 == 0) {
        c.Sta(13, k4 ? sq : v);
        c.End(13, Beside_S1(nh));
        c.Sta(14, no);
      }
      if (s.Tenchi_Bottom > 0) {
        c.Set(13, sl, sk);
        c.Sta(14, sl);
      }
    } else if (step) {
      c.Set(1, no, no);
      c.Set(14, no, no);
    }
  } else if (s.F1 == 0 && t1 == 0) {
    if (s.Tenchi_Top != 0) {
      c.Set(2, ear, sl);
    } else {
      c.Set(2, no, s.S2 > 0 ? no : v);
    }
    if (s.Tenchi_Bottom != 0) {
      c.Set(13, sl, ear);
    } else {
      c.Set(13, s.S2 > 0 ? no : v, no);
    }
  }
}

// The S2 parts and the crossing part: V notches at every bend that runs straight across, slope cuts where
// a flare leans the long edge.
void Middle_Cuts(const Size_View& s, const Cut_Pairs& c, double t1, double t2, bool step, int16_t nh) {
  const std::string &sl = Tuma_Cut_Slope, &v = Tuma_Cut_V, &no = Tuma_Cut_None;
  if (t2 > 0) {
    c.End(3, v);
    c.Set(4, v, v);
    c.Sta(5, v);
    c.End(10, v);
    c.Set(11, v, v);
    c.Sta(12, v);
    // A stepped side without an offset has no piece between its S1 part and its S2 part: the S2 part
    // meets S1 as the pieces beside an S1 part do.
    const bool by1 = step && t1 > 0 && s.F1 == 0, by2 = step && t1 > 0 && s.F2 == 0;
    c.Sta(3, s.Tenchi_Top != 0 ? sl : s.F1 != 0 ? v : by1 ? Beside_S1(nh) : no);
    c.End(5, s.Tenchi_Top != 0 ? sl : s.F2 != 0 ? v : by2 ? Beside_S1(nh) : no);
    c.End(12, s.Tenchi_Bottom != 0 ? sl : s.F1 != 0 ? v : by1 ? Beside_S1(nh) : no);
    c.Sta(10, s.Tenchi_Bottom != 0 ? sl : s.F2 != 0 ? v : by2 ? Beside_S1(nh) : no);
  } else if (t2 == 0) {
    c.Set(4, s.Tenchi_Top != 0 ? sl : v, s.Tenchi_Top != 0 ? sl : v);
    c.Set(11, s.Tenchi_Bottom != 0 ? sl : v, s.Tenchi_Bottom != 0 ? sl : v);
    // A stepped side without an offset has nothing between its S1 part and the crossing part: they
    // meet as that S1 part meets its neighbours.
    if (step && t1 > 0 && s.F1 == 0) {
      c.Sta(4, Beside_S1(nh));
      c.End(11, Beside_S1(nh));
    }
    if (step && t1 > 0 && s.F2 == 0) {
      c.End(4, Beside_S1(nh));
      c.Sta(11, Beside_S1(nh));
    }
  }
}

// Side 2: the taper or step E6/E9 and the S1 part E7/E8, by the side's offset (F2) and S1.
void Side2_Cuts(const Size_View& s, const Cut_Pairs& c, double t1, double t2, bool taper, bool step, const std::string& ear,
                int16_t nh) {
  const std::string &sl = Tuma_Cut_Slope, &sk = Tuma_Cut_Skew, &v = Tuma_Cut_V, &no = Tuma_Cut_None;
  if (s.F2 != 0 && t1 > 0) {
    if (taper) {
      c.End(7, no);
      c.Sta(8, no);
      if (s.Tenchi_Top > 0) {
        c.Set(6, sk, sl);
        c.Sta(7, sl);
      }
      if (s.Tenchi_Top == 0) {
        c.Set(6, v, v);
        c.Sta(7, v);
      }
      if (s.Tenchi_Top < 0) {
        c.Set(6, sl, sk);
        c.Sta(7, sl);
      }
      if (s.Tenchi_Bottom < 0) {
        c.End(8, sl);
        c.Set(9, sl, sk);
      }
      if (s.Tenchi_Bottom == 0) {
        c.End(8, v);
        c.Set(9, v, v);
      }
      if (s.Tenchi_Bottom > 0) {
        c.End(8, sl);
        c.Set(9, sk, sl);
      }
    } else if (step) {
      c.Set(6, v, sl);
      c.Sta(7, sl);
      c.End(8, sl);
      c.Set(9, sl, v);
    }
  } else if (s.F2 != 0 && t1 == 0) {
    c.Set(6, s.Tenchi_Top > 0 ? sk : s.Tenchi_Top == 0 ? v : sl, ear);
    c.Set(9, ear, s.Tenchi_Bottom < 0 ? sk : s.Tenchi_Bottom == 0 ? v : sl);
  } else if (s.F2 == 0 && t1 > 0) {
    if (taper) {
      c.End(7, no);
      c.Sta(8, no);
      if (s.Tenchi_Top > 0) {
        c.Set(6, sk, sl);
        c.Sta(7, sl);
      }
      // Beside side 2's S1 part, as beside side 1's: square where that part is a plain move.
      if (s.Tenchi_Top == 0 && t2 > 0) {
        c.Sta(6, no);
        c.End(6, Beside_S1(nh));
        c.Sta(7, no);
      }
      if (s.Tenchi_Top == 0 && t2 == 0) {
        c.Sta(6, v);
        c.End(6, Beside_S1(nh));
        c.Sta(7, no);
      }
      if (s.Tenchi_Top < 0) {
        c.Set(6, sl, sk);
        c.Sta(7, sl);
      }
      if (s.Tenchi_Bottom < 0) {
        c.End(8, sl);
        c.Set(9, sl, sk);
      }
      if (s.Tenchi_Bottom == 0 && t2 > 0) {
        c.End(8, no);
        c.Sta(9, Beside_S1(nh));
        c.End(9, no);
      }
      if (s.Tenchi_Bottom == 0 && t2 == 0) {
        c.End(8, no);
        c.Sta(9, Beside_S1(nh));
        c.End(9, v);
      }
      if (s.Tenchi_Bottom > 0) {
        c.End(8, sl);
        c.Set(9, sk, sl);
      }
    } else if (step) {
      c.Sta(7, no);
      c.End(8, no);
    }
  } else if (s.F2 == 0 && t1 == 0) {
    if (s.Tenchi_Top > 0) c.Set(6, sk, ear);
    if (s.Tenchi_Top < 0) c.Set(6, sl, ear);
    if (s.Tenchi_Top == 0) c.Set(6, s.S2 > 0 ? no : v, no);
    if (s.Tenchi_Bottom < 0) c.Set(9, ear, sk);
    if (s.Tenchi_Bottom > 0) c.Set(9, ear, sl);
    if (s.Tenchi_Bottom == 0) c.Set(9, no, s.S2 > 0 ? no : v);
  }
}

}  // namespace tuma_hagoita

void TumaHaze_Hagoita(const Size_View& s, double Tyoku1, double Tyoku2, Tuma_Cuts& cuts) {
  using namespace tuma_hagoita;
  const Cut_Pairs c{{nullptr, &cuts.TumaCut1_Sta, &cuts.TumaCut2_Sta, &cuts.TumaCut3_Sta, &cuts.TumaCut4_Sta,
                     &cuts.TumaCut5_Sta, &cuts.TumaCut6_Sta, &cuts.TumaCut7_Sta, &cuts.TumaCut8_Sta,
                     &cuts.TumaCut9_Sta, &cuts.TumaCut10_Sta, &cuts.TumaCut11_Sta, &cuts.TumaCut12_Sta,
                     &cuts.TumaCut13_Sta, &cuts.TumaCut14_Sta},
                    {nullptr, &cuts.TumaCut1_End, &cuts.TumaCut2_End, &cuts.TumaCut3_End, &cuts.TumaCut4_End,
                     &cuts.TumaCut5_End, &cuts.TumaCut6_End, &cuts.TumaCut7_End, &cuts.TumaCut8_End,
                     &cuts.TumaCut9_End, &cuts.TumaCut10_End, &cuts.TumaCut11_End, &cuts.TumaCut12_End,
                     &cuts.TumaCut13_End, &cuts.TumaCut14_End}};
  const double sum = s.S1 + s.S2;
  const bool taper = sum < s.L1, step = sum == s.L1;
  // A slanted piece that meets a connection end directly is cut along its slope when the double seam
  // carries ears (ミミ付, ミミ半分), square otherwise.
  const std::string& ear = Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  const bool k4 = TumaIta_Bunkatu == 4;
  Side1_Cuts(s, c, Tyoku1, Tyoku2, taper, step, ear, k4, Corner_RightCut_W[1]);
  Middle_Cuts(s, c, Tyoku1, Tyoku2, step, Corner_RightCut_W[1]);
  Side2_Cuts(s, c, Tyoku1, Tyoku2, taper, step, ear, Corner_RightCut_W[1]);
}

double Hagoita_Args::L2(const Size_View& s) const {
  return s.W2 + MageHosei;
}

Hagoita_Case Hagoita_Case_Now(const Size_View& s) {
  return s.S1 + s.S2 == s.L1 ? Hagoita_Case::Step : Hagoita_Case::Taper;
}

void Hagoita_Prepare(const Size_View& s, Hagoita_Args& a) {
  if (s.S1 + s.S2 > s.L1) {
    throw Tenkai_Error(Tenkai_Msg::End_Plate_Straights, Development_Item().shape, s.S1, s.S2, s.L1);
  }
  if (Rib_Ari == -1 && Rib_Pitch_Count > HopRib_Ribs()) {
    throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Development_Item().shape, Rib_Pitch_Count, HopRib_Ribs());
  }
  TumaCut_Clear();
  Tuma_Cuts cuts = Tuma_Cuts::Now();
  TumaHaze_Hagoita(s, a.Tyoku1, a.Tyoku2, cuts);
  cuts.Keep();
  a.TaperLen = s.L1 - a.Tyoku1 - a.Tyoku2 - a.SetuTyoku1 - a.SetuTyoku2;
  Hop_Ang1 = Atn_Deg(a.TaperLen, std::fabs(s.F1));
  Hop_Ang2 = Atn_Deg(a.TaperLen, std::fabs(s.F2));
  Edge_Flag = 0;
}

void Hagoita_Angles(const Size_View& sz, int k, const Hagoita_Args& a) {
  // The lean of each slanted part against the strip, 0 where the side has no slanted length.
  const double t1a = a.Slope1 > 0 ? Vec_Deg(a.Slope1, std::fabs(sz.Tenchi_Top)) : 0;
  const double t2a = a.Slope2 > 0 ? Vec_Deg(a.Slope2, std::fabs(sz.Tenchi_Top)) : 0;
  const double t1b = a.Slope1 > 0 ? Vec_Deg(a.Slope1, std::fabs(sz.Tenchi_Bottom)) : 0;
  const double t2b = a.Slope2 > 0 ? Vec_Deg(a.Slope2, std::fabs(sz.Tenchi_Bottom)) : 0;
  // The crossing part meets both slanted parts directly when there is no S2, whatever their lengths.
  const bool cross_a = a.Tyoku2 == 0 && sz.Tenchi_Top < 0, cross_b = a.Tyoku2 == 0 && sz.Tenchi_Bottom > 0;
  const double u1a = cross_a ? 180 - Vec_Deg(a.Slope1, std::fabs(sz.Tenchi_Top)) : 180;
  const double u2a = cross_a ? 180 - Vec_Deg(a.Slope2, std::fabs(sz.Tenchi_Top)) : 180;
  const double u2b = cross_b ? 180 - Vec_Deg(a.Slope2, std::fabs(sz.Tenchi_Bottom)) : 180;
  const double u1b = cross_b ? 180 - Vec_Deg(a.Slope1, std::fabs(sz.Tenchi_Bottom)) : 180;
  auto w = [](bool c, double t) { return c ? 180 - t : 180.0; };
  double s = 180, e = 180;
  switch (k) {
    case 1:
      e = w(sz.Tenchi_Top > 0, t1a);
      break;
    case 2:
      s = w(sz.Tenchi_Top > 0, t1a), e = w(sz.Tenchi_Top < 0, t1a);
      break;
    case 3:
      s = w(sz.Tenchi_Top < 0, t1a);
      break;
    case 4: s = u1a, e = u2a; break;
    case 5:
      e = w(sz.Tenchi_Top < 0, t2a);
      break;
    case 6:
      s = w(sz.Tenchi_Top < 0, t2a), e = w(sz.Tenchi_Top > 0, t2a);
      break;
    case 7:
      s = w(sz.Tenchi_Top > 0, t2a);
      break;
    case 8:
      e = w(sz.Tenchi_Bottom < 0, t2b);
      break;
    case 9:
      s = w(sz.Tenchi_Bottom < 0, t2b), e = w(sz.Tenchi_Bottom > 0, t2b);
      break;
    case 10:
      s = w(sz.Tenchi_Bottom > 0, t2b);
      break;
    case 11: s = u2b, e = u1b; break;
    case 12:
      e = w(sz.Tenchi_Bottom > 0, t1b);
      break;
    case 13:
      s = w(sz.Tenchi_Bottom > 0, t1b), e = w(sz.Tenchi_Bottom < 0, t1b);
      break;
    case 14:
      s = w(sz.Tenchi_Bottom < 0, t1b);
      break;
    default: break;
  }
  Edge_Angle1 = s;
  Edge_Angle2 = e;
}

namespace tuma_hagoita {

// A seam piece along (dx, dy) of `length`; a piece of an S1 straight drawn without seam is a plain move.
void Seam(double dx, double dy, const std::string& cs, const std::string& ce, double length) {
  Haze_Edge(dx, dy, cs, ce, Tuma_Seam_Double, length);
}

// An S1 straight: seamed, a plain move when drawn without seam, nothing for any other flag (the contour
// check then stops the plate).
void S1_Piece(double dy, const std::string& cs, const std::string& ce, double length) {
  const int16_t nh = Corner_RightCut_W[1];
  if (nh == 0) Seam(0, dy, cs, ce, length);
  if (nh == -1) Outline_Add(0, dy, 0);
}

}  // namespace tuma_hagoita

void Hagoita_Piece(const Size_View& s, int k, const Hagoita_Args& a, const std::string* cutSta, const std::string* cutEnd) {
  using namespace tuma_hagoita;
  const double f8 = std::fabs(s.F1), f9 = std::fabs(s.F2);
  const bool taper = Hagoita_Case_Now(s) == Hagoita_Case::Taper;
  const int16_t nh = Corner_RightCut_W[1];
  const std::string& cs = cutSta ? *cutSta : TumaCut_Sta_Of(k);
  const std::string& ce = cutEnd ? *cutEnd : TumaCut_End_Of(k);
  const double t1 = a.Tyoku1, t2 = a.Tyoku2, l2 = a.L2(s);
  Hagoita_Angles(s, k, a);
  switch (k) {
    case 1:
    case 7:
      if (t1 > 0) S1_Piece(t1, cs, ce, t1);
      break;
    case 8:
    case 14:
      if (t1 > 0) S1_Piece(-t1, cs, ce, t1);
      break;
    case 3:
    case 5:
      if (t2 > 0) Seam(0, t2, cs, ce, t2);
      break;
    case 10:
    case 12:
      if (t2 > 0) Seam(0, -t2, cs, ce, t2);
      break;
    case 4: Seam(0, l2, cs, ce, l2); break;
    case 11: Seam(0, -l2, cs, ce, l2); break;
    case 2:
      if (taper) {
        Seam(-s.Tenchi_Top, a.Slope1, cs, ce, a.Edge1A);
      } else if (f8 > 0) {
        if (nh == 0) Seam(0, f8, cs, ce, f8);
        if (nh == -1) Seam(0, f8, Tuma_Cut_Slope, Tuma_Cut_V, f8);
      }
      break;
    case 13:
      if (taper) {
        Seam(s.Tenchi_Bottom, -a.Slope1, cs, ce, a.Edge1B);
      } else if (f8 > 0) {
        if (nh == 0) Seam(0, -f8, cs, ce, f8);
        if (nh == -1) Seam(0, -f8, Tuma_Cut_V, Tuma_Cut_Slope, f8);
      }
      break;
    case 6:
      if (taper) {
        Seam(s.Tenchi_Top, a.Slope2, cs, ce, a.Edge2A);
      } else if (f9 > 0) {
        Seam(0, f9, cs, ce, f9);
      }
      break;
    case 9:
      if (taper) {
        Seam(-s.Tenchi_Bottom, -a.Slope2, cs, ce, a.Edge2B);
      } else if (f9 > 0) {
        Seam(0, -f9, cs, ce, f9);
      }
      break;
    default: break;
  }
}

// An S1 part drawn without seam runs along the plate's edge, so connection end 1 beside it starts and ends
// there, cut square, whether or not the side has an offset: uncut, the end stood out by the seam
// allowance on each side and the pieces between the two ends came out 20 wider than the plate.
void Hagoita_Bottom_Cuts(const Hagoita_Args& a) {
  SetuCut_B_Sta = a.Tyoku1 > 0 ? TumaCut14_End : TumaCut13_End;
  SetuCut_B_End = a.Tyoku1 > 0 ? TumaCut1_Sta : TumaCut2_Sta;
  if (Corner_RightCut_W[1] == -1) SetuCut_B_Sta = SetuCut_B_End = Tuma_Cut_Square;
}

void Hagoita_Top_Cuts(const Hagoita_Args& a) {
  SetuCut_B_Sta = a.Tyoku1 > 0 ? TumaCut7_End : TumaCut6_End;
  SetuCut_B_End = a.Tyoku1 > 0 ? TumaCut8_Sta : TumaCut9_Sta;
  if (Corner_RightCut_W[1] == -1) SetuCut_B_Sta = SetuCut_B_End = Tuma_Cut_Square;
}

void Hagoita_Top_Edge(const Size_View& s, const Hagoita_Args& a) {
  // The corners lean as the slanted parts of side 2 do.
  Setu_Ang1 = a.Slope2 > 0 ? 90 - Vec_Deg(std::fabs(s.Tenchi_Top), a.Slope2) : 0;
  Setu_Ang2 = a.Slope2 > 0 ? 90 - Vec_Deg(std::fabs(s.Tenchi_Bottom), a.Slope2) : 0;
  Hagoita_Top_Cuts(a);
  Setu_Edge(90, a.SetuNo1, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, SetuCut_B_Sta, SetuCut_B_End, s.H1);
}

void Hagoita_Bottom_Edge(const Size_View& s, const Hagoita_Args& a) {
  // Signed: the lean of side 1's slanted edges on either long edge.
  const bool taper = Hagoita_Case_Now(s) == Hagoita_Case::Taper;
  Setu_Ang1 = taper ? Vec_Deg(-a.Slope1, -s.Tenchi_Top) - 180 : 0;
  Setu_Ang2 = taper ? Vec_Deg(-a.Slope1, s.Tenchi_Bottom) - 180 : 0;
  Hagoita_Bottom_Cuts(a);
  Setu_Edge(270, a.SetuNo1, Tuma_Seam_Double, Setu_Ang2, Setu_Ang1, SetuCut_B_Sta, SetuCut_B_End, s.H1);
}

void Hagoita_Face_Place(const Size_View& s, int16_t face, double ofs, double haze, const Hagoita_Args& a) {
  const auto f = static_cast<std::size_t>(face);
  const double t1 = a.Tyoku1, t2 = a.Tyoku2, taper = a.TaperLen;
  for (Tuma_KaikouNo = 0; Tuma_KaikouNo <= 9; ++Tuma_KaikouNo) {
    const Kaikou_Rec& r = Kaikou_List[f][static_cast<std::size_t>(Tuma_KaikouNo)];
    if (r.Keijyou_ID == 0) break;
    if (face == 3) {
      // Side 1, measured from connection end 1 across from the X2 side; on the taper the axial distance
      // is stretched onto the slanted side.
      Tuma_KaikouX = haze + r.X2;
      Tuma_KaikouPos = r.Y - a.SetuTyoku1;
      if (r.Y <= s.S1) {
        Tuma_KaikouY = Tuma_KaikouPos + ofs;
      } else if (r.Y <= s.S1 + taper) {
        Tuma_KaikouY = ofs + t1 + Div_Sin(Tuma_KaikouPos - t1, Hop_Ang1);
      } else {
        Tuma_KaikouY = ofs + t1 + a.Slope1 + (Tuma_KaikouPos - t1 - taper);
      }
    } else if (face == 5) {
      // The crossing part, turned a quarter.
      Tuma_KaikouX = haze + r.Y2;
      Tuma_KaikouY = ofs + r.X2;
    } else {
      // Side 2, measured from the far end.
      Tuma_KaikouX = haze + r.X;
      if (r.Y <= s.S1) {
        Tuma_KaikouY = ofs + t2 + a.Slope2 + (s.S1 - r.Y);
      } else if (r.Y <= s.S1 + taper) {
        Tuma_KaikouY = ofs + t2 + Div_Sin(r.Y2 - t2, Hop_Ang2);
      } else {
        Tuma_KaikouY = ofs + r.Y2;
      }
    }
    Kaikou_PosTable[f][static_cast<std::size_t>(Tuma_KaikouNo)] = {Tuma_KaikouX, Tuma_KaikouY};
  }
}

void Hagoita_Side1_Folds(const Hagoita_Args& a, bool taper, double f8, double t1, double t2, double s1, double s3,
                         double s52, double s53) {
  if (!taper && f8 > 0) {
    Kei_Move(0, t1);
    Kei_Across(s1);
    Kei_Move(0, f8);
    Kei_Across(s3);
    Kei_Move(0, t2);
    Kei_Move(s3, 0);
    Kei_Move(0, -t2);
    Kei_Move(0, -f8);
    Kei_Move(0, -t1);
  } else if (!taper) {
    Kei_Move(0, t1 + t2);
    Kei_Move(s3, 0);
    Kei_Move(0, -(t1 + t2));
  } else {
    if (t1 > 0) {
      Kei_Move(0, t1);
      Kei_Across(s1);
    }
    Kei_Move(-s52, a.Slope1);
    Kei_Move(s3, 0);
    // The top of the taper is a fold only where S2 follows; otherwise it is the cut.
    if (t2 > 0) {
      Kei_Line(-s3, 0);
      Kei_Move(0, t2);
      Kei_Move(s3, 0);
      Kei_Move(0, -t2);
    }
    Kei_Move(s53, -a.Slope1);
    if (t1 > 0) Kei_Move(0, -t1);
  }
}

namespace tuma_hagoita {

// One side's inner-shape run, walked up from the crossing part: the straight and the width next to it,
// the straight and the width at its far end, the offset fold between them on a straight side, and on a
// taper the slope and the way it leans (side 1 towards -x, side 2 towards +x). The two sides are mirror
// images of one walk.
struct Side_Walk {
  double near_straight, near_width, far_straight, far_width, fold, slope;
  int lean;
};

Side_Walk Side_Of(const Size_View& s, int side, const Hagoita_Args& a) {
  const double t1 = a.Tyoku1, t2 = a.Tyoku2;
  if (side == 1) return {t1, s.H1, t2, s.H2, std::fabs(s.F1), a.Slope1, -1};
  return {t2, s.H2, t1, s.H1, std::fabs(s.F2), a.Slope2, 1};
}

void Kei_Side_Up(const Size_View& s, const Side_Walk& w) {
  if (Hagoita_Case_Now(s) == Hagoita_Case::Taper) {
    if (w.near_straight > 0) {
      Kei_Move(0, w.near_straight);
      Kei_Across(w.near_width);
    }
    Kei_Move(w.lean * s.Tenchi_Top, w.slope);
    Kei_Across(w.far_width);
    if (w.far_straight > 0) {
      Kei_Move(0, w.far_straight);
      Kei_Across(w.far_width);
    }
  } else if (w.fold > 0) {
    Kei_Move(0, w.near_straight);
    Kei_Across(w.near_width);
    Kei_Move(0, w.fold);
    Kei_Across(w.far_width);
    Kei_Move(0, w.far_straight);
    Kei_Across(w.far_width);
  } else {
    Kei_Move(0, w.near_straight + w.far_straight);
    Kei_Across(w.far_width);
  }
}

// The same side walked back down, far end first: moves only.
void Kei_Side_Down(const Size_View& s, const Side_Walk& w) {
  if (Hagoita_Case_Now(s) == Hagoita_Case::Taper) {
    if (w.far_straight > 0) Kei_Move(0, -w.far_straight);
    Kei_Move(-w.lean * s.Tenchi_Bottom, -w.slope);
    if (w.near_straight > 0) Kei_Move(0, -w.near_straight);
  } else if (w.fold > 0) {
    Kei_Move(0, -w.far_straight);
    Kei_Move(0, -w.fold);
    Kei_Move(0, -w.near_straight);
  } else {
    Kei_Move(0, -(w.near_straight + w.far_straight));
  }
}

}  // namespace tuma_hagoita

void Hagoita_Kei_Side1_Up(const Size_View& s, const Hagoita_Args& a) { tuma_hagoita::Kei_Side_Up(s, tuma_hagoita::Side_Of(s, 1, a)); }
void Hagoita_Kei_Side2_Up(const Size_View& s, const Hagoita_Args& a) { tuma_hagoita::Kei_Side_Up(s, tuma_hagoita::Side_Of(s, 2, a)); }

void Hagoita_Kei_Top_Joint(const Size_View& s, const Hagoita_Args& a) {
  Kei_Move(0, a.SetuTyoku1);
  Kei_Move(s.H1, 0);
  Kei_Move(0, -a.SetuTyoku1);
}

void Hagoita_Kei_Side2_Down(const Size_View& s, const Hagoita_Args& a) { tuma_hagoita::Kei_Side_Down(s, tuma_hagoita::Side_Of(s, 2, a)); }
void Hagoita_Kei_Side1_Down(const Size_View& s, const Hagoita_Args& a) { tuma_hagoita::Kei_Side_Down(s, tuma_hagoita::Side_Of(s, 1, a)); }

void Hagoita_Kei_Bottom(const Size_View& s, const Hagoita_Args& a) {
  Kei_End_Straight(-s.H1, -a.SetuTyoku1);
}

namespace tuma_hagoita {

// Rib lines 1..count alternately from the first long edge (odd) and the second (even).
void Rib_Zigzag(const HopRib_Table& p1, const HopRib_Table& p2, int plate, int16_t count) {
  for (Tuma_Idx = 1; Tuma_Idx <= count; ++Tuma_Idx) {
    const TumaRib_Rec& p = p1[HopRib_Index(Tuma_Idx, plate)];
    const TumaRib_Rec& q = p2[HopRib_Index(Tuma_Idx, plate)];
    Rib_Zigzag_Line(Tuma_Idx, p, q);
  }
}

}  // namespace tuma_hagoita

void Hagoita_Rib_Run(int count, double dx, double dy, double width) {
  for (int j = 1; j <= count; ++j) {
    if (j == 1) {
      Rib_Move(dx, dy);
    } else {
      Rib_Move(0, 300);
    }
    Rib_Line(j % 2 == 1 ? width : -width, 0);
  }
}

void Hagoita_Ribs_Side1() { tuma_hagoita::Rib_Zigzag(HopRib_Pt1, HopRib_Pt2, 1, Rib_Pitch_Count); }

void Hagoita_Ribs_Side2(const Size_View& s, const Hagoita_Args& a) {
  const int16_t r = Rib_Pitch_Count;
  const double w = a.Slope2 + a.Tyoku1 + a.Tyoku2;
  for (int16_t k = 1; k <= r; ++k) {
    const auto o = static_cast<int16_t>(r + 1 - k);
    const TumaRib_Rec& p = HopRib_Pt1[HopRib_Index(o, 2)];
    const TumaRib_Rec& q = HopRib_Pt2[HopRib_Index(o, 2)];
    HopRibRev_Pt1[HopRib_Index(k, 2)] = {s.Tenchi_Top + p.X, w - p.Y, 0, 0};
    HopRibRev_Pt2[HopRib_Index(k, 2)] = {s.Tenchi_Bottom - s.H1 + s.H2 + q.X, w - q.Y, 0, 0};
  }
  for (HopRib_Table* t : {&HopRibRev_Pt1, &HopRibRev_Pt2}) {
    for (int16_t k = 1; k <= r; ++k) {
      TumaRib_Rec& c = (*t)[HopRib_Index(k, 2)];
      const TumaRib_Rec prev = k == 1 ? TumaRib_Rec{} : (*t)[HopRib_Index(k - 1, 2)];
      c.dX = c.X - prev.X;
      c.dY = c.Y - prev.Y;
    }
  }
  tuma_hagoita::Rib_Zigzag(HopRibRev_Pt1, HopRibRev_Pt2, 2, r);
}

void TumaIta_Hagoita_1Mai(const Size_View& s, const Hagoita_Args& args) {
  Hagoita_Args a = args;  // the taper length is worked out anew into a copy
  Hagoita_Prepare(s, a);
  const double l2 = a.L2(s);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  // The openings measure across from the bottom end's start corner, on its allowance when it is uncut.
  Hagoita_Bottom_Cuts(a);
  const double haze = SetuCut_B_End == Tuma_Cut_None ? HazeSiro_W : 0;
  const double in52 = s.Tenchi_Top < 0 ? -s.Tenchi_Top : 0;
  if (Development_Item().shape == "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ") {
    // The louvre face sits on side 1 where its S2 part begins.
    Kaikou_Outline(1, in52 + haze, a.Tyoku1 + a.Slope1, 1, 2, 0);
  } else if (Development_Item().shape == "ﾊｺﾞｲﾀ") {
    Tuma_Kaikou_Clear();
    Hop_KaikouFaceCnt[0] = 3;
    const double side1 = a.Slope1 + a.Tyoku1 + a.Tyoku2;
    Tuma_KaikouFace[1] = {3, 2, 1, 0};
    Tuma_KaikouOfs[1] = 0;
    Tuma_KaikouHaze[1] = haze;
    Tuma_KaikouFace[2] = {5, 2, 2, -1};
    Tuma_KaikouOfs[2] = side1;
    Tuma_KaikouHaze[2] = in52 + haze;
    Tuma_KaikouFace[3] = {4, 1, 2, 0};
    Tuma_KaikouOfs[3] = side1 + s.W2;
    Tuma_KaikouHaze[3] = haze;
    for (int row = 1; row <= 3; ++row) {
      const auto r = static_cast<std::size_t>(row);
      Hagoita_Face_Place(s, Tuma_KaikouFace[r].Face, Tuma_KaikouOfs[r], Tuma_KaikouHaze[r], a);
    }
    for (Hop_KaikouFaceCnt[1] = 1; Hop_KaikouFaceCnt[1] <= 3; ++Hop_KaikouFaceCnt[1]) {
      const Tuma_KaikouFace_Rec& f = Tuma_KaikouFace[static_cast<std::size_t>(Hop_KaikouFaceCnt[1])];
      Kaikou_Outline_Pos(f.Face, f.SideX, f.SideY, f.Turn);
    }
  }

  const double start = Outline_Cnt;
  const double x0 = s.Tenchi_Top > 0 ? s.Tenchi_Top : 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, x0, 0});
  for (int k = 1; k <= 7; ++k) Hagoita_Piece(s, k, a);
  Hagoita_Top_Edge(s, a);
  for (int k = 8; k <= 14; ++k) Hagoita_Piece(s, k, a);
  Hagoita_Bottom_Edge(s, a);
  Tuma_Contour_Check(start, "end plate of " + Development_Item().shape);

  // Fold lines at every bend and both ends, from the bottom end's start corner.
  const double xs = x0 + (SetuCut_B_End == Tuma_Cut_None ? HazeSiro_W : 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, xs, 0});
  Hagoita_Kei_Side1_Up(s, a);
  Kei_Move(0, l2);
  Kei_Across(s.H2);
  Hagoita_Kei_Side2_Up(s, a);
  Hagoita_Kei_Top_Joint(s, a);
  Hagoita_Kei_Side2_Down(s, a);
  Kei_Move(0, -l2);
  Hagoita_Kei_Side1_Down(s, a);
  Hagoita_Kei_Bottom(s, a);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, xs, 0});
    Hagoita_Ribs_Side1();
    // The crossing part's own ribs at the 300 pitch, centred on it, reached from side 1's last rib.
    const int16_t n = Hagoita_Cross_RibCount(s);
    const double m = n > 0 ? (l2 - (n * 300.0 - 300)) / 2 : l2;
    const int16_t r = Rib_Pitch_Count;
    const double c = a.Slope1 + a.Tyoku1 + a.Tyoku2;
    double ax = 0, ay = 0;
    if (r % 2 == 0) {
      ay = c - HopRib_Pt1[HopRib_Index(r, 1)].Y;
    } else {
      ax = -s.Tenchi_Top - HopRib_Pt2[HopRib_Index(r, 1)].X;
      ay = c - HopRib_Pt2[HopRib_Index(r, 1)].Y;
    }
    if (n <= 0) Rib_Move(ax, ay);
    Hagoita_Rib_Run(n, ax, ay + m, s.H2);
    if (n > 0 && n % 2 == 1) {
      Rib_Move(-s.H2, m);
    } else {
      Rib_Move(0, m);
    }
    Hagoita_Ribs_Side2(s, a);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net strip and its two end-1 joint strips.
  const double d1 = Hagoita_D1(s, a), d2 = Hagoita_D2(s, a);
  std::vector<std::pair<double, double>> st;
  if (a.Tyoku1 > 0) st.emplace_back(0, a.Tyoku1);
  st.emplace_back(-s.Tenchi_Top, d1);
  st.emplace_back(0, l2 + 2 * a.Tyoku2);
  st.emplace_back(s.Tenchi_Top, d2);
  if (a.Tyoku1 > 0) st.emplace_back(0, a.Tyoku1);
  st.emplace_back(s.H1, 0);
  if (a.Tyoku1 > 0) st.emplace_back(0, -a.Tyoku1);
  st.emplace_back(-s.Tenchi_Bottom, -d2);
  st.emplace_back(0, -(l2 + 2 * a.Tyoku2));
  st.emplace_back(s.Tenchi_Bottom, -d1);
  if (a.Tyoku1 > 0) st.emplace_back(0, -a.Tyoku1);
  st.emplace_back(-s.H1, 0);
  Plate_Area(3) = Hagoita_Area(st) + 2 * s.H1 * a.SetuTyoku1 / 1000000;
}

int16_t Hagoita_Cross_RibCount(const Size_View& s) {
  return static_cast<int16_t>(vb::CInt(Round_Up(s.W2 / 300, 0)) - 1);
}

double Hagoita_D1(const Size_View& s, const Hagoita_Args& a) {
  return Hagoita_Case_Now(s) == Hagoita_Case::Taper ? a.Slope1 : std::fabs(s.F1);
}

double Hagoita_D2(const Size_View& s, const Hagoita_Args& a) {
  return Hagoita_Case_Now(s) == Hagoita_Case::Taper ? a.Slope2 : std::fabs(s.F2);
}

double Hagoita_Area(const std::vector<std::pair<double, double>>& steps) {
  std::vector<double> dx(1, 0), dy(1, 0);
  for (const auto& [x, y] : steps) {
    dx.push_back(x);
    dy.push_back(y);
  }
  return Polygon_Area(dx, dy, static_cast<int16_t>(steps.size())) / 1000000;
}

void Hagoita_Side1_Piece_Close(const Size_View& sz, const Hagoita_Args& a, double x1, double t1, double t2, double s1, double s3,
                               double s52, double s53) {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x1, 0});
    Hagoita_Ribs_Side1();
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  const double d1 = Hagoita_D1(sz, a);
  std::vector<std::pair<double, double>> steps;
  if (t1 > 0) steps.emplace_back(0, t1);
  steps.emplace_back(-s52, d1);
  if (t2 > 0) steps.emplace_back(0, t2);
  steps.emplace_back(s3, 0);
  if (t2 > 0) steps.emplace_back(0, -t2);
  steps.emplace_back(s53, -d1);
  if (t1 > 0) steps.emplace_back(0, -t1);
  steps.emplace_back(-s1, 0);
  Plate_Area(3) = Hagoita_Area(steps) + s1 * a.SetuTyoku1 / 1000000 + s3 * TumaHazeSiro_W / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

}  // namespace mrx6
