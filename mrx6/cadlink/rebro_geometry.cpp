/*
 * Turns the sizes Rebro gives for a member into the parameters, flags and codes of the suite's own
 * shapes. Rebro_SizeAdjust picks a helper by Shape_ID, and the helper rewrites the member in place
 * through V and Set, which go through the Slot table; where a size needs a place of its own, its
 * slot is first moved to a work parameter from 50 up. Codes assigned later in a helper replace
 * earlier ones, so the order of the tests is their priority. Results that do not fit in the member
 * are left in the globals below for the later checks. Each member should pass through once, since
 * signs, sums and swaps would be applied again.
 */
#include "mrx6/cadlink/rebro_geometry.h"

#include <cmath>
#include <utility>

#include "mrx6/common/numeric.h"

namespace mrx6 {

// 0 when the last two-way riser's sizes agreed, else -1. Shape 103 alone sets it, so it keeps its
// value through members of other shapes until the reset.
int16_t Riser_SizeErr = 0;
// Overall width and height of a hopper and its side offsets, filled by Rebro_FureSize and used to
// place the openings.
double FureSize_W = 0, FureSize_H = 0, FureSize_O1 = 0, FureSize_O2 = 0;

namespace {

int16_t Left_Hand(const Rebro_Data_Type& d) { return d.Katte == "L" ? 1 : 0; }

void Elbow(Rebro_Data_Type& d) {
  auto V = [&](Rebro_Dim x) { return d.V(x); };
  d.Ri = V(RD_R1);
  d.Ro = V(RD_R2);
  // The slots are moved before the two Set calls, so Lx and Ly land in 50 and 51. For an elbow
  // that ends as 99950210, Rebro_Code_Check later puts L1 and L2 there.
  d.Slot[RD_Lx] = 50;
  d.Slot[RD_Ly] = 51;
  d.Set(RD_Lx, V(RD_Nb) + V(RD_R1));
  d.Set(RD_Ly, V(RD_NA) + V(RD_R1));
  d.Buzai_Fure_Fg1 = Left_Hand(d);
  const double S = V(RD_Nb) + V(RD_NA);
  const bool flat = V(RD_HA) == V(RD_HB) && V(RD_Agari_B) == 0;
  const std::string& f = d.Form_Code;
  // The first letter of the form governs the inner radius and the last the outer one; an empty
  // form matches neither and keeps R1 and R2.
  const char first = f.empty() ? '\0' : f.front();
  const char last = f.empty() ? '\0' : f.back();
  const bool right_angle = V(RD_ra) == 90;
  if (right_angle) {
    if (f == "SL" || f == "SR") d.Buzai_Code = 99950202;
    if (first == 'L') d.Ri = 0;
    if (last == 'L') d.Ro = 0;
  } else {
    // An angle other than 90 takes this code first; the tests below may still replace it, and the
    // elbow calculation is then skipped.
    d.Buzai_Code = 99950210;
    if (first == 'L') d.Ri = 0;
    if (last == 'L') d.Ro = 0;
    if (first == 'S') d.Ri = 1;
    if ((f == "LL" || f == "LR") && !flat) d.Buzai_Code = 99950220;
  }
  // These two tests come last so that they win: a right-angled SL elbow with unequal heights gets
  // 99950202 above and ends as 99950220.
  if ((f == "RL" || f == "SL") && !flat) d.Buzai_Code = 99950220;
  if (f == "SR" && S > 0 && (!right_angle || !flat)) d.Buzai_Code = 99950220;
}

void Turn_Offset_Signs(Rebro_Data_Type& d) {
  d.Set(RD_Lx, -d.V(RD_Lx));
  d.Set(RD_Ly, -d.V(RD_Ly));
}

void Quarter_Turn(Rebro_Data_Type& d) {
  d.Buzai_Fure_Fg1 = Left_Hand(d);
  // Only a piece with no sideways offset but with a rise is turned on its side; any other keeps
  // the flag from its hand.
  if (!(d.V(RD_Lx) == 0 && d.V(RD_Agari_B) != 0)) return;
  const double WA = d.V(RD_WA), HA = d.V(RD_HA), WB = d.V(RD_WB), HB = d.V(RD_HB);
  // Width and height change places at both ends, so the rise can be written as a sideways offset.
  // All four are read beforehand because the writes overlap the reads.
  d.Set(RD_WA, HA);
  d.Set(RD_HA, WA);
  d.Set(RD_WB, HB);
  d.Set(RD_HB, WB);
  const double rise = d.V(RD_Agari_B);
  if (rise > 0) {
    d.Set(RD_Ly, std::fabs(rise));
    // Uses the Ly just set and the turned widths. Turned widths 300 and 200 with a rise of 100
    // give Ly 100 and Lx 0.
    d.Set(RD_Lx, d.V(RD_Ly) + d.V(RD_WB) - d.V(RD_WA));
  } else if (rise < 0) {
    d.Set(RD_Lx, std::fabs(rise));
    d.Set(RD_Ly, d.V(RD_Lx) + d.V(RD_WA) - d.V(RD_WB));
  }
  const bool wide = d.V(RD_WA) >= d.V(RD_WB);
  d.Buzai_Fure_Fg1 = (wide && rise > 0) || (!wide && rise < 0) ? 1 : 0;
  // The rise now lives in Lx and Ly, so it is cleared to keep it from counting twice.
  d.Set(RD_Agari_B, 0);
}

// Must run before a tee writes its radii or lengths, so that those writes go to parameters 50 to
// 53 and not to the ones the slots named before.
void Branch_Work_Slots(Rebro_Data_Type& d) {
  d.Slot[RD_L1] = 50;
  d.Slot[RD_L2] = 51;
  d.Slot[RD_R1] = 52;
  d.Slot[RD_R2] = 53;
}

void Tee_One_Side(Rebro_Data_Type& d) {
  Branch_Work_Slots(d);
  const std::string& f = d.Form_Code;
  const bool right = d.Katte == "R", left = d.Katte == "L";
  if (f == "RR") {
    // LX1 holds the one bend or taper size of the branch; the hand decides which side receives it,
    // and it is cleared once it has been moved.
    if (right) d.Set(RD_R2, d.V(RD_LX1));
    if (left) d.Set(RD_R1, d.V(RD_LX1));
    d.Buzai_Code = 99950501;
  } else if (f == "SR") {
    if (right) d.Set(RD_L2, d.V(RD_LX1));
    if (left) d.Set(RD_L1, d.V(RD_LX1));
    d.Buzai_Code = 99950502;
  } else if (f == "LR") {
    d.Buzai_Code = 99950503;
  }
  d.Set(RD_LX1, 0);
  if (right) {
    const double La = d.V(RD_La), Lb = d.V(RD_Lb);
    d.Set(RD_La, Lb);
    d.Set(RD_Lb, La);
    // Element 0 serves as the spare place while the methods of ends 1 and 2 are exchanged, to
    // match La and Lb.
    d.End_Method[0] = d.End_Method[1];
    d.End_Method[1] = d.End_Method[2];
    d.End_Method[2] = d.End_Method[0];
  }
  // The last failing test wins: unequal heights together with an Lx of 40 end as 99950512.
  if (d.V(RD_HA) != d.V(RD_HC)) d.Buzai_Code = 99950510;
  if (d.V(RD_Agari_B) != 0) d.Buzai_Code = 99950511;
  if (d.V(RD_Lx) < 50) d.Buzai_Code = 99950512;
}

void Tee_Both_Sides(Rebro_Data_Type& d) {
  Branch_Work_Slots(d);
  const std::string& f = d.Form_Code;
  if (f == "RR") {
    d.Set(RD_R1, d.V(RD_LX1));
    d.Set(RD_R2, d.V(RD_LY1));
    d.Buzai_Code = 99950505;
  } else if (f == "SR") {
    d.Set(RD_L1, d.V(RD_LX1));
    d.Set(RD_L2, d.V(RD_LY1));
    d.Buzai_Code = 99950506;
  } else if (f == "LR") {
    d.Buzai_Code = 99950507;
  }
  d.Set(RD_LX1, 0);
  d.Set(RD_LY1, 0);
  // Moves the three end methods round by one through element 0: 1, 2, 4 become 2, 4, 1.
  d.End_Method[0] = d.End_Method[1];
  d.End_Method[1] = d.End_Method[2];
  d.End_Method[2] = d.End_Method[3];
  d.End_Method[3] = d.End_Method[0];
  if (!(d.V(RD_HA) == d.V(RD_HB) && d.V(RD_HB) == d.V(RD_HC))) d.Buzai_Code = 99950510;
  if (d.V(RD_Agari_B) != 0 || d.V(RD_Agari_C) != 0) d.Buzai_Code = 99950511;
  if (d.V(RD_Lx) < 50 || d.V(RD_Ly) < 50) d.Buzai_Code = 99950512;
}

// The bend radius r limited by the leg m; the form decides: square (0), taper (1, the limit of the next
// radius then starts from the leg), radius (at most m). Returns where the next limit starts.
double Limit_Bend(Rebro_Data_Type& d, Rebro_Dim r, double m) {
  if (d.Form_Code == "LR") {
    d.Set(r, 0);
    return 0;
  }
  if (d.Form_Code == "SR") {
    d.Set(r, 1);
    return m;
  }
  if (d.V(r) > m) d.Set(r, m);
  return d.V(r);
}

// The inner radius is limited first because the outer limit starts from it. With legs 200 and 250,
// R1 300 becomes 200, and with NA 300 and WB 250 R2 may reach 450. In form LR the start is 0 and
// R2 may reach 250.
void Two_Bends(Rebro_Data_Type& d) {
  const double e = Limit_Bend(d, RD_R1, Min_Of(d.V(RD_Lx), d.V(RD_Ly)));
  const double t = e + Min_Of(d.V(RD_NA), d.V(RD_WB));
  if (d.V(RD_R2) > t) d.Set(RD_R2, t);
  const double e2 = Limit_Bend(d, RD_R3, Min_Of(d.V(RD_LX1), d.V(RD_LY1)));
  const double t2 = e2 + Min_Of(d.V(RD_Nb), d.V(RD_WC));
  if (d.V(RD_R4) > t2) d.Set(RD_R4, t2);
}

void Two_Way_Riser(Rebro_Data_Type& d) {
  // Compared before the next line replaces LY1, since the test needs the value as it came: WC 300,
  // Nb 200 and LY1 100 agree.
  Riser_SizeErr = d.V(RD_WC) - d.V(RD_Nb) != d.V(RD_LY1) ? -1 : 0;
  d.Set(RD_LY1, d.V(RD_L1) - d.V(RD_HA));
  const double m = Min_Of(d.V(RD_Lx), d.V(RD_Ly));
  if (d.V(RD_R1) > m) d.Set(RD_R1, m);
  const double t = d.V(RD_R1) + Min_Of(d.V(RD_NA), d.V(RD_WB));
  if (d.V(RD_R2) > t) d.Set(RD_R2, t);
  const double m2 = Min_Of(d.V(RD_LX1), d.V(RD_LY1));
  if (d.V(RD_R3) > m2) d.Set(RD_R3, m2);
  const double t2 = d.V(RD_R3) + Min_Of(d.V(RD_HA), d.V(RD_HC));
  if (d.V(RD_R4) > t2) d.Set(RD_R4, t2);
  // The two branches change places only after the radii are limited, because the limits above read
  // each branch's sizes from its unswapped place.
  if (d.Katte == "R") {
    const std::pair<Rebro_Dim, Rebro_Dim> pairs[] = {{RD_WB, RD_WC}, {RD_HB, RD_HC}, {RD_Lx, RD_LX1},
                                                      {RD_Ly, RD_LY1}, {RD_R1, RD_R3}, {RD_R2, RD_R4}};
    for (const auto& [a, b] : pairs) {
      double x = d.V(a), y = d.V(b);
      Rebro_Swap(x, y);
      d.Set(a, x);
      d.Set(b, y);
    }
  }
  d.Buzai_Fure_Fg1 = Left_Hand(d);
  // The form is added on top of the hand: a left-hand UV gives 21, a right-hand DV 30.
  if (d.Form_Code == "UV") d.Buzai_Fure_Fg1 += 20;
  if (d.Form_Code == "DV") d.Buzai_Fure_Fg1 += 30;
}

}  // namespace

// Sends the member to the rule for its shape; an ID not listed leaves it unchanged.
void Rebro_SizeAdjust(Rebro_Data_Type& d) {
  const std::string& id = d.Shape_ID;
  if (id == "100") {
    Elbow(d);
  } else if (id == "105") {
    if (d.V(RD_WA) < d.V(RD_WB)) Turn_Offset_Signs(d);
  } else if (id == "206") {
    FureSize_O1 = FureSize_O2 = 0;
    // The condition is the reverse of shape 105's, and the signs are turned before Rebro_FureSize,
    // whose cases depend on them.
    if (!(d.V(RD_WA) < d.V(RD_WB))) Turn_Offset_Signs(d);
    Rebro_FureSize(d.V(RD_WA), d.V(RD_WB), d.V(RD_HA), d.V(RD_HB), d.V(RD_Lx), d.V(RD_Ly), d.V(RD_Agari_B));
  } else if (id == "109") {
    if (d.V(RD_WA) < d.V(RD_WB)) Turn_Offset_Signs(d);
    d.Buzai_Code = 99950101;
  } else if (id == "108" || id == "118") {
    Quarter_Turn(d);
  } else if (id == "106" || id == "110") {
    // Adds half the height to the offset: HA 300 and Ly 50 give 200.
    d.Set(RD_Ly, d.V(RD_HA) / 2 + d.V(RD_Ly));
  } else if (id == "117") {
    Tee_One_Side(d);
  } else if (id == "116") {
    Tee_Both_Sides(d);
  } else if (id == "112") {
    if (d.End_Method[1] == 2) d.Buzai_Code = 99950602;
    else if (d.End_Method[1] != 1) d.Buzai_Code = 99950603;
  } else if (id == "101" || id == "114") {
    // The remaining offset follows from the others: LY1 100, Nb 200 and WC 250 give 50.
    d.Set(RD_LX1, d.V(RD_LY1) + d.V(RD_Nb) - d.V(RD_WC));
    d.Buzai_Fure_Fg1 = Left_Hand(d);
  } else if (id == "102") {
    Two_Bends(d);
  } else if (id == "103") {
    Two_Way_Riser(d);
  }
}

// Finds the outer width and height that enclose both ends. For widths 300 and 500, an offset of
// 100 stays within the larger end and gives 500, while 250 sticks out and gives 550.
void Rebro_FureSize(double W1, double W2, double H1, double H2, double O, double O2, double V) {
  // Cleared on every call, because only the case of a narrowing width sets them and a previous
  // hopper's offsets would otherwise remain.
  FureSize_O1 = FureSize_O2 = 0;
  if (W1 == W2) {
    FureSize_W = W1 + std::fabs(O);
  } else if (W1 < W2) {
    if (O < 0) FureSize_W = W1 + O2;
    else if (W2 - W1 > O) FureSize_W = W2;
    else FureSize_W = W1 + std::fabs(O);
  } else {
    if (O < 0) FureSize_W = W2 + O2;
    else if (W1 - W2 > O) FureSize_W = W1;
    else FureSize_W = W2 + std::fabs(O);
    if (O > 0) FureSize_O1 = O;
    if (O2 > 0) FureSize_O2 = O2;
    else if (O2 < 0) FureSize_O2 = O;
  }
  if (H1 == H2) FureSize_H = H1 + std::fabs(V);
  else if (H1 < H2) FureSize_H = V < 0 || H2 - H1 > V ? H2 : H1 + std::fabs(V);
  else FureSize_H = V < 0 || H1 - H2 > V ? H1 : H2 + std::fabs(V);
}

// Sets the height alone and leaves the width and side offsets as they were. It takes the higher of
// the larger end and the smaller end plus V: 300 and 400 with V 150 give 450.
void Rebro_FureSize1(double A, double B, double /*X*/, double V) {
  if (A == B) FureSize_H = A + V;
  else if (A < B) FureSize_H = B - (A + V) >= 0 ? B : A + V;
  else FureSize_H = A - (B + V) >= 0 ? A : B + V;
}

void Rebro_Swap(double& a, double& b) { std::swap(a, b); }

// Puts all the shared results back to their starting values, so that nothing from an earlier
// member reaches the next checks.
void Reset_Rebro_Geometry_State() {
  Riser_SizeErr = 0;
  FureSize_W = FureSize_H = FureSize_O1 = FureSize_O2 = 0;
}

}  // namespace mrx6
