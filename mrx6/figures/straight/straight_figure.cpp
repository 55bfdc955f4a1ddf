#include "mrx6/figures/straight/straight_figure.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The slots of W, H, L and S.
constexpr std::array<int16_t, 4> Straight_Slots = {0, 1, 12, 40};

// What sets the five shapes apart.
struct Straight_Shape {
  const char* name;
  bool length_box;     // L has an entry box and a dimension line
  bool sloped;         // the UP box, the printed slope text and the slope picture
  bool reinforcement;  // horizontal and vertical reinforcement offered
};
constexpr Straight_Shape Straight_Shapes[] = {
    {"定尺", false, false, true},
    {"短管", true, false, true},
    {"ﾁｬﾝﾊﾞｰ", true, false, true},
    {"勾配_直管", false, true, false},
    {"勾配_短管", true, true, false},
};

const Straight_Shape* Shape_Row() {
  for (const Straight_Shape& row : Straight_Shapes)
    if (Shape_Name == row.name) return &row;
  return nullptr;
}

bool Printed() { return Print_Mode == vb::Text_True; }

// The side text of an accessory entry: the end the slope rises from. Only 上 and 下 lie along the duct.
std::string Slope_Side(bool end1) {
  if (Koubai_Muki == 0) return end1 ? "左" : "右";
  if (Koubai_Muki == 4) return end1 ? "右" : "左";
  return "";
}

void Draw_Slope(const Straight_Shape& shape, double W, double L, double S) {
  if (!shape.sloped) return;
  if (Printed()) {
    Slope_Name();
    Print_Text(Koubai_Name + vb::CStr(S), L + 100, 0, 270, 300);
    return;
  }
  Pic_SizeBox(Size_Box(Sym::UP), L / 2, W / 2, "下");
  // The picture of the slope direction stands on the middle of the duct.
  vb::PictureBox& incline = Input_F->PBox_Incline;
  incline.Visible = true;
  incline.Left = Figure_Origin_X + Figure_ScaleX(L / 2);
  incline.Top = Figure_Origin_Y - Figure_ScaleY(W / 2);
}

// Horizontal reinforcements at equal spacings of the length, the same in every piece of a divided duct.
void Place_Yoko_Hokyo(double W, double H, double L) {
  if (!Yoko_Hokyo_Wanted()) return;
  const double pitch = Yoko_Hokyo[1];
  if (!(pitch > 0) || !(YokoHo_Span > pitch)) return;
  const int32_t n = vb::CLng(vb::Int(YokoHo_Span / pitch));
  for (int32_t j = 1; j <= n; ++j) Bunkatu_Mark_R(j * L / (n + 1), 0, 0, 90, W);
  const int16_t pieces = Bunkatu_Su[0] > 1 ? Bunkatu_Su[0] : int16_t{1};
  Yoko_Hokyo_Su = vb::CInt(static_cast<double>(n) * pieces);
  // Every piece carries its own n reinforcements, so every record of the list is one.
  Yoko_Hokyo_List.assign(static_cast<std::size_t>(Yoko_Hokyo_Su), Yoko_Hokyo_Entry(Yoko_Hokyo_Kind, W, H));
}

void Place_Tate_Hokyo(double W, double L) {
  if (!Tate_Hokyo_Wanted()) return;
  const int16_t c0 = TateHo_Num_Of(0), c1 = TateHo_Num_Of(1);
  if (!(c0 > 0 || c1 > 0)) return;
  if (c0 == 1) {
    Pic_Line(0, W / 2, L, W / 2, 16);
  } else if (c0 == 2) {
    Pic_Line(0, W / 3, L, W / 3, 16);
    Pic_Line(0, 2 * W / 3, L, 2 * W / 3, 16);
  }
  Tate_Hokyo_Su = static_cast<int16_t>(c0 + c1);
  double length = 0;
  if (c0 > 0) length += c0 * L;
  if (c1 > 0) length += c1 * L;
  Tate_Hokyo_Len[0] = length;
}

void Fill_Accessories(double W, double H, double S) {
  Accessory_Clear();
  Accessory_Extra = S;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  for (int16_t i = 0; i < Setu_Count && static_cast<std::size_t>(i) < Setu_Names.size(); ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    if (i < 2) {
      Accessory_End_W = W;
      Accessory_End_H = H;
      Accessory_Dir = Slope_Side(i == 0);
    }
    Accessory_AddEnd(i);
    ++Accessory_Pos;
  }
  Accessory_Steel_Max = Angle_Size_Max();
  Accessory_Flag = 0;
  if (Yoko_Hokyo_Su > 0) {
    Accessory_Dir = Slope_Side(true);
    Accessory_AddYoko();
  }
  if (Accessory_Tate_Count > 0) Accessory_AddTate();
}

}  // namespace

