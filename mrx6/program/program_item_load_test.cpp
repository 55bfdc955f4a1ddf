#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/program/item_load_rows_fixture.h"
#include "mrx6/entry/item_settings_load.h"
#include "mrx6/entry/item_records_fixture.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"

namespace mrx6::testing {
namespace {

using program_rows::ItemLoadTest;
// A job's items loaded one after another read the job's rows once, ahead of the items; each item comes
// onto the form exactly as it does when it is loaded alone, an item changed in between is read as it now
// stands, and an item without its size row is refused in a row as alone.
TEST_F(ItemLoadTest, ItemsLoadedInARowComeBackAsEachAlone) {
  std::vector<double> ids;
  for (int i = 0; i < 4; ++i) {
    Straight_Item(i == 2 ? "3" : "2");
    Input_F_E->TB_TanpinNbr2.Text = std::to_string(i + 1);
    Input_F->Sizes()[0] = 400 + 50 * i;
    Input_F->Sizes()[1] = 200 + 30 * i;
    if (i == 3) End(1, "共板", "", "");
    Input_F_E->CB_Out.Caption = Cap_Touroku;
    Nyuryoku_ID = 0;
    dialogs.Answer(vb::vbOK, "登録しますか?");
    Register();
    ids.push_back(Nyuryoku_ID);
  }
  auto& f = *Input_F_E;
  const auto shown = [&](double id) {
    Nyuryoku_ID = id;
    Silent_Check = -1;
    const bool loaded = DataKaku_Load(Input_F->Sizes(), Nyuryoku_ID);
    Silent_Check = 0;
    std::string text = loaded ? "loaded" : "refused";
    for (const std::string& v : {Shape_Name, f.TB_TanpinNbr1.Text.get(), f.TB_TanpinNbr2.Text.get(), f.Size[26].Text.get(),
                                 f.Size[Size_Map[Sym::W1]].Text.get(), f.Size[Size_Map[Sym::H1]].Text.get(),
                                 f.CB_Kuti[0].Text.get(), f.CB_Kuti[3].Text.get(),
                                 f.CB_Tepp_Zai.Text.get(), Tenkai_ItaAtsu[1]})
      text += "|" + v;
    // The sizes the load reads by column name, as the development takes them.
    text += "|" + vb::CStr(Load_Size.W1) + "x" + vb::CStr(Load_Size.H1);
    return text;
  };
  std::vector<std::string> alone;
  for (double id : ids) {
    Reset_Item_Load_State();  // nothing loaded before: the item's own queries
    alone.push_back(shown(id));
  }
  EXPECT_EQ(alone[1], "loaded|定尺|SA|2|2|450|230|FG|FG|ｶﾞﾙﾊﾞ|0.5|450x230");
  EXPECT_EQ(alone[3].substr(0, alone[3].find("|ｶﾞﾙﾊﾞ")), "loaded|定尺|SA|4|2|550|290|FG|共板");
  Reset_Item_Load_State();
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(shown(ids[i]), alone[i]) << "item " << i + 1;
  // Again in a row, with the rows already read: the same.
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(shown(ids[i]), alone[i]) << "item " << i + 1 << ", again";
  // Out of the rows' order, backwards and skipping about: each item still gets its own rows.
  for (const std::size_t i : {3, 2, 1, 0, 2, 0, 3, 1, 1}) EXPECT_EQ(shown(ids[i]), alone[i]) << "item " << i + 1 << ", out of order";

  Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 777 WHERE 入力ＩＤ = ?", {ids[2]});
  EXPECT_EQ(shown(ids[1]), alone[1]);
  const std::string changed = shown(ids[2]);
  EXPECT_NE(changed.find("|777|"), std::string::npos) << changed;

  Data_Con.Execute("DELETE FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {ids[0]});
  EXPECT_EQ(shown(ids[1]), alone[1]);
  dialogs.Answer(vb::vbOK);  // the load's own refusal
  EXPECT_EQ(shown(ids[0]).substr(0, 7), "refused");
  EXPECT_EQ(shown(ids[3]), alone[3]);
}

// Every value of every row of a query, with its column's name, for comparing two texts of it.
std::vector<std::vector<db::Value>> Query_Rows(const std::string& sql, const std::vector<db::Value>& params = {}) {
  db::Recordset rs;
  rs.Open(Data_Con, sql, params);
  std::vector<std::vector<db::Value>> rows;
  for (; !rs.Eof(); rs.MoveNext()) {
    std::vector<db::Value> row;
    row.reserve(static_cast<std::size_t>(rs.FieldCount()));
    for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs[i].Get());
    rows.push_back(std::move(row));
  }
  return rows;
}

// The load reads an item through its four queries with their joins chained; they give the rows the
// engine's nested texts give, value for value and column for column, for items that differ in their
// ends, thicknesses, top/bottom settings and quantity.
TEST_F(ItemLoadTest, TheChainedQueriesGiveTheEngineTextsRows) {
  const std::vector<double> ids = {
      Register_Straight(1),
      Register_Straight(2, "4", [] { End(1, "共板", "", ""); }),
      Register_Straight(3, "2", [] {
        Input_F_E->CB_Tepp_Size[1].Text = "0.6";
        Tenchi_Top = {0, 0, 0, 0};
      }),
  };
  for (double id : ids) {
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE("item " + vb::CStr(id) + ", query " + std::to_string(n));
      const auto engine = Query_Rows(Kaku_Load_Query(n, id));
      ASSERT_EQ(engine.size(), 1u);
      EXPECT_EQ(Query_Rows(Kaku_Chained_Query(n), {id}), engine);
    }
  }
}

// Where the chained and the nested texts may part, the load reads what the engine's own texts read: an
// item whose end row is stored twice comes back with the ends of the row the engine's text puts first,
// alone and in a row; an item refused for an empty value names the column as the engine's text names it.
TEST_F(ItemLoadTest, WhatTheChainedQueriesLeaveInDoubtIsReadAsTheEngineTextReadsIt) {
  const std::vector<double> ids = {Register_Straight(1), Register_Straight(2)};
  // A second end row for item 2 with 共板 at end 1.
  Data_Con.Execute("INSERT INTO Data_角_接続口 SELECT * FROM Data_角_接続口 WHERE 入力ＩＤ = ?", {ids[1]});
  Data_Con.Execute("UPDATE Data_角_接続口 SET [1工法ID] = 1 WHERE rowid = (SELECT MAX(rowid) FROM Data_角_接続口)");
  const auto engine_ends = Query_Rows(Kaku_Load_Query(3, ids[1]));
  ASSERT_EQ(engine_ends.size(), 2u);
  const std::string first_joint = engine_ends[0][1].AsString();
  for (const bool in_a_row : {false, true}) {
    SCOPED_TRACE(in_a_row ? "in a row" : "alone");
    Reset_Item_Load_State();
    Silent_Check = -1;
    if (in_a_row) {
      Nyuryoku_ID = ids[0];
      ASSERT_TRUE(DataKaku_Load(Input_F->Sizes(), Nyuryoku_ID));
    }
    Nyuryoku_ID = ids[1];
    ASSERT_TRUE(DataKaku_Load(Input_F->Sizes(), Nyuryoku_ID));
    Silent_Check = 0;
    EXPECT_EQ(Input_F_E->CB_Kuti[0].Text.get(), first_joint);
  }

  // Thickness 1 of both items without a name: the first value query 2 needs.
  Data_Con.Execute("UPDATE Spec_板厚 SET 板厚名 = NULL WHERE 板厚名 = '0.5'");
  db::Recordset engine;
  engine.Open(Data_Con, Kaku_Load_Query(2, ids[0]));
  ASSERT_FALSE(engine.Eof());
  const std::string column = engine[3].Name();
  engine.Close();
  Reset_Item_Load_State();
  dialogs.Answer(vb::vbOK, std::nullopt, "データ選択エラー");
  Silent_Check = -1;
  Nyuryoku_ID = ids[0];
  EXPECT_FALSE(DataKaku_Load(Input_F->Sizes(), Nyuryoku_ID));
  Silent_Check = 0;
  ASSERT_EQ(dialogs.Transcript().size(), 3u);  // the two confirmations, then the refusal
  EXPECT_NE(dialogs.Transcript().back().prompt.find("\n" + column + " が空です。"), std::string::npos)
      << dialogs.Transcript().back().prompt;
}

// A job's settings rows loaded one after another are read once, ahead of the items; each item gets the
// settings it gets when loaded alone: an item without a row is classified afresh, an item with two rows
// takes its first, and a row changed in between is read as it now stands.
TEST_F(ItemLoadTest, SettingsLoadedInARowAreEachItemsOwn) {
  std::vector<double> ids;
  for (int i = 0; i < 4; ++i) {
    Straight_Item();
    Input_F_E->TB_TanpinNbr2.Text = std::to_string(i + 1);
    Input_F_E->CB_Out.Caption = Cap_Touroku;
    Nyuryoku_ID = 0;
    dialogs.Answer(vb::vbOK, "登録しますか?");
    Register();
    ids.push_back(Nyuryoku_ID);
    Data_Con.Execute("UPDATE Data_角_展開設定 SET ﾊｾﾞｼﾛ_S = ?, FGｼﾛ_W1 = ?, 定尺板取り = ? WHERE 入力ID = ?",
                     {10 + i, 20 + i, i + 1, Nyuryoku_ID});
  }
  Data_Con.Execute("DELETE FROM Data_角_展開設定 WHERE 入力ID = ?", {ids[1]});
  // A second row of item 3 after its own: the load takes the first.
  Data_Con.Execute("INSERT INTO Data_角_展開設定 (入力ID, ﾊｾﾞｼﾛ_S, FGｼﾛ_W1, 定尺板取り) VALUES (?, 91, 92, 3)", {ids[2]});
  // The classification is the development's, installed as the program's start-up installs it, on the
  // new installation's settings; it reads the item from the form, which holds it as the item's load
  // leaves it: every item here is the same straight duct.
  Straight_Item();
  const auto classify = Kei_Classify;
  int classified = 0;
  Kei_Classify = [&classified, real = classify](const Item& item) {
    ++classified;
    real(item);
  };
  const auto loaded = [](double id) {
    HazeSiro_S = FG_Siro[1].FG_W = -1;
    Teisyaku_Itadori = -1;
    TenkaiSetting_Load(id);
    return std::vector<double>{HazeSiro_S, FG_Siro[1].FG_W, static_cast<double>(Teisyaku_Itadori), HazeSiro_S_Org};
  };
  // Item 2, classified afresh: ｶﾞﾙﾊﾞ is of the galvanised settings, whose BP seam allowance S at 0.5 is 8
  // and whose FG flange margin with an L-25 is 15; a 500 x 300 duct is beyond the one-plate size 0 of a
  // new installation, so it takes plate pattern 1.
  const std::vector<std::vector<double>> alone = {{10, 20, 1, 10}, {8, 15, 1, 8}, {12, 22, 3, 12}, {13, 23, 4, 13}};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Reset_Item_Settings_Load_State();  // nothing loaded before: the item's own query
    EXPECT_EQ(loaded(ids[i]), alone[i]) << "item " << i + 1 << " alone";
  }
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(loaded(ids[i]), alone[i]) << "item " << i + 1 << ", round " << round;

