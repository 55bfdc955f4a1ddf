// Items too big for the development to lay, typed through a new installation's entry form as a shop types
// them (see sizes_develop_fixture.h). The development holds so much and no more: a list of 30,000 places,
// a top or bottom plate divided over 19,998 mm outside and 9,999 mm inside, 40 ribs to a side. Sizes the
// checks take can run past that by tens of metres; such an item was registered without its plates (with
// no plasma area) and left out of the hand-over. The entry's check now asks the development before it
// takes the item: a size typed into a complete item is refused with the development's reason, naming the
// size and the size it is put back to, and the sizes the item had are put back; "+" refuses to complete an
// item whose sizes were typed before it; 登録 refuses one that an option chosen after made too big. The
// block form's 登録 refuses a block with such a piece, and the CAD-link import lists such a member as not
// transferred. Nothing undeveloped is registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/program/sizes_develop_fixture.h"
#include "mrx6/sketch/block_sketch.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace too_big_to_lay_test {
namespace {

using testing::Cadewa_Header;

class TooBigToLayTest : public testing::SizesDevelopTest {
 protected:
  static std::string Box_Text(const char* symbol) { return Input_F_E->Size[Box_Of(symbol, 1)].Text.get(); }
  static int Stored() { return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(); }
  // The size typed into its box after a click, with Enter.
  static void Typed_In(const char* symbol, const std::string& size) {
    const int16_t i = Box_Of(symbol, 1);
    ASSERT_GE(i, 0) << symbol;
    Input_F_E->Size[i].UserClick();
    Input_F_E->Size[i].Type(size + "\r");
  }
  static void Completed() {
    Input_F_E->Size[26].Text = "";
    Input_F_E->Size[26].Type("1+");
  }
  // The refusals told as a check tells an item it cannot develop ("入力チェック"), without the title.
  std::vector<std::string> Told() const {
    std::vector<std::string> out;
    for (const std::string& s : host.said)
      if (s.rfind("入力チェック: ", 0) == 0) out.push_back(s.substr(s.find(": ") + 2));
    return out;
  }
  // Every row of every table of the job database and of the 3D database, and every file of the home
  // folder but the databases (whose rows are those) with their bytes.
  struct Job_State {
    std::map<std::string, std::vector<std::vector<db::Value>>> rows;
    std::map<std::string, std::string> files;
  };
  Job_State Job_State_Now() const {
    Job_State s;
    for (db::Connection* con : {&Data_Con, &Data3D_Con}) {
      if (!con->IsOpen()) continue;
      for (const std::vector<db::Value>& table : Rows_Of(*con, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const std::string name = table.at(0).AsString("");
        s.rows[con->path().filename().string() + " " + name] = Rows_Of(*con, "SELECT * FROM [" + name + "]");
      }
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
      if (!entry.is_regular_file()) continue;
      const std::string path = entry.path().string();
      if (path.find(".mdb") != std::string::npos) continue;
      s.files[path] = vb::ReadFileBytes(entry.path());
    }
    return s;
  }
  // The job made again with ribbed ducts, as the job form chooses them.
  void Ribbed_Job() {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-002";
    f.CBox_Place.Text = "第二工場";
    for (vb::ComboBox* box : {&f.CB_Siyo[0], &f.CB_Siyo[1], &f.CB_AirType, &f.CB_Angle_Color, &f.CB_Tepp_Zai,
                              &f.CB_Angle_Zai, &f.CB_Pak, &f.CB_Syo_Zai, &f.CB_Siel_Zai})
      if (box->ListIndex < 0 && box->ListCount() > 0) box->UserSelect(0);
    f.CB_Lib.UserSelect(std::string_view("有"));
    f.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);
  }
  // ブロック角 入力 of the menu, the block B 7 of 角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1 typed box by box (W1 1000, H1 1000, R1 5000,
  // F1 6000, F2 6000), completed with "+" and ribbed (リブ 有), which the block form divides into a standard
  // duct, the elbow and a standard duct.
  Input_Blk_K_F_Entry& Ribbed_Elbow_Block_Typed() {
    Start_F->CB_Blk_K_Input.UserClick();
    Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
    b.TB_TanpinNbr1.Text = "B";
    b.TB_TanpinNbr2.Text = "7";
    b.CB_Blk_K[0].UserClick();
    EXPECT_EQ(Shape_Name, "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1");
    const char* sizes[] = {"1000", "1000", "5000", "6000", "6000"};
    for (int16_t i = 0; i < 5; ++i) {
      b.Size[i].UserClick();
      b.Size[i].Type(std::string(sizes[i]) + "\r");
    }
    b.Size[13].Text = "";
    b.Size[13].Type("1+");
    EXPECT_EQ(Figure_Ready, -1);
    // The ribbed entry, by the name the list shows it under (in English too the block form lists the stored
    // names).
    for (int16_t i = 0; i < b.CB_Lib.ListCount(); ++i)
      if (b.CB_Lib.List(i) == "有" || b.CB_Lib.List(i) == "Ribbed") b.CB_Lib.UserSelect(i);
    EXPECT_TRUE(b.CB_Lib.Text.get() == "有" || b.CB_Lib.Text.get() == "Ribbed") << b.CB_Lib.Text.get();
    std::vector<std::string> kinds;
    for (int16_t p = 1; p <= Blk_Piece_Count; ++p) kinds.push_back(Blk_Piece_List[static_cast<std::size_t>(p)].Kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"定尺", "ｴﾙﾎﾞ", "定尺"}));
    return b;
  }
  // 登録 pressed on the item as it stands: whether a row was stored, and none stored undeveloped.
  bool Registered_As_It_Stands() {
    host.undeveloped.clear();
    const int before = Stored();
    Input_F_E->CB_Out.UserClick();
    EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
    return Stored() > before;
  }
};

