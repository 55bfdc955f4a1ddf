#include "mrx6/development/square_to_round/square_to_round.h"

#include <cmath>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/square_to_round/geometry.h"
#include "mrx6/development/square_to_round/strips.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace kakumaru {
namespace {

// Division bands of the round end by its diameter, each bound inclusive.
struct Div_Band {
  double max_d;
  int div;
};
constexpr Div_Band kDivBands[] = {{150, 10}, {300, 15}, {500, 25}, {800, 35}};
constexpr int kDivBeyond = 45;

const char* const kShape = "角丸";

// Negative allowances leave runs out and contours open: refused with the setting's name.
void Allowance_Check(const char* name, double value) {
  if (value < 0) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Negative, kShape, name, value);
}

// The nipple's overlap allowance: none on 1.6 plate or steel sheet. The item holds its material by the
// stored (Japanese) name in either language, so it is compared with steel sheet's stored name.
double Nipple_Overlap() {
  const Item& item = Development_Item();
  return item.thicknesses[0] == "1.6" || item.material == "鋼板" ? 0 : KakuMaru_Set.Nipple_Overlap;
}

// The nipple: a strip as long as the round end's circumference and the insertion allowance plus C1 wide,
// with the overlap line and the V notches at the overlap's end; the top edge notched at the pitch C2.
// Returns its length.
double Nipple(int16_t p) {
  const Tenkai_Keijo2_Module& m = 展開形状2_M;
  const double V = Nipple_Overlap();
  const double Ln = std::floor(((m.KakuMaru_D - KakuMaru_Set.Nipple_Hosei) * PI + V) * 1000) / 1000;
  const double S = KakuMaru_Set.Nipple_Siro;
  const double Wn = S + m.KakuMaru_C1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  Outline_Add(0, Wn, 3072);
  const double run = V > 0 ? Ln - 1 - V : Ln;
  if (V > 0) {
    Outline_Add(V - 1, 0, 0);
    Outline_Add(1, -1.5, 0);
    Outline_Add(1, 1.5, 0);
  }
  if (m.KakuMaru_C2 > 0 && S >= 2) Notch_Edge(run, m.KakuMaru_C2, 5, S, 5, 0, 0, 1, 1);
  else Outline_Add(run, 0, 0);
  Outline_Add(0, -Wn, 3072);
  Outline_Add(-run, 0, 0);
  if (V > 0) {
    Outline_Add(-1, 1.5, 0);
    Outline_Add(-1, -1.5, 0);
    Outline_Add(-(V - 1), 0, 0);
  }
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, V, 0});
  Kei_Move(0, Wn);
  Kei_Line(0, -Wn);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  Plate_Area(p) = (Ln / 1000) * (Wn / 1000);
  return Ln;
}

// The middle and half extents of a set of key points (and extra points), for the four-piece marks.
struct Extent {
  double hx = 0, hy = 0, cx = 0, cy = 0;
};
Extent Extent_Of(std::initializer_list<V2> pts) {
  double xmax = pts.begin()->x, xmin = xmax, ymax = pts.begin()->y, ymin = ymax;
  for (const V2& p : pts) {
    xmax = Max_Of(xmax, p.x);
    xmin = Min_Of(xmin, p.x);
    ymax = Max_Of(ymax, p.y);
    ymin = Min_Of(ymin, p.y);
  }
  Extent e;
  e.hx = std::fabs((xmax - xmin) / 2);
  e.hy = std::fabs((ymax - ymin) / 2);
  e.cx = xmax - e.hx;
  e.cy = ymax - e.hy;
  return e;
}

void Mark_Piece(int16_t entry, const std::string& suffix, double x, double y, double angle = 0) {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  m.KakuMaru_MarkText = Marking_ItemText + suffix;
  Marking_Add(entry, m.KakuMaru_MarkName, m.KakuMaru_MarkText, x, y, x, y, angle, angle);
}

void Markings(const Size_View& cm, int layout) {
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  Marking_SizeText(m.KakuMaru_MarkName, kShape, cm);
  const double W = m.KakuMaru_W, H = m.KakuMaru_H;
  const double out1 = std::fabs(m.KakuMaru_Out1), out2 = std::fabs(m.KakuMaru_Out2);
  auto K = [](int k) { return Pos(P(k)); };
  switch (layout) {
    case 1:
      Mark_Piece(1, "", W / 2 + out1, out2 - 70);
      break;
    case 2: {
      const double quarter = W / 2 > 150 ? W / 4 : W / 2;
      Mark_Piece(1, "-1", W / 2 > 150 ? W / 4 + out1 : out1, out2 - 70);
      const double shift = m.KakuMaru_Piece2Shift;
      Mark_Piece(2, "-2", shift < 0 ? quarter + std::fabs(shift) : quarter, out2 - 70);
      break;
    }
    case 3: {
      const Extent a = Extent_Of({K(3), K(11), K(5), K(4), K(2)});
      if (K(2).y < K(4).y) Mark_Piece(1, "-1", std::fabs(a.cx), a.cy - 30);
      else Mark_Piece(1, "-1", std::fabs(a.hx), a.hy - 50);
      const double y2 = K(5).y > m.KakuMaru_Out2 ? m.KakuMaru_Start2Y - 70 : K(11).y + 70 - K(5).y;
      Mark_Piece(2, "-2", W / 4 + std::fabs(m.KakuMaru_Start2X), y2);
      Mark_Piece(3, "-3", m.KakuMaru_Start3X < 0 ? W / 4 + std::fabs(m.KakuMaru_Start3X) : W / 4,
                 m.KakuMaru_Start3Y - 70);
      const double A = m.KakuMaru_Piece4Ang;
      Mark_Piece(4, "-4", std::fabs(m.KakuMaru_Start4X) + Mul_Cos(H / 4, A),
                 (m.KakuMaru_Start4Y - 70) + Mul_Sin(H / 4, A), A);
      break;
    }
    default: {
      Mark_Piece(1, "-1", Extent_Of({K(3), K(2)}).cx, K(2).y / 2);
      Mark_Piece(2, "-2", W / 2, m.KakuMaru_Start2Y - 50);
      const Extent d = Extent_Of({K(6), K(1), K(7), K(8)});
      Mark_Piece(3, "-3", (d.cx - K(6).x) / 2, (d.cy - K(6).y) - 50);
      const Extent e = Extent_Of({K(8), K(7), K(9), {m.KakuMaru_Corner10X, m.KakuMaru_Corner10Y}});
      Mark_Piece(4, "-4", e.cx - K(8).x, (e.cy - K(8).y) - 50);
      break;
    }
  }
}

}  // namespace
}  // namespace kakumaru

