// The sketch of a block item (角ﾌﾞﾛｯｸ_直管, _ｴﾙﾎﾞ1-3, _S管) and the block settings it reads. The block
// figures register themselves by kind name; Byouga_Blk_Call draws the one of Shape_Name on Target_Form's
// picture, and a kind without a registered figure leaves the picture as it is.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace mrx6 {

// The straight-duct plate size and the shortest short duct of the current block; the block form and
// the block single-item sheet set them (the duct elongation is Blk_Nobi).
extern int32_t Blk_ChokuSize;
extern int32_t Blk_TankanMin;

// Registers the figure of a block kind (exact text); an empty procedure removes it.
void Register_Blk_Figure(std::string_view kind, std::function<void()> figure);
// Draws the sketch of the block kind in Shape_Name.
void Byouga_Blk_Call();

void Reset_Block_Sketch_State();

}  // namespace mrx6
