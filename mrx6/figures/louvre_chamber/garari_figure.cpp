/*
 * Sizes and draws one chamber from the front and, on the entry form, from end 2 as well. The
 * dispatcher can run the sizes part alone or the whole figure, which runs that part first: the
 * drawing takes its scale, its origin and end 1's offsets from the shared state it leaves. The
 * front view, joints and printed texts follow, then the side view, which moves the origin, and
 * last the area and the accessories.
 */
#include "mrx6/figures/louvre_chamber/garari_figure.h"

#include <array>
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/satellite_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The slots of W1, H1, W2, H2, L1 (the length), S1, S2 and C1.
constexpr std::array<int16_t, 8> Garari_Slots = {0, 1, 2, 3, 12, 28, 29, 31};

bool Garari_Printed() { return Print_Mode == vb::Text_True; }
bool Garari_On_Opening_Form() { return Kaikou_Mode == vb::Text_True; }

void Garari_Dimensions(double W1, double W2, double L, double S1, double S2) {
  Pic_DimLine(Size_Box(Sym::W1), 1, 0, 0, 0, W1, 0, 180, 100);
  Pic_DimLine(Size_Box(Sym::W2), 1, L, S2, L, W2 + S2, 1, 0, 100);
  Pic_DimLine(Size_Box(Sym::L1), 0, -20, 0, L + 20, 0, 0, 270, 250);
  // With S1 = 0 the box still gets a line, of no length at x = -20; a negative S1 gets neither
  // line nor box.
  if (S1 > 0) {
    Pic_DimLine(Size_Box(Sym::S1), 0, -20, 0, S1, 0, 0, 270, 100);
  } else if (S1 == 0) {
    Pic_DimLine(Size_Box(Sym::S1), 0, -20, 0, -20, 0, 0, 270, 100);
  }
  Pic_DimLine(Size_Box(Sym::S2), 0, L, 0, L, S2, 0, 0, 100);
}

}  // namespace

void Garari_Sizes(double W1, double H1, double W2, double H2, double L, double S1, double S2, double C1) {
  MaxSize_List = {0, 0, 0};
  for (double v : {W1, H1, W2, H2})
    if (v > MaxSize_List[0]) MaxSize_List[0] = v;
  // Only end 1's section counts here; the other entries are cleared so that nothing of an earlier
  // item stays.
  Leg_MaxSize = {Max_Of(W1, H1), 0, 0, 0};
  // The frame stands on the sketch's scale and origin, set here for the drawing too.
  Scale_BaseSize = Scale_Base_Of({W1, W2, L, H1, H2});
  Figure_Origin(0);
  if (Garari_Printed()) return;
  // The chamber shows end 1's frame beside end 2; the entry form keeps what is chosen there as the
  // setting of end 2, against which end 1 is offset.
  Pic_TenchiFrame(1, L, S2, L, W2 + S2, 0, 100, "上");
  if (H1 != H2) Tenchi_Default(1);
  Tenchi_Offset(1, 2, H1, H2);
}

