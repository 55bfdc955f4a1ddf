/*
 * Joins two sleeve shapes to their drawing and transfer settings, then publishes them with the
 * installer as one constant-initialized family.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/common/sketch_scales.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/sleeve/rows.h"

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
    Developed(sleeve_rows::Rows, "ｽﾘｰﾌﾞ_ﾂﾊﾞ無", [](Family_Shape& r) {
      r.sheet_sketch = {.procedure = "Byouga_Sleeb", .arguments = "W1 H1 L1", .first_pass = true};
      // Both sleeve shapes share this table: its first row tests both method IDs for 5, its second
      // carries no condition.
      r.mrx4_rows = mrx4::kSleeve_Rows;
    }),
    Developed(sleeve_rows::Rows, "ｽﾘｰﾌﾞ_ﾂﾊﾞ付", [](Family_Shape& r) {
      r.sheet_sketch = {.procedure = "Byouga_Sleeb_Tsuba", .arguments = "W1 H1 L1 C1", .first_pass = true};
      r.mrx4_rows = mrx4::kSleeve_Rows;
    }),
};

}  // namespace

// A shape added to one table must be added to the other, or the build stops here.
static_assert(Same_Shapes(kSleeve_Shapes, sleeve_rows::Rows),
              "a shape row of the family without its development part");

// The sleeves.
constinit const Shape_Family Sleeve_Family{.stem = "sleeve", .install = Install_Sleeve, .shapes = kSleeve_Shapes};

}  // namespace mrx6
