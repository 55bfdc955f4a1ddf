#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/core/side_cuts.h"
#include "mrx6/development/drain_slope/drain_slope_state_reset.h"
#include "mrx6/development/drain_slope/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/drain_slope/size_remap.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/drain_slope/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the sloped elbow and S pipe.
constexpr Select_Row kSloped_Elbow_Rows[] = {{{}, "Inp_KoubaiErubo_C5"}};
constexpr Select_Row kSloped_S_Pipe_Rows[] = {{{}, "Inp_KoubaiSCurve_C7"}};

}  // namespace
}  // namespace mrx4

namespace {

// A sloped elbow turns its side plates 1 and 3 to the back in the left hand, 2 and 4 in the right.
constexpr Mirror_Faces kBend_Mirror =
    Mirror_By_Direction(Piece_Bits({1, 3}), Piece_Bits({2, 4}), Piece_Bits({2, 4}), Piece_Bits({1, 3}));

// The printed sheets' sketch of the drains, drawn in its default proportions.
constexpr Sheet_Sketch kDoren_Sketch = {.procedure = "Byouga_Doren",
                                        .arguments = drain_slope_rows::kDoren_Recalc.arguments,
                                        .first_pass = true};

// The printed sheets' sketch of the sloped elbows.
constexpr Sheet_Sketch kEruboK_Sketch = {.procedure = "Byouga_EruboK", .arguments = drain_slope_rows::kEruboK_Recalc.arguments};

// What the drains share; each one's row lists what differs.
constexpr void Drain_Development(Family_Shape& r) {
  r.mirror = Mirror_By_Direction(Piece_Bits({1}), Piece_Bits({2}), Piece_Bits({2}), Piece_Bits({1}));
  r.size_correction = &Drain_Correct;
  r.bent_seams = true;
  r.straight_group = 1;
  r.sheet_sketch = kDoren_Sketch;
}

// What the sloped elbows, lying and standing, share; each one's row lists what differs.
constexpr void Sloped_Elbow_Development(Family_Shape& r) {
  r.mirror = kBend_Mirror;
  r.size_remap = &Sloped_Elbow_Remap;
  r.sheet_sketch = kEruboK_Sketch;
}

constexpr Family_Shape kDrain_Slope_Shapes[] = {
    Developed(drain_slope_rows::Rows, "ﾄﾞﾚﾝRR", [](Family_Shape& r) {
      Drain_Development(r);
    }),
    Developed(drain_slope_rows::Rows, "ﾄﾞﾚﾝ直直", [](Family_Shape& r) {
      Drain_Development(r);
      r.size_correction = &Drain_Straight_Correct;
    }),
    Developed(drain_slope_rows::Rows, "ﾄﾞﾚﾝR直", [](Family_Shape& r) {
      Drain_Development(r);
    }),
    Developed(drain_slope_rows::Rows, "勾配_ｴﾙﾎﾞ", [](Family_Shape& r) {
      Sloped_Elbow_Development(r);
      r.size_correction = &Sloped_Elbow_Correct;
      r.bent_seams = true;
      r.mrx4_rows = mrx4::kSloped_Elbow_Rows;
    }),
    Developed(drain_slope_rows::Rows, "勾配ｴﾙﾎﾞ立", [](Family_Shape& r) {
      Sloped_Elbow_Development(r);
    }),
    Developed(drain_slope_rows::Rows, "角度ﾎｯﾊﾟｰ", [](Family_Shape& r) {
      r.mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3}));
      r.straight_group = 3;
      r.numbered_parts = true;
      r.sheet_sketch = {.procedure = "Byouga_KakudoHopper", .arguments = "W1 H1 W2 H2 L1 L2 L3 F1 F2 S1 S2 C1 C2"};
    }),
    Developed(drain_slope_rows::Rows, "勾配_S管_R", [](Family_Shape& r) {
      r.mirror = Mirror_By_Direction(Piece_Bits({2, 3}), Piece_Bits({1, 4}), Piece_Bits({1, 4}), Piece_Bits({2, 3}));
      r.size_correction = &Sloped_S_Pipe_Correct;
      r.bent_seams = true;
      r.curved_side = {.cut_rule = &TumaR_Cut_SR};
      r.sheet_sketch = {.procedure = "Byouga_KoubaiSKan",
                        .arguments = "W1 H1 W2 H2 L1 L2 S1 S2 F1 F2 R1 R2 R3 R4 UP"};
      r.mrx4_rows = mrx4::kSloped_S_Pipe_Rows;
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kDrain_Slope_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 6>{{
      {{"角度ﾎｯﾊﾟｰ"}, E::Plain, "Tenkai_KakudoHopper", nullptr, nullptr, PS(s0, s2)},
      {{"勾配_S管_R"}, E::Plain, "Tenkai_KoubaiSKan", nullptr, nullptr, PS(s0, s2)},
      {{"ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝR直"}, E::Plain, "Tenkai_Doren", nullptr, nullptr, PS(s0, s2)},
      {{"ﾄﾞﾚﾝ直直"}, E::Plain, "Tenkai_Doren_ChokuChoku", nullptr, nullptr, PS(s0, s2)},
      {{"勾配_ｴﾙﾎﾞ"}, E::Remap, "Tenkai_KoubaiErubo_Yoko", nullptr, nullptr, PS(s0, s2)},
      {{"勾配ｴﾙﾎﾞ立"}, E::Remap, "Tenkai_KoubaiErubo_Tate", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

static_assert(Same_Shapes(kDrain_Slope_Shapes, drain_slope_rows::Rows),
              "a shape row of the family without its development part");

// The drains, sloped elbows, sloped S pipe and angle hopper.
constinit const Shape_Family Drain_Slope_Family{.stem = "drain_slope",
                                                .install = Install_Drain_Slope,
                                                .reset = Reset_Drain_Slope_Family_State,
                                                .shapes = kDrain_Slope_Shapes,
                                                .tenkai = kDrain_Slope_Tenkai};

}  // namespace mrx6
