// The straight ducts' and pieces' shape rows: what the entry form, the checks and the sketches read of each
// shape. The development's part of each stands in mrx6/development/straight/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/sketch/opening_faces.h"

namespace mrx6::straight_rows {

// The entry form's redraw of the straight ducts.
inline constexpr Recalc_Row kTyokkan_Recalc = {.arguments = "W1 H1 L1 UP"};

// What the family's shapes share; each shape's row lists what differs.
inline constexpr Family_Shape kStraight = {
    .recalc = kTyokkan_Recalc,
    .sketch_scale = {.entry = &scale::Entry_Straight, .print = &scale::Print_Straight},
    .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
    .link_ends = Link_All(Link_Ends::A),
    .ends_sized_as_end1 = 0b0010,
};

// The straight ducts proper, the standard length and the short duct: joined as ducts, mirrored whole,
// their ends standing on no bend.
inline constexpr Family_Shape kStraight_Duct = With(kStraight, [](Family_Shape& r) {
  r.openings = {.buttons = Opening_Faces_Upto(4), .listed_faces = 4, .picture = "直管開口.jpg"};
  r.entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true};
  r.insert_joints = true;
  r.one_size_consumables = true;
});

inline constexpr Family_Shape Rows[] = {
    Shape_Row(kStraight_Duct, {.name = "定尺", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1"};
                r.load = {.standard_length = true};
                r.openings.faces = &Kaikou_Men_StandardLength;
                r.first_end_list = First_End_List::TFD_FG;
                r.division = {.standard_length = true};
                r.standard_length_id = true;
              }),
    Shape_Row(kStraight_Duct, {.name = "短管", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 L1"};
                r.openings.faces = &Kaikou_Men_Straight;
                r.entry_ends = {2, 1};
                r.link_ends = Link_All(Link_Ends::B);
                r.first_end_list = First_End_List::Up_To_Out_Bend_Close;
                r.opening_entry = {.no_inner_tfd_mrx = true};
                r.two_blank_ends = true;
              }),
    Shape_Row(kStraight, {.name = "勾配_直管", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 UP"};
                r.first_end_list = First_End_List::TFD_FG;
              }),
    Shape_Row(kStraight, {.name = "勾配_短管", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 L1 UP"};
                r.entry_ends = {2, 1};
                r.first_end_list = First_End_List::TFD_FG;
              }),
    Shape_Row(kStraight, {.name = "ﾁｬﾝﾊﾞｰ", .check = "NumSet_Tyoku"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 L1"};
                r.openings = {.faces = &Kaikou_Men_Chamber, .buttons = Opening_Faces_Upto(4), .listed_faces = 4,
                              .picture = "ﾁｬﾝﾊﾞｰ開口.jpg"};
                r.entry_ends = {2, 1};
                r.entry_sketch = {.openings = Openings(Openings_Rule::Always), .view3d = true};
                r.opening_entry = {.no_inner_tfd_mrx = true};
                r.closing_plate_boxes = true;
              }),
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "straight", .shapes = Rows};

}  // namespace mrx6::straight_rows
