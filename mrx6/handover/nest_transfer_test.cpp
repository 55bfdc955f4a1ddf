#include "mrx6/handover/nest_transfer.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/item_copies_fixture.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/handover/zahyou_rewrite.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_records_fixture.h"
#include "mrx6/handover/handover_install.h"
#include "mrx6/handover/handover_state_reset.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// Three straight ducts SA 1, SA 2, SA 3 registered in the job; the development is a stand-in that
// records what it was asked for and leaves one part per item (two for SA 3), so the test sees the
// road of the hand-over, not the geometry of the development.
class NestTransferTest : public testing::ItemRecordsTest {
 protected:
  void Reset_Tested_State() override { Reset_Handover_State(); }

  struct Developed {
    std::string nbr2;
    int16_t running;
    double first_part;
  };

  void SetUp() override {
    ItemRecordsTest::SetUp();
    Data_Con.Execute("UPDATE Spec_分割数 SET 分割数 = '無' WHERE 分割数ID = 1");
    Handover_Install();
    // The hand-over reads the shapes' rows from their families' descriptors, as the start-up registers them.
    Register_Shape_Families(MRX6_Catalogue());
    for (const char* nbr2 : {"1", "2", "3"}) {
      Straight_Item();
      Input_F_E->TB_TanpinNbr2.Text = nbr2;
      Input_F_E->CB_Out.Caption = Cap_Touroku;
      Nyuryoku_ID = 0;
      dialogs.Answer(vb::vbOK, "登録しますか?");
      Register();
      ids.push_back(Nyuryoku_ID);
    }
    Tenkai_Call = [this](int16_t&) {
      developed.push_back({Input_F_E->TB_TanpinNbr2.Text, Handover_Running, Tenkai_Item_Seq});
      const int parts = Input_F_E->TB_TanpinNbr2.Text == "3" ? 2 : 1;
      Part_Count = {static_cast<int16_t>(parts), 1};
      for (int p = 1; p <= parts; ++p) {
        Item_Kind[static_cast<std::size_t>(p)] = {};
        Item_Kind[static_cast<std::size_t>(p)][1] = Tenkai_Item_Seq + p - 1;
        Item_Kind[static_cast<std::size_t>(p)][4] = 1;
      }
    };
    Nest_Target = "NEST";
    Nest_Folder = home.string();
    DataInf_Rec.Data_Path = DataInf_Field(Data_Folder);
  }
  void TearDown() override {
    Silent_Check = 0;
    ItemRecordsTest::TearDown();
  }

  void Select(const std::vector<bool>& selected) {
    Nest_Item_List.clear();
    for (std::size_t i = 0; i < ids.size(); ++i)
      Nest_Item_List.push_back({ids[i], static_cast<int16_t>(selected[i] ? -1 : 0), 1, "0.5"});
    Nest_Item_LastKaku = Nest_Item_LastMaru = Nest_Item_Last = static_cast<int32_t>(ids.size()) - 1;
  }
  bool Flag(double id) {
    return Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false);
  }

  std::vector<double> ids;
  std::vector<Developed> developed;
};

TEST_F(NestTransferTest, SelectedItemsAreDevelopedHandedOverAndThenFlagged) {
  Select({true, false, true});
  ASSERT_TRUE(Nest_Items_Handover());

  ASSERT_EQ(developed.size(), 2u);
  EXPECT_EQ(developed[0].nbr2, "1");
  EXPECT_EQ(developed[1].nbr2, "3");
  // Each development ran as a hand-over, the second item numbered after the first.
  EXPECT_EQ(developed[0].running, -1);
  EXPECT_EQ(developed[1].running, -1);
  EXPECT_EQ(developed[0].first_part, 1);
  EXPECT_EQ(developed[1].first_part, 2);
  EXPECT_EQ(Handover_Running, 0);
  EXPECT_EQ(Silent_Check, 0);
  EXPECT_EQ(Tenkai_Item_Seq, 3);
  // One shape entry per part, SA 3's two parts each under its own running number.
  EXPECT_EQ(Syurui_Table.size(), 3u);
  EXPECT_EQ(Syurui_Table.count(3), 1u);

  EXPECT_EQ(vb::ReadFileBytes(home / "NESTData" / "FolderNo.dat"), std::string("\x01\x00", 2));
  EXPECT_TRUE(fs::exists(home / "NESTData" / "1" / "ﾏｰｷﾝｸﾞ.dat"));
  EXPECT_TRUE(Flag(ids[0]));
  EXPECT_FALSE(Flag(ids[1]));
  EXPECT_TRUE(Flag(ids[2]));
}

