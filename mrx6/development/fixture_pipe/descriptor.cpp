#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/fixture_pipe/sheet_sketch.h"
#include "mrx6/development/fixture_pipe/sketch_scales.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/fixture_pipe/mirror.h"
#include "mrx6/development/fixture_pipe/report_plates.h"
#include "mrx6/development/fixture_pipe/marking_texts.h"
#include "mrx6/development/fixture_pipe/window_setup.h"
#include "mrx6/development/core/window_panel.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the fixture stubs.
constexpr Term Koho_10 = T(Eq(K1, 10), Eq(K2, 10));
constexpr Term F1_0 = T(Eq("F1", 0)), F2_0 = T(Eq("F2", 0)), Ten_0 = T(Eq("天板UP(1)", 0)), Ji_0 = T(Eq("地板UP(1)", 0));
constexpr Select_Row kFixture_Rows[] = {
    {{F1_0, F2_0, Ten_0, Ji_0, Koho_10, T(Le("ItaKazu_Kigu", 2))}, "Inp_Fukidashi1_34"},
    {{F1_0, F2_0, Ten_0, Ji_0, Koho_10, T(Gt("ItaKazu_Kigu", 2))}, "Inp_Fukidashi3_36"},
    {{F1_0, F2_0, Ten_0, Ji_0, T(Ne(K1, 10)), T(Ne(K2, 10)), T(Le("ItaKazu_Kigu", 2))}, "Inp_Fukidashi2_35"},
    {{F1_0, F2_0, Ten_0, Ji_0, T(Ne(K1, 10)), T(Ne(K2, 10)), T(Gt("ItaKazu_Kigu", 2))}, "Inp_Fukidashi4_37"},
    {{Koho_10}, "Inp_Fukidashi3Fure_36"},
    {{}, "Inp_Fukidashi4Fure_37"},
};

}  // namespace
}  // namespace mrx4

namespace {

// The printed sheets' sketch of the fixture stubs, in fixed proportions.
constexpr Sheet_Sketch kKiguTan_Sketch = {.procedure = "Byouga_KiguTan", .own_arguments = &Fixture_Sheet_Arguments};

// The printed sheets' sketch of the offset fixture stubs, in fixed proportions.
constexpr Sheet_Sketch kKiguTan_Fure_Sketch = {.procedure = "Byouga_KiguTan_Fure", .own_arguments = &Offset_Fixture_Sheet_Arguments};

// The entry form's redraw of the fixture stubs.
constexpr Recalc_Row kKiguTan_Recalc = {.arguments = "W1 H1 L1 W2 H2 C1 C2 C3 C4 C5 C6"};

// The entry form's redraw of the offset fixture stubs.
constexpr Recalc_Row kKiguTan_Fure_Recalc = {.arguments = "W1 H1 W2 H2 W3 H3 F1 F2 L1 L2 S1 S2 C1 C2 C3 C4 C5 C6"};

// What the family's stubs share; each stub's row lists what differs.
constexpr Family_Shape kFixture_Pipe = {.size_correction = &No_Size_Correction,
                                        .stub_end = {.own_joint = true},
                                        .straight_group = 3,
                                        .sketch_origin = {.entry = Entry_At(200, -500), .print = {100, -1000}},
                                        .link_ends = Link_All(Link_Ends::A),
                                        .area_coefficient = {12, 0, 0},
                                        .spec_preset = {.joints_by_band = 0, .joints_first = 0b1111},
                                        .joined_pairs = {.dim_pair = true, .dim_pair_fix = true}};

// The straight fixture stubs, joined as ducts.
constexpr Family_Shape kStub = With(kFixture_Pipe, [](Family_Shape& r) {
  r.joined_as_duct = true;
  r.mirror = Mirror_Always(0, 0);
  r.recalc = kKiguTan_Recalc;
  r.flange_sides = {.own_corner = true, .straight_common = true};
  r.report_plates = &Fixture_Pipe_Report;
  r.window = {.frame = &Frame_Without_Joint_Cut, .option = &Fixture_Stub_Option};
  r.marking = {.plates = &Stub_Plate_Texts};
  r.sketch_scale = {.entry = &scale::Entry_Fixture_Pipe, .print = &scale::Print_Fixture_Pipe};
  r.sheet_sketch = kKiguTan_Sketch;
});

// The offset fixture stubs.
constexpr Family_Shape kOffset_Stub = With(kFixture_Pipe, [](Family_Shape& r) {
  r.mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3}));
  r.recalc = kKiguTan_Fure_Recalc;
  r.marking = {.plates = &Flanged_Stub_Plate_Texts};
  r.sketch_scale = {.entry = &scale::Entry_Fixture_Pipe_Flex, .print = &scale::Print_Fixture_Pipe};
  r.sheet_sketch = kKiguTan_Fure_Sketch;
});

constexpr Family_Shape kFixture_Pipe_Shapes[] = {
    Shape_Row(kStub, {.name = "器具短管", .check = "NumSet_KiguTan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 L1 C1"};
                r.mrx4_rows = mrx4::kFixture_Rows;
                r.mrx4_item = {.correction = mrx4::Correction_Rows::Fixture, .spot_element = 18};
              }),
    Shape_Row(kStub, {.name = "器具短管内ﾋｮｯﾄｺ", .check = "NumSet_KiguTan"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 C2 W2 C3 C4 H2 C5 L1 C6 C1"};
                r.stub_end = {.inner_bend = true};
                r.no_end_straights = true;
                r.entry_ends = {1, 0};
                r.link_ends = Link_All(Link_Ends::In_Bend2);
              }),
    Shape_Row(kOffset_Stub, {.name = "器具短管ﾌﾚ", .check = "NumSet_KiguTan_Fure"},
              [](Family_Shape& r) { r.size_slots = {.boxes = "W1 H1 W2 H2 L1 F1 F2 S1 C1 S2"}; }),
    Shape_Row(kOffset_Stub, {.name = "器具短管ﾌﾚ内ﾋｮｯﾄｺ", .check = "NumSet_KiguTan_Fure"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 C2 W3 H2 C3 H3 L1 C4 F1 F2 S1 C1 S2"};
                r.stub_end = {.inner_bend = true};
                r.no_end_straights = true;
                r.link_ends = Link_All(Link_Ends::In_Bend2);
              }),
    // The clasp flange has no entry of its own on the form; its row holds the pieces the mirroring turns
    // over when it lies on its side.
    {.name = "抱きフレ", .mirror = Mirror_By_Rule(&Clasp_Flange_Mirror), .sketch_figure = false},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kFixture_Pipe_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 2>{{
      {{"器具短管", "器具短管内ﾋｮｯﾄｺ"}, E::Ears, "Tenkai_KiguTan", nullptr, nullptr, PS(s0, s0)},
      {{"器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"}, E::Plain, "Tenkai_KiguTan_Fure", nullptr, nullptr, PS(s0, s2)},
  }};
}();

}  // namespace

// The fixture pipes.
constinit const Shape_Family Fixture_Pipe_Family{.stem = "fixture_pipe",
                                                 .install = Install_Fixture_Pipe,
                                                 .shapes = kFixture_Pipe_Shapes,
                                                 .tenkai = kFixture_Pipe_Tenkai};

}  // namespace mrx6
