#include "mrx6/development/elbow/elbow.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/elbow/cuts.h"
#include "mrx6/development/elbow/drop_strip.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/elbow/ribs.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

namespace {

bool Is_OutTaper(const std::string& shape) { return shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ"; }
bool Is_InTaper(const std::string& shape) { return shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ" || shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ"; }
// The branches whose outer side plate is always split by length at its middle.
bool Is_SplitBranch(const std::string& name) {
  return name == "２又_R-R" || name == "２又_R-S" || name == "３又";
}


// The connection ends of the piece: end A is where the top and bottom plates begin.
void Piece_Ends_Set() {
  struct End_Row {
    const char* shape;
    int16_t piece;  // 0: any piece
    int16_t a, b;
  };
  static constexpr End_Row rows[] = {
      {"ｴﾙﾎﾞ", 0, 2, 1},          {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 2, 1}, {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 2, 1},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 2, 1},   {"２又_R-S", 0, 2, 1},     {"２又_KR-S", 0, 2, 1},
      {"２又_R-C", 0, 2, 1},       {"２又_R-R", 1, 2, 1},     {"２又_KR-KR", 1, 2, 1},
      {"２又_R-R", 2, 3, 1},       {"２又_KR-KR", 2, 3, 1},   {"３又", 1, 2, 1},
      {"３又", 2, 4, 1},           {"ﾊﾘﾏｷ_分割", 1, 3, 1},    {"ﾊﾘﾏｷ_分割", 3, 2, 4},
  };
  for (const End_Row& r : rows) {
    if (Development_Item().shape != r.shape || (r.piece != 0 && r.piece != Part_Count[1])) continue;
    Erubo_StraightA = End_TyokuSun(r.a);
    Erubo_StraightB = End_TyokuSun(r.b);
    Erubo_EndNo = {r.a, r.b};
    Erubo_StraightNetA = Erubo_StraightA - FG_Siro[static_cast<std::size_t>(r.a)].FG_W;
    Erubo_StraightNetB = Erubo_StraightB - FG_Siro[static_cast<std::size_t>(r.b)].FG_W;
    Erubo_EndKindA = Development_Joint(r.a);
    Erubo_EndKindB = Development_Joint(r.b);
    return;
  }
}

// An inner straight shorter than 10 beside an inner taper leaves no room for an ear at that connection
// corner: it is cut square instead, also where a common-plate (共板) joint's flange takes up the straight.
void Short_Straight_Corners() {
  struct End {
    double taper_leg;
    const std::string& kind;
    double net;
    std::size_t i;
  };
  for (const End& e : {End{Erubo_TaperLegA, Erubo_EndKindA, Erubo_StraightNetA, 1},
                       End{Erubo_TaperLegB, Erubo_EndKindB, Erubo_StraightNetB, 2}}) {
    if (!(e.taper_leg > 0 && e.taper_leg < 10)) continue;
    const bool tfd = e.kind == Stored_TFD && e.net < 10;
    if (Mimi_Set[1] != 2 || tfd) Corner_RightCut_S[e.i] = -1;
    if ((Mimi_Set[2] != 2 && Mimi_Set[2] != 3) || tfd) Corner_RightCut_W[e.i] = -1;
  }
}

void Geometry_Set(const Size_View& s, double& RiOut, double& RoOut, double& LegOut) {
  const std::string& shape = Tenkai_Shape;
  Erubo_LegB = s.F1 - Erubo_StraightB;
  Erubo_LegA = s.F2 - Erubo_StraightA;
  Erubo_TaperLegA = s.S1 > Erubo_StraightA ? s.S1 - Erubo_StraightA : 0;
  Erubo_TaperLegB = s.S2 > Erubo_StraightB ? s.S2 - Erubo_StraightB : 0;
  if (Is_OutTaper(shape)) {
    // A taper leg entered as the whole outer edge of its leg includes the connection straight.
    Erubo_OutTaperLegA = s.W2 + s.F2 == s.C1 ? s.C1 - Erubo_StraightA : s.C1;
    Erubo_OutTaperLegB = s.W1 + s.F1 == s.C2 ? s.C2 - Erubo_StraightB : s.C2;
  } else {
    Erubo_OutTaperLegA = Erubo_OutTaperLegB = 0;
  }
  if (Is_InTaper(shape)) Short_Straight_Corners();

  const double leg = Min_Of(Erubo_LegB, Erubo_LegA);
  Erubo_Ri = Min_Of(leg, s.R1);
  Erubo_Ro = Right_Elbow_Outer_Radius(Erubo_LegB, Erubo_LegA, s.W1, s.W2, s.R2);
  Erubo_OutStraightA = s.W2 + Erubo_LegA - Erubo_Ro - Erubo_OutTaperLegA;
  Erubo_OutStraightB = s.W1 + Erubo_LegB - Erubo_Ro - Erubo_OutTaperLegB;
  Erubo_InStraightA = Is_InTaper(shape) ? Erubo_TaperLegA : Erubo_LegA - Erubo_Ri;
  Erubo_InStraightB = Is_InTaper(shape) ? Erubo_TaperLegB : Erubo_LegB - Erubo_Ri;

  RiOut = Erubo_Ri;
  RoOut = Erubo_Ro;
  if (Development_Item().shape == "２又_R-S") {
    if (Muki_Tate == "横") {
      LegOut = Erubo_OutStraightB + Erubo_StraightB;
    } else if (Muki_Tate == "立上げ" || Muki_Tate == "立下げ") {
      LegOut = s.W1 + Erubo_LegB + Erubo_StraightB;
    }
  } else if (Development_Item().shape == "３又" || Development_Item().shape == "２又_KR-S" || Development_Item().shape == "２又_R-C") {
    LegOut = Erubo_OutStraightB + Erubo_StraightB;
  }

  Erubo_OutArc = PI * Erubo_Ro / 2;
  Erubo_InArc = PI * Erubo_Ri / 2;
  Erubo_OutTaperLen = std::sqrt(Erubo_OutTaperLegB * Erubo_OutTaperLegB + Erubo_OutTaperLegA * Erubo_OutTaperLegA);
  const double ta = Erubo_LegA - Erubo_TaperLegA, tb = Erubo_LegB - Erubo_TaperLegB;
  Erubo_TaperLen = std::sqrt(ta * ta + tb * tb);
  Erubo_TaperAngle = Atn_Deg(ta, tb);
  if (Is_OutTaper(shape)) {
    Erubo_OutLen = Erubo_OutStraightB + Erubo_OutTaperLen + Erubo_OutStraightA;
  } else {
    Erubo_OutLen = Erubo_OutStraightB + (Erubo_Ro > 0 ? Erubo_OutArc : 0) + Erubo_OutStraightA;
  }
  if (Is_InTaper(shape)) {
    Erubo_InLen = Erubo_TaperLen + Erubo_TaperLegA + Erubo_TaperLegB;
  } else {
    Erubo_InLen = Erubo_InStraightB + Erubo_InStraightA + (Erubo_Ri > 0 ? Erubo_InArc : 0);
  }

  // The drop angles: the edge of a dropping plate climbs its drop over its developed length.
  auto slope = [](double len, double drop) { return drop > 0 ? std::atan(len / drop) * 180 / PI : 0.0; };
  Erubo_OutSlopeTop = slope(Erubo_OutLen, std::abs(s.Tenchi_Top));
  Erubo_InSlopeTop = slope(Erubo_InLen, std::abs(s.Tenchi_Top));
  Erubo_OutSlopeBot = slope(Erubo_OutLen, std::abs(s.Tenchi_Bottom));
  Erubo_InSlopeBot = slope(Erubo_InLen, std::abs(s.Tenchi_Bottom));
}

void Ribs_Set(const Size_View& s) {
  // The stations are this item's alone: an elbow without ribs has none, whatever an earlier elbow counted
  // (the side plates are laid by the count, and an earlier elbow refused for its ribs would refuse this one).
  Erubo_RibCount = 0;
  Erubo_RibOut = {};
  Erubo_RibIn = {};
  if (Rib_Ari != -1) return;
  const std::string& shape = Tenkai_Shape;
  const bool hari = Development_Item().shape == "ﾊﾘﾏｷ_分割";
  if (!Is_OutTaper(shape) && Erubo_Ro > 0 && !hari) {
    int16_t count = 0;
    Erubo_RibOut_Set(s, count);
  } else {
    // No outer stations: no rib lines either, rather than a count left from an earlier item.
    Erubo_RibCount = 0;
  }
  if (hari || !(Erubo_Ro > 0)) return;
  if (shape == "ｴﾙﾎﾞ" && Erubo_Ri > 0) {
    Erubo_RibIn_R(Erubo_RibCount);
  } else if (shape != "内ﾃｰﾊﾟｰｴﾙﾎﾞ" && Erubo_Ri == 0) {
    Erubo_RibIn_Kaku(s, Erubo_RibCount);
  } else if (shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    Erubo_RibIn_Taper(Erubo_RibCount);
  }
}

struct Mark_Values {
  double angle = 0, x = 0, y = 0;
};

// The top plate, then the bottom plate, each by the routine of its kind. Returns what the marking places
// on each plate: the end-B direction and middle of a dropping plate, zeros for a flat one.
std::array<Mark_Values, 2> Plates(const Size_View& s) {
  std::array<Mark_Values, 2> marks{};
  Mark_Values last;
  for (int16_t tenchi = 1; tenchi <= 2; ++tenchi) {
    Erubo_TenChi = tenchi;
    const bool top = tenchi == 1;
    Erubo_Drop = top ? s.Tenchi_Top : s.Tenchi_Bottom;
    Erubo_OutSlope = top ? Erubo_OutSlopeTop : Erubo_OutSlopeBot;
    Erubo_InSlope = top ? Erubo_InSlopeTop : Erubo_InSlopeBot;
    Edge_CutKind_Clear();
    Erubo_EdgeCut_Set(s, top ? "Ten" : "Chi");
    const std::string kind = Erubo_Plate_Kind(Tenkai_Shape, s.R1, s.R2, Erubo_Drop);
    Mark_Values m;
    if (kind == "平ｴﾙﾎﾞ") {
      Tenkai_Erubo_Hira(s, Erubo_TenChi);
    } else if (kind == "落ち両R") {
      Tenkai_Erubo_OchiRyoR(s, Erubo_TenChi, m.angle, m.x, m.y);
      last = m;
    } else if (kind == "落ち両角") {
      Tenkai_Erubo_OchiRyoKaku(s, Erubo_TenChi, m.angle, m.x, m.y);
      last = m;
    } else if (kind == "落ち内ﾃｰﾊﾟｰ外R") {
      Tenkai_Erubo_OchiTaperR(s, Erubo_TenChi, m.angle, m.x, m.y);
      last = m;
    } else if (kind == "落ち内角外R") {
      Tenkai_Erubo_OchiKakuR(s, Erubo_TenChi, m.angle, m.x, m.y);
      last = m;
    } else if (kind == "落ち内ﾃｰﾊﾟｰ外角" || kind == "落ち両ﾃｰﾊﾟｰ") {
      Tenkai_Erubo_OchiStrip(s, Erubo_TenChi, m.angle, m.x, m.y);
      last = m;
    } else {
      // Going on without the plate would hand the shop an elbow without its top or bottom.
      throw Tenkai_Error(Tenkai_Msg::Erubo_Plate_Kind, kind);
    }
    if ((top ? s.Tenchi_Top : s.Tenchi_Bottom) != 0) marks[static_cast<std::size_t>(tenchi - 1)] = last;
  }
  return marks;
}

// One segment of a side-plate profile: its developed length and the drop over it.
struct Segment {
  double len;
  bool whole_drop;  // the segment takes the side's whole drop
};

// The profile of the outer or inner side plate as the separate side plates take it, in the order long
// edge 1 runs (from end B to end A).
std::vector<Segment> Side_Segments(const Size_View& s, bool outer) {
  const std::string& shape = Tenkai_Shape;
  if (outer) {
    if (!Is_OutTaper(shape)) {
      if (s.R2 == 0) return {{Erubo_OutStraightB, false}, {Erubo_OutStraightA, false}};
      return {{LSun_Hosei_Out + Erubo_OutLen, true}};
    }
    // The taper reaches the connection straight of a leg when it is entered as the leg's whole outer edge
    // and also when it leaves no outer straight there: either way the side plate has no straight segment
    // of that leg (a segment of length 0 would lay its seam corners twice over and open the plate).
    const bool a_whole = Erubo_OutStraightA <= 0, b_whole = Erubo_OutStraightB <= 0;
    if (a_whole && b_whole) return {{Erubo_OutTaperLen, true}};
    if (a_whole) return {{Erubo_OutStraightB, false}, {Erubo_OutTaperLen, false}};
    if (b_whole) return {{Erubo_OutTaperLen, false}, {Erubo_OutStraightA, false}};
    return {{Erubo_OutStraightB, false}, {Erubo_OutTaperLen, false}, {Erubo_OutStraightA, false}};
  }
  if (!Is_InTaper(shape)) {
    if (s.R1 == 0) return {{Erubo_InStraightB, false}, {Erubo_InStraightA, false}};
    return {{LSun_Hosei_In + Erubo_InLen, true}};
  }
  // A straight part no longer than its connection straight is taken up by it: the inner side plate then
  // has no straight edge of its own there, as when the straight part is 0.
  const bool a = Erubo_TaperLegA > 0, b = Erubo_TaperLegB > 0;
  if (!a && !b) return {{Erubo_TaperLen, true}};
  if (!a) return {{Erubo_InStraightB, false}, {Erubo_TaperLen, false}};
  if (!b) return {{Erubo_TaperLen, false}, {Erubo_InStraightA, false}};
  return {{Erubo_InStraightB, false}, {Erubo_TaperLen, false}, {Erubo_InStraightA, false}};
}

// Lists a profile into the table for the top side (t = 1) and the bottom side (t = 2): the drop over a
// segment is its share of the side's drop along the developed length.
void Profile_List(const Size_View& s, Erubo_Edge_Table& table, const std::vector<Segment>& segs, double angle_top,
                  double angle_bot) {
  Erubo_Edge_Clear(table);
  const double drop[3] = {0, -s.Tenchi_Top, s.Tenchi_Bottom};
  const double sign[3] = {0, s.Tenchi_Top > 0 ? -1.0 : 1.0, s.Tenchi_Bottom > 0 ? 1.0 : -1.0};
  const double angle[3] = {0, angle_top, angle_bot};
  for (std::size_t t = 1; t <= 2; ++t) {
    for (std::size_t k = 1; k <= segs.size(); ++k) {
      const Segment& g = segs[k - 1];
      const double dx = g.whole_drop ? drop[t] : sign[t] * Div_Tan(g.len, angle[t]);
      table[k][t] = {dx, g.len, std::sqrt(g.len * g.len + dx * dx), "", "", 0, 0};
    }
  }
  Erubo_EdgeSegs = static_cast<int16_t>(segs.size());
}

void Separate_Side_Plates(const Size_View& s, double& P1, double& P2) {
  Profile_List(s, Erubo_SotoEdge, Side_Segments(s, true), Erubo_OutSlopeTop, Erubo_OutSlopeBot);
  Erubo_SotoFull = Erubo_OutLen + Erubo_StraightA + Erubo_StraightB;
  Erubo_UchiFull = Erubo_InLen + Erubo_StraightA + Erubo_StraightB;
  auto middle = [] {
    TumaLong_Split[0] = Erubo_OutLen / 2 + Erubo_StraightA;
    TumaLong_Split[1] = Erubo_SotoFull - TumaLong_Split[0];
  };
  if (TumaLong_Split[0] == 0) middle();
  if (Is_SplitBranch(Development_Item().shape) || TumaIta_Bunkatu == 0) {
    TumaIta_Bunkatu = Erubo_SotoFull > Tuma_Set.ﾂﾏ板長さ_1枚取 ? 2 : 1;
  }
  // A split from the window that does not fit this plate (past its end, a rest too short to take a seam,
  // or lengths that do not add up to the plate) gives way to the middle.
  if (Is_SplitBranch(Development_Item().shape) || TumaLong_Split[0] >= Erubo_SotoFull || TumaLong_Split[1] < 40 ||
      TumaLong_Split[0] + TumaLong_Split[1] != Erubo_SotoFull) {
    middle();
  }
  if (TumaIta_Bunkatu == 1) {
    TumaIta_Erubo_R(s, {Erubo_EdgeSegs, s.H1, s.H2, "Soto", Erubo_OutLen, Erubo_OutSlopeTop, Erubo_OutSlopeBot,
                        Erubo_RibCount, Erubo_StraightA, Erubo_StraightB, Erubo_EndNo[0], Erubo_EndNo[1]});
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  } else {
    TumaIta_Erubo_SotoBun(s,
                          {Erubo_EdgeSegs, s.H1, s.H2, "Soto", Erubo_OutLen, Erubo_OutSlopeTop, Erubo_OutSlopeBot,
                           Erubo_RibCount, Erubo_StraightA, Erubo_StraightB, Erubo_EndNo[0], Erubo_EndNo[1]},
                          TumaLong_Split[0], TumaLong_Split[1], P1, P2);
  }
  Profile_List(s, Erubo_UchiEdge, Side_Segments(s, false), Erubo_InSlopeTop, Erubo_InSlopeBot);
  TumaIta_Erubo_R(s, {Erubo_EdgeSegs, s.H1, s.H2, "Uchi", Erubo_InLen, Erubo_InSlopeTop, Erubo_InSlopeBot,
                      Erubo_RibCount, Erubo_StraightA, Erubo_StraightB, Erubo_EndNo[0], Erubo_EndNo[1]});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
}

// The wrap-around strip runs flat along both sides: each side's profile lies straight, one segment over
// a radius, two over a sharp corner; a taper side takes the segments of its separate side plate.
int16_t Guru_Profile(const Size_View& s, Erubo_Edge_Table& table, bool outer) {
  const std::string& shape = Tenkai_Shape;
  std::vector<Segment> segs;
  const bool taper_side = outer ? Is_OutTaper(shape) : Is_InTaper(shape);
  if (taper_side) {
    segs = Side_Segments(s, outer);
  } else if (outer) {
    segs = s.R2 != 0 ? std::vector<Segment>{{Erubo_OutLen, false}}
                     : std::vector<Segment>{{Erubo_OutStraightB, false}, {Erubo_OutStraightA, false}};
  } else {
    segs = s.R1 != 0 ? std::vector<Segment>{{Erubo_InLen, false}}
                     : std::vector<Segment>{{Erubo_InStraightB, false}, {Erubo_InStraightA, false}};
  }
  const double side_len = outer ? Erubo_OutLen : Erubo_InLen;
  double sum = 0;
  bool backwards = false;
  for (const Segment& g : segs) {
    sum += g.len;
    if (g.len < 0) backwards = true;
  }
  if (backwards || std::abs(sum - side_len) > 1e-6) {
    throw Tenkai_Error(Tenkai_Msg::Plate_Open, Tenkai_Shape, sum - side_len, 0.0);
  }
  Erubo_Edge_Clear(table);
  for (std::size_t t = 1; t <= 2; ++t)
    for (std::size_t k = 1; k <= segs.size(); ++k) table[k][t] = {0, segs[k - 1].len, segs[k - 1].len, "", "", 0, 0};
  return static_cast<int16_t>(segs.size());
}

void Guru_Side_Plates(const Size_View& s) {
  Erubo_UchiSegsGuru = Guru_Profile(s, Erubo_UchiEdge, false);
  Erubo_SotoSegsGuru = Guru_Profile(s, Erubo_SotoEdge, true);
  if (TumaIta_Bunkatu == 0) {
    TumaIta_Bunkatu = Erubo_InLen + Erubo_OutLen + s.W1 > Tuma_Set.ﾂﾏ板長さ_1枚取 ? 2 : 1;
  }
  const double h = s.H2;
  switch (TumaIta_Bunkatu) {
    case 1:
      TumaIta_Erubo_Guru1(s, Erubo_UchiSegsGuru, Erubo_SotoSegsGuru, h, h, Erubo_RibCount, Erubo_OutLen, Erubo_InLen);
      break;
    case 2:
      TumaIta_Erubo_Guru2(s, Erubo_UchiSegsGuru, Erubo_SotoSegsGuru, h, h, Erubo_RibCount, Erubo_OutLen, Erubo_InLen);
      break;
    case 3:
      TumaIta_Erubo_Guru3(s, Erubo_UchiSegsGuru, Erubo_SotoSegsGuru, h, h, Erubo_RibCount, Erubo_OutLen, Erubo_InLen);
      break;
    default: break;
  }
}

}  // namespace

