#include "mrx6/development/settings/plate_settings.h"

#include <gtest/gtest.h>

#include "mrx6/common/development_state.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/set_frame.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace {

using Tenkai_Plate_Test = testing::Tenkai_Settings_Test;

struct Member_Case {
  const char* table;
  void (*member)(const std::string&);
};

constexpr Member_Case kMembers[] = {
    {"ﾂﾏ板設定", TenkaiSet_Tuma},
    {"ﾂﾏ板_ﾊｺﾞｲﾀ設定", TenkaiSet_TumaHago},
    {"形状別設定", TenkaiSet_KeijoBetu},
    {"板取設定_角丸", TenkaiSet_ItaToriKakuMaru},
    {"板取設定_6面ﾎﾞｯｸｽ", TenkaiSet_ItaTori6Men},
    {"板取設定_5面ﾎﾞｯｸｽ", TenkaiSet_ItaTori5Men},
    {"板取設定_BLﾎﾞｯｸｽ", TenkaiSet_ItaToriBL},
    {"閉止板設定", TenkaiSet_Heishiban},
    {"2股3股設定", TenkaiSet_Mata23},
};

// LOAD takes every column into memory and SAVE puts each back in its own place: after the numbers of the
// table are zeroed, SAVE restores exactly what was loaded, with the rows' count and order unchanged.
TEST_F(Tenkai_Plate_Test, SaveAfterLoadRestoresEveryColumnOfEveryRow) {
  for (const Member_Case& m : kMembers) {
    SCOPED_TRACE(m.table);
    Distinct_Values(m.table);
    Expect_Save_Restores_Load(m.table, m.member);
  }
}

// The values land in the fields that carry their columns' names (column k of row r, both from 1:
// 100 r + k, + 0.5 in Doubles).
TEST_F(Tenkai_Plate_Test, LoadFillsTheNamedFields) {
  for (const Member_Case& m : kMembers) Distinct_Values(m.table);
  for (const Member_Case& m : kMembers) m.member("LOAD");
  EXPECT_EQ(Tuma_Set.繋ぎ箇所, 101);
  EXPECT_EQ(Tuma_Set.ﾂﾏ板長さ_1枚取, 106.5);
  EXPECT_EQ(Tuma_Set.ハゼ抜き長さ_重ね回避, 109.5);
  EXPECT_EQ(Tuma_Set.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S, 116.5);
  EXPECT_EQ(Tuma_Set.ﾊｾﾞ抜きミミ高さHB_W, 128.5);
  EXPECT_EQ(Tuma_Set.Box5面ﾊｾﾞ抜きミミ, 134);
  EXPECT_EQ(TumaHago_Set.ﾂﾏ板長さ_2枚取, 102.5);
  EXPECT_EQ(TumaHago_Set.繋ぎ種類_2枚取, 103);
  EXPECT_EQ(KeijoBetu_Set.直管短管接続サイズ_その他, 103);
  EXPECT_EQ(KeijoBetu_Set.接合部カットH_0, 110.5);
  EXPECT_EQ(ItaToriKakuMaru_Set.ﾆｯﾌﾟﾙ差込ｼﾛ, 107.5);
  EXPECT_EQ(ItaToriKakuMaru_Set.口径ﾏｲﾅｽ寸法, 108.5);
  EXPECT_EQ(ItaToriKakuMaru_Set.種類_4枚取り, 111.5);
  EXPECT_EQ(ItaTori6Men_Set.ﾂﾏ板長さ_4枚取, 104.5);
  EXPECT_EQ(ItaTori6Men_Haze, 106);
  EXPECT_EQ(ItaTori6Men_Set.落ち防止カット, -1);
  EXPECT_EQ(ItaTori5Men_Haze, 106);
  EXPECT_EQ(ItaTori5Men_Set.繋ぎ_2枚, 101);
  // The BL five-face box is the first row, the six-face box the second.
  EXPECT_EQ(ItaToriBL_Set[1].展開ﾊﾟﾀｰﾝ, 101);
  EXPECT_EQ(ItaToriBL_Set[2].展開ﾊﾟﾀｰﾝ, 201);
  EXPECT_EQ(ItaToriBL_Haze[0], 102);
  EXPECT_EQ(ItaToriBL_Haze[1], 202);
  EXPECT_EQ(ItaToriBL_Set[2].短管返しシロ, 206.5);
  EXPECT_EQ(Heishiban_Set.穴φ, 105.5);
  EXPECT_EQ(Heishiban_Set.自動発生フラグ, -1);
  EXPECT_EQ(Tomo_Heishiban_Kind, 108.5);
  EXPECT_EQ(Mata23_Set.控え寸法16, 108.5);
  // The sloped closing plates' sketches read the flange allowances from their copies.
  EXPECT_EQ(Heishi_TachiSiro, 101.5);
  EXPECT_EQ(Heishi_KaeshiSiro, 102.5);
  EXPECT_EQ(Heishi_FlangeFukashi, 107.5);
}