// A size typed into a complete item that the development cannot lay is refused with the development's
// reason, naming the size and what it is put back to, and the item as it was is put back: its box holds
// the size it had, and the item registers developed at that size. The items here are elbows and branches
// on their proposals with a size of 100 m typed (after another where a row names one): their dropped top and
// bottom plates would be divided over far more than the 19,998 mm (outside) and 9,999 mm (inside) the
// development divides a plate over.
TEST_F(TooBigToLayTest, ASizeTypedIntoACompleteItemThatCannotBeLaidIsRefusedAndPutBack) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const struct {
    const char* shape;
    std::vector<const char*> first;  // typed before, each taken or refused by the check
    const char* symbol;
  } cases[] = {
      {"勾配角度ｴﾙﾎﾞ_R", {}, "L1"},
      {"勾配角度ｴﾙﾎﾞ_R", {}, "F1"},
      {"勾配角度ｴﾙﾎﾞ_内", {}, "C1"},
      {"勾配角度ｴﾙﾎﾞ_内", {}, "F2"},
      {"可変ｴﾙﾎﾞ_高さ", {"H2"}, "S1"},
      {"可変ｴﾙﾎﾞ_内", {"H2", "C1", "C2", "R1", "R2"}, "F1"},
      {"可変ｴﾙﾎﾞ_芯", {"H2", "C3", "C4", "R1", "R2"}, "F1"},
      {"２又_KR-S", {"W2", "H2"}, "C1"},
      {"２又_KR-S", {"W1"}, "H1"},
      {"２又_R-C", {"W2", "H2"}, "C1"},
  };
  const std::string size = "99999";
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.symbol);
    Item_Number("TB", std::to_string(++n));
    Typed_Sizes(c.shape, {});
    Completed();
    ASSERT_EQ(Figure_Ready, -1);
    for (const char* first : c.first) Typed_In(first, size);
    const std::string was = Box_Text(c.symbol);
    host.said.clear();
    Typed_In(c.symbol, size);
    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), 1u) << Shown();
    const std::string& text = told.front();
    EXPECT_EQ(text.rfind(std::string(c.symbol) + " " + size + " の時\r  " + c.shape + "の落ちのある天板・地板は外側の長さ ", 0), 0u)
        << text;
    EXPECT_NE(text.find("が長すぎるため分割できません（外側は19998、内側は9999まで）。\r  " + std::string(c.symbol) + "を " + was +
                        " に戻します\r\r上記条件の形状は展開できません。"),
              std::string::npos)
        << text;
    // Put back, with the focus left in the box, and the item still complete.
    EXPECT_EQ(Box_Text(c.symbol), was);
    EXPECT_EQ(Size_Index, Box_Of(c.symbol, 1));
    EXPECT_EQ(Figure_Ready, -1);
    // What the refusal left is taken as it stands, and registers developed.
    host.said.clear();
    Input_F_E->Size[Size_Index].Type("\r");
    EXPECT_TRUE(Told().empty()) << Told().front();
    EXPECT_TRUE(Registered_As_It_Stands()) << Shown();
  }
}

