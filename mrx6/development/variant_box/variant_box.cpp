#include "mrx6/development/variant_box/variant_box.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/variant_box/marking_texts.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

Box_Unit_Data Box_Unit;

void Reset_Box_Unit_State() { Box_Unit = {}; }

// The box correction of the item's seam (BP or 三井; none for another seam) at its plate thickness, as the
// item set-up added it to the sizes: kept in the unit as the seam kind and the value.
double Box_Hosei_Set(Box_Unit_Data& u, std::size_t group, std::size_t row) {
  u.Haze_Type = 0;
  const std::string& seam = Development_Item().seam;
  if (!seam.empty() && seam == Stored_BP) u.Haze_Type = 1;
  if (!seam.empty() && seam == Stored_Pittsburgh) u.Haze_Type = 2;
  const int t = Tenkai_ItaAtsu_Code;
  const std::size_t column = t >= 1 && t <= 8 ? static_cast<std::size_t>(t) : 0;
  return u.Haze_Type == 0 ? 0 : SizeHosei_Box[static_cast<std::size_t>(u.Haze_Type)][group][row][column];
}

double Box_Hosei_Set(Box_Unit_Data& u) {
  u.Box_Hosei1 = Box_Hosei_Set(u, 1, 1);
  return u.Box_Hosei1;
}

void Box_Face_Openings(Kaikou_Face_Rec& r, const Kaikou_Face_Rec& face) {
  r = face;
  Kaikou_Outline(r.Face, 0.0, r.Offset, r.RefX, r.RefY, r.Turn);
}

double Box_Rect_Area(double w, double h) {
  Box_Unit_Data& u = Box_Unit;
  u.Area_X = {};
  u.Area_Y = {};
  u.Area_Cnt = 4;
  u.Area_Y[1] = h, u.Area_X[2] = w, u.Area_Y[3] = -h, u.Area_X[4] = -w;
  u.Area_Poly = Polygon_Area(u.Area_X, u.Area_Y, u.Area_Cnt) / 1000000;
  return u.Area_Poly;
}

void Split_Face_Openings(int16_t face, double joint, bool first, double offset) {
  auto& placed = Kaikou_PosTable[static_cast<std::size_t>(face)];
  placed = {};
  const auto& row = Kaikou_List[static_cast<std::size_t>(face)];
  for (std::size_t n = 0; n < row.size(); ++n) {
    const Kaikou_Rec& e = row[n];
    if (e.Men != face) continue;
    const double lo = e.X2 - e.W / 2, hi = e.X2 + e.W / 2;
    if (lo < joint && hi > joint) {
      throw Tenkai_Error(Tenkai_Msg::Opening_Across_Joint, static_cast<int>(n + 1), static_cast<int>(face), e.Keijyou,
                         e.X2, e.W);
    }
    if ((hi <= joint) == first) placed[n] = Kaikou_Pos_Rec(e.Y2, offset + e.X2);
  }
  Kaikou_Outline_Pos(face, 2, 2, -1);
  placed = {};
}

namespace {

// A corner radius the box correction c has taken below 0 leaves no band to cut.
void Band_Radii_Check(const Box_Unit_Data& u, double c) {
  const std::pair<const char*, double> radii[] = {{"R1", u.Box_R1}, {"R2", u.Box_R2}};
  for (const auto& [name, r] : radii)
    if (r < 0) throw Tenkai_Error(Tenkai_Msg::Box_Radius_Negative, Tenkai_Shape, name, c, r);
}

}  // namespace

