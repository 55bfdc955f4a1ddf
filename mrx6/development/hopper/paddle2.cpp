#include "mrx6/development/hopper/paddle2.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/hopper/work_state.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace tuma_hagoita2 {

bool Taper(const Size_View& s) { return Hagoita_Case_Now(s) == Hagoita_Case::Taper; }
double Start_X_In(const Size_View& s) {
  return s.Tenchi_Top < 0 ? -s.Tenchi_Top : 0;
}
double Start_X_Out(const Size_View& s) {
  return s.Tenchi_Top > 0 ? s.Tenchi_Top : 0;
}

// Where a piece's inner-shape and rib lists start: the contour's start, on the allowance when the bottom
// end's start corner is uncut.
double Body_X(const Size_View& sz) { return Start_X_Out(sz) + (SetuCut_B_End == Tuma_Cut_None ? HazeSiro_W : 0); }

// A slope cut in place of the chosen one when the S1 straights are drawn without seam on a taper.
const std::string* NoHaze_Slope(const Size_View& sz) { return Taper(sz) && Corner_RightCut_W[1] == -1 ? &Tuma_Cut_Slope : nullptr; }

void Cut_Edge(double dx, double dy, const std::string& seam, double len) {
  Edge_Flag = 3072;
  Haze_Edge_Tuma(dx, dy, Tuma_Cut_Square, seam, len);
  Edge_Flag = 0;
}

// The face-3 openings of side 1, measured as on the whole strip.
void Side1_Openings(const Size_View& sz, const Hagoita_Args& a) {
  Tuma_Kaikou_Clear();
  Hop_KaikouFaceCnt[0] = 1;
  Tuma_KaikouFace[1] = {3, 2, 1, 0};
  Tuma_KaikouOfs[1] = 0;
  Tuma_KaikouHaze[1] = SetuCut_B_End == Tuma_Cut_None ? HazeSiro_W : 0;
  Hagoita_Face_Place(sz, 3, Tuma_KaikouOfs[1], Tuma_KaikouHaze[1], a);
  Kaikou_Outline_Pos(3, 2, 1, 0);
}

// The face-4 openings of side 2, measured from the far end; ofs is where the crossing part's far half
// begins on the piece's frame.
void Side2_Openings(const Size_View& sz, const Hagoita_Args& a, double ofs) {
  Hop_KaikouFaceCnt[0] = 1;
  Tuma_KaikouFace[1] = {4, 1, 2, 0};
  Tuma_KaikouOfs[1] = ofs;
  Tuma_KaikouHaze[1] = 0;
  Hagoita_Face_Place(sz, 4, ofs, 0, a);
  Kaikou_Outline_Pos(4, 1, 2, 0);
}

// The crossing part's openings (face 5) on one half of a strip cut at its centre: those that lie wholly on
// `piece` are placed in its frame (piece 1 as on the whole strip, piece 2 from the centre cut); one that
// the cut would split cannot be cut.
void Center_Face5(const Size_View& s, int piece, const Hagoita_Args& a, double h, double haze1) {
  auto& placed = Kaikou_PosTable[5];
  placed = {};
  const double side1 = a.Slope1 + a.Tyoku1 + a.Tyoku2;
  bool any = false;
  for (Tuma_KaikouNo = 0; Tuma_KaikouNo <= 9; ++Tuma_KaikouNo) {
    const Kaikou_Rec& r = Kaikou_List[5][static_cast<std::size_t>(Tuma_KaikouNo)];
    if (r.Keijyou_ID == 0) break;
    // Turned a quarter on the strip: the opening's width runs along it.
    const double lo = r.X2 - r.W / 2, hi = r.X2 + r.W / 2;
    if (lo < h && hi > h) {
      throw Tenkai_Error(Tenkai_Msg::Opening_Centre_Cut, Development_Item().shape, Tuma_KaikouNo + 1, lo, hi, h);
    }
    if (piece == 1 && hi <= h) {
      Tuma_KaikouX = haze1 + r.Y2;
      Tuma_KaikouY = side1 + r.X2;
    } else if (piece == 2 && lo >= h) {
      Tuma_KaikouX = Start_X_In(s) + r.Y2;
      Tuma_KaikouY = r.X2 - h;
    } else {
      continue;
    }
    placed[static_cast<std::size_t>(Tuma_KaikouNo)] = {Tuma_KaikouX, Tuma_KaikouY};
    any = true;
  }
  if (any) Kaikou_Outline_Pos(5, 2, 2, -1);
}


