// The joint margins and straight lengths of the item on the entry form: how much material each
// connection end 1-4 adds for its joint (the flange margin FGｼﾛ and the return margin FG返しｼﾛ of
// FG_Siro, mrx6/checks/pass_state.h), the straight length before a bend begins (TyokuSun_W1-W4,
// mrx6/shell/spec_refresh.h), and the working values of the chosen inner common plate pattern. They come
// from the joint settings in memory (settings/joint_settings.h) for the item's material class and thickness
// class (core/classify.h). The classification runs all three; the joint dialogs run them through the
// hooks of settings/joint_settings.h, which Tenkai_Settings_Install points here.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/checks/pass_state.h"

#include "mrx6/development/settings/joint_settings.h"

namespace mrx6 {

// Metz_Siro, the second margin of an end joined ﾒｯﾂ, is in mrx6/checks/pass_state.h beside FG_Siro.
// The inner common plate pattern the item uses: flange margin, return margin and sizes A-D of the
// pattern row chosen in 接続口基本設定. An end joined 内共板 takes its margins from here.
extern Naikyou_Rec Naikyou_Work;

// Joint names, margins and the ﾒｯﾂ set-backs of ends 1-4 from the joint-kind and angle tables of the
// item's material class (Zai_TenkaiID) and thickness class (ItaAtsu_No). An end without a joint name
// adds no margin (its record and set-back cleared). An 内ﾋｮｯﾄｺ end clears the margins of every end done before it.
void Naikyou_Set_Item();
// The straight lengths still 0 from the joint: the shape group's table row for common-plate ends, the
// flange margin (plus the return margin for ﾒｯﾂ) for flanged ends; then every straight length at least
// its end's flange margin; straight ducts and short pipes have none at ends 1 and 2.
void TyokuSun_Set_Item();
// Naikyou_Work from the row of Naikyou_Ary that 接続口基本設定's 内共板設定 names (zeros for any pattern
// outside 0-4).
void Naikyou_Pattern_Get_Item();

// The row of TyokuSun_Ary whose straight length a common-plate end of the shape gets (its descriptor's
// straight_group): 1-10, 0 for a shape without one.
int16_t TyokuSun_Group(const std::string& shape);

void Reset_Tenkai_Joint_Margins_State();

}  // namespace mrx6
