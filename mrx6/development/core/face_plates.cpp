/*
 * Appends box plates and their long-side segments to the shared outline and inner-shape lists, and
 * finds the unseamed pattern through the descriptor row of Tenkai_Shape. Edges are relative steps,
 * so a plate closes because its steps add up to zero. The flag of an edge travels in the global
 * Edge_Flag, which the edge routines set back to 0 when they finish. Ochi_CutLen must be set
 * before a notched segment is drawn.
 */
#include "mrx6/development/core/face_plates.h"

#include <array>
#include <cmath>

#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

double Ochi_CutLen = 0;

namespace {

constexpr const char* Body_Double = "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ";

constexpr int Kei_Area_Points = 100;

}  // namespace

void Ochi_CutLen_Set() { Ochi_CutLen = HazeCut_Table[2].落ち防止カット_ha3; }

// The pattern is read from Tuma_Set at each call, so a changed setting counts at the next lookup.
// A row without ear_check can still have a pattern: a BL box with pattern 2 gives 2 for the
// lengths but 0 for the ear check.
int16_t Box_HazeNuki_Pattern(bool earCheck) {
  const Unseamed_Box& box = Family_Rows_Of(Tenkai_Shape).unseamed_box;
  if (earCheck && !box.ear_check) return 0;
  return box.pattern != nullptr ? box.pattern(Tuma_Set) : 0;
}

int16_t Six_Face_Unseamed_Pattern(const Tuma_Rec& shop) { return shop.Boxハゼ抜きパターン; }
int16_t Five_Face_Unseamed_Pattern(const Tuma_Rec& shop) { return shop.Box5面ハゼ抜きパターン; }

void Box_HazeNuki_Lengths(double& w, double& wOverlap, double& s, double& sOverlap) {
  HazeNuki_Lengths_Of(Box_HazeNuki_Pattern(false), w, wOverlap, s, sOverlap);
}

void Box_NukiMimi_Check(int16_t& result) {
  result = (Box_HazeNuki_Pattern(true) == 2 && TunagiHazeSiro_S > 0 && TunagiHazeSiro_W > 0) ? -1 : 0;
}

void Box_HazeNuki_Edge(int16_t notch, double length, const std::string& startCut, const std::string& endCut,
                       const std::string& side, double edgeFlag, double unseamed, const std::string& mode) {
  // Modes match as exact text, full-width space included; any other text leaves both unseamed
  // lengths at 0.
  double free_start = 0, free_end = 0;
  if (mode == "ハゼ抜き　前") {
    free_start = unseamed;
  } else if (mode == "ハゼ抜き　後") {
    free_end = unseamed;
  } else if (mode == "ハゼ抜き　全部") {
    free_start = free_end = unseamed;
  }
  const bool with_notch = Rakka_Haze == -1 && notch == -1;
  Edge_Flag = edgeFlag;
  std::string cut_start = startCut, cut_end = endCut;
  if (Development_Item().seam == Stored_SpotWeld) {
    if (cut_start == "ハゼVノッチカット") cut_start = "ハゼVノッチカット45度";
    if (cut_end == "ハゼVノッチカット") cut_end = "ハゼVノッチカット45度";
  }
  // The seam gives up what the notch fills: length 400 with Ochi_CutLen 20 leaves a run of 380.
  const double run = with_notch ? length - Ochi_CutLen : length;
  if (side == "左") {
    if (with_notch) {
      // Going up, the notch follows the seam and takes its end, so free_end is not passed on.
      Haze_EdgeR_Box(0, run, cut_start, cut_end, Body_Double, run, free_start, 0);
      Haze_Notch("左");
    } else {
      Haze_EdgeR_Box(0, length, cut_start, cut_end, Body_Double, length, free_start, free_end);
    }
  } else if (side == "右") {
    if (with_notch) {
      // Going down, the upper end comes first, so the notch precedes the seam and free_start is
      // dropped instead.
      Haze_Notch("右");
      Haze_EdgeR_Box(0, -run, cut_start, cut_end, Body_Double, run, 0, free_end);
    } else {
      Haze_EdgeR_Box(0, -length, cut_start, cut_end, Body_Double, length, free_start, free_end);
    }
  }
  Edge_Flag = 0;
}

