// The round and secondary-material item records driven through the program's own start-up: the form
// opened from the main menu, a kind set up by its buttons and options, sizes typed, "+" and 登録 pressed,
// the item listed by 修正・削除, loaded by 選　択 and registered again as a modification.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/dataselectmf_f.h"
#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"

namespace mrx6 {
namespace {

constexpr const char* Item_Tables[][2] = {
    {"Data_丸副_単体設定", "丸副入力ID"}, {"Data_丸副_ｻｲｽﾞ", "丸副入力ID"},   {"Data_丸副_接続口", "丸副入力ID"},
    {"Data_丸副_ﾌﾚｷ", "丸副入力ID"},      {"Data_丸副_ﾌｰﾄﾞ", "丸副入力ID"},   {"Data_丸副_ｷｬﾝﾊﾞｽ", "丸副入力ID"},
    {"Data_丸副_金網", "丸副入力ID"},     {"Data_丸副_ﾌﾗﾝｼﾞ類", "丸副入力ID"}, {"Data_丸副_補強", "入力ID"},
    {"Data_丸副_消耗品関連", "入力ID"},
};

class MFRecordsTest : public testing::JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_Entry_State(); }

  void SetUp() override {
    JobDataTest::SetUp();
    Entry_Sizes_Hand();
    InputMF_F_Install();
    Item_Records_Install();
    Spec_LoadAll();
    Bukken_ID = Job();
    Start_F->CB_MFINput.Value = true;  // 副資材入力 on the main menu
    F().TB_TanpinNbr1.Text = "SA";
    F().TB_TanpinNbr2.Text = "1";
  }

  static InputMF_F_Entry& F() { return InputMF_F_E(); }
  static std::string Kinds() { return MF_Maru_Name + "|" + MF_Kisei_Name + "|" + MF_FG_Name + "|" + MF_Hood_Name; }

  // The size of a slot typed into the box the slot map gives it.
  static void Enter(const char* symbol, const char* value) {
    F().Size[Size_Map[static_cast<std::size_t>(Size_Symbol_Index(symbol))]].Text = value;
  }
  // Every box the kind uses gets a size of its own, then the quantity and "+".
  static void Fill_And_Plus(const char* quantity = "2") {
    for (int k = 0; k < static_cast<int>(Size_Map.size()); ++k) {
      const int16_t box = Size_Map[static_cast<std::size_t>(k)];
      if (box != Spare_Box && F().Size.Exists(box)) F().Size[box].Text = std::to_string(300 + 10 * box);
    }
    Plus(quantity);
  }
  static void Plus(const char* quantity) {
    F().Size[13].Text = quantity;
    int16_t key = 43;
    F().Size_KeyPress(13, key);
  }
  void Register(int answer = vb::vbOK) {
    dialogs.Answer(answer, F().CB_Out.Caption.get() == Cap_Syusei ? "修正しますか?" : "登録しますか?", "確認");
    F().CB_Out.UserClick();
  }
  static double Last_ID() { return Data_Con.Scalar("SELECT MAX(丸副入力ID) FROM Data_丸副_単体設定").AsDouble(0); }

  // Every row of the item in every table, its values as text, without the date and time of the entry.
  static std::map<std::string, std::vector<std::string>> Rows(double id) {
    std::map<std::string, std::vector<std::string>> rows;
    for (const auto& [table, key] : Item_Tables) {
      db::Recordset rs;
      rs.Open(Data_Con, std::string("SELECT * FROM ") + table + " WHERE " + key + " = ? ORDER BY rowid", {id});
      for (; !rs.Eof(); rs.MoveNext()) {
        std::string line;
        for (int i = 0; i < rs.FieldCount(); ++i) {
          if (rs.FieldName(i) == "入力日付" || rs.FieldName(i) == "入力時間") continue;
          line += rs.FieldName(i) + "=" + (rs[i].IsNull() ? "Null" : rs[i].AsString()) + " ";
        }
        rows[table].push_back(line);
      }
    }
    return rows;
  }
  static std::vector<int64_t> Table_Counts() {
    std::vector<int64_t> n;
    for (const auto& [table, key] : Item_Tables) n.push_back(Count(table));
    return n;
  }
  static double Value(const char* table, const char* column, double id, const char* key = "丸副入力ID") {
    return Data_Con.Scalar(std::string("SELECT [") + column + "] FROM " + table + " WHERE " + key + " = ?", {id})
        .AsDouble(-1);
  }
  // Opens the list and loads its first (newest) line.
  static void Load_First() {
    F().CB_ReDel.UserClick();
    DataSelectMF_F_E().CB_Load.UserClick();
  }
};

