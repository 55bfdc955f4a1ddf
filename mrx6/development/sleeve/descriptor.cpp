#include "mrx6/development/catalogue.h"
#include "mrx6/common/sketch_scales.h"

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the sleeves.
constexpr Select_Row kSleeve_Rows[] = {
    {{T(Eq("1工法ID", 5), Eq("2工法ID", 5))}, "Inp_SleeveTankan_71"},
    {{}, "Inp_SleeveHopper_31"},
};

}  // namespace
}  // namespace mrx4

namespace {

constexpr Family_Shape kSleeve_Shapes[] = {
    {.name = "ｽﾘｰﾌﾞ_ﾂﾊﾞ無",
     .check = "NumSet_Sleeb",
     .size_slots = {.boxes = "W1 H1 L1"},
     .recalc = {.arguments = "W1 H1 L1"},
     .entry_ends = {2, 1},
     .sketch_scale = {.entry = &scale::Entry_Straight, .print = &scale::Print_Sleeve_Tee},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_Sleeb", .arguments = "W1 H1 L1", .first_pass = true},
     .mrx4_rows = mrx4::kSleeve_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .spec_preset = {.thickness_legs = 0, .joints_by_band = 0, .joints_first = 0b1111, .sixth_material = true},
     .ends_sized_as_end1 = 0b0010},
    {.name = "ｽﾘｰﾌﾞ_ﾂﾊﾞ付",
     .check = "NumSet_Sleeb",
     .size_slots = {.boxes = "W1 H1 L1 C1"},
     .recalc = {.arguments = "W1 H1 L1 C1"},
     .sketch_scale = {.entry = &scale::Entry_Straight, .print = &scale::Print_Sleeve_Tee},
     .sketch_origin = {.entry = Entry_At(0, 0), .print = {-100, 0}},
     .sheet_sketch = {.procedure = "Byouga_Sleeb_Tsuba", .arguments = "W1 H1 L1 C1", .first_pass = true},
     .mrx4_rows = mrx4::kSleeve_Rows,
     .link_ends = Link_All(Link_Ends::A),
     .spec_preset = {.thickness_legs = 0, .joints_by_band = 0, .joints_first = 0b1111, .sixth_material = true},
     .ends_sized_as_end1 = 0b0010},
};

}  // namespace

// The sleeves.
constinit const Shape_Family Sleeve_Family{.stem = "sleeve", .install = Install_Sleeve, .shapes = kSleeve_Shapes};

}  // namespace mrx6
