#include "mrx6/development/fixture_pipe/sides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/fixture_pipe/step_notch.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace tuma_kigutan {

// The top edge's joint is the raised "内ﾋｮｯﾄｺ" profile instead of a connection edge.
bool Top_Is_Raised() { return Development_Joint(1) == Stored_In_Bend2; }

// The cut at a corner of an upright flared piece (no flare on its side), as the straight parts, the
// offset and the joint decide it.
enum class Cell {
  None,                 // "カットなし"
  Square,               // "ハゼ直角カット"
  V,                    // "ハゼVノッチカット": a fold between an upright straight part and an offset part
  Free_Or_Square,       // uncut when the bottom straight part is seamed (10 or more past its free run), else square
  Raised_Free_Or_None,  // raised top edge: as Free_Or_Square; connection edge: uncut
  Raised_Square_Or_None,  // raised top edge: square; connection edge: uncut
  Raised_Square_Or_Ear,   // raised top edge: square; connection edge: by the ear setting
};
struct Cell_Pair {
  Cell start, end;
};

// Columns: bottom and top straight parts (S1, S2) both present; S1 only; S2 only; neither. Rows: no offset,
// offset. The left flared piece runs up (start at the bottom), the right one down (start at the top).
using Cell_Table = std::array<std::array<Cell_Pair, 4>, 2>;
constexpr Cell_Table Upright_Left = {{
    {{{Cell::Free_Or_Square, Cell::None},
      {Cell::Raised_Free_Or_None, Cell::Raised_Square_Or_None},
      {Cell::Square, Cell::None},
      {Cell::Square, Cell::Raised_Square_Or_None}}},
    {{{Cell::V, Cell::V},
      {Cell::V, Cell::Raised_Square_Or_Ear},
      {Cell::Square, Cell::V},
      {Cell::Square, Cell::Raised_Square_Or_Ear}}},
}};
constexpr Cell_Table Upright_Right = {{
    {{{Cell::None, Cell::Free_Or_Square},
      {Cell::Raised_Square_Or_None, Cell::Free_Or_Square},
      {Cell::None, Cell::Square},
      {Cell::Raised_Square_Or_None, Cell::Square}}},
    {{{Cell::V, Cell::V},
      {Cell::Raised_Square_Or_Ear, Cell::V},
      {Cell::Square, Cell::Square},
      {Cell::Raised_Square_Or_Ear, Cell::Square}}},
}};

const std::string& Ear_Cut() { return Mimi_Set[2] == 2 || Mimi_Set[2] == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square; }

const std::string& Cell_Cut(Cell c, bool raised, bool free_seamed) {
  const std::string& free_or_square = free_seamed ? Tuma_Cut_None : Tuma_Cut_Square;
  switch (c) {
    case Cell::None: return Tuma_Cut_None;
    case Cell::Square: return Tuma_Cut_Square;
    case Cell::V: return Tuma_Cut_V;
    case Cell::Free_Or_Square: return free_or_square;
    case Cell::Raised_Free_Or_None: return raised ? free_or_square : Tuma_Cut_None;
    case Cell::Raised_Square_Or_None: return raised ? Tuma_Cut_Square : Tuma_Cut_None;
    case Cell::Raised_Square_Or_Ear: return raised ? Tuma_Cut_Square : Ear_Cut();
  }
  return Tuma_Cut_None;
}

std::size_t Straights_Column(double S1, double S2) {
  if (S1 > 0) return S2 > 0 ? 0 : 1;
  return S2 > 0 ? 2 : 3;
}

// A seam edge along v over its own length.
void Edge(double dx, double dy, const std::string& cutStart, const std::string& cutEnd) {
  const double len = std::hypot(dx, dy);
  Haze_Edge(dx, dy, cutStart, cutEnd, Tuma_Seam_Double, len);
}
// The same, its main run marked by the edge flag given, which is cleared after.
void Edge_Marked(double flag, double dx, double dy, const std::string& cutStart, const std::string& cutEnd) {
  Edge_Flag = flag;
  Edge(dx, dy, cutStart, cutEnd);
  Edge_Flag = 0;
}
void EdgeR_Marked(double flag, double dx, double dy, const std::string& cutStart, const std::string& cutEnd,
                  double freeStart, double freeEnd) {
  Edge_Flag = flag;
  Haze_EdgeR(dx, dy, cutStart, cutEnd, Tuma_Seam_Double, std::hypot(dx, dy), freeStart, freeEnd);
  Edge_Flag = 0;
}

