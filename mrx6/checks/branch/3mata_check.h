// The input check of the three-way branch ３又: end 1 (W1 × H1) split side by side into S1, S2 and S3; a left
// leg bent by θ1 from S1 to end 2, a right leg bent by θ2 from S3 to end 3, and a centre leg from S2 to end 4
// whose sides shift by F1 and F2 through S bends. The check walks every box on every run, keeps both bends
// buildable, fits the centre leg by its offset kind and ends with the sketch.
#pragma once

namespace mrx6 {

void NumSet_3Mata();

// The proposals of the two bent legs, worked out anew on every run before they are used: the straight
// lengths on the end-1 side and the outlet side, and the inner radius.
extern double C1_Def, C2_Def, C3_Def, C4_Def, R1_Def, R3_Def;

void Reset_Branch_3Mata_State();

}  // namespace mrx6
