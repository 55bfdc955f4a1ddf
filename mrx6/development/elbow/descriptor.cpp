#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/elbow/run_entry.h"
#include "mrx6/development/elbow/curved_sides.h"
#include "mrx6/development/elbow/division.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/development/elbow/opening_faces.h"
#include "mrx6/development/elbow/elbow_state_reset.h"
#include "mrx6/development/elbow/size_correction.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/development/elbow/size_remap.h"
#include "mrx6/development/elbow/mirror.h"
#include "mrx6/development/elbow/joining_seam.h"
#include "mrx6/development/elbow/report_sizes.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/shared_procedures.h"
#include "mrx6/development/core/variable_elbow_remap.h"
#include "mrx6/development/elbow/window_setup.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/elbow/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the elbows.
constexpr Term Bun_Over_3 = T(Gt("分割数", 3));
constexpr Select_Row kElbow_Rows[] = {
    {{T(Eq(K1, 13)), R1_0}, "Inp_UchiKakuErubo_A1"},
    {{T(Eq(K1, 13))}, "Inp_Erubo_27"},
    {{R1_0, R2_Not_0}, "Inp_UchiKakuErubo_12"},
    {{R1_Not_0, R2_0}, "Inp_SotoKakuErubo_13"},
    {{R1_0, R2_0}, "Inp_UchiSotoKakuErubo_14"},
    {{Bun_Over_3, T(Ne_Col("F1", "R1"), Ne_Col("F2", "R1"))}, "Inp_Erubo_BunPiece_18"},
    {{Bun_Over_3}, "Inp_Erubo_Bun_18"},
    {{}, "Inp_Erubo_11"},
};
constexpr Select_Row kInner_Taper_Rows[] = {{{R2_0}, "Inp_UchiTaperSotoKaku_16"}, {{}, "Inp_UchiTaperErubo_15"}};
constexpr Select_Row kOuter_Taper_Rows[] = {{{}, "Inp_SotoTaperErubo_A8"}};
// A variable elbow with a square inner corner has one writer whatever its kind.
constexpr Select_Row kVariable_Centre_Rows[] = {{{R1_0}, "Inp_KahenUchiKaku_12"}, {{}, "Inp_KahenSin_18"}};
constexpr Select_Row kVariable_Inner_Rows[] = {{{R1_0}, "Inp_KahenUchiKaku_12"}, {{}, "Inp_KahenUchi_17"}};
constexpr Select_Row kVariable_Radius_Rows[] = {{{R1_0}, "Inp_KahenUchiKaku_12"}, {{}, "Inp_KahenHankei_19"}};
constexpr Select_Row kSilencer_R_Rows[] = {{{}, "Inp_SyouonErubo_23"}};
constexpr Select_Row kSilencer_Square_Rows[] = {{{}, "Inp_SyouonErubo_25"}};
constexpr Select_Row kSilencer_Taper_Rows[] = {{{}, "Inp_SyouonErubo_24"}};

}  // namespace
}  // namespace mrx4