void Angles(double a1, double a2) {
  Edge_Angle1 = a1;
  Edge_Angle2 = a2;
}

// The raised top edge by its profile kind; any other kind draws none. Returns its area in m².
double Raised_Top(const KiguTan_Notch& notch, double W, double Wo) {
  double area = 0;
  if (notch.NotchKind == 1)
    Step_Notch7(W, Wo, notch.NotchL, notch.NotchR, notch.NotchRise, notch.NotchStep, 3072, area);
  if (notch.NotchKind == 2)
    Step_Notch20(W, Wo, notch.NotchL, notch.NotchR, notch.NotchRise, notch.NotchStep, 3072, area);
  return area;
}

// The inner-shape moves across the top of the body: the connection end's straight, or the raised
// profile's two slopes with the opening between.
void Top_Shape(bool raised, double W, double Wo, double SetuTyoku1, const KiguTan_Notch& notch) {
  if (raised) {
    Kei_Line(notch.NotchL, notch.NotchRise);
    Kei_Move(Wo, 0);
    Kei_Line(notch.NotchR, -notch.NotchRise);
  } else {
    Kei_Move(0, SetuTyoku1);
    Kei_Move(W, 0);
    Kei_Move(0, -SetuTyoku1);
  }
}

void No_Negative([[maybe_unused]] const std::string& plate, std::initializer_list<std::pair<const char*, double>> lengths) {
  for (const auto& [name, v] : lengths) {
    if (v < 0) {
      throw Tenkai_Error(Tenkai_Msg::Side_Negative, Tenkai_Shape, v);
    }
  }
}

void Choose_Cuts(const Size_View& s, double Offset, Tuma_Cuts& cuts) {
  const double K = s.C1;
  const bool raised = Top_Is_Raised();
  // Where an upright straight part meets a flared one: the slope of the flare, a fold with an offset.
  const std::string& junction = Offset != 0 ? Tuma_Cut_V : Tuma_Cut_None;
  const std::string& top = raised ? Tuma_Cut_Square : Tuma_Cut_None;

  if (s.S1 > 0) {
    cuts.TumaCut1_Sta = Tuma_Cut_Square;
    cuts.TumaCut1_End = s.Tenchi_Top != 0 ? Tuma_Cut_Slope : junction;
    cuts.TumaCut6_Sta = s.Tenchi_Bottom != 0 ? Tuma_Cut_Slope : junction;
    cuts.TumaCut6_End = Tuma_Cut_Square;
  }
  if (s.S2 > 0) {
    cuts.TumaCut3_Sta = s.Tenchi_Top != 0 ? Tuma_Cut_Slope : junction;
    cuts.TumaCut3_End = top;
    cuts.TumaCut4_Sta = top;
    cuts.TumaCut4_End = s.Tenchi_Bottom != 0 ? Tuma_Cut_Slope : junction;
  }
  if (s.S1 < 0 || s.S2 < 0) return;

  // A leaning flared piece: skew where the outline turns inward, slope where it turns outward; where it
  // meets a connection edge directly, the ear's cut.
  const bool meets_joint = s.S2 == 0 && !raised;
  // Seamed from 10 past the free run on, as the bottom straight part is drawn (short_bottom below).
  const bool free_seamed = s.S1 - K >= 10;
  const std::size_t col = Straights_Column(s.S1, s.S2);
  const std::size_t row = Offset != 0 ? 1 : 0;
  if (s.Tenchi_Top < 0) {
    cuts.TumaCut2_Sta = Tuma_Cut_Skew;
    cuts.TumaCut2_End = meets_joint ? Ear_Cut() : Tuma_Cut_Slope;
  } else if (s.Tenchi_Top > 0) {
    cuts.TumaCut2_Sta = Tuma_Cut_Slope;
    cuts.TumaCut2_End = meets_joint ? Ear_Cut() : Tuma_Cut_Skew;
  } else {
    const Cell_Pair& c = Upright_Left[row][col];
    cuts.TumaCut2_Sta = Cell_Cut(c.start, raised, free_seamed);
    cuts.TumaCut2_End = Cell_Cut(c.end, raised, free_seamed);
  }
  if (s.Tenchi_Bottom > 0) {
    cuts.TumaCut5_Sta = meets_joint ? Ear_Cut() : Tuma_Cut_Slope;
    cuts.TumaCut5_End = Tuma_Cut_Skew;
  } else if (s.Tenchi_Bottom < 0) {
    cuts.TumaCut5_Sta = meets_joint ? Ear_Cut() : Tuma_Cut_Skew;
    cuts.TumaCut5_End = Tuma_Cut_Slope;
  } else {
    const Cell_Pair& c = Upright_Right[row][col];
    cuts.TumaCut5_Sta = Cell_Cut(c.start, raised, free_seamed);
    cuts.TumaCut5_End = Cell_Cut(c.end, raised, free_seamed);
  }
}

