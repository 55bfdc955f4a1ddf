// The working values the hopper development shares with the flat side plates it calls (the hopper side
// plates and the ﾊｺﾞｲﾀ end-plate strips): the rib end points it works out on the long edges of each side
// plate, the turned-round copies the strips draw their second side from, and the slope angles and opening
// face rows of the plate being drawn.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

// Rib end points of the side plates, record 3 × rib + plate (rib 0-20, plate 0-2): the point (X, Y) and
// (dX, dY), the pen's move to it from the end of the previous rib line, so that the lines run alternately
// from side 1 and from side 2. Pt1 lies on the side-1 long edge, Pt2 on the side-2 long edge; Bun1 and
// Bun2 are the two parts of a split side plate. The ﾊｺﾞｲﾀ strips take plate 1's records for their side 1
// and plate 2's for their side 2. The tables hold at least 20 ribs; the hopper development sizes them by
// the piece's rib count before it fills them (HopRib_Clear), so a long piece keeps every rib.
inline constexpr int HopRib_MaxRib = 20;
inline constexpr std::size_t HopRib_Size = 3 * HopRib_MaxRib + 3;
using HopRib_Table = std::vector<TumaRib_Rec>;
constexpr std::size_t HopRib_Index(int rib, int plate) {
  return 3 * static_cast<std::size_t>(rib) + static_cast<std::size_t>(plate);
}
extern HopRib_Table HopRib_Pt1, HopRib_Pt2;
extern HopRib_Table HopRibBun1_Pt1, HopRibBun1_Pt2, HopRibBun2_Pt1, HopRibBun2_Pt2;
// The side-2 rib points of a strip turned round (reverse order, measured from the crossing part), plate-2
// records; filled by the strip before it draws them.
extern HopRib_Table HopRibRev_Pt1, HopRibRev_Pt2;
// Empties the eight tables and makes room for `ribs` ribs (at least 20).
void HopRib_Clear(int ribs);
// The number of ribs every table holds.
int HopRib_Ribs();

// Slope angles of side 1 and side 2 of the plate being drawn: the taper length against the side's offset.
extern double Hop_Ang1, Hop_Ang2;
// Opening face rows of the plate being drawn: element 0 the number of rows in use, element 1 the loop
// index over them.
extern std::array<int16_t, 2> Hop_KaikouFaceCnt;

void Reset_Tenkai_Hopper_State();

}  // namespace mrx6
