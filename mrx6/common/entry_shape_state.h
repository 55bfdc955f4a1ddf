// One block of the entry-form state kept in the common library (entry_state.h gathers them): a file
// includes the blocks it uses, so a change to one block rebuilds only its users.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// Entry-form values that the slot map, the form reset, the top/bottom offsets and the accessory list
// read and write (the shape entry form owns them).

// "True" while the input check of a newly chosen shape runs its first pass.
extern std::string First_Pass;
// The size box just entered, and the box that gets the focus after Enter (99 = none).
extern int16_t Size_Index;
extern int16_t Next_Size_Index;
// Division counts of the item's two division combos; element 0 is the item's (1 = not divided).
extern std::array<int16_t, 2> Bunkatu_Su;
// Number of connection ends of the current shape (0-4).
extern int16_t Setu_Count;
// Element k: the text of the steel-size combo CB_Kuti(3k + 1) of end k + 1.
extern std::array<std::string, 4> Setu_Steel_Sizes;
// Offset kind of branches and offset pieces: "芯ﾌﾚ", "内ﾌﾚ" or "外ﾌﾚ".
extern std::string Fure_Kind;
// Slope-direction code 0-7 of sloped shapes (9 = none).
extern int16_t Koubai_Muki;
// Horizontal reinforcements of the current item, as its figure computes them: the kind text padded to
// 10 characters, and the two sizes.
struct Yoko_Hokyo_Rec {
  std::string Name;
  double W = 0;
  double H = 0;
};
// A horizontal reinforcement of the list: its kind is kept as a fixed text of 10 characters, cut or padded
// with blanks, whichever figure adds it, so the rows written from it read the same for every shape.
Yoko_Hokyo_Rec Yoko_Hokyo_Entry(const std::string& kind, double length, double height);
extern int16_t Yoko_Hokyo_Su;
extern std::vector<Yoko_Hokyo_Rec> Yoko_Hokyo_List;
// Number of vertical reinforcements and their length (element 0 used).
extern int16_t Tate_Hokyo_Su;
extern std::array<double, 2> Tate_Hokyo_Len;

// The values of this block back to their state before the form is first used.
void Reset_Entry_Shape_State();

}  // namespace mrx6