// The fold lines of a piece that stands on the cut below side 2: from (x, 0) up `rise`, across the
// plate, up side 2, the top joint, down side 2 and back down to the cut.
void Side2_Piece_Folds(const Size_View& s, double x, double rise, const Hagoita_Args& a) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x, 0});
  Kei_Move(0, rise);
  Kei_Across(s.H2);
  Hagoita_Kei_Side2_Up(s, a);
  Hagoita_Kei_Top_Joint(s, a);
  Hagoita_Kei_Side2_Down(s, a);
  Kei_Move(0, -rise);
  Kei_Move(-s.H2, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

// The rest of a piece that stands on the cut below side 2, `rise` high from (x, 0), once its outline is
// drawn: its fold lines; its rib lines, `count` at the 300 pitch across it, the first `first` up, then on
// up `rest` (back across past an odd count), or straight up `rise` when there are none, and side 2's own;
// its net area with the joint strip at end 1 and the cut's seam of allowance `seam`; the piece's end.
void Side2_Piece_Close(const Size_View& sz, double x, double rise, int count, double first, double rest, double seam,
                       const Hagoita_Args& a) {
  const double d2 = Hagoita_D2(sz, a);
  Side2_Piece_Folds(sz, x, rise, a);
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x, 0});
    Hagoita_Rib_Run(count, 0, first, sz.H2);
    if (count <= 0) {
      Rib_Move(0, rise);
    } else if (count % 2 == 1) {
      Rib_Move(-sz.H2, rest);
    } else {
      Rib_Move(0, rest);
    }
    Hagoita_Ribs_Side2(sz, a);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  std::vector<std::pair<double, double>> st;
  st.emplace_back(0, rise + a.Tyoku2);
  st.emplace_back(sz.Tenchi_Top, d2);
  if (a.Tyoku1 > 0) st.emplace_back(0, a.Tyoku1);
  st.emplace_back(sz.H1, 0);
  if (a.Tyoku1 > 0) st.emplace_back(0, -a.Tyoku1);
  st.emplace_back(-sz.Tenchi_Bottom, -d2);
  st.emplace_back(0, -(rise + a.Tyoku2));
  st.emplace_back(-sz.H2, 0);
  Plate_Area(4) = Hagoita_Area(st) + sz.H1 * a.SetuTyoku1 / 1000000 + sz.H2 * seam / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

// The end plate's pieces 5 to 10 with the top edge between 7 and 8, and the angles of piece 11: the same
// on the centre-joined and the corner-joined plate, which differ only in their seam edges at 4 and 11.
void Middle_Pieces(const Size_View& s, const Hagoita_Args& a) {
  Hagoita_Piece(s, 5, a);
  Hagoita_Piece(s, 6, a, nullptr, NoHaze_Slope(s));
  Hagoita_Piece(s, 7, a);
  Hagoita_Top_Edge(s, a);
  Hagoita_Piece(s, 8, a);
  Hagoita_Piece(s, 9, a, NoHaze_Slope(s));
  Hagoita_Piece(s, 10, a);
  Hagoita_Angles(s, 11, a);
}

}  // namespace tuma_hagoita2

