// One block of the entry-form state kept in the common library (entry_state.h gathers them): a file
// includes the blocks it uses, so a change to one block rebuilds only its users.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/common/item_working_state.h"

namespace mrx6 {

// Item options of the entry form that the specification presets write and read.
// -1 while the "+" completion of the item runs.
extern int16_t Size_Entered;
// The palette the square/round toggle switches to: "角ダクト入力" while the round palette shows.
extern std::string Input_Kind;
// Bunkatu_Kouhou, the joint kind of each division joint, is a member of the item's working state.
// Element 0: -1 when horizontal reinforcement is chosen; element 1: the job's reinforcement interval.
extern std::array<int16_t, 2> Yoko_Hokyo;
// Yoko_Hokyo_Kind, the horizontal reinforcement kind, is a member of the item's working state.
// -1 when guide vanes are chosen.
extern int16_t Guide_Ari;
// -1 after an option of the entry form changed (a joint, a closing plate, a division, a reinforcement);
// the dispatcher sets it back to 0 after every pass, and the figures redo the sheet area while it is set.
extern int16_t Option_Changed;
// -1 while 立補強 あり, and -1 while タイロット あり.
extern int16_t Tate_Hokyo;
extern int16_t Tailot;
// -1 after the joint combos found ｸﾞﾙ巻き on two ends; the check refuses the item while it is set.
extern int16_t Joint_Rule_NG;
// The inner lining of a silencer item: 25 or 50.
extern int16_t Uchibari_Atsu;
// The first and the last division angle of a divided elbow, as the division combo and its angle boxes set
// them.
extern std::array<double, 2> Div_Angle_List;
void Reset_Entry_Option_State();

}  // namespace mrx6
