// The opening form with base points driven as a user drives it: the face buttons and pictures a shape
// offers, the keyboard flow of a row with its shape and base-point rules, the rows stored as centre
// positions and shown again as entered, the deletion of marked rows and of all openings, and the way back
// to the entry form; and the opening sketch's checks as this form feeds them (corner and origin, ovals,
// the FG seam allowance).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/entry/kaikou2_f_entry.h"
#include "mrx6/program/opening_fixture.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/test_folder.h"

namespace mrx6::testing {
namespace base_point_form_tests {

constexpr const char* kTooLarge = "開口が板サイズを超えます。";
constexpr const char* kDelete = "削除をしてもいいですか？";
constexpr int16_t Enter = 13;
enum Kei : int16_t { Kaku = 0, Maru = 1, Oval_W = 3, Oval_H = 4 };
enum Base : int16_t { A = 0, B = 1, C = 2, D = 3, E = 4 };
enum Origin : int16_t { Shin = 0, Kado = 1, None = -1 };

uint8_t Buttons(std::initializer_list<int> faces) {
  uint8_t bits = 0;
  for (int f : faces) bits = static_cast<uint8_t>(bits | 1u << (f - 1));
  return bits;
}

class BasePointFormTest : public OpeningTest {
 protected:
  void SetUp() override {
    OpeningTest::SetUp();
    home_ = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home_.c_str(), 1);
    Kaikou_Form = "Kaikou2_F";
  }
  void TearDown() override {
    OpeningTest::TearDown();
    ::unsetenv("HELMCAM_HOME");
  }
  static Kaikou2_F_Entry& F() { return Kaikou2_F_E(); }
  // A short duct 1000 long, W1 500, H1 300: face 1 is 1000 × 500. The form opened on it from a disabled
  // entry form.
  void Open(const char* shape = "短管") {
    Entry_Sizes()[12] = 1000;
    Entry_Sizes()[0] = 500;
    Entry_Sizes()[1] = 300;
    Shape_Name = shape;
    Target_Form = &Input_F.Instance();
    Set_SizeSlots(Entry_Sizes());
    Target_Form = &F();
    Input_F->Enabled = false;
    ASSERT_TRUE(F().Kaikou_Call(Input_F->Size_Block, 0));
  }
  static void Choose(vb::ComboBox& box, int16_t index) {
    box.SetFocus();
    box.ListIndex = index;
  }
  // A row typed as a user types it: each list chosen and Enter pressed, each box typed with Enter.
  static void Row(int16_t k, Kei kei, Base base, Origin origin, const char* x, const char* y, const char* s1,
                  const char* s2) {
    auto& f = F();
    Choose(f.CBox_Kei[k], kei);
    f.CBox_Kei[k].PressKey(Enter);
    Choose(f.CBox_Kijyun[k], base);
    f.CBox_Kijyun[k].PressKey(Enter);
    if (f.CBox_KaikouKiten[k].Visible && origin != None) {
      Choose(f.CBox_KaikouKiten[k], origin);
      f.CBox_KaikouKiten[k].PressKey(Enter);
    }
    if (f.TB_X[k].Visible) f.TB_X[k].Type(std::string(x) + "\r");
    if (f.TB_Y[k].Visible) f.TB_Y[k].Type(std::string(y) + "\r");
    f.TB_Size1[k].Type(std::string(s1) + "\r");
    if (f.TB_Size2[k].Visible) f.TB_Size2[k].Type(std::string(s2) + "\r");
  }
  static std::string Text(const vb::TextBox& box) { return box.Text; }
  std::filesystem::path home_;
};

TEST_F(BasePointFormTest, FaceButtonsFaceListsAndPicturesByShape) {
  struct Case {
    const char* shape;
    std::function<void()> item;
    uint8_t faces;
  };
  const Case cases[] = {
      {"ﾎｯﾊﾟｰ", [] {}, Buttons({1, 2, 3, 4})},
      {"変形短管", [] {}, Buttons({1, 2, 3, 4})},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", [] {}, Buttons({1, 2, 3, 4})},
      {"内共板面指定", [] {}, Buttons({1, 2, 3, 4})},
      {"ｴﾙﾎﾞ", [] { Tenkai_Setu_Names[2] = "共板"; }, Buttons({1, 2, 3, 4})},
      {"ｴﾙﾎﾞ", [] { Tenkai_Setu_Names[2] = "ｸﾞﾙ巻き"; }, Buttons({1, 2, 3, 4, 5})},
      {"ｴﾙﾎﾞ", [] { Tenkai_Setu_Names[1] = "ｸﾞﾙ巻き"; }, Buttons({1, 2, 3, 4})},  // end 1 does not count
      {"ﾁｬﾝﾊﾞｰ", [] { Input_F->CK_Mekura[0].Value = Input_F->CK_Mekura[1].Value = vb::vbChecked; },
       Buttons({1, 2, 3, 4, 5, 6})},
      {"ﾊｺﾞｲﾀ", [] { Input_F->Sizes()[0] = Input_F->Sizes()[2] = 400, Input_F->Sizes()[9] = 50; }, Buttons({1, 2})},
      {"変形ﾎﾞｯｸｽ_L", [] {}, Buttons({1, 2, 3, 4, 5, 6})},
      {"変形ﾎﾞｯｸｽ_U", [] {}, Buttons({1, 2, 3, 4, 5, 6, 7})},
      {"T管", [] {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Entry_Sizes().fill(0);
    Tenkai_Setu_Names.fill("");
    Input_F->CK_Mekura[0].Value = Input_F->CK_Mekura[1].Value = vb::vbUnchecked;
    c.item();
    EXPECT_EQ(Kaikou2_Num_Faces(c.shape, Input_F->Sizes()), c.faces);
  }

  struct Picture_Case {
    const char* shape;
    const char* file;
    int16_t kei_pic;
  };
  const Picture_Case pictures[] = {
      {"内共板面指定", "直管開口.jpg", -1}, {"変形ﾎﾞｯｸｽ_U", "U型ﾎﾞｯｸｽ開口.jpg", -1},
      {"ﾎｯﾊﾟｰR", "ﾎｯﾊﾟｰRﾊｺﾞｲﾀ_開口図.jpg", -1}, {"ﾎｯﾊﾟｰ", "", 2}, {"ｴﾙﾎﾞ", "", 4},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", "", 7}, {"勾配ﾎﾞｯｸｽ", "", 0}, {"T管", "", -1},
  };
  for (const Picture_Case& p : pictures) {
    SCOPED_TRACE(p.shape);
    const Kaikou2_Picture got = Kaikou2_Picture_Of(p.shape);
    EXPECT_EQ(got.file, p.file);
    EXPECT_EQ(got.kei_pic, p.kei_pic);
  }

  // The face list of a row, which nothing on this form fills but the procedure itself.
  Open("変形ﾎﾞｯｸｽ_U");
  F().Kaikou_Men(3);
  ASSERT_EQ(F().CBox_Men[3].ListCount(), 7);
  EXPECT_EQ(F().CBox_Men[3].List(6), "7");
  Shape_Name = "ｴﾙﾎﾞ";
  Tenkai_Setu_Names[2] = "ｸﾞﾙ巻き";
  F().Kaikou_Men(3);
  EXPECT_EQ(F().CBox_Men[3].ListCount(), 5);
  Shape_Name = "T管";
  F().Kaikou_Men(3);
  EXPECT_EQ(F().CBox_Men[3].ListCount(), 0);
}

// Both opening forms and the sketch take a shape's faces, face list and picture from its family's
// descriptor: a start-up without the straight ducts' family offers a standard length no face, no list and
// no picture, and its faces draw nothing; the closing round plate, a palette shape without a check or a
// development, has its one face from the plates' descriptor on both forms.
TEST_F(BasePointFormTest, TheFormsTakeTheFacesFromTheShapesDescriptors) {
  auto faces_of_standard_length = [this] {
    Entry_Sizes().fill(0);
    Kaikou_Size = {};
    Kaikou_Size.L1 = 1820, Kaikou_Size.W1 = 500, Kaikou_Size.H1 = 300;
    Shape("定尺");
    Kaikou_Men_Index = 0;
    Target_Picture().Cls();
    Kaikou_Men_Set(Input_F->Sizes());
    return Ops().size();
  };
  EXPECT_EQ(Kaikou2_Num_Faces("定尺", Input_F->Sizes()), Buttons({1, 2, 3, 4}));
  EXPECT_EQ(Kaikou_Num_Faces("定尺", Input_F->Sizes()), Buttons({1, 2, 3, 4}));
  EXPECT_EQ(Kaikou2_Picture_Of("定尺").file, "直管開口.jpg");
  EXPECT_GT(faces_of_standard_length(), 1u);  // the plate's edges, joints, labels and sizes after the Cls

  const std::vector<Shape_Family> without_straight = Catalogue_Without({"straight"});
  Register_Shape_Families(without_straight);
  EXPECT_EQ(Kaikou2_Num_Faces("定尺", Input_F->Sizes()), 0);
  EXPECT_EQ(Kaikou_Num_Faces("定尺", Input_F->Sizes()), 0);
  EXPECT_EQ(Kaikou2_Picture_Of("定尺").file, "");
  EXPECT_TRUE(Kaikou_Picture_Path("定尺").empty());
  EXPECT_EQ(faces_of_standard_length(), 1u);  // the Cls alone
  Open("定尺");
  F().Kaikou_Men(0);
  EXPECT_EQ(F().CBox_Men[0].ListCount(), 0);
  for (int16_t i = 0; i <= 6; ++i) EXPECT_FALSE(F().OB_Men[i].Visible) << i;
  Register_Shape_Families(MRX6_Catalogue());

  EXPECT_EQ(Kaikou2_Num_Faces("閉止板丸", Input_F->Sizes()), Buttons({1}));
  EXPECT_EQ(Kaikou_Num_Faces("閉止板丸", Input_F->Sizes()), Buttons({1}));
  Shape_Name = "閉止板丸";
  F().Kaikou_Men(0);
  ASSERT_EQ(F().CBox_Men[0].ListCount(), 1);
  EXPECT_EQ(F().CBox_Men[0].List(0), "1");
}

TEST_F(BasePointFormTest, OpeningTheFormWithoutItsPicture) {
  Kaikou_List[1][0] = {1, "四角", 800, 400, 200, 100, 200, 100, 1, 4, 2};
  Open();
  auto& f = F();
  EXPECT_EQ(Input_Mode, "False");
  EXPECT_EQ(Kaikou_Mode, "True");
  EXPECT_EQ(Target_Form, &f);
  EXPECT_TRUE(f.Visible);
  EXPECT_FALSE(Input_F->Enabled);
  EXPECT_EQ(f.Caption.get(), "開口設定 ");
  // The picture file is missing: the box stays empty and the form opens all the same.
  EXPECT_EQ(f.Pic_Front.Picture.get(), "");
  EXPECT_EQ(Kaikou_Kiten_Names[1], "芯");
  EXPECT_EQ(Kaikou_Kiten_Names[2], "角");
  ASSERT_EQ(f.CBox_Kei[9].ListCount(), 5);
  EXPECT_EQ(f.CBox_Kei[9].List(3), "ｵｰﾊﾞﾙ横指定");
  EXPECT_EQ(f.CBox_Kijyun[9].List(4), "E");
  EXPECT_EQ(f.CBox_KaikouKiten[9].List(1), "角");
  for (int16_t i = 0; i <= 6; ++i) EXPECT_EQ(static_cast<bool>(f.OB_Men[i].Visible), i <= 3) << i;
  EXPECT_TRUE(f.OB_Men[0].Value);
  EXPECT_EQ(f.Cur_Men, 1);
  // Face 1's opening is back as it was entered: from D, to its corner.
  EXPECT_EQ(f.CBox_Kei[0].Text.get(), "四角");
  EXPECT_EQ(f.CBox_Kijyun[0].Text.get(), "D");
  EXPECT_EQ(f.CBox_KaikouKiten[0].Text.get(), "角");
  EXPECT_EQ(Text(f.TB_X[0]), "100");
  EXPECT_EQ(Text(f.TB_Y[0]), "50");
  EXPECT_TRUE(f.CBox_Kei[0].HasFocus());

  // The base points of the face: A-D at the corners of the 1000 × 500 face (the duct face starts 20
  // before its drawn plate), each a filled dot with a white rim, its letter beside it.
  const double xL = Figure_Origin_X - 20 * K(), xR = xL + 1000 * K();
  const double yB = Figure_Origin_Y, yT = yB - 500 * K();
  struct Dot {
    double x, y;
    vb::Color fill;
  };
  const Dot dots[] = {{xL, yB, vb::RGB(255, 0, 0)}, {xR, yB, vb::RGB(0, 0, 255)}, {xL, yT, vb::RGB(0, 255, 0)},
                      {xR, yT, vb::RGB(255, 165, 0)}};
  std::vector<Dot> got;
  for (const vb::DrawOp& op : Ops()) {
    const auto* c = std::get_if<vb::CircleOp>(&op.op);
    if (c && c->color == vb::vbWhite && op.state.FillStyle == 0 && c->radius == 100) got.push_back({c->x, c->y, op.state.FillColor});
  }
  ASSERT_EQ(got.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i].x, dots[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, dots[i].y, 1e-9) << i;
    EXPECT_EQ(got[i].fill, dots[i].fill) << i;
  }
  EXPECT_DOUBLE_EQ(f.Kijyun_L[0].Left, xL - 300);
  EXPECT_DOUBLE_EQ(f.Kijyun_L[3].Top, yT - 350);
  EXPECT_EQ(Target_Picture().state.FillStyle, 1);
}

TEST_F(BasePointFormTest, PicturesAndTheEnglishLists) {
  std::filesystem::create_directories(home_ / "bmp");
  std::ofstream(home_ / "bmp" / "直管開口.jpg") << "not really a jpeg";
  Open("内共板面指定");
  EXPECT_EQ(F().Pic_Front.Picture.get(), (home_ / "bmp" / "直管開口.jpg").string());
  for (int16_t i : F().KeiPic.Indexes()) EXPECT_EQ(static_cast<bool>(F().KeiPic[i].Visible), i == 1) << i;
  F().CB_Exit.UserClick();

  Open("ｴﾙﾎﾞ");
  EXPECT_EQ(F().Pic_Front.Picture.get(), "");
  EXPECT_TRUE(F().KeiPic[4].Visible);
  F().CB_Exit.UserClick();

  // In English the shape list has its own words and the origins are numbered; they are stored under the
  // system's names.
  UI_Language = "英語";
  Lang_Words_All();
  Open();
  auto& f = F();
  EXPECT_EQ(f.CBox_Kei[0].List(3), "Oval W");
  EXPECT_EQ(f.CBox_KaikouKiten[0].List(1), "2");
  Row(0, Oval_W, A, None, "300", "250", "300", "100");
  EXPECT_EQ(Kaikou_Fail, 0);
  Row(1, Maru, C, None, "700", "250", "100", "");
  f.OB_Men[1].UserClick();
  EXPECT_EQ(Kaikou_List[1][0].Keijyou, "ｵｰﾊﾞﾙ横指定");
  EXPECT_EQ(Kaikou_List[1][0].Keijyou_ID, 4);
  EXPECT_EQ(Kaikou_List[1][1].Keijyou, "丸");
  f.OB_Men[0].UserClick();
  EXPECT_EQ(f.CBox_Kei[0].Text.get(), "Oval W");
}

TEST_F(BasePointFormTest, EveryCornerAndOriginRoundTrips) {
  // Face 1000 × 500, an opening 200 × 100 typed at X 100, Y 50 from each corner, to its centre or to its
  // corner; the sketch shows the rest to the far edges, 900 and 450. Stored as the centre position from
  // the lower left: a corner origin moves it by half the opening, B and D count X from the right, C and D
  // Y from the top.
  struct Case {
    Base base;
    Origin origin;
    double X, Y, X2, Y2;
  };
  const Case cases[] = {
      {A, Shin, 100, 50, 900, 450}, {A, Kado, 200, 100, 800, 400}, {B, Shin, 900, 50, 100, 450},
      {B, Kado, 800, 100, 200, 400}, {C, Shin, 100, 450, 900, 50}, {C, Kado, 200, 400, 800, 100},
      {D, Shin, 900, 450, 100, 50}, {D, Kado, 800, 400, 200, 100},
  };
  Open();
  auto& f = F();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "base " << c.base << " origin " << c.origin);
    Row(0, Kaku, c.base, c.origin, "100", "50", "200", "100");
    ASSERT_EQ(Kaikou_Fail, 0);
    EXPECT_EQ(Text(f.TB_X2[0]), "900");
    EXPECT_EQ(Text(f.TB_Y2[0]), "450");
    f.OB_Men[1].UserClick();
    const Kaikou_Rec& r = Kaikou_List[1][0];
    EXPECT_EQ(r.Men, 1);
    EXPECT_EQ(r.X, c.X);
    EXPECT_EQ(r.Y, c.Y);
    EXPECT_EQ(r.X2, c.X2);
    EXPECT_EQ(r.Y2, c.Y2);
    EXPECT_EQ(r.W, 200);
    EXPECT_EQ(r.H, 100);
    EXPECT_EQ(r.Keijyou_ID, 1);
    EXPECT_EQ(r.Kijyun, c.base + 1);
    EXPECT_EQ(r.Kiten, c.origin + 1);
    f.OB_Men[0].UserClick();
    EXPECT_EQ(Text(f.TB_X[0]), "100");
    EXPECT_EQ(Text(f.TB_Y[0]), "50");
    EXPECT_EQ(Text(f.TB_X2[0]), "900");
    EXPECT_EQ(Text(f.TB_Y2[0]), "450");
    EXPECT_EQ(f.L_XPlus[0].Caption.get(), "900");
    EXPECT_EQ(f.CBox_Kijyun[0].ListIndex, c.base);
    EXPECT_EQ(f.CBox_KaikouKiten[0].ListIndex, c.origin);
  }
}