namespace hbox_u {

constexpr const char* Cut_Slope = Edge_Cut_Slope;
constexpr const char* Cut_V = Edge_Cut_V;
constexpr const char* Cut_Corner = Edge_Cut_Corner;

// The opening faces of the band: the C1 top, the C3 top, the F3 side, the bottom and the W1 side. The
// valley carries none.
constexpr int16_t Face_C1 = 7, Face_C3 = 6, Face_F3 = 4, Face_Bottom = 5, Face_W1 = 3;

// ---- Seam edges of the band plates.

enum class Form { Plain, R, RB };
// One seam edge: its cuts at the start and at the end (in the direction it runs), its seam kind and the
// form it is drawn in, with the unseamed lengths at its start and end for the record forms.
struct Edge {
  const char* cut_s;
  const char* cut_e;
  std::string seam;
  Form form = Form::Plain;
  double a = 0, b = 0;
};

void Draw(double dx, double dy, const Edge& e, double len) {
  switch (e.form) {
    case Form::Plain:
      Haze_Edge(dx, dy, e.cut_s, e.cut_e, e.seam, len);
      break;
    case Form::R:
      Haze_EdgeR(dx, dy, e.cut_s, e.cut_e, e.seam, len, e.a, e.b);
      break;
    case Form::RB:
      Haze_EdgeR_Box(dx, dy, e.cut_s, e.cut_e, e.seam, len, e.a, e.b);
      break;
  }
}

int16_t Nuki_Pattern() { return Tuma_Set.Boxハゼ抜きパターン; }
// Pattern 2 ("Ｂﾊﾟﾀｰﾝ") also keeps the overlap-avoiding lengths on the sides next to a plate end; patterns
// 1 and 2 leave the plate ends unseamed at their corners.
bool Pattern_B() { return Nuki_Pattern() == 2; }
bool Pattern_AB() { return Nuki_Pattern() == 1 || Nuki_Pattern() == 2; }

Edge With(Edge e, bool on, Form form, double a, double b) {
  if (on) {
    e.form = form;
    e.a = a;
    e.b = b;
  }
  return e;
}

// An end edge across the plate with slope cuts, unseamed at both corners under patterns 1 and 2 when the
// table gives it a record form.
Edge End_Edge(const std::string& seam, Form form, double nuki) {
  return With(Edge{Cut_Slope, Cut_Slope, seam}, form != Form::Plain && Pattern_AB(), form, nuki, nuki);
}

// A side edge of a band plate: the segment k, whether it is the plate's first and last segment, and
// whether it runs up (from the plate's start end) or down.
using Side_Rule = std::function<Edge(int16_t k, bool first, bool last, bool up)>;

// Sides whose unseamed ends lie at the plate's ends only: nkStart at the start end, nkTop at the top end,
// under pattern 2. fold_cuts: V notches where two segments of the plate meet, square cuts at the plate's
// ends; otherwise `cut` at both ends of every side.
Side_Rule End_Sides(bool fold_cuts, const char* cut, double nkStart, double nkTop) {
  const std::string seam = Box_Unit.BoxHontaiHaze_W;
  return [=](int16_t, bool first, bool last, bool up) {
    const bool at_start = up ? first : last, at_end = up ? last : first;
    Edge e{fold_cuts ? (at_start ? Edge_Cut_Square : Cut_V) : cut, fold_cuts ? (at_end ? Edge_Cut_Square : Cut_V) : cut, seam};
    const double a = up ? (first ? nkStart : 0) : (last ? nkTop : 0);
    const double b = up ? (last ? nkTop : 0) : (first ? nkStart : 0);
    return With(e, Pattern_B() && (first || last), Form::RB, a, b);
  };
}

// The sides of the plate that runs down to the middle of a split bottom: the overlap-avoiding length at
// its start end only, the joint in the middle left seamed to its end.
Side_Rule Right_Half_Sides(double nk) {
  const std::string seam = Box_Unit.BoxHontaiHaze_W;
  return [=](int16_t, bool first, bool last, bool up) {
    Edge e{Cut_Slope, Cut_Slope, seam};
    if (up && first) return With(e, Pattern_B(), Form::RB, nk, 0);
    if (up && last) return With(e, Pattern_B(), Form::RB, 0, 0);
    if (!up && first) return With(e, Pattern_B(), Form::RB, 0, nk);
    return e;
  };
}

// The sides of the plate that starts in the middle of a split bottom: the overlap-avoiding length at its
// top end only.
Side_Rule Left_Half_Sides(double nk) {
  const std::string seam = Box_Unit.BoxHontaiHaze_W;
  return [=](int16_t, bool first, bool last, bool up) {
    Edge e{Cut_Slope, Cut_Slope, seam};
    if (up && first) return With(e, Pattern_B(), Form::RB, 0, last ? nk : 0);
    if (up && last) return With(e, Pattern_B(), Form::RB, 0, nk);
    if (!up && last) return With(e, Pattern_B(), Form::RB, nk, 0);
    if (!up && first) return With(e, Pattern_B(), Form::RB, 0, 0);
    return e;
  };
}

// ---- Band plates.

struct Band_Plate {
  int16_t plate;          // the plate's number in the part
  int16_t first, last;    // its segments of the band table
  std::function<void()> openings;
  Side_Rule side;
  Edge top, bottom;
  double tunagi;          // the joining-seam strip term, m²
};

// Record idx of the opening faces, handed to the opening drawer at the y origin `offset`.
void Face_Openings(int16_t idx, int16_t face, int16_t refX, int16_t refY, double offset, int16_t turn) {
  Box_Face_Openings(Box_Unit.Kaikou_Faces[static_cast<std::size_t>(idx)], {face, refX, refY, offset, turn});
}

// The bottom's openings on one half of a bottom split at its middle, measured along the band from the
// start of the bottom's straight part (its X from reference edge 2); `offset` is where that start lies
// on the plate.
void Bottom_Half_Openings(bool right_half, double offset) {
  Box_Unit.Kaikou_Faces[4] = {Face_Bottom, 2, 2, offset, -1};
  Split_Face_Openings(Face_Bottom, Box_Unit.U_HalfL_R2, right_half, offset);
}

// Ends the plate's inner shape; the plates of the box have no rib or fold lines, so their groups stay empty.
void Plate_Lists_End() {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
}

void Area_Add(double dx, double dy) {
  Box_Unit_Data& u = Box_Unit;
  ++u.Area_Cnt;
  u.Area_X[static_cast<std::size_t>(u.Area_Cnt)] = dx;
  u.Area_Y[static_cast<std::size_t>(u.Area_Cnt)] = dy;
}

// One band plate at the part origin: x across the plate (0 to H1), y along the band from the start of its
// first segment. A segment of no length is left out, so the fold lines and the plate's end segments are
// those of the segments it has.
void Band_Plate_Write(const Band_Plate& bp) {
  Box_Unit_Data& u = Box_Unit;
  const double H = u.Box_H1;
  std::vector<int16_t> segs;
  for (int16_t k = bp.first; k <= bp.last; ++k)
    if (u.Tuma_Len[static_cast<std::size_t>(k)] > 0) segs.push_back(k);
  const auto len = [&](int16_t k) { return u.Tuma_Len[static_cast<std::size_t>(k)]; };
  const std::size_t n = segs.size();

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (bp.openings) bp.openings();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
  for (std::size_t i = 0; i < n; ++i) Draw(0, len(segs[i]), bp.side(segs[i], i == 0, i + 1 == n, true), len(segs[i]));
  Edge_Flag = 3072;
  Draw(H, 0, bp.top, H);
  Edge_Flag = 0;
  for (std::size_t i = n; i-- > 0;) Draw(0, -len(segs[i]), bp.side(segs[i], i == 0, i + 1 == n, false), len(segs[i]));
  Edge_Flag = 3072;
  Draw(-H, 0, bp.bottom, H);
  Edge_Flag = 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The folds between segments are drawn across the plate and stepped back without drawing.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  for (std::size_t i = 0; i < n; ++i) {
    Kei_Move(0, len(segs[i]));
    if (i + 1 < n) {
      Kei_Across(H);
    }
  }
  Kei_Move(H, 0);
  for (std::size_t i = n; i-- > 0;) Kei_Move(0, -len(segs[i]));
  Kei_Move(-H, 0);
  Plate_Lists_End();

  u.Area_Cnt = 0;
  for (std::size_t i = 0; i < n; ++i) Area_Add(0, len(segs[i]));
  Area_Add(H, 0);
  for (std::size_t i = n; i-- > 0;) Area_Add(0, -len(segs[i]));
  Area_Add(-H, 0);
  u.Area_Poly = Polygon_Area(u.Area_X, u.Area_Y, u.Area_Cnt) / 1000000;
  u.Area_Tunagi = bp.tunagi;
  Plate_Area(bp.plate) = u.Area_Tunagi + u.Area_Poly;
}

// The joining strips of a band plate with a joining seam at each end, single and double, m².
double Tunagi_Both() { return (TunagiHazeSiro_S * Box_Unit.Box_H1 + TunagiHazeSiro_W * Box_Unit.Box_H1) / 1000000; }

// The end edges of the band plates of kinds 1 to 3: a single joining seam at the top and a double one at
// the bottom, so that where two plates meet one of each lies against the other.
Edge Top_Join(Form form = Form::R) { return End_Edge(Box_Unit.BoxTunagiHaze_S, form, Box_Unit.Nuki_S); }
Edge Bottom_Join(Form form = Form::RB) { return End_Edge(Box_Unit.BoxTunagiHaze_W, form, Box_Unit.Nuki_W); }

// Band plate p of kinds 1 to 3 over segments first to last with folds cut by V notches.
Band_Plate Fold_Plate(int16_t p, int16_t first, int16_t last, std::function<void()> openings) {
  const Box_Unit_Data& u = Box_Unit;
  return {p, first, last, std::move(openings), End_Sides(true, nullptr, u.Nuki_Kasane_W, u.Nuki_Kasane_S), Top_Join(),
          Bottom_Join(), Tunagi_Both()};
}

// The top of the box (C1, F1, C2, F2, C3) as one plate 3, the C1 and C3 tops carrying their openings.
void Top_Plate() {
  const Box_Unit_Data& u = Box_Unit;
  Band_Plate_Write(Fold_Plate(3, 1, 5, [&] {
    Face_Openings(1, Face_C1, 2, 2, 0, -1);
    Face_Openings(2, Face_C3, 2, 2, u.Box_C1 + u.Box_F1 + u.Box_C2 + u.Box_F2, -1);
  }));
}

// Where the straight part of the F3 side ends and the bottom's begins, from the start of the F3 side.
double Bottom_Start_From_F3() {
  const Box_Unit_Data& u = Box_Unit;
  return u.Box_R2 > 0 ? u.U_F3R2 + u.Arc_R2 : u.Box_F3;
}

// The openings of the F3 side, the bottom and the W1 side on a plate that starts with the F3 side at
// `at`: each face's openings start where its straight part begins.
void Lower_Openings(double at) {
  const Box_Unit_Data& u = Box_Unit;
  const double bottom = at + Bottom_Start_From_F3();
  Face_Openings(3, Face_F3, 1, 2, at, 0);
  Face_Openings(4, Face_Bottom, 2, 2, bottom, -1);
  Face_Openings(5, Face_W1, 2, 1, bottom + u.U_Bottom + u.Arc_R1, 0);
}

// Where the W1 side's straight part begins on a plate that starts in the middle of the bottom.
double W1_Start_From_Middle() {
  const Box_Unit_Data& u = Box_Unit;
  return u.Box_R1 > 0 ? u.Arc_R1 + u.U_HalfL_R1 : u.U_HalfL_R1;
}

void Tuma_Add(double len) {
  Box_Unit_Data& u = Box_Unit;
  ++u.Tuma_Cnt;
  const auto c = static_cast<std::size_t>(u.Tuma_Cnt);
  u.Tuma_Len[c] = len;
  u.Tuma_Pos[c] = u.Tuma_Pos[c - 1] + len;
}

// The band table rebuilt with the bottom cut at its middle: the first plate of the lower band runs from
// the C3/F3 corner to the middle, the second from the middle to the W1/C1 corner. Returns the last
// segment of the first.
int16_t Split_Bottom_Table() {
  Box_Unit_Data& u = Box_Unit;
  u.Tuma_Len = {};
  u.Tuma_Pos = {};
  u.Tuma_Cnt = 0;
  for (double s : {u.Box_C1, u.Box_F1, u.Box_C2, u.Box_F2, u.Box_C3}) Tuma_Add(s);
  if (u.Box_R2 > 0 && u.Box_R1 == 0) {
    Tuma_Add(u.U_F3R2 + u.Arc_R2 + u.U_HalfL_R2);
    Tuma_Add(u.U_HalfL_R1);
    Tuma_Add(u.Box_W1);
    return 6;
  }
  if (u.Box_R2 == 0 && u.Box_R1 > 0) {
    Tuma_Add(u.Box_F3);
    Tuma_Add(u.U_HalfL_R2);
    Tuma_Add(u.Arc_R1 + u.U_HalfL_R1 + u.U_W1R1);
    return 7;
  }
  Tuma_Add(u.U_F3R2 + u.Arc_R2 + u.U_HalfL_R2);
  Tuma_Add(u.Arc_R1 + u.U_HalfL_R1 + u.U_W1R1);
  return 6;
}

// The far ends of the two plates of a bottom split at its middle, which the plate takings give apart: the
// start end of the plate that runs down to the middle with its joining term, the overlap-avoiding length
// and the top end of the plate that starts there.
struct Split_Ends {
  Edge right_bottom;
  double right_tunagi;
  double left_nk;
  Edge left_top;
};

// Plate `plate` from the C3/F3 corner down the right column to the middle of the bottom (segments 6 to
// last), and the next from the middle up to the W1/C1 corner. The joint in the middle is a single joining
// seam against a double one, neither unseamed.
void Split_Bottom_Plates(int16_t plate, int16_t last, const Split_Ends& e) {
  const Box_Unit_Data& u = Box_Unit;
  Band_Plate_Write({plate, 6, last,
                    [] {
                      Face_Openings(3, Face_F3, 1, 2, 0, 0);
                      Bottom_Half_Openings(true, Bottom_Start_From_F3());
                    },
                    Right_Half_Sides(u.Nuki_Kasane_W), Top_Join(Form::Plain), e.right_bottom, e.right_tunagi});
  Band_Plate_Write({static_cast<int16_t>(plate + 1), static_cast<int16_t>(last + 1), u.Tuma_Cnt,
                    [&] {
                      Bottom_Half_Openings(false, -u.U_HalfL_R2);
                      Face_Openings(5, Face_W1, 2, 1, W1_Start_From_Middle(), 0);
                    },
                    Left_Half_Sides(e.left_nk), e.left_top, Bottom_Join(Form::Plain), Tunagi_Both()});
}

// ---- Face plates.

// The U profile of face p as its contour runs from the top-left corner, clockwise: plate 1 is the mirror
// image of the entered figure (the right column first), plate 2 as entered.
struct Face_Profile {
  double Ca, Fa, Cb, Fb, Cc, Hb, Rb, Bot, Ra, Ha, Y0;
};

Face_Profile Face_Of(int16_t p) {
  const Box_Unit_Data& u = Box_Unit;
  const double bot = u.Box_L1 - u.Box_R1 - u.Box_R2;
  const double left = u.Box_W1 - u.Box_R1, right = u.Box_F4 + u.Box_F2 - u.Box_R2;
  if (p == 1) return {u.Box_C3, u.Box_F2, u.Box_C2, u.Box_F1, u.Box_C1, left, u.Box_R1, bot, u.Box_R2, right, u.Box_F4 + u.Box_F2};
  return {u.Box_C1, u.Box_F1, u.Box_C2, u.Box_F2, u.Box_C3, right, u.Box_R2, bot, u.Box_R1, left, u.Box_W1};
}

// A face edge of no length is left out.
void Face_Edge(double dx, double dy, const std::string& cs, const std::string& ce, const std::string& seam, double len) {
  if (len > 0) Haze_Edge(dx, dy, cs, ce, seam, len);
}
void Face_Kei(double dx, double dy) {
  if (dx != 0 || dy != 0) Kei_Move(dx, dy);
}

// A column top: under plate taking 4 the band meets it with a double body seam, unseamed at both ends.
void Column_Top(double c) {
  const Box_Unit_Data& u = Box_Unit;
  if (!(c > 0)) return;
  if (Box_ItaTori == 4) {
    Haze_EdgeR(c, 0, Cut_Slope, Cut_Slope, u.BoxHontaiHaze_W, c, u.Nuki_W, u.Nuki_W);
  } else {
    Haze_Edge(c, 0, Cut_Corner, Cut_Corner, u.BoxHontaiHaze_S, c);
  }
}

// The corner segment between an arc of 90 degrees and its chord, m², to 5 decimals.
double Corner_Segment(double r) { return r > 0 ? Round_Off(Segment_Area(r, 90, r, r) / 1000000, -5) : 0; }

void Face_Plate(int16_t p) {
  Box_Unit_Data& u = Box_Unit;
  u.Face_Loop = p;
  const Face_Profile f = Face_Of(p);
  u.Face_Cut_A = f.Ra > 0 ? Edge_Cut_None : Cut_Corner;
  u.Face_Cut_B = f.Rb > 0 ? Edge_Cut_None : Cut_Corner;
  const std::string& S = u.BoxHontaiHaze_S;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(p, -2 * ItaAtsu_Hosei2, 0, 2, 1, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, f.Y0});
  Edge_Angle1 = Edge_Angle2 = 180;
  Edge_Flag = 3072;
  Column_Top(f.Ca);
  Edge_Flag = 0;
  Edge_Angle1 = Edge_Angle2 = 90;
  Face_Edge(0, -f.Fa, Cut_Corner, Cut_Slope, S, f.Fa);
  Face_Edge(f.Cb, 0, Cut_Slope, Cut_Slope, S, f.Cb);
  Face_Edge(0, f.Fb, Cut_Slope, Cut_Corner, S, f.Fb);
  Edge_Angle1 = Edge_Angle2 = 180;
  Edge_Flag = 3072;
  Column_Top(f.Cc);
  Edge_Flag = 0;
  Face_Edge(0, -f.Hb, Cut_Corner, u.Face_Cut_B, S, f.Hb);
  // An arc as long as its column (no straight beside it) meets the column top directly: the corner step
  // the straight would have cut out to the arc's allowance is laid alone, or the arc, and all after it,
  // lies the allowance inwards and the plate misses its start by it.
  if (f.Rb > 0 && !(f.Hb > 0)) Outline_Add(BoxHazeSiro_S, 0, 4096);
  if (f.Rb > 0) Haze_Arc(-f.Rb, 0, -f.Rb, -f.Rb, u.Face_Cut_B, u.Face_Cut_B, "3", 360, 270);
  Face_Edge(-f.Bot, 0, u.Face_Cut_B, u.Face_Cut_A, S, f.Bot);
  if (f.Ra > 0) Haze_Arc(0, f.Ra, -f.Ra, f.Ra, u.Face_Cut_A, u.Face_Cut_A, "3", 270, 180);
  Face_Edge(0, f.Ha, u.Face_Cut_A, Cut_Corner, S, f.Ha);
  if (f.Ra > 0 && !(f.Ha > 0)) Outline_Add(BoxHazeSiro_S, 0, 4096);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net contour, a quarter arc by its chord (dx, dy) and its centre (cx, cy) from its start: drawn as
  // the inner shape, and as the chord polygon of the area, to which the two circular segments are added.
  struct Step {
    double dx, dy, cx, cy;
    bool arc;
  };
  std::vector<Step> steps{{f.Ca, 0, 0, 0, false}, {0, -f.Fa, 0, 0, false}, {f.Cb, 0, 0, 0, false},
                          {0, f.Fb, 0, 0, false}, {f.Cc, 0, 0, 0, false}, {0, -f.Hb, 0, 0, false}};
  if (f.Rb > 0) steps.push_back({-f.Rb, -f.Rb, -f.Rb, 0, true});
  steps.push_back({-f.Bot, 0, 0, 0, false});
  if (f.Ra > 0) steps.push_back({-f.Ra, f.Ra, 0, f.Ra, true});
  steps.push_back({0, f.Ha, 0, 0, false});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, f.Y0});
  for (const Step& st : steps) {
    if (st.arc) {
      Arc_Edge(st.cx, st.cy, st.dx, st.dy, "3");
    } else {
      Face_Kei(st.dx, st.dy);
    }
  }
  Plate_Lists_End();

  u.Area_Cnt = 0;
  for (const Step& st : steps) Area_Add(st.dx, st.dy);
  u.Area_Poly = Polygon_Area(u.Area_X, u.Area_Y, u.Area_Cnt) / 1000000;
  u.Area_SegA = Corner_Segment(f.Ra);
  u.Area_SegB = Corner_Segment(f.Rb);
  Plate_Area(p) = u.Area_SegA + u.Area_Poly + u.Area_SegB;
}

