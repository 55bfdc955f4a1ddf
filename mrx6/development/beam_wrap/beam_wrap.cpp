#include "mrx6/development/beam_wrap/beam_wrap.h"

#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/detour_edges.h"
#include "mrx6/development/beam_wrap/geometry.h"
#include "mrx6/development/beam_wrap/plate.h"
#include "mrx6/development/beam_wrap/ribs.h"
#include "mrx6/development/beam_wrap/side_plates.h"
#include "mrx6/development/beam_wrap/square_corner.h"
#include "mrx6/development/core/detour_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/beam_wrap/marking_texts.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/detour_sides.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {
namespace hari_driver_detail {

bool Wrap(const std::string& n) { return n == "ﾊﾘﾏｷ_R" || n == "ﾊﾘﾏｷ_内角" || n == "ﾊﾘﾏｷ_両角"; }

void Copy_Sizes(Hari_Module& m, const Size_View& s) {
  m.Hari_W1 = s.W1, m.Hari_H1 = s.H1, m.Hari_W2 = s.W2, m.Hari_H2 = s.H2, m.Hari_W3 = s.W3, m.Hari_H3 = s.H3;
  m.Hari_F1 = s.F1, m.Hari_F2 = s.F2, m.Hari_F3 = s.F3, m.Hari_F4 = s.F4, m.Hari_L1 = s.L1;
  m.Hari_L2 = s.L2, m.Hari_L3 = s.L3, m.Hari_L4 = s.L4, m.Hari_R1 = s.R1, m.Hari_R2 = s.R2;
  m.Hari_R3 = s.R3, m.Hari_R4 = s.R4, m.Hari_R5 = s.R5, m.Hari_R6 = s.R6, m.Hari_R7 = s.R7;
  m.Hari_R8 = s.R8, m.Hari_Straight_S1 = s.S1, m.Hari_Straight_S2 = s.S2, m.Hari_C1 = s.C1, m.Hari_C2 = s.C2;
  m.Hari_C3 = s.C3, m.Hari_C4 = s.C4, m.Hari_C5 = s.C5, m.Hari_C6 = s.C6, m.Hari_Sita1 = s.Sita1;
  m.Hari_Sita2 = s.Sita2;
}

void Ends(Hari_Module& m) {
  if (!Wrap(Development_Item().shape)) return;
  m.Hari_SetuAllow1 = TyokuSun_W1;
  m.Hari_SetuAllow2 = TyokuSun_W2;
  m.Hari_SetuNo1 = 1;
  m.Hari_SetuNo2 = 2;
  m.Hari_SetuDiff1 = TyokuSun_W1 - FG_Siro[1].FG_W;
  m.Hari_SetuDiff2 = TyokuSun_W2 - FG_Siro[2].FG_W;
  m.Hari_SetuName1 = Development_Joint(1);
  m.Hari_SetuName2 = Development_Joint(2);
}

// A straight at a connection end longer than 0 and shorter than 10 carries no normal seam: the end's
// corners go without ear, unless the ear setting wants one and the joint is a close common-plate joint.
void Short_Ends(const Hari_Module& m) {
  const std::string& t = Tenkai_Shape;
  const auto short_of = [](double v) { return v > 0 && v < 10; };
  bool end1 = false, end2 = false;
  if (t == "ﾊﾘﾏｷ_R") {
    end1 = m.Hari_Rad[1] == 0 && (short_of(m.Hari_Str[1]) || short_of(m.Hari_EndCut1));
    end2 = m.Hari_Rad[4] == 0 && (short_of(m.Hari_Str[4]) || short_of(m.Hari_EndCut2));
  } else if (t == "ﾊﾘﾏｷ_内角") {
    end1 = short_of(m.Hari_Str[1]);
    end2 = short_of(m.Hari_Str[2]);
  } else if (t == "ﾊﾘﾏｷ_両角") {
    end1 = short_of(m.Hari_Str[2]);
    end2 = short_of(m.Hari_Str[5]);
  }
  struct End {
    bool applies;
    const std::string& joint;
    double diff;
    std::size_t e;
  };
  for (const End& e : {End{end1, m.Hari_SetuName1, m.Hari_SetuDiff1, 1}, End{end2, m.Hari_SetuName2, m.Hari_SetuDiff2, 2}}) {
    if (!e.applies) continue;
    const bool close = e.joint == Stored_TFD && e.diff < 10;
    if (Mimi_Set[1] != 2 || close) Corner_RightCut_S[e.e] = -1;
    if ((Mimi_Set[2] != 2 && Mimi_Set[2] != 3) || close) Corner_RightCut_W[e.e] = -1;
  }
}

// Ribs go on a radiused wrap offset on both sides with sloped sides, unless a side has both bends sharp
// behind an end straight.
bool Ribbed(const Hari_Module& m) {
  return Tenkai_Shape == "ﾊﾘﾏｷ_R" && m.Hari_F1 > 0 && m.Hari_F2 > 0 && m.Hari_Sita1 != 90 && m.Hari_Sita2 != 90 &&
         !(m.Hari_R1 == 0 && m.Hari_R2 == 0 && m.Hari_Straight_S1 > 0) &&
         !(m.Hari_R3 == 0 && m.Hari_R4 == 0 && m.Hari_Straight_S2 > 0);
}

// Returns whether ribs were laid out for this item.
bool Ribs(Hari_Module& m, const Size_View& s) {
  m.Hari_RibA.assign(m.Hari_RibA.size(), {});
  m.Hari_RibB.assign(m.Hari_RibB.size(), {});
  bool laid = false;
  if (Rib_Ari == -1 && Ribbed(m)) {
    Hari_R_Ribs(s, m, m.Hari_RibCount);
    laid = true;
  }
  if (Rib_Ari == -1) {
    for (auto* t : {&m.Hari_RibC, &m.Hari_RibD, &m.Hari_RibE, &m.Hari_RibF}) t->assign(t->size(), {});
    for (auto* t : {&HariRib1_Pt1, &HariRib1_Pt2, &HariRib2_Pt1, &HariRib2_Pt2}) t->assign(t->size(), {});
    if (Ribbed(m)) {
      Hari_R_RibSide(s, m, 1, m.Hari_RibCount, 0, 0, 0, 0);
      Hari_R_RibSide(s, m, 2, m.Hari_RibCount, 0, 0, 0, 0);
    }
  }
  return laid;
}

}  // namespace hari_driver_detail

