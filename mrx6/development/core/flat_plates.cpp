#include "mrx6/development/core/flat_plates.h"

#include <array>
#include <cstring>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

void Rib_Line_Tyokkan(double width, double length, double x0) {
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    Rib_Pitch_Set(length);
    const int16_t n = Rib_Pitch_Count;
    if (n > 0) {
      if (x0 > 0) {
        const double y0 = Family_Rows_Of(Development_Item().shape).ribs_from_plate_edge ? 0 : FG_Siro[1].FG_W;
        Rib_Move(x0, y0);
      }
      Rib_Move(0, Rib_Pitch_Margin);
      Rib_Line(width, 0);
      for (int16_t k = 2; k <= n; ++k) {
        Rib_Move(0, 300);
        Rib_Line(k % 2 == 1 ? width : -width, 0);
      }
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
}

void Straight_Plate_Draw(const Size_View& sizes, const Straight_Plate& p, double length, double ribLength, bool openings) {
  const double s1 = FG_Siro[1].FG_W, s2 = FG_Siro[2].FG_W;
  const double x0 = p.left_double ? HazeSiro_W : HazeSiro_S;
  const auto n = static_cast<std::size_t>(p.count);
  auto width = [&](std::size_t i) { return sizes[p.faces[i].slot]; };
  // The edges take their seam and cut kinds as texts. The two seam words are handed over as the texts
  // kept for them: a text made of the word at every edge was a heap allocation apiece, sixteen to an
  // item. Another word is made into a text of its own once per plate.
  std::array<std::string, 6> own;
  auto seam_text = [&](const char* word, std::size_t k) -> const std::string& {
    if (std::strcmp(word, Edge_Seam_Single) == 0) return Tuma_Seam_Single;
    if (std::strcmp(word, Edge_Seam_Double) == 0) return Tuma_Seam_Double;
    return own[k] = word;
  };
  const std::string& left_seam = seam_text(p.left_seam, 4);
  const std::string& right_seam = seam_text(p.right_seam, 5);
  std::array<const std::string*, 4> face_seam{};
  for (std::size_t i = 0; i < n; ++i) face_seam[i] = &seam_text(p.faces[i].seam, i);

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  double x = x0;
  for (std::size_t i = 0; i < n; ++i) {
    if (openings) Kaikou_Outline(p.faces[i].face, x, 0, 1, 1, -1);
    x += width(i);
  }
  const double total = x - x0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, s1});

  Edge_Flag = 0;
  Haze_Edge(0, length, Tuma_Cut_None, Tuma_Cut_None, left_seam, length);
  // A run of connection edges over several faces is marked at its two ends; the corners between the
  // faces of one plate get the connection cut.
  auto run_flag = [&](std::size_t k) {
    if (n == 1) return 0.0;
    return k == 0 ? 2048.0 : (k == n - 1 ? 1024.0 : 0.0);
  };
  for (std::size_t i = 0; i < n; ++i) {
    Edge_Flag = run_flag(i);
    Setu_Edge(90, 2, *face_seam[i], 0, 0, i == 0 ? Tuma_Cut_None : Tuma_Cut_Joint,
              i == n - 1 ? Tuma_Cut_None : Tuma_Cut_Joint, width(i));
  }
  Edge_Flag = 0;
  Haze_Edge(0, -length, Tuma_Cut_None, Tuma_Cut_None, right_seam, length);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = n - 1 - k;
    Edge_Flag = run_flag(k);
    Setu_Edge(270, 1, *face_seam[i], 0, 0, k == 0 ? Tuma_Cut_None : Tuma_Cut_Joint,
              k == n - 1 ? Tuma_Cut_None : Tuma_Cut_Joint, width(i));
  }
  Edge_Flag = 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Inner shape: the plate body, the bends between its faces and the joint lines of the two ends.
  const double height = s1 + length + s2;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  Kei_Move(0, height);
  Kei_Move(total, 0);
  Kei_Move(0, -height);
  Kei_Move(-total, 0);
  double at = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double step = width(i);
    Kei_Line(step, 0);
    Kei_Move(0, height);
    Kei_Line(0, -height);
    at += step;
  }
  if (s1 > 0) {
    Kei_Line(-at, s1);
    Kei_Move(total, 0);
    Kei_Line(-total, -s1);
    at = 0;
  }
  if (s2 > 0) {
    Kei_Line(-at, s1 + length);
    Kei_Move(total, 0);
    Kei_Line(-total, -(s1 + length));
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  Rib_Line_Tyokkan(total, ribLength, x0);
}

}  // namespace mrx6
