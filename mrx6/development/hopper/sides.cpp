/*
 * Lays out one side plate as streams of outline, fold and rib commands and enters its area.
 * TumaIta_Hopper drives it: Hop_Prepare turns the arguments into module values and cut kinds, the
 * corner cuts follow from these, and the outline then runs up the left edge, over end 2, down the
 * right edge and back along end 1. The steps pass lengths and cuts through globals, so Hop_Prepare
 * must run first, and Hop_SetuCut_B before Openings and Hop_StartX, which read SetuCut_B_End.
 */
#include "mrx6/development/hopper/sides.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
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

double Hop_TaperLen = 0;

namespace tuma_hopper {

// The lean of the left and right slanted edges against the plate's axis, degrees.
double Lean1(const Size_View& s) {
  // The direction of the lean is dropped here; the edge functions bring it back by choosing which
  // end of the slanted piece gets 180 less this angle.
  return Vec_Deg(std::fabs(Hop_Len), std::fabs(s.Tenchi_Top));
}
double Lean2(const Size_View& s) {
  return Vec_Deg(std::fabs(Hop_Len), std::fabs(s.Tenchi_Bottom));
}

void Angles(double a1, double a2) {
  Edge_Angle1 = a1;
  Edge_Angle2 = a2;
}

void Seam(double dx, double dy, const std::string& cs, const std::string& ce, double length) {
  Haze_Edge(dx, dy, cs, ce, Tuma_Seam_Double, length);
}

// A straight run-out whose end is drawn without seam allowance is a plain move.
void Run_Out(int16_t nohaze, double dy, const std::string& cs, const std::string& ce, double length) {
  if (nohaze == -1) {
    Outline_Add(0, dy, 0);
  } else {
    Seam(0, dy, cs, ce, length);
  }
}

// The cut of a step's seam where it meets a straight: V beside a seamed straight, square beside one run
// out without seam.
const std::string& Step_Cut(int16_t nohaze) { return nohaze == -1 ? Tuma_Cut_Square : Tuma_Cut_V; }

const std::string& E_Cut() {
  // Mimi_Set[2] alone decides, for slanted pieces that stand directly on end 1 as well as on end
  // 2.
  return Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square;
}

// なし where the run-out keeps its seam allowance, 直角 where it is drawn without.
void By_NoHaze(int16_t nohaze, std::string& cut) {
  // Any other value leaves the cut as it came in, which is the cleared value from Hop_Prepare.
  if (nohaze == 0) cut = Tuma_Cut_None;
  if (nohaze == -1) cut = Tuma_Cut_Square;
}

struct Pair {
  const std::string* sta;
  const std::string* end;
};

// The column of a slanted piece's rule row by the straight run-outs.
int Column(const std::string& variant) {
  // A missing end-1 straight adds 2 to the column and a missing end-2 straight adds 1. An unknown
  // name gives -1, and the cuts then stay as they are.
  if (variant == "S1直_S2直") return 0;
  if (variant == "S1直_S2無") return 1;
  if (variant == "S1無_S2直") return 2;
  if (variant == "S1無_S2無") return 3;
  return -1;
}

// The bottom edge's kind: 3 a connection end, 1 and 2 the joined end of a branch piece with the single or
// double extension.
int16_t Bottom_Kind(int16_t PlateNo) {
  const std::string& s = Development_Item().shape;
  const bool p1 = PlateNo == 1;
  if (s == "２又_R-S" || s == "２又_KR-S" || s == "２又_R-C" || s == "２又_S-S" || s == "２又_S-C") {
    // Muki_LR names the joined plate: 左 plate 1, 右 plate 2. With any other value both plates keep
    // a connection end.
    if (Muki_LR == "左") return p1 ? 1 : 3;
    if (Muki_LR == "右") return p1 ? 3 : 1;
    return 3;
  }
  if (s == "２又_C-C") {
    // Here Part_Count[1] selects the joined plate: at 1 it is plate 2 with the double extension,
    // at 2 it is plate 1 with the single one.
    if (Part_Count[1] == 1) return p1 ? 3 : 2;
    if (Part_Count[1] == 2) return p1 ? 1 : 3;
    return 3;
  }
  if (s == "３又") return 1;
  return 3;
}

// The openings of the plate's face: along the plate, an opening on the taper is stretched onto the
// slanted plate; one in the end-2 straight part is measured on from the top of the taper.
void Openings(const Size_View& s, int16_t PlateNo, double Allow1) {
  Tuma_Kaikou_Clear();
  // Element 0 holds the number of faces, 1 here, and element 1 is the running index of the loop at
  // the end.
  Hop_KaikouFaceCnt[0] = 1;
  const bool p1 = PlateNo == 1;
  const int16_t face = p1 ? 3 : 4;
  const double slope = p1 ? Hop_Ang1 : Hop_Ang2;
  Tuma_KaikouOfs[1] = 0;
  // An uncut bottom-left corner moves the shape points by the seam allowance (see Hop_StartX), so
  // the openings must move with them.
  Tuma_KaikouHaze[1] = SetuCut_B_End == Tuma_Cut_None ? HazeSiro_W : 0;
  Tuma_KaikouFace[1] = {face, static_cast<int16_t>(p1 ? 2 : 1), 1, 0};
  for (Tuma_KaikouNo = 0; Tuma_KaikouNo <= 9; ++Tuma_KaikouNo) {
    const Kaikou_Rec& r = Kaikou_List[static_cast<std::size_t>(face)][static_cast<std::size_t>(Tuma_KaikouNo)];
    if (r.Keijyou_ID == 0) break;
    Tuma_KaikouX = Tuma_KaikouHaze[1] + (p1 ? r.X2 : r.X);
    // Positions on the plate count from behind the joint allowance, while the tests below compare
    // the untouched r.Y with S1, which still contains it.
    Tuma_KaikouPos = r.Y - Allow1;
    if (r.Y <= s.S1) {
      Tuma_KaikouY = Tuma_KaikouPos + Tuma_KaikouOfs[1];
    } else if (r.Y <= s.S1 + Hop_TaperLen) {
      // Only the part beyond the straight is stretched. With Allow1 30, Hop_Tyoku1 70 and a slope
      // whose sine is 0.8, an opening at 300 has Tuma_KaikouPos 270; 200 of that lies on the taper
      // and becomes 250, so Y is 320.
      Tuma_KaikouY = Hop_Tyoku1 + Tuma_KaikouOfs[1] + Div_Sin(Tuma_KaikouPos - Hop_Tyoku1, slope);
    } else {
      // The taper is passed completely, so its axial length is taken off and its length on the
      // plate, Hop_Len, is put in instead.
      Tuma_KaikouY = Hop_Tyoku1 + Tuma_KaikouOfs[1] + Hop_Len + (Tuma_KaikouPos - Hop_Tyoku1 - Hop_TaperLen);
    }
    Kaikou_PosTable[static_cast<std::size_t>(face)][static_cast<std::size_t>(Tuma_KaikouNo)] = {Tuma_KaikouX,
                                                                                               Tuma_KaikouY};
  }
  for (Hop_KaikouFaceCnt[1] = 1; Hop_KaikouFaceCnt[1] <= Hop_KaikouFaceCnt[0]; ++Hop_KaikouFaceCnt[1]) {
    const Tuma_KaikouFace_Rec& f = Tuma_KaikouFace[static_cast<std::size_t>(Hop_KaikouFaceCnt[1])];
    Kaikou_Outline_Pos(f.Face, f.SideX, f.SideY, f.Turn);
  }
}

}  // namespace tuma_hopper