Figure_Worked Tyokkan_Sizes(double W, double H, double L, double S) {
  const Straight_Shape* shape = Shape_Row();
  if (shape) YokoHo_Enable = TateHo_Enable = shape->reinforcement ? int16_t{-1} : int16_t{0};
  const Figure_Worked worked = Sizes_Worked(Straight_Slots, {W, H, L, S});
  if (!shape) return worked;
  Figure_Outputs out;
  out.Max_Size = Max_Of(W, H);
  // A sloped duct's legs are governed by its higher side, or by the sloped plate when that is wider.
  const double leg = H + S > W ? H + S : std::sqrt(W * W + S * S);
  out.Leg_Max = {leg, leg};
  out.Haze_Len = vb::CLng(L);
  out.Haze_Kind = 0;
  out.Outer_Length = L / (Bunkatu_Su[0] > 1 ? Bunkatu_Su[0] : int16_t{1});
  Publish_Figure_Outputs(out);
  // The length the job-spec check divides into pieces and spaces the reinforcements along.
  Bunkatu_Len[0] = L;
  Publish_Tate_Hokyo_Sizes(W, H);
  return worked;
}

Figure_Worked Byouga_Tyokkan(double& W, double& H, double& L, double& S) {
  const Figure_Worked worked = Tyokkan_Sizes(W, H, L, S);
  const Straight_Shape* shape = Shape_Row();
  Figure_Start(Scale_Base_Of({W, L}));
  Figure_Origin(0);
  if (!shape) return worked;

  Pic_DimPairFix(Size_Box(Sym::W1), 1, 0, 0, 0, W, 1, 180, 300, 150);
  if (shape->length_box) Pic_DimPairFix(Size_Box(Sym::L1), 0, -20, 0, L + 20, 0, 99, 270, 300, -200);
  Draw_Slope(*shape, W, L, S);
  Pic_Line(0, 0, L, 0, 2);
  Pic_Line(0, W, L, W, 2);
  if (Printed()) {
    Print_End_Code(1, 0, W, 90, 50);
    Print_End_Code(2, L, W, 90, 50);
  } else {
    Pic_SetuNum(1, 0, W, 90, 100);
    Pic_SetuNum(2, L, W, 90, 100);
  }

  Setuzoku_Call(0, 0, 90, W, 1);
  Setuzoku_Call(L, W, 270, W, 2);

  Place_Yoko_Hokyo(W, H, L);
  Place_Tate_Hokyo(W, L);
  Fill_Accessories(W, H, S);
  Show_Figure_Area((W + H) * 2 * L / 1000000, Area_End_Faces{W, H, W, H});
  return worked;
}

void Byouga_KoubaiTankan_Side(double W, double H, double S) {
  struct Corner {
    double x, y;
  };
  Corner P1{0, 0}, P2{0, W}, P3{H + S, W}, P4{H + S, 0};
  // The edge texts are the lengths of the edges they stand on.
  std::string lower = vb::CStr(H + S), upper = vb::CStr(H + S);
  if (Koubai_Muki == 0) {
    P1 = {S, 0};
    lower = vb::CStr(H);
  } else if (Koubai_Muki == 4) {
    P2 = {S, W};
    upper = vb::CStr(H);
  }
  Figure_Origin_X = Input_F->Pic1.Width * 2.0 / 3.0;
  for (const auto& [a, b] : {std::pair{P1, P2}, std::pair{P2, P3}, std::pair{P3, P4}, std::pair{P4, P1},
                             std::pair{P1, P3}, std::pair{P2, P4}})
    Pic_Line(a.x, a.y, b.x, b.y, 2);
  if (Size_Box_Number(Sym::H1) > 0) {
    Pic_DimText(P1.x, P1.y, P4.x, P4.y, 270, 150, lower);
    Pic_DimText(P2.x, P2.y, P3.x, P3.y, 90, 150, upper);
  }
  Pic_TenchiLabel(1, 0, 0, 0, W);
}

void Register_Straight_Figures() {
  auto plan = [](Figure_Args a) { return Byouga_Tyokkan(a[0], a[1], a[2], a[3]); };
  for (Routed_Shape shape : {Routed_Shape("定尺"), Routed_Shape("短管"), Routed_Shape("ﾁｬﾝﾊﾞｰ"), Routed_Shape("勾配_直管")})
    Register_Figure(shape, Straight_Slots, plan);
  Register_Figure("勾配_短管", Straight_Slots, [plan](Figure_Args a) {
    Figure_Worked worked = plan(a);
    if (!Printed()) Byouga_KoubaiTankan_Side(a[0], a[1], a[3]);
    return worked;
  });
  // The side view of the sloped short pipe draws only: the sizes are those of the plan.
  for (Routed_Shape shape : {Routed_Shape("定尺"), Routed_Shape("短管"), Routed_Shape("ﾁｬﾝﾊﾞｰ"), Routed_Shape("勾配_直管"),
                             Routed_Shape("勾配_短管")})
    Register_Figure_Sizes(shape, [](Figure_Args a) { return Tyokkan_Sizes(a[0], a[1], a[2], a[3]); });
}

}  // namespace mrx6
