/*
 * Holds one table of text rows for each of three shapes, and hands the matching table with the
 * item's sizes to Box_Texts. The rows name the plates that carry a text and point to small
 * functions that work out its place and angle from the sizes. The straight duct's rows are chosen
 * by plate taking, while the other two shapes have a single row for any kind.
 */
#include "mrx6/development/straight/plate_texts.h"

#include "mrx6/development/marking/box_texts.h"

namespace mrx6 {

namespace {

using L = Plate_Letter;
constexpr auto KT = Kind_Source::Teisyaku;
constexpr auto K = Kind_Source::Any;
constexpr auto PA = Part_Pick::Any;

// Narrow plates take their text across: the top and bottom plates of the four-plate kinds below 150,
// every other plate up to and including 150.
constexpr double Turn_W_Below150(const Box_Sizes& s) { return s.W < 150 ? 90.0 : 0.0; }
// The two W limits differ only at 150 itself: a plate exactly 150 wide gets 90 here but 0 from
// Turn_W_Below150.
constexpr double Turn_W_To150(const Box_Sizes& s) { return s.W <= 150 ? 90.0 : 0.0; }
constexpr double Turn_H_To150(const Box_Sizes& s) { return s.H <= 150 ? 90.0 : 0.0; }
// The sloped short duct turns the pair whose narrower end is 150 or less the other way round.
constexpr double Slope_TopBottom(const Box_Sizes& s) { return s.W > 150 && s.W2 > 150 ? 0.0 : 270.0; }
// One narrow end is enough: H 300 with H2 150 gives 270, for both side plates alike.
constexpr double Slope_Sides(const Box_Sizes& s) { return s.H > 150 && s.H2 > 150 ? 0.0 : 270.0; }

// W 400 with E1 15 gives 215, the middle of the width counted from beyond the E1 allowance.
constexpr double Half_W_E1(const Box_Sizes& s) { return s.W / 2 + s.E1; }
constexpr double Half_W2_E1(const Box_Sizes& s) { return s.W2 / 2 + s.E1; }
constexpr double Half_H_E3(const Box_Sizes& s) { return s.H / 2 + s.E3; }
constexpr double Half_H2_E3(const Box_Sizes& s) { return s.H2 / 2 + s.E3; }

// Takings 0 to 6 each stand in exactly one row, so a new taking needs its own entry. Where one
// plate spans several faces, the widths before the text's face are added: with W 400, H 300 and E1
// 15, plate 1 gets 300 + 15 + 200 = 515 in taking 3 and 200 + 15 + 400 + 300 = 915 in taking 4.
constexpr Box_Row Straight_Rows[] = {
    {KT, Kinds(0, 1, 6), PA,
     {{{1, L::天板, "", Half_W_E1, nullptr, Turn_W_Below150},
       {2, L::地板, "", Half_W_E1, nullptr, Turn_W_Below150},
       {3, L::左板, "", Half_H_E3, nullptr, Turn_H_To150, true},
       {4, L::右板, "", Half_H_E3, nullptr, Turn_H_To150, true}}}},
    {KT, Kinds(2), PA, {{{1, L::Label_Only, "", Half_W_E1}, {2, L::Label_Only, "", Half_W_E1}}}},
    {KT, Kinds(3), PA,
     {{{1, L::Label_Only, "", [](const Box_Sizes& s) { return s.H + s.E1 + s.W / 2; }},
       {2, L::Label_Only, "", [](const Box_Sizes& s) { return s.W / 2 + s.E2; }, nullptr, Turn_W_To150}}}},
    {KT, Kinds(4), PA, {{{1, L::Label_Only, "", [](const Box_Sizes& s) { return s.W / 2 + s.E1 + s.W + s.H; }}}}},
    {KT, Kinds(5), PA,
     {{{1, L::天板, "", Half_W, nullptr, Turn_W_To150},
       {2, L::地板, "", Half_W, nullptr, Turn_W_To150},
       {3, L::ツマ, "", Half_H_E3, nullptr, Turn_H_To150, true}}}},
};

// Plates 2 and 4 are placed by W2 and H2, plates 1 and 3 by W and H, yet both plates of a pair
// share one angle.
constexpr Box_Row Sloped_Short_Rows[] = {
    {K, No_Kinds, PA,
     {{{1, L::天板, "", Half_W_E1, nullptr, Slope_TopBottom},
       {2, L::地板, "", Half_W2_E1, nullptr, Slope_TopBottom},
       {3, L::左板, "", Half_H_E3, nullptr, Slope_Sides},
       {4, L::右板, "", Half_H2_E3, nullptr, Slope_Sides}}}},
};

// No angle function is given here, so narrow chamber plates get no turn from this table.
constexpr Box_Row Chamber_Rows[] = {
    {K, No_Kinds, PA,
     {{{1, L::天板, "", Half_W}, {2, L::地板, "", Half_W}, {4, L::右板, "", Half_H}, {3, L::左板, "", Half_H}}}},
};

}  // namespace

Marking_Texts Straight_Plate_Texts(const Size_View& sizes) { return Box_Texts(Straight_Rows, sizes); }
Marking_Texts Sloped_Short_Plate_Texts(const Size_View& sizes) { return Box_Texts(Sloped_Short_Rows, sizes); }
Marking_Texts Chamber_Plate_Texts(const Size_View& sizes) { return Box_Texts(Chamber_Rows, sizes); }

}  // namespace mrx6