TEST_F(BasePointFormTest, BasePointEStoresTheCentreOfTheFace) {
  Open();
  auto& f = F();
  Choose(f.CBox_Kei[0], Kaku);
  f.CBox_Kei[0].PressKey(Enter);
  Choose(f.CBox_Kijyun[0], E);
  f.CBox_Kijyun[0].PressKey(Enter);
  EXPECT_FALSE(f.TB_X[0].Visible);
  EXPECT_FALSE(f.TB_Y[0].Visible);
  ASSERT_EQ(f.CBox_KaikouKiten[0].ListCount(), 1);  // the centre alone
  EXPECT_EQ(f.CBox_KaikouKiten[0].Text.get(), "芯");
  EXPECT_TRUE(f.CBox_KaikouKiten[0].HasFocus());
  f.CBox_KaikouKiten[0].PressKey(Enter);
  EXPECT_TRUE(f.TB_Size1[0].HasFocus());
  f.TB_Size1[0].Type("200\r");
  f.TB_Size2[0].Type("100\r");
  EXPECT_EQ(Kaikou_Fail, 0);
  EXPECT_EQ(Text(f.TB_X2[0]), "500");
  EXPECT_EQ(Text(f.TB_Y2[0]), "250");
  f.OB_Men[2].UserClick();
  const Kaikou_Rec& r = Kaikou_List[1][0];
  EXPECT_EQ(r.X, 500);
  EXPECT_EQ(r.Y, 250);
  EXPECT_EQ(r.X2, 500);
  EXPECT_EQ(r.Y2, 250);
  EXPECT_EQ(r.Kijyun, 5);
  EXPECT_EQ(r.Kiten, 1);
  f.OB_Men[0].UserClick();
  EXPECT_FALSE(f.TB_X[0].Visible);
  EXPECT_EQ(Text(f.TB_X2[0]), "500");
}

