// One block of the entry-form state kept in the common library (entry_state.h gathers them): a file
// includes the blocks it uses, so a change to one block rebuilds only its users.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// Ends and options: values of the branch set-up, connection ends, top/bottom settings and item
// options of the entry form
// Copies of the left/right direction: the two-way branches and the split S-pipes read them.
extern std::string Muki_LR2, Muki_LR3;
// -1 when any connection end of the item is ｸﾞﾙ巻き, else 0: set by the joint combos (and so by an item
// load, which chooses the stored joints), cleared by the form's reset and by registration. The figures
// add the closed end's W·H to the sheet area while it is set.
extern int16_t Guru_Flag;
// End-plate division count of the development; a joint-method change sets it to 0.
extern int16_t TumaIta_Bunkatu;
// Face kinds of the two ends of "内共板面指定" by face button: 0 共板 face, 1 内共板 face.
extern std::array<int16_t, 4> UchiTomo_Men_L, UchiTomo_Men_R;
// -1 while an offset key of a top/bottom setting is handled (the hopper check reads it).
extern int16_t Tenchi_Editing;
// -1 when the item has ribs.
extern int16_t Rib_Ari;
// The inner-seam text of the item (CB_Haze2).
extern std::string UchiHaze_Name;
void Reset_Entry_Ends_State();

}  // namespace mrx6