void TumaHaze_Hopper(const Size_View& s, double Offset, const std::string& Variant, const std::string& LeftKind,
                     const std::string& RightKind, double Tyoku1, double Tyoku2, Tuma_Cuts& cuts) {
  using namespace tuma_hopper;
  const std::string& N = Tuma_Cut_None;
  const std::string& K = Tuma_Cut_Slope;
  const std::string& S = Tuma_Cut_Skew;
  const std::string& E = E_Cut();
  // An upright edge turns only when the plate has an offset, since the step then breaks it.
  const bool offset = std::fabs(Offset) > 0;

  // The straight run-outs: cut on the slope where the slanted part or the offset step turns off them.
  const bool left_turns = std::fabs(s.Tenchi_Top) > 0 || (s.Tenchi_Top == 0 && offset);
  const bool right_turns = std::fabs(s.Tenchi_Bottom) > 0 || (s.Tenchi_Bottom == 0 && offset);
  if (Tyoku1 > 0) {
    cuts.TumaCut1_Sta = N;
    cuts.TumaCut1_End = left_turns ? K : N;
    cuts.TumaCut6_Sta = right_turns ? K : N;
    cuts.TumaCut6_End = N;
  }
  if (Tyoku2 > 0) {
    cuts.TumaCut3_Sta = left_turns ? K : N;
    cuts.TumaCut3_End = N;
    cuts.TumaCut4_Sta = N;
    cuts.TumaCut4_End = right_turns ? K : N;
  }

  // Piece 2 runs upward and starts at end 1, piece 5 runs downward and starts at end 2. The
  // ear-dependent cut E therefore stands in different columns of the left and right rows: where S1
  // is missing it is the start of piece 2 but the end of piece 5.
  const int col = Column(Variant);
  // Rows by flare kind; columns S1直_S2直, S1直_S2無, S1無_S2直, S1無_S2無.
  const Pair left_out[4] = {{&K, &S}, {&K, &S}, {&E, &S}, {&E, &S}};
  const Pair left_up[4] = {{&K, &K}, {&K, &E}, {&E, &K}, {&E, &E}};
  const Pair left_in[4] = {{&S, &K}, {&S, &E}, {&S, &K}, {&S, &E}};
  const Pair right_out[4] = {{&K, &S}, {&E, &S}, {&K, &S}, {&E, &S}};
  const Pair right_up[4] = {{&K, &K}, {&E, &K}, {&K, &E}, {&E, &E}};
  const Pair right_in[4] = {{&S, &K}, {&S, &K}, {&S, &E}, {&S, &E}};
  // For example "S1無_S2直" is column 2, so a left edge of kind "左辺_左ﾌﾚ" takes E at its start and
  // the skew cut at its end.
  auto take = [&](const Pair* row, std::string& sta, std::string& end) {
    if (col < 0 || !row) return;
    sta = *row[col].sta;
    end = *row[col].end;
  };

  if (LeftKind == "左辺_左ﾌﾚ") {
    take(left_out, cuts.TumaCut2_Sta, cuts.TumaCut2_End);
  } else if (LeftKind == "左辺_右ﾌﾚ") {
    take(left_in, cuts.TumaCut2_Sta, cuts.TumaCut2_End);
  } else if (LeftKind == "左辺_直") {
    if (offset) {
      take(left_up, cuts.TumaCut2_Sta, cuts.TumaCut2_End);
    } else {
      By_NoHaze(Corner_RightCut_W[1], cuts.TumaCut2_Sta);
      By_NoHaze(Corner_RightCut_W[2], cuts.TumaCut2_End);
    }
  }
  if (RightKind == "右辺_左ﾌﾚ") {
    take(right_out, cuts.TumaCut5_Sta, cuts.TumaCut5_End);
  } else if (RightKind == "右辺_右ﾌﾚ") {
    take(right_in, cuts.TumaCut5_Sta, cuts.TumaCut5_End);
  } else if (RightKind == "右辺_直") {
    if (offset) {
      take(right_up, cuts.TumaCut5_Sta, cuts.TumaCut5_End);
    } else {
      // The indices are swapped against the left edge because piece 5 begins at end 2.
      By_NoHaze(Corner_RightCut_W[2], cuts.TumaCut5_Sta);
      By_NoHaze(Corner_RightCut_W[1], cuts.TumaCut5_End);
    }
  }
}

