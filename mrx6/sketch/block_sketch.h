// The sketch of a block item (角ﾌﾞﾛｯｸ_直管, _ｴﾙﾎﾞ1-3, _S管), the block values the block sketches share
// with the block form and the block sheet, and the frame of every block drawing: Byouga_Blk_Call resets
// the picture and the block values and draws the figure registered under Shape_Name on Target_Form's
// picture (a kind without a registered figure draws nothing); Blk_Number_Place puts one piece number
// beside the sketch.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/figure_state.h"
#include "platform/picture/picture.h"

namespace mrx6 {

// The division lengths of the current block: the length of one standard piece and the shortest short
// piece, in mm. The block form (its straight-size and short-pipe combos, the 仕様 refresh) and the block
// single-item sheet set them; the sketches divide by them (the duct extension per piece is Blk_Nobi).
extern int32_t Blk_ChokuSize;
extern int32_t Blk_TankanMin;

// What the block form tells its sketches: -1 once the + key accepted the entry (the sketch then divides
// and numbers the block); 1 for a standard plate size, 0 for ﾌﾟﾗｽﾞﾏ; -1 while ﾌﾟﾗｽﾞﾏ (a typed length).
extern int16_t Blk_Entry_Done;
extern int16_t Choku_Fixed;
extern int16_t Choku_Free;
// -1 when the last check of a block sketch found a size error; 登録 refuses while it stands.
extern int16_t Size_Check_Error;
// The plate material the + key confirmed.
extern std::string Kei_Material;

// The values of one block drawing, reset at its start: the piece numbers placed so far (the index of
// the next number), the straight length, short remainder and standard-piece count of each straight run,
// and the drawn lengths of the straight block.
extern int16_t Blk_Number_Count;
extern std::array<float, 3> Blk_Seg_Length, Blk_Short_L, Blk_Drawn_L;
extern std::array<int16_t, 3> Blk_Seg_Count;

// The block form's colours: the box with the focus, the other boxes, the quantity box before it is
// reached.
inline constexpr vb::Color Blk_Box_Current = vb::RGB(75, 235, 240);
inline constexpr vb::Color Blk_Box_Grey = vb::RGB(224, 224, 224);
inline constexpr vb::Color Blk_Box_White = vb::RGB(255, 255, 255);

// Registers the figure of a block kind (exact text); an empty procedure removes it.
void Register_Blk_Figure(std::string_view kind, std::function<void()> figure);
// Draws the current block: on the block form it first clears the picture, the piece numbers, the
// short-piece frames and the form's size block `form_sizes` (the one the form's boxes are typed into); then
// the block values are reset, the origin and the scale axis set by kind (the straight block 1000 higher on
// screen; a printed sheet at its own origin), the figure of Shape_Name drawn, and First_Pass ends.
void Byouga_Blk_Call(Item_Size& form_sizes);
// The same for a printed block sheet, which has no size block of the form to clear.
void Byouga_Blk_Call();
// The block form's picture cleared, size boxes 0-12 and labels 0-11 hidden at their resting place.
void Blk_Pic_Clear();
// The piece numbers of the block form hidden.
void Blk_Number_Hide();
// Size boxes 0-12 hidden, emptied and grey, the quantity box emptied and white; a new first pass; the
// slot map of the current kind; box 0 current.
void Blk_SizeBox_Reset();
// The number of piece n (label n + 1) at the model point (x, y), moved 400 picture units by the position
// ("上", "下", "左", "右", "上左"; any other text: on the point): the label shown there on the block
// form, or its text printed on Target_Form's picture while Print_Mode is "True". Numbers past the 40th
// are counted but not shown.
void Blk_Number_Place(double& x, double& y, const std::string& position, int16_t n);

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
// The block kinds in the order of their names above; None for a shape that is no block.
enum class Blk_Kind : int16_t { Elbow1, Elbow2, Elbow3, S, Straight, None };
// The kind of block a shape name (exact text) names: the block steps ask this one list, not the names.
constexpr Blk_Kind Blk_Kind_Of(std::string_view shape_name) {
  for (std::size_t k = 0; k < std::size(Blk_Kind_Names); ++k)
    if (shape_name == Blk_Kind_Names[k]) return static_cast<Blk_Kind>(k);
  return Blk_Kind::None;
}
// Presses the kind button `index` (0-4) of the block form, which sets the form up afresh for that kind.
// Until the block form's own procedure is attached, it puts the kind's name into Shape_Name and sets the
// slot map up for it.
extern std::function<void(int16_t index)> CB_Blk_K_Click;

void Reset_Block_Sketch_State();

}  // namespace mrx6
