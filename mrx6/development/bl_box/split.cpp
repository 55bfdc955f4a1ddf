#include "mrx6/development/bl_box/split.h"

#include <cstddef>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/bl_box/common.h"
#include "mrx6/development/bl_box/bl_box6.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

struct Piece_Range {
  double start, end;
};

bool Opening_In(const Kaikou_Rec& e, double start, double end) {
  return e.X - e.W / 2 >= start && e.X + e.W / 2 <= end;
}

// Every opening the split box cuts (the rectangles and circles of faces 1 and 2) must lie wholly on one
// piece; one that crosses a joint would be cut on neither side of it.
void Openings_Within_Pieces(const std::vector<Piece_Range>& pieces) {
  for (int16_t face : {1, 2}) {
    const auto& row = Kaikou_List[static_cast<std::size_t>(face)];
    for (std::size_t n = 0; n < row.size(); ++n) {
      const Kaikou_Rec& e = row[n];
      if (e.Men != face || (e.Keijyou != "四角" && e.Keijyou != "丸")) continue;
      bool placed = false;
      for (const Piece_Range& p : pieces) placed = placed || Opening_In(e, p.start, p.end);
      if (!placed) {
        throw Tenkai_Error(Tenkai_Msg::Opening_Across_Joint, n + 1, face, e.Keijyou, e.X, e.W);
      }
    }
  }
}

}  // namespace

void Kaikou_Outline_Range(int16_t face, double x0, double y0, int16_t xSource, int16_t ySource, int16_t orientation,
                          double rangeStart, double rangeEnd) {
  if (face < 0 || face >= static_cast<int16_t>(Kaikou_List.size())) return;
  for (const Kaikou_Rec& e : Kaikou_List[static_cast<std::size_t>(face)]) {
    if (!Opening_In(e, rangeStart, rangeEnd) || e.Men != face) continue;
    const bool turned = orientation == -1;
    const double width = turned ? e.H : e.W;
    const double height = turned ? e.W : e.H;
    const double X = xSource == 2 ? e.X2 : e.X, Y = ySource == 2 ? e.Y2 : e.Y;
    double x = 0, y = 0;
    if (turned) {
      x = x0 + (xSource == 2 ? e.Y2 : e.Y);
      y = y0 + (ySource == 2 ? e.X2 : e.X);
    } else {
      x = x0 + X - rangeStart;
      y = y0 + Y;
    }
    if (e.Keijyou == "四角") {
      Port_Add(x - width / 2, y - height / 2, width, height, "四角");
    } else if (e.Keijyou == "丸") {
      Port_Add(x, y, e.W, e.W, "丸");
    }
  }
}

void BL6Bun_EndWall(const Size_View& sizes, const std::string& seam, double fold, int16_t end) {
  const Size_View& z = sizes;
  const double W1 = z.W1, H1 = z.H1, W2 = z.W2, H2 = z.H2, F1 = z.F1, F2 = z.F2, L1 = z.L1, L2 = z.L2;
  const bool first = end == 1;
  const double A = first ? F1 : W1 - W2 - F1;
  const double B = first ? W1 - W2 - F1 : F1;
  const double C = first ? F2 : L1 - L2 - F2;
  std::string seamA = seam;
  if (BLBox_Itadori == 2) seamA = bl_box::Body_D;
  if (BLBox_Itadori == 3) seamA = bl_box::Body_S;
  const std::string& seamH = BLBox_Itadori == 1 ? bl_box::Body_S : bl_box::Join_S;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, A, 0});
  // Where the collar wall and the box end wall lie in one plane the edges between them turn square
  // corners; the angles stay square until the collar edge on the other side puts them back.
  if (C == 0) Edge_Angle1 = Edge_Angle2 = 90;
  Haze_Edge(0, H2, Tuma_Cut_Square, Tuma_Cut_Slope, bl_box::Cover, H2);
  Edge_Angle1 = Edge_Angle2 = 180;
  if (A == 0 && C > 0) {
    Haze_Edge(0, C, Tuma_Cut_Slope, Tuma_Cut_Square, bl_box::Body_S, C);
  } else if (C == 0 && A != 0) {
    Edge_Angle1 = Edge_Angle2 = 90;
    Haze_Edge(-A, 0, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Body_S, A);
  } else if (!(C == 0 && A == 0)) {
    Outline_Add(-A, C, 0);
  }
  Haze_Edge(0, H1, Tuma_Cut_Slope, Tuma_Cut_Corner, seamH, H1);
  Edge_Flag = 3072;
  Haze_Edge(W1, 0, Tuma_Cut_Corner, Tuma_Cut_Corner, seamA, W1);
  Edge_Flag = 0;
  Haze_Edge(0, -H1, Tuma_Cut_Corner, Tuma_Cut_Slope, seamH, H1);
  if (B == 0 && C > 0) {
    Haze_Edge(0, -C, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Body_S, C);
  } else if (C == 0 && B != 0) {
    Edge_Angle1 = Edge_Angle2 = 90;
    Haze_Edge(-B, 0, Tuma_Cut_Slope, Tuma_Cut_Slope, bl_box::Body_S, B);
  } else if (!(C == 0 && B == 0)) {
    Outline_Add(-B, -C, 0);
  }
  Haze_Edge(0, -H2, Tuma_Cut_Slope, Tuma_Cut_Square, bl_box::Cover, H2);
  Edge_Angle1 = Edge_Angle2 = 180;
  bl_box::Collar_End_Near(W2, fold);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  BL_End_Wall_Net(A, B, C, W1, H1, W2, H2, fold, 9);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

