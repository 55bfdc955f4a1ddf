#include "mrx6/checks/maru_figure_call.h"

#include <array>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/size_block.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

enum class MF_Group { MaruPz, Kisei, Fureki, FG, Hoka };

// Which sketch draws which kind, by group. The flexible ducts belong to the ready-made variable but are
// looked up on their own after the ready-made chain.
struct MF_Sketch_Row {
  MF_Group group;
  std::array<const char*, 9> kinds;
  const char* sketch;
};
// Listed by shape name: the secondary-material form's kinds, whose box and ridged hoods bear the names of two square
// shapes; the square hoods' figures are their family's.
constexpr MF_Sketch_Row MF_Sketch_Table[] = {
    {MF_Group::MaruPz, {"丸_ｴﾙﾎﾞ"}, "Byouga_MaruPz_Erubo"},
    {MF_Group::MaruPz, {"丸_S"}, "Byouga_MaruPz_S"},
    {MF_Group::MaruPz, {"丸_T"}, "Byouga_MaruPz_T"},
    {MF_Group::MaruPz, {"丸_Y"}, "Byouga_MaruPz_Y"},
    {MF_Group::MaruPz, {"丸_ﾚｼﾞｭｰｻｰ"}, "Byouga_MaruPz_Reducer"},
    {MF_Group::MaruPz, {"丸_ﾆｯﾌﾟﾙ"}, "Byouga_MaruPz_Nipple"},
    {MF_Group::Kisei, {"丸_直"}, "Byouga_Maru_Choku"},
    {MF_Group::Kisei, {"丸_90", "丸_90ﾌﾟﾚｽ"}, "Byouga_Maru_E90"},
    {MF_Group::Kisei, {"丸_45", "丸_45ﾌﾟﾚｽ"}, "Byouga_Maru_E45"},
    {MF_Group::Kisei, {"丸_ﾚｼﾞｭｰｻｰ"}, "Byouga_Maru_Reducer"},
    {MF_Group::Kisei, {"丸_T"}, "Byouga_Maru_T"},
    {MF_Group::Kisei, {"丸_RT"}, "Byouga_Maru_RT"},
    {MF_Group::Kisei, {"丸_TM"}, "Byouga_Maru_TM"},
    {MF_Group::Kisei, {"丸_ｸﾛｽ"}, "Byouga_Maru_Cross"},
    {MF_Group::Kisei, {"丸_ｸﾛｽM"}, "Byouga_Maru_CrossM"},
    {MF_Group::Kisei, {"丸_Rｸﾛｽ"}, "Byouga_Maru_RCross"},
    {MF_Group::Kisei, {"丸_ﾆｯﾌﾟﾙ"}, "Byouga_Maru_Nipple"},
    {MF_Group::Kisei, {"丸_ﾈｯｸ"}, "Byouga_Maru_Neck"},
    {MF_Group::Kisei, {"丸_ｷｬｯﾌﾟ"}, "Byouga_Maru_Cap"},
    {MF_Group::Kisei, {"丸_ｶﾗｰ"}, "Byouga_Maru_Collar"},
    {MF_Group::Kisei, {"丸_ﾋﾟﾝｷｰ"}, "Byouga_Maru_Pinky"},
    {MF_Group::Kisei, {"丸_Y"}, "Byouga_Maru_Y"},
    {MF_Group::Kisei, {"丸_RY"}, "Byouga_Maru_RY"},
    {MF_Group::Kisei, {"丸_TY"}, "Byouga_Maru_TY"},
    {MF_Group::Kisei, {"丸_RTY"}, "Byouga_Maru_RTY"},
    {MF_Group::Kisei, {"丸_ｽﾘｰﾌﾞ"}, "Byouga_Maru_Sleeve"},
    {MF_Group::Kisei, {"丸_1.6"}, "Byouga_Maru_Jikkan"},
    {MF_Group::Kisei, {"丸_S"}, "Byouga_Maru_S"},
    {MF_Group::Fureki, {"ﾌﾚｷ一般"}, "Byouga_Maru_Fureki1"},
    {MF_Group::Fureki, {"ﾌﾚｷ消音"}, "Byouga_Maru_Fureki2"},
    {MF_Group::FG, {"FG_穴有", "FG_穴無"}, "Byouga_Maru_KakuFG"},
    {MF_Group::FG, {"共板ﾌﾗﾝｼﾞ"}, "Byouga_Maru_KyoitaFG"},
    {MF_Group::FG, {"合丸FG_穴有", "合丸FG_穴無"}, "Byouga_Maru_AimaruFG"},
    {MF_Group::FG, {"ﾌﾞﾗｹｯﾄ1", "ﾌﾞﾗｹｯﾄ2", "ﾌﾞﾗｹｯﾄ3", "ﾌﾞﾗｹｯﾄ4", "L型"}, "Byouga_Maru_Bracket"},
    {MF_Group::FG, {"ﾌﾚ止め"}, "Byouga_Maru_FureDome"},
    {MF_Group::FG, {"ｽﾞﾘ止め"}, "Byouga_Maru_ZuriDome"},
    {MF_Group::FG, {"Wｱﾝｸﾞﾙ3分", "Wｱﾝｸﾞﾙ4分"}, "Byouga_Maru_WAngle"},
    {MF_Group::FG, {"ｳﾏ_2本足", "ｳﾏ_4本足"}, "Byouga_Maru_Uma"},
    {MF_Group::FG, {"ﾀﾞｸﾄ足"}, "Byouga_Maru_DuctAsi"},
    {MF_Group::Hoka, {"ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形", "ﾌｰﾄﾞ囲い", "ﾌｰﾄﾞ二重_下面ｽﾛｯﾄﾙ", "ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ"}, "Byouga_Maru_Hood"},
    {MF_Group::Hoka, {"金網"}, "Byouga_Maru_Kanaami"},
    {MF_Group::Hoka, {"ｷｬﾝﾊﾞｽ"}, "Byouga_Maru_Canvas"},
};

