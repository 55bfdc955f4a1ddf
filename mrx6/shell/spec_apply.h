// Fills every 仕様 control of the active entry form from the current job: the fixed texts (system,
// 仕様 set name, sealant) and every choice list the job's 仕様 allows (seams, ribs, plate
// materials and thicknesses, joint kinds per connection end, steel sizes and materials, standard
// lengths). It only fills lists; choosing inside them by the item's sizes is Siyo_Refresh
// (spec_refresh.h), which runs after each size entry.
//
// The caller makes its form the active entry form first (Input_Form_Name and Target_Form together);
// for Input_F, Shape_Name, Setu_Count and Setu_Names describe the chosen shape.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// The job's minimum inner radius, below which the radius check warns (Input_F and Input_Blk_K_F).
extern double R_Min;
// 三井ﾊｾﾞ変換L of the job's other settings: pieces shorter than this are offered the 三井 seam in place
// of BP (Input_F).
extern int16_t Haze_Conv_L;
// Which entry (0-5) of Teisyaku_List the standard-length combo shows; the straight length is taken from
// it when the joint of end 1 (or the block's method) is chosen.
extern int16_t Teisyaku_Index;

// Empties every 仕様 control of Target_Form and refills them from the current job, by Input_Form_Name
// ("Input_F", "Input_Blk_K_F", "InputMF_F"); then, whatever the form (also none), rebuilds the joint
// lists of Input_F for Shape_Name (Kuti_Extra_Set, then Kuti_Group_Set).
void Siyo_Set();
// Clears CB_Choku_Size and TB_Choku_Size of Target_Form, lists the standard lengths in use in their
// fixed order and shows the last one marked initial (Teisyaku_Index = its entry).
void Choku_List_Set();

void Reset_Spec_Apply_State();

}  // namespace mrx6