// A row typed with Tab between its lists and boxes (no Enter in its last box) is checked as that Enter
// checks it when the face is left: an opening at the centre of face 1 (1000 × 500), base point E, takes its
// place, 500 and 250, from the remaining distances the check works out; a row whose size is missing is
// named to the shop, not dropped without a word.
TEST_F(BasePointFormTest, ARowTypedWithTabIsCheckedWhenTheFaceIsLeft) {
  Open();
  auto& f = F();
  const auto tab_to = [](vb::Control& c) { c.SetFocus(); };  // Tab: the focus moves, no Enter
  tab_to(f.CBox_Kei[0]);
  f.CBox_Kei[0].ListIndex = Kaku;
  tab_to(f.CBox_Kijyun[0]);
  f.CBox_Kijyun[0].ListIndex = E;
  tab_to(f.CBox_KaikouKiten[0]);
  f.TB_Size1[0].Type("200");
  f.TB_Size2[0].Type("100");
  tab_to(f.CBox_Kei[1]);
  f.CBox_Kei[1].ListIndex = Maru;
  tab_to(f.CBox_Kijyun[1]);
  f.CBox_Kijyun[1].ListIndex = A;
  f.TB_X[1].Type("300");
  f.TB_Y[1].Type("250");  // and no diameter
  dialogs.Answer(vb::vbOK, "開口の 2 行目は寸法が足りないため登録されません。", "開口入力");
  f.OB_Men[2].UserClick();
  const Kaikou_Rec& r = Kaikou_List[1][0];
  EXPECT_EQ(r.Kijyun, 5);
  EXPECT_EQ(r.X, 500);
  EXPECT_EQ(r.Y, 250);
  EXPECT_EQ(r.W, 200);
  EXPECT_EQ(r.H, 100);
  EXPECT_EQ(Kaikou_List[1][1].Men, 0);
}

