// What follows the figure when the entry form redraws a stored inner common plate by faces (the
// descriptor's recalc.after).
#pragma once

namespace mrx6 {

struct Recalc_Item;

// The face frames of 内共板面指定 and their eight buttons from the stored face flags (R1-R4 the left
// faces, R5-R8 the right ones): a flagged face is an inner common plate (内共, pink), any other a common
// plate (共板, yellow). Left buttons read 天, 地, 左, 右; right buttons 天, 地, 右, 左.
void Inner_Common_Face_Buttons(const Recalc_Item& item);

}  // namespace mrx6