Hari_Module Develop_Hari(const Size_View& s) {
  using namespace hari_driver_detail;
  // Each development works into a module of its own, all of it empty. No development read what the one
  // before left: the end data, the geometry work and the plate edges were emptied first, the rest is
  // written before it is read, and the other-side values of the square-cornered wrap, written only for
  // that shape, are read only by it. Within a development a field an edge does not set keeps the value of
  // the edge before (the single edge work record), as the edge tables rely on.
  Hari_Module m;
  Tenkai_ItemSetup(s);
  Copy_Sizes(m, s);
  Ends(m);

  const std::string& t = Tenkai_Shape;
  const bool R = t == "ﾊﾘﾏｷ_R", Uchi = t == "ﾊﾘﾏｷ_内角";
  if (t == "ﾊﾘﾏｷ_両角") {
    Hari_Geometry_Ryo(m);
    Short_Ends(m);
    for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) {
      m.Hari_SideA = m.Hari_Side == 1 ? m.Hari_F3 : m.Hari_RyoB1;
      m.Hari_SideB = m.Hari_Side == 1 ? m.Hari_F4 : m.Hari_RyoB2;
      Hari_CutKinds(m);
      const auto& o = m.Hari_PlateOut;
      const std::size_t b = m.Hari_Side == 1 ? 4 : 10;
      Hari_Plate_Ryo(m, m.Hari_Side, m.Hari_SideA, m.Hari_SideB, o[b], o[b + 1], o[b + 2], o[b + 3], o[b + 4], o[b + 5]);
    }
    // The side plates: the top plate along line 1 of both wrap plates, the bottom plate along line 2.
    Hari_EdgeTable_Clear();
    // The top plate's edge count per line is the plate's own (Hari_PlateOut(2)).
    Hari_Ryo_Edge_Counts e{.count1 = m.Hari_PlateOut[2]};
    for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) {
      Hari_EdgeTbl_Ryo(m, m.Hari_Side, e);
      m.Hari_PlateOut[2] = e.count1;
    }
    for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) {
      const bool top = m.Hari_Side == 1;
      const int16_t n = m.Hari_PlateOut[2];
      TumaIta_Harimaki(s, {top ? n : e.countA, top ? n : e.countB, m.Hari_W2, m.Hari_W1, m.Hari_Side,
                        top ? e.top1 : e.bot1, top ? e.topMid : e.botMid, top ? e.top2 : e.bot2, m.Hari_SetuAllow1,
                        m.Hari_SetuAllow2, 0});
      Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    }
    if (Outline_Cnt < 0 || Outline_Cnt >= static_cast<double>(Tenkai_List_Size)) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, "Hari_Outline");
    }
    Outline_List[static_cast<std::size_t>(Outline_Cnt)] = Op::List_End;
    Making_Hari(s);
    return m;
  }
  if (R) Hari_Geometry_R(m);
  if (Uchi) Hari_Geometry_Uchi(m);
  Short_Ends(m);
  if (R) Hari_Lengths_R(m);
  if (Uchi) Hari_Lengths_Uchi(m);
  const bool ribs = Ribs(m, s);

  for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) {
    m.Hari_SideA = m.Hari_Side == 1 ? m.Hari_F3 : m.Hari_RyoB1;
    m.Hari_SideB = m.Hari_Side == 1 ? m.Hari_F4 : m.Hari_RyoB2;
    Hari_CutKinds(m);
    if (Development_Item().shape == "ﾊﾘﾏｷ_R" || Development_Item().shape == "ﾊﾘﾏｷ_内角") Hari_Plate(m, m.Hari_Side, m.Hari_RibCount);
  }

  Hari_EdgeTable_Clear();
  for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) {
    const Wrap_Kind kind = Wrap_Kind_Of(Development_Item().shape);
    if (kind == Wrap_Kind::R) Hari_EdgeTbl_R(m, m.Hari_Side, m.Hari_PlateOut[2], m.Hari_PlateOut[3]);
    if (kind == Wrap_Kind::UchiKaku) Hari_EdgeTbl_Uchi(m, m.Hari_Side, m.Hari_PlateOut[2], m.Hari_PlateOut[3]);
  }

  // A side plate draws ribs only when this item laid them out: the count of an earlier item would point at
  // emptied tables.
  const int16_t ribCount = R && ribs ? m.Hari_RibCount : 0;
  for (m.Hari_Side = 1; m.Hari_Side <= 2; ++m.Hari_Side) {
    const int16_t n = m.Hari_PlateOut[m.Hari_Side == 1 ? 2 : 3];
    TumaIta_Harimaki(s, {n, n, m.Hari_W2, m.Hari_W1, m.Hari_Side, 0, 0, 0, m.Hari_SetuAllow1, m.Hari_SetuAllow2,
                      ribCount});
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
  // The part's outline ends here; the count stays on the end mark.
  if (Outline_Cnt < 0 || Outline_Cnt >= static_cast<double>(Tenkai_List_Size)) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Hari_Outline");
  }
  Outline_List[static_cast<std::size_t>(Outline_Cnt)] = Op::List_End;
  Making_Hari(s);
  return m;
}

void Tenkai_Hari(const Size_View& s, int16_t& /*flag*/) { Develop_Hari(s); }

void Register_Tenkai_Hari() {
  Register_Tenkai("Tenkai_Hari", [](Tenkai_Args& a) {
    int16_t flag = 0;
    Tenkai_Hari(a.Sizes, flag);
  });
}

}  // namespace mrx6