TEST_F(BasePointFormTest, WhichRowsAreStored) {
  Open();
  auto& f = F();
  // Row 0 holds an opening; typed over with a visible size of 0 the row is refused and the opening stays.
  Kaikou_List[1][0] = {1, "四角", 300, 200, 700, 300, 100, 50, 1, 1, 1};
  f.CBox_Kei[0].ListIndex = Kaku;
  f.CBox_Kijyun[0].ListIndex = A;
  f.CBox_KaikouKiten[0].ListIndex = Shin;
  f.TB_X[0].Text = "100";
  f.TB_Y[0].Text = "100";
  f.TB_Size1[0].Text = "100";
  f.TB_Size2[0].Text = "0";
  // Row 1 at X 0 and Y 0 from A, to its corner: accepted.
  f.CBox_Kei[1].ListIndex = Kaku;
  f.CBox_Kijyun[1].ListIndex = A;
  f.CBox_KaikouKiten[1].ListIndex = Kado;
  f.TB_X[1].Text = "0";
  f.TB_Y[1].Text = "0";
  f.TB_X2[1].Text = "1000";
  f.TB_Y2[1].Text = "500";
  f.TB_Size1[1].Text = "200";
  f.TB_Size2[1].Text = "100";
  // Row 2 round: no origin, its height taken from the hidden box.
  Row(2, Maru, A, None, "300", "250", "80", "");
  EXPECT_FALSE(f.CBox_KaikouKiten[2].Visible);
  f.TB_Size2[2].Text = "70";
  // Row 3 without a base point: never stored.
  f.CBox_Kei[3].ListIndex = Maru;
  f.TB_X[3].Text = "500";
  f.TB_Size1[3].Text = "50";
  f.Kaikou_DataInOut_Ver3("OUT", 1);
  EXPECT_EQ(Kaikou_List[1][0].X, 300);
  EXPECT_EQ(Kaikou_List[1][0].H, 50);
  EXPECT_EQ(Kaikou_List[1][1].X, 100);
  EXPECT_EQ(Kaikou_List[1][1].Y, 50);
  EXPECT_EQ(Kaikou_List[1][1].X2, 900);
  const Kaikou_Rec& round = Kaikou_List[1][2];
  EXPECT_EQ(round.Keijyou, "丸");
  EXPECT_EQ(round.Keijyou_ID, 2);
  EXPECT_EQ(round.Kiten, 0);
  EXPECT_EQ(round.H, 70);
  EXPECT_EQ(round.X, 300);
  EXPECT_EQ(Kaikou_List[1][3].Men, 0);
  f.Kaikou_DataInOut_Ver3("SAVE", 1);  // no such mode: nothing happens
  EXPECT_EQ(Kaikou_List[1][0].X, 300);

  // A stored opening without base point shows untranslated with none chosen, and is stored again only
  // once a base point is chosen.
  Kaikou_List[2][0] = {2, "四角", 300, 200, 700, 300, 100, 50, 1, 0, 0};
  f.Kaikou_DataInOut_Ver3("IN", 2);
  EXPECT_EQ(f.Cur_Men, 2);
  EXPECT_EQ(f.CBox_Kijyun[0].ListIndex, -1);
  EXPECT_EQ(f.CBox_KaikouKiten[0].ListIndex, -1);
  EXPECT_EQ(Text(f.TB_X[0]), "300");
  EXPECT_EQ(Text(f.TB_Y2[0]), "300");
  f.TB_X[0].Text = "350";
  f.Kaikou_DataInOut_Ver3("OUT", 2);
  EXPECT_EQ(Kaikou_List[2][0].X, 300);
  f.CBox_Kijyun[0].ListIndex = A;
  f.Kaikou_DataInOut_Ver3("OUT", 2);
  EXPECT_EQ(Kaikou_List[2][0].X, 300) << "a square needs its origin too";
  f.CBox_KaikouKiten[0].ListIndex = Shin;
  f.Kaikou_DataInOut_Ver3("OUT", 2);
  EXPECT_EQ(Kaikou_List[2][0].X, 350);
  // An empty face is still the face the rows now belong to.
  f.Kaikou_DataInOut_Ver3("IN", 6);
  EXPECT_EQ(f.Cur_Men, 6);
}