void TumaIta_Hagoita_2Mai_Center(const Size_View& s, const Hagoita_Args& args) {
  using namespace tuma_hagoita2;
  Hagoita_Args a = args;  // the taper length is worked out anew into a copy
  Hagoita_Prepare(s, a);
  const double l2 = a.L2(s), h = l2 / 2;
  const bool hagoita = Development_Item().shape == "ﾊｺﾞｲﾀ";

  // ---- Piece 1: side 1 and the first half of the crossing part.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Hagoita_Bottom_Cuts(a);
  if (hagoita) {
    Side1_Openings(s, a);
    Center_Face5(s, 1, a, h, Start_X_In(s) + (SetuCut_B_End == Tuma_Cut_None ? HazeSiro_W : 0));
  }
  double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, Start_X_Out(s), 0});
  Hagoita_Piece(s, 1, a);
  Hagoita_Piece(s, 2, a, NoHaze_Slope(s));
  Hagoita_Piece(s, 3, a);
  Hagoita_Angles(s, 4, a);
  Haze_Edge(0, h, TumaCut4_Sta, Tuma_Cut_Square, Tuma_Seam_Double, h);
  Cut_Edge(s.H2, 0, "ﾊｾﾞﾂﾏ板ﾀﾞﾌﾞﾙ ｾﾝﾀｰ繋ぎ", s.H2);
  Hagoita_Angles(s, 11, a);
  Haze_Edge(0, -h, Tuma_Cut_Square, TumaCut11_End, Tuma_Seam_Double, h);
  Hagoita_Piece(s, 12, a);
  Hagoita_Piece(s, 13, a, nullptr, NoHaze_Slope(s));
  Hagoita_Piece(s, 14, a);
  Hagoita_Bottom_Edge(s, a);
  Tuma_Contour_Check(start, "first piece of the end plate of " + Development_Item().shape);

  // The centre cut gets no fold line: the body goes round it with moves only.
  const double x1 = Body_X(s);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x1, 0});
  Hagoita_Kei_Side1_Up(s, a);
  Kei_Move(0, h);
  Kei_Move(s.H2, 0);
  Kei_Move(0, -h);
  Hagoita_Kei_Side1_Down(s, a);
  Hagoita_Kei_Bottom(s, a);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // The crossing part's ribs at the 300 pitch, split between the halves; an odd middle one would lie on the
  // centre cut and is drawn by neither.
  const int16_t n = Hagoita_Cross_RibCount(s);
  const double m = (l2 - (n - 1) * 300.0) / 2;
  const int16_t k = n <= 1 ? 0 : static_cast<int16_t>(n % 2 == 0 ? n / 2 : (n - 1) / 2);
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x1, 0});
    Hagoita_Ribs_Side1();
    const int16_t r = Rib_Pitch_Count;
    const double c = a.Slope1 + a.Tyoku1 + a.Tyoku2;
    const TumaRib_Rec& last = r % 2 == 0 ? HopRib_Pt1[HopRib_Index(r, 1)] : HopRib_Pt2[HopRib_Index(r, 1)];
    const double ax = r % 2 == 0 ? 0 : -s.Tenchi_Top - last.X, ay = c - last.Y;
    Hagoita_Rib_Run(k, ax, ay + m, s.H2);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  const double d1 = Hagoita_D1(s, a);
  std::vector<std::pair<double, double>> st;
  if (a.Tyoku1 > 0) st.emplace_back(0, a.Tyoku1);
  st.emplace_back(-s.Tenchi_Top, d1);
  st.emplace_back(0, h + a.Tyoku2);
  st.emplace_back(s.H2, 0);
  st.emplace_back(0, -(h + a.Tyoku2));
  st.emplace_back(s.Tenchi_Bottom, -d1);
  if (a.Tyoku1 > 0) st.emplace_back(0, -a.Tyoku1);
  st.emplace_back(-s.H1, 0);
  Plate_Area(3) = Hagoita_Area(st) + s.H1 * a.SetuTyoku1 / 1000000 + s.H2 * Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End, Op::Piece_Start});

  // ---- Piece 2: the second half of the crossing part and side 2, from the centre cut.
  if (hagoita) {
    Side2_Openings(s, a, s.W2 / 2);
    Center_Face5(s, 2, a, h, 0);
  }
  const double x0 = Start_X_In(s);
  start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, x0, 0});
  Hagoita_Angles(s, 4, a);
  Haze_Edge(0, h, Tuma_Cut_Square, TumaCut4_End, Tuma_Seam_Double, h);
  Middle_Pieces(s, a);
  Haze_Edge(0, -h, TumaCut11_Sta, Tuma_Cut_Square, Tuma_Seam_Double, h);
  Cut_Edge(-s.H2, 0, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ ｾﾝﾀｰ繋ぎ", s.H2);
  Tuma_Contour_Check(start, "second piece of the end plate of " + Development_Item().shape);

  // The first line of this half: half a pitch from the cut when the lines pair about it, a whole pitch
  // when the middle one fell on it.
  Side2_Piece_Close(s, x0, h, k, n % 2 == 0 ? 150 : 300, m, Tuma_Set.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, a);
}

