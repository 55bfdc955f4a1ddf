// 丸Oﾋﾟﾝｷｰ: a saddle plate on the main duct carrying an oval port, the shoe collar from the port up to the
// round outlet W2 (the first port of 丸WOT's rules), and an optional stub on the outlet.
#include <cmath>
#include <cstddef>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/round/marking_texts.h"
#include "mrx6/development/round/round.h"
#include "mrx6/development/round/wot.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

void Tenkai_MaruOPinky(const Size_View& sizes) {
  Rib_Ari = -1;
  Tenkai_ItemSetup(sizes);
  Maru_Oval& s = Maru_M.OV;
  s = Maru_Oval{};
  const auto& t = sizes.slot;
  s.W1 = t[Sym::W1], s.W2 = t[Sym::W2], s.F1 = t[Sym::F1], s.S1 = t[Sym::S1];
  s.C1 = t[Sym::C1], s.C2 = t[Sym::C2], s.C3 = t[Sym::C3], s.C4 = t[Sym::C4];
  // Without its port the saddle plate would take the port of an earlier item; a port wider than the main
  // duct has no place on it.
  if (!(s.W2 > 0)) throw Tenkai_Error(Tenkai_Msg::Maru_No_Layout, Tenkai_Shape, "W2", s.W2);
  if (s.W2 > s.W1) throw Tenkai_Error(Tenkai_Msg::Maru_Branch_Outside, Tenkai_Shape, s.W2, s.C1, s.W1);
  s.N = Maru_BunkatuSu(s.W2);
  s.Oval_Div2 = s.N / 2;
  s.Oval_Div = s.Oval_Div2 / 2;
  s.Maru_HalfGirth = PI * s.W1 / 2;
  s.Port_HalfGirth1 = PI * s.W2 / 2;
  s.Oval_ArcStep1 = s.Port_HalfGirth1 / s.Oval_Div2;
  s.Maru_DegStep = 180 / s.Oval_Div2;
  s.Alpha1 = Atn_Deg(s.C2, s.F1);
  // The port is widened by the opening correction only while it still fits on the main duct.
  const double half = Maru_Duct.T管開口補正ｻｲｽﾞ / 2;
  s.H1 = half + s.W2 / 2 > s.W1 / 2 ? 0 : half;
  Oval_Settings_Copy();
  Tenkai_DrawMode = "描画_任意上左";
  Draw_Count = 2;
  Oval_Port_Tables(1);

  // The saddle plate: the port C1 from its start edge, in the middle of its width.
  const auto n4 = static_cast<std::size_t>(vb::CInt(s.Oval_Div));
  const double rh = s.W2 / 2 + s.H1;
  const double Ls = 2 * rh + s.C1 + s.C2 + s.C3, Wd = 2 * s.Oval_Hole1[n4].Y + 2 * s.C4;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
  Oval_Port_Contour(s.C1, Wd / 2, s.Oval_Hole1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
  Outline_Add(0, Wd, 3072), Outline_Add(Ls, 0, 0), Outline_Add(0, -Wd, 3072), Outline_Add(-Ls, 0, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0, Op::Kei_Piece_End});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, 0});
  Rib_Ari = 0;
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
  s.Plate_Area_Idx = 2;
  Kind_Now[9] = Wd * Ls / 1000000;

  const int16_t pattern = Maru_Cut.オーバル板取りパターン;
  if (pattern == 1) Tenkai_OvalPart1A();
  else if (pattern == 2) Tenkai_OvalPart2A();
  // The stub is folded on its seam lines, so they are drawn whatever the round marking setting says.
  MaruWOT_Stub(1, Stub_Seam_Lines::Always);

  const Oval_Set& A = s.OvalA;
  double a = 0, b = 0, c = 0, d = 0;
  if (pattern == 1 || pattern == 2) {
    a = A.Up2[n4].X - (pattern == 2 ? A.Up1[n4].X : 0);
    b = std::fabs(A.Lo2[n4].Y) + 30;
  }
  if (pattern == 2 && n4 >= 2) c = A.Up1[n4 - 2].X, d = std::fabs(A.Lo1[n4 - 2].Y) + 30;
  Making_MaruOPinky(sizes, Ls / 2, s.Port_HalfGirth1, a, b, c, d);
}

void Register_Tenkai_MaruOPinky() {
  Register_Tenkai("Tenkai_MaruOPinky", [](Tenkai_Args& a) { Tenkai_MaruOPinky(a.Sizes); });
}

}  // namespace mrx6
