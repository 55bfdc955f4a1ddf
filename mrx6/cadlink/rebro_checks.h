// The last steps on a Rebro member before its row is written: the seam codes Rebro numbers the other
// way round, the rise flags of its ends, whether elbows, S pipes and two-way branches can be built from
// their sizes (a member that cannot gets a code the CAD-link list shows as not transferable), the
// material, and the openings of a hopper with side plates moved face by face.
#pragma once
#include <cstdint>

#include "mrx6/cadlink/rebro_geometry.h"

namespace mrx6 {

void Rebro_Haze_Conv(Rebro_Data_Type& d);
// Rise flag and size of end n; a size beyond 16 bits throws Rebro_Member_Error (code 0).
void Rebro_Agari_Set(Rebro_Data_Type& d, int n, double A, double B, double v);
void Rebro_Agari_Set2(Rebro_Data_Type& d, int n, double A, double B, double v);
// The allowance of one end: the angle steel of the job's size class for method 1, the common-plate
// straight length for methods 4 and 200, else 0.
double Rebro_EndAllow(double W, double H, int16_t method, double code, double thickness);
struct Rebro_ElbowLimits {
  double E_A = 0, E_B = 0;
};
// La and Lb replaced from the legs L1, L2 at the bend angle ra. An angle of 0 or 90 (no tangent or no
// cosine to divide by) throws Rebro_Member_Error with code 99950211.
Rebro_ElbowLimits Rebro_ElbowCalc(double WA, double WB, double& La, double& Lb, double ra, double L1, double L2);
void Rebro_Code_Check(Rebro_Data_Type& d);
// Zai_Text that is no number throws Rebro_Member_Error (code 0).
void Rebro_Zai_Check(Rebro_Data_Type& d);
void Rebro_Kaikou_Adjust(Rebro_Data_Type& d);

}  // namespace mrx6
