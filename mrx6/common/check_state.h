// The report texts of the current input check. They are the shape dispatcher's: it empties both before
// each check run, the checks write them and the dispatcher shows them after the run. They live in common
// because the message catalogue, below the dispatcher, shows the one and writes the other.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mrx6 {

// Why the item cannot be converted for MRX ("外角 の時 "); message 83 writes its text here.
extern std::string MRX_Reason;
// Why the item cannot be developed ("外角分割 の時 " CR "  W1<>W2"); message 84 shows it.
extern std::string Tenkai_NG_Text;

void Reset_Check_State();

// ---- What the sketch of the current shape leaves for the specification presets. The dispatcher
// ---- resets them before each check run and the shape's figure refills them.
// Element 0: the largest side of the item; 1 and 2: the largest side of each further leg of a branch.
extern std::array<double, 3> MaxSize_List;
// Per leg (1-4) the larger of W and H; the figures fill it, the item load restores it from the stored sizes.
extern std::array<double, 4> Leg_MaxSize;
// The governing size of each connection end, by which the presets choose its joint method and steel
// size: the larger of the end's W and H, as the figure leaves it in Leg_MaxSize. One array under both
// names, so that the presets always read what the last figure run found.
extern std::array<double, 4>& EndSize_List;
// The length the seam check compares (9999 after the reset) and which length it is (0-3).
extern int32_t Haze_CheckLen;
extern int16_t Haze_CheckLenKind;
// Base length of the first and second division.
extern std::array<double, 2> Bunkatu_Len;
// -1 when the figure found a division, horizontal or vertical reinforcement possible for the size.
extern int16_t Bunkatu_Enable, YokoHo_Enable, TateHo_Enable;
// Length over which horizontal reinforcements are spaced.
extern double YokoHo_Span;
// Panels that can take vertical reinforcement: their number and each one's length.
extern double TateHo_Count;
extern std::vector<double> TateHo_Len;
void Reset_Check_Values_State();

}  // namespace mrx6