void Flared_Plate(const Size_View& s, const std::string& Side, double SetuTyoku1, int16_t SetuNo1, double Tyoku1, double Tyoku2,
                  double FureH, const KiguTan_Notch& notch) {
  const bool left = Side == "Hidari";
  if (!left && Side != "Migi") {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_KiguTan_Side " + Side);
  }
  const std::string plate = (left ? "left" : "right") + std::string(" side plate of ") + Tenkai_Shape;
  const double K = s.C1;
  No_Negative(plate, {{"bottom straight part", Tyoku1},
                      {"top straight part", Tyoku2},
                      {"flared height", FureH},
                      {"seam-free length", K},
                      {"bottom straight length", s.S1},
                      {"top straight length", s.S2}});
  const bool raised = Top_Is_Raised();
  const double Offset = left ? s.F1 : s.F2;
  const double x0 = s.Tenchi_Top > 0 ? s.Tenchi_Top : 0;
  // The leans of the two flared parts from the pipe's axis.
  const double th1 = Vec_Deg(FureH, std::fabs(s.Tenchi_Top));
  const double th2 = Vec_Deg(FureH, std::fabs(s.Tenchi_Bottom));
  // A bottom straight part too short for its seam beyond the free run is drawn plain; the flared part
  // above it then slopes its own seam in at the bend.
  const bool short_bottom = Tyoku1 - K < 10;

  TumaCut_Clear();
  Tuma_Cuts cuts = Tuma_Cuts::Now();
  TumaHaze_KiguTanFure(s, Offset, cuts);
  cuts.Keep();
  Hop_FureX1 = -s.Tenchi_Top;
  Hop_FureX2 = s.Tenchi_Bottom;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, x0, 0});

  // Left long edge, upward.
  if (Tyoku1 > 0) {
    Angles(180, s.Tenchi_Top > 0 ? 180 - th1 : 180);
    if (K > 0) {
      if (!short_bottom) {
        EdgeR_Marked(0, 0, Tyoku1, TumaCut1_Sta, TumaCut1_End, K, 0);
      } else {
        Outline_Add(0, Tyoku1, 2048);
      }
    } else {
      EdgeR_Marked(5120, 0, Tyoku1, TumaCut1_Sta, TumaCut1_End, 0, 0);
    }
  }
  Angles(s.Tenchi_Top > 0 ? 180 - th1 : 180, s.Tenchi_Top < 0 ? 180 - th1 : 180);
  if (Tyoku1 > 0) {
    if (short_bottom) TumaCut2_Sta = Tuma_Cut_Slope;
    Edge(Hop_FureX1, FureH, TumaCut2_Sta, TumaCut2_End);
  } else {
    Edge_Marked(5120, Hop_FureX1, FureH, TumaCut2_Sta, TumaCut2_End);
  }
  if (Tyoku2 > 10) {
    Angles(s.Tenchi_Top < 0 ? 180 - th1 : 180, 180);
    Edge(0, Tyoku2, TumaCut3_Sta, TumaCut3_End);
  } else {
    Outline_Add(0, Tyoku2, 0);
  }

  // The top edge's corners: those of the pieces that meet it; a short top straight part drawn plain
  // keeps its seam allowance running through where nothing leans or offsets beside it.
  if (Tyoku2 > 10) {
    SetuCut_A_Sta = TumaCut3_End;
    SetuCut_A_End = TumaCut4_Sta;
  } else if (Tyoku2 == 0) {
    SetuCut_A_Sta = TumaCut2_End;
    SetuCut_A_End = TumaCut5_Sta;
  } else {
    SetuCut_A_Sta = s.Tenchi_Top == 0 && Offset == 0 ? Tuma_Cut_None : Tuma_Cut_Square;
    SetuCut_A_End = s.Tenchi_Bottom == 0 && Offset == 0 ? Tuma_Cut_None : Tuma_Cut_Square;
  }
  double notch_area = 0;
  if (raised) {
    // A short top straight beside an end in line (no cut at the top corner) carries the long edge's seam
    // on to the top, which a connection edge turns but the raised profile does not: the seam ends square
    // before the profile, which stands on the plate's edge, and starts again after it.
    const bool short_top = Tyoku2 > 0 && Tyoku2 <= 10;
    if (short_top && SetuCut_A_Sta == Tuma_Cut_None) {
      const double across = Outline_Run_X(start) - Hop_FureX1;
      if (std::fabs(across) > 1e-3) Outline_Add(-across, 0, 0);
    }
    notch_area = Raised_Top(notch, s.H2, s.H3);
    if (short_top && SetuCut_A_End == Tuma_Cut_None) Outline_Add(Haze_Siro, 0, 0);
  } else {
    Setu_Ang1 = Tyoku2 == 0 && s.Tenchi_Top > 0 ? th1 : 0;
    Setu_Ang2 = Tyoku2 == 0 && s.Tenchi_Bottom > 0 ? th2 : 0;
    Setu_Edge(90, SetuNo1, Tuma_Seam_Double, Setu_Ang1, Setu_Ang2, SetuCut_A_Sta, SetuCut_A_End, s.H2);
  }

  // Right long edge, downward.
  if (Tyoku2 > 10) {
    Angles(180, s.Tenchi_Bottom > 0 ? 180 - th2 : 180);
    Edge(0, -Tyoku2, TumaCut4_Sta, TumaCut4_End);
  } else {
    Outline_Add(0, -Tyoku2, 0);
  }
  Angles(s.Tenchi_Bottom > 0 ? 180 - th2 : 180, s.Tenchi_Bottom < 0 ? 180 - th2 : 180);
  if (Tyoku1 > 0) {
    if (short_bottom) TumaCut5_End = Tuma_Cut_Slope;
    Edge(Hop_FureX2, -FureH, TumaCut5_Sta, TumaCut5_End);
  } else {
    Edge_Marked(4096, Hop_FureX2, -FureH, TumaCut5_Sta, TumaCut5_End);
  }
  if (Tyoku1 > 0) {
    Angles(s.Tenchi_Bottom < 0 ? 180 - th2 : 180, 180);
    if (K > 0) {
      if (!short_bottom) {
        EdgeR_Marked(0, 0, -Tyoku1, TumaCut6_Sta, TumaCut6_End, 0, K);
      } else {
        Outline_Add(0, -Tyoku1, 1024);
      }
    } else {
      EdgeR_Marked(4096, 0, -Tyoku1, TumaCut6_Sta, TumaCut6_End, 0, 0);
    }
  }
  // The bottom edge, plain; marked as a cut edge where the free runs leave it without seam beside.
  Outline_Add(-s.H1, 0, K > 0 ? 3072 : 0);
  Tuma_Contour_Check(start, plate);

  // Inner shape: the bend lines across the body from the bottom up, the top edge's straight or raised
  // profile, and back down the right long edge to a line along the bottom.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  if (Tyoku1 > 0) {
    if (K > 0) {
      // A free run longer than the straight part ends with it.
      Kei_Move(0, std::min(K, Tyoku1));
      Kei_Across(s.H1);
      if (Tyoku1 > K) {
        Kei_Move(0, Tyoku1 - K);
        Kei_Across(s.H1);
      }
    } else {
      Kei_Move(0, Tyoku1);
      Kei_Across(s.H1);
    }
  }
  Kei_Move(-s.Tenchi_Top, FureH);
  if (Tyoku2 > 0) {
    Kei_Across(s.H2);
    Kei_Move(0, Tyoku2);
  }
  Kei_Across(s.H2);
  Top_Shape(raised, s.H2, s.H3, SetuTyoku1, notch);
  if (Tyoku2 > 0) Kei_Move(0, -Tyoku2);
  Kei_Move(s.Tenchi_Bottom, -FureH);
  if (Tyoku1 > 0) Kei_Move(0, -Tyoku1);
  Kei_Line(-s.H1, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Fold_Groups_Empty();

  // Area: the body's polygon, the connection end's straight (the raised top's too) and the raised profile.
  std::array<double, 9> dx{}, dy{};  // index 0 is not read
  int16_t n = 0;
  auto edge = [&](double x, double y) {
    ++n;
    dx[static_cast<std::size_t>(n)] = x;
    dy[static_cast<std::size_t>(n)] = y;
  };
  if (Tyoku1 > 0) edge(0, Tyoku1);
  edge(-s.Tenchi_Top, FureH);
  if (Tyoku2 > 0) edge(0, Tyoku2);
  edge(s.H2, 0);
  if (Tyoku2 > 0) edge(0, -Tyoku2);
  edge(s.Tenchi_Bottom, -FureH);
  if (Tyoku1 > 0) edge(0, -Tyoku1);
  edge(-s.H1, 0);
  double area = Polygon_Area(dx, dy, n) / 1000000;
  if (SetuTyoku1 > 0) area += s.H2 * SetuTyoku1 / 1000000;
  if (raised) area += notch_area;
  Plate_Area(left ? 3 : 4) = area;
}