// A dropping elbow plate whose outer edge its tables cannot divide: the edge is cut into at most 112
// equal pitches, and the arc must take an even count of two or more of them. ２又_R-R on its proposals
// with end 2 dropped (H2 500 beside H1 300) and a sharp inner corner (R1 0) lays leg 1's top and bottom
// plates round the outer arc of R2 300, a quarter of 471 mm; F1 99999 puts about 100 m of straight beside
// it, whose pitches of about 0.9 m leave the arc at most one. It was taken, and the item registered without
// its plates (「落ちｴﾙﾎﾞの外Rを均等に割れません。」); it is refused and put back as any size too big to lay.
TEST_F(TooBigToLayTest, ADropElbowsArcTooShortToDivideBesideItsStraightIsRefusedAndPutBack) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("TB", "1");
  Typed_Sizes("２又_R-R", {{"H2", 1, "500", ""}, {"R1", 1, "0", ""}});
  Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  ASSERT_EQ(Box_Text("R2"), "300") << Shown();
  const std::string was = Box_Text("F1");
  host.said.clear();
  Typed_In("F1", "99999");
  const std::vector<std::string> told = Told();
  ASSERT_EQ(told.size(), 1u) << Shown();
  EXPECT_EQ(told.front(), "F1 99999 の時\r  落ちｴﾙﾎﾞの外Rを均等に割れません。寸法を見直してください。\r  F1を " + was +
                              " に戻します\r\r上記条件の形状は展開できません。");
  EXPECT_EQ(Box_Text("F1"), was);
  EXPECT_EQ(Figure_Ready, -1);
  host.said.clear();
  Input_F_E->Size[Size_Index].Type("\r");
  EXPECT_TRUE(Told().empty()) << Told().front();
  EXPECT_TRUE(Registered_As_It_Stands()) << Shown();
}

// Sizes typed before the item is complete that the development cannot lay: "+" refuses to complete it with
// the development's reason, and 登録 then stores nothing. ２又_KR-S with C1 99999 takes a run L1 of 200 m,
// and its dropped top and bottom plates are 100 m long.
TEST_F(TooBigToLayTest, AnItemCompletedAtSizesThatCannotBeLaidIsNotCompleted) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("TB", "1");
  Typed_Sizes("２又_KR-S", {{"W1", 1, "188", ""}, {"H1", 1, "880", ""}, {"S1", 1, "94", ""}, {"S2", 1, "94", ""},
                            {"W2", 1, "333", ""}, {"H2", 1, "737", ""}, {"C1", 1, "99999", ""}, {"C2", 1, "125", ""},
                            {"R1", 1, "216", ""}, {"R2", 1, "38", ""}, {"W3", 1, "493", ""}, {"H3", 1, "497", ""},
                            {"F1", 1, "-87", ""}, {"F2", 1, "312", ""}});
  host.said.clear();
  Completed();
  const std::vector<std::string> told = Told();
  ASSERT_EQ(told.size(), 1u) << Shown();
  EXPECT_EQ(told.front().rfind("２又_KR-Sの落ちのある天板・地板は外側の長さ ", 0), 0u) << told.front();
  EXPECT_NE(told.front().find("が長すぎるため分割できません（外側は19998、内側は9999まで）。\r\r上記条件の形状は展開できません。"),
            std::string::npos)
      << told.front();
  EXPECT_NE(Figure_Ready, -1);
  EXPECT_FALSE(Registered_As_It_Stands());
}

