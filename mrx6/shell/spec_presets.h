// The job's specification turned into preset choices on the entry forms once an item's sizes are
// complete: plate material and thickness by size band, each end's joint method, steel size and
// material, rib and seams, and the offer to replace a BP seam by 三井 on a piece too short for BP.
// Siyo_Refresh runs the procedure of the active form. Every choice only selects an entry of a list
// that Siyo_Set filled; a size beyond the bands of the job's specification, or a stored position past the end
// of a list, leaves that control as it was.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "mrx6/common/figure_state.h"

namespace vb {
class ListControl;
}

namespace mrx6 {

// The band of a size against a specification's limits: the first index, from 0, whose limit the size
// does not exceed (compared as doubles, limits taken in stored order); -1 when it exceeds them all.
int16_t Spec_Band(double size, std::span<const double> limits);
int16_t Spec_Band(double size, std::span<const int16_t> limits);

// Selects list position `position` of the box, which runs its click as a user's choice would; -1
// clears the choice. A position past the end of the list (a stored code larger than the list is long)
// leaves the box as it was.
void Select_Entry(vb::ListControl& box, int position);

// Preset procedures of Input_F (handed its size block), InputMF_F and Input_Blk_K_F, run by Siyo_Refresh.
void Siyo_Apply_Input(const Item_Size& sizes);
void Siyo_Apply_MF();
void Siyo_Apply_Blk();

// Thickness of round items: CB_Tepp_Size(0) of Input_F by the band of MaxSize_List(0) on the round-duct
// maximum sizes.
void ItaAtsu_Maru_Set(const std::array<double, 5>& limits);
// The body-seam word of the current box shape (BP, ｽﾎﾟｯﾄ溶接, 溶接, 三井) into `text`; unchanged for
// any other shape or code.
void Box_Haze_Word(std::string& text);

// Written by Siyo_Apply_Blk (and the block sheet) for the block's division: the duct extension per
// piece (the short-pipe minimum is Blk_TankanMin, block_sketch.h); and -1 while it runs (the block
// form's handlers then do not redraw).
extern int16_t Blk_Nobi;
extern int16_t Blk_Refresh_Busy;

void Reset_Spec_Presets_State();

}  // namespace mrx6