// ---- The entry's steps.

void Size_Copy(const Size_View& sizes) {
  Box_Unit_Data& u = Box_Unit;
  u.Box_W1 = sizes.W1;
  u.Box_H1 = sizes.H1;
  u.Box_F1 = sizes.F1;
  u.Box_F2 = sizes.F2;
  u.Box_F3 = sizes.F3;
  u.Box_F4 = sizes.F4;
  u.Box_L1 = sizes.L1;
  u.Box_R1 = sizes.R1;
  u.Box_R2 = sizes.R2;
  u.Box_C1 = sizes.C1;
  u.Box_C2 = sizes.C2;
  u.Box_C3 = sizes.C3;
  u.BoxHontaiHaze_S = Box_Body_S;
  u.BoxHontaiHaze_W = Box_Body_W;
  u.BoxTunagiHaze_S = Box_Join_S;
  u.BoxTunagiHaze_W = Box_Join_W;
}

// The unseamed lengths of the seam-omission pattern: none without both end-plate allowances, and none
// for "なし" or a pattern never set.
void Nuki_Set() {
  Box_Unit_Data& u = Box_Unit;
  Tuma_HazeNuki_Lengths_Of(Nuki_Pattern(), u.Nuki_W, u.Nuki_Kasane_W, u.Nuki_S, u.Nuki_Kasane_S);
}