TEST_F(BasePointFormTest, MarkedRowsAreDeletedAndTheRestCloseUp) {
  // Seven round openings along face 1, 50 across, at X 100, 220, ... 820 from A.
  for (int16_t r = 0; r < 7; ++r) {
    const double X = 100 + 120 * r;
    Kaikou_List[1][static_cast<std::size_t>(r)] = {1, "丸", X, 250, 1000 - X, 250, 50, 0, 2, 1, 0};
  }
  Open();
  auto& f = F();
  f.CK_Del[2].UserClick();
  f.CK_Del[5].UserClick();
  dialogs.Answer(vb::vbCancel, kDelete, "確認");
  f.CB_Del_Ent.UserClick();
  EXPECT_EQ(Kaikou_List[1][2].X, 340);
  EXPECT_EQ(f.CK_Del[2].Value, vb::vbChecked);

  dialogs.Answer(vb::vbOK, kDelete);
  f.CB_Del_Ent.UserClick();
  const double kept[5] = {100, 220, 460, 580, 820};
  for (int16_t r = 0; r < 5; ++r) {
    EXPECT_EQ(Kaikou_List[1][static_cast<std::size_t>(r)].X, kept[r]) << r;
    EXPECT_EQ(Text(f.TB_X[r]), vb::CStr(kept[r])) << r;
  }
  for (int16_t r = 5; r <= 9; ++r) {
    EXPECT_EQ(Kaikou_List[1][static_cast<std::size_t>(r)].Men, 0) << r;
    EXPECT_EQ(f.CBox_Kei[r].ListIndex, -1) << r;
  }
  for (int16_t r = 0; r <= 9; ++r) EXPECT_EQ(f.CK_Del[r].Value, vb::vbUnchecked) << r;
}