// The worked plasma-cut tee: its item row, its size row by position, no kind row and no consumables; the
// plasma flag follows the kind at every save, so the same item stored as a straight pipe is no longer one.
TEST_F(MFRecordsTest, APlasmaTeeStoresItsSizesByPositionAndItsPlasmaFlag) {
  auto& f = F();
  f.CB_Maru[2].UserClick();
  ASSERT_EQ(Kinds(), "丸_T|||");
  for (auto [symbol, value] : {std::pair{"C1", "300"}, {"C2", "200"}, {"L1", "500"}, {"S1", "150"}, {"F1", "100"}})
    Enter(symbol, value);
  Plus("1");
  Register();
  const double id = Last_ID();
  db::Recordset item;
  item.Open(Data_Con, "SELECT * FROM Data_丸副_単体設定 WHERE 丸副入力ID = ?", {id});
  ASSERT_FALSE(item.Eof());
  EXPECT_EQ(item[1].AsDouble(), Bukken_ID);
  EXPECT_EQ(item[2].AsInt32(), 11);
  EXPECT_EQ(item[3].AsInt32(), 1);
  EXPECT_EQ(item[4].AsString(), "SA");
  EXPECT_EQ(item[5].AsDouble(), 1);
  EXPECT_EQ(item[12].AsDouble(), 1);
  EXPECT_TRUE(item["ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ"].AsBool());
  item.Close();
  db::Recordset size;
  size.Open(Data_Con, "SELECT * FROM Data_丸副_ｻｲｽﾞ WHERE 丸副入力ID = ?", {id});
  ASSERT_FALSE(size.Eof());
  const std::map<int, double> expected = {{3, 500}, {10, 300}, {11, 200}, {16, 100}, {18, 150}};
  for (int p = 1; p <= 21; ++p) EXPECT_EQ(size[p].AsDouble(), expected.count(p) ? expected.at(p) : 0) << "position " << p;
  size.Close();
  EXPECT_EQ(MaruRows(id), (std::vector<int64_t>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  // Registered: the form is on the same kind again, number 2 advanced, in register mode.
  EXPECT_EQ(Kinds(), "丸_T|||");
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "2");
  EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Touroku);

  Load_First();
  ASSERT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
  f.CB_Maru_Kisei[0].UserClick();
  Fill_And_Plus("1");
  f.CB_Out.Caption = Cap_Syusei;  // the loaded item is stored over as a straight pipe
  Register();
  EXPECT_EQ(Count("Data_丸副_単体設定"), 1);
  EXPECT_EQ(Value("Data_丸副_単体設定", "形状種類", id), 2);
  EXPECT_EQ(Value("Data_丸副_単体設定", "ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ", id), 0);
  EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Touroku);
}