namespace {

// A variable elbow turns its side plates 1 and 3 to the back in the left hand, 2 and 4 in the right.
constexpr Mirror_Faces kBend_Mirror =
    Mirror_By_Direction(Piece_Bits({1, 3}), Piece_Bits({2, 4}), Piece_Bits({2, 4}), Piece_Bits({1, 3}));

// The printed sheets' sketch of the variable elbows, drawn in its default proportions.
constexpr Sheet_Sketch kKhenEru_Sketch = {.procedure = "Byouga_KhenEru",
                                          .arguments = elbow_rows::kKhenEru_Recalc.arguments,
                                          .first_pass = true};

// The printed sheets' sketch of the taper elbows.
constexpr Sheet_Sketch kEruTeper_Sketch = {.procedure = "Byouga_EruTeper",
                                           .arguments = elbow_rows::kEruTeper_Recalc.arguments};

// The printed sheets' sketch of the silencer elbows.
constexpr Sheet_Sketch kSirentE_Sketch = {.procedure = "Byouga_SirentE",
                                          .arguments = elbow_rows::kSirentE_Recalc.arguments};

// What the silencer elbows share; each one's row lists what differs.
constexpr void Silencer_Elbow_Development(Family_Shape& r) {
  r.mirror = Mirror_By_Rule(&Silencer_Elbow_Mirror);
  r.size_correction = &Silencer_Elbow_Correct;
  r.size_remap = &Silencer_Elbow_Remap;
  r.remap_always = true;
  r.size_report = &Elbow_Report_Sizes;
  r.straight_group = 1;
  r.window = {.end_plate_rule = &One_Part_End_Plates, .parts = &Part_Buttons_When_Several,
              .option = &Silencer_Elbow_Option};
  r.sheet_sketch = kSirentE_Sketch;
}

// What the variable elbows' kinds share; each kind's row lists what differs.
constexpr void Variable_Elbow_Development(Family_Shape& r) {
  r.mirror = kBend_Mirror;
  r.size_correction = &Variable_Elbow_Correct;
  r.bent_seams = true;
  r.straight_group = 4;
  r.flange_sides = {.own_corner = true};
  r.curved_side = Variable_Elbow_Sides;
  r.sheet_sketch = kKhenEru_Sketch;
}

// The kinds the entry form divides along the bend (by radius, inner side, centre line): their sizes are
// remapped, the division turns the reinforcement off, and the window offers a button per part.
constexpr void Divided_Variable_Elbow_Development(Family_Shape& r) {
  Variable_Elbow_Development(r);
  r.size_remap = &Variable_Elbow_Remap;
  r.window.parts = &Part_Buttons_When_Several;
}

// What the inner, outer and double taper elbows share; each one's row lists what differs.
constexpr void Taper_Elbow_Development(Family_Shape& r) {
  r.size_correction = &Elbow_Correct;
  r.remap_always = true;
  r.size_report = &Elbow_Report_Sizes;
  r.window = {.end_plate_rule = &Taper_Elbow_End_Plates, .parts = &Elbow_Part_Buttons_When_Divided};
  r.sheet_sketch = kEruTeper_Sketch;
}

// The outer and double taper elbows, which the entry form divides by their bend count: their parts are
// numbered and the division's width label stands as a tapered elbow's does.
constexpr void Divided_Taper_Elbow_Development(Family_Shape& r) {
  Taper_Elbow_Development(r);
  r.mirror = Mirror_By_Rule(&Taper_Elbow_Mirror);
  r.joining_seam = &Centre_Joining_Seam;
  r.numbered_parts = true;
  r.division.by_bend = &Taper_Elbow_Bend_Count;
}

constexpr Family_Shape kElbow_Shapes[] = {
    Developed(elbow_rows::Rows, "ｴﾙﾎﾞ", [](Family_Shape& r) {
      r.mirror = Mirror_By_Rule(&Elbow_Mirror);
      r.size_correction = &Elbow_Correct;
      r.size_remap = &Elbow_Remap;
      r.remap_always = true;
      r.size_report = &Elbow_Report_Sizes;
      r.openings.faces = &Kaikou_Men_Erubo;
      r.openings.more_faces = &Elbow_More_Faces;
      r.bent_seams = true;
      r.joining_seam = &Elbow_Joining_Seam;
      r.straight_group = 1;
      r.curved_side = Elbow_Sides;
      r.numbered_parts = true;
      r.window = {.end_plate_rule = &Elbow_End_Plates, .parts = &Elbow_Part_Buttons_When_Divided,
                  .end_lengths = &Elbow_End_Lengths, .split_lengths = true};
      r.sheet_sketch = {.procedure = "Byouga_Erubo", .arguments = "W1 H1 W2 H2 F1 F2 R1 R2 UP Sita1 Sita2 R2_Max"};
      r.mrx4_rows = mrx4::kElbow_Rows;
      r.division.by_bend = &Elbow_Bend_Count;
      r.link_pitch_division = true;
      r.block_piece = {.end2_as_end1 = true, .bend_division = true};
    }),
    Developed(elbow_rows::Rows, "消音ｴﾙﾎﾞ内Ｒ", [](Family_Shape& r) {
      Silencer_Elbow_Development(r);
      r.bent_seams = true;
      r.numbered_parts = true;
      r.mrx4_rows = mrx4::kSilencer_R_Rows;
    }),
    Developed(elbow_rows::Rows, "消音ｴﾙﾎﾞ内角", [](Family_Shape& r) {
      Silencer_Elbow_Development(r);
      r.mrx4_rows = mrx4::kSilencer_Square_Rows;
    }),
    Developed(elbow_rows::Rows, "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", [](Family_Shape& r) {
      Silencer_Elbow_Development(r);
      r.size_correction = &Silencer_Taper_Correct;
      r.size_remap = &Silencer_Taper_Elbow_Remap;
      r.numbered_parts = true;
      r.mrx4_rows = mrx4::kSilencer_Taper_Rows;
    }),
    Developed(elbow_rows::Rows, "可変ｴﾙﾎﾞ_半径", [](Family_Shape& r) {
      Divided_Variable_Elbow_Development(r);
      r.mrx4_rows = mrx4::kVariable_Radius_Rows;
      r.block_piece = {.end2_as_end1 = true};
    }),
    Developed(elbow_rows::Rows, "可変ｴﾙﾎﾞ_内", [](Family_Shape& r) {
      Divided_Variable_Elbow_Development(r);
      r.square_lead_ends = true;
      r.mrx4_rows = mrx4::kVariable_Inner_Rows;
    }),
    Developed(elbow_rows::Rows, "可変ｴﾙﾎﾞ_芯", [](Family_Shape& r) {
      Divided_Variable_Elbow_Development(r);
      r.mrx4_rows = mrx4::kVariable_Centre_Rows;
    }),
    Developed(elbow_rows::Rows, "可変ｴﾙﾎﾞ_高さ", [](Family_Shape& r) {
      Variable_Elbow_Development(r);
    }),
    // The diagonal kind's sides take no straight length and draw no ribs worked out from the bend.
    Developed(elbow_rows::Rows, "可変ｴﾙﾎﾞ_対角", [](Family_Shape& r) {
      Variable_Elbow_Development(r);
      r.straight_group = 0;
      r.curved_side = Unribbed_Variable_Elbow_Sides;
    }),
    Developed(elbow_rows::Rows, "ﾃｰﾊﾟｰｴﾙﾎﾞ", [](Family_Shape& r) {
      r.sheet_sketch = kEruTeper_Sketch;
    }),
    Developed(elbow_rows::Rows, "内ﾃｰﾊﾟｰｴﾙﾎﾞ", [](Family_Shape& r) {
      Taper_Elbow_Development(r);
      r.mirror = Mirror_By_Rule(&Elbow_Mirror);
      r.size_remap = &Inner_Taper_Elbow_Remap;
      r.openings.faces = &Kaikou_Men_EruTeperIn;
      r.bent_seams = true;
      r.joining_seam = &Elbow_Joining_Seam;
      r.straight_group = 2;
      r.curved_side = Inner_Taper_Elbow_Sides;
      r.window.split_lengths = true;
      r.mrx4_rows = mrx4::kInner_Taper_Rows;
    }),
    Developed(elbow_rows::Rows, "外ﾃｰﾊﾟｰｴﾙﾎﾞ", [](Family_Shape& r) {
      Divided_Taper_Elbow_Development(r);
      r.size_remap = &Outer_Taper_Elbow_Remap;
      r.openings.faces = &Kaikou_Men_EruTeperOut;
      r.straight_group = 1;
      r.curved_side = Outer_Taper_Elbow_Sides;
      r.mrx4_rows = mrx4::kOuter_Taper_Rows;
    }),
    Developed(elbow_rows::Rows, "両ﾃｰﾊﾟｰｴﾙﾎﾞ", [](Family_Shape& r) {
      Divided_Taper_Elbow_Development(r);
      r.size_remap = &Both_Taper_Elbow_Remap;
      r.openings.faces = &Kaikou_Men_EruTeperBoth;
      r.straight_group = 2;
      r.curved_side = Double_Taper_Elbow_Sides;
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kElbow_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 6>{{
      {{"ｴﾙﾎﾞ"}, Elbow_Entry, "Tenkai_Erubo", shared_tenkai::Bent_Piece, nullptr, PS(s0, s2)},
      {{"内ﾃｰﾊﾟｰｴﾙﾎﾞ"}, E::Plain, "Tenkai_Erubo", nullptr, nullptr, PS(s0, s2)},
      {{"両ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ"}, Taper_Elbow_Entry, "Tenkai_Erubo", "Tenkai_Erubo_2Mai", nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯"}, E::One_Or_Two_Parts, shared_tenkai::Bent_Piece, nullptr, nullptr, PS(s0, s2)},
      {{"可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"}, E::Plain, shared_tenkai::Bent_Piece, nullptr, nullptr, PS(s0, s2)},
      {{"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "消音ｴﾙﾎﾞ内角"}, Silencer_Elbow_Entry, shared_tenkai::Silencer_Elbow, shared_tenkai::Silencer_Elbow_Pieces, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

static_assert(Same_Shapes(kElbow_Shapes, elbow_rows::Rows),
              "a shape row of the family without its development part");

// The elbows with the taper, silencer and variable elbows.
constinit const Shape_Family Elbow_Family{.stem = "elbow",
                                          .install = Install_Elbow,
                                          .reset = Reset_Elbow_Family_State,
                                          .shapes = kElbow_Shapes,
                                          .tenkai = kElbow_Tenkai};

}  // namespace mrx6
