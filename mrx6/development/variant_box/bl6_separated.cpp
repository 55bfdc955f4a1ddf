// The separated BL six-face box "BL6面ﾎﾞｯｸｽ分離": a closed box W1 × L1 × H1 whose short pipe W2 × L2 × H2
// is made on its own and set into a cut-out of the second end plate. The first part is the box: its two end
// plates and the body round its four sides, cut into one, two or four plates by the box plate taking;
// the second part is the short pipe in one, two or four plates, its foot folded onto the box through the fold
// allowance 折りシロ.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/variant_box/marking_texts.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {
namespace variant_box_bl6_separated {
namespace {

void Size_Copy(const Size_View& sizes) {
  const Size_View& s = sizes;
  Box_Unit_Data& u = Box_Unit;
  u.Box_W1 = s.W1, u.Box_H1 = s.H1, u.Box_L1 = s.L1;
  u.Box_W2 = s.W2, u.Box_L2 = s.L2, u.Box_H2 = s.H2;
  u.Box_F1 = s.F1, u.Box_F2 = s.F2, u.Box_F3 = s.F3, u.Box_F4 = s.F4;
  u.Box_C1 = s.C1;
  u.Box_R1 = s.R1, u.Box_R2 = s.R2, u.Box_R3 = s.R3, u.Box_R4 = s.R4;
}

void Plate_Lists_Close() {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Fold_Groups_Empty();
}

// ---- The box part: the end plates.

// End plate k (1 the plate opposite the pipe, with the item's face-2 openings; 2 the plate with the
// cut-out for the pipe), L1 along x and W1 up, with the body seam all round.
void End_Plate(int16_t k) {
  Box_Unit_Data& u = Box_Unit;
  const double W1 = u.Box_W1, L1 = u.Box_L1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (k == 1) {
    Kaikou_Outline(2, -2 * ItaAtsu_Hosei2, 0, 2, 1, 0);
  } else {
    // The cut-out is the pipe's section grown by the opening correction, half of it on each side.
    u.Kaikou_Half = u.Box_R4 / 2;
    Port_Add(u.Box_F2 - u.Kaikou_Half, u.Box_F1 - u.Kaikou_Half, u.Box_L2 + u.Box_R4, u.Box_W2 + u.Box_R4, "四角");
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
  const std::string& S = u.BoxHontaiHaze_S;
  Edge_Flag = 3072;
  Haze_Edge(0, W1, Edge_Cut_Corner, Edge_Cut_Corner, S, W1);
  Edge_Flag = 0;
  Haze_Edge(L1, 0, Edge_Cut_Corner, Edge_Cut_Corner, S, L1);
  Edge_Flag = 3072;
  Haze_Edge(0, -W1, Edge_Cut_Corner, Edge_Cut_Corner, S, W1);
  Edge_Flag = 0;
  Haze_Edge(-L1, 0, Edge_Cut_Corner, Edge_Cut_Corner, S, L1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Kei_Move(0, W1);
  Kei_Move(L1, 0);
  Kei_Move(0, -W1);
  Kei_Move(-L1, 0);
  Plate_Lists_Close();
  u.Area_X = {};
  u.Area_Y = {};
  u.Area_Cnt = 4;
  u.Area_Y[1] = W1, u.Area_X[2] = L1, u.Area_Y[3] = -W1, u.Area_X[4] = -L1;
  u.Area_Poly = Polygon_Area(u.Area_X, u.Area_Y, u.Area_Cnt) / 1000000;
  Plate_Area(k) = u.Area_Poly;
}

// ---- The box part: the body plates.

// When a seam edge takes its record form: never, under patterns 1 and 2, or under pattern 2 only.
enum class SF { None, AB, B };
enum class Rec { R, RB };

struct Body_Edge {
  double len;  // the face length (up or down) or H1 (across)
  const char* cs;
  const char* ce;
  const std::string* seam;
  SF sf = SF::None;
  Rec rec = Rec::RB;
  double a = 0, b = 0;
};

// One body plate: the faces up the left side, the joint edge across the top, the faces down the right
// side and the joint edge back along the bottom. `openings` places the face-1 openings before the start.
struct Body_Plate {
  int16_t plate;
  std::vector<Body_Edge> up;
  Body_Edge top;
  std::vector<Body_Edge> down;
  Body_Edge bottom;
  void (*openings)() = nullptr;
};

int16_t Pattern() { return Tuma_Set.Boxハゼ抜きパターン; }

void Draw(double dx, double dy, const Body_Edge& e) {
  const int16_t p = Pattern();
  const bool rec = (e.sf == SF::AB && (p == 1 || p == 2)) || (e.sf == SF::B && p == 2);
  if (!rec) {
    Haze_Edge(dx, dy, e.cs, e.ce, *e.seam, e.len);
  } else if (e.rec == Rec::R) {
    Haze_EdgeR(dx, dy, e.cs, e.ce, *e.seam, e.len, e.a, e.b);
  } else {
    Haze_EdgeR_Box(dx, dy, e.cs, e.ce, *e.seam, e.len, e.a, e.b);
  }
}

void Body_Plate_Write(const Body_Plate& bp) {
  Box_Unit_Data& u = Box_Unit;
  const double H1 = u.Box_H1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  if (bp.openings) bp.openings();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
  for (const Body_Edge& e : bp.up) Draw(0, e.len, e);
  Edge_Flag = 3072;
  Draw(H1, 0, bp.top);
  Edge_Flag = 0;
  for (const Body_Edge& e : bp.down) Draw(0, -e.len, e);
  Edge_Flag = 3072;
  Draw(-H1, 0, bp.bottom);
  Edge_Flag = 0;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The net outline with a line across the plate at every fold between two faces.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  for (std::size_t i = 0; i < bp.up.size(); ++i) {
    Kei_Move(0, bp.up[i].len);
    if (i + 1 < bp.up.size()) {
      Kei_Across(H1);
    }
  }
  Kei_Move(H1, 0);
  for (const Body_Edge& e : bp.down) Kei_Move(0, -e.len);
  Kei_Move(-H1, 0);
  Plate_Lists_Close();

  u.Area_X = {};
  u.Area_Y = {};
  u.Area_Cnt = 0;
  const auto add = [&](double dx, double dy) {
    ++u.Area_Cnt;
    u.Area_X[static_cast<std::size_t>(u.Area_Cnt)] = dx;
    u.Area_Y[static_cast<std::size_t>(u.Area_Cnt)] = dy;
  };
  for (const Body_Edge& e : bp.up) add(0, e.len);
  add(H1, 0);
  for (const Body_Edge& e : bp.down) add(0, -e.len);
  add(-H1, 0);
  u.Area_Poly = Polygon_Area(u.Area_X, u.Area_Y, u.Area_Cnt) / 1000000;
  u.Area_TunagiS = u.Box_TunagiSiro_S * H1 / 1000000;
  u.Area_TunagiW = H1 * u.Box_TunagiSiro_W / 1000000;
  Plate_Area(bp.plate) = u.Area_TunagiS + u.Area_Poly + u.Area_TunagiW;
}

// The item's face-1 openings at the fold that ends the first W1 face, turned along the plate.
void Face1_Openings(double offset) {
  Box_Face_Openings(Box_Unit.Kaikou_Faces_BL[1], {1, 2, 2, offset, -1});
}

// The joint edges across the top (single joining seam) and the bottom (double) of a body plate, in their
// record form under `sf`.
Body_Edge Top_Joint(SF sf) {
  const Box_Unit_Data& u = Box_Unit;
  return {u.Box_H1, Edge_Cut_Slope, Edge_Cut_Slope, &u.BoxTunagiHaze_S, sf, Rec::R, u.Nuki_S, u.Nuki_S};
}
Body_Edge Bottom_Joint(SF sf) {
  const Box_Unit_Data& u = Box_Unit;
  return {u.Box_H1, Edge_Cut_Slope, Edge_Cut_Slope, &u.BoxTunagiHaze_W, sf, Rec::RB, u.Nuki_W, u.Nuki_W};
}

// A plate whose faces `lens` are folded between them (V notches at the folds, slope cuts at the plate's
// ends); its first face may leave `a0` unseamed at the plate's start and its last face `bN` at the top,
// each under pattern 2. The faces come down in the reverse order with the two ends exchanged.
Body_Plate Folded(int16_t plate, const std::vector<double>& lens, double a0, double bN, bool records,
                  void (*openings)()) {
  const Box_Unit_Data& u = Box_Unit;
  const std::string* B = &u.BoxHontaiHaze_W;
  const std::size_t n = lens.size();
  Body_Plate bp{plate, {}, Top_Joint(records ? SF::AB : SF::None), {}, Bottom_Joint(records ? SF::AB : SF::None), openings};
  for (std::size_t i = 0; i < n; ++i) {
    const bool first = i == 0, last = i + 1 == n;
    Body_Edge e{lens[i], first ? Edge_Cut_Slope : Edge_Cut_V, last ? Edge_Cut_Slope : Edge_Cut_V, B};
    if (records && (first || last)) e = {lens[i], e.cs, e.ce, B, SF::B, Rec::RB, first ? a0 : 0, last ? bN : 0};
    bp.up.push_back(e);
  }
  for (std::size_t i = n; i-- > 0;) {
    const bool first = i + 1 == n, last = i == 0;  // in the order the right side runs down
    Body_Edge e{lens[i], first ? Edge_Cut_Slope : Edge_Cut_V, last ? Edge_Cut_Slope : Edge_Cut_V, B};
    if (records && (first || last)) e = {lens[i], e.cs, e.ce, B, SF::B, Rec::RB, first ? bN : 0, last ? a0 : 0};
    bp.down.push_back(e);
  }
  return bp;
}

void Body_Kind1_Openings() { Face1_Openings(Box_Unit.Box_W1); }
void Body_Kind2_Openings() { Face1_Openings(Box_Unit.Box_L1 / 2 + Box_Unit.Box_W1); }
void Body_Kind5_Openings() { Face1_Openings(0); }
// Kind 4 cuts face 1 at its middle: its first half ends the first plate above W1, its second half starts
// the second plate.
void Body_Kind4_First() {
  const Box_Unit_Data& u = Box_Unit;
  Box_Unit.Kaikou_Faces_BL[1] = {1, 2, 2, u.Box_L1 / 2 + u.Box_W1, -1};
  Split_Face_Openings(1, u.Box_L1 / 2, true, u.Box_L1 / 2 + u.Box_W1);
}
void Body_Kind4_Second() {
  const Box_Unit_Data& u = Box_Unit;
  Box_Unit.Kaikou_Faces_BL[1] = {1, 2, 2, -u.Box_L1 / 2, -1};
  Split_Face_Openings(1, u.Box_L1 / 2, false, -u.Box_L1 / 2);
}

// ---- The pipe part: the short pipe.

// The pipe develops with the allowances of its own seam: the item's are set aside for the drawing of its
// plates and given back after them, even when a plate stops the run, so that the item's development
// settings keep the box's allowances.
class Pipe_Allowances {
 public:
  Pipe_Allowances() : s_(HazeSiro_S), w_(HazeSiro_W) {
    HazeSiro_S = Box_Unit.Tankan_HazeSiro_S;
    HazeSiro_W = Box_Unit.Tankan_HazeSiro_W;
  }
  ~Pipe_Allowances() {
    HazeSiro_S = s_;
    HazeSiro_W = w_;
  }
  Pipe_Allowances(const Pipe_Allowances&) = delete;
  Pipe_Allowances& operator=(const Pipe_Allowances&) = delete;

 private:
  double s_, w_;
};

struct Top_Edge {
  double len;
  const char* seam;
  const char* cs;
  const char* ce;
  double flag;
};
struct Bottom_Edge {
  double len;
  double vs, ve;  // 1 a V cut at that end, 0 none
  double flag;
};

// One pipe plate: up the fold allowance and the left seam (its lowest C1 unseamed), connection end 1
// along the top, down the right seam and the fold allowance, the bottom edges back with V cuts C1 + 折りシロ
// deep. `faces` are the face lengths left to right for the shape lines.
void Pipe_Plate(int16_t p, const char* left, const char* right, const std::vector<Top_Edge>& top,
                const std::vector<Bottom_Edge>& bottom, const std::vector<double>& faces) {
  Box_Unit_Data& u = Box_Unit;
  const double FG1 = u.Box_Choku1, H2 = u.Box_H2, C1 = u.Box_C1, f = u.Box_R1;
  const double h = H2 - FG1, d = C1 + f;
  double P = 0;
  for (double x : faces) P += x;

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 180;
  u.Setu_Angle1 = u.Setu_Angle2 = 0;
  if (f > 0) Outline_Add(0, f, 0);
  Haze_EdgeR(0, h, Edge_Cut_Square, Edge_Cut_None, left, h, C1, 0);
  for (const Top_Edge& t : top) {
    Edge_Flag = t.flag;
    Setu_Edge(90, u.Box_EndNo1, t.seam, u.Setu_Angle1, u.Setu_Angle2, t.cs, t.ce, t.len);
  }
  Edge_Flag = 0;
  Haze_EdgeR(0, -h, Edge_Cut_None, Edge_Cut_Square, right, h, 0, C1);
  if (f > 0) Outline_Add(0, -f, 0);
  for (const Bottom_Edge& b : bottom) Haze_Edge_5Box(-b.len, 0, b.vs, b.ve, d, d, b.flag, b.len);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // Lines across at the top of the unseamed zone and at the flange line, the outline, and a line down
  // each fold between faces.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, f});
  Kei_Move(0, C1);
  Kei_Across(P);
  Kei_Move(0, H2 - C1 - FG1);
  Kei_Across(P);
  Kei_Move(0, FG1);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    Kei_Move(faces[i], 0);
    Kei_Move(0, -H2);
    if (i + 1 < faces.size()) Kei_Line(0, H2);
  }
  Kei_Move(-P, 0);
  Plate_Lists_Close();
  Plate_Area(p) = Box_Rect_Area(P, H2 + f);
}

}  // namespace
}  // namespace variant_box_bl6_separated

// ---- The box part.

void Tenkai_BL6Bunri_Body1() {
  using namespace variant_box_bl6_separated;
  const Box_Unit_Data& u = Box_Unit;
  Body_Plate_Write(Folded(3, {u.Box_W1, u.Box_L1, u.Box_W1, u.Box_L1}, u.Nuki_Kasane_W, u.Nuki_Kasane_S, true,
                          Body_Kind1_Openings));
}

void Tenkai_BL6Bunri_Body2() {
  using namespace variant_box_bl6_separated;
  const Box_Unit_Data& u = Box_Unit;
  Body_Plate_Write(Folded(3, {u.Box_L1 / 2, u.Box_W1, u.Box_L1, u.Box_W1, u.Box_L1 / 2}, 0, 0, false, Body_Kind2_Openings));
}

void Tenkai_BL6Bunri_Body3() {
  using namespace variant_box_bl6_separated;
  Box_Unit_Data& u = Box_Unit;
  for (u.Face_Loop = 1; u.Face_Loop <= 2; ++u.Face_Loop) {
    Body_Plate_Write(Folded(static_cast<int16_t>(u.Face_Loop + 2), {u.Box_W1, u.Box_L1}, u.Nuki_Kasane_W,
                            u.Nuki_Kasane_S, true, u.Face_Loop == 1 ? Body_Kind1_Openings : nullptr));
  }
}

void Tenkai_BL6Bunri_Body4() {
  using namespace variant_box_bl6_separated;
  Box_Unit_Data& u = Box_Unit;
  for (u.Face_Loop = 1; u.Face_Loop <= 2; ++u.Face_Loop) {
    Body_Plate_Write(Folded(static_cast<int16_t>(u.Face_Loop + 2), {u.Box_L1 / 2, u.Box_W1, u.Box_L1 / 2}, 0, 0, false,
                            u.Face_Loop == 1 ? Body_Kind4_First : Body_Kind4_Second));
  }
}

void Tenkai_BL6Bunri_Body5() {
  using namespace variant_box_bl6_separated;
  Box_Unit_Data& u = Box_Unit;
  const std::array<double, 4> F{u.Box_W1, u.Box_L1, u.Box_W1, u.Box_L1};
  const std::string* B = &u.BoxHontaiHaze_W;
  for (u.Face_Loop = 1; u.Face_Loop <= 4; ++u.Face_Loop) {
    const double f = F[static_cast<std::size_t>(u.Face_Loop - 1)];
    Body_Plate bp{static_cast<int16_t>(u.Face_Loop + 2),
                  {{f, Edge_Cut_Slope, Edge_Cut_Slope, B, SF::B, Rec::RB, u.Nuki_Kasane_W, u.Nuki_Kasane_S}},
                  Top_Joint(SF::B),
                  {{f, Edge_Cut_Slope, Edge_Cut_Slope, B, SF::B, Rec::RB, u.Nuki_Kasane_S, u.Nuki_Kasane_W}},
                  Bottom_Joint(SF::B),
                  u.Face_Loop == 2 ? Body_Kind5_Openings : nullptr};
    Body_Plate_Write(bp);
  }
}

void Tenkai_BL6Box_Bunri1(const Size_View& sizes) {
  using namespace variant_box_bl6_separated;
  Reset_Box_Unit_State();
  Tenkai_ItemSetup(sizes);
  Box_Unit_Data& u = Box_Unit;
  Size_Copy(sizes);
  u.BoxHontaiHaze_S = "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ";
  u.BoxHontaiHaze_W = "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ";
  u.BoxTunagiHaze_S = "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ";
  u.BoxTunagiHaze_W = "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";
  u.Box_TunagiSiro_S = TunagiHazeSiro_S;
  u.Box_TunagiSiro_W = TunagiHazeSiro_W;
  Box_Nuki_Set();
  End_Plate(1);
  End_Plate(2);
  // The end plates keep the sizes as the set-up corrected them; the body runs inside them.
  const double c = Box_Hosei_Set(u);
  u.Box_W1 -= c;
  u.Box_L1 -= c;
  switch (Box_ItaTori) {
    case 1: Tenkai_BL6Bunri_Body1(); break;
    case 2: Tenkai_BL6Bunri_Body2(); break;
    case 3: Tenkai_BL6Bunri_Body3(); break;
    case 4: Tenkai_BL6Bunri_Body4(); break;
    case 5: Tenkai_BL6Bunri_Body5(); break;
    default: break;
  }
  Making_BL6BoxBunri(sizes);
}

// ---- The pipe part.

void Tenkai_BL6Bunri_Tankan1() {
  using namespace variant_box_bl6_separated;
  const Box_Unit_Data& u = Box_Unit;
  const double L2 = u.Box_L2, W2 = u.Box_W2;
  Pipe_Plate(1, Edge_Seam_Single, Edge_Seam_Double,
             {{L2, Edge_Seam_Single, Edge_Cut_None, Edge_Cut_Joint, 2048},
              {W2, Edge_Seam_Single, Edge_Cut_Joint, Edge_Cut_Joint, 0},
              {L2, Edge_Seam_Single, Edge_Cut_Joint, Edge_Cut_Joint, 0},
              {W2, Edge_Seam_Double, Edge_Cut_Joint, Edge_Cut_None, 1024}},
             {{W2, 0, 1, 2048}, {L2, 1, 1, 0}, {W2, 1, 1, 0}, {L2, 1, 0, 1024}}, {L2, W2, L2, W2});
}

void Tenkai_BL6Bunri_Tankan2() {
  using namespace variant_box_bl6_separated;
  Box_Unit_Data& u = Box_Unit;
  const double L2 = u.Box_L2, W2 = u.Box_W2;
  for (u.Face_Loop = 1; u.Face_Loop <= 2; ++u.Face_Loop) {
    Pipe_Plate(u.Face_Loop, Edge_Seam_Single, Edge_Seam_Double,
               {{L2, Edge_Seam_Single, Edge_Cut_None, Edge_Cut_Joint, 2048},
                {W2, Edge_Seam_Double, Edge_Cut_Joint, Edge_Cut_None, 1024}},
               {{W2, 0, 1, 2048}, {L2, 1, 0, 1024}}, {L2, W2});
  }
}

void Tenkai_BL6Bunri_Tankan4() {
  using namespace variant_box_bl6_separated;
  const Box_Unit_Data& u = Box_Unit;
  for (int16_t p = 1; p <= 4; ++p) {
    const bool l_face = p % 2 == 1;
    const double F = l_face ? u.Box_L2 : u.Box_W2;
    const char* seam = l_face ? Edge_Seam_Double : Edge_Seam_Single;
    Pipe_Plate(p, seam, seam, {{F, seam, Edge_Cut_None, Edge_Cut_None, 0}}, {{F, 0, 0, 3072}}, {F});
  }
}

void Tenkai_BL6Bunri_Tankan(const Size_View& sizes) {
  using namespace variant_box_bl6_separated;
  Reset_Box_Unit_State();
  Tenkai_ItemSetup(sizes);
  SKan_M.Piece_SetuEnds_Clear();
  Box_Unit_Data& u = Box_Unit;
  Size_Copy(sizes);
  u.Box_R4 = 0;
  u.Box_Choku1 = FG_Siro[1].FG_W;
  u.Box_EndNo1 = 1;
  const double seam = u.Box_R2, plates = u.Box_R3;
  // Any other plate taking would leave the part without its pipe while the box waits for it.
  if (plates != 1 && plates != 2 && plates != 4) throw Tenkai_Error(Tenkai_Msg::Tankan_Itadori_None, Tenkai_Shape, plates);
  const std::string word(seam == 1 ? Stored_BP : seam == 2 ? Stored_Pittsburgh : seam == 3 ? Stored_SpotWeld : "");
  const int16_t k = Haze_Kind_No(word);
  u.Tankan_HazeSiro_S = HazeSiro_Of(k, 1);
  u.Tankan_HazeSiro_W = HazeSiro_Of(k, 2);
  {
    const Pipe_Allowances own;
    if (plates == 1) Tenkai_BL6Bunri_Tankan1();
    if (plates == 2) Tenkai_BL6Bunri_Tankan2();
    if (plates == 4) Tenkai_BL6Bunri_Tankan4();
  }
  Making_BL6BoxBunri2(sizes);
}

}  // namespace mrx6
