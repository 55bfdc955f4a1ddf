/*
 * Draws the block figure named by Shape_Name, either on the block form or on a printed sheet, as
 * Print_Mode tells. Figures are functions registered by kind name. A drawing clears the form when
 * it is not printing, zeroes the shared results, sets the origin and scale axis, and only then
 * runs the figure. Blk_Number_Place works from that origin, so the origin must be set before a
 * number is placed.
 */
#include "mrx6/sketch/block_sketch.h"

#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/size_block.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The default click handler: it selects the kind and its size slots but draws nothing. An index
// outside the name table changes nothing.
void Kind_Name_Only(int16_t index) {
  if (index < 0 || index >= static_cast<int16_t>(std::size(Blk_Kind_Names))) return;
  Shape_Name = std::string(Blk_Kind_Names[index]);
  Set_SizeSlots(Input_Blk_K_F->Sizes());
}

// The registered figures by kind name.
std::map<std::string, std::function<void()>, std::less<>> Blk_Figures;

// To the nearest whole number, halves to the even one, as the piece numbers are placed.
double Round_Even(double v) { return std::nearbyint(v); }

// The straight block sits this much higher on the block form than the other kinds.
constexpr double Straight_Block_Lift = 1000;
// How far a piece number stands from its point, in picture units.
constexpr double Number_Offset = 400;

}  // namespace

int32_t Blk_ChokuSize = 0;
int32_t Blk_TankanMin = 0;
int16_t Blk_Entry_Done = 0;
int16_t Choku_Fixed = 0;
int16_t Choku_Free = 0;
int16_t Size_Check_Error = 0;
std::string Kei_Material;
int16_t Blk_Number_Count = 0;
std::array<float, 3> Blk_Seg_Length{}, Blk_Short_L{}, Blk_Drawn_L{};
std::array<int16_t, 3> Blk_Seg_Count{};
// Holds one default record even while Blk_Piece_Count is 0; the reset restores this same state.
std::vector<Blk_Piece_Rec> Blk_Piece_List(1);
int16_t Blk_Piece_Count = 0;
std::function<void(int16_t)> CB_Blk_K_Click = Kind_Name_Only;

// A second figure for a kind replaces the first. An empty function removes the entry, and does
// nothing for an unknown kind.
void Register_Blk_Figure(std::string_view kind, std::function<void()> figure) {
  if (figure)
    Blk_Figures[std::string(kind)] = std::move(figure);
  else if (const auto it = Blk_Figures.find(kind); it != Blk_Figures.end())
    Blk_Figures.erase(it);
}

void Blk_Pic_Clear() {
  Input_Blk_K_F_Form& f = *Input_Blk_K_F;
  f.Pic1.Cls();
  for (int16_t i = 0; i <= 12; ++i) {
    f.Size[i].Left = 360;
    f.Size[i].Visible = false;
  }
  for (int16_t i = 0; i <= 11; ++i) {
    f.LabelN[i].Left = 120;
    f.LabelN[i].Visible = false;
  }
}

void Blk_Number_Hide() {
  for (vb::Label& number : Input_Blk_K_F->LB_Number) number.Visible = false;
}

void Blk_SizeBox_Reset() {
  Input_Blk_K_F_Form& f = *Input_Blk_K_F;
  for (int16_t i = 0; i <= 12; ++i) {
    vb::TextBox& box = f.Size[i];
    box.Left = 360;
    box.Visible = false;
    box.Text = "";
    box.BackColor = Blk_Box_Grey;
  }
  // Box 13 is only emptied and turned white; its position and visibility stay as they were.
  f.Size[13].BackColor = Blk_Box_White;
  f.Size[13].Text = "";
  First_Pass = "True";
  Next_Size_Index = 99;
  Set_SizeSlots(f.Sizes());
  Size_Index = 0;
}

