// The plain members: straight ducts, hoppers, the hopper with side plates, boxes, chambers and closing
// plates; their fillings of the entry form and the conversion rows of the hopper with side plates and the
// box.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/size_conv.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

using namespace Sym;
using L = Link_Size_Type;

void Face(int n, double width, double height) { Link_FaceSize[static_cast<std::size_t>(n)] = {width, height}; }

// The face sizes of a shape: face n as the two members of Link_Size that are its width and height.
struct Face_Of {
  int n;
  double Link_Size_Type::*width;
  double Link_Size_Type::*height;
};
void Faces(std::initializer_list<Face_Of> faces) {
  for (const Face_Of& f : faces) Face(f.n, Link_Size.*f.width, Link_Size.*f.height);
}

// The sizes and the four faces of a straight duct, along its length.
void Straight_Duct_Sizes() {
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {L1, &L::La}});
  Slots_Set({{0, &L::WA}, {1, &L::HA}, {12, &L::La}});
  Faces({{1, &L::La, &L::WA}, {2, &L::La, &L::WA}, {3, &L::La, &L::HA}, {4, &L::La, &L::HA}});
}

void Straight(int16_t& filled) {
  CADLink_ShapeSelect();
  Straight_Duct_Sizes();
  filled = -1;
}

// The offsets of a hopper from the offset kind of its first end.
void Offsets_By_Kind(double g1, bool with_kind4) {
  Link_Size_Type& s = Link_Size;
  const double d = std::fabs(s.WA - s.WB);
  if (g1 == 1) {
    s.Lx = 0;
    s.Ly = d;
  } else if (g1 == 2) {
    s.Ly = 0;
    s.Lx = d;
  } else if (g1 == 3) {
    s.Lx = d / 2;
    s.Ly = d / 2;
  } else if (g1 == 4 && with_kind4) {
    s.Ly = d - s.Lx;
  }
}

void Hopper(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  Link_Member_Type& m = Link_Member;
  const double g1 = m.Buzai_Fure_Fg1, s1 = m.Buzai_Fure_Size1;
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {W2, &L::WB}, {H2, &L::HB}, {L1, &L::La}, {S1, &L::NA}, {S2, &L::Nb}});
  Offsets_By_Kind(g1, true);
  Boxes_Set({{F1, &L::Lx}, {F2, &L::Ly}});
  const double d = std::fabs(s.WA - s.WB);
  if (s1 != 0 && g1 != 4) {
    if (s.WA >= s.WB) {
      s.Lx = -s1;
      s.Ly = d + std::fabs(s1);
    } else {
      s.Ly = s1;
      s.Lx = d + std::fabs(s1);
      if (s.WA + s.Lx + s.Ly - s.WB != 0) s.Ly = -s1;
    }
  }
  // A hopper that keeps its width changes in height: it is entered turned on its side.
  if (s.Lx == 0 && s.Ly == 0 && s.WA == s.WB) {
    const double r1 = m.Buzai_Agari_Size1, a1 = m.Buzai_Agari_Fg1;
    if (std::fabs(s.HB - s.HA) + std::fabs(r1) > 0) {
      std::swap(s.WA, s.HA);
      std::swap(s.WB, s.HB);
      s.WC = 0;
      const double dd = std::fabs(s.WA - s.WB);
      if (a1 == 1) {
        if (r1 != 0) {
          if (s.WA >= s.WB) {
            s.Lx = -r1;
            s.Ly = s.WA - s.WB - s.Lx;
          } else {
            s.Lx = r1;
            s.Ly = s.WB - s.WA - r1;
          }
        } else {
          s.Lx = 0;
          s.Ly = dd;
        }
      } else if (a1 == 2) {
        if (r1 != 0) {
          if (s.WA >= s.WB) {
            s.Ly = r1;
            s.Lx = s.WA - s.WB - r1;
          } else {
            s.Ly = -r1;
            s.Lx = s.WB - s.WA - s.Ly;
          }
        } else {
          s.Ly = 0;
          s.Lx = dd;
        }
      } else if (a1 == 3) {
        s.Lx = dd / 2;
        s.Ly = dd / 2;
      }
    }
    m.Buzai_Agari_Size1 = 0;
    m.Buzai_Agari_Fg1 = 0;
  }
  CADLink_TenchiSet();
  Slots_Set({{0, &L::WA}, {1, &L::HA}, {12, &L::La}, {2, &L::WB}, {3, &L::HB}, {28, &L::NA}, {29, &L::Nb},
      {8, &L::Lx}, {9, &L::Ly}});
  filled = -1;
}