TEST_F(Tenkai_Plate_Test, OtherModeWordsLeaveTableAndMemoryAlone) {
  Distinct_Values("ﾂﾏ板設定");
  const auto before = Rows("ﾂﾏ板設定");
  Tuma_Set.ﾂﾏ板長さ_1枚取 = 7;
  for (const char* mode : {"load", "Save", ""}) TenkaiSet_Tuma(mode);
  EXPECT_EQ(Tuma_Set.ﾂﾏ板長さ_1枚取, 7);
  EXPECT_EQ(Rows("ﾂﾏ板設定"), before);
}

// A BL table that lost its second row is reported by name, and nothing of the first row is loaded.
TEST_F(Tenkai_Plate_Test, ShortTableIsReportedAndLoadsNothing) {
  Distinct_Values("板取設定_BLﾎﾞｯｸｽ");
  Delete_Last_Row("板取設定_BLﾎﾞｯｸｽ");
  try {
    TenkaiSet_ItaToriBL("LOAD");
    FAIL() << "no error";
  } catch (const Tenkai_Table_Error& e) {
    EXPECT_EQ(e.table(), "板取設定_BLﾎﾞｯｸｽ");
  }
  EXPECT_EQ(ItaToriBL_Set[1].展開ﾊﾟﾀｰﾝ, 0);
  EXPECT_EQ(ItaToriBL_Haze[0], 0);
}

TEST_F(Tenkai_Plate_Test, NameListsLoadAndAreNeverWritten) {
  Tenkai_Con.Execute("UPDATE [設定_Box板取形状] SET [BL6面Box] = 'it''s' WHERE rowid = "
                     "(SELECT MIN(rowid) FROM [設定_Box板取形状])");
  TenkaiSet_BoxItaToriKeijo("LOAD");
  TenkaiSet_TyokkanItaToriKeijo("LOAD");
  EXPECT_EQ(Box_ItaTori_Names[1].BL6面Box, "it's");
  EXPECT_EQ(Box_ItaTori_Names[6].BL5面Box, "4枚取り　特殊");
  EXPECT_EQ(Tyokkan_ItaTori_Names[2].板取り形状, "L型");
  EXPECT_EQ(Tyokkan_ItaTori_Names[6].板取り形状, "グル巻き 分割あり");
  EXPECT_EQ(Tyokkan_ItaTori_Names[3].板取り形状_器具短管, "1枚取り");
  // A Null fixture name leaves the text as it was: empty after start-up, the old text on a reload.
  EXPECT_EQ(Tyokkan_ItaTori_Names[4].板取り形状_器具短管, "");
  Tyokkan_ItaTori_Names[4].板取り形状_器具短管 = "前の名前";
  TenkaiSet_TyokkanItaToriKeijo("LOAD");
  EXPECT_EQ(Tyokkan_ItaTori_Names[4].板取り形状_器具短管, "前の名前");

  const auto box = Rows("設定_Box板取形状");
  const auto tyokkan = Rows("設定_直管板取形状");
  Box_ItaTori_Names[1].BL6面Box = "changed";
  Tyokkan_ItaTori_Names[1].板取り形状 = "changed";
  TenkaiSet_BoxItaToriKeijo("SAVE");
  TenkaiSet_TyokkanItaToriKeijo("SAVE");
  EXPECT_EQ(Rows("設定_Box板取形状"), box);
  EXPECT_EQ(Rows("設定_直管板取形状"), tyokkan);
}

TEST_F(Tenkai_Plate_Test, NewFileHoldsTheRowsTheMembersWalk) {
  EXPECT_EQ(Rows("板取設定_BLﾎﾞｯｸｽ").size(), 2u);
  EXPECT_EQ(Rows("設定_Box板取形状").size(), 6u);
  EXPECT_EQ(Rows("設定_直管板取形状").size(), 6u);
  for (const Member_Case& m : kMembers) {
    SCOPED_TRACE(m.table);
    if (std::string_view(m.table) != "板取設定_BLﾎﾞｯｸｽ") {
      EXPECT_EQ(Rows(m.table).size(), 1u);
    }
    EXPECT_NO_THROW(m.member("LOAD"));
  }
  EXPECT_NO_THROW(TenkaiSet_BoxItaToriKeijo("LOAD"));
  EXPECT_NO_THROW(TenkaiSet_TyokkanItaToriKeijo("LOAD"));
}

}  // namespace
}  // namespace mrx6
