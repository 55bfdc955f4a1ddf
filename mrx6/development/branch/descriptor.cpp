/*
 * Ties each branch shape to the functions and settings that develop it, in constant tables
 * gathered in Branch_Family. A development row leads to Branch_Entry, which looks the shape up by
 * Tenkai_Shape and calls the fork_parts function set here. That function develops the legs one
 * after another, each as its own part. The branch_bottom functions depend on the same leg order
 * and partly on Fure_Kind, which some of the forks set, so the two must be changed together.
 */
#include "mrx6/development/catalogue.h"
#include "mrx6/development/branch/run_entry.h"
#include "mrx6/development/branch/side_bottoms.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/branch/sheet_sketch.h"
#include "mrx6/development/branch/size_remap.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/shapes/family_rows.h"
#include "mrx6/shapes/branch/rows.h"

#include <array>

namespace mrx6 {

namespace mrx4 {
namespace {

// The MRX4 transfer's writers of the branches.
constexpr Term Nimata_Elbow = T(Eq("二又ｴﾙﾎﾞ向きID", 1));
// One ID cannot equal 1, 2 and 3 at once, so the tests inside a term are alternatives, while the
// terms of a row narrow it together.
constexpr Term Nimata_Fure = T(Eq("二又ﾌﾚ設定ID", 1), Eq("二又ﾌﾚ設定ID", 2), Eq("二又ﾌﾚ設定ID", 3));
// The rows differ only in 向きID: 0 selects the writer ending in 52, 1 the one ending in 51.
constexpr Select_Row kBranch_RS_Rows[] = {
    {{Nimata_Elbow, Nimata_Fure, T(Eq("向きID", 0))}, "Inp_Nimata_RS_52"},
    {{Nimata_Elbow, Nimata_Fure, T(Eq("向きID", 1))}, "Inp_Nimata_RS_51"},
};
constexpr Select_Row kBranch_RR_Rows[] = {{{Nimata_Elbow}, "Inp_Nimata_RR_51"}};
// No term is listed, so this single writer does not depend on any ID.
constexpr Select_Row kThree_Way_Rows[] = {{{}, "Inp_Sanmata_51"}};

}  // namespace
}  // namespace mrx4

namespace {

// Each lambda sets only the fields its shape needs; the rest stay as Developed supplies them.
constexpr Family_Shape kBranch_Shapes[] = {
    Developed(branch_rows::Rows, "２又_R-R", [](Family_Shape& r) {
      r.size_remap = &Branch_RR_Remap;
      r.joining_seam = &Joining_Seam_By_Outer_Radius;
      r.straight_group = 9;
      r.numbered_parts = true;
      r.window = {.parts = &Branch_Margin_Part_Buttons, .bent_legs = true};
      // The only fork that gives its legs scale rules: with a known rise they use W2 with S1 and
      // W3 with S2. The other forks leave each leg at view scale 4.
      r.fork_parts = &Tenkai_Fork_RR;
      // The list mixes bare size names with Name=Source entries, where the source is another size,
      // a literal such as 0i or an expression.
      r.sheet_sketch = {.procedure = "Byouga_2Mata_RR",
                        .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 F1 F2 F3 F4 R1 R2 R3 R4 Error=0i", .first_pass = true};
      r.mrx4_rows = mrx4::kBranch_RR_Rows;
      // Repeats the number in straight_group, as the other shapes with an mrx4_item do: 9 here and
      // for R-S, 10 for the three-way branch.
      r.mrx4_item = {.straight_element = 9};
    }),
    Developed(branch_rows::Rows, "２又_R-S", [](Family_Shape& r) {
      r.size_remap = &Branch_RS_Remap;
      r.joining_seam = &Joining_Seam_By_Outer_Radius;
      r.straight_group = 9;
      // Reads Fure_Kind, which Tenkai_Fork_RS derives from F3 and F4 before its first part. With
      // F3 = -20 and F4 = 30 the offset is centred, so the side chosen decides: 左 gives 1 for the
      // outer plate and 3 for the inner.
      r.branch_bottom = &R_S_Side_Bottom;
      r.numbered_parts = true;
      r.window = {.parts = &Branch_Margin_Part_Buttons, .bent_legs = true};
      r.fork_parts = &Tenkai_Fork_RS;
      // Adjacent literals are joined as they stand, so each piece but the last must end in a space
      // or two names would fuse. C3 and C4 are handed over crosswise.
      r.sheet_sketch = {.procedure = "Byouga_2Mata_RS",
                        .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 F3 F4 R1 R2 R3 R4 R5 R6 Split_Length=0d C1 C2 "
                                     "C3=C4 C4=C3 C5 Offset_Angle1=SitaR3 Offset_Angle2=SitaR4 Offset_Angle3=SitaR5 "
                                     "Offset_Angle4=SitaR6 Error=0i",
                        .first_pass = true};
      r.mrx4_rows = mrx4::kBranch_RS_Rows;
      r.mrx4_item = {.straight_element = 9};
    }),
    Developed(branch_rows::Rows, "２又_S-S", [](Family_Shape& r) {
      r.size_remap = &Branch_SS_Remap;
      r.straight_group = 9;
      // Takes the second leg's side from the sign of F3 itself, not from Fure_Kind; F3 = 0 counts
      // with the positive offsets.
      r.branch_bottom = &S_S_Side_Bottom;
      r.numbered_parts = true;
      r.window = {.parts = &Branch_Margin_Part_Buttons};
      // The S pipe of the first leg leaves its second result in Mata_A2, which a centred second
      // leg with a nonzero offset takes into its R hopper.
      r.fork_parts = &Tenkai_Fork_SS;
      r.sheet_sketch = {.procedure = "Byouga_2Mata_SS",
                        .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 L3 F1 F2 F3 F4 C1 C2 C3 C4 C6 C7 C8=R9 R1 R2 R3 "
                                     "R4 R5 R6 R7 R8 SitaR1 SitaR2 SitaR3 SitaR4 Offset_Angle1=SitaR5 "
                                     "Offset_Angle2=SitaR6 Offset_Angle3=SitaR7 Offset_Angle4=SitaR8 Offset_Side=C5",
                        .first_pass = true};
    }),
    Developed(branch_rows::Rows, "２又_C-C", [](Family_Shape& r) {
      r.size_remap = &Branch_CC_Remap;
      r.straight_group = 9;
      r.numbered_parts = true;
      r.window = {.parts = &Branch_Margin_Part_Buttons};
      // Both legs are plain hoppers; the second reuses the Tenkai_Shape set by the first.
      r.fork_parts = &Tenkai_Fork_CC;
      r.sheet_sketch = {.procedure = "Byouga_2Mata_CC",
                        .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 F1 F2 F3 F4 C1 C2 C3 C4", .first_pass = true};
    }),
    Developed(branch_rows::Rows, "２又_KR-KR", [](Family_Shape& r) {
      r.size_remap = &Branch_KRKR_Remap;
      r.straight_group = 9;
      r.branch_bottom = &KR_KR_Side_Bottom;
      r.numbered_parts = true;
      r.window = {.parts = &Branch_Margin_Part_Buttons};
      // Each leg goes by its own angle, Sita1 with R1 and Sita2 with R3: 60 gives a variable
      // elbow, 90 the elbow by its R slot, and 120 calls no piece.
      r.fork_parts = &Tenkai_Fork_KRKR;
      // The prep caps the arm lengths C1 to C4 in Print_Size when Sita1 is 90.
      r.sheet_sketch = {.procedure = "Byouga_2Mata_KRKR",
                        .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 Sita1 Sita2 R1 R2 R3 R4 C1 C2 C3 C4 C5 C6 C7 C8=0d "
                                     "R1_Max R2_Max R3_Max=0d R4_Max=0d Error=0i",
                        .first_pass = true, .prep = &Two_Way_KR_Sheet_Prep};
    }),
    Developed(branch_rows::Rows, "２又_KR-S", [](Family_Shape& r) {
      r.size_remap = &Branch_KRS_Remap;
      r.straight_group = 9;
      // Needs Fure_Kind only for part 2, in step with Tenkai_Fork_KRS, which sets it from F1 and
      // F2 after the first leg is closed. A centred offset gives 0.
      r.branch_bottom = &KR_S_Side_Bottom;
      r.numbered_parts = true;
      r.window = {.parts = &Branch_Margin_Part_Buttons};
      r.fork_parts = &Tenkai_Fork_KRS;
      // Run_B is what L1 leaves after both arms: 1000 with C3 and C4 at 150 each gives 700.
      r.sheet_sketch = {.procedure = "Byouga_2Mata_KRS",
                        .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 R1 R2 R3 R4 R5 R6 R1_Max R2_Max Common_Run=0d "
                                     "C1 C2 C3 C4 Leg1_Straight=C5 Leg2_Straight=C6 Run_A=C7 Run_B=L1-C3-C4 Sita1 "
                                     "Offset_Angle1=SitaR3 Offset_Angle2=SitaR4 Offset_Angle3=SitaR5 "
                                     "Offset_Angle4=SitaR6 Error=0i",
                        .first_pass = true};
    }),
    Developed(branch_rows::Rows, "２又_R-C", [](Family_Shape& r) {
      r.size_remap = &Branch_RC_Remap;
      r.straight_group = 9;
      // Gives 2 for the outer plate and 3 for the inner, whichever leg is being developed.
      r.branch_bottom = &R_C_Side_Bottom;
      r.numbered_parts = true;
      r.window = {.parts = &Branch_Margin_Part_Buttons};
      r.fork_parts = &Tenkai_Fork_RC;
      r.sheet_sketch = {.procedure = "Byouga_2Mata_RC",
                        .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 F1 F2 R1 R2 C1 C2 C3 C4 Leg1_Straight=C5 "
                                     "Leg2_Straight=C6 Sita1 R1_Max R2_Max",
                        .first_pass = true};
    }),
    Developed(branch_rows::Rows, "２又_S-C", [](Family_Shape& r) {
      r.size_remap = &Branch_SC_Remap;
      r.straight_group = 9;
      // Part 1 is the S pipe and part 2 the hopper, so swapping the legs in Tenkai_Fork_SC would
      // swap their plate kinds too.
      r.branch_bottom = &S_C_Side_Bottom;
      r.numbered_parts = true;
      r.window = {.parts = &Branch_Margin_Part_Buttons};
      r.fork_parts = &Tenkai_Fork_SC;
      r.sheet_sketch = {.procedure = "Byouga_2Mata_SC",
                        .arguments = "S1 S2 W1 H1 W2 H2 W3 H3 L1 L2 L3 F1 F2 F3 F4 C1 C2 C3 C4 C5 C6 R1 R2 R3 R4 SitaR1 SitaR2 SitaR3 SitaR4",
                        .first_pass = true};
    }),
    Developed(branch_rows::Rows, "３又", [](Family_Shape& r) {
      r.size_remap = &Branch_3_Remap;
      r.joining_seam = &Joining_Seam_By_Outer_Radius;
      r.straight_group = 10;
      r.branch_bottom = &Three_Way_Side_Bottom;
      r.numbered_parts = true;
      r.window = {.parts = &Branch_Margin_Part_Buttons, .bent_legs = true};
      // The left and right legs must come first: a centred third leg with a nonzero offset feeds
      // its R hopper from Mata_A2, Mata_C3, Mata_B2 and Mata_B3, which they store.
      r.fork_parts = &Tenkai_Fork_3;
      r.sheet_sketch = {.procedure = "Byouga_3Mata",
                        .arguments = "S1 S2 S3 W1 H1 W2 H2 W3 H3 W4 H4 L1 L2 L3 F1 F2 F3 F4 Sita1 Sita2 R1 R2 R3 R4 "
                                     "R5 R6 R7 R8 C1 C2 C3 C4 Leg1_Straight=C5 Leg2_Straight=C6 Leg3_Straight=C7 "
                                     "Leg4_Straight=0d Offset_Angle1=SitaR5 Offset_Angle2=SitaR6 "
                                     "Offset_Angle3=SitaR7 Offset_Angle4=SitaR8 R1_Max R2_Max R3_Max=0d R4_Max=0d "
                                     "Bend1_Rest=0d Bend2_Rest=0d Error=0i",
                        .first_pass = true, .prep = &Three_Way_Sheet_Prep};
      r.mrx4_rows = mrx4::kThree_Way_Rows;
      r.mrx4_item = {.straight_element = 10};
    }),
};

// The development table's rows of the family: which procedure develops which of its shapes, how, and
// at which view scale.
constexpr auto kBranch_Tenkai = [] {
  using namespace tenkai_scale;
  // The size is fixed, so a tenth shape needs a larger count as well as its row.
  return std::array<Tenkai_Row, 9>{{
      {{"２又_R-R"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_R-S"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_S-S"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_S-C"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_C-C"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_KR-KR"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_KR-S"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"２又_R-C"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
      {{"３又"}, Branch_Entry, nullptr, nullptr, nullptr, Fixed(4)},
  }};
}();

}  // namespace

// Stops the build when the shapes here and in branch_rows::Rows differ. The development rows are
// not part of this comparison and have to be kept in step by hand.
static_assert(Same_Shapes(kBranch_Shapes, branch_rows::Rows),
              "a shape row of the family without its development part");

// The two- and three-way branches.
constinit const Shape_Family Branch_Family{.stem = "branch",
                                           .install = Install_Branch,
                                           .shapes = kBranch_Shapes,
                                           .tenkai = kBranch_Tenkai};

}  // namespace mrx6
