#include "mrx6/development/hopper/paddle3.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/hopper/paddle.h"
#include "mrx6/development/hopper/work_state.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

namespace tuma_hagoita3 {

const std::string Seam_Join = "繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";
const std::string Seam_Tuma_Single = "ﾊｾﾞﾂﾏ板ｼﾝｸﾞﾙ";

// The seam-free lengths at the cuts: HN1 / HN1W at both ends of the crossing piece's / side pieces' cut
// edges (patterns 1 and 2), HN2 / HN2W of their long edges where they meet a cut (pattern 2 only); none
// at all while either end-plate allowance is 0.
struct Seam_Free {
  double HN1 = 0, HN2 = 0, HN1W = 0, HN2W = 0;
};

Seam_Free Seam_Free_Now() {
  Seam_Free f;
  Tuma_HazeNuki_Lengths(f.HN1W, f.HN2W, f.HN1, f.HN2);
  return f;
}

// Sets up the one face row of the piece being drawn; the first piece starts the strip's opening work
// afresh, the others keep the positions placed before them.
void One_Face(int16_t face, int16_t sideX, int16_t sideY, int16_t turn, double haze, bool fresh) {
  if (fresh) {
    Tuma_Kaikou_Clear();
  }
  Hop_KaikouFaceCnt[0] = 1;
  Tuma_KaikouOfs[1] = 0;
  Tuma_KaikouHaze[1] = haze;
  Tuma_KaikouFace[1] = {face, sideX, sideY, turn};
}

void Place_Face_Rows(const Size_View& sz, const Hagoita_Args& a) {
  Hagoita_Face_Place(sz, Tuma_KaikouFace[1].Face, Tuma_KaikouOfs[1], Tuma_KaikouHaze[1], a);
  for (Hop_KaikouFaceCnt[1] = 1; Hop_KaikouFaceCnt[1] <= Hop_KaikouFaceCnt[0]; ++Hop_KaikouFaceCnt[1]) {
    const Tuma_KaikouFace_Rec& f = Tuma_KaikouFace[static_cast<std::size_t>(Hop_KaikouFaceCnt[1])];
    Kaikou_Outline_Pos(f.Face, f.SideX, f.SideY, f.Turn);
  }
}

// A joined cut across the strip, its seam marked as a connection edge of both kinds.
void Cut_Edge(double dx, const std::string& seam, bool record, double length, double free) {
  Edge_Flag = 3072;
  if (record) {
    Haze_EdgeR_Box(dx, 0, Tuma_Cut_Slope, Tuma_Cut_Slope, seam, length, free, free);
  } else {
    Haze_EdgeR(dx, 0, Tuma_Cut_Slope, Tuma_Cut_Slope, seam, length, free, free);
  }
  Edge_Flag = 0;
}

// Piece 1: side 1 from connection end 1 up to the cut at the crossing part.
void Piece_Side1(const Size_View& s, const Hagoita_Args& a, const Seam_Free& hn, bool taper) {
  const double f8 = std::fabs(s.F1);
  const double t1 = a.Tyoku1, t2 = a.Tyoku2;
  const bool nh = Corner_RightCut_W[1] == -1;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Hagoita_Bottom_Cuts(a);
  if (Development_Item().shape == "ﾊｺﾞｲﾀ") {
    One_Face(3, 2, 1, 0, SetuCut_B_End == Tuma_Cut_None ? HazeSiro_W : 0, true);
    Place_Face_Rows(s, a);
  }
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, s.Tenchi_Top > 0 ? s.Tenchi_Top : 0, 0});

  // First long edge up: S1, the taper or step, S2; with no S2 the slanted part runs into the cut, and a
  // side that steps without an offset has neither: its S1 part meets the cut as that part would.
  const bool bare = t2 == 0 && !taper && f8 == 0;
  if (bare) {
    Hagoita_Piece(s, 1, a, nullptr, &Tuma_Cut_Slope);
  } else {
    Hagoita_Piece(s, 1, a);
  }
  if (t2 > 0) {
    // On a taper the slanted part starts slope-cut beside an S1 drawn without seam.
    const std::string c = nh && taper ? Tuma_Cut_Slope : TumaCut2_Sta;
    Hagoita_Piece(s, 2, a, &c);
    Hagoita_Angles(s, 3, a);
    Haze_EdgeR_Box(0, t2, TumaCut3_Sta, Tuma_Cut_Slope, Tuma_Seam_Double, t2, 0, hn.HN2W);
  } else if (!bare) {
    Hagoita_Angles(s, 2, a);
    Haze_EdgeR_Box(-s.Tenchi_Top, a.Slope1, TumaCut2_Sta, Tuma_Cut_Slope, Tuma_Seam_Double, a.Edge1A, 0, hn.HN2W);
  }
  // The corner angles stay those of the last piece.
  Cut_Edge(s.H2, Seam_Join, true, s.H2, hn.HN1W);
  // Second long edge down: S2, the taper or step, S1.
  if (t2 > 0) {
    Hagoita_Angles(s, 12, a);
    Haze_EdgeR_Box(0, -t2, Tuma_Cut_Slope, TumaCut12_End, Tuma_Seam_Double, t2, hn.HN2W, 0);
    const std::string c = nh && taper ? Tuma_Cut_Slope : TumaCut13_End;
    Hagoita_Piece(s, 13, a, nullptr, &c);
  } else {
    Hagoita_Angles(s, 13, a);
    if (taper) {
      Haze_EdgeR_Box(s.Tenchi_Bottom, -a.Slope1, Tuma_Cut_Slope, TumaCut13_End, Tuma_Seam_Double, a.Edge1B, hn.HN2W, 0);
    } else if (f8 > 0) {
      Haze_EdgeR_Box(0, -f8, Tuma_Cut_Square, TumaCut13_End, Tuma_Seam_Double, f8, hn.HN2W, 0);
    }
  }
  if (bare) {
    Hagoita_Piece(s, 14, a, &Tuma_Cut_Slope);
  } else {
    Hagoita_Piece(s, 14, a);
  }
  Hagoita_Bottom_Edge(s, a);
  Tuma_Contour_Check(start, "first piece of the end plate of " + Development_Item().shape);

  // Fold lines where the side bends, the joint line of end 1 round its allowance.
  const double x1 = (s.Tenchi_Top > 0 ? s.Tenchi_Top : 0) + (SetuCut_B_End == Tuma_Cut_None ? HazeSiro_W : 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x1, 0});
  Hagoita_Side1_Folds(a, taper, f8, t1, t2, s.H1, s.H2, s.Tenchi_Top, s.Tenchi_Bottom);
  Kei_End_Straight(-s.H1, -TyokuSun_W1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Hagoita_Side1_Piece_Close(s, a, x1, t1, t2, s.H1, s.H2, s.Tenchi_Top, s.Tenchi_Bottom);
}

