// Block items driven through the program's own start-up: the block form opened from the main menu, a
// block kind set up, its sizes and settings given and its pieces listed as the block form's division
// lists them, 登録 pressed; the block's rows, the square items made of its pieces on Input_F, and the
// block list that deletes a block with its items.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/elbow/elbow_check.h"
#include "mrx6/checks/straight/straight_checks.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/block_records.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/dataselectbk_f.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/figures/elbow/figure_registry.h"
#include "mrx6/figures/straight/straight_figure.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/shell_test_fixture.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6::testing {
namespace {

using Row = std::vector<db::Value>;

constexpr const char* kKakuTables[] = {"Data_角_単体設定", "Data_角_ｻｲｽﾞ",       "Data_角_接続口",
                                       "Data_角_補強",     "Data_角_天平地平",   "Data_角_㎡数",
                                       "Data_角_消耗品関連", "Data_角_開口",     "Data_角_展開設定"};

class BlockRecords : public ShellTest {
 protected:
  // The block of the entry form the sizes are typed into (the shell fixture hands the forms one).
  static Item_Size& Entry_Sizes() { return Input_F->Sizes(); }
  void Reset_Tested_State() override { Reset_Entry_State(); }

  void SetUp() override {
    ShellTest::SetUp();
    Time_Now = [] { return std::string("10:20:30"); };
    // As the program starts: the checks and figures of the pieces' shapes, the item records (the entry
    // forms' size block is the fixture's).
    Register_Elbow_Checks();
    Register_Straight_Checks();
    Register_Elbow_Figures();
    Register_Straight_Figures();
    Item_Records_Install();
    Input_Blk_K_F_Install();
    // The entry form with its procedures and the shapes' rows, as the program's start-up makes them.
    Input_F_Install();
    Register_Shape_Families(MRX6_Catalogue());
    New_Default_Databases();
    Start();
    Shop_Data();
    Shop_Item_Lists();
    // The shop's angle classes: sides up to 750 take the first angle size (L-25), up to 3000 the second.
    Exec("UPDATE 仕様_ｱﾝｸﾞﾙ設定 SET [サイズ区分 1] = 750, [サイズ区分 2] = 3000, [ｱﾝｸﾞﾙ区分 1] = 1, [ｱﾝｸﾞﾙ区分 2] = 2 "
         "WHERE rowid = 1");
    Spec_LoadAll();
    New_Job();
    Input_F.Instance();
  }

  void New_Job() {
    Start_F->CB_Bukken.UserClick();
    Set_Bukken_F_Form& f = *Set_Bukken_F;
    f.TB_BNum.Text = "A-001";
    f.CBox_Place.Text = "第一工場増築工事";
    f.TB_Floor.Text = "3";
    f.CB_AirType.UserSelect("RA");
    f.CBox_YourN.Text = "山田設備";
    f.CB_Siyo[0].UserSelect("標準仕様");
    f.CB_Input.UserClick();
    ASSERT_GT(Bukken_ID, 0);
  }

  // ブロック角 入力 of the menu, a kind button, the block's sizes (box by box) and quantity, then the
  // settings the "+" key's 仕様 refresh chooses, with the joint, angle and rib taken as given.
  static void Block_Entry(int16_t kind, const std::vector<const char*>& sizes, const char* joint = "共板") {
    Block_Start(kind, sizes);
    Block_Settings(joint);
  }
  static void Block_Start(int16_t kind, const std::vector<const char*>& sizes) {
    Start_F->CB_Blk_K_Input.UserClick();
    auto& b = *Input_Blk_K_F;
    b.TB_TanpinNbr1.Text = "SA";
    b.TB_TanpinNbr2.Text = "12";
    CB_Blk_K_Click(kind);
    Siyo_Set();
    for (std::size_t i = 0; i < sizes.size(); ++i) b.Size[static_cast<int16_t>(i)].Text = sizes[i];
    b.Size[13].Text = "2";
    // The quantity was entered last: a redraw keeps the radius typed after the width.
    Size_Index = 13;
  }
  static void Block_Settings(const char* joint) {
    auto& b = *Input_Blk_K_F;
    Siyo_Refresh(Input_F->Sizes());
    b.CB_Kouhou.UserSelect(std::string_view(joint));
    Choku_Size_Set();  // the joint's straight length, as the block form's joint combo takes it
    b.CB_Tepp_Zai.Text = "SUS";
    b.CB_Angle_Size.Text = "L-30";
    b.CB_Angle_Zai.Text = "SUS";
    b.CB_Lib.Text = "ﾘﾌﾞ有 ";  // a trailing blank does not hinder the lookup
    b.CB_Haze.Text = "三井";
    Figure_Ready = -1;
  }

