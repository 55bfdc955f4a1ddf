#include "mrx6/development/settings/nest_settings.h"

#include <gtest/gtest.h>

#include "mrx6/common/development_state.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/settings/set_frame.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/common/development_seams.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

class Tenkai_Nesting_Test : public testing::Tenkai_Settings_Test {
 protected:
  // The single settings of round ducts are on row 1 only; the other rows keep 0 there.
  static void Distinct_Values(std::string_view table) {
    Tenkai_Settings_Test::Distinct_Values(table);
    if (table != "丸ダクト設定") return;
    const db::TableDef& t = Def(table);
    for (std::size_t k = 11; k < t.columns.size(); ++k)
      Tenkai_Con.Execute("UPDATE [丸ダクト設定] SET " + db::QuoteIdent(t.columns[k].name) + " = 0 WHERE rowid > ?",
                         {Rowids(table)[0]});
  }
};

struct Nesting_Member {
  const char* table;
  void (*member)(const std::string&);
  std::size_t rows;
};

// The members whose every column comes back as it went in (the packed, substituted and shared columns
// have tests of their own).
constexpr Nesting_Member kNestingMembers[] = {
    {"切断板ｻｲｽﾞ設定", TenkaiSet_ItaSize, 7},
    {"丸ダクト設定", TenkaiSet_MaruDuct, 24},
    {"設定_CADLink", TenkaiSet_CADLink, 1},
    {"設定_円弧分割数", TenkaiSet_EnkoBun, 10},
    {"印刷初期値", TenkaiSet_PrintSyoki, 1},
    {"展開切断情報", TenkaiSet_Setudan, 1},
    {"設定_リブ", TenkaiSet_Rib, 1},
    {"設定_㎡", TenkaiSet_M2, 1},
    {"設定_変形ボックス", TenkaiSet_HenkeiBox, 1},
};

TEST_F(Tenkai_Nesting_Test, SaveAfterLoadRestoresEveryColumnOfEveryRow) {
  for (const Nesting_Member& m : kNestingMembers) {
    SCOPED_TRACE(m.table);
    Distinct_Values(m.table);
    EXPECT_EQ(Expect_Save_Restores_Load(m.table, m.member).size(), m.rows);
  }
}

// Column k of row r holds 100 r + k (+ 0.5 in Doubles): each value lands in the field of its column.
TEST_F(Tenkai_Nesting_Test, LoadFillsTheFieldsOfTheirColumns) {
  for (const Nesting_Member& m : kNestingMembers) Distinct_Values(m.table);
  for (const Nesting_Member& m : kNestingMembers) m.member("LOAD");
  EXPECT_EQ(ItaSize_Table[0].X, 0);  // never written
  EXPECT_EQ(ItaSize_Table[1].X, 101.5);
  EXPECT_EQ(ItaSize_Table[7].Y, 702.5);
  // 丸ダクト設定: 材質, ﾊｾﾞ種類, ﾊｾﾞ形状 are columns 1-3, 05t column 4, 接合部カット 12, 05tMax_Size 13.
  EXPECT_EQ(RoundMax_Size[0], 113);
  EXPECT_EQ(RoundMax_Size[4], 117);
  EXPECT_EQ(Maru_Duct.接合部カット, 112);
  EXPECT_EQ(Maru_Duct.切幅[1], 118.5);
  EXPECT_EQ(Maru_Duct.切幅[6], 123.5);
  EXPECT_EQ(Maru_Duct.R_RTﾊｾﾞ形式, 125);
  EXPECT_EQ(Maru_Duct.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定, 130.5);
  EXPECT_EQ(Maru_HazeSiro[1][1][1], 104.5);  // row 1: 亜鉛鉄板 接合ﾊｾﾞ S, 05t
  EXPECT_EQ(Maru_HazeSiro[2][1][8], 211.5);  // row 2: its W side, S2
  EXPECT_EQ(Maru_HazeSiro[1][2][1], 304.5);  // row 3: 亜鉛鉄板 繋ぎﾊｾﾞ S
  EXPECT_EQ(Maru_HazeSiro[2][8][6], 1609.5);  // row 16: 鋼板 繋ぎﾊｾﾞ W, 16t
  EXPECT_EQ(Maru_HazeSiro[1][9][1], 1704.5);  // row 17: 亜鉛鉄板 T
  EXPECT_EQ(Maru_HazeSiro[1][16][1], 2404.5);  // row 24: 鋼板 Y
  EXPECT_EQ(Maru_HazeSiro[2][9][1], 0);       // take-off rows fill side 1 only
  EXPECT_EQ(CADLink_Settings.閉止板種類, 101);
  EXPECT_EQ(CADLink_Settings.共板[1], 104.5);
  EXPECT_EQ(CADLink_Settings.FG[4], 111.5);
  EXPECT_EQ(CADLink_Settings.CAD設定5, 115);
  EXPECT_EQ(CADLink_Settings.CAD設定6, 116.5);
  EXPECT_EQ(EnkoBun_Tbl[1].分割数, 101);
  EXPECT_EQ(EnkoBun_Tbl[10].最大サイズ, 1002.5);
  EXPECT_EQ(EnkoBun_Tbl[10].丸ダクト分割数, 1003.5);
  EXPECT_EQ(Print_Defaults[0], 101);
  EXPECT_EQ(Print_Defaults[13], 114);
  EXPECT_EQ(Hanten_Sentaku, -1);
  EXPECT_EQ(リブサイズ, 101.5);
  EXPECT_EQ(リブ_ハゼ, -1);
  EXPECT_EQ(M2表示, -1);
  EXPECT_EQ(落ち防止カット, -1);
}

