// The CAD openings of the member into the item's opening list, face by face, placed by the face sizes
// its family recorded.
#include <cmath>
#include <string>
#include <utility>

#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"

namespace mrx6 {

namespace {

// Face f of the opening list, from the openings in CAD order; a kind-0 entry of the face ends it. A face
// whose size the member's family did not record gives its openings no place: they are left out, and the
// member is listed once with a warning, rather than placed by another member's faces.
template <typename Place>
void Fill_Faces(Place place) {
  bool unplaced = false;
  Kaikou_List_Erase();
  for (int f = 0; f <= 7; ++f) {
    std::size_t k = 0;
    for (std::size_t i = 0; i <= 9; ++i) {
      const Link_Hole_Type& h = Link_Hole[i];
      if (h.Open_hole_Size_A != f) continue;
      if (h.Open_hole_Info_A == 0) break;
      if (h.Open_hole_Info_A < 0) continue;
      // Face sizes exist for faces 0-6 only: an opening of another face has no place and is left out.
      if (f > 6 || k >= Kaikou_List[static_cast<std::size_t>(f)].size()) continue;
      const auto& [a, b] = Link_FaceSize[static_cast<std::size_t>(f)];
      if (a == 0 && b == 0) {
        unplaced = true;
        continue;
      }
      Kaikou_Rec& o = Kaikou_List[static_cast<std::size_t>(f)][k++];
      if (h.Open_hole_Info_A == 1) {
        o.Keijyou = "丸";
        o.W = h.Open_hole_Info_D;
      } else if (h.Open_hole_Info_A == 2) {
        o.Keijyou = "四角";
        o.W = h.Open_hole_Info_B;
        o.H = h.Open_hole_Info_C;
      }
      const double px = Round_Down(h.Open_hole_Size_B, 0);
      const double py = Round_Down(h.Open_hole_Size_C, 0);
      o.Men = static_cast<int16_t>(f);
      o.X = px;
      o.Y = py;
      o.X2 = a - px;
      o.Y2 = b - py;
      place(o, h, px, py, a, b);
    }
  }
  // A family that places its openings before the common tail places them again meets the same faces.
  const std::string entry = CADLink_ErrEntry("警告　開口転送不可");
  if (unplaced && (CADLink_ErrList.empty() || CADLink_ErrList.back() != entry)) CADLink_ErrAdd(entry);
}

}  // namespace

void CADLink_KaikouSet() {
  const double c = CADLink_BuzaiCode;
  const bool rebro = CADLink_RebroFlag == "Rebro";
  Fill_Faces([&](Kaikou_Rec& o, const Link_Hole_Type& h, double, double py, double, double b) {
    const int f = o.Men;
    if (c == 30001 && (f == 2 || f == 3)) std::swap(o.Y, o.Y2);
    if (c == 70002 && rebro && f == 6) {
      std::swap(o.X, o.X2);
      std::swap(o.Y, o.Y2);
    }
    if (c == 70002 && !rebro) {
      if (f == 1 || f == 2) {
        std::swap(o.X, o.X2);
        std::swap(o.Y, o.Y2);
      }
      if (f >= 3 && f <= 5) std::swap(o.X, o.X2);
      if (f == 0 && h.Open_hole_Info_A == 2) std::swap(o.W, o.H);
    }
    // Rebro's straight ducts from its Revit export keep their Y as given.
    if (CADLink_Soft == "Revit" && !CADLink_RebroFlag.empty() && c == 30001) {
      o.Y = py;
      o.Y2 = b - py;
    }
  });
}

void CADLink_KaikouSet_Shift() {
  Fill_Faces([](Kaikou_Rec& o, const Link_Hole_Type&, double px, double py, double a, double b) {
    o.X = px + 14;
    o.Y = py + 14;
    o.X2 = (a - px) - 14;
    o.Y2 = (b - py) - 14;
  });
}

}  // namespace mrx6