std::string_view MF_Sketch_Of(MF_Group group, const std::string& kind) {
  for (const MF_Sketch_Row& row : MF_Sketch_Table) {
    if (row.group != group) continue;
    for (const char* name : row.kinds)
      if (name != nullptr && kind == name) return row.sketch;
  }
  return {};
}

void MF_Draw(MF_Group group, const std::string& kind) {
  const std::string_view sketch = MF_Sketch_Of(group, kind);
  // The round form's sketches are handed no sizes: each draws from the dimensions it keeps itself
  // (Maru_Sketch). Handed none by name, a sketch registered as taking sizes is refused, not drawn blind.
  if (!sketch.empty()) Call_Figure(sketch, Figure_Sizes{});
}

bool MF_Printing() { return Print_Mode == vb::Text_True; }

// The report origin, or on the entry form the base point moved by the group's offset.
void MF_Group_Origin(double dx, double dy) {
  if (MF_Printing()) {
    Figure_Origin_X = Print_Base_X;
    Figure_Origin_Y = Print_Base_Y;
  } else {
    Figure_Origin_X = Figure_Base_X + dx;
    Figure_Origin_Y = Figure_Base_Y + dy;
  }
}

// Flange-type kinds whose printed figure stands 500 further left.
constexpr std::array<const char*, 15> MF_FG_Print_Left = {
    "FG_穴有", "FG_穴無", "共板ﾌﾗﾝｼﾞ", "ﾌﾞﾗｹｯﾄ1", "ﾌﾞﾗｹｯﾄ2", "ﾌﾞﾗｹｯﾄ3", "ﾌﾞﾗｹｯﾄ4", "L型",
    "ｳﾏ_2本足", "ｳﾏ_4本足", "ﾌﾚ止め", "ｽﾞﾘ止め", "Wｱﾝｸﾞﾙ3分", "Wｱﾝｸﾞﾙ4分", nullptr};

bool MF_Listed(const std::string& kind, const std::array<const char*, 15>& names) {
  for (const char* name : names)
    if (name != nullptr && kind == name) return true;
  return false;
}

// Model point to picture point with the scale last computed.
double MF_Stored_X(double x) { return Figure_Origin_X + static_cast<double>(Scale_Factor) * x; }
double MF_Stored_Y(double y) { return Figure_Origin_Y - static_cast<double>(Scale_Factor) * y; }

