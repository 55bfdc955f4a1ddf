// The sloped hopper 勾配_ﾎｯﾊﾟｰ: a rectangular transition from W1 × H1 to W2 × H2 whose top is raised by UP
// along one side or at one corner. One part of four plates: the top plate (1), laid by two triangles with
// their true lengths when only a corner is raised, the bottom plate (2) and side plates 1 and 2 (3, 4),
// flat; then the item's marking.
#pragma once
#include <array>
#include <string>

#include "mrx6/development/drain_slope/slope_plate.h"

namespace mrx6 {

struct Size_View;

// What the entry works out from the item before it builds the plates (mm).
struct Koubai_Hopper {
  int16_t Muki = 0;
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, UP = 0, Top = 0, Bot = 0;
  double T1 = 0, T2 = 0;  // the joint straights
  double G1 = 0, G2 = 0;  // the side offsets, signed by the taper's direction
  double E1 = 0, E2 = 0;  // the straights beyond the joint straights
  double Lt = 0, Ltop = 0, Lbot = 0, P1 = 0, P2 = 0, B1 = 0, B2 = 0;
  double A1 = 0, A2 = 0, h11 = 0, h12 = 0, h21 = 0, h22 = 0, o1 = 0, o2 = 0;
  // The top plate's corners P1 … P8 (element 0 unused), its end-2 angle and diagonal.
  std::array<double, 9> Px{}, Py{};
  double theta = 0, d = 0;
  double Top_Result = 0;  // what the top plate hands the marking (G1)
  // The plates as written, by area index 1-4, for whoever checks them.
  std::array<Slope_Plate, 5> Plates{};
};

// The entry's values after its start: the ear-off flags, the direction table and the true lengths. A
// slope direction the shape does not offer is a development error.
Koubai_Hopper Koubai_Hopper_Values(const Size_View& s);

void KoubaiHopper_TenIta(Koubai_Hopper& h, double& result);
void KoubaiHopper_ChiIta(Koubai_Hopper& h);
// Side plate n with its heights at end 2 and end 1, its top offset (negated in place), the bottom offset,
// its plan length and its offset.
void KoubaiHopper_TumaIta(Koubai_Hopper& h, int n, double q, double p, double& top_offset, double bottom_offset,
                          double plan, double offset);

// The values and the four plates, in order, into the open part (after the entry's start).
Koubai_Hopper KoubaiHopper_Plates(const Size_View& sizes);

void Tenkai_KoubaiHopper(const Size_View& sizes);
void Register_Tenkai_KoubaiHopper();

}  // namespace mrx6
