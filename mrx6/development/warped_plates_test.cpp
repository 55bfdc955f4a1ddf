// The plates laid flat from fans of triangles whose corners lie on curved edges, as the program develops
// them (the elbows' and the angle elbows' dropping plates; the sloped elbows' folded plates and the S90's
// rising plate are held to the same measure beside their own worked items): every such plate's two long sides, drawn with their straights and the arcs fitted
// through the laid points, are as long as the edges they wrap in space, √(plan² + rise²) for an edge that
// climbs its rise evenly along its plan; the plate's outline closes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {
namespace warped_plates_test {
namespace {

class Warped_Plates_Test : public Erubo_Plate_Test {
 protected:
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    Install_Catalogue();
    HazeCut_Table[2].勾配カット_ha1 = 10;
    Rib_Ari = 0;
    Muki_LR = "左";
    Bunkatu_Su = {1, 0};
    Tenchi_Top[0] = Tenchi_Bottom[0] = 0;
  }
  // The inner-shape group of plate `n` (0 the first) of part 1 as stored.
  static std::vector<double> Stored_Shape(std::size_t n) {
    std::vector<double> s;
    for (int i = 0; i < Item_Kei.Used_End(1); ++i) s.push_back(Item_Kei(1, i));
    const std::vector<std::vector<double>> g = Piece_Groups(s, Op::Kei_Piece_End);
    return n < g.size() ? g[n] : std::vector<double>{};
  }
};

// The runs of an inner-shape group between its end boxes (a line, the pen back along it, three moves),
// each line by its step and each arc by its radius times its turn; the plate's two long sides are its
// two longest runs, in the order it draws them.
std::pair<double, double> Long_Sides(const std::vector<double>& k) {
  std::vector<double> runs{0};
  for (std::size_t i = 4; i < k.size() && k[i] != Op::Kei_Piece_End;) {
    if (k[i] == 1 && i + 3 < k.size() && k[i + 3] == Op::Kei_Pen_Move) {
      i += 5 * 3;
      runs.push_back(0);
      continue;
    }
    const double dx = k.at(i + 1), dy = k.at(i + 2);
    if (k[i] == 2 || k[i] == 3) {
      const double sx = -k.at(i + 3), sy = -k.at(i + 4), ex = dx + sx, ey = dy + sy;
      runs.back() += std::hypot(sx, sy) * std::fabs(std::atan2(sx * ey - sy * ex, sx * ex + sy * ey));
      i += 5;
    } else {
      runs.back() += std::hypot(dx, dy);
      i += 3;
    }
  }
  std::size_t a = 0, b = 1;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (runs[r] > runs[a]) b = a, a = r;
    else if (r != a && (b == a || runs[r] > runs[b])) b = r;
  }
  if (a > b) std::swap(a, b);
  return {runs.at(a), runs.at(b)};
}

// One plate of a family: the item as entered, the plate's place in the part, and its two sides in space
// in the order the plate draws them, worked out from the sizes.
struct Warped_Case {
  const char* name;
  std::function<void()> enter;
  std::size_t plate;
  double first, second;
};

TEST_F(Warped_Plates_Test, EveryWarpedPlateIsAsLongAsTheEdgesItWraps) {
  const double q = PI / 2, T = Shapes_F;
  // The elbow: 400 wide, legs 450 net with the FG straights, R1 150, R2 550, its top plate dropping 300
  // (the development turns the elbow end for end, the drop with it). The outer side from corner A: the
  // straights what the legs and the width leave beside R2, the quarter arc; the inner side likewise.
  const double eW = Erubo_W, eL = Erubo_Leg;
  const auto elbow = [&] {
    Shape("ｴﾙﾎﾞ");
    Entered_Sizes[Sym::F1] = Entered_Sizes[Sym::F2] = eL + Erubo_Tyoku;
    Entered_Sizes[Sym::R1] = 150, Entered_Sizes[Sym::R2] = 550;
    Entered_Sizes[Sym::H1] = Shapes_H - 300, Entered_Sizes[Sym::H2] = Shapes_H;
    Tenchi_Top[0] = -300;
  };
  // The variable elbow by radius: 90°, W 300, inner legs 300 to where the inner lines meet, R1 200 (or
  // the chamfer), R2 500, its top offset 100, end 2's height taking it as the entry stores them; each
  // straight the leg less the joint's straight and R·tan 45°, cut down to hundredths. The inner side is
  // drawn first.
  const auto angle_elbow = [&](double r1) {
    return [r1] {
      Shape("可変ｴﾙﾎﾞ_半径");
      Entered_Sizes = {};
      Entered_Sizes[0] = Entered_Sizes[2] = 300;
      Entered_Sizes[1] = 300, Entered_Sizes[3] = 400;
      Entered_Sizes[16] = r1, Entered_Sizes[17] = 500, Entered_Sizes[38] = 90;
      const double v[6] = {300, 300, 450, 450, 600, 600};
      for (std::size_t k = 0; k < 6; ++k) Entered_Sizes[31 + k] = v[k];
      Tenchi_Top[0] = 100;
    };
  };
  const auto cut2 = [](double x) { return std::floor(x * 100) / 100; };
  const double a_in = 2 * cut2(300 - T - 200 * std::tan(PI / 4)) + 200 * q;
  const double a_out = 2 * cut2(600 - T - 500 * std::tan(PI / 4)) + 500 * q;
  const std::vector<Warped_Case> cases = {
      {"ｴﾙﾎﾞ, 落ち両R", elbow, 0, std::hypot(2 * (eW + eL - 550) + 550 * q, 300),
       std::hypot(2 * (eL - 150) + 150 * q, 300)},
      {"可変ｴﾙﾎﾞ_半径, 落ち両R角度ｴﾙﾎﾞ", angle_elbow(200), 0, std::hypot(a_in, 100), std::hypot(a_out, 100)},
      // The chamfer from the inner corner of end 1 to that of end 2: both inner legs less the joint's
      // straight, at right angles.
      {"可変ｴﾙﾎﾞ_半径, 落ち内直外R角度ｴﾙﾎﾞ", angle_elbow(1), 0, std::hypot((300 - T) * std::sqrt(2.0), 100),
       std::hypot(a_out, 100)},
  };
  // The sizes the fixture's elbow starts from; the other families enter all of theirs.
  const auto base = Entered_Sizes;
  for (const Warped_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entered_Sizes = base;
    Tenchi_Top[0] = Tenchi_Bottom[0] = 0;
    c.enter();
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    const std::vector<double> k = Stored_Shape(c.plate);
    ASSERT_GT(k.size(), 4u);
    const Contour_Walk w = Walk_Contour({k.begin(), k.end() - 1}, 1);
    EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.2);
    const auto [first, second] = Long_Sides(k);
    EXPECT_NEAR(first, c.first, 0.1);
    EXPECT_NEAR(second, c.second, 0.1);
  }
}

}  // namespace
}  // namespace warped_plates_test
}  // namespace mrx6