void Byouga_Garari(double& W1, double& H1, double& W2, double& H2, double& L, double& S1, double& S2, double& C1,
                   const Figure_Item& item) {
  Garari_Sizes(W1, H1, W2, H2, L, S1, S2, C1);
  Figure_Start(Scale_BaseSize);

  // Front view: the upper edge straight through when the sloped part keeps end 1's top.
  if (S2 + W2 == W1) {
    // W1 = 500, W2 = 300, S2 = 200 gives one level stroke at 500; with S2 = 100 the edge breaks at
    // S1 and falls to 400.
    Pic_Line(0, W1, L, W2 + S2, 2);
  } else {
    Pic_Line(0, W1, S1, W1, 2);
    Pic_Line(S1, W1, L, W2 + S2, 2);
  }
  Pic_Line(0, 0, S1, 0, 2);
  Pic_Line(S1, 0, L, S2, 2);

  const bool opening = Garari_On_Opening_Form();
  if (!opening) Garari_Dimensions(W1, W2, L, S1, S2);
  Setuzoku_Call(0, 0, 90, W1, 1);
  Setuzoku_Call(L, W2 + S2, 270, W2, 2);
  if (!opening && !Garari_Printed()) {
    Pic_SetuNum(1, 0, W1, 90, 100);
    Pic_SetuNum(2, L, W2 + S2, 90, 100);
  }

  if (Garari_Printed()) {
    Print_End_Code(1, -100, W1 + 50, 90, 0);
    Print_End_Code(2, L + 100, W2 + S2 + 50, 90, 0);
    Print_Text(Print_Tenchi_Texts[1], L - 50, S2 + W2 / 2, 180, 0);
  }

  if (!opening && Input_Mode == vb::Text_True && !Garari_Printed()) Byouga_Garari_Side(W1, H1, W2, H2, S2);

  // Sizes are in mm, the area in m². The sloped part takes the mean girth of the two ends, W1 + H1
  // + W2 + H2, over its level length, not its slant. Sections 500 × 400 and 300 × 300 with L =
  // 1000 and S1 = 200 give 1.2 sloped, 0.09 end face and 0.36 straight, 1.65 in all.
  const double sloped = (H1 + W1 + W2 + H2) * (L - S1) / 1000000;
  const double end_face = W2 * H2 / 1000000;
  const double straight = 2 * (H1 + W1) * S1 / 1000000;
  Show_Figure_Area(end_face + sloped + straight);
  Accessory_Make(item);
}

void Byouga_Garari_Side(double W1, double H1, double W2, double H2, double S2) {
  // The shift stays after the return, so front-view strokes must come before this call;
  // Figure_Origin(0) in the sizes part takes it back on the next run.
  Figure_Origin_X = Input_F->Pic1.Width * 2.0 / 3.0;
  const double t = Tenchi_Top[0], b = Tenchi_Bottom[0];
  const double x0 = -t;
  const double top2 = W2 + S2;
  auto pen = [](bool hidden) -> int16_t { return hidden ? 6 : 2; };
  // End 1's face: an edge lies behind where end 2 stands out beyond it.
  Pic_Line(0, W1, H1, W1, pen(top2 > W1));
  // With S2 = 0 the box's lower edge and the two lower corner joins lie along this line and cover
  // it.
  if (S2 != 0) Pic_Line(0, 0, H1, 0, pen(S2 < 0));
  Pic_Line(0, 0, 0, W1, pen(t > 0));
  Pic_Line(H1, 0, H1, W1, pen(b < 0));
  Pic_Box(x0, S2, x0 + H2, top2, 2);
  // A corner join is hidden only when end 2 stands out on both sides that meet there.
  Pic_Line(0, 0, x0, S2, pen(S2 < 0 && t > 0));
  Pic_Line(H1, 0, x0 + H2, S2, pen(S2 < 0 && b < 0));
  Pic_Line(0, W1, x0, top2, pen(top2 > W1 && t > 0));
  Pic_Line(H1, W1, x0 + H2, top2, pen(top2 > W1 && b < 0));
  Pic_Line(x0, S2, x0 + H2, top2, 1);
  Pic_Line(x0, top2, x0 + H2, S2, 1);
  // The label goes to the leftmost edge: end 2's at -t when t > 0, otherwise end 1's at 0.
  const double label_x = t > 0 ? x0 : 0;
  Pic_TenchiLabel(1, label_x, W1 / 2, label_x, top2);
  Pic_TextCenter(H1 + 50, W1 / 2, "W1");
  Pic_TextCenter(H1 / 2, -50, "H1");
  Pic_TextCenter(x0 + 30, S2 + W2 / 2, "W2");
  Pic_TextCenter(x0 + H2 / 2, S2 + 40, "H2");
}

void Register_Garari_Figure() {
  // The arguments come in the order of Garari_Slots, so a[4] is the length from slot 12.
  Register_Kept_Figure("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", Garari_Slots, [](Figure_Args a, const Figure_Item& item) {
    Byouga_Garari(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], item);
  });
  Register_Figure_Sizes("ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", [](Figure_Args a) { Garari_Sizes(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); });
}

}  // namespace mrx6
