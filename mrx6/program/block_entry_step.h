// The block form of a started program filled with a block straight 500 x 300, 1610 long, cut into a
// straight of 1210 and a short piece of 400, SA-3: the shared step of the program tests that register a
// block from the block form. Header only, for test executables.
#pragma once
#include <string_view>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/block_sketch.h"

namespace mrx6::testing {

// Listed by shape name: the pieces of the block the tests enter.
inline Input_Blk_K_F_Form& Block_Straight_Entered() {
  Start_F->CB_Blk_K_Input.UserClick();
  auto& b = *Input_Blk_K_F;
  b.TB_TanpinNbr1.Text = "SA";
  b.TB_TanpinNbr2.Text = "3";
  CB_Blk_K_Click(4);  // 角ﾌﾞﾛｯｸ_直管
  Siyo_Set();
  b.Size[0].Text = "500";
  b.Size[1].Text = "300";
  b.Size[2].Text = "1610";
  b.Size[13].Text = "1";
  // The block form's presets read no size block.
  Siyo_Refresh(Item_Size{});
  b.CB_Kouhou.UserSelect(std::string_view("共板"));
  Choku_Size_Set();
  Figure_Ready = -1;
  Blk_Piece_List.assign(1, Blk_Piece_Rec{});
  Blk_Piece_List.push_back({"定尺", "SA", 3, "3b", 1, 500, 300, 1210, 0, 0, 0, 0, 0, 0, 1});
  Blk_Piece_List.push_back({"短管", "SA", 3, "3b", 2, 500, 300, 400, 0, 0, 0, 0, 0, 0, 1});
  Blk_Piece_Count = 2;
  return b;
}

}  // namespace mrx6::testing
