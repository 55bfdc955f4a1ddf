#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/fixture_pipe/sheet_sketch.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/fixture_pipe/mirror.h"
#include "mrx6/development/fixture_pipe/report_plates.h"
#include "mrx6/development/fixture_pipe/marking_texts.h"
#include "mrx6/development/fixture_pipe/window_setup.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/fixture_pipe/rows.h"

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

// What the family's stubs share; each stub's row lists what differs.
constexpr void Fixture_Pipe_Development(Family_Shape& r) {
  r.size_correction = &No_Size_Correction;
  r.stub_end = {.own_joint = true};
  r.straight_group = 3;
}

// The straight fixture stubs, joined as ducts.
constexpr void Stub_Development(Family_Shape& r) {
  Fixture_Pipe_Development(r);
  r.joined_as_duct = true;
  r.mirror = Mirror_Always(0, 0);
  r.flange_sides = {.own_corner = true, .straight_common = true};
  r.report_plates = &Fixture_Pipe_Report;
  r.window = {.frame = &Frame_Without_Joint_Cut, .option = &Fixture_Stub_Option};
  r.marking = {.plates = &Stub_Plate_Texts};
  r.sheet_sketch = kKiguTan_Sketch;
}

// The offset fixture stubs.
constexpr void Offset_Stub_Development(Family_Shape& r) {
  Fixture_Pipe_Development(r);
  r.mirror = Mirror_Always(Piece_Bits({1, 4}), Piece_Bits({2, 3}));
  r.marking = {.plates = &Flanged_Stub_Plate_Texts};
  r.sheet_sketch = kKiguTan_Fure_Sketch;
}

constexpr Family_Shape kFixture_Pipe_Shapes[] = {
    Developed(fixture_pipe_rows::Rows, "器具短管", [](Family_Shape& r) {
      Stub_Development(r);
      r.mrx4_rows = mrx4::kFixture_Rows;
      r.mrx4_item = {.correction = mrx4::Correction_Rows::Fixture, .spot_element = 18};
    }),
    Developed(fixture_pipe_rows::Rows, "器具短管内ﾋｮｯﾄｺ", [](Family_Shape& r) {
      Stub_Development(r);
      r.stub_end = {.inner_bend = true};
      r.no_end_straights = true;
    }),
    Developed(fixture_pipe_rows::Rows, "器具短管ﾌﾚ", [](Family_Shape& r) {
      Offset_Stub_Development(r);
    }),
    Developed(fixture_pipe_rows::Rows, "器具短管ﾌﾚ内ﾋｮｯﾄｺ", [](Family_Shape& r) {
      Offset_Stub_Development(r);
      r.stub_end = {.inner_bend = true};
      r.no_end_straights = true;
    }),
    // The clasp flange has no entry of its own on the form; its row holds the pieces the mirroring turns
    // over when it lies on its side.
    Developed(fixture_pipe_rows::Rows, "抱きフレ", [](Family_Shape& r) {
      r.mirror = Mirror_By_Rule(&Clasp_Flange_Mirror);
    }),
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

static_assert(Same_Shapes(kFixture_Pipe_Shapes, fixture_pipe_rows::Rows),
              "a shape row of the family without its development part");

// The fixture pipes.
constinit const Shape_Family Fixture_Pipe_Family{.stem = "fixture_pipe",
                                                 .install = Install_Fixture_Pipe,
                                                 .shapes = kFixture_Pipe_Shapes,
                                                 .tenkai = kFixture_Pipe_Tenkai};

}  // namespace mrx6
