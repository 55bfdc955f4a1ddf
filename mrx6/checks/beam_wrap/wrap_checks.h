// The input checks of the beam wraps (ﾊﾘﾏｷ_両角, ﾊﾘﾏｷ_分割, ﾊﾘﾏｷ_R, ﾊﾘﾏｷ_内角), of the U pipe (U字管) and
// of the split S-pipes (S管_2分割, S管_3分割), on the frame of beam_wrap/check_frame.h. Each ends by handing
// its sizes to the shape's figure.
#pragma once
#include <cstdint>
#include <string>

namespace mrx6 {

// One pass of the ﾊﾘﾏｷ_両角 check.
void NumSet_Hari_Ryoukaku();
// One pass of the U字管 check.
void NumSet_UjiKan();
// One pass of the ﾊﾘﾏｷ_分割 check.
void NumSet_Hari_Bun();

// One S of the divided wrap by the split-S calculation: one radius for both bends, the bend angle and
// the inner, centre and outer length of each straight (1 at the end, 2 after the end bend, 3 before the
// middle bend, 4 at the middle run; element 0 unused). All zeros when the S has no radius, including
// when its offset less the middle height cancels the leg width.
struct Split_S {
  double R = 0, angle = 0;
  double inner[5] = {}, centre[5] = {}, outer[5] = {};
};
Split_S Split_S_Calc(double He, double Hm, double W, double F, double L);
// The length of an S whose box is empty: a share of the larger of its end height and offset, never
// below 350.
double Hari_Bun_Length_Default(double H, double F);
// The joint allowance of an end: the flange size (the last two characters of the end's steel size) for
// the FG kinds, 20 for 共板, 38 for 共板FG and ﾄﾞﾝ付共板, 0 for any other joint.
int16_t Hari_Bun_Joint_Allowance(const std::string& joint, const std::string& steel);
// One pass of the ﾊﾘﾏｷ_R check.
void NumSet_Hari_R();
// One pass of the ﾊﾘﾏｷ_内角 check.
void NumSet_Hari_Uchikaku();
// One pass of the S管_2分割 check.
void NumSet_SKan_2Bun();
// One pass of the S管_3分割 check.
void NumSet_SKan_3Bun();

// The straight beside a bend of the U pipe that its first pass proposes for a height and a bend angle.
double C_Default(double H, double angle);

// Registers the checks of the beam wraps: ﾊﾘﾏｷ_R, ﾊﾘﾏｷ_内角, ﾊﾘﾏｷ_両角, ﾊﾘﾏｷ_分割 under their routing names. The
// family's installer in the development calls it, and a test below the development calls it for the family
// it drives.
void Register_Beam_Wrap_Checks();

}  // namespace mrx6