int Kakumaru_Div_Of(double d) {
  for (const auto& band : kakumaru::kDivBands) {
    if (d <= band.max_d) return band.div;
  }
  return kakumaru::kDivBeyond;
}

void Tenkai_Kakumaru(const Size_View& s) {
  using namespace kakumaru;
  Tenkai_Keijo2_Module& m = 展開形状2_M;
  const int layout = KakuMaru_Set.Itadori;
  // A layout the window does not offer would develop no plate and put the nipple's area into another
  // field of the part record.
  if (layout < 1 || layout > 4) throw Tenkai_Error(Tenkai_Msg::Kakumaru_Layout, kShape, layout);
  Allowance_Check("繋ぎﾊｾﾞ_W", KakuMaru_Set.Haze_W);
  Allowance_Check("繋ぎﾊｾﾞ_S", KakuMaru_Set.Haze_S);
  Allowance_Check("円弧ﾊｾﾞ", KakuMaru_Set.Arc_Haze);

  Tenkai_ItemSetup(s);
  m.KakuMaru_W = s.W1;
  m.KakuMaru_H = s.H1;
  m.KakuMaru_L = s.L1;
  m.KakuMaru_D = s.R1;
  m.KakuMaru_C1 = s.C1;
  m.KakuMaru_C2 = s.C2;
  m.KakuMaru_F1 = s.F1;
  m.KakuMaru_F2 = s.F2;
  if (m.KakuMaru_C1 > 0) {
    // A negative overlap or pitch would leave the nipple's top edge out and its contour open.
    Allowance_Check("ﾆｯﾌﾟﾙ重ねｼﾛ", Nipple_Overlap());
    Allowance_Check("C2（NPキザミ幅）", m.KakuMaru_C2);
  }

  const double D = m.KakuMaru_D, W = m.KakuMaru_W, H = m.KakuMaru_H;
  m.KakuMaru_Div = static_cast<int16_t>(Kakumaru_Div_Of(D));
  m.KakuMaru_DivAngle = 90.0 / m.KakuMaru_Div;
  m.KakuMaru_DivArc = PI * (D - KakuMaru_Set.Bore_Minus) / 4 / m.KakuMaru_Div;
  m.KakuMaru_WF1 = W - m.KakuMaru_F1;
  m.KakuMaru_HF2 = H - m.KakuMaru_F2;
  m.KakuMaru_R = (D - KakuMaru_Set.Bore_Minus) / 2;
  m.KakuMaru_Height = m.KakuMaru_L - TyokuSun_W1;
  m.KakuMaru_Corner = {W - m.KakuMaru_F1, m.KakuMaru_F2, W - m.KakuMaru_F1, H - m.KakuMaru_F2,
                       m.KakuMaru_F1,     m.KakuMaru_F2, m.KakuMaru_F1,     H - m.KakuMaru_F2};
  m.KakuMaru_EnkoHaze_Now = KakuMaru_Set.Arc_Haze;

  KakuMaru_Geometry(KakuMaru_Set.Arc_Haze, m.KakuMaru_Out1, m.KakuMaru_Out2);
  switch (layout) {
    case 1: Kakumaru_1Mai(); break;
    case 2: Kakumaru_2Mai(); break;
    case 3: Kakumaru_4MaiNaka(); break;
    default: Kakumaru_4MaiKado(); break;
  }

  const int16_t p = layout == 1 ? 2 : layout == 2 ? 3 : 5;
  double Ln = 0;
  if (m.KakuMaru_C1 > 0) Ln = Nipple(p);
  Markings(s.Copies().CM, layout);
  if (m.KakuMaru_C1 > 0) {
    m.KakuMaru_MarkText = Marking_ItemText + " N";
    Marking_Add(p, "", m.KakuMaru_MarkText, Ln / 2, -15, Ln / 2, -15, 0, 0);
  }
}

void Register_Tenkai_Kakumaru() {
  Register_Tenkai("Tenkai_Kakumaru", [](Tenkai_Args& a) { Tenkai_Kakumaru(a.Sizes); });
}

}  // namespace mrx6