TEST_F(Tenkai_Nesting_Test, NewFileLoadsEveryMemberWithItsStartingValues) {
  for (const Nesting_Member& m : kNestingMembers) EXPECT_NO_THROW(m.member("LOAD")) << m.table;
  EXPECT_NO_THROW(TenkaiSet_Marking("LOAD"));
  EXPECT_NO_THROW(TenkaiSet_MaruCut("LOAD"));
  EXPECT_NO_THROW(TenkaiSet_Nest_Member("LOAD"));
  EXPECT_EQ(Rows("ﾏｰｷﾝｸﾞ設定").size(), 1u);
  EXPECT_EQ(Rows("丸ダクトカット設定").size(), 2u);
  EXPECT_EQ(Rows("設定_NEST").size(), 1u);
  // The arc bands ascend, so the first large enough band is the right one.
  for (int i = 1; i < 10; ++i) EXPECT_LT(EnkoBun_Tbl[i].最大サイズ, EnkoBun_Tbl[i + 1].最大サイズ);
  EXPECT_EQ(EnkoBun_Tbl[9].最大サイズ, 1500);
  // The round rows carry their labels: per material 2 rows of each seam kind, then the take-off pipes.
  EXPECT_EQ(Stored("丸ダクト設定", "材質", 5).AsString(), "SUS");
  EXPECT_EQ(Stored("丸ダクト設定", "ﾊｾﾞ形状", 6).AsString(), "W");
  EXPECT_EQ(Stored("丸ダクト設定", "ﾊｾﾞ種類", 23).AsString(), "取出し口ﾊｾﾞ");
  EXPECT_EQ(Stored("丸ダクト設定", "材質", 24).AsString(), "鋼板");
  EXPECT_EQ(Stored("丸ダクト設定", "ﾊｾﾞ形状", 24).AsString(), "Y");
  EXPECT_EQ(MaruInput_Pattern, 1);
  EXPECT_EQ(Maru_Cut.オーバル板取りパターン, 2);
  EXPECT_EQ(Shape_Dire_Init, "1");
  EXPECT_EQ(Teisyaku_Send, "1");
  EXPECT_EQ(CADLink_Settings.CAD設定6, 100);
  EXPECT_EQ(Print_Defaults[13], 1);
  EXPECT_EQ(KeitouNo_Hyphen, "-");
}

TEST_F(Tenkai_Nesting_Test, OtherModeWordsLeaveTableAndMemoryAlone) {
  Distinct_Values("設定_CADLink");
  const auto before = Rows("設定_CADLink");
  CADLink_Settings.CAD設定6 = 7;
  for (const char* mode : {"load", "Save", ""}) TenkaiSet_CADLink(mode);
  EXPECT_EQ(CADLink_Settings.CAD設定6, 7);
  EXPECT_EQ(CADLink_Settings.CAD設定1, 0);
  EXPECT_EQ(Rows("設定_CADLink"), before);
}