void Kei_Area(double& result, double first, double last) {
  // Local step arrays are 1-based, as Polygon_Area reads them.
  std::array<double, Kei_Area_Points + 1> dx{}, dy{};
  int16_t n = 0;
  auto at = [](double pos) {
    if (pos < 0 || pos >= static_cast<double>(Tenkai_List_Size)) return 0.0;
    return Kei_List[static_cast<std::size_t>(pos)];
  };
  // Each entry is a code and two steps, so first 4 and last 13 read four steps, at 4, 7, 10 and
  // 13. The limit is tested before the write, and a throw leaves result unchanged.
  for (double i = first; i <= last; i += 3) {
    if (n == Kei_Area_Points) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, "Box_Net_Steps");
    }
    ++n;
    dx[static_cast<std::size_t>(n)] = at(i + 1);
    dy[static_cast<std::size_t>(n)] = at(i + 2);
  }
  // Steps in mm give mm², hence the division: 300 × 2600 is 780000, or 0.78 m².
  result = Polygon_Area(dy, dx, n) / 1000000;
}

// The first end is drawn under the Edge_Flag the caller left, the second under 0. The foot is the
// start of the upward edge and the end of the downward one, so it lies at the open edge both
// times.
void Box_Open_Side_Edges(double L, double H, const std::string& openCut, const std::string& seam, double foot) {
  Haze_EdgeR(0, H, openCut, Edge_Cut_Corner, seam, H, foot, 0);
  Edge_Flag = 3072;
  Haze_Edge(L, 0, Edge_Cut_Corner, Edge_Cut_Corner, seam, L);
  Edge_Flag = 0;
  Haze_EdgeR(0, -H, Edge_Cut_Corner, openCut, seam, H, 0, foot);
  Outline_Add(-L, 0, 3072);
}

void Box_Kei_Rectangle(double w, double h) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_Move(0, h);
  Kei_Move(w, 0);
  Kei_Move(0, -h);
  Kei_Move(-w, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

namespace {

// The end plate's frame round the port its caller draws after the face's openings.
template <typename Port>
void Box_End_Plate_Frame(int16_t face, double W, double L, double rib_x0, Port port) {
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  // Openings and port go in ahead of the start point, keeping the group order the other box plates
  // use.
  Kaikou_Outline(face, -ItaAtsu_Hosei2, 0, 2, 1, 0);
  port();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Flag = 5120;
  Haze_Edge(0, L, Edge_Cut_Corner, Edge_Cut_Corner, Box_Body_S, L);
  Haze_Edge(W, 0, Edge_Cut_Corner, Edge_Cut_Corner, Box_Body_S, W);
  Haze_Edge(0, -L, Edge_Cut_Corner, Edge_Cut_Corner, Box_Body_S, L);
  Haze_Edge(-W, 0, Edge_Cut_Corner, Edge_Cut_Corner, Box_Body_S, W);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Edge_Flag = 0;
  Box_Kei_Rectangle(W, L);
  Rib_Line_Tyokkan(0, 0, rib_x0);
}

}  // namespace

// With phi at 0 the callback appends nothing. The port position is shifted by half of Hosei_W both
// ways, so Hosei_W 4 and X 100 give 102; Box_End_Plate_Hole passes its position unshifted.
void Box_End_Plate(int16_t face, double W, double L, double rib_x0, double phi, double X, double Y) {
  Box_End_Plate_Frame(face, W, L, rib_x0, [&] {
    if (phi > 0) Port_Add(Hosei_W / 2 + X, Hosei_W / 2 + Y, phi, phi, "丸");
  });
}

void Box_End_Plate_Hole(int16_t face, double W, double L, double rib_x0, double x, double y, double w, double h) {
  Box_End_Plate_Frame(face, W, L, rib_x0, [&] { Port_Add(x, y, w, h, "四角"); });
}

// At 0 a notched segment keeps its full length and the notch adds to it, so Ochi_CutLen_Set must
// run again first.
void Reset_Tenkai_Box_Plates_State() { Ochi_CutLen = 0; }

}  // namespace mrx6