// An item that an option chosen on the complete item makes too big: 登録 asks the development again and
// refuses it with the development's reason. ﾎｯﾊﾟｰR 129 m long lays with its proposed ends, but with end 1
// 切放 and end 2 KDFG its cut lines run past the 30,000 places the development's list holds.
TEST_F(TooBigToLayTest, AnItemMadeTooBigByAnOptionIsRefusedAtRegistration) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("TB", "1");
  Typed_Sizes("ﾎｯﾊﾟｰR", {{"W1", 1, "122", ""}, {"H1", 1, "60", ""}, {"W2", 1, "129287", ""}, {"H2", 1, "230", ""},
                          {"F1", 1, "28", ""}});
  Completed();
  ASSERT_EQ(Figure_Ready, -1);
  Input_F_E->CB_Kuti[0].UserSelect(std::string_view("切放"));
  Input_F_E->CB_Kuti[3].UserSelect(std::string_view(Word_KD_FG));
  // The angle of end 2's flange, and the thickness, as the shop picks them.
  for (vb::ComboBox* list : {&Input_F_E->CB_Kuti[4], &Input_F_E->CB_Kuti[5], &Input_F_E->CB_Tepp_Size[0]})
    if (list->Text.get().empty() && list->ListCount() > 0) list->UserSelect(0);
  host.said.clear();
  EXPECT_FALSE(Registered_As_It_Stands());
  const std::vector<std::string> told = Told();
  ASSERT_EQ(told.size(), 1u) << Shown();
  EXPECT_EQ(told.front(), "展開データが上限を超えました（List 30001）。開口・リブ・分割の数を減らしてください。\r\r上記条件の形状は展開できません。");
}

// Long items the development can lay are laid. S管_3分割 227 m long over an offset of 106 mm takes bends
// of 211 m and 145 m radius, and the corners of its top and bottom plates turn by under a thousandth of a
// degree (0.0004°), which the corner's cut, worked in thousandths, reads as none. With a seam of no
// allowance (ｽﾎﾟｯﾄ溶接) such a corner was laid as a turn whose crossing came to nothing, and the item was
// registered without its plates.
TEST_F(TooBigToLayTest, ALongSPipeWhoseCornersTurnByUnderAThousandthOfADegreeDevelops) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("TB", "1");
  // The run of 227 m leaves C1 and C4 below the least, which the check says and puts in their boxes; the
  // shop types its own after.
  Typed_Sizes("S管_3分割",
              {{"W1", 1, "58", ""}, {"H1", 1, "294", ""}, {"F1", 1, "106", ""}, {"W2", 1, "61", ""}, {"H2", 1, "258", ""},
               {"L1", 1, "227119", "C1が小さすぎます。C1を22以上で入力して下さい。\nC4が小さすぎます。C4を22以上で入力して下さい。"},
               {"C1", 1, "48", ""}, {"C4", 1, "33", ""}});
  host.said.clear();
  Completed();
  ASSERT_EQ(Figure_Ready, -1) << Shown();
  Input_F_E->CB_Haze.UserSelect(std::string_view("ｽﾎﾟｯﾄ溶接"));
  EXPECT_TRUE(Registered_As_It_Stands()) << Shown();
  // Its faces laid flat: the run's length round a girth between the smallest of its sections (61 x 258,
  // 2 x 319 = 638 mm) and the largest (58 x 294, 704 mm), and the ends' joints over it by well under 1 ㎡.
  EXPECT_GE(Plasma_Heibei, 0.638 * 227.119) << Shown();
  EXPECT_LE(Plasma_Heibei, 0.704 * 227.119 + 1) << Shown();
}