TEST_F(Tenkai_Nesting_Test, ShortOrMissingTableIsReportedByNameAndLoadsNothing) {
  Distinct_Values("切断板ｻｲｽﾞ設定");
  Delete_Last_Row("切断板ｻｲｽﾞ設定");
  try {
    TenkaiSet_ItaSize("LOAD");
    FAIL() << "no error";
  } catch (const Tenkai_Table_Error& e) {
    EXPECT_EQ(e.table(), "切断板ｻｲｽﾞ設定");
  }
  EXPECT_EQ(ItaSize_Table[1].X, 0);
  Tenkai_Con.Execute("DROP TABLE [設定_NEST]");
  Seigyoban_Kind = 1;
  EXPECT_THROW(TenkaiSet_Nest_Member("LOAD"), Tenkai_Table_Error);
  EXPECT_EQ(Seigyoban_Kind, 1);
}

// A transfer flag beyond the 16-bit range cannot be unpacked: reported by name, nothing of the row taken.
TEST_F(Tenkai_Nesting_Test, NestRowThatCannotBeUnpackedLoadsNothing) {
  Store("設定_NEST", "NEST転送制限1", 30);
  Store("設定_NEST", "初期形状向き", 2);
  Store("設定_NEST", "定尺外しフラグ", 400000);
  EXPECT_THROW(TenkaiSet_Nest_Member("LOAD"), Tenkai_Table_Error);
  EXPECT_EQ(NEST転送制限1, 0);
  EXPECT_EQ(Shape_Dire_Init, "1");
  EXPECT_EQ(Shape_Dire_Right, 0);
}

// The printed character sizes are raised to the hundredth above unless within a thousandth of one; the
// plasma sizes are kept as stored, and sizes stored as text give their leading number.
TEST_F(Tenkai_Nesting_Test, MarkingRoundsThePrintedSizesUpOnLoadOnly) {
  struct Case {
    double stored, loaded;
  };
  for (const Case& c : {Case{3.2, 3.2}, Case{3.215, 3.22}, Case{3.2105, 3.21}, Case{2.5, 2.5}, Case{2.505, 2.51},
                        Case{2.5005, 2.5}}) {
    SCOPED_TRACE(c.stored);
    Store("ﾏｰｷﾝｸﾞ設定", "印刷・表示横", c.stored);
    Store("ﾏｰｷﾝｸﾞ設定", "印刷・表示縦", c.stored);
    Store("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ横", c.stored);
    TenkaiSet_Marking("LOAD");
    EXPECT_DOUBLE_EQ(Marking_Settings.印刷_表示横, c.loaded);
    EXPECT_DOUBLE_EQ(Marking_Settings.印刷_表示縦, c.loaded);
    EXPECT_EQ(Marking_Settings.ﾏｰｷﾝｸﾞ横, c.stored);
  }
  Store("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ行間", "12.5mm");
  TenkaiSet_Marking("LOAD");
  EXPECT_EQ(Marking_Settings.ﾏｰｷﾝｸﾞ行間, 12.5);
  Marking_Settings.印刷_表示横 = 3.215;
  TenkaiSet_Marking("SAVE");
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "印刷・表示横").AsDouble(), 3.215);
}

TEST_F(Tenkai_Nesting_Test, MarkingLettersAndHyphens) {
  Store("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（天板）", "T");
  Store("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（ツマ）", "Z");
  Store("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（系統間）", true);
  Store("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（板間）", false);
  Store("ﾏｰｷﾝｸﾞ設定", "文字列②　サイズ", 2);
  Store("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ印字設定", 3);
  Store("ﾏｰｷﾝｸﾞ設定", "文字列1", true);
  TenkaiSet_Marking("LOAD");
  EXPECT_EQ(Marking_PlateText[0], "T");
  EXPECT_EQ(Marking_PlateText[6], "Z");
  EXPECT_EQ(KeitouNo_Hyphen, " ");
  EXPECT_EQ(ItaNo_Hyphen, "-");
  EXPECT_EQ(Marking_Settings.文字列2_サイズ, 2);
  EXPECT_EQ(Marking_Settings.ﾏｰｷﾝｸﾞ印字設定, 3);
  EXPECT_EQ(Marking_Settings.文字列1, -1);

  // An empty letter is saved as one blank, in memory too (前板 included); the hyphens turn round.
  Marking_PlateText[4] = "";
  KeitouNo_Hyphen = "-";
  ItaNo_Hyphen = " ";
  TenkaiSet_Marking("SAVE");
  EXPECT_EQ(Marking_PlateText[4], " ");
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（前板）").AsString(), " ");
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（天板）").AsString(), "T");
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（系統間）").AsInt16(), 0);
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（板間）").AsInt16(), -1);

  // A hyphen text that is neither leaves its column as it was.
  KeitouNo_Hyphen = "";
  ItaNo_Hyphen = "x";
  TenkaiSet_Marking("SAVE");
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（系統間）").AsInt16(), 0);
  EXPECT_EQ(Stored("ﾏｰｷﾝｸﾞ設定", "ﾏｰｷﾝｸﾞ文字（板間）").AsInt16(), -1);
}