TEST_F(NestTransferTest, AnItemWhoseRowsAreGoneIsNamedAndSkipped) {
  Data_Con.Execute("DELETE FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {ids[1]});
  Select({true, true, true});
  dialogs.Answer(vb::vbOK);  // the load's own refusal
  dialogs.Answer(vb::vbOK);  // the list of skipped items
  ASSERT_TRUE(Nest_Items_Handover());

  ASSERT_EQ(NestItem_Skipped.size(), 1u);
  EXPECT_EQ(NestItem_Skipped[0], "SA 2");
  const auto& shown = dialogs.Transcript();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().prompt.find("SA 2"), std::string::npos) << shown.back().prompt;
  EXPECT_EQ(developed.size(), 2u);
  EXPECT_TRUE(Flag(ids[0]));
  EXPECT_FALSE(Flag(ids[1]));
  EXPECT_TRUE(Flag(ids[2]));
}

// In English the list gives each item with the English reason of its development.
TEST_F(NestTransferTest, ARefusedItemIsListedWithItsReasonInTheInterfacesLanguage) {
  UI_Language = "英語";
  const auto develop = Tenkai_Call;
  Tenkai_Call = [develop](int16_t& mode) {
    develop(mode);
    if (Input_F_E->TB_TanpinNbr2.Text == "2") {
      Part_Count = {0, 0};
      Tenkai_Error_Text = Tenkai_Msg_Text(Tenkai_Msg::Not_Developed_Yet, {"ﾎｯﾊﾟｰ"});
    }
  };
  Select({true, true, true});
  dialogs.Answer(vb::vbOK,
                 "These items could not be developed and are not handed over:\nSA 2: ﾎｯﾊﾟｰ is not developed yet.",
                 "Transfer");
  ASSERT_TRUE(Nest_Items_Handover());
  EXPECT_EQ(NestItem_Skip_Reasons, (std::vector<std::string>{"ﾎｯﾊﾟｰ is not developed yet."}));
  EXPECT_FALSE(Flag(ids[1]));
  UI_Language = "日本語";
}

TEST_F(NestTransferTest, FilesThatDidNotArriveLeaveEveryFlagUnset) {
  NestData_Copy_Check = [](const fs::path& source, const fs::path&) {
    if (source.filename() == "ﾏｰｷﾝｸﾞ.dat") throw vb::FileError("Cannot copy", source);
  };
  Select({true, true, true});
  const std::size_t before = dialogs.Transcript().size();
  dialogs.Answer(vb::vbOK);
  EXPECT_FALSE(Nest_Items_Handover());

  ASSERT_EQ(dialogs.Transcript().size(), before + 1);  // one box says what went wrong
  const std::string& told = dialogs.Transcript().back().prompt;
  EXPECT_NE(told.find("ﾏｰｷﾝｸﾞ.dat"), std::string::npos) << told;
  for (double id : ids) EXPECT_FALSE(Flag(id));
}

TEST_F(NestTransferTest, AnInnerBendStubDevelopsWithItsOwnEndOneJoint) {
  const double shape = Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名(角）] WHERE 形状名 = '器具短管内ﾋｮｯﾄｺ'").AsDouble();
  Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = ? WHERE 入力ＩＤ = ?", {shape, ids[0]});
  std::vector<std::string> joints;
  Tenkai_Call = [&](int16_t&) {
    joints.push_back(Shape_Name + ":" + Mekura_End[1].Joint + ":" + Mekura_End[2].Joint);
    Part_Count = {1, 1};
  };
  Select({true, true, false});
  ASSERT_TRUE(Nest_Items_Handover());
  ASSERT_EQ(joints.size(), 2u);
  EXPECT_EQ(joints[0], "器具短管内ﾋｮｯﾄｺ:" + Word_In_Bend2 + ":FG");
  EXPECT_EQ(joints[1], "定尺:FG:FG");
}

