// The Tfas reader's run: the chosen DCD file read into LINKBUZAI with the settings of the Tfas settings
// window, the refused members into the error list, and the end of the run shown to the user.
#pragma once
#include <array>
#include <cstdint>

namespace mrx6 {

// Short-pipe division: -1 on, 0 off; sizes at index 1 (piece length) and 2 (shortest remainder), in mm.
// Held in memory only; the settings window sets them each time it opens.
extern int16_t DAITEC_TanBun;
extern std::array<double, 3> DAITEC_TanBunSize;

// One run over CADLink_FileName; false when the run was refused before LINKBUZAI was touched (a division
// size that cannot cut, a file that cannot be read), after its message.
bool Tfas_Read();

void Reset_Tfas_Load_State();

}  // namespace mrx6