// The worked canvas joint: an FG joint and a ﾄﾞﾝ付FG joint each take an angle frame round the opening,
// and the joints' bolts, rivets and hex pieces are counted per item and for the quantity.
TEST_F(MFRecordsTest, ACanvasJointStoresItsFramesAndConsumables) {
  auto& f = F();
  Data_Con.Execute("UPDATE Spec_補強_ｻｲｽﾞ SET 幅 = 40, 重量 = 1.5 WHERE 鋼材ｻｲｽﾞ = 'L-40'");
  for (auto [side, bn, rivet] : {std::tuple{800, 6, 8}, {600, 5, 6}}) {
    Data_Con.Execute("UPDATE [Spec_ｻｲｽﾞ（BN）] SET 個数 = ? WHERE ｻｲｽﾞ = ?", {bn, side});
    Data_Con.Execute("UPDATE [Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）] SET [個数(65)] = ? WHERE ｻｲｽﾞ = ?", {rivet, side});
  }
  f.CB_FG[41].UserClick();
  Enter("W1", "800");
  Enter("H1", "600");
  Enter("L1", "150");
  Plus("2");
  // The joints and the angle the job's specification preset at "+", chosen by the user.
  f.CB_Kuti[0].ListIndex = 1;  // FG
  f.CB_Kuti[1].ListIndex = 5;  // ﾄﾞﾝ付FG
  ASSERT_TRUE(f.F_Angle.Visible.get());
  f.CB_Angle_Zai.ListIndex = 0;
  f.CB_Angle_Size.Text = "L-40";
  Register();
  const double id = Last_ID();

  db::Recordset frames;
  frames.Open(Data_Con, "SELECT * FROM Data_丸副_補強 WHERE 入力ID = ? ORDER BY rowid", {id});
  for (int kind : {1, 3}) {
    ASSERT_FALSE(frames.Eof());
    EXPECT_EQ(frames["補強ID"].AsInt32(), kind);
    EXPECT_EQ(frames["鋼材ｻｲｽﾞID"].AsInt32(), 3);
    EXPECT_EQ(frames["Wｻｲｽﾞ"].AsDouble(), 800);
    EXPECT_EQ(frames["Hｻｲｽﾞ"].AsDouble(), 600);
    EXPECT_EQ(frames["枚数"].AsDouble(), 2);
    EXPECT_NEAR(frames["重量"].AsDouble(), (2 * (0.8 + 0.6) + 4 * 0.04) * 1.5, 1e-9);  // 4.44 kg
    frames.MoveNext();
  }
  EXPECT_TRUE(frames.Eof());
  frames.Close();
  const std::map<const char*, double> counts = {
      {"数量", 2},   {"M8ﾎﾞﾙﾄﾅｯﾄ", 11}, {"M8ﾎﾞﾙﾄﾅｯﾄ合計数", 22}, {"ﾘﾍﾞｯﾄ", 14},     {"ﾘﾍﾞｯﾄ合計数", 28},
      {"ﾍｸｽ", 4},    {"ﾍｸｽ合計数", 8},  {"共板ｺｰﾅｰ", 0},         {"ｸﾘｯﾌﾟ", 0},      {"3/8ﾎﾞﾙﾄﾅｯﾄ", 0},
      {"ﾃｰﾌﾟ", 0},   {"ﾋﾞｽ", 0},        {"共板FG（W)", 0},       {"ﾌﾚｷﾊﾞﾝﾄﾞ", 0},
  };
  for (const auto& [column, value] : counts)
    EXPECT_EQ(Value("Data_丸副_消耗品関連", column, id, "入力ID"), value) << column;
  // The canvas row: material, spec and the two joints as ids of their tables (FG 2, ﾄﾞﾝ付FG 9).
  EXPECT_EQ(Value("Data_丸副_ｷｬﾝﾊﾞｽ", "接合設定1ID", id), 2);
  EXPECT_EQ(Value("Data_丸副_ｷｬﾝﾊﾞｽ", "接合設定2ID", id), 9);
  EXPECT_EQ(Value("Data_丸副_ｷｬﾝﾊﾞｽ", "ｷｬﾝﾊﾞｽ材質ID", id), 1);
}

// A 共板 net: four bolts and eight corner pieces, nothing else, and no frame; a net with FG joints gets
// one frame of kind 11.
TEST_F(MFRecordsTest, ANetCountsItsJointAndTakesAFrameOnlyWithFlanges) {
  auto& f = F();
  f.CB_FG[31].UserClick();
  Enter("W1", "500");
  Enter("H1", "400");
  Plus("3");
  Register();
  double id = Last_ID();
  EXPECT_EQ(Value("Data_丸副_消耗品関連", "M8ﾎﾞﾙﾄﾅｯﾄ", id, "入力ID"), 4);
  EXPECT_EQ(Value("Data_丸副_消耗品関連", "共板ｺｰﾅｰ", id, "入力ID"), 8);
  EXPECT_EQ(Value("Data_丸副_消耗品関連", "共板ｺｰﾅｰ合計数", id, "入力ID"), 24);
  for (const char* none : {"ﾘﾍﾞｯﾄ", "ﾍｸｽ", "ｸﾘｯﾌﾟ", "3/8ﾎﾞﾙﾄﾅｯﾄ", "ﾃｰﾌﾟ", "ﾋﾞｽ"})
    EXPECT_EQ(Value("Data_丸副_消耗品関連", none, id, "入力ID"), 0) << none;
  EXPECT_EQ(Count("Data_丸副_補強", "入力ID", id), 0);
  EXPECT_EQ(Value("Data_丸副_金網", "工法ID", id), 1);

  f.OB_Ami_Kouhou[1].UserClick();  // FG
  Enter("W1", "500");
  Enter("H1", "400");
  Plus("3");
  f.CB_Angle_Zai.ListIndex = 0;
  f.CB_Angle_Size.ListIndex = 1;
  Register();
  id = Last_ID();
  EXPECT_EQ(Value("Data_丸副_補強", "補強ID", id, "入力ID"), 11);
  EXPECT_EQ(Count("Data_丸副_補強", "入力ID", id), 1);
}