void Straight_Plate(const Size_View& s, double SetuTyoku1, int16_t SetuNo1, const double& PlateLen, const KiguTan_Notch& notch,
                    int16_t PlateNo) {
  if (PlateNo != 1 && PlateNo != 2) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Tuma_KiguTan_Plate " + std::to_string(PlateNo));
  }
  const std::string plate = "side plate " + std::to_string(PlateNo) + " of " + Tenkai_Shape;
  const double K = s.C1;
  No_Negative(plate, {{"plate length", PlateLen}, {"seam-free length", K}});
  const bool raised = Top_Is_Raised();
  // The long edges' seams run through to a connection edge and stop square at a raised top.
  const std::string& top = raised ? Tuma_Cut_Square : Tuma_Cut_None;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  const double start = Outline_Cnt;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Angles(180, 180);
  if (K > 0) {
    EdgeR_Marked(0, 0, PlateLen, Tuma_Cut_Square, top, K, 0);
  } else {
    EdgeR_Marked(5120, 0, PlateLen, Tuma_Cut_Square, top, 0, 0);
  }
  double notch_area = 0;
  if (raised) {
    notch_area = Raised_Top(notch, s.H1, s.H2);
  } else {
    Setu_Ang1 = Setu_Ang2 = 0;
    Setu_Edge(90, SetuNo1, Tuma_Seam_Double, 0, 0, top, top, s.H1);
  }
  if (K > 0) {
    EdgeR_Marked(0, 0, -PlateLen, top, Tuma_Cut_Square, 0, K);
  } else {
    EdgeR_Marked(4096, 0, -PlateLen, top, Tuma_Cut_Square, 0, 0);
  }
  Outline_Add(-s.H1, 0, K > 0 ? 3072 : 0);
  Tuma_Contour_Check(start, plate);

  // Inner shape: the end of the free run, the top of the body (twice, as the shop's files have always had
  // it), the top edge's straight or raised profile, and back down the right long edge.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  if (K > 0) {
    Kei_Move(0, K);
    Kei_Across(s.H1);
    Kei_Move(0, PlateLen - K);
    Kei_Across(s.H1);
  } else {
    Kei_Move(0, PlateLen);
    Kei_Across(s.H1);
  }
  Kei_Across(s.H1);
  Top_Shape(raised, s.H1, s.H2, SetuTyoku1, notch);
  Kei_Move(0, -PlateLen);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Fold_Groups_Empty();

  double area = s.H1 * PlateLen / 1000000;
  if (SetuTyoku1 > 0) area += s.H1 * SetuTyoku1 / 1000000;
  if (raised) area += notch_area;
  Plate_Area(PlateNo + 2) = area;
}

}  // namespace tuma_kigutan

void TumaHaze_KiguTanFure(const Size_View& s, double Offset, Tuma_Cuts& cuts) {
  tuma_kigutan::Choose_Cuts(s, Offset, cuts);
}

void TumaIta_KiguTanFure(const Size_View& s, const std::string& Side, double SetuTyoku1, int16_t SetuNo1, double Tyoku1, double Tyoku2,
                         double FureH, const KiguTan_Notch& Notch) {
  tuma_kigutan::Flared_Plate(s, Side, SetuTyoku1, SetuNo1, Tyoku1, Tyoku2, FureH, Notch);
}

void TumaIta_KiguTan(const Size_View& s, double SetuTyoku1, int16_t SetuNo1, const double& PlateLen, const KiguTan_Notch& Notch,
                     int16_t PlateNo) {
  tuma_kigutan::Straight_Plate(s, SetuTyoku1, SetuNo1, PlateLen, Notch, PlateNo);
}

}  // namespace mrx6
