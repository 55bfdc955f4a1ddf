// The single-item sheets of the round and secondary items (単品図_丸副) and of the openings
// (単品図_開口), and the flange and reinforcement list (ﾌﾗﾝｼﾞﾘｽﾄ). Each prepares its sheet from the
// template, writes the job header and fills its body for the current job's items of the chosen input
// dates, and leaves A1 selected. An item it cannot complete is left off (or written without the texts it
// lacks); the sheet is finished and the failure, naming those items, reaches the report run (message 30).
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// Nine blocks to a page: the sketch of each round or secondary item with its number, material,
// thickness, quantity, the weight formula of a flange, its name line and notes.
void Print_Tanpin_MaruFuku(int16_t unused = 0);
// The sketch of the loaded round or secondary item in its default proportions (Byouga_Maru_Call), on a
// size block of its own: the entry forms' sizes are neither read nor overwritten.
void PrintSize_Maru();

// Nine pictures to a page: every opening marked for printing, on the face of its item that holds it.
void Print_Tanpin_Kaikou(int16_t unused = 0);
// Draws the face-numbering legend of the opening sheet on PrintPlus_F.Pic_Kaikou.
void Kaikou_Legend_Draw();

// The square items' reinforcements grouped by kind, material, steel and sizes, then the steel frames of
// the secondary items, each with its count, unit weight and total weight as formulas.
void Print_FlangeList(int16_t unused = 0);
// The weight of a secondary item's angle frame as the list writes it into its formula (15 significant
// digits): unit weight x 2 x (W + H + 2 x (angle width + FG_Hosei)), the lengths in metres.
std::string Flange_Frame_Weight(double unit_weight, double w, double h, double width);

}  // namespace mrx6