TEST_F(Tenkai_Nesting_Test, NestUnpacksAndPacksItsTwoPackedColumns) {
  Store("設定_NEST", "NEST転送制限1", 30);
  Store("設定_NEST", "NEST転送制限3", 12.5);  // rounds half to even
  Store("設定_NEST", "制御盤種類", 11);
  Store("設定_NEST", "初期形状向き", 2);
  Store("設定_NEST", "定尺外しフラグ", 12);
  TenkaiSet_Nest_Member("LOAD");
  EXPECT_EQ(NEST転送制限1, 30);
  EXPECT_EQ(NEST転送制限3, 12);
  EXPECT_EQ(Seigyoban_Kind, 1);
  EXPECT_EQ(Nest_Mode, 10);
  EXPECT_EQ(Shape_Dire_Init, "2");
  EXPECT_EQ(Shape_Dire_Right, -1);
  EXPECT_EQ(Teisyaku_Send, "2");
  EXPECT_EQ(Nest_CSV_Out, 1);

  // The panel kind toggled: 10 + 0.
  Seigyoban_Kind = 0;
  TenkaiSet_Nest_Member("SAVE");
  EXPECT_EQ(Stored("設定_NEST", "制御盤種類").AsInt32(), 10);
  EXPECT_EQ(Stored("設定_NEST", "定尺外しフラグ").AsDouble(), 12);
  EXPECT_EQ(Stored("設定_NEST", "初期形状向き").AsDouble(), 2);
  EXPECT_EQ(Stored("設定_NEST", "NEST転送制限3").AsInt16(), 12);

  // 1: transfer, no CSV. An orientation 3 leaves the flag as it was and is written back as it came.
  Store("設定_NEST", "定尺外しフラグ", 1);
  Store("設定_NEST", "初期形状向き", 3);
  TenkaiSet_Nest_Member("LOAD");
  EXPECT_EQ(Teisyaku_Send, "1");
  EXPECT_EQ(Nest_CSV_Out, 0);
  EXPECT_EQ(Shape_Dire_Right, -1);
  TenkaiSet_Nest_Member("SAVE");
  EXPECT_EQ(Stored("設定_NEST", "初期形状向き").AsDouble(), 3);

  // Neither 1 nor 2 in the ones: the form's first choice, 転送する; the tens still give the CSV output.
  Store("設定_NEST", "定尺外しフラグ", 13);
  TenkaiSet_Nest_Member("LOAD");
  EXPECT_EQ(Teisyaku_Send, "1");
  EXPECT_EQ(Nest_CSV_Out, 1);
  Store("設定_NEST", "定尺外しフラグ", 0);
  TenkaiSet_Nest_Member("LOAD");
  EXPECT_EQ(Teisyaku_Send, "1");
  EXPECT_EQ(Nest_CSV_Out, 0);

  // A transfer setting that is not a number is refused before anything is written.
  Teisyaku_Send = "x";
  Seigyoban_Kind = 1;
  EXPECT_THROW(TenkaiSet_Nest_Member("SAVE"), helmcam::Error);
  EXPECT_EQ(Stored("設定_NEST", "制御盤種類").AsInt32(), 10);
}

TEST_F(Tenkai_Nesting_Test, CADLinkZerosLoadAsTheirFirstChoiceAndAreSavedSo) {
  Store("設定_CADLink", "CAD設定1", 0);
  Store("設定_CADLink", "定尺変換", 0);
  Store("設定_CADLink", "閉止板種類", 0);
  Store("設定_CADLink", "CAD設定6", 0);
  TenkaiSet_CADLink("LOAD");
  EXPECT_EQ(CADLink_Settings.CAD設定1, 1);
  EXPECT_EQ(CADLink_Settings.定尺変換, 1);
  EXPECT_EQ(CADLink_Settings.閉止板種類, 0);  // no substitute
  EXPECT_EQ(CADLink_Settings.CAD設定6, 100);
  TenkaiSet_CADLink("SAVE");
  EXPECT_EQ(Stored("設定_CADLink", "CAD設定1").AsInt16(), 1);
  EXPECT_EQ(Stored("設定_CADLink", "CAD設定6").AsDouble(), 100);
  Store("設定_CADLink", "CAD設定6", 0.5);
  TenkaiSet_CADLink("LOAD");
  EXPECT_EQ(CADLink_Settings.CAD設定6, 0.5);
}

