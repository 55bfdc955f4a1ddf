// The closing and cut plates' shape rows: what the entry form, the checks and the sketches read of each shape.
// The development's part of each stands in mrx6/development/plates/descriptor.cpp.
#pragma once
#include "mrx6/common/shape_family.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/plates/sketch_scales.h"
#include "mrx6/sketch/opening_faces.h"

namespace mrx6::plates_rows {

// The entry form's redraw of the FG closing plate and the square cut plate.
inline constexpr Recalc_Row kHeishiban_Recalc = {.arguments = "W1 H1"};

// The entry form's redraw of the cut plates with cut corners, which reads the size block.
inline constexpr Recalc_Row kKiriita_Kakukaku_Recalc = {.arguments = ""};

// What the family's plates share: one plate each, opened on its one face, drawn in the plate frame.
// Each plate's row lists what differs.
inline constexpr Family_Shape kPlate = {
    .openings = {.buttons = Opening_Face_Bit(1), .listed_faces = 1},
    .entry_sketch = {.openings = Openings(Openings_Rule::Always)},
    .sketch_scale = {.entry = &scale::Entry_Plate, .print = &scale::Print_Plate},
    .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
};

// The closing plates, flanged or on a common-plate joint: each one's row lists what differs.
inline constexpr Family_Shape kClosing_Plate = With(kPlate, [](Family_Shape& r) {
  r.size_slots = {.boxes = "W1 H1"};
  r.area_coefficient = {12, 0, 0};
});

// What the square cut plates with cut corners share, whatever the corners' cut; each one's row lists what
// differs.
inline constexpr Family_Shape kCut_Corners_Plate = With(kPlate, [](Family_Shape& r) {
  r.size_slots = {.boxes = "W1 H1 C1 C2 C3 C4 C5 C6 C7 R8"};
  r.recalc = kKiriita_Kakukaku_Recalc;
  r.openings = {.buttons = Opening_Face_Bit(1)};
  r.sketch_origin = {.entry = Entry_At(600, -200), .print = {300, 0}};
});

inline constexpr Family_Shape Rows[] = {
    Shape_Row(kClosing_Plate, {.name = "閉止板FG", .check = "NumSet_KiriIta"},
              [](Family_Shape& r) {
                r.recalc = kHeishiban_Recalc;
                r.openings.faces = &Kaikou_Men_HeisiFG;
              }),
    Shape_Row(kClosing_Plate, {.name = "閉止板共板", .check = "NumSet_KiriIta"},
              [](Family_Shape& r) {
                r.recalc = {.arguments = "W1 H1 C1 C2"};
                r.openings.faces = &Kaikou_Men_HeisiKyoban;
              }),
    // Chosen on the palette, with no check or development yet: its row holds its openings alone.
    {.name = "閉止板丸", .openings = {.buttons = Opening_Face_Bit(1), .listed_faces = 1}},
    Shape_Row(kPlate, {.name = "切板_角", .check = "NumSet_KiriIta"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1"};
                r.recalc = kHeishiban_Recalc;
                r.openings.faces = &Kaikou_Men_KiriItaKaku;
              }),
    Shape_Row(kPlate, {.name = "切板_丸", .check = "NumSet_KiriIta"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "R1"};
                r.recalc = {.arguments = "R1"};
                r.openings.faces = &Kaikou_Men_KiriItaMaru;
              }),
    Shape_Row(kCut_Corners_Plate, {.name = "切板_角角", .check = "NumSet_KiriIta"},
              [](Family_Shape& r) {
                r.openings.faces = &Kaikou_Men_KiriItaNotched;
              }),
    Shape_Row(kCut_Corners_Plate, {.name = "切板_角R", .check = "NumSet_KiriIta"},
              [](Family_Shape& r) {
                r.size_slots = {.boxes = "W1 H1 C1 C2 C3 C4"};
                r.openings.faces = &Kaikou_Men_KiriItaRounded;
              }),
    Shape_Row(kCut_Corners_Plate, {.name = "切板_角直", .check = "NumSet_KiriIta"},
              [](Family_Shape& r) {
                r.openings.faces = &Kaikou_Men_KiriItaChamfered;
              }),
};

// The family's rows as its check and figure tests register them (mrx6/shapes/shape_rows_fixture.h).
inline constexpr Shape_Family Family = {.stem = "plates", .shapes = Rows};

}  // namespace mrx6::plates_rows
