// The deformed T box "変形ﾎﾞｯｸｽ_T": a closed box of height H whose two end plates are T-shaped, a base of
// length L with a narrower stem standing on it, the shoulders beside the stem at heights that may differ
// on the two sides. The body runs round the T in one plate or in two (the base plate and the stem plate),
// always joined at corners.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// Develops the T box into the open part. The body is taken in one or two plates (Box_ItaTori 1 or 2)
// and the T must close (the base as long as the shoulders and the stem, both sides as high); anything
// else is a development error rather than a box whose plates do not fit.
void Tenkai_HBox_T(const Size_View& s);

// The slots that keep the T box's uncorrected sizes for the plates its size correction leaves alone.
namespace Box_T_Slot {
enum : int { C1_Kept = 54, C2_Kept, C3_Kept, F1_Kept = 58, F2_Kept, F3_Kept, F4_Kept, S1_Kept, S2_Kept };
}

// Copies C1-C3, F1-F4, S1 and S2 into their kept slots and L1 and W1 into the face lengths
// (Box_Slot::L_Face, Box_Slot::W_Face), which the body plates read, for the T box only.
void HBox_Size_Copy(const Size_View& s);

// Registers the T box with the development run (core/run.h).
void Register_Tenkai_Box_T();

}  // namespace mrx6