void Tenkai_BL6Box_Bunkatu(const Size_View& sizes) {
  Edge_Angle1 = Edge_Angle2 = 180;
  Ochi_CutLen_Set();
  const double fold = Development_Item().sizes[BL6_Slot::Fold];
  // The piece set-up makes the development copy of the sizes: the pieces' lengths, the scale and the
  // checks below read it, so it is made before them, not left from the item developed before.
  Part_Count[1] = 1;
  Tenkai_ItemSetup(sizes);
  const Size_View& z = sizes;
  const double W1 = z.W1, H1 = z.H1, H2 = z.H2, C1 = z.C1, C2 = z.C2, C3 = z.C3;
  int16_t a = 0;
  std::string s, r;
  double scale = 0;
  switch (BLBox_Itadori) {
    case 1: a = 1, s = bl_box::Body_S, r = bl_box::Body_D, scale = W1 + 2 * (H1 + H2); break;
    case 2: a = 3, s = bl_box::Body_S, r = bl_box::Body_D, scale = W1; break;
    case 3: a = 3, s = bl_box::Body_D, r = bl_box::Body_S, scale = W1; break;
    case 4:
    case 5:
    case 6: scale = 2 * (W1 + H1); break;
    default:
      throw Tenkai_Error(Tenkai_Msg::Plate_Taking_None, Tenkai_Shape, BLBox_Itadori);
  }
  const bool apart = BLBox_Itadori >= 4;
  if (apart) BL6_Bunri_Collar_Check(sizes);
  const int16_t pieces = Part_Count[0];
  if (pieces < 2) {
    throw Tenkai_Error(Tenkai_Msg::BL6_Split_Pieces, pieces);
  }
  // The collar walls at a joint are covered by the next piece's collar on the return margin; a negative
  // margin leaves them no edge at all, and a plate with a wall missing cannot be cut.
  const double R1 = FG_Siro[1].FG_Kaesi;
  if (R1 < 0) {
    throw Tenkai_Error(Tenkai_Msg::BL6_Split_Return, R1);
  }
  std::vector<Piece_Range> ranges;
  for (int16_t i = 1; i <= pieces; ++i) {
    const double start = i == 1 ? 0 : C1 + (i - 2) * C3;
    ranges.push_back({start, start + (i == 1 ? C1 : i == pieces ? C2 : C3)});
  }
  Openings_Within_Pieces(ranges);
  View_Scale = Preview_Scale(scale, 0);

  double b = 0;
  for (int16_t i = 1; i <= pieces; ++i) {
    if (i > 1) Part_Next();
    Part_Count[1] = i;
    Tenkai_ItemSetup(sizes);
    Making_TyokkanBox(sizes, 0);
    int16_t plates = a;
    if (apart) {
      // The collar made apart: each piece a sleeve round the box with its stretch of the collar's hole,
      // the end pieces with their end wall before it, and the collar itself with the first piece.
      const double length = i == 1 ? C1 : i == pieces ? C2 : C3;
      int slot = 9;
      if (i == 1 || i == pieces) {
        Box_End_Plate(-1, W1, H1, i == 1 ? 1 : 2);
        Kind_Now[static_cast<std::size_t>(slot++)] = W1 * H1 / 1000000;
      }
      BL6Bun_BunriSleeve(sizes, b, length, i == 1, i == pieces, slot++);
      Rib_Blank_Add(1);
      if (i == 1) Tenkai_BL6Box_Collar(sizes, fold, slot++);
      plates = static_cast<int16_t>(slot - 9);
      b += length;
      Ori_Blank_Add(plates);
      Part_Close(sizes);
      continue;
    }
    if (i == 1) {
      BL6Bun_EndWall(sizes, s, fold, 1);
      BL6Bun_EndPlates(sizes, b, a, s, r, fold, "左");
      b = C1;
      ++plates;
    } else if (i == pieces) {
      BL6Bun_EndWall(sizes, s, fold, 2);
      BL6Bun_EndPlates(sizes, b, a, s, r, fold, "右");
      ++plates;
    } else {
      BL6Bun_MiddlePlates(sizes, b, a, s, r, fold);
      b += C3;
    }
    Rib_Blank_Add(plates);
    Ori_Blank_Add(plates);
    Part_Close(sizes);
  }
}

void Register_Tenkai_BL6Box_Split() {
  Register_Tenkai("Tenkai_BL6Box_Bunkatu", [](Tenkai_Args& a) { Tenkai_BL6Box_Bunkatu(a.Sizes); });
}

}  // namespace mrx6