// The same refusal in English: the development's reason in English, the size and what it is put back to in
// English words around it.
class TooBigToLayEnglishTest : public TooBigToLayTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "en", 1);
    testing::FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
  }
};

TEST_F(TooBigToLayEnglishTest, ASizeTheDevelopmentCannotLayIsRefusedInEnglish) {
  ASSERT_EQ(UI_Language, "英語");
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Item_Number("TB", "1");
  Typed_Sizes("勾配角度ｴﾙﾎﾞ_R", {});
  Completed();
  ASSERT_EQ(Figure_Ready, -1);
  const std::string was = Box_Text("L1");
  host.said.clear();
  Typed_In("L1", "99999");
  std::vector<std::string> told;
  for (const std::string& s : host.said)
    if (s.rfind("Input check: ", 0) == 0) told.push_back(s.substr(13));
  ASSERT_EQ(told.size(), 1u) << Shown();
  EXPECT_EQ(told.front().rfind("With L1 99999\r  The dropping top or bottom plate of 勾配角度ｴﾙﾎﾞ_R cannot be divided: ", 0), 0u)
      << told.front();
  EXPECT_NE(told.front().find(" long (at most 19998 and 9999).\r  L1"), std::string::npos) << told.front();
  EXPECT_NE(told.front().find("\r  L1 is put back to " + was +
                              "\r\rThe form of the above-mentioned conditions cannot be developed."),
            std::string::npos)
      << told.front();
  EXPECT_EQ(Box_Text("L1"), was);
}

// A block whose piece the development cannot lay: 登録 writes nothing at all. 角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1 1000 x 1000 on
// an inner radius of 5000 with legs of 6000, ribbed, is cut into a standard duct, the elbow and a second
// standard duct; the elbow's outer side wraps a quarter arc of radius 6000, 9425 mm, which takes 31 ribs at
// the pitch of 300, and the development lays 20. Stored, the elbow would reach the shop without plates and
// the block without a piece: the block rows, the standard duct before it and every file stay as they were,
// and the user learns which piece and why. Without ribs the same block goes in whole, every piece developed.
TEST_F(TooBigToLayTest, ABlockWithAPieceThatCannotBeLaidIsNotWritten) {
  vb::ScopedDialogHost guard(host);
  Input_Blk_K_F_Entry& b = Ribbed_Elbow_Block_Typed();
  ASSERT_FALSE(HasFatalFailure());
  const Job_State before = Job_State_Now();
  ASSERT_EQ(before.rows.count("Data.mdb Data_ﾌﾞﾛｯｸ_単体設定"), 1u);
  ASSERT_EQ(before.rows.count("Data.mdb Data_角_単体設定"), 1u);
  host.said.clear();
  host.undeveloped.clear();
  b.CB_Out.UserClick();
  std::vector<std::string> errors;
  for (const std::string& said : host.said)
    if (said.rfind("登録エラー: ", 0) == 0) errors.push_back(said);
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(host.said);
  EXPECT_EQ(errors.front(),
            "登録エラー: ﾌﾞﾛｯｸ登録できませんでした。データは書き込まれていません。\n"
            "単品 B7b 2 (ｴﾙﾎﾞ) が展開できないため、ﾌﾞﾛｯｸは書き込まれていません：\r"
            "ｴﾙﾎﾞのリブが31本になります。入るのは20本までです。リブ間隔を見直してください。");
  EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
  const Job_State after = Job_State_Now();
  EXPECT_EQ(after.rows, before.rows);
  EXPECT_EQ(after.files, before.files);
  EXPECT_EQ(b.TB_TanpinNbr2.Text.get(), "7");

  // Without ribs the elbow lays, the count of the ribs refused not kept: the block and its three pieces, each
  // with the plasma area it develops.
  b.CB_Lib.UserSelect(std::string_view("無"));
  host.said.clear();
  b.CB_Out.UserClick();
  EXPECT_TRUE(host.undeveloped.empty()) << host.undeveloped.front();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32(), 1) << ::testing::PrintToString(host.said);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定 k JOIN Data_角_㎡数 m ON m.入力ＩＤ = k.入力ＩＤ "
                            "WHERE k.ﾌﾞﾛｯｸID > 0 AND m.ﾌﾟﾗｽﾞﾏ㎡数 > 0").AsInt32(),
            3);
}