std::string Erubo_Plate_Kind(const std::string& shape, double R1, double R2, double drop) {
  if (!(std::abs(drop) > 0)) return "平ｴﾙﾎﾞ";
  if (shape == "ｴﾙﾎﾞ") {
    if (R1 > 0 && R2 > 0) return "落ち両R";
    if (R1 == 0 && R2 == 0) return "落ち両角";
    if (R1 == 0 && R2 > 0) return "落ち内角外R";
  } else if (shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    if (R2 > 0) return "落ち内ﾃｰﾊﾟｰ外R";
    if (R2 == 0) return "落ち内ﾃｰﾊﾟｰ外角";
  } else if (shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    return "落ち両ﾃｰﾊﾟｰ";
  }
  return "平ｴﾙﾎﾞ";
}

void Erubo_Piece_Geometry(const Size_View& s, double& RiOut, double& RoOut, double& LegOut) {
  Piece_SetuEnds_Clear();
  Piece_Ends_Set();
  Geometry_Set(s, RiOut, RoOut, LegOut);
  Ribs_Set(s);
}

void Tenkai_Erubo(const Size_View& s, double& RiOut, double& RoOut, double& LegOut) {
  Tenkai_ItemSetup(s);
  Erubo_Piece_Geometry(s, RiOut, RoOut, LegOut);
  const std::array<Mark_Values, 2> marks = Plates(s);

  const bool guru = Development_Joint(2) == Stored_Close;
  double P1 = 0, P2 = 0;
  if (!guru) {
    Separate_Side_Plates(s, P1, P2);
    const bool whole = TumaIta_Bunkatu == 1;
    if (Making_Erubo) {
      Making_Erubo(s, Erubo_LegB, Erubo_OutLen, Erubo_InLen, Erubo_StraightA, Erubo_StraightB, whole ? 1.0 : 2.0,
                   whole ? 0.0 : P1, whole ? 0.0 : P2, marks[0].angle, marks[1].angle, marks[0].x, marks[0].y,
                   marks[1].x, marks[1].y);
    }
  } else {
    Guru_Side_Plates(s);
    if (TumaIta_Bunkatu >= 1 && TumaIta_Bunkatu <= 3 && Making_Erubo_Guru) {
      Making_Erubo_Guru(s, Erubo_LegB, Erubo_OutLen, Erubo_InLen, Erubo_StraightA, Erubo_StraightB,
                        static_cast<double>(TumaIta_Bunkatu));
    }
  }
}

void Register_Tenkai_Erubo() {
  Register_Tenkai("Tenkai_Erubo", [](Tenkai_Args& a) { Tenkai_Erubo(a.Sizes, a.V[0], a.V[1], a.V[2]); });
}

}  // namespace mrx6