// An item with an inner common-plate end takes the straight ducts' connection sizes of the shape settings
// whatever its shape: a chamber with 内共板 at end 1 and a straight duct with it at end 2; a chamber without
// it keeps none.
TEST_F(NestTransferTest, AnInnerCommonPlateEndTakesTheStraightDuctsConnectionSizes) {
  const double chamber = Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名(角）] WHERE 形状名 = 'ﾁｬﾝﾊﾞｰ'").AsDouble();
  Data_Con.Execute("INSERT INTO Spec_工法 (工法ＩＤ, 工法名) VALUES (6, '内共板')");
  const double inner = 6;
  for (double id : {ids[0], ids[2]})
    Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = ? WHERE 入力ＩＤ = ?", {chamber, id});
  Data_Con.Execute("UPDATE Data_角_接続口 SET [1工法ID] = ? WHERE 入力ＩＤ = ?", {inner, ids[0]});
  Data_Con.Execute("UPDATE Data_角_接続口 SET [2工法ID] = ? WHERE 入力ＩＤ = ?", {inner, ids[1]});
  KeijoBetu_Set.直管短管接続サイズ_共板 = 25;
  KeijoBetu_Set.直管短管接続サイズ_その他 = 30;
  std::vector<std::string> seen;
  Tenkai_Call = [&](int16_t&) {
    seen.push_back(Shape_Name + " " + std::to_string(Tyoku_SetuSize_Tomo) + " " + std::to_string(Tyoku_SetuSize_Sonota));
    Part_Count = {1, 1};
  };
  Select({true, true, true});
  ASSERT_TRUE(Nest_Items_Handover());
  EXPECT_EQ(seen, (std::vector<std::string>{"ﾁｬﾝﾊﾞｰ 25 30", "定尺 25 30", "ﾁｬﾝﾊﾞｰ 0 0"}));
}

// The job's files come out byte for byte the same whether its items are read ahead, the job's rows at
// once or only those of the items between two ids, or each by its own queries (a write between items
// makes every load a first one). The stand-in
// development puts what the load brought onto the form (sizes, quantity, item number) into the kind
// records, so the files show every item as it was loaded.
TEST_F(NestTransferTest, TheFilesOfAJobAreTheSameWhetherItsItemsAreReadAheadOrEachAlone) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = ?, H1 = ? WHERE 入力ＩＤ = ?", {600.0 + 10 * i, 250.0 + 7 * i, ids[i]});
  const auto develop = Tenkai_Call;
  const auto hand_over = [&](bool each_alone, int folder, std::optional<Item_Id_Span> span) {
    Reset_Item_Load_State();
    Loads_Ahead_Span = span;
    Tenkai_Call = [&, each_alone](int16_t& mode) {
      develop(mode);
      auto& f = *Input_F_E;
      for (int p = 1; p <= Part_Count[0]; ++p) {
        auto& kind = Item_Kind[static_cast<std::size_t>(p)];
        kind[5] = vb::Val(f.Size[Size_Map[Sym::W1]].Text);
        kind[6] = vb::Val(f.Size[Size_Map[Sym::H1]].Text);
        kind[7] = vb::Val(f.Size[26].Text);
        kind[8] = vb::Val(f.TB_TanpinNbr2.Text);
      }
      if (each_alone) Data_Con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = Ver_No");
    };
    Select({true, true, true});
    EXPECT_TRUE(Nest_Items_Handover());
    Tenkai_Call = develop;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(home / "NESTData" / std::to_string(folder)))
      files[entry.path().filename().string()] = vb::ReadFileBytes(entry.path());
    return files;
  };
  const auto ahead = hand_over(false, 1, std::nullopt);
  const auto alone = hand_over(true, 2, std::nullopt);
  // The second item from the rows read ahead, the first and the third, outside the span, each alone.
  const auto within = hand_over(false, 3, Item_Id_Span{ids[1], ids[1]});
  EXPECT_EQ(developed.size(), 9u);
  ASSERT_TRUE(ahead.count("種類.dat"));
  EXPECT_NE(ahead.at("種類.dat").find(std::string("\0\0\0\0\0\xC0\x82\x40", 8)), std::string::npos);  // W1 600
  ASSERT_EQ(ahead.size(), alone.size());
  EXPECT_EQ(alone, ahead);
  EXPECT_EQ(within, ahead);
}

TEST_F(NestTransferTest, MarkingTextsFollowTheSystemNameSetting) {
  Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES ('北倉庫')");
  Data_Con.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 物件名ID = ? WHERE ﾃﾞｰﾀＩＤ = ?",
                   {static_cast<double>(Data_Con.LastInsertId()), Bukken_ID});
  Data_Con.Execute("UPDATE Data_角_単体設定 SET 単品番号1 = 'A-1', 単品番号2 = '12', 単品予備 = '２階' WHERE 入力ＩＤ = ?",
                   {ids[0]});
  struct Case {
    int16_t setting;
    const char* label;
    const char* system_name;
    const char* separator_after;
  };
  const Case cases[] = {
      {1, "A-1-12", "A-1", "-"},
      {0, "12", "", ""},  // the separator stays empty until the settings are loaded again
      {2, "old", "oldsys", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    Marking_Settings.系統名表示 = c.setting;
    KeitouNo_Hyphen = "-";
    ItaNo_Hyphen = " ";
    Marking_ItemText = "old";
    Item_TanpinNo1 = "oldsys";
    NestItem_Marking_Texts(ids[0]);
    EXPECT_EQ(Marking_ItemText, c.label);
    EXPECT_EQ(Item_TanpinNo1, c.system_name);
    EXPECT_EQ(KeitouNo_Hyphen, c.separator_after);
    EXPECT_EQ(Marking_Sep1, c.separator_after);
    EXPECT_EQ(Marking_Sep2, " ");
    EXPECT_EQ(Item_TanpinNo2, 12);
    EXPECT_EQ(Free_Text, "２階");
    EXPECT_EQ(Item_GenbaName, "北倉庫");
    EXPECT_EQ(Item_NyuryokuID, ids[0]);
  }
}

