// The S pipes of the development tests, set up by hand as the part set-up leaves them: the elbow plates'
// seams and cuts (plate_fixture.h) and the item below; a driver that develops a part and holds its lists
// to the plate count, and helpers that walk a plate's inner shape as a shop would measure it.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/s_pipe/s_pipe.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

// An S pipe W 500 × H 300 with offsets 300 over 1000, no end straights, FG ends without flange margin,
// as the sketch leaves its radius slots; each test sets its own variant and sizes.
class SKan_Test : public Erubo_Plate_Test {
 protected:
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    Item("S管_R", 500, 500, 300, 300, 1000);
    TyokuSun_W1 = TyokuSun_W2 = 0;
    Rib_Ari = 0;
    Muki_LR = "左";
    Part_Count = {1, 1};
  }
  void Item(const std::string& shape, double w1, double w2, double f1, double f2, double l1) {
    Shape(shape);
    Entered_Sizes = {};
    Entered_Sizes[0] = w1, Entered_Sizes[2] = w2, Entered_Sizes[1] = Entered_Sizes[3] = 300;
    Entered_Sizes[8] = f1, Entered_Sizes[9] = f2, Entered_Sizes[12] = l1;
    for (std::size_t k = 16; k <= 19; ++k) Entered_Sizes[k] = 100;  // the sketch's radii: all above 0
    Tenchi_Top[0] = Tenchi_Bottom[0] = 0;
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }

  // The driver into a fresh part: each list one group per plate (two top/bottom plates when flat, two
  // side plates), every contour closed, a plate area for each plate. Stored and drawn when named.
  double Develop(int plates, const std::string& picture = "") {
    Part_Next();
    int16_t flag = 0;
    double radius = 0;
    Tenkai_SKan(Part_View, flag, radius);
    Expect_Plate_Groups(plates);
    EXPECT_EQ(Outline_List[static_cast<std::size_t>(Outline_Cnt)], 254);
    const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
    int contours = 0;
    for (std::size_t i = 2; i + 1 < s.size(); ++i) {
      if (s[i] != 99 || s[i + 1] != 4) continue;
      ++contours;
      SCOPED_TRACE(contours);
      // The arc edges keep their angles to 3 decimals: a bend of R 200 ends up to 0.002 off its chord.
      const Contour_Walk w = Walk_Contour(s, i + 1);
      EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.005);
    }
    EXPECT_EQ(contours, plates);
    // What the plates left, before the close books the strips and rounds the areas.
    out_ = s;
    kei_ = Stream(Kei_List, Kei_Cnt);
    rib_ = Stream(Rib_List, Rib_Cnt);
    ori_ = Stream(Ori_List, Ori_Cnt);
    area_ = {Plate_Area(1), Plate_Area(2)};
    if (!picture.empty()) {
      Part_Close(Part_View);
      View_Scale = Preview_Scale(Part_Block[0] + Part_Block[8], Part_Block[12]);
      Png(1, picture);
    }
    return radius;
  }

  // The double seams of the side plates slope-cut by a run of 10, as a shop sets them: a dropping plate
  // tilts the side plates' ends, whose corners are then cut at their angle.
  static void Double_Seam_Cut() { HazeCut_Table[2].勾配カット_ha1 = 10; }
  // The drops of plate 1 and plate 2 with the side plates' height at end 2 that they leave (H2 = H1 + D1
  // - D2, the side plates' long edges falling by -D1 and D2).
  void Drops(double d1, double d2) {
    Tenchi_Top[0] = d1, Tenchi_Bottom[0] = d2;
    Entered_Sizes[3] = Entered_Sizes[1] + d1 - d2;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Double_Seam_Cut();
  }

  // Group g (1-based) of a list: the g-th run from `from` up to and with its end mark.
  static std::vector<double> Group(const std::vector<double>& list, int g, double end, std::size_t from = 0) {
    int n = 1;
    std::size_t start = from;
    for (std::size_t i = from; i < list.size(); ++i) {
      if (list[i] != end) continue;
      if (n == g) return {list.begin() + static_cast<long>(start), list.begin() + static_cast<long>(i) + 1};
      ++n;
      start = i + 1;
    }
    return {};
  }

  // A flat plate's inner-shape lines walked as a shop would measure them: the lengths of side A and side
  // B (straights, and arcs as R·θ) and the shoelace area of the whole walk, arcs sampled every 0.1°. The
  // walk goes round the plan and round the boxes of the end straights, so its area is the plate's area
  // with the rectangles W·T; the pen-up moves back and forth add nothing.
  struct Plan_Walk {
    double side_a = 0, side_b = 0, area = 0;
  };
  static Plan_Walk Walk_Plan(const std::vector<double>& kei, double w1, double w2) {
    Plan_Walk w;
    std::vector<std::pair<double, double>> pts{{kei.at(2), kei.at(3)}};
    int part = 0;  // 0 side A, 1 end 2 and its box, 2 side B, 3 end 1
    int box_left = 0;
    for (std::size_t i = 4; i < kei.size() && kei[i] != 254;) {
      const double c = kei[i];
      const auto [x, y] = pts.back();
      if (c != 2 && c != 3) {
        const double dx = kei[i + 1], dy = kei[i + 2];
        if (part == 0 && c == 1 && dy == 0 && std::fabs(dx - w2) < 1e-9) part = 1, box_left = 5;
        if (part == 2 && c == 1 && dy == 0 && std::fabs(dx + w1) < 1e-9) part = 3;
      }
      const double len = Walk_Stream_Step(kei, i, x, y, 0.1 * PI / 180, pts);
      if (part == 0) w.side_a += len;
      if (part == 2) w.side_b += len;
      if (part == 1 && --box_left == 0) part = 2;
    }
    double sum = 0;
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) sum += pts[k].first * pts[k + 1].second - pts[k + 1].first * pts[k].second;
    sum += pts.back().first * pts.front().second - pts.front().first * pts.back().second;
    w.area = std::fabs(sum) / 2;
    return w;
  }

  std::vector<double> out_, kei_, rib_, ori_;
  std::array<double, 2> area_{};

  // Side A of a flat plate as its inner-shape lines draw it: lines and arcs (R·θ) up to the move across
  // end 2, the first of width W2. The arc entries are rebuilt from angles kept to 3 decimals: within
  // R·0.001° of the solved arc, 0.02 mm on the largest bends here.
  static double Side_A_Drawn(const std::vector<double>& kei, double w2) {
    double len = 0;
    for (std::size_t i = 4; i < kei.size();) {
      const double c = kei[i];
      if (c == 2 || c == 3) {
        const double r = std::hypot(kei[i + 3], kei[i + 4]), chord = std::hypot(kei[i + 1], kei[i + 2]);
        len += r * 2 * std::asin(chord / (2 * r));
        i += 5;
      } else {
        if (kei[i + 2] == 0 && std::fabs(kei[i + 1] - w2) < 1e-9) break;
        len += std::hypot(kei[i + 1], kei[i + 2]);
        i += 3;
      }
    }
    return len;
  }
};

}  // namespace mrx6