// A CAD-link member the development cannot lay is not transferred: the import lists it as it lists the
// members 登録 refuses, with the development's reason, and goes on with the next. An elbow of 1000 x 1000 on
// an inner radius of 5000 with legs of 5090 in a job whose ducts are ribbed: its outer arc of 9425 mm takes
// the same 31 ribs. The elbows of 500 x 350 before and after it are stored, developed.
TEST_F(TooBigToLayTest, ACadLinkMemberThatCannotBeLaidIsListedNotTransferred) {
  Ribbed_Job();
  const Cadewa_Header small1{.code = "10101", .name = "SA-1", .number = "1", .end1 = "2", .end2 = "2"};
  Cadewa_Header big = small1, small2 = small1;
  big.number = "2";
  small2.number = "3";
  const std::vector<std::string> small_values{"500", "350", "500", "350", "100", "100", "0", "0", "90", "200"};
  Read_PL2({{small1, small_values},
            {big, {"1000", "1000", "1000", "1000", "5090", "5090", "0", "0", "90", "5000"}},
            {small2, small_values}});
  EXPECT_EQ(Transfer(true),
            (std::vector<std::string>{"不可　転送不可 ｴﾙﾎﾞのリブが31本になります。入るのは20本までです。リブ間隔を見直してください。 "
                                      "上記条件の形状は展開できません。  SA-1  2"}));
  EXPECT_EQ(Rows_Of("SELECT k.単品番号2, z.W1, z.R1 FROM Data_角_単体設定 k JOIN Data_角_ｻｲｽﾞ z ON z.入力ＩＤ = k.入力ＩＤ "
                    "JOIN Data_角_㎡数 m ON m.入力ＩＤ = k.入力ＩＤ WHERE m.ﾌﾟﾗｽﾞﾏ㎡数 > 0 ORDER BY k.入力ＩＤ"),
            (std::vector<std::vector<db::Value>>{{1.0, 500.0, 200.0}, {3.0, 500.0, 200.0}}));
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 2);
}

// A block refused in English: the piece and the development's reason in English.
TEST_F(TooBigToLayEnglishTest, ABlockWithAPieceThatCannotBeLaidIsRefusedInEnglish) {
  ASSERT_EQ(UI_Language, "英語");
  vb::ScopedDialogHost guard(host);
  Input_Blk_K_F_Entry& b = Ribbed_Elbow_Block_Typed();
  ASSERT_FALSE(HasFatalFailure());
  host.said.clear();
  b.CB_Out.UserClick();
  std::vector<std::string> errors;
  for (const std::string& said : host.said)
    if (said.rfind("Error: ", 0) == 0) errors.push_back(said);
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(host.said);
  EXPECT_EQ(errors.front(),
            "Error: The data could not be written (ﾌﾞﾛｯｸ登録); nothing was stored.\n"
            "Piece B7b 2 (ｴﾙﾎﾞ) cannot be developed, so the block was not written:\r"
            "ｴﾙﾎﾞ needs 31 ribs; at most 20 fit. Please check the rib pitch.");
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsInt32(), 0);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 0);
}

}  // namespace
}  // namespace too_big_to_lay_test
}  // namespace mrx6
