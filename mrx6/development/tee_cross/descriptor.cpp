#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/tee_cross/sheet_sketch.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/tee_cross/size_correction.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/tee_cross/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the T and cross pipes.
constexpr Select_Row kTee_RR_Rows[] = {
    {{R1_0, R2_Over_0}, "Inp_TKan_KakuR_76"},
    {{R1_Over_0, R2_0}, "Inp_TKan_KakuR_76"},
    {{R1_0, R2_0}, "Inp_TKan_KakuKaku_75"},
    {{R1_Over_0, R2_Over_0}, "Inp_TKan_RR_74"},
};
constexpr Select_Row kTee_Tapers_Rows[] = {{{}, "Inp_TKan_ChokuChoku_79"}};
constexpr Select_Row kTee_Taper_Rows[] = {
    {{T(Gt("C1", 0)), R2_0}, "Inp_TKan_ChokuKaku_78"},
    {{T(Gt("C2", 0)), R1_0}, "Inp_TKan_ChokuKaku_78"},
    {{}, "Inp_TKan_ChokuR_77"},
};
constexpr Select_Row kCross_RR_Rows[] = {{{}, "Inp_Cross_E1"}};

}  // namespace
}  // namespace mrx4

namespace {

// The printed sheets' sketch of the T pipes, which read the size block.
constexpr Sheet_Sketch kTKan_Sketch = {.procedure = "Byouga_TKan", .copy = true};

// The printed sheets' sketch of the cross pipes: the size block, and the body length by value.
constexpr Sheet_Sketch kCross_Sketch = {.procedure = "Byouga_Cross", .copy = true, .own_arguments = &Cross_Sheet_Arguments};

// What the T pipes with bent or tapered sides share; each one's row lists what differs.
constexpr void Bent_Tee_Development(Family_Shape& r) {
  r.mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2}));
  r.size_correction = &T_Pipe_Correct;
  r.bent_seams = true;
  r.straight_group = 6;
  r.flange_sides = {.own_corner = true};
  r.sheet_sketch = kTKan_Sketch;
}

// What the cross pipes with bent or tapered sides share; each one's row lists what differs.
constexpr void Bent_Cross_Development(Family_Shape& r) {
  r.mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2}));
  r.size_correction = &Cross_Pipe_Correct;
  r.bent_seams = true;
  r.straight_group = 7;
  r.sheet_sketch = kCross_Sketch;
}

constexpr Family_Shape kTee_Cross_Shapes[] = {
    Developed(tee_cross_rows::Rows, "T管", [](Family_Shape& r) {
      r.straight_group = 6;
    }),
    Developed(tee_cross_rows::Rows, "T管両R", [](Family_Shape& r) {
      Bent_Tee_Development(r);
      r.mrx4_rows = mrx4::kTee_RR_Rows;
    }),
    Developed(tee_cross_rows::Rows, "T管Rﾃｰﾊﾟｰ", [](Family_Shape& r) {
      Bent_Tee_Development(r);
      r.mrx4_rows = mrx4::kTee_Taper_Rows;
    }),
    Developed(tee_cross_rows::Rows, "T管ﾃｰﾊﾟｰR", [](Family_Shape& r) {
      Bent_Tee_Development(r);
      r.mrx4_rows = mrx4::kTee_Taper_Rows;
    }),
    // Both sides tapered: no radius to label.
    Developed(tee_cross_rows::Rows, "T管両ﾃｰﾊﾟｰ", [](Family_Shape& r) {
      Bent_Tee_Development(r);
      r.mrx4_rows = mrx4::kTee_Tapers_Rows;
    }),
    Developed(tee_cross_rows::Rows, "ｸﾛｽ管", [](Family_Shape& r) {
      r.straight_group = 7;
    }),
    Developed(tee_cross_rows::Rows, "ｸﾛｽ管両R", [](Family_Shape& r) {
      Bent_Cross_Development(r);
      r.mrx4_rows = mrx4::kCross_RR_Rows;
    }),
    Developed(tee_cross_rows::Rows, "ｸﾛｽ管Rﾃｰﾊﾟｰ", [](Family_Shape& r) {
      Bent_Cross_Development(r);
    }),
    Developed(tee_cross_rows::Rows, "ｸﾛｽ管ﾃｰﾊﾟｰR", [](Family_Shape& r) {
      Bent_Cross_Development(r);
    }),
    // Both sides tapered: no radius to label.
    Developed(tee_cross_rows::Rows, "ｸﾛｽ管両ﾃｰﾊﾟｰ", [](Family_Shape& r) {
      Bent_Cross_Development(r);
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kTee_Cross_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 2>{{
      {{"T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"}, E::Plain, "Tenkai_TKan", nullptr, nullptr, PS(s0, s2)},
      {{"ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}, E::Plain, "Tenkai_Cross", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

static_assert(Same_Shapes(kTee_Cross_Shapes, tee_cross_rows::Rows),
              "a shape row of the family without its development part");

// The T and cross pipes.
constinit const Shape_Family Tee_Cross_Family{.stem = "tee_cross",
                                              .install = Install_Tee_Cross,
                                              .shapes = kTee_Cross_Shapes,
                                              .tenkai = kTee_Cross_Tenkai};

}  // namespace mrx6