// The band is laid on the profile moved inwards by half the box correction on every side: the item
// set-up has added the correction to these sizes of a BP or 三井 item, so the band follows the profile as
// entered. A radius the correction takes below 0 leaves no band to cut.
void Box_Correction() {
  Box_Unit_Data& u = Box_Unit;
  const double c = Box_Hosei_Set(u);
  for (double* v : {&u.Box_W1, &u.Box_C1, &u.Box_C3, &u.Box_F3, &u.Box_F4, &u.Box_L1}) *v -= c;
  u.Box_C2 += c;
  if (u.Box_R1 > 0) u.Box_R1 -= c / 2;
  if (u.Box_R2 > 0) u.Box_R2 -= c / 2;
  Band_Radii_Check(u, c);
}

void Profile_Values() {
  Box_Unit_Data& u = Box_Unit;
  u.Arc_R1 = Arc_Len(u.Box_R1, 90);
  u.Arc_R2 = Arc_Len(u.Box_R2, 90);
  u.U_W1R1 = u.Box_W1 - u.Box_R1;
  u.U_F3R2 = u.Box_F3 - u.Box_R2;
  u.U_Bottom = u.Box_L1 - u.Box_R1 - u.Box_R2;
  u.U_HalfL = u.Box_L1 / 2;
  u.U_HalfL_R2 = u.U_HalfL - u.Box_R2;
  u.U_HalfL_R1 = u.U_HalfL - u.Box_R1;
}

// The band's segments round the profile; a rounded corner is never a fold, so the sides it joins make
// one segment.
void Band_Table() {
  Box_Unit_Data& u = Box_Unit;
  for (double s : {u.Box_C1, u.Box_F1, u.Box_C2, u.Box_F2, u.Box_C3}) Tuma_Add(s);
  if (u.Box_R2 == 0 && u.Box_R1 == 0) {
    Tuma_Add(u.Box_F3);
    Tuma_Add(u.Box_L1);
    Tuma_Add(u.Box_W1);
  } else if (u.Box_R2 > 0 && u.Box_R1 == 0) {
    Tuma_Add(u.U_F3R2 + u.Arc_R2 + u.U_Bottom);
    Tuma_Add(u.Box_W1);
  } else if (u.Box_R2 == 0 && u.Box_R1 > 0) {
    Tuma_Add(u.Box_F3);
    Tuma_Add(u.U_Bottom + u.Arc_R1 + u.U_W1R1);
  } else {
    Tuma_Add(u.U_F3R2 + u.Arc_R2 + u.U_Bottom + u.Arc_R1 + u.U_W1R1);
  }
  u.Tuma_Total = u.Box_C1 + u.Box_F1 + u.Box_C2 + u.Box_F2 + u.Box_C3 + u.U_F3R2 + u.Arc_R2 + u.U_Bottom + u.Arc_R1 +
                 u.U_W1R1;
}

