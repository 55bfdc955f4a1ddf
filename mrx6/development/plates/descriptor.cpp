#include "mrx6/development/catalogue.h"

namespace mrx6 {

namespace {

constexpr Family_Shape kPlates_Shapes[] = {
    {.name = "閉止板FG",
     .mirror = Mirror_Always(0, 0),
     .size_correction = Size_Correction::Closing,
     .plate_sketch = {"Byouga_Heishiban", "0 1"},
     .ears_one = true,
     .opening_shift = Opening_Shift::Plate},
    {.name = "閉止板共板",
     .mirror = Mirror_Always(0, 0),
     .size_correction = Size_Correction::Closing,
     .plate_sketch = {"Byouga_Heishiban_Tomo", "0 1 31 32"},
     .ears_one = true,
     .opening_shift = Opening_Shift::Plate,
     .sheet_rule = Sheet_Rule::Closing_Plate},
    {.name = "切板_角",
     .mirror = Mirror_Always(0, 0),
     .size_correction = Size_Correction::Cut_Square,
     .plate_sketch = {"Byouga_Heishiban", "0 1"},
     .opening_shift = Opening_Shift::Plate},
    {.name = "切板_丸",
     .mirror = Mirror_Always(0, 0),
     .size_correction = Size_Correction::Cut_Round,
     .plate_sketch = {"Byouga_Kiriita_Maru", "16"},
     .opening_shift = Opening_Shift::Round_Plate},
    {.name = "切板_角角",
     .mirror = Mirror_Always(Piece_Bits({1}), 0),
     .size_correction = Size_Correction::Cut_Square,
     .plate_sketch = {"Byouga_Kiriita_Kakukaku", "", true},
     .opening_shift = Opening_Shift::Plate},
    {.name = "切板_角R",
     .mirror = Mirror_Always(Piece_Bits({1}), 0),
     .size_correction = Size_Correction::Cut_R,
     .plate_sketch = {"Byouga_Kiriita_Kakukaku", "", true},
     .opening_shift = Opening_Shift::Plate},
    {.name = "切板_角直",
     .mirror = Mirror_Always(Piece_Bits({1}), 0),
     .size_correction = Size_Correction::Cut_Chamfer,
     .plate_sketch = {"Byouga_Kiriita_Kakukaku", "", true},
     .opening_shift = Opening_Shift::Plate},
};

}  // namespace

// The closing and cut plates.
constinit const Shape_Family Plates_Family{"plates", Install_Plates, kPlates_Shapes};

}  // namespace mrx6