TEST_F(BasePointFormTest, AllOpeningsOfAllFacesAreClearedOnlyAfterOK) {
  Kaikou_List[1][0] = {1, "丸", 500, 250, 500, 250, 50, 0, 2, 1, 0};
  Kaikou_List[3][4] = {3, "丸", 100, 100, 900, 200, 50, 0, 2, 1, 0};
  Open();
  auto& f = F();
  dialogs.Answer(vb::vbCancel, kDelete, "確認");
  f.CB_Clear.UserClick();
  EXPECT_EQ(Kaikou_List[3][4].Men, 3);
  EXPECT_EQ(f.CBox_Kei[0].ListIndex, Maru);
  dialogs.Answer(vb::vbOK, kDelete, "確認");
  f.CB_Clear.UserClick();
  for (const auto& face : Kaikou_List)
    for (const Kaikou_Rec& r : face) EXPECT_EQ(r.Men, 0);
  EXPECT_EQ(f.CBox_Kei[0].ListIndex, -1);
  EXPECT_EQ(Text(f.TB_X[0]), "");
}

TEST_F(BasePointFormTest, TheKeyboardFlowOfARowAndItsRules) {
  Open();
  auto& f = F();
  // A square: Enter moves to the base point, which becomes A, and the origin list shows with 芯.
  Choose(f.CBox_Kei[0], Kaku);
  f.CBox_Kei[0].PressKey(Enter);
  EXPECT_TRUE(f.CBox_Kijyun[0].HasFocus());
  EXPECT_EQ(f.CBox_Kijyun[0].Text.get(), "A");
  EXPECT_TRUE(f.CBox_KaikouKiten[0].Visible);
  EXPECT_EQ(f.CBox_KaikouKiten[0].Text.get(), "芯");
  f.CBox_Kijyun[0].PressKey(Enter);
  EXPECT_TRUE(f.CBox_KaikouKiten[0].HasFocus());
  f.CBox_KaikouKiten[0].PressKey(Enter);
  EXPECT_TRUE(f.TB_X[0].HasFocus());
  // The numeric boxes take digits and the point only: a minus sign or a letter is dropped.
  f.TB_X[0].Type("-1-00\r");
  EXPECT_EQ(Text(f.TB_X[0]), "100");
  EXPECT_TRUE(f.TB_Y[0].HasFocus());
  f.TB_Y[0].Type("5a0\r");
  EXPECT_EQ(Text(f.TB_Y[0]), "50");
  f.TB_Size1[0].Type("200.5\r");
  EXPECT_TRUE(f.TB_Size2[0].HasFocus());
  dialogs.Answer(vb::vbOK, kTooLarge, "サイズエラー");
  f.TB_Size2[0].Type("-100\r");
  EXPECT_EQ(Kaikou_Fail, -1) << "200.5 wide centred at 100 reaches past the left edge";
  EXPECT_EQ(Text(f.TB_Size2[0]), "") << "the refused row is emptied";
  EXPECT_TRUE(f.CBox_Kei[0].HasFocus());

  // A refused opening (message 40): the row is emptied, its lists unselected, the focus back on it.
  dialogs.Answer(vb::vbOK, kTooLarge, "サイズエラー");
  Row(1, Kaku, B, Kado, "850", "0", "200", "100");  // from the right edge: 850 + 200 > 1000
  EXPECT_EQ(Kaikou_Fail, -1);
  EXPECT_EQ(f.CBox_Kei[1].ListIndex, -1);
  EXPECT_EQ(f.CBox_Kijyun[1].ListIndex, -1);
  EXPECT_EQ(f.CBox_KaikouKiten[1].ListIndex, -1);
  EXPECT_EQ(Text(f.TB_X[1]), "");
  EXPECT_TRUE(f.CBox_Kei[1].HasFocus());
  Row(1, Kaku, B, Kado, "800", "0", "200", "100");  // touching the right edge fits
  EXPECT_EQ(Kaikou_Fail, 0);
  EXPECT_TRUE(f.CBox_Kei[2].HasFocus());

  // Round: no second size and no origin; from the base point straight on to X.
  Choose(f.CBox_Kei[9], Maru);
  f.CBox_Kei[9].PressKey(Enter);
  EXPECT_FALSE(f.TB_Size2[9].Visible);
  EXPECT_FALSE(f.CBox_KaikouKiten[9].Visible);
  f.CBox_Kijyun[9].PressKey(Enter);
  EXPECT_TRUE(f.TB_X[9].HasFocus());
  f.TB_X[9].Type("500\r");
  f.TB_Y[9].Type("250\r");
  f.TB_Size1[9].Type("100\r");  // the last box of a round row: checked, then row 0 (after row 9)
  EXPECT_EQ(Kaikou_Fail, 0);
  EXPECT_TRUE(f.CBox_Kei[0].HasFocus());

  // Back to square with the mouse: the origin list is filled again but stays hidden; with Enter it shows.
  Choose(f.CBox_Kei[9], Kaku);
  f.TB_Y[9].SetFocus();
  EXPECT_TRUE(f.TB_Size2[9].Visible);
  EXPECT_EQ(f.CBox_KaikouKiten[9].ListCount(), 2);
  EXPECT_FALSE(f.CBox_KaikouKiten[9].Visible);
  f.CBox_Kei[9].SetFocus();
  f.CBox_Kei[9].PressKey(Enter);
  EXPECT_TRUE(f.CBox_KaikouKiten[9].Visible);
  EXPECT_EQ(f.CBox_KaikouKiten[9].Text.get(), "芯");

  // E hides X and Y; leaving the base point on A shows them again.
  Choose(f.CBox_Kei[4], Kaku);
  f.CBox_Kei[4].PressKey(Enter);
  Choose(f.CBox_Kijyun[4], E);
  f.CBox_Kijyun[4].PressKey(Enter);
  EXPECT_FALSE(f.TB_X[4].Visible);
  EXPECT_THROW(f.TB_X[4].Type("1"), vb::RuntimeError);
  Choose(f.CBox_Kijyun[4], A);
  f.TB_Size1[4].SetFocus();
  EXPECT_TRUE(f.TB_X[4].Visible);
  EXPECT_TRUE(f.TB_Y[4].Visible);
  EXPECT_EQ(f.CBox_KaikouKiten[4].ListCount(), 1) << "only Enter on E refills the origins";
}

