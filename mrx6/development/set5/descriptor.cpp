#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/development/set5/opening_faces.h"
#include "mrx6/development/set5/set5_state_reset.h"
#include "mrx6/development/set5/size_correction.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/set5/sketch_scales.h"
#include "mrx6/development/set5/mirror.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/set5/report_plates.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/set5/window_setup.h"

#include <array>

namespace mrx6 {

namespace {

// The printed sheets' sketch of the square and round-cornered hoods.
constexpr Sheet_Sketch kHood_KakuR_Sketch = {.procedure = "Byouga_Hood_KakuR",
                                             .arguments = "W1 H1 L1 R1 C1 C2 C3 C4 F1 F2"};

// The entry form's redraw of the round and square hoods: the printed sheets' arguments.
constexpr Recalc_Row kHood_KakuR_Recalc = {.arguments = kHood_KakuR_Sketch.arguments};

// The printed sheets' sketch of the rain caps.
constexpr Sheet_Sketch kJingasa_Sketch = {.procedure = "Byouga_Jingasa", .arguments = "W1 H1 L1 S1"};

// The entry form's redraw of the rain caps: the printed sheets' arguments.
constexpr Recalc_Row kJingasa_Recalc = {.arguments = kJingasa_Sketch.arguments};

// The printed sheets' sketch of the sloped closing plates.
constexpr Sheet_Sketch kKoubaiHeishiban_Sketch = {.procedure = "Byouga_KoubaiHeishiban", .arguments = "W1 H1 H2"};

// The entry form's redraw of the sloped closing plates: the printed sheets' arguments.
constexpr Recalc_Row kKoubaiHeishiban_Recalc = {.arguments = kKoubaiHeishiban_Sketch.arguments};

// The joint kinds the specification offers at each end of the deformed short duct.
constexpr const std::string* kDeformed_Short_Joints[] = {&Word_TFD,       &Word_FG,     &Word_TFD_FG,  &Word_In_TFD,
                                                         &Word_In_FG,     &Word_Free_Seam, &Word_Com_FG, &Word_Don_TFD,
                                                         &Word_Don_FG,    &Word_KD_TFD, &Word_KD_FG,   &Word_In_Bend,
                                                         &Word_Out_Bend};

// What the wide-angle elbows share; each one's row lists what differs.
constexpr Family_Shape kWide_Elbow = {
    .mirror = Mirror_By_Direction(Piece_Bits({2}), Piece_Bits({1}), Piece_Bits({1}), Piece_Bits({2})),
    .size_correction = &Wide_Elbow_Correct,
    .bent_seams = true,
    .straight_group = 4,
    .wide_slope_cuts = true,
    .wide_arcs = true,
    .window = {.end_plate_rule = &Taper_Elbow_End_Plates},
    .link_ends = Link_All(Link_Ends::A),
    .insert_joints = true,
    .area_coefficient = {2, 0, 0}};

// What the paddles share; each one's row lists what differs.
constexpr Family_Shape kPaddle = {.mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
                                  .size_correction = &No_Size_Correction,
                                  .bent_seams = true,
                                  .straight_group = 3,
                                  .window = {.end_plates = 1},
                                  .entry_ends = {1, 0},
                                  .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never)},
                                  .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle},
                                  .sketch_origin = {.entry = Entry_At(300, -500), .print = {-280, -280}},
                                  .link_ends = Link_All(Link_Ends::A)};

// What the sloped closing plates share: all but the faces their openings stand on.
constexpr Family_Shape kSloped_Closing_Plate = {
    .mirror = Mirror_Always(Piece_Bits({1}), 0),
    .size_correction = &Sloped_Closing_Correct,
    .correction_values = &No_Corrections_Handed,
    .size_slots = {.boxes = "W1 H1 H2"},
    .recalc = kKoubaiHeishiban_Recalc,
    .opening_shift = &No_Opening_Shift,
    .report_plates = &Two_Plate_Report,
    .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never)},
    .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle},
    .sketch_origin = {.entry = Entry_At(1200, -500), .print = {-100, -280}},
    .sheet_sketch = kKoubaiHeishiban_Sketch};