// Register, list, load and register again: the rows of each kind come back exactly, so a modified item
// keeps its kind, its options and its angle sizes.
TEST_F(MFRecordsTest, AReloadedItemIsStoredAgainAsItWas) {
  auto& f = F();
  // A flexible kind of the shop's own in its name list and its master, in place of the first one the
  // installation ships.
  Data_Con.Execute("UPDATE 仕様_名称 SET ﾌﾚｷ種類1 = 'ｱﾙﾐ' WHERE rowid = 1");
  Data_Con.Execute("UPDATE Spec_ﾌﾚｷ種類名 SET ﾌﾚｷ種類名 = 'ｱﾙﾐ' WHERE ﾌﾚｷ種類ID = 1");
  Spec_LoadAll();
  // The kind with its sub-kind buttons, then, after the sizes and "+", the options (the job's
  // specification presets the joints and angles of canvases and nets at "+").
  struct Case {
    const char* name;
    std::function<void()> kind, options;
    const char* kinds;
    const char* after = nullptr;  // the kind the form stands on after the registration, when another
  };
  const auto none = [] {};
  const Case cases[] = {
      {"plasma tee", [&] { f.CB_Maru[2].UserClick(); }, none, "丸_T|||"},
      {"plasma elbow in three with its own allowance", [&] { f.CB_Maru[0].UserClick(); },
       [&] {
         f.TB_Set_Siro.Text = "50";
         f.CB_Maru_Bun.ListIndex = 1;
       },
       "丸_ｴﾙﾎﾞ|||"},
      {"ready-made tee with an FG end", [&] { f.CB_Maru_Kisei[4].UserClick(); },
       [&] {
         f.CB_Kisei_Kouhou[2].ListIndex = 2;
         f.CB_Kisei_Angle_Size[2].ListIndex = 3;  // L-50, id 4
       },
       "|丸_T||"},
      {"flexible", [&] { f.CB_Fureki[0].UserClick(); }, [&] { f.CB_Fureki_L.ListIndex = 3; }, "|ﾌﾚｷ一般||"},
      {"square flange with holes", [&] { f.CB_FG[0].UserClick(); },
       [&] {
         f.OB_Ana[0].UserClick();
         f.CB_Ana_Point[1].ListIndex = 1;
       },
       "||FG_穴有|"},
      {"bracket 3",
       [&] {
         f.CB_FG[1].UserClick();
         f.CBs_Number[2].UserClick();
       },
       [&] {
         f.CB_Ana_Basyo.ListIndex = 1;
         f.CB_Ana_Size[1].ListIndex = 0;
       },
       "||ﾌﾞﾗｹｯﾄ3|"},
      {"stand with four legs",
       [&] {
         f.CB_FG[7].UserClick();
         f.CBs_Asi[1].UserClick();
       },
       [&] { f.CB_Ana_Kazu.ListIndex = 3; }, "||ｳﾏ_4本足|"},
      // Registered, a hood goes back to the hood group's first shape; loaded, it keeps its own.
      {"gable hood",
       [&] {
         f.CB_FG[21].UserClick();
         f.CB_Hood_Kata.ListIndex = 1;
       },
       [&] {
         f.CB_Hood_Siage.ListIndex = 2;
         f.CB_Hood_Bun.ListIndex = 1;
       },
       "|||ﾌｰﾄﾞ山形", "|||ﾌｰﾄﾞ箱形"},
      {"net with FG joints", [&] { f.CB_FG[31].UserClick(); },
       [&] {
         f.OB_Ami_Kouhou[1].UserClick();
         f.OB_Ami_Zai[1].UserClick();
         f.OB_Ami_Ho[2].UserClick();
         f.CB_Angle_Zai.ListIndex = 1;
         f.CB_Angle_Size.ListIndex = 2;
       },
       "|||金網"},
      {"canvas FG / ﾄﾞﾝ付FG", [&] { f.CB_FG[41].UserClick(); },
       [&] {
         f.CB_Kuti[0].ListIndex = 1;
         f.CB_Kuti[1].ListIndex = 5;
         f.CB_Kyan_Zai.ListIndex = 2;
         f.CB_Kyan_Spec.ListIndex = 3;
         f.CB_Angle_Zai.ListIndex = 0;
         f.CB_Angle_Size.ListIndex = 3;
       },
       "|||ｷｬﾝﾊﾞｽ"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.TB_TanpinNbr2.Text = std::to_string(10 + n++);
    c.kind();
    Fill_And_Plus();
    c.options();
    Register();
    const double id = Last_ID();
    const auto stored = Rows(id);
    ASSERT_EQ(stored.count("Data_丸副_単体設定"), 1u);
    EXPECT_EQ(Kinds(), c.after ? c.after : c.kinds);

    // Empty item-number boxes do not stop the load: the numbers go in before the kind is set up.
    f.TB_TanpinNbr1.Text = "";
    f.TB_TanpinNbr2.Text = "";
    Load_First();
    EXPECT_EQ(Kinds(), c.kinds);
    EXPECT_EQ(f.TB_TanpinNbr1.Text.get(), "SA");
    EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
    EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), std::to_string(10 + n - 1));
    Register();
    EXPECT_EQ(Rows(id), stored);
    EXPECT_EQ(Last_ID(), id);
    EXPECT_EQ(Kinds(), c.after ? c.after : c.kinds);
  }
  // The hood came back with its shape in the combo, and the ready-made end with its angle by name.
  EXPECT_EQ(Data_Con.Scalar("SELECT C3ｱﾝｸﾞﾙｻｲｽﾞ FROM Data_丸副_接続口").AsInt32(), 4);
  EXPECT_EQ(Data_Con.Scalar("SELECT C3工法 FROM Data_丸副_接続口").AsInt32(), 3);
  EXPECT_EQ(Data_Con.Scalar("SELECT 接続ｼﾛ FROM Data_丸副_単体設定 WHERE 丸副名ID = 4").AsDouble(), 50);
  EXPECT_EQ(Data_Con.Scalar("SELECT 分割数ID FROM Data_丸副_単体設定 WHERE 丸副名ID = 4").AsInt32(), 3);
  EXPECT_EQ(Data_Con.Scalar("SELECT 丸副名ID FROM Data_丸副_単体設定 WHERE 形状種類 = 4 AND 丸副名ID = 54").AsInt32(), 54);
}