// A plate taking not yet chosen is chosen by the band length and kept for the item; five or six plates
// are only ever chosen by hand.
void Plate_Taking_Choose() {
  if (Box_ItaTori != 0) return;
  const double total = Box_Unit.Tuma_Total;
  Box_ItaTori = total <= TumaHago_Set.ﾂﾏ板長さ_1枚取 ? 1 : total <= TumaHago_Set.ﾂﾏ板長さ_2枚取 ? 2 : 3;
}

bool Rounded() { return Box_Unit.Box_R1 != 0 || Box_Unit.Box_R2 != 0; }

}  // namespace hbox_u

using namespace hbox_u;

void Tenkai_HBoxU_Tuma1() {
  const Box_Unit_Data& u = Box_Unit;
  Band_Plate_Write(Fold_Plate(3, 1, u.Tuma_Cnt, [&] {
    const double c3 = u.Box_C1 + u.Box_F1 + u.Box_C2 + u.Box_F2;
    Face_Openings(1, Face_C1, 2, 2, 0, -1);
    Face_Openings(2, Face_C3, 2, 2, c3, -1);
    Lower_Openings(c3 + u.Box_C3);
  }));
}

void Tenkai_HBoxU_Tuma2() {
  Top_Plate();
  Band_Plate_Write(Fold_Plate(4, 6, Box_Unit.Tuma_Cnt, [] { Lower_Openings(0); }));
}

void Tenkai_HBoxU_Tuma34R() {
  const Box_Unit_Data& u = Box_Unit;
  const int16_t N = Split_Bottom_Table();
  Top_Plate();
  Split_Bottom_Plates(4, N, {Bottom_Join(), Tunagi_Both(), u.Nuki_Kasane_S, Top_Join()});
}

void Tenkai_HBoxU_Tuma34() {
  Top_Plate();
  Band_Plate_Write(Fold_Plate(4, 6, 6, [] { Face_Openings(3, Face_F3, 1, 2, 0, 0); }));
  Band_Plate_Write(Fold_Plate(5, 7, 7, [] { Face_Openings(4, Face_Bottom, 2, 2, 0, -1); }));
  Band_Plate_Write(Fold_Plate(6, 8, 8, [] { Face_Openings(5, Face_W1, 2, 1, 0, 0); }));
}

namespace hbox_u {

// The C1 top, the valley and the C3 top as three plates, the column tops seamed to the faces with single
// body seams all round. The two tops are twins and take the valley plate's joining term alike, so that no
// area of theirs depends on what an earlier plate left.
void Top_Plates_Apart() {
  const Box_Unit_Data& u = Box_Unit;
  const Edge corner{Cut_Corner, Cut_Corner, u.BoxHontaiHaze_S};
  const Side_Rule plain = [c = corner](int16_t, bool, bool, bool) { return c; };
  const double valley_join = 2 * TunagiHazeSiro_W * u.Box_H1 / 1000000;
  Band_Plate_Write({3, 1, 1, [] { Face_Openings(1, Face_C1, 2, 2, 0, -1); }, plain, corner, corner, valley_join});
  Band_Plate_Write({4, 2, 4, nullptr, End_Sides(false, Cut_Slope, u.Nuki_Kasane_W, u.Nuki_Kasane_W),
                    End_Edge(u.BoxHontaiHaze_W, Form::R, u.Nuki_W), End_Edge(u.BoxHontaiHaze_W, Form::RB, u.Nuki_W),
                    valley_join});
  Band_Plate_Write({5, 5, 5, [] { Face_Openings(2, Face_C3, 2, 2, 0, -1); }, plain, corner, corner, valley_join});
}

}  // namespace hbox_u

void Box_Nuki_Set() { hbox_u::Nuki_Set(); }

void Tenkai_HBoxU_Tuma56R() {
  const Box_Unit_Data& u = Box_Unit;
  const int16_t last6 = Split_Bottom_Table();
  Top_Plates_Apart();
  Split_Bottom_Plates(6, last6, {End_Edge(u.BoxHontaiHaze_W, Form::RB, u.Nuki_W), TunagiHazeSiro_S * u.Box_H1 / 1000000,
                                 u.Nuki_Kasane_W, End_Edge(u.BoxHontaiHaze_W, Form::R, u.Nuki_W)});
}

void Tenkai_HBoxU_Tuma56() {
  const Box_Unit_Data& u = Box_Unit;
  Top_Plates_Apart();
  const Edge top_join = End_Edge(u.BoxTunagiHaze_S, Form::R, u.Nuki_S);
  const Edge bottom_join = End_Edge(u.BoxTunagiHaze_W, Form::RB, u.Nuki_W);
  Band_Plate_Write({6, 6, 6, [] { Face_Openings(3, Face_F3, 1, 2, 0, 0); },
                    End_Sides(false, Cut_Slope, u.Nuki_Kasane_W, u.Nuki_Kasane_S), top_join,
                    End_Edge(u.BoxHontaiHaze_W, Form::RB, u.Nuki_W), Tunagi_Both()});
  Band_Plate_Write({7, 7, 7, [] { Face_Openings(4, Face_Bottom, 2, 2, 0, -1); },
                    End_Sides(false, Edge_Cut_Square, u.Nuki_Kasane_W, u.Nuki_Kasane_S), top_join, bottom_join, Tunagi_Both()});
  Band_Plate_Write({8, 8, 8, [] { Face_Openings(5, Face_W1, 2, 1, 0, 0); },
                    End_Sides(false, Cut_Slope, u.Nuki_Kasane_W, u.Nuki_Kasane_W),
                    End_Edge(u.BoxHontaiHaze_W, Form::R, u.Nuki_W), bottom_join, Tunagi_Both()});
}

void Tenkai_HBox_U(const Size_View& sizes) {
  // The buttons of the development window give 1 to 4 and a new item 0; a taking of another box shape
  // would leave the faces without their band.
  if (Box_ItaTori < 0 || Box_ItaTori > 4) throw Tenkai_Error(Tenkai_Msg::Plate_Taking_None, Tenkai_Shape, Box_ItaTori);
  Reset_Box_Unit_State();
  Tenkai_ItemSetup(sizes);
  Size_Copy(sizes);
  Nuki_Set();
  Face_Plate(1);
  Face_Plate(2);
  Box_Correction();
  Profile_Values();
  Band_Table();
  Plate_Taking_Choose();
  switch (Box_ItaTori) {
    case 1:
      Tenkai_HBoxU_Tuma1();
      break;
    case 2:
      Tenkai_HBoxU_Tuma2();
      break;
    case 3:
      if (Rounded()) {
        Tenkai_HBoxU_Tuma34R();
      } else {
        Tenkai_HBoxU_Tuma34();
      }
      break;
    case 4:
      if (Rounded()) {
        Tenkai_HBoxU_Tuma56R();
      } else {
        Tenkai_HBoxU_Tuma56();
      }
      break;
    default:
      break;
  }
  Making_HenkeiBoxU(sizes);
}