void Hop_Prepare(const Size_View& s, double Tyoku1, double PlateLen, double Tyoku2, double Offset) {
  using namespace tuma_hopper;
  const std::string variant = Tyoku1 > 0 ? (Tyoku2 > 0 ? "S1直_S2直" : "S1直_S2無")
                                         : (Tyoku2 > 0 ? "S1無_S2直" : "S1無_S2無");
  const std::string left = s.Tenchi_Top > 0 ? "左辺_左ﾌﾚ" : s.Tenchi_Top == 0 ? "左辺_直" : "左辺_右ﾌﾚ";
  const std::string right = s.Tenchi_Bottom > 0 ? "右辺_左ﾌﾚ" : s.Tenchi_Bottom == 0 ? "右辺_直" : "右辺_右ﾌﾚ";
  Hop_Tyoku1 = Tyoku1;
  Hop_Tyoku2 = Tyoku2;
  Hop_Len = PlateLen;
  // A positive value moves either edge to the left on the way from end 1 to end 2; the right edge
  // is laid downward, hence the opposite sign. The net taper closes only if H2 = H1 + Tenchi_Top -
  // Tenchi_Bottom, for example 500 + 100 - 40 = 560.
  Hop_FureX1 = -s.Tenchi_Top;
  Hop_FureX2 = s.Tenchi_Bottom;
  // Cleared before Tuma_Cuts::Now reads the globals, so that a pair no rule covers does not keep
  // the cut of the plate laid before.
  TumaCut_Clear();
  Tuma_Cuts cuts = Tuma_Cuts::Now();
  TumaHaze_Hopper(s, Offset, variant, left, right, Hop_Tyoku1, Hop_Tyoku2, cuts);
  cuts.Keep();
}

