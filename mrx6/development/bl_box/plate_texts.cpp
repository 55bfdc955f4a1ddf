/*
 * Tables of the texts marked on the plates, with a function for each text that works out its
 * position from the box sizes. A row is chosen by the plate taking and, for the divided box, also
 * by which piece is being made. The three public functions each pass their own table to Box_Texts.
 */
#include "mrx6/development/bl_box/plate_texts.h"

#include "mrx6/development/marking/box_texts.h"

namespace mrx6 {

namespace {

using L = Plate_Letter;
constexpr auto KBL = Kind_Source::BLBox;
constexpr auto PA = Part_Pick::Any;

// S[31], S[32] and S[33] serve the first, last and middle pieces of the divided box in that order.
constexpr double Half_S31(const Box_Sizes& s) { return s.S[31] / 2; }
constexpr double Half_S32(const Box_Sizes& s) { return s.S[32] / 2; }
constexpr double Half_S33(const Box_Sizes& s) { return s.S[33] / 2; }
// The front plate of a BL box sits past the side offset S8, the back plate at the far end of the body.
constexpr double BL_Front(const Box_Sizes& s) { return s.W2 / 2 + s.S[8]; }
// Mirrors BL_Front about the middle of W: with W 1000, W2 400 and S[8] 100 the front text sits at
// 300 and the back one at 700.
constexpr double BL_Back(const Box_Sizes& s) { return s.W - s.W2 - s.S[8] + s.W2 / 2; }
// Measured from the far end of S[12]: with S[12] 900, S[13] 500 and S[9] 150 it gives 500, while
// the left plate's formula below gives 400 from the near end.
constexpr double BL_Far(const Box_Sizes& s) { return s.S[12] - s.S[13] - s.S[9] + s.S[13] / 2; }

constexpr Box_Row BL5_Rows[] = {
    {KBL, Kinds(1, 2), PA, {{{1, L::天板, "", Half_W}, {2, L::ツマ, "１", Half_S12}, {3, L::ツマ, "２", Half_S12}}}},
    {KBL, Kinds(3), PA, {{{1, L::天板, "", Half_S12}, {2, L::ツマ, "１", Half_W}, {3, L::ツマ, "２", Half_W}}}},
    {KBL, Kinds(4, 5), PA,
     {{{1, L::天板, "", Half_S12},
       {2, L::前板, "", Half_W},
       {3, L::後板, "", Half_W},
       {4, L::右板, "", Half_S12},
       {5, L::左板, "", Half_S12}}}},
};

// Rows exist for kinds 1 to 3 only.
constexpr Box_Row BL6_Rows[] = {
    {KBL, Kinds(1), PA, {{{1, L::天板, "", BL_Far}, {2, L::前板, "", BL_Front}, {3, L::後板, "", BL_Back}}}},
    {KBL, Kinds(2, 3), PA,
     {{{1, L::天板, "", Half_S12},
       {2, L::前板, "", BL_Front},
       {3, L::後板, "", BL_Back},
       {4, L::右板, "", BL_Far},
       {5, L::左板, "", [](const Box_Sizes& s) { return s.S[13] / 2 + s.S[9]; }}}}},
};

// The leading number follows the order in which a piece's plates are drawn. An end piece draws its
// end wall first, so that is 1 and the top plate comes later; a middle piece has no end wall and
// starts with the right plate, or with the single wrap-round plate in kind 1.
constexpr Box_Row BL6_Split_Rows[] = {
    {KBL, Kinds(1), Part_Pick::First,
     {{{2, L::天板, "", [](const Box_Sizes& s) { return (s.S[31] - s.S[9]) / 2 + s.S[9]; }},
       {1, L::前板, "", BL_Front}}}},
    {KBL, Kinds(1), Part_Pick::Last,
     {{{2, L::天板, "", [](const Box_Sizes& s) { return (s.S[32] - s.S[11]) / 2; }},
       {1, L::後板, "", [](const Box_Sizes& s) { return s.W2 / 2 + s.S[10]; }}}}},
    {KBL, Kinds(1), Part_Pick::Middle, {{{1, L::天板, "", Half_S33}}}},
    {KBL, Kinds(2, 3), Part_Pick::First,
     {{{3, L::天板, "", Half_S31},
       {1, L::前板, "", BL_Front},
       {2, L::右板, "", [](const Box_Sizes& s) { return (s.S[31] - s.S[8]) / 2 + s.S[8]; }},
       {4, L::左板, "", Half_S31}}}},
    {KBL, Kinds(2, 3), Part_Pick::Last,
     {{{3, L::天板, "", Half_S32},
       {1, L::後板, "", [](const Box_Sizes& s) { return s.W2 / 2 + s.S[10]; }},
       {2, L::右板, "", [](const Box_Sizes& s) { return (s.S[32] - s.S[8]) / 2; }},
       {4, L::左板, "", Half_S32}}}},
    {KBL, Kinds(2, 3), Part_Pick::Middle,
     {{{2, L::天板, "", Half_S33}, {1, L::右板, "", Half_S33}, {3, L::左板, "", Half_S33}}}},
};

}  // namespace

Marking_Texts BL5_Plate_Texts(const Size_View& sizes) { return Box_Texts(BL5_Rows, sizes); }
Marking_Texts BL6_Plate_Texts(const Size_View& sizes) { return Box_Texts(BL6_Rows, sizes); }
Marking_Texts BL6_Split_Plate_Texts(const Size_View& sizes) { return Box_Texts(BL6_Split_Rows, sizes); }

}  // namespace mrx6