// The consumables of each group by the first rule that applies to the kind; totals are per item times the
// quantity, and a kind without consumables writes no row. Counts come from the new database's tables
// (screws and bolts every 150 mm, clips every 200, rivets every 65).
TEST_F(MFRecordsTest, EachKindCountsItsConsumables) {
  auto& f = F();
  const double tape_300 = PI * 300 * 2 / 1000;
  struct Case {
    const char* name;
    std::function<void()> kind;
    std::map<const char*, const char*> sizes;
    std::function<void()> options;
    std::map<const char*, double> expected;  // empty: no row
  };
  const Case cases[] = {
      // Ends N and S take tape and screws, sized by C1 for every end; the FG end none.
      {"tee", [&] { f.CB_Maru_Kisei[4].UserClick(); }, {{"C1", "300"}, {"C3", "200"}},
       [&] {
         f.CB_Kisei_Kouhou[1].ListIndex = 1;
         f.CB_Kisei_Kouhou[2].ListIndex = 2;
       },
       {{"ﾃｰﾌﾟ", 2 * tape_300}, {"ﾃｰﾌﾟ合計数", 6 * tape_300}, {"ﾋﾞｽ", 4}, {"ﾋﾞｽ合計数", 12}, {"M8ﾎﾞﾙﾄﾅｯﾄ", 0}}},
      {"straight pipe", [&] { f.CB_Maru_Kisei[0].UserClick(); }, {{"C1", "300"}, {"L1", "1000"}}, [] {}, {}},
      {"collar", [&] { f.CB_Maru_Kisei[13].UserClick(); }, {{"C1", "300"}}, [] {}, {{"ﾃｰﾌﾟ", tape_300}, {"ﾋﾞｽ", 2}}},
      {"silencer flexible", [&] { f.CB_Fureki[1].UserClick(); }, {{"C1", "250"}}, [] {},
       {{"ﾌﾚｷﾊﾞﾝﾄﾞ", 250}, {"ﾌﾚｷﾊﾞﾝﾄﾞ合計数", 750}, {"ﾃｰﾌﾟ", 0}}},
      {"slide stop", [&] { f.CB_FG[5].UserClick(); }, {{"L1", "500"}}, [] {},
       {{"M8ﾎﾞﾙﾄﾅｯﾄ", 2}, {"M8ﾎﾞﾙﾄﾅｯﾄ合計数", 6}, {"3/8ﾎﾞﾙﾄﾅｯﾄ", 2}, {"3/8ﾎﾞﾙﾄﾅｯﾄ合計数", 6}}},
      {"bracket 4", [&] {
         f.CB_FG[1].UserClick();
         f.CBs_Number[4].UserClick();
       },
       {}, [] {}, {}},
      // 共板 then ﾄﾞﾝ付共板: fixed bolts, corners counted once for both joints (4 and 4 more), and the
      // clips, hex pieces, rivets and flange size of the ﾄﾞﾝ付共板 end.
      {"canvas 共板 / ﾄﾞﾝ付共板", [&] { f.CB_FG[41].UserClick(); }, {{"W1", "500"}, {"H1", "300"}, {"L1", "150"}},
       [&] {
         f.CB_Kuti[0].ListIndex = 0;
         f.CB_Kuti[1].ListIndex = 4;
       },
       {{"M8ﾎﾞﾙﾄﾅｯﾄ", 4}, {"共板ｺｰﾅｰ", 8}, {"ｸﾘｯﾌﾟ", 5}, {"ﾍｸｽ", 4}, {"ﾘﾍﾞｯﾄ", 13}, {"共板FG（W)", 500}, {"共板FG（H)", 300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.kind();
    Fill_And_Plus("3");
    for (const auto& [symbol, value] : c.sizes) Enter(symbol, value);
    c.options();
    Register();
    const double id = Last_ID();
    ASSERT_EQ(Count("Data_丸副_単体設定", "丸副入力ID", id), 1);
    EXPECT_EQ(Count("Data_丸副_消耗品関連", "入力ID", id), c.expected.empty() ? 0 : 1);
    for (const auto& [column, value] : c.expected)
      EXPECT_NEAR(Value("Data_丸副_消耗品関連", column, id, "入力ID"), value, 1e-9) << column;
  }
}

// Number 2 goes up to 999: at 999 the item is stored and the box stays; a modification warns one
// earlier, since the number it stores is the box's own.
TEST_F(MFRecordsTest, TheItemNumberAdvancesUpTo999) {
  auto& f = F();
  f.TB_TanpinNbr2.Text = "998";
  f.CB_FG[5].UserClick();
  Fill_And_Plus();
  Register();
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "999");
  Fill_And_Plus();
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  dialogs.Answer(vb::vbOK, "999までしか数字は取れません", "ERR");
  f.CB_Out.UserClick();
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "999");
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_丸副_単体設定 WHERE 単品No2 = 999").AsInt32(), 1);

  Data_Con.Execute("UPDATE Data_丸副_単体設定 SET 単品No2 = 998 WHERE 丸副入力ID = ?", {Last_ID()});
  Load_First();
  dialogs.Answer(vb::vbOK, "修正しますか?", "確認");
  dialogs.Answer(vb::vbOK, "999までしか数字は取れません", "ERR");
  f.CB_Out.UserClick();
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "998");
}

