// The opening form on the shapes whose faces are not plain rectangles: every face the form offers takes
// an opening that fits and refuses one past its edge, a paddle refuses one in its FG seam; each face is
// drawn for a printed sheet as well; and pictures of every face, on screen and on paper, with an opening.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/program/opening_fixture.h"
#include "mrx6/forms/print_f.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"

namespace mrx6::testing {
namespace shape_form_tests {

constexpr const char* kTooLarge = "開口が板サイズを超えます。";
constexpr const char* kInSeam = "ＦＧシロにかかるため開口できません。";

struct Item_Case {
  const char* shape;
  std::function<void(Item_Size&)> sizes;
  int16_t faces;  // faces a person can reach (buttons shown) / faces drawn in the pictures
};

// One item of each kind, its sizes by slot: W1 0, H1 1, W2 2, H2 3, W3 4, W4 6, F1-F4 8-11, L1 12,
// L2 13, R1-R4 16-19, S1 28, S2 29, C1-C7 31-37, the radiused hopper's sweeps 41-44.
void Paddle(Item_Size& s) { s[0] = 600, s[1] = 400, s[2] = 500, s[3] = 300, s[12] = 1040, s[28] = 120, s[29] = 120, s[8] = 50, s[9] = -50; }
void Hopper(Item_Size& s) { Paddle(s); }
void HopperR(Item_Size& s) {
  s[0] = 600, s[2] = 1000, s[12] = 340, s[8] = 100, s[9] = 300;
  s[31] = 100, s[32] = 50, s[33] = 80, s[34] = 60, s[35] = 150, s[36] = 90;
  s[16] = 200, s[17] = 100, s[18] = 150, s[19] = 120, s[41] = 30, s[42] = 40, s[43] = 25, s[44] = 35;
}
void Variant_Pipe(Item_Size& s) {
  // Rounded square steps: C1 + W2 + C4 = L1.
  s[0] = 400, s[1] = 300, s[12] = 1000, s[2] = 550, s[8] = 100;
  s[31] = 150, s[34] = 300, s[16] = 30, s[17] = 50;
}
void Elbow(Item_Size& s) {
  s[0] = 300, s[2] = 400, s[1] = 200, s[3] = 250, s[8] = 500, s[9] = 600, s[16] = 100, s[17] = 300;
  s[28] = 200, s[29] = 250, s[31] = 150, s[32] = 100;
}
void Louvre(Item_Size& s) { s[0] = 400, s[2] = 500, s[3] = 300, s[12] = 1040, s[28] = 100, s[29] = -50; }
void Louvre_Box(Item_Size& s) {
  s[0] = 400, s[2] = 500, s[1] = 300, s[3] = 800, s[12] = 1020, s[28] = 120, s[29] = 200, s[8] = -50;
  s[31] = 1, s[32] = 600, s[10] = 100;
}
void BL_Box(Item_Size& s) { s[0] = 600, s[1] = 400, s[12] = 1600, s[3] = 100, s[9] = 200, s[13] = 1000; }
void BL_Split(Item_Size& s) { BL_Box(s), s[31] = 500, s[33] = 600, s[32] = 500; }
void Sloped_Box(Item_Size& s) { s[0] = 800, s[1] = 500, s[12] = 600, s[13] = 400, s[31] = 200; }
void Silencer(Item_Size& s) { s[0] = 400, s[1] = 300, s[12] = 900, s[9] = 100, s[10] = 150, s[8] = 50, s[2] = 500, s[11] = 80, s[4] = 600; }
void Cut_Plate(Item_Size& s) {
  s[0] = 1000, s[1] = 600, s[31] = 60, s[32] = 80, s[33] = 100, s[34] = 70, s[35] = 90, s[36] = 110, s[37] = 120, s[23] = 50;
}
void Half_Round(Item_Size& s) { s[0] = 600, s[16] = 300, s[12] = 400, s[13] = 500; }
void One_R(Item_Size& s) { s[0] = 800, s[1] = 1200, s[12] = 1000, s[16] = 300; }

class ShapeFormTest : public OpeningTest {
 protected:
  // A new item: no openings stored yet.
  void Open(const Item_Case& c) {
    for (auto& on_face : Kaikou_List)
      for (Kaikou_Rec& r : on_face) r = {};
    Entry_Sizes().fill(0);
    c.sizes(Entry_Sizes());
    Shape(c.shape);
    Input_F->Enabled = false;
    ASSERT_TRUE(Form().Kaikou_Call(Input_F->Size_Block, 0));
  }
  void Type_Row(int16_t k, double x, double y, double w, double h) {
    auto& f = Form();
    f.CBox_Kei[k].Text = "四角";
    f.CBox_Kei[k].Type("\r");
    f.TB_X[k].Type(vb::CStr(x) + "\r");
    f.TB_Y[k].Type(vb::CStr(y) + "\r");
    f.TB_Size1[k].Type(vb::CStr(w) + "\r");
    f.TB_Size2[k].Type(vb::CStr(h) + "\r");
  }
  // The face's printed sheet: sizes and the opening's position as the opening sheet hands them over.
  void Print_Face(int16_t index, const Kaikou_Rec& opening) {
    Print_Mode = "True";
    Target_Form = &Print_F.Instance();
    Print_Base_X = 1250;  // the printed sheet's figure base, as the report run sets it
    Print_Base_Y = Print_F->Pic1.Height - 1000;
    Size_Value.fill(0);
    for (int sym = 0; sym < Size_Symbol_Count; ++sym) {
      const int16_t box = Size_Map[static_cast<std::size_t>(sym)];
      if (box != Spare_Box) Size_Value[static_cast<std::size_t>(box)] = Entry_Sizes()[static_cast<std::size_t>(sym)];
    }
    Size_Value[90] = opening.X, Size_Value[91] = opening.Y, Size_Value[92] = opening.X2, Size_Value[93] = opening.Y2;
    Kaikou_Rows[0] = opening;
    Kaikou_Men_Index = index;
    Kaikou_Org_X = Kaikou_Org_Y = 0;
    Kaikou_Mark_DX = Kaikou_Mark_DY = 0;
    Target_Picture().Cls();
    Kaikou_Men_Set(Input_F->Sizes());
    const double S = Kaikou_Scale;
    Kaikou_Mark(opening.X * S, opening.Y * S, opening.W * S, opening.H * S, 0);
  }
  void Screen_Again() {
    Print_Mode = "False";
    Target_Form = &Form();
  }
};

const Item_Case kFormCases[] = {
    {"ﾊｺﾞｲﾀ", Paddle, 5},     {"ﾎｯﾊﾟｰR", HopperR, 2},          {"変形短管", Variant_Pipe, 1},
    {"ｴﾙﾎﾞ", Elbow, 1},       {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", Louvre, 3},        {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", Silencer, 3},
    {"BL5面ﾎﾞｯｸｽ", BL_Box, 5}, {"切板_角R", Cut_Plate, 1},       {"半円ﾊｺﾞｲﾀ", Half_Round, 2},
    {"片Rﾊｺﾞｲﾀ", One_R, 3},
};

TEST_F(ShapeFormTest, EveryFaceTakesAnOpeningAndRefusesOnePastItsEdge) {
  Muki_LR = "左";
  for (const Item_Case& c : kFormCases) {
    SCOPED_TRACE(c.shape);
    Open(c);
    auto& f = Form();
    int16_t shown = 0;
    for (int16_t i = 0; i <= 6; ++i) shown = static_cast<int16_t>(shown + (f.OB_Men[i].Visible ? 1 : 0));
    EXPECT_EQ(shown, c.shape == std::string("変形短管") || c.shape == std::string("ｴﾙﾎﾞ") ? 0 : c.faces);
    for (int16_t face = 0; face < c.faces; ++face) {
      SCOPED_TRACE(face + 1);
      if (face > 0) f.OB_Men[face].UserClick();
      const double W = Kaikou_Men_W, H = Kaikou_Men_H - Kaikou_Men_HCut;
      const double d = std::floor(std::min(W, H) / 10), X = std::floor(W / 2), Y = std::floor(H / 2);
      Type_Row(0, X, Y, d, d);
      EXPECT_EQ(Kaikou_Fail, 0);
      EXPECT_EQ(f.TB_X2[0].Text.get(), vb::CStr(Kaikou_Men_W - X));
      // Centred a quarter of its width from the right edge: past it.
      dialogs.Answer(vb::vbOK, kTooLarge, "サイズエラー");
      Type_Row(1, W - d / 4, Y, d, d);
      EXPECT_EQ(Kaikou_Fail, -1);
      EXPECT_EQ(f.CBox_Kei[1].Text.get(), "");

      // The same face on a printed sheet: the face, the opening and its four position lines, no side
      // labels.
      const Kaikou_Rec opening{static_cast<int16_t>(face + 1), "四角", X, Y, Kaikou_Men_W - X, Kaikou_Men_H - Y, d, d, 1, 1, 1};
      Print_Face(face, opening);
      int marks = 0, side_labels = 0;
      for (const vb::DrawOp& op : Ops()) {
        if (const auto* b = std::get_if<vb::BoxOp>(&op.op); b && b->filled) ++marks;
        if (const auto* t = std::get_if<vb::TextOp>(&op.op)) {
          const std::string& s = t->text;
          if (s.rfind("←", 0) == 0 || (s.size() >= 3 && s.compare(s.size() - 3, 3, "→") == 0)) ++side_labels;
        }
      }
      EXPECT_EQ(marks, 1);
      EXPECT_EQ(side_labels, 0);
      EXPECT_GT(Ops().size(), 10u);
      Screen_Again();
    }
    f.CB_Exit.UserClick();
  }
}

TEST_F(ShapeFormTest, APaddleRefusesAnOpeningInItsFGSeam) {
  Setu_Names = {"FG", "FG"};
  Input_F->CB_Kuti[1].Text = "L-30";
  Open({"ﾊｺﾞｲﾀ", Paddle, 5});
  EXPECT_EQ(Hago_FGHeight[0], 30);
  auto& f = Form();
  f.OB_Men[1].UserClick();  // the bottom plate, no offset at end 1: the seam of end 1 is out of bounds
  EXPECT_EQ(Kaikou_Min_Y, 30);
  dialogs.Answer(vb::vbOK, kInSeam, "入力エラー");
  Type_Row(0, 300, 40, 40, 40);  // lower edge 20
  EXPECT_EQ(Kaikou_Fail, -1);
  Type_Row(0, 300, 50, 40, 40);  // lower edge 30, on the seam's edge
  EXPECT_EQ(Kaikou_Fail, 0);
  f.OB_Men[2].UserClick();  // a side plate has no limit
  EXPECT_EQ(Kaikou_Min_Y, 0);
  Type_Row(0, 200, 40, 40, 40);
  EXPECT_EQ(Kaikou_Fail, 0);
}

// A hopper's top and bottom plates keep openings out of the FG seam of end 1 as the hopper check
// allows for it (FGｼﾛ 38 of end 1), not as another item left the seam heights.
TEST_F(ShapeFormTest, AHopperRefusesAnOpeningInTheSeamItsCheckAllowsFor) {
  Hago_FGHeight = {7, 7};
  FG_Siro[1].FG_W = 38;
  FG_Siro[2].FG_W = 30;
  Shape("ﾎｯﾊﾟｰ");
  Target_Form = &Input_F.Instance();
  Silent_Check = -1;
  First_Pass = "True";
  NumSet_Hopper();
  Silent_Check = 0;
  EXPECT_EQ(Hago_FGHeight[0], 38);
  EXPECT_EQ(Hago_FGHeight[1], 30);
  // Equal heights: the top plate, the face the form opens on, has no offset at end 1.
  Open({"ﾎｯﾊﾟｰ", [](Item_Size& s) { Hopper(s), s[3] = s[1]; }, 1});
  EXPECT_EQ(Kaikou_Men_Index, 0);
  EXPECT_EQ(Kaikou_Min_Y, 38);
  dialogs.Answer(vb::vbOK, kInSeam, "入力エラー");
  Type_Row(0, 300, 57, 40, 40);  // lower edge 37
  EXPECT_EQ(Kaikou_Fail, -1);
  Type_Row(0, 300, 58, 40, 40);  // lower edge 38, on the seam's edge
  EXPECT_EQ(Kaikou_Fail, 0);
}

// ---- Pictures of every face, on screen and on paper, each with one opening.

std::string Face_Output(const std::string& name) {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  return (dir && *dir ? std::string(dir) : std::string(".")) + "/" + name;
}

TEST_F(ShapeFormTest, PicturesOfEveryFaceOnScreenAndOnPaper) {
  const Item_Case sheets[] = {
      {"ﾊｺﾞｲﾀ", Paddle, 5},          {"ﾎｯﾊﾟｰ", Hopper, 4},
      {"ﾎｯﾊﾟｰR", HopperR, 2},        {"変形短管", Variant_Pipe, 4},
      {"ｴﾙﾎﾞ", Elbow, 5},            {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", Elbow, 5},
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", Elbow, 5},     {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", Elbow, 5},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", Louvre, 3},     {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", Louvre_Box, 4},
      {"BL5面ﾎﾞｯｸｽ", BL_Box, 5},      {"BL6面ﾎﾞｯｸｽ", BL_Box, 2},
      {"BL6面ﾎﾞｯｸｽ分割", BL_Split, 2}, {"勾配ﾎﾞｯｸｽ", Sloped_Box, 6},
      {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", Silencer, 3}, {"切板_角角", Cut_Plate, 1},
      {"切板_角直", Cut_Plate, 1},     {"切板_角R", Cut_Plate, 1},
      {"半円ﾊｺﾞｲﾀ", Half_Round, 1},    {"片Rﾊｺﾞｲﾀ", One_R, 3},
  };
  Setu_Names = {"共板", "FG"};
  Muki_LR = "左";
  Bunkatu_Su[0] = 3;
  FG_Siro[1].FG_W = 30, FG_Siro[2].FG_W = 35;
  auto& f = Form();
  for (const Item_Case& sheet : sheets) {
    for (int16_t face = 0; face < sheet.faces; ++face) {
      SCOPED_TRACE(std::string(sheet.shape) + " " + std::to_string(face + 1));
      Screen_Again();
      Entry_Sizes().fill(0);
      sheet.sizes(Entry_Sizes());
      Shape(sheet.shape);
      Kaikou_Men_Index = face;
      for (int16_t k = 0; k <= 9; ++k) f.CBox_Kei[k].Text = "";
      // A fresh form for each item: no box of the previous item's sizes left on the picture.
      for (vb::TextBox& box : f.Size) box.Visible = false;
      for (vb::Label& label : f.LabelN) label.Visible = false;
      Kaikou_Draw(Input_F->Sizes());  // the face alone, for its size
      const double W = Kaikou_Men_W, H = Kaikou_Men_H - Kaikou_Men_HCut;
      const double d = std::floor(std::min(W, H) / 6), X = std::floor(W / 2), Y = std::floor(H / 2);
      f.CBox_Kei[0].Text = "四角";
      f.TB_X[0].Text = vb::CStr(X);
      f.TB_Y[0].Text = vb::CStr(Y);
      f.TB_Size1[0].Text = vb::CStr(d);
      f.TB_Size2[0].Text = vb::CStr(d);
      f.TB_Size2[0].Visible = true;
      Kaikou_Draw(Input_F->Sizes());
      EXPECT_EQ(Kaikou_Fail, 0);
      vb::PictureBox& pic = f.Pic1;
      auto frame = [&pic](const vb::Control& c, const std::string& text) {
        pic.Box(c.Left, c.Top, c.Left + c.Width, c.Top + c.Height, vb::RGB(0, 0, 255));
        pic.CurrentX = c.Left + 30;
        pic.CurrentY = c.Top + 30;
        pic.Print(text);
      };
      for (const vb::Label& label : f.LabelN)
        if (label.Visible) frame(label, label.Caption);
      for (const vb::TextBox& box : f.Size)
        if (box.Visible) frame(box, box.Text);
      const std::string name = "kaikou_" + std::string(sheet.shape) + "_" + std::to_string(face + 1);
      vb::WritePng(pic, Face_Output(name + ".png"));
      Entry_Sizes().fill(0);
      sheet.sizes(Entry_Sizes());
      Kaikou_Size = {};
      Kaikou_Draw(Input_F->Sizes());  // fresh working copies for the printed face
      // The sheet's figure fitted to the face with its position lines around it.
      Scale_BaseSize = static_cast<float>(1.8 * std::max(Kaikou_Men_W, Kaikou_Men_H));
      Print_Face(face, {static_cast<int16_t>(face + 1), "四角", X, Y, Kaikou_Men_W - X, Kaikou_Men_H - Y, d, d, 1, 1, 1});
      vb::WritePng(Print_F->Pic1, Face_Output(name + "_print.png"));
    }
  }
}

}  // namespace shape_form_tests
}  // namespace mrx6::testing
