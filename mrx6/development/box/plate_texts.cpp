/*
 * Holds constant tables of the letter, suffix and size source for each plate, and passes them with
 * the item's sizes to Box_Texts.
 */
#include "mrx6/development/box/plate_texts.h"

#include "mrx6/development/marking/box_texts.h"

namespace mrx6 {

namespace {

using L = Plate_Letter;
constexpr auto KB = Kind_Source::Box;
constexpr auto PA = Part_Pick::Any;

// Takings 1 and 2 have one body plate, 3 and 4 have two told apart by Ａ and Ｂ, and 5 has four
// named sides.
constexpr Box_Row Box6_Rows[] = {
    {KB, Kinds(1, 2), PA, {{{1, L::天板, "", Half_W}, {2, L::地板, "", Half_W}, {3, L::ツマ, "", Half_H}}}},
    {KB, Kinds(3, 4), PA,
     {{{1, L::天板, "", Half_W}, {2, L::地板, "", Half_W}, {3, L::ツマ, "Ａ", Half_H}, {4, L::ツマ, "Ｂ", Half_H}}}},
    {KB, Kinds(5), PA,
     {{{1, L::天板, "", Half_W},
       {2, L::地板, "", Half_W},
       {3, L::左板, "", Half_H},
       {4, L::右板, "", Half_H},
       {5, L::前板, "", Half_H},
       {6, L::後板, "", Half_H}}}},
};

// Without a bottom plate the sides start at plate 2. Taking 5 uses Half_S12 for them, as faces 2
// and 3 are W faces there.
constexpr Box_Row Box5_Rows[] = {
    {KB, Kinds(1, 2), PA, {{{1, L::天板, "", Half_W}, {2, L::ツマ, "", Half_H}}}},
    {KB, Kinds(3, 4), PA, {{{1, L::天板, "", Half_W}, {2, L::ツマ, "Ａ", Half_H}, {3, L::ツマ, "Ｂ", Half_H}}}},
    {KB, Kinds(5), PA, {{{1, L::天板, "", Half_W}, {2, L::左板, "", Half_S12}, {3, L::右板, "", Half_S12}}}},
    {KB, Kinds(6), PA,
     {{{1, L::天板, "", Half_W},
       {2, L::左板, "", Half_H},
       {3, L::右板, "", Half_H},
       {4, L::前板, "", Half_H},
       {5, L::後板, "", Half_H}}}},
};

}  // namespace

Marking_Texts Box6_Plate_Texts(const Size_View& sizes) { return Box_Texts(Box6_Rows, sizes); }
Marking_Texts Box5_Plate_Texts(const Size_View& sizes) { return Box_Texts(Box5_Rows, sizes); }

}  // namespace mrx6