// Leaves x and y unchanged. Each is rounded before and after scaling: 10.5 at scale 0.5 becomes
// 10, then 5. A position text not listed here centres the number on the point itself.
void Blk_Number_Place(double& x, double& y, const std::string& position, int16_t n) {
  const double scale = Scale_Factor;
  double X = Round_Even(Round_Even(x) * scale);
  double Y = Round_Even(Round_Even(y) * scale);
  if (position == "上") {
    Y += Number_Offset;
  } else if (position == "下") {
    Y -= Number_Offset;
  } else if (position == "左") {
    X -= Number_Offset;
  } else if (position == "右") {
    X += Number_Offset;
  } else if (position == "上左") {
    X -= Number_Offset;
    Y += Number_Offset;
  }
  Input_Blk_K_F_Form& f = *Input_Blk_K_F;
  if (n >= 0 && n <= 39) {
    vb::Label& label = f.LB_Number[n];
    const double w = label.Width, h = label.Height;
    if (Print_Mode == "True") {
      if (Target_Form) {
        auto& pic = Target_Form->ControlAs<vb::PictureBox>("Pic1");
        pic.CurrentX = X - w / 2 + Figure_Origin_X;
        // Y counts upwards but the picture's coordinate grows downwards, hence the subtraction.
        // With origin 5000, Y 1400 and height 200 the top is 3500, so the middle lies at 3600,
        // which is 5000 - 1400.
        pic.CurrentY = Figure_Origin_Y - (Y + h / 2);
        pic.Print(vb::CStr(n + 1));
      }
    } else {
      label.Left = Round_Even(X - w / 2 + Figure_Origin_X);
      label.Top = Round_Even(Figure_Origin_Y - (Y + h / 2));
      label.Visible = true;
    }
  }
  // Counts every call, even when n is outside 0 to 39 or printing has no target form.
  ++Blk_Number_Count;
}

namespace {

// The drawing of Byouga_Blk_Call; `form_sizes` is the block form's size block, none for a printed sheet.
void Draw_Block(Item_Size* form_sizes) {
  const bool printing = Print_Mode == "True";
  const Blk_Kind block = Blk_Kind_Of(Shape_Name);
  if (!printing) {
    Input_Blk_K_F_Form& f = *Input_Blk_K_F;
    for (vb::Frame& frame : f.F_Tankan) frame.Visible = false;
    Blk_Pic_Clear();
    Blk_Number_Hide();
    if (form_sizes != nullptr) Size_Block_Clear(*form_sizes);
  }
  Blk_Seg_Length = {};
  Blk_Short_L = {};
  Blk_Seg_Count = {};
  Blk_Drawn_L = {};
  Blk_Number_Count = 0;
  Size_Check_Error = 0;
  if (printing) {
    Figure_Origin_X = Print_Base_X;
    Figure_Origin_Y = Print_Base_Y;
  } else {
    Figure_Origin_X = Figure_Base_X;
    // A smaller vertical origin lies higher in the picture; printed sheets get no lift.
    Figure_Origin_Y = block == Blk_Kind::Straight ? Figure_Base_Y - Straight_Block_Lift : Figure_Base_Y;
  }
  // With no known kind the axis keeps its value from the drawing before.
  if (block == Blk_Kind::Straight)
    Blk_Scale_Axis = "縮尺_横";
  else if (block != Blk_Kind::None)
    Blk_Scale_Axis = "縮尺_縦";
  if (const auto it = Blk_Figures.find(Shape_Name); it != Blk_Figures.end()) it->second();
  // Changed only after the figure has run, so the figure still sees the earlier value.
  First_Pass = "False";
}

}  // namespace

void Byouga_Blk_Call(Item_Size& form_sizes) { Draw_Block(&form_sizes); }
void Byouga_Blk_Call() { Draw_Block(nullptr); }

void Reset_Block_Sketch_State() {
  Blk_ChokuSize = 0;
  Blk_TankanMin = 0;
  Blk_Entry_Done = 0;
  Choku_Fixed = 0;
  Choku_Free = 0;
  Size_Check_Error = 0;
  Kei_Material.clear();
  Blk_Number_Count = 0;
  Blk_Seg_Length = {};
  Blk_Short_L = {};
  Blk_Drawn_L = {};
  Blk_Seg_Count = {};
  Blk_Piece_List.assign(1, Blk_Piece_Rec{});
  Blk_Piece_Count = 0;
  CB_Blk_K_Click = Kind_Name_Only;
  // Figures must be registered again after a reset, or a drawing runs none.
  Blk_Figures.clear();
}

}  // namespace mrx6
