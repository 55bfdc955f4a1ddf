#include "mrx6/development/box/box_t.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/body_plates.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The slot copies (kept slot, the size it keeps), in the order they are made.
constexpr std::array<std::array<int, 2>, 11> T_Slot_Copies{{{Box_T_Slot::C1_Kept, Sym::C1},
                                                            {Box_T_Slot::C2_Kept, Sym::C2},
                                                            {Box_T_Slot::C3_Kept, Sym::C3},
                                                            {Box_T_Slot::F1_Kept, Sym::F1},
                                                            {Box_T_Slot::F2_Kept, Sym::F2},
                                                            {Box_T_Slot::F3_Kept, Sym::F3},
                                                            {Box_T_Slot::F4_Kept, Sym::F4},
                                                            {Box_T_Slot::S1_Kept, Sym::S1},
                                                            {Box_T_Slot::S2_Kept, Sym::S2},
                                                            {Box_Slot::L_Face, Sym::L1},
                                                            {Box_Slot::W_Face, Sym::W1}}};

// The eight edges of a T end plate, round from the start-side base: the slope cuts sit at the two inner
// corners where a shoulder meets the stem, the edge mark on the two base sides.
struct T_Edge {
  const char* start;
  const char* end;
  double flag;
};
constexpr std::array<T_Edge, 8> T_Edges{{
    {Edge_Cut_Corner, Edge_Cut_Corner, 3072},
    {Edge_Cut_Corner, Edge_Cut_Slope, 0},
    {Edge_Cut_Slope, Edge_Cut_Corner, 0},
    {Edge_Cut_Corner, Edge_Cut_Corner, 0},
    {Edge_Cut_Corner, Edge_Cut_Slope, 0},
    {Edge_Cut_Slope, Edge_Cut_Corner, 0},
    {Edge_Cut_Corner, Edge_Cut_Corner, 3072},
    {Edge_Cut_Corner, Edge_Cut_Corner, 0},
}};

// A segment of a body plate: the working slot of its length, the face whose openings it carries (0:
// none) with the reference pair and turn, and its fall-prevention flag with the ear and without.
struct T_Segment {
  int slot;
  int16_t face, refX, refY, turn;
  bool flag_ear, flag_no_ear;
};
struct T_Body_Plate {
  int16_t taking;
  std::array<T_Segment, 8> segments;
  std::size_t n;
};
constexpr T_Segment T_Seg(int slot, bool ear, bool no_ear) { return {slot, 0, 0, 0, 0, ear, no_ear}; }
constexpr T_Segment T_Face(int slot, int16_t face, int16_t rx, int16_t ry, int16_t turn, bool ear, bool no_ear) {
  return {slot, face, rx, ry, turn, ear, no_ear};
}
// One plate from the far-side shoulder over the stem and down round the base; or the base plate and the
// stem plate.
constexpr std::array<T_Body_Plate, 3> T_Bodies{{
    {1,
     {T_Seg(Box_T_Slot::C1_Kept, false, false), T_Seg(Box_T_Slot::F1_Kept, false, false),
      T_Face(Box_T_Slot::C2_Kept, 6, 2, 2, -1, false, false), T_Seg(Box_T_Slot::F2_Kept, false, false),
      T_Seg(Box_T_Slot::C3_Kept, true, true), T_Face(Box_T_Slot::S2_Kept, 4, 1, 2, 0, true, true),
      T_Face(Box_Slot::L_Face, 5, 2, 2, -1, true, true), T_Face(Box_T_Slot::S1_Kept, 3, 2, 1, 0, false, true)},
     8},
    {2,
     {T_Face(Box_T_Slot::S2_Kept, 4, 1, 2, 0, true, true), T_Face(Box_Slot::L_Face, 5, 2, 2, -1, true, true),
      T_Face(Box_T_Slot::S1_Kept, 3, 2, 1, 0, false, true)},
     3},
    {2,
     {T_Seg(Box_T_Slot::C1_Kept, false, false), T_Seg(Box_T_Slot::F1_Kept, false, false),
      T_Face(Box_T_Slot::C2_Kept, 6, 2, 2, -1, false, false), T_Seg(Box_T_Slot::F2_Kept, false, false),
      T_Seg(Box_T_Slot::C3_Kept, false, true)},
     5},
}};

