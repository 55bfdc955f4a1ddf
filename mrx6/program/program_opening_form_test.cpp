// The opening form driven as a user drives it: the face buttons a shape offers, rows checked against the
// face when Enter is pressed in the last box, the rows stored face by face, and the way back to the
// entry form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mrx6/common/entry_values_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/opening_fixture.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/test_folder.h"
#include "platform/process/testing/path_first.h"

namespace mrx6::testing {
namespace {

constexpr const char* kTooLarge = "開口が板サイズを超えます。";
constexpr const char* kInSeam = "ＦＧシロにかかるため開口できません。";

uint8_t Buttons(std::initializer_list<int> faces) {
  uint8_t bits = 0;
  for (int f : faces) bits = static_cast<uint8_t>(bits | 1u << (f - 1));
  return bits;
}

class KaikouFormTest : public OpeningTest {
 protected:
  void SetUp() override {
    Input_F_Install();
    OpeningTest::SetUp();
    testing::Program_Shape_Rows();
    home_ = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    OpeningTest::TearDown();
    ::unsetenv("HELMCAM_HOME");
  }
  // A straight duct L1 500, W1 300, H1 200, the opening form opened on it from a disabled entry form.
  void Open_Straight(const char* shape = "短管") {
    Entry_Sizes()[12] = 500;
    Entry_Sizes()[0] = 300;
    Entry_Sizes()[1] = 200;
    Shape(shape);
    Input_F->Enabled = false;
    ASSERT_TRUE(Form().Kaikou_Call(Input_F->Size_Block, 0));
  }
  // Types a row as a user does: shape, X, Y, W and (for a square) H, each with Enter.
  void Type_Row(int16_t k, const char* shape, const char* x, const char* y, const char* w, const char* h = nullptr) {
    auto& f = Form();
    f.CBox_Kei[k].Text = shape;
    f.CBox_Kei[k].Type("\r");
    f.TB_X[k].Type(std::string(x) + "\r");
    f.TB_Y[k].Type(std::string(y) + "\r");
    f.TB_Size1[k].Type(std::string(w) + "\r");
    if (h) f.TB_Size2[k].Type(std::string(h) + "\r");
  }
  std::filesystem::path home_;
};

TEST_F(KaikouFormTest, FaceButtonsByShapeAndItem) {
  struct Case {
    const char* shape;
    std::function<void()> item;
    uint8_t faces;
  };
  const Case cases[] = {
      {"定尺", [] {}, Buttons({1, 2, 3, 4})},
      {"ﾁｬﾝﾊﾞｰ", [] {}, Buttons({1, 2, 3, 4})},
      {"ﾁｬﾝﾊﾞｰ", [] { Input_F->CK_Mekura[0].Value = vb::vbChecked; }, Buttons({1, 2, 3, 4, 5})},
      {"ﾁｬﾝﾊﾞｰ", [] { Input_F->CK_Mekura[1].Value = vb::vbChecked; }, Buttons({1, 2, 3, 4, 6})},
      {"勾配ﾎﾞｯｸｽ", [] {}, Buttons({1, 2, 3, 4, 6})},
      {"勾配ﾎﾞｯｸｽ", [] { Input_F->Sizes()[12] = 300; }, Buttons({1, 2, 3, 4, 5, 6})},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", [] { Tenchi_Top[0] = 50, Tenchi_Bottom[0] = 0; }, Buttons({1, 3})},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", [] { Input_F->Sizes()[10] = 20, Input_F->Sizes()[31] = 1; }, Buttons({1, 3, 4})},
      {"ﾊｺﾞｲﾀ", [] { Input_F->Sizes()[8] = 100, Input_F->Sizes()[0] = Input_F->Sizes()[2] = 400; }, Buttons({1, 2})},
      {"ﾊｺﾞｲﾀ", [] { Input_F->Sizes()[0] = 400, Input_F->Sizes()[2] = 300, Input_F->Sizes()[8] = 100; }, Buttons({1, 2, 3, 4, 5})},
      {"ﾊｺﾞｲﾀ", [] {}, Buttons({1, 2, 3, 4, 5})},  // no legs at all
      {"切板_角R", [] {}, Buttons({1})},
      {"変形ﾎﾞｯｸｽ_U", [] {}, Buttons({1, 2, 3, 4, 5, 6, 7})},
      {"片Rﾊｺﾞｲﾀ", [] {}, Buttons({1, 2, 3})},
      {"ｴﾙﾎﾞ", [] {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Entry_Sizes().fill(0);
    Tenchi_Top.fill(0);
    Tenchi_Bottom.fill(0);
    Input_F->CK_Mekura[0].Value = vb::vbUnchecked;
    Input_F->CK_Mekura[1].Value = vb::vbUnchecked;
    c.item();
    EXPECT_EQ(Kaikou_Num_Faces(c.shape, Input_F->Sizes()), c.faces);
  }
  // The form shows exactly those buttons.
  Input_F->CK_Mekura[0].Value = vb::vbUnchecked;
  Input_F->CK_Mekura[1].Value = vb::vbChecked;
  Shape_Name = "ﾁｬﾝﾊﾞｰ";
  ASSERT_TRUE(Form().Kaikou_Call(Input_F->Size_Block));
  for (int16_t i = 0; i <= 6; ++i) EXPECT_EQ(static_cast<bool>(Form().OB_Men[i].Visible), i <= 3 || i == 5) << i;
}

TEST_F(KaikouFormTest, OpeningTheFormForAStraightDuct) {
  std::filesystem::create_directories(home_ / "bmp");
  std::ofstream(home_ / "bmp" / "直管開口.jpg") << "jpeg";
  Kaikou_List[1][2] = {1, "丸", 100, 150, 400, 150, 80, 0, 2, 1, 1};
  Open_Straight();
  auto& f = Form();
  EXPECT_EQ(Input_Mode, "False");
  EXPECT_EQ(Kaikou_Mode, "True");
  EXPECT_EQ(Target_Form, &f);
  EXPECT_TRUE(f.Visible);
  EXPECT_FALSE(Input_F->Enabled);
  EXPECT_EQ(f.Pic_Front.Picture.get(), (home_ / "bmp" / "直管開口.jpg").string());
  EXPECT_EQ(f.CBox_Kei[0].ListCount(), 2);
  EXPECT_EQ(f.CBox_Kei[0].List(1), "丸");
  EXPECT_TRUE(f.OB_Men[0].Value);
  EXPECT_EQ(f.Cur_Men, 1);
  // Face 1's stored opening is back in its row, its H box hidden; the item's sizes are in the boxes.
  EXPECT_EQ(f.CBox_Kei[2].Text.get(), "丸");
  EXPECT_EQ(f.TB_X[2].Text.get(), "100");
  EXPECT_FALSE(f.TB_Size2[2].Visible);
  EXPECT_EQ(f.Size[Box(Sym::L1)].Text.get(), "500");
  EXPECT_EQ(f.Size[Box(Sym::W1)].Text.get(), "300");
  EXPECT_TRUE(f.CBox_Kei[0].HasFocus());
}

TEST_F(KaikouFormTest, AMissingShapePictureLeavesTheBoxEmpty) {
  Open_Straight();
  EXPECT_EQ(Form().Pic_Front.Picture.get(), "");
  EXPECT_TRUE(Form().Visible);
}

TEST_F(KaikouFormTest, TheShippedPictureIsCopiedHomeOnceAndTheShopsOwnIsKept) {
  const std::filesystem::path shipped = home_ / "program";
  std::filesystem::create_directories(shipped / "bmp");
  std::ofstream(shipped / "bmp" / "ﾁｬﾝﾊﾞｰ開口.jpg") << "ours";
  std::ofstream(shipped / "bmp" / "直管開口.jpg") << "ours";
  std::filesystem::create_directories(home_ / "bmp");
  std::ofstream(home_ / "bmp" / "直管開口.jpg") << "the shop's own";
  // The suite's MRX6 with those pictures beside it, its folder on PATH.
  std::ofstream(shipped / "mrx6") << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(shipped / "mrx6", std::filesystem::perms::owner_all);
  const vb::testing::Path_First suite(shipped);
  struct Case {
    const char* shape;
    const char* file;
    const char* shown;
  } cases[] = {{"ﾁｬﾝﾊﾞｰ", "ﾁｬﾝﾊﾞｰ開口.jpg", "ours"}, {"短管", "直管開口.jpg", "the shop's own"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Open_Straight(c.shape);
    EXPECT_EQ(Form().Pic_Front.Picture.get(), (home_ / "bmp" / c.file).string());
    std::ifstream in(home_ / "bmp" / c.file);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, c.shown);
    EXPECT_FALSE(Form().KeiPic[0].Visible);
  }
  // The sloped box has no file: its row's drawn picture 0 stands in the picture box's place.
  Open_Straight("勾配ﾎﾞｯｸｽ");
  EXPECT_TRUE(Form().KeiPic[0].Visible);
  EXPECT_EQ(Form().Pic_Front.Picture.get(), "");
}

TEST_F(KaikouFormTest, RowsAreCheckedAgainstTheFace) {
  // Face 1 of the duct: 500 long (from the duct end), 300 wide.
  Open_Straight();
  auto& f = Form();
  // W/2 = 50 > X = 40: past the left edge.
  dialogs.Answer(vb::vbOK, kTooLarge, "サイズエラー");
  Type_Row(0, "四角", "40", "100", "100", "50");
  EXPECT_EQ(Kaikou_Fail, -1);
  EXPECT_EQ(f.CBox_Kei[0].Text.get(), "");
  EXPECT_EQ(f.TB_X[0].Text.get(), "");
  EXPECT_TRUE(f.CBox_Kei[0].HasFocus());
  // Touching the left edge fits; the remaining distances are 500 − 50 and 300 − 100.
  Type_Row(0, "四角", "50", "100", "100", "50");
  EXPECT_EQ(Kaikou_Fail, 0);
  EXPECT_EQ(f.TB_X2[0].Text.get(), "450");
  EXPECT_EQ(f.TB_Y2[0].Text.get(), "200");
  EXPECT_EQ(f.L_XPlus[0].Caption.get(), "450");
  EXPECT_TRUE(f.CBox_Kei[1].HasFocus());
  // A round opening: its height is its diameter, 40 > Y = 30.
  dialogs.Answer(vb::vbOK, kTooLarge);
  Type_Row(1, "丸", "200", "30", "80");
  EXPECT_FALSE(f.TB_Size2[1].Visible);
  EXPECT_EQ(Kaikou_Fail, -1);
  EXPECT_EQ(f.CBox_Kei[1].Text.get(), "");
  // A negative size is no opening: refused, not drawn with the lower edge of another row.
  dialogs.Answer(vb::vbOK, kTooLarge);
  Type_Row(1, "四角", "200", "100", "100", "-50");
  EXPECT_EQ(Kaikou_Fail, -1);
  // Enter after row 9 with an accepted opening goes back to row 0.
  Type_Row(9, "丸", "250", "150", "100");
  EXPECT_EQ(Kaikou_Fail, 0);
  EXPECT_TRUE(f.CBox_Kei[0].HasFocus());
}

TEST_F(KaikouFormTest, EveryFilledRowIsCheckedAndTheLastDecides) {
  Open_Straight();
  auto& f = Form();
  f.CBox_Kei[3].Text = "四角";
  f.TB_X[3].Text = "480";  // 480 + 50 > 500
  f.TB_Y[3].Text = "100";
  f.TB_Size1[3].Text = "100";
  f.TB_Size2[3].Text = "50";
  f.CBox_Kei[5].Text = "四角";
  f.TB_X[5].Text = "250";
  f.TB_Y[5].Text = "150";
  f.TB_Size1[5].Text = "100";
  f.TB_Size2[5].Text = "50";
  dialogs.Answer(vb::vbOK, kTooLarge);
  Kaikou_Draw(Input_F->Sizes());
  EXPECT_EQ(f.CBox_Kei[3].Text.get(), "");
  EXPECT_EQ(f.TB_X2[5].Text.get(), "250");
  EXPECT_EQ(Kaikou_Fail, 0);
}

TEST_F(KaikouFormTest, TheSeamAllowanceLimitsTheLowerEdge) {
  Open_Straight();
  auto& f = Form();
  f.CBox_Kei[0].Text = "四角";
  f.TB_Y[0].Text = "60";
  f.TB_Size1[0].Text = "100";
  f.TB_Size2[0].Text = "50";
  Kaikou_Min_Y = 38;
  EXPECT_EQ(Kaikou_FGCheck(0), -1);  // 60 − 25 = 35 < 38
  f.TB_Y[0].Text = "63";
  EXPECT_EQ(Kaikou_FGCheck(0), 0);  // 38: on the limit
  f.TB_Size2[0].Text = "";
  f.TB_Y[0].Text = "87";
  EXPECT_EQ(Kaikou_FGCheck(0), -1);  // no height: the width counts, 87 − 50 = 37
  Kaikou_Min_Y = 0;
  EXPECT_EQ(Kaikou_FGCheck(0), 0);
  (void)kInSeam;
}

TEST_F(KaikouFormTest, RowsAreStoredFaceByFace) {
  Open_Straight();
  auto& f = Form();
  Type_Row(0, "四角", "100", "100", "100", "50");
  Type_Row(1, "丸", "300", "150", "80");
  Type_Row(2, "四角", "200", "200", "80", "");  // no height: shown, never stored, and the shop is told
  dialogs.Answer(vb::vbOK, "開口の 3 行目は寸法が足りないため登録されません。", "開口入力");
  f.OB_Men[1].UserClick();
  EXPECT_EQ(Kaikou_Men_Index, 1);
  EXPECT_EQ(f.Cur_Men, 2);
  EXPECT_EQ(Kaikou_List[1][0].Keijyou, "四角");
  EXPECT_EQ(Kaikou_List[1][0].Y2, 200);
  EXPECT_EQ(Kaikou_List[1][1].Keijyou, "丸");
  EXPECT_EQ(Kaikou_List[1][1].X2, 200);
  EXPECT_EQ(Kaikou_List[1][2].Men, 0);
  EXPECT_EQ(f.CBox_Kei[0].Text.get(), "");
  // Back on face 1: a row the user empties keeps its stored opening.
  f.OB_Men[0].UserClick();
  EXPECT_EQ(f.TB_X[1].Text.get(), "300");
  f.CBox_Kei[1].Text = "";
  f.TB_X[1].Text = "";
  f.OB_Men[2].UserClick();
  EXPECT_EQ(Kaikou_List[1][1].Men, 1);
  // 開口データクリア empties every face.
  Kaikou_List[4][0] = {4, "丸", 100, 100, 100, 100, 50, 0, 0, 0, 0};
  f.CB_Clear.UserClick();
  for (const auto& face : Kaikou_List)
    for (const Kaikou_Rec& r : face) EXPECT_EQ(r.Men, 0);
}

// Rows typed with Tab between the boxes (no Enter in the last box) are checked when the face is left, by
// a face button, 戻る or the close box, as Enter checks them: an accepted row is stored with its remaining
// distances (face 1: 500 long, 300 wide, so X2 = 500 - X and Y2 = 300 - Y), a refused one is told and not
// stored, and one with a shape but no size is named to the shop.
TEST_F(KaikouFormTest, RowsTypedWithTabAreCheckedAndStoredAsWithEnter) {
  const auto tabbed = [](int16_t k, const char* shape, std::initializer_list<const char*> sizes) {
    auto& f = Form();
    f.CBox_Kei[k].Text = shape;
    vb::TextBox* boxes[] = {&f.TB_X[k], &f.TB_Y[k], &f.TB_Size1[k], &f.TB_Size2[k]};
    std::size_t i = 0;
    for (const char* s : sizes) boxes[i++]->Type(s);  // each box focused in turn, as Tab moves there
  };
  struct Leaving {
    const char* how;
    std::function<void()> leave;
    int16_t face;  // the face the rows were typed on
  };
  const Leaving ways[] = {
      {"face button", [] { Form().OB_Men[1].UserClick(); }, 1},
      {"戻る", [] { Form().CB_Exit.UserClick(); }, 1},
      {"close box", [] {
         int16_t cancel = 0;
         Form().Form_QueryUnload(cancel, 0);
       }, 1},
  };
  for (const Leaving& way : ways) {
    SCOPED_TRACE(way.how);
    for (auto& face : Kaikou_List) face = {};
    Open_Straight();
    tabbed(0, "四角", {"120", "100", "100", "50"});
    tabbed(1, "丸", {"300", "150", "80"});
    way.leave();
    const auto& stored = Kaikou_List[static_cast<std::size_t>(way.face)];
    EXPECT_EQ(stored[0].Keijyou, "四角");
    EXPECT_EQ(stored[0].X, 120);
    EXPECT_EQ(stored[0].X2, 380);
    EXPECT_EQ(stored[0].Y2, 200);
    EXPECT_EQ(stored[0].W, 100);
    EXPECT_EQ(stored[0].H, 50);
    EXPECT_EQ(stored[1].Keijyou, "丸");
    EXPECT_EQ(stored[1].X2, 200);
    EXPECT_EQ(stored[1].Y2, 150);
    EXPECT_TRUE(Input_F->Enabled || way.face == 1);
  }

  for (auto& face : Kaikou_List) face = {};
  Open_Straight();
  tabbed(0, "四角", {"40", "100", "100", "50"});  // W/2 = 50 past X = 40: over the left edge
  tabbed(1, "四角", {"200", "150", "80"});        // no height
  dialogs.Answer(vb::vbOK, kTooLarge, "サイズエラー");
  dialogs.Answer(vb::vbOK, "開口の 2 行目は寸法が足りないため登録されません。", "開口入力");
  Form().CB_Exit.UserClick();
  EXPECT_EQ(Kaikou_List[1][0].Men, 0);
  EXPECT_EQ(Kaikou_List[1][1].Men, 0);
  EXPECT_FALSE(Kaikou_F.IsLoaded());
}

TEST_F(KaikouFormTest, ReturnAndTheCloseBoxGoBackToTheEntryForm) {
  Open_Straight();
  auto& f = Form();
  Type_Row(0, "四角", "100", "100", "100", "50");
  f.CB_Exit.UserClick();
  EXPECT_FALSE(Kaikou_F.IsLoaded());
  EXPECT_EQ(Target_Form, &Input_F.Instance());
  EXPECT_EQ(Input_Mode, "True");
  EXPECT_EQ(Kaikou_Mode, "False");
  EXPECT_TRUE(Input_F->Enabled);
  EXPECT_EQ(Kaikou_List[1][0].Keijyou, "四角");

  Open_Straight();
  Form().OB_Men[3].UserClick();
  Type_Row(4, "丸", "100", "100", "50");
  int16_t cancel = 0;
  Form().Form_QueryUnload(cancel, 0);
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(Kaikou_List[4][4].Keijyou, "丸");
  EXPECT_TRUE(Input_F->Enabled);
  EXPECT_EQ(Input_Mode, "True");
}

TEST_F(KaikouFormTest, ThePaddlesSeamHeightsByJoint) {
  struct Case {
    const std::string* joint;
    const char* size;
    int16_t height;
  };
  const Case cases[] = {
      {&Word_FG, "L-30", 30},      {&Word_In_FG, "L-25", 25}, {&Word_Com_FG, "L-40", 40},
      {&Word_Don_FG, "L-30", 30},  {&Word_KD_FG, "KD35", 35}, {&Word_TFD, "L-30", 18},
      {&Word_TFD_FG, "", 38},      {&Word_Don_TFD, "", 38},   {&Word_KD_TFD, "", 38},
      {&Word_Free_Seam, "L-30", 7},  // no seam: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.joint);
    EXPECT_EQ(Kaikou_FGHeight_Of(*c.joint, c.size, 7), c.height);
  }
  Setu_Names = {"FG", "共板"};
  Input_F->CB_Kuti[1].Text = "L-30";
  Kaikou_HagoitaFG();
  EXPECT_EQ(Hago_FGHeight[0], 30);
  EXPECT_EQ(Hago_FGHeight[1], 18);
}

}  // namespace
}  // namespace mrx6::testing
