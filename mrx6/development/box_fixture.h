// The boxes of the box development tests, set up by hand as the classification would leave them: a box
// W 400 × L 1000, H 300; box body seams single 8 and double 10, joining seams single 6 and double 12; in
// both seam-cut rows a corner cut of 5 and 2, a slope run of 1, a V notch 8 wide and 3 short of the
// allowance, a fall-prevention tab 4 / 6 / 20. No unseamed pattern and no fall prevention until a test
// asks for them. Helpers turn a seam edge's moves from its own frame onto the plate, and read the part's
// lists back plate by plate.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

inline constexpr double Box_W = 400, Box_L = 1000, Box_H = 300;
inline constexpr double Box_S = 8, Box_D = 10, Join_S = 6, Join_D = 12;
inline constexpr double Cut_A = 5, Cut_B = 2, Slope_Run1 = 1, V_Wide = 8, V_Short = 3;

class Tenkai_Box_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    BoxHazeSiro_S = Box_S;
    BoxHazeSiro_W = Box_D;
    TunagiHazeSiro_S = Join_S;
    TunagiHazeSiro_W = Join_D;
    for (std::size_t row : {1, 2}) {
      HazeCut_Rec& c = HazeCut_Table[row];
      c.コーナーカット_ha1 = Cut_A;
      c.コーナーカット_ha2 = Cut_B;
      c.勾配カット_ha1 = Slope_Run1;
      c.Vノッチ_ha1 = V_Wide;
      c.Vノッチ_ha2 = V_Short;
      c.落ち防止カット_ha1 = 4;
      c.落ち防止カット_ha2 = 6;
      c.落ち防止カット_ha3 = 20;
    }
    Tuma_Set.Boxハゼ抜きパターン = 4;
    Tuma_Set.Box5面ハゼ抜きパターン = 4;
    Rakka_Haze = 0;
    ItaAtsu_Hosei2 = 0;
    // A plain lock seam; the spot-welded one cuts its V notches at 45 degrees.
    Lang_Words_Set("日本語");
    Entered_Seam("BP");
    Kaikou_List_Erase();
  }

  // The box sizes as entered, and the development sizes the part set-up makes of them for the plates
  // built without one (the six- and five-face boxes take their face sizes from W and L).
  void Box_Sizes(double w, double l, double h) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = w;
    Entered_Sizes[Sym::L1] = l;
    Entered_Sizes[Sym::H1] = Entered_Sizes[Sym::H2] = h;
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  // Runs a development that must refuse a corner radius the box correction takes below 0, and checks what
  // its message names: the shape, the radius, the correction and the radius after it.
  template <typename Develop>
  static void Expect_Radius_Refused(Develop develop, const std::vector<std::string>& values) {
    try {
      develop();
      ADD_FAILURE() << "no error";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Box_Radius_Negative);
      EXPECT_EQ(e.values(), values);
    }
  }
  static void Part_Open() {
    Lists_Empty();
    Stream_Put(Outline_List, Outline_Cnt, {Op::Part_Head, 1});
    Stream_Put(Rib_List, Rib_Cnt, {Op::Part_Head, 1});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Part_Head, 1});
  }

  // The groups of a list: each from its 99 to its end mark (253, or 254 in the inner-shape lines),
  // walked entry by entry so that no operand is taken for a mark.
  static std::vector<std::vector<double>> Groups(const Tenkai_List& list, double count, bool kei) {
    std::vector<std::vector<double>> groups;
    const double end_mark = kei ? Op::Kei_Piece_End : Op::Piece_End;
    std::size_t i = 0;
    const auto n = static_cast<std::size_t>(count);
    while (i < n) {
      const double code = list[i];
      if (code == Op::Part_Head) {
        i += 2;
      } else if (code == Op::Piece_Start) {
        groups.emplace_back();
        groups.back().push_back(Op::Piece_Start);
        ++i;
      } else if (code == end_mark || code == Op::Piece_End || code == Op::List_End) {
        if (!groups.empty()) groups.back().push_back(code);
        ++i;
      } else {
        const std::size_t width = (code == Op::Arc_CCW || code == Op::Arc_CW) ? 5 : code == Op::Circle ? 2 : 3;
        if (!groups.empty()) groups.back().insert(groups.back().end(), list.begin() + static_cast<long>(i),
                                                  list.begin() + static_cast<long>(i + width));
        i += width;
      }
    }
    return groups;
  }
  static std::vector<std::vector<double>> Plates() { return Groups(Outline_List, Outline_Cnt, false); }
  static std::vector<std::vector<double>> Kei_Plates() { return Groups(Kei_List, Kei_Cnt, true); }
  static std::size_t Group_Count(const Tenkai_List& list, double count) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) k += list[i] == Op::Piece_Start ? 1 : 0;
    return k;
  }

  // The contour of a plate group: from its start point (4, x, y) to 253, skipping the openings before it.
  static Contour_Walk Plate_Contour(const std::vector<double>& g) {
    std::size_t i = 1;
    while (i < g.size() && g[i] != 4) i += g[i] == 6 ? 2 : (g[i] == 2 || g[i] == 3) ? 5 : 3;
    return Walk_Contour(g, i);
  }

  // The net outline's area of a plate's inner-shape group: its first four steps from position 4.
  static double Net_Area(const std::vector<double>& kei, int steps = 4) {
    double x = 0, y = 0, sum = 0;
    for (int k = 0; k < steps; ++k) {
      const double nx = x + kei[4 + 3 * static_cast<std::size_t>(k) + 1];
      const double ny = y + kei[4 + 3 * static_cast<std::size_t>(k) + 2];
      sum += x * ny - nx * y;
      x = nx;
      y = ny;
    }
    return std::fabs(sum / 2) / 1e6;
  }
};

// ---- Hand model of the seam edges of a box plate.

// A move in the edge's own frame: along the edge and towards its seam.
struct Local_Move {
  double code, along, out;
};
// The moves turned onto the plate for an edge running at `deg` (0, 90, 180 or 270), seam on its left.
inline void Turned(Entries& e, int deg, const std::vector<Local_Move>& moves) {
  for (const Local_Move& m : moves) {
    double x = m.along, y = m.out;
    if (deg == 90) x = -m.out, y = m.along;
    if (deg == 180) x = -m.along, y = -m.out;
    if (deg == 270) x = m.out, y = -m.along;
    if (x == 0 && y == 0) continue;
    Put(e, {m.code, x + 0.0, y + 0.0});
  }
}
// A cut at one end of a strip: how far it runs along the edge and how high it rises.
struct Cut {
  double run, rise;
};
inline Cut Slope_Cut(double siro) { return {Slope_Run1, siro}; }
// A V notch rises the allowance less the short part, or half the allowance when that is more.
inline Cut V_Cut(double siro) { return {V_Wide / 2, siro / 2 >= V_Short ? siro - V_Short : siro / 2}; }
// A strip edge of `len`: the start cut up, the run, the end cut down.
inline void Strip(Entries& e, int deg, double len, Cut s, Cut t, double code) {
  Turned(e, deg, {{4097, s.run, s.rise}, {code, len - s.run - t.run, 0}, {4097, t.run, -t.rise}});
}
// An edge with corner cuts at both ends: a step of B along, the cut of A up, the run, and back.
inline void Corner_Edge(Entries& e, int deg, double len, double siro, double code) {
  Turned(e, deg, {{1, Cut_B, 0}, {4097, Cut_A, siro}, {code, len - 2 * (Cut_A + Cut_B), 0}, {4097, Cut_A, -siro},
                  {1, Cut_B, 0}});
}

}  // namespace mrx6