vb::Color MF_Colour_Code(int32_t code) {
  if (code == 0) return vb::RGB(0, 0, 0);
  if (code == 1) return vb::RGB(255, 0, 0);
  return static_cast<vb::Color>(code);
}

}  // namespace

std::string_view MF_Sketch_Name() {
  if (!MF_Maru_Name.empty()) return MF_Sketch_Of(MF_Group::MaruPz, MF_Maru_Name);
  if (!MF_Kisei_Name.empty()) {
    const std::string_view s = MF_Sketch_Of(MF_Group::Kisei, MF_Kisei_Name);
    return s.empty() ? MF_Sketch_Of(MF_Group::Fureki, MF_Kisei_Name) : s;
  }
  if (!MF_FG_Name.empty()) return MF_Sketch_Of(MF_Group::FG, MF_FG_Name);
  if (!MF_Hood_Name.empty()) return MF_Sketch_Of(MF_Group::Hoka, MF_Hood_Name);
  return {};
}

namespace {

void Known_MF_Sketch(std::string_view sketch) {
  bool known = false;
  for (const MF_Sketch_Row& row : MF_Sketch_Table) known = known || sketch == row.sketch;
  if (!known) throw vb::RuntimeError("no kind of the round form is drawn by the sketch " + std::string(sketch));
}

}  // namespace

void Register_MF_Sketch(std::string_view sketch, void (*proc)()) {
  Known_MF_Sketch(sketch);
  Register_Figure(sketch, 0, [proc](Figure_Args) { proc(); });
}

void Register_MF_Sketch(std::string_view sketch, Figure_Worked (*proc)()) {
  Known_MF_Sketch(sketch);
  Register_Figure(sketch, 0, [proc](Figure_Args) { return proc(); });
}

vb::TextBox* MF_Entered_Box() {
  if (MF_Printing() || Target_Form == nullptr) return nullptr;
  auto* form = dynamic_cast<InputMF_F_Form*>(Target_Form);
  if (form == nullptr || !form->Size.Exists(Size_Index)) return nullptr;
  return &form->Size[Size_Index];
}

namespace {

// The sketch of the kind on the block bound for the figures, cleared first.
void MF_Sketches() {
  Size_Block_Clear(Figure_Block());
  if (MF_Printing()) {
    // Every printed figure starts from the ends the kind buttons set, whatever was drawn before.
    Set_Siro = 60;
    End_Bead = 10;
    End_Siro = 60;
    End_Length = 70;
  }
  if (!MF_Maru_Name.empty()) {
    MaruPz_MinS = 10;
    MF_Group_Origin(2000, -500);
    MF_Draw(MF_Group::MaruPz, MF_Maru_Name);
  }
  if (!MF_Kisei_Name.empty()) {
    Scale_BaseSize = 5;
    MF_Group_Origin(3000, -500);
    MF_Draw(MF_Group::Kisei, MF_Kisei_Name);
    MF_Draw(MF_Group::Fureki, MF_Kisei_Name);
  }
  if (!MF_FG_Name.empty()) {
    Scale_BaseSize = 1;
    if (MF_Printing()) {
      MF_Group_Origin(0, 0);
      if (MF_Listed(MF_FG_Name, MF_FG_Print_Left)) Figure_Origin_X -= 500;
    }
    MF_Draw(MF_Group::FG, MF_FG_Name);
  }
  if (!MF_Hood_Name.empty()) {
    Scale_BaseSize = 3;
    if (MF_Printing()) {
      MF_Group_Origin(0, 0);
      if (MF_Hood_Name == "金網") Figure_Origin_X -= 500;
    }
    MF_Draw(MF_Group::Hoka, MF_Hood_Name);
  }
}

}  // namespace

void Byouga_Maru_Call() {
  if (MF_Printing()) {
    // A printed sheet draws on its own picture and binds the block of the item it prints: the
    // secondary-material form, which may stand open with an item typed, keeps its boxes and its sketch.
    MF_Sketches();
  } else {
    // On the entry form the sketches run on the form's own block, which its size boxes are then read
    // back into.
    InputMF_Clear();
    const Figure_Block_Held held(Target_Form_Sizes("Byouga_Maru_Call"));
    MF_Sketches();
    Input_Size_Read();
  }
  First_Pass = vb::Text_False;
}

