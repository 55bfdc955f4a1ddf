// Services of the square-duct input satellites that the common modules call: the remembered sizes of
// the satellite checks (straight pieces, boxes, BL boxes, plates, T and cross pipes...). The block lives
// here because the entry-form reset, the item reload and the straight-length choice write it too.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// The working sizes the satellite checks keep from pass to pass, one field per dimension symbol, each
// tied to the item-size slot of the same symbol. Not stored anywhere: registration reads the item's size
// block, into which the checks set them.
struct Sumi_Size_Rec {
  double W1 = 0, W2 = 0, W3 = 0, W4 = 0;
  double H1 = 0, H2 = 0, H3 = 0, H4 = 0;
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0, R6 = 0, R7 = 0, R8 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0, C7 = 0;
  double S1 = 0, S2 = 0;
  // The slope of the sloped straight pieces: cleared and copied by neither Clear nor Set, only taken
  // back from a reloaded item; the straight-piece check hands it to its figure itself.
  double UP = 0;
};
extern Sumi_Size_Rec Sumi_Size;

// A field and the item-size slot it belongs to.
struct Sumi_Size_Tie {
  double Sumi_Size_Rec::*field;
  int16_t slot;
};
// The 33 fields that Clear zeroes and Set copies, in declared order, then UP.
inline constexpr std::array<Sumi_Size_Tie, 34> Sumi_Size_Ties = {{
    {&Sumi_Size_Rec::W1, 0},  {&Sumi_Size_Rec::W2, 2},  {&Sumi_Size_Rec::W3, 4},  {&Sumi_Size_Rec::W4, 6},
    {&Sumi_Size_Rec::H1, 1},  {&Sumi_Size_Rec::H2, 3},  {&Sumi_Size_Rec::H3, 5},  {&Sumi_Size_Rec::H4, 7},
    {&Sumi_Size_Rec::L1, 12}, {&Sumi_Size_Rec::L2, 13}, {&Sumi_Size_Rec::L3, 14}, {&Sumi_Size_Rec::L4, 15},
    {&Sumi_Size_Rec::F1, 8},  {&Sumi_Size_Rec::F2, 9},  {&Sumi_Size_Rec::F3, 10}, {&Sumi_Size_Rec::F4, 11},
    {&Sumi_Size_Rec::R1, 16}, {&Sumi_Size_Rec::R2, 17}, {&Sumi_Size_Rec::R3, 18}, {&Sumi_Size_Rec::R4, 19},
    {&Sumi_Size_Rec::R5, 20}, {&Sumi_Size_Rec::R6, 21}, {&Sumi_Size_Rec::R7, 22}, {&Sumi_Size_Rec::R8, 23},
    {&Sumi_Size_Rec::C1, 31}, {&Sumi_Size_Rec::C2, 32}, {&Sumi_Size_Rec::C3, 33}, {&Sumi_Size_Rec::C4, 34},
    {&Sumi_Size_Rec::C5, 35}, {&Sumi_Size_Rec::C6, 36}, {&Sumi_Size_Rec::C7, 37},
    {&Sumi_Size_Rec::S1, 28}, {&Sumi_Size_Rec::S2, 29},
    {&Sumi_Size_Rec::UP, 40},
}};
inline constexpr std::size_t Sumi_Size_Copy_Count = 33;

// The 33 fields W1..S2 into their slots of the size block they are given (the check hands the block of its
// pass; UP and every other slot untouched).
void Sumi_Size_Set(Item_Size& sizes);
// The procedures behind the two hooks: the 33 fields to 0 (UP kept), and all 34 fields from their slots
// of the size block they are given.
void Sumi_Size_Clear_Fields();
void Sumi_Size_Keep_Slots(const Item_Size& sizes);

// Called by the entry-form reset whenever a shape is set up; points at Sumi_Size_Clear_Fields.
extern std::function<void()> Sumi_Size_Clear;

void Reset_Entry_Satellites_State();

}  // namespace mrx6