// End 1 is laid from right to left, so it begins where the last right-hand piece stops and ends
// where the first left-hand piece starts: pieces 6 and 1, or 5 and 2 when no straight stands
// there. The square cuts come last because they override both.
void Hop_SetuCut_B() {
  if (Hop_Tyoku1 > 0) {
    SetuCut_B_Sta = TumaCut6_End;
    SetuCut_B_End = TumaCut1_Sta;
  } else {
    SetuCut_B_Sta = TumaCut5_End;
    SetuCut_B_End = TumaCut2_Sta;
  }
  if (Corner_RightCut_W[1] == -1) SetuCut_B_Sta = SetuCut_B_End = Tuma_Cut_Square;
}

// End 2 is laid from left to right, so the left-hand piece supplies the start and the right-hand
// piece the end: pieces 3 and 4, or 2 and 5 without a straight.
void Hop_SetuCut_A() {
  if (Hop_Tyoku2 > 0) {
    SetuCut_A_Sta = TumaCut3_End;
    SetuCut_A_End = TumaCut4_Sta;
  } else {
    SetuCut_A_Sta = TumaCut2_End;
    SetuCut_A_End = TumaCut5_Sta;
  }
  if (Corner_RightCut_W[2] == -1) SetuCut_A_Sta = SetuCut_A_End = Tuma_Cut_Square;
}

bool Hop_Taper(const Size_View& s, [[maybe_unused]] const std::string& plate) {
  using namespace tuma_hopper;
  const double sum = s.S1 + s.S2;
  if (sum > s.L1) {
    throw Tenkai_Error(Tenkai_Msg::Side_Straights_Long, Tenkai_Shape, sum, s.L1);
  }
  // Equal lengths count as no taper; the edges are then laid upright, with a step if there is an
  // offset.
  return sum < s.L1;
}