// Cancel at the question writes nothing; a failure in any table the item writes leaves every table and
// the item numbers as they were and says so, for a new item and for a modification alike.
TEST_F(MFRecordsTest, CancelOrAFailedTableWritesNothing) {
  auto& f = F();
  const auto canvas = [&] {
    f.CB_FG[41].UserClick();
    Fill_And_Plus();
    f.CB_Kuti[0].ListIndex = 1;
    f.CB_Angle_Zai.ListIndex = 0;
    f.CB_Angle_Size.ListIndex = 1;
  };
  canvas();
  Register(vb::vbCancel);
  EXPECT_EQ(Count("Data_丸副_単体設定"), 0);
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "1");

  const auto kind = [&](vb::CommandButton& button) {
    return [&] {
      button.UserClick();
      Fill_And_Plus();
    };
  };
  const std::pair<const char*, std::function<void()>> tables[] = {
      {"Data_丸副_単体設定", canvas},           {"Data_丸副_ｻｲｽﾞ", canvas},
      {"Data_丸副_ｷｬﾝﾊﾞｽ", canvas},             {"Data_丸副_補強", canvas},
      {"Data_丸副_消耗品関連", canvas},         {"Data_丸副_接続口", kind(f.CB_Maru_Kisei[4])},
      {"Data_丸副_ﾌﾚｷ", kind(f.CB_Fureki[0])}, {"Data_丸副_ﾌｰﾄﾞ", kind(f.CB_FG[21])},
      {"Data_丸副_金網", kind(f.CB_FG[31])},   {"Data_丸副_ﾌﾗﾝｼﾞ類", kind(f.CB_FG[0])},
  };
  for (const auto& [table, set_up] : tables) {
    SCOPED_TRACE(table);
    Data_Con.Execute(std::string("CREATE TRIGGER injected BEFORE INSERT ON ") + table +
                     " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    set_up();
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
    f.CB_Out.UserClick();
    EXPECT_EQ(Table_Counts(), std::vector<int64_t>(10, 0));
    EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "1");
    Data_Con.Execute("DROP TRIGGER injected");
  }

  canvas();
  Register();
  const double id = Last_ID();
  const auto stored = Rows(id);
  Load_First();
  const std::string number = f.TB_TanpinNbr2.Text;
  Data_Con.Execute("CREATE TRIGGER injected BEFORE INSERT ON Data_丸副_消耗品関連 BEGIN SELECT RAISE(ABORT, 'x'); END");
  dialogs.Answer(vb::vbOK, "修正しますか?", "確認");
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
  f.CB_Out.UserClick();
  EXPECT_EQ(Rows(id), stored);
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), number);
  EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
}

