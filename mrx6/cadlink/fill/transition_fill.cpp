// The square-to-round pieces (角丸) and the hoppers of the later codes: their fillings of the entry form.
// A square-to-round piece keeps the joints its shape set at the ends the CAD's joint codes do not fit.
#include <cmath>

#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/rebro_geometry.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

using namespace Sym;
using L = Link_Size_Type;

// The round end's place on the square one: across the width by the offset kind g1 and size s1, across the
// height by the rise kind a1 and size r1; a kind of none of 1-3 keeps the converted offset.
void Square_To_Round(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Link_Member_Type& m = Link_Member;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {C1, &L::L1}, {R1, &L::Ri}});
  const double g1 = m.Buzai_Fure_Fg1, s1 = m.Buzai_Fure_Size1;
  if (g1 == 1) s.Lx = (s.Ri - s.WA) / 2 + (s.WA / 2 - s1);
  else if (g1 == 2) s.Lx = s.WA / 2 + s1 - (s.Ri - s.WA) / 2;
  else if (g1 == 3) s.Lx = s.WA / 2;
  const double a1 = m.Buzai_Agari_Fg1, r1 = m.Buzai_Agari_Size1;
  const bool from_centre = CADLink_BuzaiCode == 60111;
  if (a1 == 1) {
    s.Ly = (s.Ri - s.HA) / 2 + (s.HA / 2 - r1);
    // 60111 measures the rise from the round end's centre.
    if (from_centre) s.Ly = s.Ri / 2 - r1;
  } else if (a1 == 2) {
    s.Ly = s.HA / 2 + r1 - (s.Ri - s.HA) / 2;
    if (from_centre) s.Ly = r1 + s.Ri / 2;
  } else if (a1 == 3) {
    s.Ly = s.HA / 2;
  }
  Boxes_Set({{F1, &L::Lx}, {F2, &L::Ly}});
  // No joint code of the CAD row fits a square-to-round piece: the joint setter leaves its ends.
  m.Windward_Shape_Fg1 = m.Windward_Shape_Fg2 = m.Windward_Shape_Fg3 = 0;
  filled = -1;
}

// The 1008 series always joins its square end 共板FG (joint code 20).
void Square_To_Round_1008(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Member_Type& m = Link_Member;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {C1, &L::L1}, {R1, &L::Ri}, {F1, &L::Lx}, {F2, &L::Ly}});
  m.Windward_Shape_Fg1 = 20;
  m.Windward_Shape_Fg2 = m.Windward_Shape_Fg3 = 0;
  filled = -1;
}

void Square_To_Round_Later(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Member_Type& m = Link_Member;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {C1, &L::L1}, {R1, &L::Ri}, {L1, &L::La}, {F1, &L::Lx}, {F2, &L::Ly}});
  m.Windward_Shape_Fg2 = m.Windward_Shape_Fg3 = 0;
  filled = -1;
}

// The hopper with a baffle places its openings itself, before the common tail places them again.
void Hopper_Baffle(int16_t& filled) {
  CADLink_ShapeSelect();
  Boxes_Set({{W1, &L::WA}, {W2, &L::WB}, {H1, &L::HA}, {H2, &L::HB}, {F1, &L::Lx}, {F2, &L::Ly}, {L1, &L::La},
      {S1, &L::NA}, {S2, &L::Nb}, {F1, &L::Lx}, {F2, &L::Ly}});
  CADLink_KaikouSet();
  filled = -1;
}

// The hoppers of the 9993 and 9995 series. 99930002 works its offsets out from the first end's offset:
// the two offsets add up to the difference of the widths. 99950103 records its faces for the openings.
void Hopper_Later(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  const Link_Member_Type& m = Link_Member;
  const double code = CADLink_BuzaiCode;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {H2, &L::HB}, {L1, &L::La}, {S1, &L::NA}, {S2, &L::Nb}});
  if (code == 99930002) {
    s.Lx = s.WA < s.WB ? -m.Buzai_Fure_Size1 : m.Buzai_Fure_Size1;
    s.Ly = std::fabs(s.WA - s.WB) - s.Lx;
  }
  Boxes_Set({{F1, &L::Lx}, {F2, &L::Ly}});
  CADLink_TenchiSetKind();
  Slots_Set({{0, &L::WA}, {1, &L::HA}, {12, &L::La}, {2, &L::WB}, {3, &L::HB}, {28, &L::NA}, {29, &L::Nb},
      {8, &L::Lx}, {9, &L::Ly}});
  filled = -1;
  if (code != 99950103) return;
  Rebro_FureSize(s.WA, s.WB, s.HA, s.HB, s.Lx, s.Ly, 0);
  Rebro_FureSize1(s.HA, s.HB, m.Buzai_Agari_Fg1, m.Buzai_Agari_Size1);
  const double faces[][2] = {{FureSize_W, s.La}, {FureSize_W, s.La}, {FureSize_H, s.La}, {FureSize_H, s.La}, {s.WB, s.HB}};
  for (int n = 1; n <= 5; ++n) Link_FaceSize[static_cast<std::size_t>(n)] = {faces[n - 1][0], faces[n - 1][1]};
}

}  // namespace

void Fill_Transition_Install() {
  Fill_Register(12, Square_To_Round);
  Fill_Register(34, Hopper_Baffle);
  Fill_Register(36, Square_To_Round_1008);
  Fill_Register(40, Hopper_Later);
  Fill_Register(44, Square_To_Round_Later);
  Fill_Register(50, Hopper_Later);
  Fill_Register(51, Hopper_Later);
  Fill_Register(56, Square_To_Round_Later);
}

}  // namespace mrx6