namespace tuma_hopper {

// A side without a step: one seam from end to end while both ends have a straight part that carries a
// seam; otherwise it is laid as a slanted side of no length would lay it (see the top plate's side).
bool One_Seam_Side() {
  return Hop_Tyoku1 > 0 && Hop_Tyoku2 > 0 && Corner_RightCut_W[1] != -1 && Corner_RightCut_W[2] != -1;
}

}  // namespace tuma_hopper

void Hop_Left_Edge(const Size_View& s, double Offset, double SlantLen1) {
  using namespace tuma_hopper;
  const double t1 = Lean1(s);
  const double off = std::fabs(Offset);
  const std::string& V = Tuma_Cut_V;
  if (s.S1 + s.S2 < s.L1) {
    if (Hop_Tyoku1 > 0) {
      Angles(180, s.Tenchi_Top > 0 ? 180 - t1 : 180);
      Run_Out(Corner_RightCut_W[1], Hop_Tyoku1, TumaCut1_Sta, TumaCut1_End, Hop_Tyoku1);
    }
    // Two pieces that meet must give their common corner the same angle. With a lean of 10 and
    // Tenchi_Top above 0, the 170 belongs to the end-1 corner, so it ends the first straight and
    // starts this piece; with Tenchi_Top below 0 it belongs to the end-2 corner instead.
    Angles(s.Tenchi_Top > 0 ? 180 - t1 : 180, s.Tenchi_Top < 0 ? 180 - t1 : 180);
    Seam(Hop_FureX1, Hop_Len, TumaCut2_Sta, TumaCut2_End, SlantLen1);
    if (Hop_Tyoku2 > 0) {
      Angles(s.Tenchi_Top < 0 ? 180 - t1 : 180, 180);
      Run_Out(Corner_RightCut_W[2], Hop_Tyoku2, TumaCut3_Sta, TumaCut3_End, Hop_Tyoku2);
    }
  } else if (off > 0) {
    // A straight too short for its seam is run out without one, and the step meets it square, as the
    // sloped part does; a seam at the step would leave the plate open by the two allowances.
    Run_Out(Corner_RightCut_W[1], Hop_Tyoku1, TumaCut1_Sta, V, Hop_Tyoku1);
    Seam(0, off, Step_Cut(Corner_RightCut_W[1]), Step_Cut(Corner_RightCut_W[2]), off);
    Run_Out(Corner_RightCut_W[2], Hop_Tyoku2, V, TumaCut3_End, Hop_Tyoku2);
  } else if (One_Seam_Side()) {
    Seam(0, Hop_Tyoku1 + Hop_Tyoku2, TumaCut1_Sta, TumaCut3_End, Hop_Tyoku1 + Hop_Tyoku2);
  } else {
    Angles(180, 180);
    // At the join each straight takes the cut that By_NoHaze chose for the other end. If end 2 is
    // run out without seam, TumaCut2_End is square and the end-1 seam stops square against it.
    if (Hop_Tyoku1 > 0) Run_Out(Corner_RightCut_W[1], Hop_Tyoku1, TumaCut1_Sta, TumaCut2_End, Hop_Tyoku1);
    if (Hop_Tyoku2 > 0) Run_Out(Corner_RightCut_W[2], Hop_Tyoku2, TumaCut2_Sta, TumaCut3_End, Hop_Tyoku2);
  }
}