  Data_Con.Execute("UPDATE Data_角_展開設定 SET ﾊｾﾞｼﾛ_S = 44 WHERE 入力ID = ?", {ids[3]});
  EXPECT_EQ(loaded(ids[0]), alone[0]);
  EXPECT_EQ(loaded(ids[3]), (std::vector<double>{44, 23, 4, 44}));
  // Only the item without a row was classified, once at each of its three loads.
  EXPECT_EQ(classified, 3);
  Kei_Classify = classify;
}

// A database that cannot be read while the item loads is an error that reaches the caller, who shows
// it; it is not taken for an item whose rows are incomplete, and the form is left as it was.
TEST_F(ItemLoadTest, ADatabaseThatCannotBeReadIsNoIncompleteItem) {
  Straight_Item();
  const std::string shape = Shape_Name;
  Data_Con.Execute("DROP TABLE Data_角_単体設定");
  double id = 1;
  EXPECT_THROW(DataKaku_Load(Input_F->Sizes(), id), db::Error);
  EXPECT_EQ(Shape_Name, shape);
  EXPECT_TRUE(dialogs.Transcript().empty());
}


// A square-to-round plate taking that is stored as 0, empty or no number is one plate; others as stored.
TEST_F(ItemLoadTest, ASquareToRoundPlateTakingOfNothingLoadsAsOnePlate) {
  Straight_Item();
  Window_Choices();
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  double id = Nyuryoku_ID;
  struct Case {
    db::Value stored;
    int16_t loaded;
  };
  const Case cases[] = {{0, 1}, {db::Value(), 1}, {"", 1}, {"abc", 1}, {4, 4}, {"2", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.IsNull() ? std::string("Null") : c.stored.AsString());
    Data_Con.Execute("UPDATE Data_角_展開設定 SET 角丸板取種類 = ? WHERE 入力ID = ?", {c.stored, id});
    KakuMaru_Set.Itadori = 9;
    TenkaiSetting_Load(id);
    EXPECT_EQ(KakuMaru_Set.Itadori, c.loaded);
  }
  Data_Con.Execute("ALTER TABLE Data_角_展開設定 DROP COLUMN 角丸板取種類");
  KakuMaru_Set.Itadori = 9;
  TenkaiSetting_Load(id);
  EXPECT_EQ(KakuMaru_Set.Itadori, 1);
}