Hagoita_Nuki Hagoita_Nuki_Now() {
  Hagoita_Nuki hn;
  Tuma_HazeNuki_Lengths(hn.HN1W, hn.HN2W, hn.HN1, hn.HN2);
  return hn;
}

void Hagoita_Side1_Piece(const Size_View& s, const Hagoita_Args& a, const Hagoita_Nuki& hn, bool cornerJoin) {
  using namespace tuma_hagoita2;
  const double f8 = std::fabs(s.F1);
  const double t1 = a.Tyoku1, t2 = a.Tyoku2;
  const bool taper = Taper(s);
  const int16_t nh = Corner_RightCut_W[1];
  const std::string& sl = Tuma_Cut_Slope;
  const std::string& seam = Tuma_Seam_Double;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Hagoita_Bottom_Cuts(a);
  if (Development_Item().shape == "ﾊｺﾞｲﾀ") Side1_Openings(s, a);
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, Start_X_Out(s), 0});

  // Up side 1 to the cut: the slanted or step part runs into the cut when there is no S2; a side that
  // steps without an offset has neither, and its S1 part meets the cut as that part would.
  const bool bare = t2 == 0 && !taper && f8 == 0;
  if (bare) {
    Hagoita_Piece(s, 1, a, nullptr, &sl);
  } else {
    Hagoita_Piece(s, 1, a);
  }
  Hagoita_Angles(s, 2, a);
  if (t2 > 0) {
    if (taper) {
      Haze_Edge(-s.Tenchi_Top, a.Slope1, nh == -1 ? sl : TumaCut2_Sta, TumaCut2_End, seam, a.Edge1A);
    } else if (f8 > 0) {
      if (nh == 0) Haze_Edge(0, f8, TumaCut2_Sta, TumaCut2_End, seam, f8);
      if (nh == -1) Haze_Edge(0, f8, sl, Tuma_Cut_V, seam, f8);
    }
  } else if (!bare) {
    Haze_EdgeR_Box(-s.Tenchi_Top, a.Slope1, TumaCut2_Sta, sl, seam, a.Edge1A, 0, hn.HN2W);
  }
  if (t2 > 0) {
    Hagoita_Angles(s, 3, a);
    Haze_EdgeR_Box(0, t2, TumaCut3_Sta, sl, seam, t2, 0, hn.HN2W);
  }
  // The cut edge, joined to the crossing part by the double joining seam.
  Edge_Flag = 3072;
  Haze_EdgeR_Box(s.H2, 0, sl, sl, "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", s.H2, hn.HN1W, hn.HN1W);
  Edge_Flag = 0;
  // Down from the cut.
  if (t2 > 0) {
    Hagoita_Angles(s, 12, a);
    Haze_EdgeR_Box(0, -t2, sl, TumaCut12_End, seam, t2, hn.HN2W, 0);
  }
  Hagoita_Angles(s, 13, a);
  if (t2 > 0) {
    if (taper) {
      Haze_Edge(s.Tenchi_Bottom, -a.Slope1, TumaCut13_Sta, nh == -1 ? sl : TumaCut13_End, seam, a.Edge1B);
    } else if (f8 > 0) {
      if (nh == 0) Haze_Edge(0, -f8, TumaCut13_Sta, TumaCut13_End, seam, f8);
      if (nh == -1) Haze_Edge(0, -f8, Tuma_Cut_V, sl, seam, f8);
    }
  } else if (taper) {
    Haze_EdgeR_Box(s.Tenchi_Bottom, -a.Slope1, sl, TumaCut13_End, seam, a.Edge1B, hn.HN2W, 0);
  } else if (f8 > 0) {
    Haze_EdgeR_Box(0, -f8, cornerJoin ? sl : Tuma_Cut_Square, TumaCut13_End, seam, f8, hn.HN2W, 0);
  }
  if (bare) {
    Hagoita_Piece(s, 14, a, &sl);
  } else {
    Hagoita_Piece(s, 14, a);
  }
  Hagoita_Bottom_Edge(s, a);
  Tuma_Contour_Check(start, "side-1 piece of the end plate of " + Development_Item().shape);

  // Fold lines: the bends of side 1, the pen crossing to the second long edge at the cut.
  const double x1 = Body_X(s);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x1, 0});
  Hagoita_Side1_Folds(a, taper, f8, t1, t2, s.H1, s.H2, s.Tenchi_Top, s.Tenchi_Bottom);
  Hagoita_Kei_Bottom(s, a);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Hagoita_Side1_Piece_Close(s, a, x1, t1, t2, s.H1, s.H2, s.Tenchi_Top, s.Tenchi_Bottom);
}