// The counterpart of Hop_Left_Edge, laid downward: end 2 comes first and the moves along the plate
// are negative, while the seam lengths passed on stay positive.
void Hop_Right_Edge(const Size_View& s, double Offset, double SlantLen2) {
  using namespace tuma_hopper;
  const double t2 = Lean2(s);
  const double off = std::fabs(Offset);
  const std::string& V = Tuma_Cut_V;
  if (s.S1 + s.S2 < s.L1) {
    if (Hop_Tyoku2 > 0) {
      Angles(180, s.Tenchi_Bottom > 0 ? 180 - t2 : 180);
      Run_Out(Corner_RightCut_W[2], -Hop_Tyoku2, TumaCut4_Sta, TumaCut4_End, Hop_Tyoku2);
    }
    // The sides are reversed against the left edge: a positive Tenchi_Bottom puts the reduced
    // angle at the end-2 corner, where this piece starts.
    Angles(s.Tenchi_Bottom > 0 ? 180 - t2 : 180, s.Tenchi_Bottom < 0 ? 180 - t2 : 180);
    Seam(Hop_FureX2, -Hop_Len, TumaCut5_Sta, TumaCut5_End, SlantLen2);
    if (Hop_Tyoku1 > 0) {
      Angles(s.Tenchi_Bottom < 0 ? 180 - t2 : 180, 180);
      Run_Out(Corner_RightCut_W[1], -Hop_Tyoku1, TumaCut6_Sta, TumaCut6_End, Hop_Tyoku1);
    }
  } else if (off > 0) {
    Run_Out(Corner_RightCut_W[2], -Hop_Tyoku2, TumaCut4_Sta, V, Hop_Tyoku2);
    Seam(0, -off, Step_Cut(Corner_RightCut_W[2]), Step_Cut(Corner_RightCut_W[1]), off);
    Run_Out(Corner_RightCut_W[1], -Hop_Tyoku1, V, TumaCut6_End, Hop_Tyoku1);
  } else if (One_Seam_Side()) {
    Seam(0, -(Hop_Tyoku2 + Hop_Tyoku1), TumaCut4_Sta, TumaCut6_End, Hop_Tyoku2 + Hop_Tyoku1);
  } else {
    Angles(180, 180);
    if (Hop_Tyoku2 > 0) Run_Out(Corner_RightCut_W[2], -Hop_Tyoku2, TumaCut4_Sta, TumaCut5_End, Hop_Tyoku2);
    if (Hop_Tyoku1 > 0) Run_Out(Corner_RightCut_W[1], -Hop_Tyoku1, TumaCut5_Sta, TumaCut6_End, Hop_Tyoku1);
  }
}

double Hop_StartX(const Size_View& s) {
  using namespace tuma_hopper;
  // An edge that leans left needs room: with Tenchi_Top 40 the net edge starts at 40 and its
  // slanted part brings it back to 0. A negative value leans right and can start at 0.
  return (s.Tenchi_Top > 0 ? s.Tenchi_Top : 0) + (SetuCut_B_End == Tuma_Cut_None ? HazeSiro_W : 0);
}