// ---- The L box: two L-shaped faces and the band round the L profile.

namespace hbox_l {

using namespace hbox_u;

// The opening faces of the band: the C1 top, the F2 end, the bottom and the W1 side; the inner sides
// carry none.
constexpr int16_t Face_C1 = 6, Face_F2 = 4, Face_L1 = 5, Face_W1 = 3;

void Size_Copy(const Size_View& sizes) {
  const Size_View& s = sizes;
  Box_Unit_Data& u = Box_Unit;
  u.Box_W1 = s.W1, u.Box_H1 = s.H1, u.Box_L1 = s.L1, u.Box_F1 = s.F1, u.Box_F2 = s.F2;
  u.Box_C1 = s.C1, u.Box_C2 = s.C2, u.Box_R1 = s.R1, u.Box_R2 = s.R2;
  u.BoxHontaiHaze_S = Box_Body_S;
  u.BoxHontaiHaze_W = Box_Body_W;
  u.BoxTunagiHaze_S = Box_Join_S;
  u.BoxTunagiHaze_W = Box_Join_W;
}

// The straight parts next to the rounded corners (F1s, C2s beside the inner corner, W1s and L1s beside
// the outer), and the quarter arcs.
struct Straights {
  double F1s, C2s, W1s, L1s;
};
Straights Profile_Values() {
  Box_Unit_Data& u = Box_Unit;
  u.Arc_R1 = Arc_Len(u.Box_R1, 90);
  u.Arc_R2 = Arc_Len(u.Box_R2, 90);
  u.U_W1R1 = u.Box_W1 - u.Box_R2;
  u.U_Bottom = u.Box_L1 - u.Box_R2;
  u.L_F1R1 = u.Box_F1 - u.Box_R1;
  u.L_C2R1 = u.Box_C2 - u.Box_R1;
  return {u.L_F1R1, u.L_C2R1, u.U_W1R1, u.U_Bottom};
}

// The cuts at the two ends of a rounded corner: none where a straight part goes on, a slope cut where
// the arc meets the next side directly; a square corner is slope-cut on both sides.
std::pair<const char*, const char*> Corner_Cuts(double r, double first, double second, bool angles) {
  if (r > 0) {
    const char* a = first > 0 ? Edge_Cut_None : Cut_Slope;
    const char* b = second > 0 ? Edge_Cut_None : Cut_Slope;
    if (angles && (first <= 0 || second <= 0)) Edge_Angle1 = Edge_Angle2 = 180;
    return {a, b};
  }
  if (angles) Edge_Angle1 = Edge_Angle2 = 90;
  return {Cut_Slope, Cut_Slope};
}

// The C1 and F2 edges, which the band meets at its plate ends: under five-plate taking a double body
// seam unseamed at both ends, else the single seam with corner cuts.
void End_Side(double dx, double dy, double len) {
  const Box_Unit_Data& u = Box_Unit;
  Edge_Flag = 3072;
  if (Box_ItaTori == 4) {
    Haze_EdgeR(dx, dy, Cut_Slope, Cut_Slope, u.BoxHontaiHaze_W, len, u.Nuki_W, u.Nuki_W);
  } else {
    Haze_Edge(dx, dy, Cut_Corner, Cut_Corner, u.BoxHontaiHaze_S, len);
  }
  Edge_Flag = 0;
}

struct Face_Step {
  double dx, dy, cx, cy;
  bool arc;
  const char* dir;
};

// Side plate p: 1 the profile mirrored from the foot's end (0, F2), 2 as drawn from the top-left
// corner (0, W1).
void Side_Plate(int16_t p) {
  Box_Unit_Data& u = Box_Unit;
  u.Face_Loop = p;
  const Straights s = Profile_Values();
  const double R1 = u.Box_R1, R2 = u.Box_R2, C1 = u.Box_C1, F2 = u.Box_F2;
  const std::string& S = u.BoxHontaiHaze_S;
  const double y0 = p == 1 ? F2 : u.Box_W1;
  std::vector<Face_Step> steps;
  const auto straight = [&](double dx, double dy, double len, const char* cs, const char* ce) {
    if (!(len > 0)) return;
    Haze_Edge(dx, dy, cs, ce, S, len);
    steps.push_back({dx, dy, 0, 0, false, nullptr});
  };
  const auto arc = [&](double r, double cx, double cy, double dx, double dy, const char* cs, const char* ce,
                       const char* dir, double a0, double a1) {
    if (!(r > 0)) return;
    Haze_Arc(cx, cy, dx, dy, cs, ce, dir, a0, a1);
    steps.push_back({dx, dy, cx, cy, true, dir});
  };

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(p, -2 * ItaAtsu_Hosei2, 0, 2, 1, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, y0});
  if (p == 1) {
    const auto [a, b] = Corner_Cuts(R1, s.C2s, s.F1s, true);
    u.Face_Cut_A = a, u.Face_Cut_B = b;
    straight(s.C2s, 0, s.C2s, Cut_Corner, a);
    arc(R1, 0, R1, R1, R1, a, b, "2", 270, 360);
    straight(0, s.F1s, s.F1s, b, Cut_Corner);
    Edge_Angle1 = Edge_Angle2 = 180;
    End_Side(C1, 0, C1);
    steps.push_back({C1, 0, 0, 0, false, nullptr});
    const auto [c, d] = Corner_Cuts(R2, s.W1s, s.L1s, false);
    straight(0, -s.W1s, s.W1s, Cut_Corner, c);
    arc(R2, -R2, 0, -R2, -R2, c, d, "3", 360, 270);
    straight(-s.L1s, 0, s.L1s, d, Cut_Corner);
    End_Side(0, F2, F2);
    steps.push_back({0, F2, 0, 0, false, nullptr});
  } else {
    Edge_Angle1 = Edge_Angle2 = 180;
    End_Side(C1, 0, C1);
    steps.push_back({C1, 0, 0, 0, false, nullptr});
    const auto [a, b] = Corner_Cuts(R1, s.F1s, s.C2s, true);
    u.Face_Cut_A = a, u.Face_Cut_B = b;
    straight(0, -s.F1s, s.F1s, Cut_Corner, a);
    arc(R1, R1, 0, R1, -R1, a, b, "2", 180, 270);
    straight(s.C2s, 0, s.C2s, b, Cut_Corner);
    if (Box_ItaTori == 4) Edge_Angle1 = Edge_Angle2 = 180;
    End_Side(0, -F2, F2);
    steps.push_back({0, -F2, 0, 0, false, nullptr});
    const auto [c, d] = Corner_Cuts(R2, s.L1s, s.W1s, false);
    straight(-s.L1s, 0, s.L1s, Cut_Corner, c);
    arc(R2, 0, R2, -R2, R2, c, d, "3", 270, 180);
    straight(0, s.W1s, s.W1s, d, Cut_Corner);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, y0});
  for (const Face_Step& st : steps) {
    if (st.arc) {
      Arc_Edge(st.cx, st.cy, st.dx, st.dy, st.dir);
    } else {
      Kei_Move(st.dx, st.dy);
    }
  }
  Plate_Lists_End();

  u.Area_Cnt = 0;
  u.Area_X = {};
  u.Area_Y = {};
  for (const Face_Step& st : steps) Area_Add(st.dx, st.dy);
  u.Area_Poly = Polygon_Area(u.Area_X, u.Area_Y, u.Area_Cnt) / 1000000;
  u.Area_SegA = Corner_Segment(R1);
  u.Area_SegB = Corner_Segment(R2);
  // The inner fillet takes its segment off the chord polygon; the rounded outer corner adds its own.
  Plate_Area(p) = u.Area_Poly - u.Area_SegA + u.Area_SegB;
}

