// Divisions, reinforcement and the straight length of the item on Input_F: the division choices each
// shape offers, the inner-joint rows of split shapes, the standard length by the first joint, the
// default kind of horizontal reinforcement, and the presets the job's spec gives once the sizes are
// complete (division joint kind and counts, reinforcement and guide).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

// Division type of the current shape for CB_Bunkatu and CB_Bunkatu2 (set by the shape buttons), and
// -1 when the shape offers that division.
extern int16_t Bunkatu_Type, Bunkatu_Type2;
extern int16_t Bunkatu_Use, Bunkatu_Use2;
// -1 when the item is larger than the job's limit without horizontal reinforcement.
extern int16_t Yoko_Hokyo_Need;
// -1 while Yoko_Hokyo_Set chooses in CB_Yoko_Ho.
extern int16_t YokoHo_Setting;
// Vertical reinforcements (0, 1 or 2) of each panel that can take them: the figures draw them, the item
// records store them.
extern std::vector<int16_t> TateHo_Num;
// The count of a panel, 0 for a panel the check did not size.
int16_t TateHo_Num_Of(std::size_t panel);
// The straight length last written to TB_Choku_Size.
extern int32_t Choku_Len;

// Rebuilds CB_Bunkatu / CB_Bunkatu2 for Bunkatu_Type / Bunkatu_Type2; outside a completion the count
// goes back to 1.
void Bunkatu_Set();
void Bunkatu_Set2();
// Mode -1 shows and fills the inner-joint rows of a split shape from the item's sizes it is given, mode 0
// hides the first one; any mode then disables the development of the S-pipe and wrap splits.
void Bunkatu_Kuti_Set(int16_t mode, const Item_Size& sizes);
// The standard length of the chosen width, 共板 or FG by the first joint, into TB_Choku_Size of the
// active entry form.
void Choku_Size_Set();
// Wﾊﾞﾗ補強 when a division joint or an end is of the 共板 kind, else 四方補強.
void Yoko_Hokyo_Set();

// Steps of the job's spec applied to Input_F: the division joint kind from the ends, then the division counts,
// inner joints, reinforcement and guide presets, the latter on the item's size block `sizes`.
void Bunkatu_Kind_Set();
void Bunkatu_Defaults_Set(const Item_Size& sizes);
// Whether the job's specification requires the item's horizontal reinforcement (Yoko_Hokyo_Need and
// Yoko_Hokyo_Siyo, with the span the reinforcement divides), worked out from the largest side the item's
// last check found. The completion sets it; each check of a complete item sets it again, so that a size
// typed after the completion gives the requirement of the sizes the item stores.
void Yoko_Hokyo_Requirement_Set();

void Reset_Division_Defaults_State();

}  // namespace mrx6