void Hop_Kei_Lines(double w1, double w3, double Allow1, double Allow2, double Offset, double up_dx,
                   double down_dx, double start_x, bool taper) {
  const double T1 = Hop_Tyoku1, T2 = Hop_Tyoku2, off = std::fabs(Offset);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, start_x, 0});
  // The end-2 joint-allowance line, then round the allowance to the right-hand corner.
  auto top = [&] {
    Kei_End_Straight(w3, Allow2);
  };
  if (taper) {
    if (T1 > 0) {
      Kei_Move(0, T1);
      Kei_Across(w1);
    }
    Kei_Move(up_dx, Hop_Len);
    if (T2 > 0) {
      Kei_Across(w3);
      Kei_Move(0, T2);
    }
    top();
    // The way down only moves back along the right edge; the fold lines were put on the way up, so
    // none is drawn twice.
    if (T2 > 0) Kei_Move(0, -T2);
    Kei_Move(down_dx, -Hop_Len);
    if (T1 > 0) Kei_Move(0, -T1);
  } else {
    if (off > 0) {
      Kei_Move(0, T1);
      Kei_Across(w1);
      Kei_Move(0, off);
      Kei_Across(w3);
      Kei_Move(0, T2);
    } else {
      // Without a step there is nothing to fold between the ends, so both straights are passed in
      // one move.
      Kei_Move(0, T1 + T2);
    }
    top();
    if (off > 0) {
      Kei_Move(0, -T2);
      Kei_Move(0, -off);
      Kei_Move(0, -T1);
    } else {
      Kei_Move(0, -(T2 + T1));
    }
  }
  // The end-1 joint-allowance line.
  Kei_End_Straight(-w1, -Allow1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

// Also ends the outline group that TumaIta_Hopper began, so the plate's outline must be complete
// before this is called. The rib end points for PlateNo must already be in both tables when ribs
// are wanted.
void Hop_Ribs_Close(const HopRib_Table& pt1, const HopRib_Table& pt2, int16_t PlateNo, double start_x) {
  using namespace tuma_hopper;
  // The rib and fold groups are begun and ended even for a plate without ribs, so each plate has
  // its group in both lists.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    // Checked before the loop, because a rib beyond the tables' room would be read from outside
    // them.
    if (Rib_Pitch_Count > HopRib_Ribs()) {
      throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, Rib_Pitch_Count, HopRib_Ribs());
    }
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, start_x, 0});
    for (Tuma_Idx = 1; Tuma_Idx <= Rib_Pitch_Count; ++Tuma_Idx) {
      const TumaRib_Rec& P = pt1[HopRib_Index(Tuma_Idx, PlateNo)];
      const TumaRib_Rec& Q = pt2[HopRib_Index(Tuma_Idx, PlateNo)];
      Rib_Zigzag_Line(Tuma_Idx, P, Q);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

double Hop_Net_Area(double w1, double w3, double Offset, double up_dx, double down_dx, bool taper) {
  using namespace tuma_hopper;
  const double T1 = Hop_Tyoku1, T2 = Hop_Tyoku2;
  // A piece without taper is only as long between its straights as its step, the size of the
  // offset.
  const double along = taper ? Hop_Len : std::fabs(Offset);
  // Element 0 is a placeholder, so the edges count from 1 and the number passed on is one less
  // than the vector's size.
  std::vector<double> dx(1, 0), dy(1, 0);
  auto add = [&](double x, double y) {
    dx.push_back(x);
    dy.push_back(y);
  };
  if (T1 > 0) add(0, T1);
  add(up_dx, along);
  if (T2 > 0) add(0, T2);
  add(w3, 0);
  if (T2 > 0) add(0, -T2);
  add(down_dx, -along);
  if (T1 > 0) add(0, -T1);
  // Back to the starting corner. With widths 500 and 560, no straights and Hop_Len 400, the
  // polygon has 212000 mm², which is returned as 0.212.
  add(-w1, 0);
  return Polygon_Area(dx, dy, static_cast<int16_t>(dx.size() - 1)) / 1000000;
}

void TumaIta_Hopper(const Size_View& s, const Hopper_Plate_Args& a) {
  using namespace tuma_hopper;
  if (a.PlateNo != 1 && a.PlateNo != 2) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_Hopper_Plate " + std::to_string(a.PlateNo));
  }
  const std::string plate = "side plate " + std::to_string(a.PlateNo);
  Hop_Prepare(s, a.Tyoku1, a.PlateLen, a.Tyoku2, a.Offset);
  // Needs the straights stored by Hop_Prepare and must itself precede Openings. For example, 600
  // long with straights of 70 and allowances of 30 at both ends leaves 400.
  Hop_TaperLen = s.L1 - Hop_Tyoku1 - Hop_Tyoku2 - a.Allow1 - a.Allow2;
  Hop_Ang1 = Atn_Deg(Hop_TaperLen, std::fabs(s.F1));
  Hop_Ang2 = Atn_Deg(Hop_TaperLen, std::fabs(s.F2));
  Hop_SetuCut_B();
  Hop_SetuCut_A();
  // Called before anything is put into the outline, so an overlong piece throws without leaving a
  // begun group behind.
  const bool taper = Hop_Taper(s, plate);

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (Development_Item().shape == "ﾎｯﾊﾟｰ") Openings(s, a.PlateNo, a.Allow1);
  // Taken after the openings, so that the contour check starts at the plate's own edge and not at
  // theirs.
  const double start = Outline_Cnt;
  // Unlike Hop_StartX, this start carries no seam allowance.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, s.Tenchi_Top > 0 ? s.Tenchi_Top : 0, 0});

  // End 2 meets the slanted edges directly only where no straight part stands on it.
  if (Hop_Len > 0 && s.S2 == 0) {
    Setu_Ang1 = 90 - Vec_Deg(Hop_FureX1, Hop_Len);
    Setu_Ang2 = 90 - Vec_Deg(Hop_FureX2, Hop_Len);
  } else {
    Setu_Ang1 = Setu_Ang2 = 0;
  }
  Hop_Left_Edge(s, a.Offset, a.SlantLen1);
  Setu_Edge(90, a.EndNo2, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, SetuCut_A_Sta, SetuCut_A_End, s.H2);
  if (Hop_Len > 0 && s.S1 == 0) {
    // Where no straight stands on end 1, the lean of the long edges reaches the connection edge.
    // Tenchi_Top and Hop_Len both 100 give 45 at the left corner; Tenchi_Bottom 100 gives -45 at
    // the right one.
    Setu_Ang1 = std::atan(s.Tenchi_Top / Hop_Len) * 180 / PI;
    Setu_Ang2 = std::atan(-s.Tenchi_Bottom / Hop_Len) * 180 / PI;
  } else {
    Setu_Ang1 = Setu_Ang2 = 0;
  }
  Hop_Right_Edge(s, a.Offset, a.SlantLen2);
  const int16_t K = Bottom_Kind(a.PlateNo);
  if (K == 1) {
    TumaIta_EdgeW_A(s.H1, a.Allow1, SetuCut_B_Sta, SetuCut_B_End);
  } else if (K == 2) {
    TumaIta_EdgeW_B(s.H1, a.Allow1, SetuCut_B_Sta, SetuCut_B_End);
  } else {
    // The right-hand angle goes first because this edge runs from the right corner to the left.
    // The joined edges above take no corner angles.
    Setu_Edge(270, a.EndNo1, Tuma_Seam_Double, Setu_Ang2, Setu_Ang1, SetuCut_B_Sta, SetuCut_B_End, s.H1);
  }
  Tuma_Contour_Check(start, plate + " of " + Tenkai_Shape);

  const double x = Hop_StartX(s);
  Hop_Kei_Lines(s.H1, s.H2, a.Allow1, a.Allow2, a.Offset, Hop_FureX1, Hop_FureX2, x, taper);
  Hop_Ribs_Close(HopRib_Pt1, HopRib_Pt2, a.PlateNo, x);

  const double net = Hop_Net_Area(s.H1, s.H2, a.Offset, Hop_FureX1, Hop_FureX2, taper);
  // The net polygon leaves out the joint allowances, so they are added as strips across each end:
  // 500 and 560 wide with 30 each give 0.0318 m².
  const double joints = (s.H1 * a.Allow1 + s.H2 * a.Allow2) / 1000000;
  // A joined bottom edge adds one more strip over the width H1, as deep as the extension of its
  // kind.
  const double branch = K == 1   ? s.H1 * Mata23_Set.抱き合せ部_S / 1000000
                        : K == 2 ? s.H1 * Mata23_Set.抱き合せ部_W / 1000000
                                 : 0;
  // With split top and bottom plates, indices 1 to 4 belong to their four halves, so the side
  // plates move from 3 and 4 to 5 and 6.
  Plate_Area(Tenkai_Shape == "ﾎｯﾊﾟｰ天地分割" ? a.PlateNo + 4 : a.PlateNo + 2) = net + joints + branch;
}

void Reset_Tenkai_Tuma_Hopper_State() { Hop_TaperLen = 0; }

}  // namespace mrx6
