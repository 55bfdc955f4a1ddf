// The highlights of the development window's option groups: the chosen button of a group has the back
// colour &HFFFFC0, the group's other buttons the button face. A highlight changes nothing else.
#pragma once
#include <cstdint>

#include "platform/forms/forms.h"

namespace mrx6 {

inline constexpr vb::Color Purazuma_Chosen_Color = static_cast<vb::Color>(0xFFFFC0u);

// Lights button `index` of the group and puts the others back; an index the group lacks lights none.
void Purazuma_Group_Select(vb::ControlArray<vb::CommandButton>& group, int16_t index);

// The end-plate split: 0 "なし", 1 "あり".
void TumaIta_Bun_Select(int16_t index);

}  // namespace mrx6