TEST_F(Tenkai_Nesting_Test, RoundDuctSavesWholeMaximumSizesAndKeepsTheMarkingMode) {
  Distinct_Values("丸ダクト設定");
  TenkaiSet_MaruDuct("LOAD");
  RoundMax_Size[0] = 600.7;
  Maru_Duct.丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定 = 3;
  TenkaiSet_MaruDuct("SAVE");
  EXPECT_EQ(Stored("丸ダクト設定", "05tMax_Size").AsInt32(), 600);
  EXPECT_EQ(RoundMax_Size[0], 600.7);
  EXPECT_EQ(Maru_Marking_Mode, 3);
  // Only row 1 carries the single settings.
  EXPECT_EQ(Stored("丸ダクト設定", "05tMax_Size", 2).AsInt32(), 0);
  EXPECT_EQ(Stored("丸ダクト設定", "S1", 24).AsDouble(), 2410.5);
  Store("丸ダクト設定", "丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定", 2.7);
  TenkaiSet_MaruDuct("LOAD");
  EXPECT_EQ(Maru_Marking_Mode, 2);
}

// The bent-part V cut and band limits are one setting each, read into every side; a pattern that differs
// between the rows loads row 2's and is then saved into both.
TEST_F(Tenkai_Nesting_Test, RoundCutSharedColumnsAndRows) {
  Store("丸ダクトカット設定", "丸ダクト入力方法", 2);
  Store("丸ダクトカット設定", "オーバル板取りパターン", 2);
  Store("丸ダクトカット設定", "重ねシロVカット_H", 7);
  Store("丸ダクトカット設定", "R管等重ねシロカットパターン_W側上", 1, 1);
  Store("丸ダクトカット設定", "R管等重ねシロカットパターン_W側上", 2, 2);
  Store("丸ダクトカット設定", "R管等重ねシロVカット_W", 12, 2);
  Store("丸ダクトカット設定", "R管等重ねシロコーナーカットW上限サイズ", 300, 1);
  Store("丸ダクトカット設定", "R管等重ねシロコーナーカットW上限サイズ", 900, 2);
  Store("丸ダクトカット設定", "R管等重ねシロコーナーカットW_S側下", 5, 1);
  Store("丸ダクトカット設定", "R管等重ねシロコーナーカットW_S側下", 6, 2);
  TenkaiSet_MaruCut("LOAD");
  EXPECT_EQ(MaruInput_Pattern, 2);
  EXPECT_EQ(Maru_Cut.オーバル板取りパターン, 2);
  EXPECT_EQ(Maru_Cut.重ねシロVカット_H, 7);
  EXPECT_EQ(Maru_RCut[3].カットパターン, 2);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Maru_RCut[k].Vカット_W, 12);
    EXPECT_EQ(Maru_RCut[k].上限サイズ[1], 300);
    EXPECT_EQ(Maru_RCut[k].上限サイズ[2], 900);
  }
  EXPECT_EQ(Maru_RCut[2].コーナーカットW[1], 5);
  EXPECT_EQ(Maru_RCut[2].コーナーカットW[2], 6);

  Maru_RCut[1].Vカット_W = 15;
  TenkaiSet_MaruCut("SAVE");
  for (int row = 1; row <= 2; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Stored("丸ダクトカット設定", "R管等重ねシロカットパターン_W側上", row).AsInt32(), 2);
    EXPECT_EQ(Stored("丸ダクトカット設定", "R管等重ねシロVカット_W", row).AsInt32(), 15);
  }
  EXPECT_EQ(Stored("丸ダクトカット設定", "R管等重ねシロコーナーカットW上限サイズ", 2).AsInt32(), 900);
  EXPECT_EQ(Stored("丸ダクトカット設定", "R管等重ねシロコーナーカットW_S側下", 1).AsInt32(), 5);
  EXPECT_EQ(Stored("丸ダクトカット設定", "R管等重ねシロコーナーカットW_S側下", 2).AsInt32(), 6);
  EXPECT_EQ(Stored("丸ダクトカット設定", "丸ダクト入力方法").AsInt32(), 2);
}

}  // namespace
}  // namespace mrx6