  // The pieces as the block form's division lists them for the item numbers SA 12, quantity 2.
  static void Pieces(const std::vector<Blk_Piece_Rec>& pieces) {
    Blk_Piece_List.assign(1, Blk_Piece_Rec{});
    int16_t n = 0;
    for (Blk_Piece_Rec p : pieces) {
      p.Blk_No1 = "SA";
      p.Blk_No2 = 12;
      p.Piece_No1 = "12b";
      p.Piece_No2 = ++n;
      p.Suryo = 2;
      Blk_Piece_List.push_back(p);
    }
    Blk_Piece_Count = n;
  }
  static Blk_Piece_Rec Short(double l) { return {"短管", "", 0, "", 0, 500, 300, l}; }
  static Blk_Piece_Rec Standard(double l) { return {"定尺", "", 0, "", 0, 500, 300, l}; }
  static Blk_Piece_Rec Elbow() { return {"ｴﾙﾎﾞ", "", 0, "", 0, 500, 300, 0, 0, 150, 650, 250, 250}; }

  void Register() {
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    Input_Blk_K_F->CB_Out.UserClick();
  }

  static Row Only_Row(const std::string& sql, const std::vector<db::Value>& params = {}) {
    db::Recordset rs;
    rs.Open(Data_Con, sql, params);
    EXPECT_FALSE(rs.Eof()) << sql;
    Row r;
    if (!rs.Eof())
      for (int i = 0; i < rs.FieldCount(); ++i) r.push_back(rs[i].Get());
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof()) << sql;
    return r;
  }
  static int Count(const std::string& table) {
    return Data_Con.Scalar("SELECT COUNT(*) FROM [" + table + "]").AsInt32();
  }
  static double Block_ID() { return Data_Con.Scalar("SELECT MAX(ﾌﾞﾛｯｸ入力ID) FROM Data_ﾌﾞﾛｯｸ_単体設定").AsDouble(0); }
  static std::vector<std::vector<db::Value>> All_Rows(const char* table) {
    db::Recordset rs;
    rs.Open(Data_Con, std::string("SELECT * FROM ") + table);
    std::vector<std::vector<db::Value>> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
      Row r;
      for (int i = 0; i < rs.FieldCount(); ++i) r.push_back(rs[i].Get());
      rows.push_back(r);
    }
    return rows;
  }
};

std::vector<double> Doubles(const Row& r) {
  std::vector<double> v;
  for (const db::Value& x : r) v.push_back(x.AsDouble(0));
  return v;
}