// An angle size without its row gives a flange no weight to show, and its registration is refused
// naming the size.
TEST_F(MFRecordsTest, AFlangeWithoutItsAngleRowShowsNoWeightAndIsNotRegistered) {
  auto& f = F();
  f.CB_FG[0].UserClick();
  Fill_And_Plus();
  ASSERT_TRUE(f.L_Kg[1].Visible.get());
  f.CB_Angle_Size.AddItem("L-99");
  f.CB_Angle_Size.ListIndex = f.CB_Angle_Size.ListCount() - 1;
  EXPECT_FALSE(f.L_Kg[1].Visible.get());
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
  f.CB_Out.UserClick();
  EXPECT_NE(dialogs.Transcript().back().prompt.find("L-99"), std::string::npos) << dialogs.Transcript().back().prompt;
  EXPECT_EQ(Count("Data_丸副_単体設定"), 0);
}

// The list's lines: the fields TAB-separated, the shape in 20 single-width cells, the quantity whole and
// right-aligned in five.
TEST_F(MFRecordsTest, TheListLineOfAnItem) {
  const struct {
    DataSelectMF_Row row;
    const char* line;
  } cases[] = {
      {{"SA", "12", "丸_T", "SS", "1.0", "2026/12/20", "10:15:00", 7},
       "SA\t   12\t          丸_T                \t SS\t     1.0t\t       7\t    2026/12/20  10:15:00"},
      {{"SA", "1", "丸_T", "なし", "なし", "d", "t", 1234}, "SA\t   1\t          丸_T                \t \t     \t   1,234\t    d  t"},
      {{"SA", "1", "丸_T", "SS", "0.5", "d", "t", 123456}, "SA\t   1\t          丸_T                \t SS\t     0.5t\t   123,456\t    d  t"},
      // Ten full-width characters fill the column; a cut inside the eleventh leaves a blank.
      {{"R", "2", "ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ", "SS", "0.5", "d", "t", 1},
       "R\t   2\t          ﾌｰﾄﾞ二重_側面ｽﾛｯﾄﾙ  \t SS\t     0.5t\t       1\t    d  t"},
      {{"R", "3", "あいうえおかきくけこさ", "SS", "0.5", "d", "t", 1},
       "R\t   3\t          あいうえおかきくけこ\t SS\t     0.5t\t       1\t    d  t"},
      {{"R", "4", "ｱあいうえおかきくけこ", "SS", "0.5", "d", "t", 1},
       "R\t   4\t          ｱあいうえおかきくけ \t SS\t     0.5t\t       1\t    d  t"},
  };
  for (const auto& c : cases) EXPECT_EQ(DataSelectMF_Line(c.row), c.line);
}