// A selection large enough develops on every core, with the files, the shape of every part, the flags and
// the items left out (named with their reasons, in item order) that one process gives: the same selection
// handed over while the job database is in a transaction, which keeps the development in this process.
TEST_F(NestTransferTest, ALargeSelectionDevelopsOnEveryCoreAsInOneProcess) {
  testing::Copy_Items(Data_Con, ids, 117);
  const std::set<double> refused = {ids[40], ids[95]};
  int developed_here = 0;
  // As a development numbers the parts of an item: one running number a part, the last raised by the
  // append.
  Tenkai_Call = [&refused, &developed_here](int16_t&) {
    ++developed_here;
    if (refused.count(Nyuryoku_ID)) {
      Part_Count = {0, 0};
      Tenkai_Error_Text = "refused " + vb::CStr(Nyuryoku_ID);
      return;
    }
    const int parts = Input_F_E->TB_TanpinNbr2.Text == "3" ? 2 : 1;
    Part_Count = {static_cast<int16_t>(parts), 1};
    for (int p = 1; p <= parts; ++p) {
      const auto k = static_cast<std::size_t>(p);
      const double n = Tenkai_Item_Seq + p - 1;
      Item_Kind[k] = {};
      Item_Kind[k][1] = Item_Kind[k][6] = n;
      Item_Kind[k][4] = p;
      Item_Kind[k][5] = Nyuryoku_ID;
      Item_Marking[k] = {};
      Item_Marking[k].Part_Total = n;
      Item_Order[k] = {};
      Item_Order[k][1] = n;
    }
    Tenkai_Item_Seq += parts - 1;
    Part_Serial += parts - 1;
  };
  std::vector<bool> all(ids.size(), true);
  const auto hand_over = [&](int folder) {
    Select(all);
    dialogs.Answer(vb::vbOK);  // the items left out
    EXPECT_TRUE(Nest_Items_Handover());
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(home / "NESTData" / std::to_string(folder)))
      files[entry.path().filename().string()] = vb::ReadFileBytes(entry.path());
    std::vector<bool> flags;
    for (double id : ids) flags.push_back(Flag(id));
    return std::tuple{files, Syurui_Table, NestItem_Skipped, NestItem_Skip_Reasons, flags, Tenkai_Item_Seq};
  };
  decltype(hand_over(1)) here;
  {
    db::Transaction in_one_process(Data_Con);
    here = hand_over(1);
  }
  EXPECT_EQ(developed_here, 120);
  Tenkai_Item_Seq = Part_Serial = 1;
  const auto sliced = hand_over(2);
  EXPECT_EQ(developed_here, 120);  // every item developed in a copy
  const auto& [files, shapes, skipped, reasons, flags, seq] = sliced;
  EXPECT_EQ(skipped, (std::vector<std::string>{"SA 2", "SA 3"}));
  EXPECT_EQ(reasons, (std::vector<std::string>{"refused " + vb::CStr(ids[40]), "refused " + vb::CStr(ids[95])}));
  // 120 items, every third (SA 3) of two parts: 160, less the one part of SA 2 and the two of SA 3 refused.
  EXPECT_EQ(shapes.size(), 157u);
  EXPECT_FALSE(flags[40]);
  EXPECT_TRUE(flags[41]);
  EXPECT_EQ(seq, std::get<5>(here));
  EXPECT_EQ(shapes, std::get<1>(here));
  EXPECT_EQ(skipped, std::get<2>(here));
  EXPECT_EQ(reasons, std::get<3>(here));
  EXPECT_EQ(files.size(), std::get<0>(here).size());
  for (const auto& [name, bytes] : std::get<0>(here)) {
    ASSERT_TRUE(files.count(name)) << name;
    EXPECT_TRUE(files.at(name) == bytes) << name;
  }
  EXPECT_EQ(flags, std::get<4>(here));
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(flags[i], !refused.count(ids[i])) << i;
}

}  // namespace
}  // namespace mrx6