// A block of an elbow kind with a short pipe, a standard duct and an elbow: its three rows, three square
// items numbered 12b 1-3 that carry the block's id, and the block form ready for the next block.
TEST_F(BlockRecords, ABlockIsStoredWithItsPiecesAsSquareItems) {
  // 角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1: W1 box 0, H1 1, R1 2, F1 3, F2 4.
  Block_Entry(0, {"500", "300", "150", "1500", "1200"});
  Pieces({Short(400), Standard(1210), Elbow()});
  // The thickness the refresh chose; after 登録 the block form sets the kind up afresh.
  const std::string chosen = Input_Blk_K_F->CB_Tepp_Size.Text;
  Register();

  const double id = Block_ID();
  ASSERT_GT(id, 0);
  // 0 id, 1 job, 2 block name (角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1 is 1), 3-4 numbers, 5 seam 三井 2, 6 material SUS 2, 7 the
  // thickness the refresh chose, 8 quantity, 9 rib ﾘﾌﾞ有 1.
  const Row item = Only_Row("SELECT * FROM Data_ﾌﾞﾛｯｸ_単体設定");
  const int16_t thickness =
      Data_Con.Scalar("SELECT 板厚ＩＤ FROM Spec_板厚 WHERE 板厚名 = ?", {chosen}).AsInt16();
  EXPECT_GT(thickness, 0);
  EXPECT_EQ(item.at(1).AsDouble(), Bukken_ID);
  EXPECT_EQ(item.at(2).AsDouble(), 1);
  EXPECT_EQ(item.at(3).AsString(), "SA");
  EXPECT_EQ(item.at(4).AsDouble(), 12);
  EXPECT_EQ(item.at(5).AsDouble(), 2);
  EXPECT_EQ(item.at(6).AsDouble(), 2);
  EXPECT_EQ(item.at(7).AsDouble(), thickness);
  EXPECT_EQ(item.at(8).AsDouble(), 2);
  EXPECT_EQ(item.at(9).AsDouble(), 1);
  EXPECT_EQ(item.at(11).AsString(), "10:20:30");
  // W1 H1 R1 F1 F2, no F3 and no θ for this kind.
  EXPECT_EQ(Doubles(Only_Row("SELECT * FROM Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ")), (std::vector<double>{id, 500, 300, 150, 1500, 1200, 0, 0}));
  // No plate-size, short-pipe or extension rows in a new master: 0; the straight length 共板 4尺 1210;
  // joint 共板 1, angle L-30 2, angle SUS 2.
  EXPECT_EQ(Doubles(Only_Row("SELECT * FROM Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ")), (std::vector<double>{id, 0, 1210, 0, 0, 1, 2, 2}));

  // The pieces, in order, as new square items tied to the block.
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT 単品番号1, 単品番号2, ﾌﾞﾛｯｸID, 数量, 入力ＩＤ FROM Data_角_単体設定 ORDER BY 入力ＩＤ");
  std::vector<std::string> pieces;
  std::vector<double> ids;
  for (; !rs.Eof(); rs.MoveNext()) {
    pieces.push_back(rs[0].AsString() + "/" + rs[1].AsString() + "/" + vb::CStr(rs[2].AsDouble()) + "/" +
                     vb::CStr(rs[3].AsDouble()));
    ids.push_back(rs[4].AsDouble());
  }
  rs.Close();
  const std::string tie = "/" + vb::CStr(id) + "/2";
  EXPECT_EQ(pieces, (std::vector<std::string>{"12b/1" + tie, "12b/2" + tie, "12b/3" + tie}));
  ASSERT_EQ(ids.size(), 3u);
  for (double item_id : ids) EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {item_id}).AsInt32(), 1);
  // The elbow's second end takes the first end's W and H; the standard duct its length 1210 on 4尺.
  const Row elbow = Only_Row("SELECT W1, H1, W2, H2 FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {ids[2]});
  EXPECT_EQ(Doubles(elbow), (std::vector<double>{500, 300, 500, 300}));
  EXPECT_EQ(Data_Con.Scalar("SELECT L1 FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {ids[1]}).AsDouble(), 1210);
  EXPECT_EQ(Data_Con.Scalar("SELECT 定尺板寸法ID FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {ids[1]}).AsDouble(), 2);
  EXPECT_EQ(Teisyaku_Names.at(static_cast<std::size_t>(Teisyaku_Index)), "4尺");

  // The block form again on its kind with the next number, the entry form hidden.
  EXPECT_EQ(Input_Blk_K_F->TB_TanpinNbr2.Text.get(), "13");
  EXPECT_EQ(Shape_Name, "角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1");
  EXPECT_FALSE(Input_F->Visible);
  EXPECT_EQ(Input_Form_Name, "Input_Blk_K_F");
  EXPECT_EQ(Target_Form, &Input_Blk_K_F.Instance());
  EXPECT_EQ(Auto_Input_ID, id);
}

// The joint of the block gives its pieces their reinforcement kind: 共板 Wﾊﾞﾗ補強, FG 四方補強. A standard
// piece 1252 x 552, whose side the job's specification on a new installation reinforces across, stores
// the kind of its joint with its reinforcement; the entry form is left with the reinforcement off.
TEST_F(BlockRecords, ThePiecesTakeTheReinforcementOfTheJoint) {
  const struct {
    const char* joint;
    const char* kind;
  } cases[] = {{"共板", "Wﾊﾞﾗ補強"}, {"FG", "四方補強"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.joint);
    Block_Entry(4, {"1252", "552", "1210"}, c.joint);
    Pieces({{"定尺", "", 0, "", 0, 1252, 552, 1210}});
    Register();
    const Row piece = Only_Row("SELECT 横補強ﾌﾗｸﾞ, 横補強名称 FROM Data_角_単体設定 WHERE ﾌﾞﾛｯｸID = ?", {Block_ID()});
    ASSERT_EQ(piece.size(), 2u);
    EXPECT_TRUE(piece[0].AsBool());
    EXPECT_EQ(piece[1].AsInt32(),
              Data_Con.Scalar("SELECT 補強ID FROM Spec_補強名称 WHERE 補強名 = ?", {c.kind}).AsInt32());
    EXPECT_FALSE(Input_F->OB_Ho_Yoko_Ari.Value);
    Data_DeleteItem(Block_ID(), "ﾌﾞﾛｯｸ入力");
  }
}

// Three pieces (division list at position 2) bend 90 / 3 = 30 each; no division leaves the angles.
TEST_F(BlockRecords, AnElbowPieceBendsByItsDivision) {
  auto& f = *Input_F;
  f.CB_Bunkatu.Clear();
  for (const char* d : {"無", "2分割", "3分割"}) f.CB_Bunkatu.AddItem(d);
  const struct {
    int16_t position;
    double angle;
  } cases[] = {{2, 30}, {1, 45}, {0, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    Entry_Sizes()[38] = Entry_Sizes()[39] = 7;
    f.CB_Bunkatu.ListIndex = c.position;
    Blk_Elbow_Division(Entry_Sizes());
    EXPECT_EQ(Entry_Sizes()[38], c.angle);
    EXPECT_EQ(Entry_Sizes()[39], c.angle);
  }
}

// An item loaded on Input_F for modification is left alone: the question is the block's own, every
// piece is a new item, and the loaded item's rows stay exactly as they were.
TEST_F(BlockRecords, AnItemLoadedForModificationIsNotTouched) {
  Block_Entry(4, {"500", "300", "1210"});
  Pieces({Short(400)});
  Register();
  Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾞﾛｯｸID = 0");  // now a hand-entered item
  const double loaded = Data_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
  Start_F->CB_KakuInput.UserClick();
  Input_F->CB_ReDel.UserClick();
  ASSERT_TRUE(DataSelect_F->Visible);
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Input_F->CB_Out.Caption.get(), Cap_Syusei);
  std::vector<std::vector<std::vector<db::Value>>> before;
  for (const char* t : kKakuTables) before.push_back(All_Rows(t));

  Block_Entry(0, {"500", "300", "150", "1500", "1200"});
  Input_Blk_K_F->TB_TanpinNbr2.Text = "20";
  Pieces({Short(400), Elbow()});
  Register();
  for (std::size_t t = 0; t < std::size(kKakuTables); ++t) {
    SCOPED_TRACE(kKakuTables[t]);
    std::vector<std::vector<db::Value>> now;
    db::Recordset rs;
    rs.Open(Data_Con, std::string("SELECT * FROM ") + kKakuTables[t] + " WHERE 入力ＩＤ = ?", {loaded});
    for (; !rs.Eof(); rs.MoveNext()) {
      Row r;
      for (int i = 0; i < rs.FieldCount(); ++i) r.push_back(rs[i].Get());
      now.push_back(r);
    }
    EXPECT_EQ(now, before[t]);
  }
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定 WHERE ﾌﾞﾛｯｸID = ?", {Block_ID()}).AsInt32(), 2);
  EXPECT_EQ(Input_F->CB_Out.Caption.get(), Cap_Touroku);
}

// A piece that cannot be stored takes the whole block back: no block row, no piece, the block form's
// number as it was, and the user is told which piece failed.
TEST_F(BlockRecords, APieceThatFailsTakesTheWholeBlockBack) {
  Block_Entry(0, {"500", "300", "150", "1500", "1200"});
  Pieces({Short(400), Standard(1210), Elbow()});
  Data_Con.Execute(
      "CREATE TRIGGER injected BEFORE INSERT ON Data_角_単体設定 WHEN NEW.単品番号2 = 3 "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");  // the piece's own writer
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");  // the block
  Input_Blk_K_F->CB_Out.UserClick();
  const std::string told = dialogs.Transcript().back().prompt;
  EXPECT_NE(told.find("ﾌﾞﾛｯｸ登録"), std::string::npos) << told;
  EXPECT_NE(told.find("12b 3 (ｴﾙﾎﾞ)"), std::string::npos) << told;
  for (const char* t : {"Data_ﾌﾞﾛｯｸ_単体設定", "Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ"}) EXPECT_EQ(Count(t), 0) << t;
  for (const char* t : kKakuTables) EXPECT_EQ(Count(t), 0) << t;
  EXPECT_EQ(Input_Blk_K_F->TB_TanpinNbr2.Text.get(), "12");
  EXPECT_EQ(Input_Form_Name, "Input_Blk_K_F");
  EXPECT_FALSE(Input_F->Visible);

  // Put right, the same block goes in whole.
  Data_Con.Execute("DROP TRIGGER injected");
  Register();
  EXPECT_EQ(Count("Data_ﾌﾞﾛｯｸ_単体設定"), 1);
  EXPECT_EQ(Count("Data_角_単体設定"), 3);
}

// Item number 2 goes up to 999; a straight block has no R1, F2, F3 or θ. A block without pieces is
// stored alone and the block form is the entry form again.
TEST_F(BlockRecords, TheNumberAdvancesToItsLimitAndUnusedSizesAreZero) {
  const struct {
    const char* number;
    const char* next;
    bool told;
  } cases[] = {{"998", "999", false}, {"999", "999", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    Block_Entry(4, {"500", "300", "1210"});
    Input_Blk_K_F->TB_TanpinNbr2.Text = c.number;
    Pieces({});
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    if (c.told) dialogs.Answer(vb::vbOK, "999までしか数字は取れません", "ERR");
    Input_Blk_K_F->CB_Out.UserClick();
    EXPECT_EQ(Input_Blk_K_F->TB_TanpinNbr2.Text.get(), c.next);
    const Row item = Only_Row("SELECT 単品No2, ﾌﾞﾛｯｸ名ID FROM Data_ﾌﾞﾛｯｸ_単体設定");
    EXPECT_EQ(item.at(0).AsDouble(), std::stod(c.number));
    EXPECT_EQ(item.at(1).AsDouble(), 5);  // 角ﾌﾞﾛｯｸ_直管
    EXPECT_EQ(Doubles(Only_Row("SELECT W1, H1, R1, F1, F2, F3, Sita FROM Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ")),
              (std::vector<double>{500, 300, 0, 1210, 0, 0, 0}));
    EXPECT_EQ(Count("Data_角_単体設定"), 0);
    EXPECT_EQ(Input_Form_Name, "Input_Blk_K_F");
    EXPECT_EQ(Shape_Name, "角ﾌﾞﾛｯｸ_直管");
    Data_DeleteItem(Block_ID(), "ﾌﾞﾛｯｸ入力");
  }
}

// 登録 refuses a block without its numbers, with numbers the job has already, or with a name its
// master lacks; nothing is written and the form keeps its number.
TEST_F(BlockRecords, ARefusedBlockWritesNothing) {
  Block_Entry(4, {"500", "300", "1210"});
  Pieces({Short(400)});
  Register();
  ASSERT_EQ(Count("Data_ﾌﾞﾛｯｸ_単体設定"), 1);
  const struct {
    const char* name;
    const char* nbr1;
    const char* nbr2;
    const char* material;
    std::vector<std::pair<const char*, const char*>> told;  // prompt (empty: any), title
  } cases[] = {
      {"number 1 empty", "", "13", "SUS", {{" 単品番号1が正常に入力されていない為登録出来ません！", "入力ﾁｪｯｸ"}}},
      {"number 2 zero", "SA", "0", "SUS", {{" 単品番号2が正常に入力されていない為登録出来ません！", "入力ﾁｪｯｸ"}}},
      {"numbers taken", "SA", "12", "SUS", {{"同じ系統番号があります。\r登録出来ません！", "登録ﾁｪｯｸ"}}},
      {"material without its row", "SA", "13", "ﾁﾀﾝ", {{"登録しますか?", "確認"}, {"", "登録エラー"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& b = *Input_Blk_K_F;
    // 登録 set the kind up afresh: the settings again, as the + key gives them.
    Block_Settings("共板");
    b.TB_TanpinNbr1.Text = c.nbr1;
    b.TB_TanpinNbr2.Text = c.nbr2;
    b.CB_Tepp_Zai.Text = c.material;
    Figure_Ready = -1;
    for (const auto& [prompt, title] : c.told)
      dialogs.Answer(vb::vbOK, *prompt ? std::optional<std::string>(prompt) : std::nullopt, std::string(title));
    b.CB_Out.UserClick();
    EXPECT_EQ(Count("Data_ﾌﾞﾛｯｸ_単体設定"), 1);
    EXPECT_EQ(Count("Data_角_単体設定"), 1);
    EXPECT_EQ(b.TB_TanpinNbr2.Text.get(), c.nbr2);
  }
  EXPECT_NE(dialogs.Transcript().back().prompt.find("ﾁﾀﾝ"), std::string::npos) << dialogs.Transcript().back().prompt;
}

// A standard duct whose length is none of the job's standard lengths is registered with its own length.
TEST_F(BlockRecords, AStandardDuctOfAnotherLengthKeepsItsOwnLength) {
  Block_Entry(4, {"500", "300", "1500"});
  Pieces({Standard(1500)});
  Register();
  EXPECT_EQ(Data_Con.Scalar("SELECT L1 FROM Data_角_ｻｲｽﾞ").AsDouble(), 1500);
  EXPECT_EQ(Data_Con.Scalar("SELECT ﾌﾞﾛｯｸID FROM Data_角_単体設定").AsDouble(), Block_ID());
}

// リスト表示・削除: the job's blocks newest first, also one whose material has no row; 削除 takes the
// chosen block with its rows and its items' rows in all nine tables, and leaves a hand-entered item.
TEST_F(BlockRecords, TheBlockListDeletesABlockWithItsItems) {
  Block_Entry(4, {"500", "300", "1210"});
  Pieces({Short(400), Standard(1210)});
  const std::string t1 = Input_Blk_K_F->CB_Tepp_Size.Text;
  Register();
  const double first = Block_ID();
  Data_Con.Execute("UPDATE Data_ﾌﾞﾛｯｸ_単体設定 SET 入力日付 = '2026/12/20', 材質ID = 0");
  Block_Entry(0, {"500", "300", "150", "1500", "1200"});
  Input_Blk_K_F->TB_TanpinNbr2.Text = "7";
  Pieces({Elbow()});
  const std::string t2 = Input_Blk_K_F->CB_Tepp_Size.Text;
  Register();
  const double second = Block_ID();
  Data_Con.Execute("UPDATE Data_ﾌﾞﾛｯｸ_単体設定 SET 入力日付 = '2026/12/21' WHERE ﾌﾞﾛｯｸ入力ID = ?", {second});
  // A hand-entered item: the block's first piece, untied.
  Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾞﾛｯｸID = 0 WHERE 入力ＩＤ = (SELECT MIN(入力ＩＤ) FROM Data_角_単体設定)");
  const double hand = Data_Con.Scalar("SELECT MIN(入力ＩＤ) FROM Data_角_単体設定").AsDouble();

  Input_Blk_K_F->CB_ReDel.UserClick();
  auto& list = DataSelectBK_F_E();
  ASSERT_TRUE(list.Visible);
  EXPECT_EQ(list.Caption.get(), "ﾌﾞﾛｯｸﾃﾞｰﾀ　削除");
  EXPECT_EQ(list.Label2.Caption.get(), "ﾌﾞﾛｯｸﾃﾞｰﾀ削除で単体ﾃﾞｰﾀも削除されます。");
  ASSERT_EQ(list.List_Data.ListCount(), 2);
  EXPECT_EQ(list.List_IDs, (std::vector<double>{second, first}));
  // The names in 20 cells: 角 takes two, each half-width character one (13 and 12 cells, then blanks).
  EXPECT_EQ(list.List_Data.List(0), "SA\t   7\t          角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1       \t SUS\t     " + t2 +
                                        "t\t       2\t    2026/12/21  10:20:30");
  // Material id 0 has no name: the field stays empty and the block is listed all the same.
  EXPECT_EQ(list.List_Data.List(1), "SA\t   12\t          角ﾌﾞﾛｯｸ_直管        \t \t     " + t1 +
                                        "t\t       2\t    2026/12/20  10:20:30");
  EXPECT_EQ(list.List_Data.ListIndex, 0);
  list.CB_Load.UserClick();  // 選択: nothing
  EXPECT_TRUE(list.Visible);

  list.List_Data.ListIndex = 1;
  dialogs.Answer(vb::vbOK, "削除をしてもいいですか？", "確認");
  list.CB_Del.UserClick();
  EXPECT_EQ(list.List_IDs, (std::vector<double>{second}));
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾌﾞﾛｯｸ_単体設定 WHERE ﾌﾞﾛｯｸ入力ID = ?", {first}).AsInt32(), 0);
  for (const char* table : {"Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ"})
    EXPECT_EQ(Data_Con.Scalar(std::string("SELECT COUNT(*) FROM ") + table + " WHERE ﾌﾞﾛｯｸ入力ID = ?", {first}).AsInt32(), 0)
        << table;
  // Left: the hand-entered item and the second block's elbow, each with its own rows.
  for (const char* table : kKakuTables) {
    SCOPED_TRACE(table);
    EXPECT_EQ(Data_Con.Scalar(std::string("SELECT COUNT(*) FROM ") + table +
                                  " WHERE 入力ID NOT IN (SELECT 入力ID FROM Data_角_単体設定 WHERE 入力ID = ? OR ﾌﾞﾛｯｸID = ?)",
                              {hand, second})
                  .AsInt32(),
              0);
  }
  EXPECT_EQ(Count("Data_角_単体設定"), 2);

  // The last block goes; the list stays open, empty, after message 6.
  dialogs.Answer(vb::vbOK, "削除をしてもいいですか？", "確認");
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  list.CB_Del.UserClick();
  EXPECT_EQ(list.List_Data.ListCount(), 0);
  EXPECT_EQ(Count("Data_角_単体設定"), 1);
}

TEST_F(BlockRecords, TheBlockListInEnglish) {
  UI_Language = "英語";
  Lang_DataSelectBK_F();
  auto& f = *DataSelectBK_F;
  EXPECT_EQ(f.Caption.get(), "Block Data Delete");
  EXPECT_EQ(f.Label1[0].Caption.get(), "Name Of Shape");
  EXPECT_EQ(f.Label1[8].Caption.get(), "Entry / Change Date");
  EXPECT_EQ(f.CB_Del.Caption.get(), "Delete");
  EXPECT_EQ(f.CB_Exit.Caption.get(), "Return");
  EXPECT_EQ(f.CB_Load.Caption.get(), "選択");
}

}  // namespace
}  // namespace mrx6::testing