// An item without a settings row does not keep the previous item's values: it is classified afresh, from
// cleared values, so that what the classification fills only when empty is filled for this item.
TEST_F(ItemLoadTest, AnItemWithoutASettingsRowGetsItsClassificationDefaults) {
  Straight_Item();
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  double id = Nyuryoku_ID;
  Data_Con.Execute("DELETE FROM Data_角_展開設定 WHERE 入力ID = ?", {id});

  Other_Values();
  // The form holds the item as its load leaves it; the classification is the development's, installed as
  // the program's start-up installs it, seen with the values it starts from.
  Straight_Item();
  std::vector<double> seen;
  const auto classify = Kei_Classify;
  Kei_Classify = [&seen, real = classify](const Item& item) {
    seen = {TyokuSun_W1, FG_Siro[1].FG_W, HazeSiro_S, double(Box_ItaTori), double(TumaIta_Bunkatu),
            double(Mimi_Set[1]), double(KakuMaru_Set.Itadori)};
    real(item);
  };
  TenkaiSetting_Load(id);
  Kei_Classify = classify;
  EXPECT_EQ(seen, (std::vector<double>{0, 0, 0, 0, 0, 0, 1}));
  // The new installation's settings for a 500 x 300 straight duct of ｶﾞﾙﾊﾞ 0.5 with a BP seam and FG ends
  // with L-25: a straight duct has no end straights; FG flange margin 15, its return 5; BP seam S 8, W 10,
  // the box seam by BP alike; beyond the one-plate sizes 0 both plate takings are pattern 1. What the
  // classification leaves (the round division, the hopper's two-plate pattern, the square-to-round
  // seams) is cleared, not the previous item's.
  EXPECT_EQ(TyokuSun_W1, 0);
  EXPECT_EQ(TyokuSun_W2, 0);
  EXPECT_EQ(FG_Siro[1].FG_W, 15);
  EXPECT_EQ(FG_Siro[2].FG_Kaesi, 5);
  EXPECT_EQ(HazeSiro_S_Org, 8);
  EXPECT_EQ(HazeSiro_W_Org, 10);
  EXPECT_EQ(Teisyaku_Itadori, 1);
  EXPECT_EQ(Maru_Bun, 0);
  EXPECT_EQ(Kigu_Itadori, 1);
  EXPECT_EQ(Hopper2Mai_Pattern, 0);
  EXPECT_EQ(BoxHazeSiro_S, 8);
  EXPECT_EQ(KakuMaru_Set.Itadori, 1);
  EXPECT_EQ(KakuMaru_Set.Haze_S, 0);
}

}  // namespace
}  // namespace mrx6::testing