// Newest first; 削　除 asks and deletes every row of the item, then lists the rest; a job without items
// and a click without a line give message 6; an incomplete item is not loaded.
TEST_F(MFRecordsTest, TheListDeletesAndRefusesAnIncompleteItem) {
  auto& f = F();
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  f.CB_ReDel.UserClick();
  EXPECT_FALSE(DataSelectMF_F->Visible.get());

  f.CB_FG[5].UserClick();
  Fill_And_Plus();
  Register();
  const double first = Last_ID();
  f.CB_FG[4].UserClick();
  Fill_And_Plus();
  Register();
  const double second = Last_ID();
  f.CB_ReDel.UserClick();
  auto& list = DataSelectMF_F_E();
  ASSERT_TRUE(list.Visible.get());
  EXPECT_EQ(list.List_IDs, (std::vector<double>{second, first}));
  EXPECT_EQ(list.List_Data.ListIndex.get(), 0);
  EXPECT_NE(list.List_Data.List(0).find("ﾌﾚ止め"), std::string::npos);

  dialogs.Answer(vb::vbCancel, "削除をしてもいいですか？", "確認");
  list.CB_Del.UserClick();
  EXPECT_EQ(list.List_IDs.size(), 2u);
  dialogs.Answer(vb::vbOK, "削除をしてもいいですか？", "確認");
  list.CB_Del.UserClick();
  EXPECT_EQ(MaruRows(second), std::vector<int64_t>(10, 0));
  EXPECT_EQ(list.List_IDs, (std::vector<double>{first}));
  list.List_Data.ListIndex = -1;
  dialogs.Answer(vb::vbOK, "入力データがありません", "データ選択エラー");
  list.CB_Load.UserClick();

  // A size row gone: the item is refused and the form stays as it was.
  Data_Con.Execute("DELETE FROM Data_丸副_ｻｲｽﾞ WHERE 丸副入力ID = ?", {first});
  list.List_Data.ListIndex = 0;
  const std::string kinds = Kinds();
  dialogs.Answer(vb::vbOK, std::nullopt, "データ選択エラー");
  list.CB_Load.UserClick();
  EXPECT_EQ(dialogs.Transcript().back().prompt.rfind("この単品は読み込めません。登録データが不完全です。", 0), 0u);
  EXPECT_EQ(Kinds(), kinds);
  EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Touroku);
  EXPECT_TRUE(list.Visible.get());
}

// The list has no fixed number of lines: the item of the 1,002nd line is the job's first one.
TEST_F(MFRecordsTest, TheListHoldsEveryItemOfTheJob) {
  {
    db::Transaction tr(Data_Con);
    for (int n = 1; n <= 1002; ++n)
      Data_Con.Execute("INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 単品No1, 単品No2, 数量) VALUES (?, 1, 'SA', ?, 1)",
                       {Bukken_ID, n});
    tr.Commit();
  }
  auto& list = DataSelectMF_F_E();
  list.Make_ListMF();
  ASSERT_EQ(list.List_Data.ListCount(), 1002);
  EXPECT_EQ(list.List_IDs.back(), Data_Con.Scalar("SELECT MIN(丸副入力ID) FROM Data_丸副_単体設定").AsDouble());
  EXPECT_EQ(list.List_Data.List(1001).rfind("SA\t   1\t", 0), 0u);
}

TEST_F(MFRecordsTest, TheListsEnglishCaptions) {
  UI_Language = "英語";
  Lang_DataSelectMF_F();
  auto& list = *DataSelectMF_F;
  EXPECT_EQ(list.Caption.get(), "Sub Parts Data Change / Delete");
  EXPECT_EQ(list.Label1[3].Caption.get(), "Item No.1");
  EXPECT_EQ(list.Label1[8].Caption.get(), "Entry / Change Date");
  EXPECT_EQ(list.CB_Load.Caption.get(), "Select");
  UI_Language = "日本語";
  Lang_DataSelectMF_F();
  EXPECT_EQ(list.CB_Exit.Caption.get(), "Return");  // the Japanese interface leaves the captions alone
}

}  // namespace
}  // namespace mrx6
