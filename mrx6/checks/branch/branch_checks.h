// The input checks of the two-way branches (２又). Each walks all its sizes on every run by the frame of
// branch/check_frame.h and ends with its shape's figure.
#pragma once

namespace mrx6 {

// ２又_R-R: both legs are elbows.
void NumSet_2Mata_RR();
// ２又_R-S: leg 1 an elbow, leg 2 an S-shaped offset piece.
void NumSet_2Mata_RS();
// ２又_S-S: both legs S-shaped offset pieces.
void NumSet_2Mata_SS();
// ２又_S-C: leg 1 an S-shaped offset piece, leg 2 straight.
void NumSet_2Mata_SC();
// ２又_C-C: both legs straight.
void NumSet_2Mata_CC();
// ２又_KR-KR: both legs bends of up to 90°.
void NumSet_2Mata_KRKR();
// ２又_KR-S: leg 1 a bend of up to 90° with inner and outer radius, leg 2 an S-shaped offset piece.
void NumSet_2Mata_KRS();
// ２又_R-C: leg 1 as ２又_KR-S, leg 2 straight.
void NumSet_2Mata_RC();

// The limits of one bend leg of ２又_KR-KR from its split width S, outlet width W, angle θ and inner
// straight parts Ca, Cb: the largest inner radius, the two outer straight parts and the largest outer
// radius. An angle above 90 gives nothing (`valid` false): the leg keeps its held values.
struct KR_Leg_Limits {
  bool valid = false;
  double RinMax = 0, Co1 = 0, Co2 = 0, RoutMax = 0;
};
KR_Leg_Limits KR_Leg_Bend(double S, double W, double sita, double Ca, double Cb);

// The straight default of an inner straight part of ２又_KR-KR from the split width and the angle;
// `held` comes back for an angle above 90.
double KR_Straight_Default(double S, double sita, double held);

}  // namespace mrx6