void TumaIta_Hagoita_2Mai_Corner(const Size_View& s, const Hagoita_Args& args) {
  using namespace tuma_hagoita2;
  Hagoita_Args a = args;  // the taper length is worked out anew into a copy
  Hagoita_Prepare(s, a);
  const Hagoita_Nuki hn = Hagoita_Nuki_Now();
  Hagoita_Side1_Piece(s, a, hn, true);

  // ---- Piece 2: the crossing part from the cut, round the bend and up side 2.
  const double l2 = a.L2(s);
  const std::string& sl = Tuma_Cut_Slope;
  const std::string& seam = Tuma_Seam_Double;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (Development_Item().shape == "ﾊｺﾞｲﾀ") {
    Hop_KaikouFaceCnt[0] = 2;
    Tuma_KaikouFace[1] = {5, 2, 2, -1};
    Tuma_KaikouOfs[1] = 0;
    Tuma_KaikouHaze[1] = Start_X_In(s);
    Tuma_KaikouFace[2] = {4, 1, 2, 0};
    Tuma_KaikouOfs[2] = s.W2;
    Tuma_KaikouHaze[2] = 0;
    for (int row = 1; row <= 2; ++row) {
      const auto r = static_cast<std::size_t>(row);
      Hagoita_Face_Place(s, Tuma_KaikouFace[r].Face, Tuma_KaikouOfs[r], Tuma_KaikouHaze[r], a);
    }
    for (Hop_KaikouFaceCnt[1] = 1; Hop_KaikouFaceCnt[1] <= 2; ++Hop_KaikouFaceCnt[1]) {
      const Tuma_KaikouFace_Rec& f = Tuma_KaikouFace[static_cast<std::size_t>(Hop_KaikouFaceCnt[1])];
      Kaikou_Outline_Pos(f.Face, f.SideX, f.SideY, f.Turn);
    }
  } else if (Development_Item().shape == "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ") {
    Kaikou_Outline(1, Start_X_In(s), 0, 1, 2, 0);
  }
  const double x2 = Start_X_In(s);
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, x2, 0});
  Hagoita_Angles(s, 4, a);
  if (Tuma_Set.ハゼ抜きパターン == 2) {
    Haze_EdgeR_Box(0, l2, sl, TumaCut4_End, seam, l2, hn.HN2, 0);
  } else {
    Haze_Edge(0, l2, sl, TumaCut4_End, seam, l2);
  }
  Middle_Pieces(s, a);
  if (Tuma_Set.Boxハゼ抜きパターン == 2) {
    Haze_EdgeR_Box(0, -l2, TumaCut11_Sta, sl, seam, l2, 0, hn.HN2);
  } else {
    Haze_Edge(0, -l2, TumaCut11_Sta, sl, seam, l2);
  }
  // The cut edge, joined to side 1 by the single end-plate seam.
  Edge_Flag = 3072;
  Haze_EdgeR(-s.H2, 0, sl, sl, "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ", s.H2, hn.HN1, hn.HN1);
  Edge_Flag = 0;
  Tuma_Contour_Check(start, "crossing and side-2 piece of the end plate of " + Development_Item().shape);

  // The crossing part's ribs at the 300 pitch centred on it, then on to the bend.
  const int16_t n = Hagoita_Cross_RibCount(s);
  const double m = n > 0 ? (l2 - (300.0 * n - 300)) / 2 : 0;
  Side2_Piece_Close(s, x2, l2, n, m, m, TumaHazeSiro_S, a);
}

}  // namespace mrx6