TEST_F(BasePointFormTest, TheSketchChecksRowsByCornerOriginAndOval) {
  Open();
  auto& f = F();
  struct Case {
    const char* what;
    Kei kei;
    Base base;
    Origin origin;
    double X, Y, S1, S2;
    int16_t fit;
  };
  // The oval given by its long side 300 and short side 100 reaches S + π(D − S)/2 = 414.16 along it.
  const Case cases[] = {
      {"B corner touching the left edge", Kaku, B, Kado, 800, 0, 200, 100, 0},
      {"B corner past the left edge", Kaku, B, Kado, 801, 0, 200, 100, -1},
      {"D centre touching the top right", Kaku, D, Shin, 100, 50, 200, 100, 0},
      {"D centre past the top", Kaku, D, Shin, 100, 49, 200, 100, -1},
      {"oval H along the face", Oval_H, A, Shin, 208, 50, 300, 100, 0},
      {"oval H past the left edge", Oval_H, A, Shin, 207, 50, 300, 100, -1},
      {"oval W across the face", Oval_W, A, Shin, 100, 250, 300, 100, 0},
      {"oval W past the bottom", Oval_W, A, Shin, 100, 207, 300, 100, -1},
      {"E to the corner always fits", Kaku, E, Kado, 0, 0, 2000, 100, 0},
      {"E to the centre: too wide", Kaku, E, Shin, 0, 0, 1200, 100, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.CBox_Kei[0].ListIndex = c.kei;
    f.CBox_Kijyun[0].ListIndex = c.base;
    f.CBox_KaikouKiten[0].ListIndex = c.origin;
    f.TB_X[0].Text = vb::CStr(c.X);
    f.TB_Y[0].Text = vb::CStr(c.Y);
    f.TB_Size1[0].Text = vb::CStr(c.S1);
    f.TB_Size2[0].Text = vb::CStr(c.S2);
    EXPECT_EQ(Kaikou_FitCheck(0), c.fit);
  }
  // E to the centre puts the centre height into the row.
  f.CBox_KaikouKiten[0].ListIndex = Shin;
  f.TB_Size1[0].Text = "200";
  EXPECT_EQ(Kaikou_FitCheck(0), 0);
  EXPECT_EQ(Text(f.TB_Y[0]), "250");

  // An oval whose first size is the smaller is refused with its message.
  f.CBox_Kijyun[0].ListIndex = A;
  f.CBox_Kei[0].ListIndex = Oval_W;
  f.TB_X[0].Text = "500";
  f.TB_Y[0].Text = "250";
  f.TB_Size1[0].Text = "100";
  f.TB_Size2[0].Text = "300";
  dialogs.Answer(vb::vbOK, "サイズ２はサイズ１より小さい値を入力してください。", "入力エラー");
  Kaikou_Draw(Input_F->Sizes());
  EXPECT_EQ(Kaikou_Fail, -1);
  EXPECT_EQ(f.CBox_Kei[0].ListIndex, -1);

  // The FG seam allowance: a corner-referenced opening's lower edge is Y from A or B and Y − H from C or
  // D; a centred one's is Y − H/2.
  struct Seam_Case {
    Base base;
    Origin origin;
    double Y;
    int16_t pass;
  };
  const Seam_Case seams[] = {{A, Kado, 38, 0}, {A, Kado, 37, -1}, {B, Kado, 37, -1}, {C, Kado, 138, 0},
                             {D, Kado, 137, -1}, {A, Shin, 88, 0}, {A, Shin, 87, -1}, {E, Shin, 87, -1}};
  Kaikou_Min_Y = 38;
  for (const Seam_Case& s : seams) {
    SCOPED_TRACE(::testing::Message() << "base " << s.base << " origin " << s.origin << " Y " << s.Y);
    f.CBox_Kei[0].ListIndex = Kaku;
    f.CBox_Kijyun[0].ListIndex = s.base;
    f.CBox_KaikouKiten[0].ListIndex = s.origin;
    f.TB_Y[0].Text = vb::CStr(s.Y);
    f.TB_Size1[0].Text = "200";
    f.TB_Size2[0].Text = "100";
    EXPECT_EQ(Kaikou_FGCheck(0), s.pass);
  }
  // On a paddle an opening measured from the top corners or the centre keeps clear of the seam below.
  Shape_Name = "ﾊｺﾞｲﾀ";
  for (Base b : {C, D, E}) {
    f.CBox_Kijyun[0].ListIndex = b;
    f.TB_Y[0].Text = "0";
    EXPECT_EQ(Kaikou_FGCheck(0), 0) << b;
  }
  f.CBox_Kijyun[0].ListIndex = A;
  EXPECT_EQ(Kaikou_FGCheck(0), -1);
  Kaikou_Min_Y = 0;
  Shape_Name = "短管";

  // Emptying the rows unselects the lists and shows every box again.
  f.TB_X[3].Visible = false;
  f.CBox_KaikouKiten[3].Visible = false;
  f.CBox_Kijyun[3].ListIndex = B;
  Kaikou_Reset(Input_F->Sizes(), 1);
  EXPECT_TRUE(f.TB_X[3].Visible);
  EXPECT_TRUE(f.CBox_KaikouKiten[3].Visible);
  EXPECT_EQ(f.CBox_Kijyun[3].ListIndex, -1);
}

TEST_F(BasePointFormTest, ReturnAndTheCloseBoxStoreTheFace) {
  Input_F->Show();
  Open();
  auto& f = F();
  f.OB_Men[2].UserClick();
  Row(0, Maru, A, None, "100", "100", "50", "");
  f.CB_Exit.UserClick();
  EXPECT_FALSE(Kaikou2_F.IsLoaded());
  EXPECT_EQ(Target_Form, &Input_F.Instance());
  EXPECT_EQ(Input_Mode, "True");
  EXPECT_EQ(Kaikou_Mode, "False");
  EXPECT_TRUE(Input_F->Enabled);
  EXPECT_TRUE(Input_F->CB_Out.HasFocus());
  EXPECT_EQ(Kaikou_List[3][0].Keijyou, "丸");

  Input_F->Enabled = false;
  Open();
  F().OB_Men[3].UserClick();
  Row(4, Maru, C, None, "100", "100", "50", "");
  vb::Unload(F());  // the window's close box
  EXPECT_FALSE(Kaikou2_F.IsLoaded());
  EXPECT_EQ(Kaikou_List[4][4].Kijyun, 3);
  EXPECT_TRUE(Input_F->Enabled);
  EXPECT_EQ(Kaikou_Mode, "False");
}

}  // namespace base_point_form_tests
}  // namespace mrx6::testing