// The band follows the profile as entered: the set-up's correction comes off W1, C1, F2 and L1, and the
// corner radii move by half of it (the inner one grows, the outer one shrinks). A radius taken below 0
// leaves no band to cut.
void Box_Correction() {
  Box_Unit_Data& u = Box_Unit;
  const double c = Box_Hosei_Set(u);
  for (double* v : {&u.Box_W1, &u.Box_C1, &u.Box_F2, &u.Box_L1}) *v -= c;
  if (u.Box_R1 > 0) u.Box_R1 += c / 2;
  if (u.Box_R2 > 0) u.Box_R2 -= c / 2;
  Band_Radii_Check(u, c);
}

// The band's segments from the top-left corner: C1 first, W1 last; a rounded corner joins its two sides
// into one segment.
void Band_Table() {
  Box_Unit_Data& u = Box_Unit;
  const Straights s = Profile_Values();
  u.Tuma_Len = {};
  u.Tuma_Pos = {};
  u.Tuma_Cnt = 0;
  Tuma_Add(u.Box_C1);
  if (u.Box_R1 > 0) {
    Tuma_Add(s.F1s + u.Arc_R1 + s.C2s);
  } else {
    Tuma_Add(u.Box_F1);
    Tuma_Add(u.Box_C2);
  }
  Tuma_Add(u.Box_F2);
  u.Tuma_F2Idx = u.Tuma_Cnt;
  if (u.Box_R2 > 0) {
    Tuma_Add(s.L1s + u.Arc_R2 + s.W1s);
  } else {
    Tuma_Add(u.Box_L1);
    Tuma_Add(u.Box_W1);
  }
  u.Tuma_Total = s.F1s + u.Box_C1 + u.Arc_R1 + s.C2s + u.Box_F2 + s.L1s + u.Arc_R2 + s.W1s;
}

int16_t F2_Index() { return static_cast<int16_t>(Box_Unit.Tuma_F2Idx); }

// Where the F2 end's openings start on the first band plate: after C1, the inner side and the arc.
double F2_Start() {
  const Box_Unit_Data& u = Box_Unit;
  return u.L_F1R1 + u.Box_C1 + u.Arc_R1 + u.L_C2R1;
}

void Upper_Openings() {
  Face_Openings(1, Face_C1, 2, 2, 0, -1);
  Face_Openings(2, Face_F2, 1, 2, F2_Start(), 0);
}

// The plate of the top, the inner sides and the F2 end (segments 1 to the F2 segment).
Band_Plate Upper_Plate(Side_Rule side, bool with_lower) {
  const Box_Unit_Data& u = Box_Unit;
  const int16_t last = with_lower ? u.Tuma_Cnt : F2_Index();
  return {3, 1, last,
          [with_lower] {
            Upper_Openings();
            if (!with_lower) return;
            const Box_Unit_Data& v = Box_Unit;
            const double bottom = v.Box_F2 + F2_Start();
            Face_Openings(3, Face_L1, 2, 2, bottom, -1);
            Face_Openings(4, Face_W1, 2, 1, v.U_Bottom + bottom + v.Arc_R2, 0);
          },
          std::move(side), Top_Join(), Bottom_Join(), Tunagi_Both()};
}

}  // namespace hbox_l

void Tenkai_HBoxL_Band1() {
  using namespace hbox_u;
  Band_Plate_Write(hbox_l::Upper_Plate(End_Sides(true, nullptr, Box_Unit.Nuki_Kasane_W, Box_Unit.Nuki_Kasane_S), true));
}

void Tenkai_HBoxL_Band2() {
  using namespace hbox_u;
  const Box_Unit_Data& u = Box_Unit;
  const auto sides = [] { return End_Sides(true, nullptr, Box_Unit.Nuki_Kasane_W, Box_Unit.Nuki_Kasane_S); };
  Band_Plate_Write(hbox_l::Upper_Plate(sides(), false));
  Band_Plate_Write({4, static_cast<int16_t>(hbox_l::F2_Index() + 1), u.Tuma_Cnt,
                    [] {
                      const Box_Unit_Data& v = Box_Unit;
                      Face_Openings(3, hbox_l::Face_L1, 2, 2, 0, -1);
                      Face_Openings(4, hbox_l::Face_W1, 2, 1, v.U_Bottom + v.Arc_R2, 0);
                    },
                    sides(), Top_Join(), Bottom_Join(), Tunagi_Both()});
}

void Tenkai_HBoxL_Band3() {
  using namespace hbox_u;
  const Box_Unit_Data& u = Box_Unit;
  const auto sides = [] { return End_Sides(false, Cut_Slope, Box_Unit.Nuki_Kasane_W, Box_Unit.Nuki_Kasane_S); };
  Band_Plate_Write(hbox_l::Upper_Plate(sides(), false));
  const int16_t l1 = static_cast<int16_t>(hbox_l::F2_Index() + 1);
  Band_Plate_Write({4, l1, l1, [] { Face_Openings(3, hbox_l::Face_L1, 2, 2, 0, -1); }, sides(), Top_Join(), Bottom_Join(),
                    Tunagi_Both()});
  Band_Plate_Write({5, u.Tuma_Cnt, u.Tuma_Cnt, [] { Face_Openings(4, hbox_l::Face_W1, 2, 1, 0, 0); }, sides(), Top_Join(),
                    Bottom_Join(), Tunagi_Both()});
}

void Tenkai_HBoxL_Band3R() {
  using namespace hbox_u;
  Box_Unit_Data& u = Box_Unit;
  const double kw = u.Nuki_Kasane_W, ks = u.Nuki_Kasane_S;
  Band_Plate_Write(hbox_l::Upper_Plate(End_Sides(false, Cut_Slope, kw, ks), false));
  // The rounded bottom corner is cut at the middle of its segment: each half plate is one segment of
  // Half_Run, the joint between them seamed plainly and left whole on the sides.
  const auto table = u.Tuma_Len;
  const int16_t last = u.Tuma_Cnt;
  const double half = u.Tuma_Len[static_cast<std::size_t>(last)] / 2;
  u.Tuma_Len[static_cast<std::size_t>(last)] = half;
  Band_Plate_Write({4, last, last, [] { Face_Openings(3, hbox_l::Face_L1, 2, 2, 0, -1); }, End_Sides(false, Cut_Slope, kw, 0),
                    Top_Join(Form::Plain), Bottom_Join(), Tunagi_Both()});
  Band_Plate_Write({5, last, last, [half] { Face_Openings(4, hbox_l::Face_W1, 2, 1, half - Box_Unit.U_W1R1, 0); },
                    End_Sides(false, Cut_Slope, 0, ks), Top_Join(), Bottom_Join(Form::Plain), Tunagi_Both()});
  u.Tuma_Len = table;
}