// The T end plate carrying face i; the far-side values lead on plate 2.
void T_End_Plate(const Size_View& sz, int16_t i) {
  const bool first = i == 1;
  const double a1 = first ? sz.S2 : sz.S1, b1 = first ? sz.C3 : sz.C1, c1 = first ? sz.F2 : sz.F1;
  const double c2 = first ? sz.F1 : sz.F2, b2 = first ? sz.C1 : sz.C3, a2 = first ? sz.S1 : sz.S2;
  const double d = sz.C2, L = sz.L1;
  const std::array<std::array<double, 2>, 8> v{{{0, a1}, {b1, 0}, {0, c1}, {d, 0}, {0, -c2}, {b2, 0}, {0, -a2}, {-L, 0}}};

  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Kaikou_Outline(i, -ItaAtsu_Hosei2, 0, 2, 1, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Edge_Angle1 = Edge_Angle2 = 90;
  for (std::size_t k = 0; k < v.size(); ++k) {
    const T_Edge& e = T_Edges[k];
    Edge_Flag = e.flag;
    Haze_Edge(v[k][0], v[k][1], e.start, e.end, Box_Body_S, std::hypot(v[k][0], v[k][1]));
    Edge_Flag = 0;
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  for (const auto& s : v) Kei_Move(s[0], s[1]);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
}

// The T closes when the base is as long as the two shoulders and the stem and both sides rise as high.
void T_Closes_Or_Fail(const Size_View& s) {
  const double across = s.C3 + s.C2 + s.C1 - s.L1;
  const double up = s.S2 + s.F2 - s.S1 - s.F1;
  if (std::fabs(across) > 1e-6 || std::fabs(up) > 1e-6) {
    throw Tenkai_Error(Tenkai_Msg::T_Outline_Open, Tenkai_Shape, s.C3 + s.C2 + s.C1, s.L1, s.S2 + s.F2, s.S1 + s.F1);
  }
}

}  // namespace

void HBox_Size_Copy(const Size_View& s) {
  if (Tenkai_Shape != "変形ﾎﾞｯｸｽ_T") return;
  for (const auto& c : T_Slot_Copies) s[c[0]] = s[c[1]];
}

void Tenkai_HBox_T(const Size_View& sz) {
  const int16_t taking = Box_ItaTori;
  // An end plate without its body, or body groups out of step with the plates, cannot be cut.
  if (taking != 1 && taking != 2) {
    throw Tenkai_Error(Tenkai_Msg::Plate_Taking_None, Tenkai_Shape, taking);
  }
  Ochi_CutLen_Set();
  Tenkai_ItemSetup(sz);
  T_Closes_Or_Fail(sz);
  Making_TyokkanBox(sz, 0);
  Heibei_HBoxT(sz.Copies().M, taking);
  int16_t E = 0;
  Box_NukiMimi_Check(E);
  HBox_Size_Copy(sz);

  T_End_Plate(sz, 1);
  T_End_Plate(sz, 2);

  const double H = sz.H1;
  for (const T_Body_Plate& p : T_Bodies) {
    if (p.taking != taking) continue;
    std::vector<double> lengths;
    std::vector<int16_t> flags;
    std::vector<Box_Opening> openings;
    double at = 0;
    for (std::size_t k = 0; k < p.n; ++k) {
      const T_Segment& s = p.segments[k];
      lengths.push_back(sz[s.slot]);
      flags.push_back((E == -1 ? s.flag_ear : s.flag_no_ear) ? -1 : 0);
      if (s.face != 0) openings.push_back({s.face, s.refX, s.refY, at, s.turn});
      at += sz[s.slot];
    }
    Tenkai_6Box_Body(lengths, H, "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ", "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ", openings, 0, flags, "ｺ-ﾅｰ繋ぎ");
  }
  const int16_t plates = taking == 1 ? 3 : 4;
  Ori_Blank_Add(plates);
  Rib_Blank_Add(plates);
}

void Register_Tenkai_Box_T() {
  Register_Tenkai("Tenkai_HBox_T", [](Tenkai_Args& a) { Tenkai_HBox_T(a.Sizes); });
}

}  // namespace mrx6