void Byouga_Maru_End(double x, double y, double angle, double diameter, const std::string& side) {
  const double a = angle;
  const double D = diameter;
  const double W = End_Bead;
  const double S = End_Siro;
  const double p = side == "上" ? a + 90 : side == "下" ? a - 90 : 0;
  const double ux = Cos_Deg(a), uy = Sin_Deg(a);
  const double vx = Cos_Deg(p), vy = Sin_Deg(p);
  const double x1 = x, y1 = y;
  const double x2 = x1 + D * ux, y2 = y1 + D * uy;
  const double x3 = x1 + W * vx, y3 = y1 + W * vy;
  const double x4 = x2 + W * vx, y4 = y2 + W * vy;
  const double c1x = x1 + W / 2 * vx, c1y = y1 + W / 2 * vy;
  const double c2x = x2 + W / 2 * vx, c2y = y2 + W / 2 * vy;
  const double x5 = x3 + S * vx, y5 = y3 + S * vy;
  const double x6 = x4 + S * vx, y6 = y4 + S * vy;
  const double m1x = x3 + D / 2 * ux, m1y = y3 + D / 2 * uy;
  const double m2x = m1x + S * vx, m2y = m1y + S * vy;

  Pic_Line(x1, y1, x2, y2, 2);
  Pic_Line(x3, y3, x4, y4, 2);
  // The picture takes arc angles from 0 to 360 only: the half circle at C1 is split where it passes 360.
  if (a > 90) {
    Pic_Circle(c1x, c1y, W / 2, a + 90, 360, 1, 2);
    Pic_Circle(c1x, c1y, W / 2, 0, a - 90, 1, 2);
    Pic_Circle(c2x, c2y, W / 2, a - 90, a + 90, 1, 2);
  } else {
    Pic_Circle(c1x, c1y, W / 2, a + 90, a + 270, 1, 2);
    Pic_Circle(c2x, c2y, W / 2, a + 270, a + 90, 1, 2);
  }
  Pic_Line(x3, y3, x5, y5, 2);
  Pic_Line(x4, y4, x6, y6, 2);
  Pic_Line(x5, y5, x6, y6, 2);
  Pic_Line(m1x, m1y, m2x, m2y, 6);
}

void Byouga_Maru_Line(double x1, double y1, double x2, double y2, int16_t style, int32_t colour, int16_t width) {
  vb::PictureBox& pic = Target_Picture();
  if (style >= 0 && style <= 4) pic.state.DrawStyle = style;
  pic.state.DrawWidth = width;
  pic.Line(MF_Stored_X(x1), MF_Stored_Y(y1), MF_Stored_X(x2), MF_Stored_Y(y2), MF_Colour_Code(colour));
}

void Byouga_Maru_Box(double x1, double y1, double x2, double y2, int16_t style, int32_t outline, int32_t fill,
                     int16_t fill_style, int16_t width) {
  vb::PictureBox& pic = Target_Picture();
  pic.state.DrawStyle = style;
  pic.state.DrawWidth = width;
  pic.state.FillColor = 0;
  if (fill == 1) pic.state.FillColor = vb::RGB(255, 0, 0);
  if (fill == 9) pic.state.FillColor = vb::vbWhite;
  pic.state.FillStyle = fill_style;
  switch (width % 10) {
    case 0: case 1: pic.state.DrawWidth = 1; break;
    case 2: case 3: case 4: pic.state.DrawWidth = width % 10; break;
    case 5: pic.state.DrawWidth = 1; pic.state.DrawStyle = 3; break;
    case 6: pic.state.DrawWidth = 1; pic.state.DrawStyle = 2; break;
    default: break;
  }
  pic.Box(MF_Stored_X(x1), MF_Stored_Y(y1), MF_Stored_X(x2), MF_Stored_Y(y2), MF_Colour_Code(outline));
  pic.state.FillStyle = 1;
}

}  // namespace mrx6