// Kind 4, five plates: the C1 face, the inner faces, the F2 face on plates of their own, and the run
// round the outer corner in two. The two face plates are seamed plainly with corner cuts all round;
// both carry the joining strips of the inner-face plate, the double joining seam twice.
namespace hbox_l {

Band_Plate Face_Band_Plate(int16_t p, int16_t k, std::function<void()> openings) {
  const Box_Unit_Data& u = Box_Unit;
  const Edge plain{Cut_Corner, Cut_Corner, u.BoxHontaiHaze_S};
  return {p, k, k, std::move(openings), [e = plain](int16_t, bool, bool, bool) { return e; }, plain, plain,
          2 * TunagiHazeSiro_W * u.Box_H1 / 1000000};
}

void Five_Plates_Upper() {
  const Box_Unit_Data& u = Box_Unit;
  Band_Plate_Write(Face_Band_Plate(3, 1, [] { Face_Openings(1, Face_C1, 2, 2, 0, -1); }));
  Band_Plate_Write({4, 2, static_cast<int16_t>(F2_Index() - 1), nullptr,
                    End_Sides(false, Cut_Slope, u.Nuki_Kasane_W, u.Nuki_Kasane_W), End_Edge(u.BoxHontaiHaze_W, Form::R, u.Nuki_W),
                    End_Edge(u.BoxHontaiHaze_W, Form::RB, u.Nuki_W), 2 * TunagiHazeSiro_W * u.Box_H1 / 1000000});
  Band_Plate_Write(Face_Band_Plate(5, F2_Index(), [] { Face_Openings(2, Face_F2, 1, 2, 0, 0); }));
}

}  // namespace hbox_l

void Tenkai_HBoxL_Band4R() {
  using namespace hbox_u;
  Box_Unit_Data& u = Box_Unit;
  hbox_l::Five_Plates_Upper();
  const double kw = u.Nuki_Kasane_W;
  const int16_t k = static_cast<int16_t>(hbox_l::F2_Index() + 1);
  const auto table = u.Tuma_Len;
  const double half = (u.Arc_R2 + u.U_W1R1 + u.U_Bottom) / 2;
  u.Tuma_Len[static_cast<std::size_t>(k)] = half;
  Band_Plate_Write({6, k, k, [] { Face_Openings(3, hbox_l::Face_L1, 2, 2, 0, -1); }, End_Sides(false, Cut_Slope, kw, 0),
                    Edge{Cut_Slope, Cut_Slope, u.BoxTunagiHaze_S}, End_Edge(u.BoxHontaiHaze_W, Form::RB, u.Nuki_W), Tunagi_Both()});
  Band_Plate_Write({7, k, k, [half] { Face_Openings(4, hbox_l::Face_W1, 2, 1, half - Box_Unit.U_W1R1, 0); },
                    End_Sides(false, Cut_Slope, 0, kw), End_Edge(u.BoxHontaiHaze_W, Form::R, u.Nuki_W),
                    Edge{Cut_Slope, Cut_Slope, u.BoxTunagiHaze_W}, Tunagi_Both()});
  u.Tuma_Len = table;
}

void Tenkai_HBoxL_Band4() {
  using namespace hbox_u;
  const Box_Unit_Data& u = Box_Unit;
  hbox_l::Five_Plates_Upper();
  const int16_t k = static_cast<int16_t>(hbox_l::F2_Index() + 1);
  Band_Plate_Write({6, k, k, [] { Face_Openings(3, hbox_l::Face_L1, 2, 2, 0, -1); },
                    End_Sides(false, Cut_Slope, u.Nuki_Kasane_W, u.Nuki_Kasane_S), Top_Join(),
                    End_Edge(u.BoxHontaiHaze_W, Form::RB, u.Nuki_W), Tunagi_Both()});
  Band_Plate_Write({7, static_cast<int16_t>(k + 1), static_cast<int16_t>(k + 1),
                    [] { Face_Openings(4, hbox_l::Face_W1, 2, 1, 0, 0); },
                    End_Sides(false, Cut_Slope, u.Nuki_Kasane_W, u.Nuki_Kasane_W), End_Edge(u.BoxHontaiHaze_W, Form::R, u.Nuki_W),
                    Bottom_Join(), Tunagi_Both()});
}

void Tenkai_HBox_L(const Size_View& sizes) {
  if (Box_ItaTori < 0 || Box_ItaTori > 4) throw Tenkai_Error(Tenkai_Msg::Plate_Taking_None, Tenkai_Shape, Box_ItaTori);
  Reset_Box_Unit_State();
  Tenkai_ItemSetup(sizes);
  hbox_l::Size_Copy(sizes);
  hbox_u::Nuki_Set();
  hbox_l::Side_Plate(1);
  hbox_l::Side_Plate(2);
  hbox_l::Box_Correction();
  hbox_l::Band_Table();
  hbox_u::Plate_Taking_Choose();
  const bool rounded = Box_Unit.Box_R2 > 0;
  switch (Box_ItaTori) {
    case 1: Tenkai_HBoxL_Band1(); break;
    case 2: Tenkai_HBoxL_Band2(); break;
    case 3:
      if (rounded) {
        Tenkai_HBoxL_Band3R();
      } else {
        Tenkai_HBoxL_Band3();
      }
      break;
    case 4:
      if (rounded) {
        Tenkai_HBoxL_Band4R();
      } else {
        Tenkai_HBoxL_Band4();
      }
      break;
    default: break;
  }
  Making_HenkeiBoxL(sizes);
}

void Register_Tenkai_Variant_Box() {
  Register_Tenkai("Tenkai_HBox_U", [](Tenkai_Args& a) { Tenkai_HBox_U(a.Sizes); });
  Register_Tenkai("Tenkai_HBox_L", [](Tenkai_Args& a) { Tenkai_HBox_L(a.Sizes); });
  Register_Tenkai("Tenkai_Naikyou_Men", [](Tenkai_Args& a) { Tenkai_UtiTomoMen(a.Sizes); });
  Register_Tenkai("Tenkai_BL6Box_Bunri1", [](Tenkai_Args& a) { Tenkai_BL6Box_Bunri1(a.Sizes); });
  Register_Tenkai("Tenkai_BL6Box_Bunri2", [](Tenkai_Args& a) { Tenkai_BL6Bunri_Tankan(a.Sizes); });
  Register_Tenkai("Tenkai_GarariBox", [](Tenkai_Args& a) { Tenkai_Garari_Box(a.Sizes); });
}

}  // namespace mrx6