void Hopper_Side_Plates(int16_t& filled) {
  CADLink_ShapeSelect();
  Link_Size_Type& s = Link_Size;
  const double g1 = Link_Member.Buzai_Fure_Fg1, s1 = Link_Member.Buzai_Fure_Size1;
  Boxes_Set({{W1, &L::WA}, {W2, &L::WB}, {H1, &L::HA}, {H2, &L::HB}, {F1, &L::Lx}, {F2, &L::Ly}, {L1, &L::La},
      {S1, &L::NA}, {S2, &L::Nb}});
  Offsets_By_Kind(g1, false);
  Boxes_Set({{F1, &L::Lx}, {F2, &L::Ly}});
  const double d = std::fabs(s.WA - s.WB);
  if (s1 != 0) {
    if (s.WA >= s.WB) {
      s.Lx = -std::fabs(s1);
      s.Ly = d + std::fabs(s1);
    } else {
      s.Ly = s1;
      s.Lx = d + std::fabs(s1);
    }
  }
  CADLink_KaikouSet();
  filled = -1;
}

void Box(int16_t& filled) {
  CADLink_ShapeSelect();
  Boxes_Set({{W1, &L::WA}, {H1, &L::HA}, {L1, &L::La}});
  Faces({{1, &L::WA, &L::La}, {2, &L::WA, &L::La}, {3, &L::La, &L::HA}, {4, &L::La, &L::HA}, {5, &L::WA, &L::HA},
         {6, &L::WA, &L::HA}});
  CADLink_KaikouSet();
  filled = -1;
}

// The chamber's openings are placed on the faces of the straight duct it is made like.
void Chamber(int16_t& filled) {
  CADLink_ShapeSelect();
  Straight_Duct_Sizes();
  filled = -1;
}

void Closing_Plate(int16_t& filled) {
  Link_Size_Type& s = Link_Size;
  if (Link_ClosureName == "閉止板") {
    CADLink_ShapeSelect();
    Boxes_Set({{W1, &L::WA}, {H1, &L::HA}});
    Slots_Set({{0, &L::WA}, {1, &L::HA}});
  } else if (Link_ClosureName == "切板角角") {
    // Made as a cut plate: 2 less the plate's edge, 30 more its flange, in each direction.
    CADLink_BuzaiCode = 77778;
    CADLink_ShapeSelect();
    s.WA = s.WA - 2 + 30;
    s.HA = s.HA - 2 + 30;
    Boxes_Set({{W1, &L::WA}, {H1, &L::HA}});
    s.L1 = s.L2 = s.L3 = s.L4 = s.T1 = s.T2 = s.U37 = s.R8 = 15;
  }
  Face(1, s.WA, s.HA);
  if (CADLink_BuzaiCode == 71001) CADLink_KaikouSet();
  filled = -1;
}

// Conversion of the hopper with side plates: end 2 wraps round (joint 100), the plate's rise is Ly.
void Conv_Hopper_Side_Plates(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  w.Member.Windward_Shape_Fg2 = 100;
  w.Pos_Read("Ta", s.Ly);
  w.Pos_Read("NA", s.NA);
  w.Pos_Read("Lb", s.Nb);
  s.La = s.Nb + s.NA;
  s.NA = 0;
  if (s.WA == s.WB) s.Nb = 0;
}

// Conversion of the six-face box: the CAD length and width change places.
void Conv_Box(SizeConv_Work& w) {
  Link_Size_Type& s = w.S();
  w.Pos_Read("WA", s.La);
  w.Pos_Read("HA", s.HA);
  w.Pos_Read("La", s.WA);
}

}  // namespace

void Fill_Plain_Install() {
  Fill_Register(1, Straight);
  Fill_Register(2, Hopper);
  Fill_Register(9, Box);
  Fill_Register(10, Chamber);
  Fill_Register(11, Closing_Plate);
  Fill_Register(17, Hopper_Side_Plates);
}

void Plain_Conv_Install() {
  SizeConv_Register(12, Conv_Hopper_Side_Plates);
  SizeConv_Register(14, Conv_Box);
}

}  // namespace mrx6