// Piece 2: the crossing part between its two cuts.
void Piece_Cross(const Size_View& s, const Hagoita_Args& a, const Seam_Free& hn) {
  const double l2 = a.L2(s);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (Development_Item().shape == "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ") {
    Kaikou_Outline(1, 0, 0, 1, 2, 0);
  } else if (Development_Item().shape == "ﾊｺﾞｲﾀ") {
    One_Face(5, 2, 2, -1, 0, false);
    Place_Face_Rows(s, a);
  }
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  // The corner angles are those piece 1 left.
  auto long_edge = [&](double dy, bool record) {
    if (record) {
      Haze_EdgeR_Box(0, dy, Tuma_Cut_Slope, Tuma_Cut_Slope, Tuma_Seam_Double, l2, hn.HN2, hn.HN2);
    } else {
      Haze_Edge(0, dy, Tuma_Cut_Slope, Tuma_Cut_Slope, Tuma_Seam_Double, l2);
    }
  };
  long_edge(l2, Tuma_Set.ハゼ抜きパターン == 2);
  Cut_Edge(s.H2, Seam_Tuma_Single, false, s.H2, hn.HN1);
  long_edge(-l2, Tuma_Set.Boxハゼ抜きパターン == 2);
  Cut_Edge(-s.H2, Seam_Tuma_Single, false, s.H2, hn.HN1);
  Tuma_Contour_Check(start, "crossing piece of the end plate of " + Development_Item().shape);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_Move(0, l2);
  Kei_Move(s.H2, 0);
  Kei_Move(0, -l2);
  Kei_Move(-s.H2, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // Ribs of its own at the 300 pitch, centred on the piece.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, 0});
    const int16_t n = Hagoita_Cross_RibCount(s);
    const double margin = n > 0 ? (l2 - (300.0 * n - 300)) / 2 : 0;
    Hagoita_Rib_Run(n, 0, margin, s.H2);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  Plate_Area(4) = Hagoita_Area({{0, l2}, {s.H2, 0}, {0, -l2}, {-s.H2, 0}}) + s.H2 * TumaHazeSiro_S * 2 / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

// Piece 3: side 2 from its cut up to connection end 1.
void Piece_Side2(const Size_View& s, const Hagoita_Args& a, const Seam_Free& hn, bool taper) {
  const double t1 = a.Tyoku1, t2 = a.Tyoku2;
  const bool nh = Corner_RightCut_W[1] == -1;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (Development_Item().shape == "ﾊｺﾞｲﾀ") {
    One_Face(4, 1, 2, 0, 0, false);
    Place_Face_Rows(s, a);
  }
  const double x3 = s.Tenchi_Top < 0 ? -s.Tenchi_Top : 0;
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, x3, 0});

  // First long edge up from the cut: S2, the taper or step, S1; a side that steps without an offset and
  // has no S2 starts at the cut with its S1 part.
  const bool bare = t2 == 0 && !taper && std::fabs(s.F2) == 0;
  if (t2 > 0) {
    Hagoita_Angles(s, 5, a);
    Haze_EdgeR_Box(0, t2, Tuma_Cut_Slope, TumaCut5_End, Tuma_Seam_Double, t2, hn.HN2W, 0);
    // The slanted part meets S1 at its end: slope-cut there beside an S1 drawn without seam.
    const std::string c = nh && taper ? Tuma_Cut_Slope : TumaCut6_End;
    Hagoita_Piece(s, 6, a, nullptr, &c);
  } else if (!bare) {
    Hagoita_Angles(s, 6, a);
    Haze_EdgeR_Box(s.Tenchi_Top, a.Slope2, Tuma_Cut_Slope, TumaCut6_End, Tuma_Seam_Double, a.Edge2A, hn.HN2W, 0);
  }
  if (bare) {
    Hagoita_Piece(s, 7, a, &Tuma_Cut_Slope);
  } else {
    Hagoita_Piece(s, 7, a);
  }
  Hagoita_Top_Edge(s, a);
  // Second long edge down to the cut: S1, the taper or step, S2.
  if (bare) {
    Hagoita_Piece(s, 8, a, nullptr, &Tuma_Cut_Slope);
  } else {
    Hagoita_Piece(s, 8, a);
  }
  if (t2 > 0) {
    const std::string c = nh && taper ? Tuma_Cut_Slope : TumaCut9_Sta;
    Hagoita_Piece(s, 9, a, &c);
    Hagoita_Angles(s, 10, a);
    Haze_EdgeR_Box(0, -t2, TumaCut10_Sta, Tuma_Cut_Slope, Tuma_Seam_Double, t2, 0, hn.HN2W);
  } else if (!bare) {
    Hagoita_Angles(s, 9, a);
    Haze_EdgeR_Box(-s.Tenchi_Bottom, -a.Slope2, TumaCut9_Sta, Tuma_Cut_Slope, Tuma_Seam_Double, a.Edge2B, 0, hn.HN2W);
  }
  Cut_Edge(-s.H2, Seam_Join, true, s.H2, hn.HN1W);
  Tuma_Contour_Check(start, "third piece of the end plate of " + Development_Item().shape);

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x3, 0});
  Hagoita_Kei_Side2_Up(s, a);
  Kei_Move(0, TyokuSun_W1);
  Kei_Move(s.H1, 0);
  Kei_Move(0, -TyokuSun_W1);
  Hagoita_Kei_Side2_Down(s, a);
  Kei_Move(-s.H2, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, x3, 0});
    Hagoita_Ribs_Side2(s, a);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  const double d2 = Hagoita_D2(s, a);
  std::vector<std::pair<double, double>> steps;
  steps.emplace_back(0, t2);
  steps.emplace_back(s.Tenchi_Top, d2);
  if (t1 > 0) steps.emplace_back(0, t1);
  steps.emplace_back(s.H1, 0);
  if (t1 > 0) steps.emplace_back(0, -t1);
  steps.emplace_back(-s.Tenchi_Bottom, -d2);
  if (t2 > 0) steps.emplace_back(0, -t2);
  steps.emplace_back(-s.H2, 0);
  Plate_Area(5) = Hagoita_Area(steps) + s.H1 * a.SetuTyoku1 / 1000000 + s.H2 * TumaHazeSiro_W / 1000000;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

}  // namespace tuma_hagoita3

void TumaIta_Hagoita_3Mai(const Size_View& sz, const Hagoita_Args& args) {
  Hagoita_Args a = args;  // the taper length is worked out anew into a copy
  Hagoita_Prepare(sz, a);
  const tuma_hagoita3::Seam_Free hn = tuma_hagoita3::Seam_Free_Now();
  const bool taper = Hagoita_Case_Now(sz) == Hagoita_Case::Taper;
  tuma_hagoita3::Piece_Side1(sz, a, hn, taper);
  tuma_hagoita3::Piece_Cross(sz, a, hn);
  tuma_hagoita3::Piece_Side2(sz, a, hn, taper);
}

}  // namespace mrx6
