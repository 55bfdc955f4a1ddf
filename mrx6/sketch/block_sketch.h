// The sketch of a block item (角ﾌﾞﾛｯｸ_直管, _ｴﾙﾎﾞ1-3, _S管) and the block settings it reads. The block
// figures register themselves by kind name; Byouga_Blk_Call draws the one of Shape_Name on Target_Form's
// picture, and a kind without a registered figure leaves the picture as it is.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mrx6 {

// The straight-duct plate size and the shortest short duct of the current block; the block form and
// the block single-item sheet set them (the duct elongation is Blk_Nobi).
extern int32_t Blk_ChokuSize;
extern int32_t Blk_TankanMin;

// Registers the figure of a block kind (exact text); an empty procedure removes it.
void Register_Blk_Figure(std::string_view kind, std::function<void()> figure);
// Draws the sketch of the block kind in Shape_Name.
void Byouga_Blk_Call();

// One piece of the current block: the ordinary square item it becomes. The block form's division of the
// block fills the list; the block registration turns every piece into a square item of the job.
struct Blk_Piece_Rec {
  std::string Kind;       // the piece's square shape: "定尺", "短管", "ｴﾙﾎﾞ" or "可変ｴﾙﾎﾞ_半径"
  std::string Blk_No1;    // the block's item number 1
  int16_t Blk_No2 = 0;    // the block's item number 2
  std::string Piece_No1;  // the piece item's number 1: the block's numbers followed by "b"
  int16_t Piece_No2 = 0;  // the piece's running number within the block, from 1
  // The sizes for the size slots 0, 1, 12, 13, 16, 17, 8, 9 and 38.
  double W1 = 0, H1 = 0, L1 = 0, L2 = 0, R1 = 0, R2 = 0, F1 = 0, F2 = 0, Sita1 = 0;
  int16_t Suryo = 0;  // the block's quantity, the same for every piece
};
// The pieces at Blk_Piece_List[1..Blk_Piece_Count]; entry 0 is not used.
extern std::vector<Blk_Piece_Rec> Blk_Piece_List;
extern int16_t Blk_Piece_Count;

// The block kinds by the index of their kind button on the block form.
inline constexpr std::string_view Blk_Kind_Names[] = {"角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1", "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2", "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3",
                                                     "角ﾌﾞﾛｯｸ_S管", "角ﾌﾞﾛｯｸ_直管"};
// Presses the kind button `index` (0-4) of the block form, which sets the form up afresh for that kind.
// Until the block form's own procedure is attached, it puts the kind's name into Shape_Name and sets the
// slot map up for it.
extern std::function<void(int16_t index)> CB_Blk_K_Click;

void Reset_Block_Sketch_State();

}  // namespace mrx6