// What the square and round-cornered hoods share: all but their size boxes.
constexpr Family_Shape kHood = {.mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
                                .size_correction = &No_Size_Correction,
                                .recalc = kHood_KakuR_Recalc,
                                .straight_group = 1,
                                .entry_ends = {1, 0},
                                .sketch_scale = {.entry = &scale::Entry_Hood, .print = &scale::Print_Paddle},
                                .sketch_origin = {.entry = Entry_At(0, -1000), .print = {-280, -280}},
                                .sheet_sketch = kHood_KakuR_Sketch,
                                .link_ends = Link_All(Link_Ends::A)};

// What the rain caps share; each one's row lists what differs.
constexpr Family_Shape kRain_Cap = {.size_correction = &No_Size_Correction,
                                    .recalc = kJingasa_Recalc,
                                    .joining_seam = &Centre_Joining_Seam,
                                    .sketch_scale = {.entry = &scale::Entry_Rain_Cap, .print = &scale::Print_Paddle},
                                    .sketch_origin = {.entry = Entry_At(-100, -300), .print = {-280, -280}},
                                    .sheet_sketch = kJingasa_Sketch};

constexpr Family_Shape kSet5_Shapes[] = {
    {.name = "消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型",
     .check = "NumSet_SirentE_Box",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_correction = &Silencer_Box_Correct,
     .size_slots = {.boxes = "W1 H1 W2 W3 F1 F2 F3 F4 R1 R2"},
     .recalc = {.arguments = "W1 H1 W2 W3 W4 F1 F2 F3 F4 R1 R2 L1"},
     .openings = {.faces = &Kaikou_Men_SirentEBox,
                  .mark_shift = &Kaikou_Marks_As_Drawn,
                  .print_dims = &Silencer_Box_Print_Dims,
                  .buttons = Opening_Faces_Upto(3),
                  .picture = "消音ｴﾙﾎﾞﾎﾞｯｸｽ型開口図.jpg"},
     .window = {.end_plates = 1},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never),
                      .radius_legend = Legend_Labels({0, 5})},
     .sketch_scale = {.entry = &scale::Entry_Silencer_Elbow, .print = &scale::Print_Silencer_Elbow},
     .sketch_origin = {.entry = Entry_At(-200, -700), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_SirentE_Box", .arguments = "W1 H1 W2 W3 W4 F1 F2 F3 F4 R1 R2 L1"},
     .area_coefficient = {6, 0, 0}},
    Shape_Row(kWide_Elbow, {.name = "広角ｴﾙﾎﾞ", .check = "NumSet_KoukakuErubo"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 L1 L2 Sita1 F1 F2 F3"};
                r.recalc = {.arguments = "W1 H1 W2 H2 L1 L2 Sita1 R1 R2 F1 F2 F3 C1 C2 C3 C4"};
                r.sketch_scale = {.entry = &scale::Entry_Wide_Elbow, .print = &scale::Print_Wide_Elbow};
                r.sketch_origin = {.entry = Entry_At(0, -250), .print = {-500, -400}};
                r.sheet_sketch = {.procedure = "Byouga_KoukakuErubo",
                                  .arguments = "W1 H1 W2 H2 L1 L2 Sita1 R1 R2 F1 F2 F3 C1 C2 C3 C4",
                                  .first_pass = true};
              }),
    Shape_Row(kWide_Elbow, {.name = "広角内角ｴﾙﾎﾞ", .check = "NumSet_KoukakuUchikakuErubo"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 W2 C1 C2 Sita1 F1 F2 F3"};
                r.recalc = {.arguments = "W1 H1 W2 H2 L1 L2 Sita1 R2 F1 F2 F3 C1 C2 C3 C4"};
                r.sketch_scale = {.entry = &scale::Entry_Wide_Inner_Elbow, .print = &scale::Print_Wide_Inner_Elbow};
                r.sketch_origin = {.entry = Entry_At(0, -250), .print = {-300, 100}};
                r.sheet_sketch = {.procedure = "Byouga_KoukakuUchikakuErubo",
                                  .arguments = "W1 H1 W2 H2 L1 L2 Sita1 R2 F1 F2 F3 C1 C2 C3 C4",
                                  .first_pass = true};
                                  r.open_outlines = true;
                                }),
    {.name = "短管_管末勾配",
     .check = "NumSet_Tankan_KanmatuKoubai",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_slots = {.boxes = "W1 H1 L1 L2"},
     .recalc = {.arguments = "W1 H1 W2 L1 L2"},
     .straight_group = 3,
     .window = {.end_plate_rule = &Sloped_End_Duct_End_Plates},
     .sketch_scale = {.entry = &scale::Entry_Straight, .print = &scale::Print_Straight},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_Tankan_KanmatuKoubai", .arguments = "W1 H1 W2 L1 L2"},
     .link_ends = Link_End_Lists{Link_Ends::A, Link_Ends::B, Link_Ends::A, Link_Ends::A},
     .spec_preset = {.seam_question_l2 = true}},
    Shape_Row(kPaddle, {.name = "片Rﾊｺﾞｲﾀ", .check = "NumSet_KataRHagoita"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 L1 R1"};
                r.recalc = {.arguments = "W1 H1 L1 R1"};
                r.openings = {.faces = &Kaikou_Men_KataRHagoita,
                              .mark_shift = &Kaikou_Marks_As_Drawn,
                              .print_dims = &One_R_Paddle_Print_Dims,
                              .buttons = Opening_Faces_Upto(3),
                              .picture = "片Rﾊｺﾞｲﾀ開口図.jpg"};
                r.sheet_sketch = {.procedure = "Byouga_KataRHagoita", .arguments = "W1 H1 L1 R1"};
              }),
    Shape_Row(kPaddle, {.name = "半円ﾊｺﾞｲﾀ", .check = "NumSet_HanenHagoita"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 L1 L2"};
                r.recalc = {.arguments = "W1 H1 L1 L2 R1"};
                r.openings = {.faces = &Kaikou_Men_HanenHagoita,
                              .mark_shift = &Kaikou_Marks_As_Drawn,
                              .print_dims = &Half_Round_Paddle_Print_Dims,
                              .buttons = Opening_Faces_Upto(2),
                              .picture = "半円ﾊｺﾞｲﾀ開口図.jpg"};
                r.wide_arcs = true;
                r.sheet_sketch = {.procedure = "Byouga_HanenHagoita", .arguments = "W1 H1 L1 L2 R1"};
              }),
    {.name = "額縁",
     .check = "NumSet_Gakubuchi",
     .size_correction = &No_Size_Correction,
     .size_slots = {.boxes = "W1 H1 F1 F2 F3 F4 C1 C2 S1 S2"},
     .recalc = {.arguments = "W1 H1 W2 H2 F1 F2 F3 F4 C1 C2 S1 S2"},
     .window = {.option = &Frame_Collar_Option},
     .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle},
     .sketch_origin = {.entry = Entry_At(-200, -500), .print = {-280, -280}},
     .sheet_sketch = {.procedure = "Byouga_Gakubuchi", .arguments = "W1 H1 W2 H2 F1 F2 F3 F4 C1 C2 S1 S2"}},
    {.name = "Y管",
     .check = "NumSet_YKan",
     .mirror = Mirror_Always(Piece_Bits({1}), Piece_Bits({2})),
     .size_slots = {.boxes = "W1 H1 W2 W3 L1 F1 F2 C1 C2 C3 C4 R1 R2 R3 R4"},
     .recalc = {.arguments = "W1 H1 W2 H2 W3 H3 F1 F2 C1 C2 C3 C4 L1 L2 L3 R1 R2 R3 R4"},
     .bent_seams = true,
     .straight_group = 9,
     .entry_ends = {3, 0},
     .sketch_scale = {.entry = &scale::Entry_Y_Pipe, .print = &scale::Print_Y_Pipe},
     .sketch_origin = {.entry = Entry_At(1200, -250), .print = {-300, -100}},
     .sheet_sketch = {.procedure = "Byouga_YKan", .arguments = "W1 H1 W2 H2 W3 H3 F1 F2 C1 C2 C3 C4 L1 L2 L3 R1 R2 R3 R4"},
     .link_ends = Link_All(Link_Ends::A),
     .own_joint_kinds = {.bare = true}},
    {.name = "勾配ﾎﾞｯｸｽ",
     .check = "NumSet_KoubaiBox",
     .mirror = Mirror_Always(Piece_Bits({2}), Piece_Bits({1, 3, 4, 5, 6})),
     .size_correction = &Slope_Box_Correct,
     .correction_values = &Box_Corrections_Handed,
     .size_slots = {.boxes = "W1 L1 L2 C1 H1"},
     .recalc = {.arguments = "W1 L1 L2 C1 H1"},
     .opening_shift = &Deformed_Box_Opening_Shift,
     .openings = {.faces = &Kaikou_Men_KoubaiBox,
                  .buttons = Opening_Faces_Upto(4) | Opening_Face_Bit(6),
                  .more_faces = &Sloped_Box_More_Faces,
                  .drawn_picture = 0},
     .joining_seam = &Box_Corner_Joining_Seam,
     .window = {.box_frame = &Sloped_Box_Frame},
     .entry_ends = {0, 1},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always, Openings_Rule::Never)},
     .sketch_scale = {.entry = &scale::Entry_Hopper, .print = &scale::Print_Paddle},
     .sketch_origin = {.entry = Entry_At(0, -200), .print = {-280, -280}},
     .sheet_sketch = {.procedure = "Byouga_KoubaiBox", .arguments = "W1 L1 L2 C1 H1"}},
    Shape_Row(kSloped_Closing_Plate, {.name = "勾配閉止板_FG", .check = "NumSet_KoubaiHeishiban"},
              [](Family_Shape& r) { r.openings = {.faces = &Kaikou_Men_KoubaiHeisiFG}; }),
    Shape_Row(kSloped_Closing_Plate, {.name = "勾配閉止板_共板", .check = "NumSet_KoubaiHeishiban"},
              [](Family_Shape& r) { r.openings = {.faces = &Kaikou_Men_KoubaiHeisiKyoban}; }),
    Shape_Row(kHood, {.name = "ﾌｰﾄﾞ角", .check = "NumSet_Hood_KakuR"},
              [](Family_Shape& r) { r.size_slots = {.boxes = "W1 H1 L1 C1 C2 C3 F1 F2"}; }),
    Shape_Row(kHood, {.name = "ﾌｰﾄﾞR", .check = "NumSet_Hood_KakuR"},
              [](Family_Shape& r) { r.size_slots = {.boxes = "W1 H1 L1 R1 C2 F1 F2"}; }),
    Shape_Row(kRain_Cap, {.name = "陣笠_丸", .check = "NumSet_Jingasa"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1"};
                r.report_plates = &Two_Plate_Report;
                r.window = {.option = &Round_Rain_Cap_Option};
              }),
    Shape_Row(kRain_Cap, {.name = "陣笠_角", .check = "NumSet_Jingasa"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 L1 H1 S1"};
                r.setting_row = {.last_part_plates = true};
                r.own_plates_reset = true;
                r.report_plates = &Square_Hood_Report;
                r.window = {.option = &Square_Rain_Cap_Option};
                r.marking = {.size_text = &W_L_Size_Text};
              }),
    {.name = "消音短管",
     .check = "NumSet_SirentTankan",
     .size_correction = &Silencer_Pipe_Correct,
     .size_slots = {.boxes = "W1 H1 L1 L2 L3"},
     .recalc = {.arguments = "W1 H1 L1 L2 L3 S1"},
     .entry_ends = {2, 2},
     .sketch_scale = {.entry = &scale::Entry_Silencer_Duct, .print = &scale::Print_Silencer_Duct},
     .sketch_origin = {.entry = Entry_At(0, -400), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_SirentTankan", .arguments = "W1 H1 L1 L2 L3 S1"},
     .link_ends = Link_All(Link_Ends::A)},
    {.name = "変形短管",
     .check = "NumSet_HenkeiTankan",
     .mirror = Mirror_By_Rule(&Deformed_Short_Mirror),
     .size_correction = &Deformed_Short_Correct,
     .size_slots = {.boxes = "W1 H1 F1 C1 C2 W2 C3 C4 R1 R2"},
     .recalc = {.arguments = "W1 H1 L1 F1 C1 C2 C3 C4 W2 R1 R2"},
     .openings = {.faces = &Kaikou_Men_HenkeiTankan,
                  .buttons = Opening_Faces_Upto(4),
                  .listed_faces = 4,
                  .base_points_form_only = true,
                  .drawn_picture = 3},
     .bent_seams = true,
     .straight_group = 3,
     .window = {.end_plates = 3},
     .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
     .sketch_scale = {.entry = &scale::Entry_Hopper_Two_Plates, .print = &scale::Print_Deformed_Short},
     .sketch_origin = {.entry = Entry_At(-300, -500), .print = {-200, 100}},
     .sheet_sketch = {.procedure = "Byouga_HenkeiTankan", .arguments = "W1 H1 L1 F1 C1 C2 C3 C4 W2 R1 R2"},
     .own_joint_kinds = {.resize = true, .words = kDeformed_Short_Joints, .start = &Word_TFD},
     .joined_pairs = {.dim_pair_fix = true}},
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kSet5_Tenkai = [] {
  using namespace tenkai_scale;
  namespace E = tenkai_entry;
  return std::array<Tenkai_Row, 15>{{
      {{"勾配閉止板_FG", "勾配閉止板_共板"}, E::Ears, "Tenkai_KoubaiHeishiban", nullptr, nullptr, {Scale_Kind::PS_Max, s0, Sl(1, 3), 0}},
      {{"広角ｴﾙﾎﾞ"}, E::Plain, "Tenkai_KoukakuErubo", nullptr, nullptr, PS2(s0, s2)},
      {{"広角内角ｴﾙﾎﾞ"}, E::Plain, "Tenkai_KoukakuNaikakuErubo", nullptr, nullptr, PS2(s0, s2)},
      {{"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}, E::Plain, "Tenkai_SirentE_Box", nullptr, nullptr, PS(s0, Sl(6))},
      {{"消音短管"}, E::Plain, "Tenkai_SirentTankan", nullptr, nullptr, PS(s0, Sl(6))},
      {{"片Rﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_KataRHagoita", nullptr, nullptr, PS(s0, s0)},
      {{"半円ﾊｺﾞｲﾀ"}, E::Plain, "Tenkai_HanenHagoita", nullptr, nullptr, PS(s0, s0)},
      {{"額縁"}, E::Plain, "Tenkai_Gakubuchi", nullptr, nullptr, PS(s0, Sl(1))},
      {{"短管_管末勾配"}, E::Plain, "Tenkai_Tankan_Kanmatsu", nullptr, nullptr, PS(s0, s0)},
      {{"Y管"}, E::Plain, "Tenkai_YKan", nullptr, nullptr, PS(s0, Sl(1))},
      {{"勾配ﾎﾞｯｸｽ"}, E::Plain, "Tenkai_KoubaiBox", nullptr, nullptr, PS(s0, s0)},
      {{"ﾌｰﾄﾞR", "ﾌｰﾄﾞ角"}, E::Plain, "Tenkai_Food", nullptr, nullptr, PS(s0, Sl(12))},
      {{"陣笠_丸"}, E::Plain, "Tenkai_Jingasa_Maru", nullptr, nullptr, PS(s0, Sl(12))},
      {{"陣笠_角"}, E::Plain, "Tenkai_Jingasa_Kaku", nullptr, nullptr, PS(s0, Sl(12))},
      {{"変形短管"}, E::Plain, "Tenkai_HenkeiTankan", nullptr, nullptr, PS(s0, Sl(1))},
  }};
}();

}  // namespace

// The later special shapes: the odd fittings and the fittings made to site sizes.
constinit const Shape_Family Set5_Family{.stem = "set5",
                                         .install = Install_Set5,
                                         .reset = Reset_Set5_Family_State,
                                         .shapes = kSet5_Shapes,
                                         .tenkai = kSet5_Tenkai};

}  // namespace mrx6
