// Registration of a block item of Input_Blk_K_F (ブロック角) and its conversion into square items. The
// block's three rows (Data_ﾌﾞﾛｯｸ_単体設定, _ｻｲｽﾞ, _ﾌﾟﾗｽﾞﾏ) and every piece, entered on Input_F as a user
// enters it and registered by the square-item writer with the block's id in ﾌﾞﾛｯｸID, go in one
// transaction on Data_Con: a piece that is not stored, or any failure, rolls the whole block back, puts
// the block form's number back and tells the user which piece failed, so a run is never half cut.
//
// The block form's 登録 (after its own checks) and リスト表示・削除 reach these; Block_Records_Install,
// which the item records' installer runs once at start-up, builds the block list.
#pragma once
#include <cstdint>

#include "mrx6/forms/input_blk_k_f.h"

namespace mrx6 {

// The ids of the block's chosen names: block name, plate material, plate thickness, seam, rib,
// straight plate size, short-pipe minimum, duct extension, joint method, angle size, angle material.
struct BK_Spec_ID_Set {
  int16_t Blk_Name_ID = 0, Tepp_Zai_ID = 0, Tepp_Size_ID = 0, Haze_ID = 0, Lib_ID = 0, Choku_Size_ID = 0;
  int16_t Tankan_ID = 0, Nobi_ID = 0, Kouhou_ID = 0, Angle_Size_ID = 0, Angle_Zai_ID = 0;
};
extern BK_Spec_ID_Set BK_Spec_IDs;

// Asks "登録しますか?" (a block is always new) and registers the block of Input_Blk_K_F with its pieces,
// each entered on Input_F in `sizes`, the entry forms' block; afterwards the block form stands on the
// same kind again with the next number. Cancel writes nothing.
void DataBK_Save(Item_Size& sizes);

// The steps of DataBK_Save; each works inside the caller's transaction and throws on any failure.
// Looks the eleven names up; an empty text is 0. A name that its table does not hold is an
// Item_Record_Error, except for the cutting settings' own masters (straight plate size, short-pipe
// minimum, duct extension), whose names come from the shop's name lists and may have no row: id 0.
void DataBK_Spec_IDs();
// The block row; advances the block form's number 2 and leaves the block's id in Nyuryoku_ID.
void DataBK_Tantai_Save();
void DataBK_Size_Save();
void DataBK_Plasma_Save();
// Enters and registers every piece of Blk_Piece_List on Input_F, its sizes in `sizes` (the entry forms'
// block), always as a new item; a piece that is not stored, or that the development cannot lay (too big for
// its limits, Tenkai_Not_Laid), is an Item_Record_Error naming it.
void Blk_To_Kaku(Item_Size& sizes);
// An elbow piece divided into n + 1 pieces (Input_F's division list at position n >= 1) bends 90 / (n + 1)
// at each joint: slots 38 and 39 of `sizes`.
void Blk_Elbow_Division(Item_Size& sizes);
// Presses the block form's kind button of Shape_Name (an unknown name presses button 0).
void Blk_Kind_Repress();

// Builds the block list as its class, from now on (the block form's 登録 and リスト表示・削除 are the
// block entry's, input_blk_k_f_entry.h).
void Block_Records_Install();

void Reset_Block_Records_State();

}  // namespace mrx6
