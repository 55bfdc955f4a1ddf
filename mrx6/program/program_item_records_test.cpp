// The square items' records on the shapes' rows as the program's start-up registers them: the load
// redraws a stored item by its shape's recalculation row and restores what its load rules name, the
// development settings row stores the settings its row names.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/program/changed_row_fixture.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_load_fixture.h"
#include "mrx6/entry/item_settings_load.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"

namespace mrx6::testing {
namespace {

// Named in full: a neighbour built in the same unit takes the program's item load fixture under this
// name, whose settings store would give the loaded item its classification defaults first.
class ProgramItemLoad : public ::mrx6::testing::ItemLoadTest, protected Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    // The entry form with its procedures and the shapes' rows, as the program's start-up makes them.
    Input_F_Install();
    ::mrx6::testing::ItemLoadTest::SetUp();
    Register_Shape_Families(MRX6_Catalogue());
  }
};

// An elbow registered through the writers, listed, loaded and registered again unchanged as a
// modification writes the same rows (the date and time come from the fixture's fixed clock).
TEST_F(ProgramItemLoad, AnElbowLoadedAndRegisteredAgainWritesTheSameRows) {
  // A stand-in for the elbow figure counts the load's redraws by the elbow's recalculation row and leaves
  // what the figure computes for the rows of this elbow (area, guide-vane length, no top/bottom offsets
  // at ends without a setting, no steel size at 共板 ends).
  int figure_runs = 0;
  Register_Figure("ｴﾙﾎﾞ", [&figure_runs](Figure_Args) {
    ++figure_runs;
    Show_Area(1.25);
    Guide_Len = 120;
    Tenchi_Top = {};
    Tenchi_Bottom = {};
    Hokyo_Sizes = {"", "", ""};
  });
  // As a hand entry leaves the elbow: the job's seal, and 共板 ends give 共板 division joints.
  Job_Siel_Zai = "ｼﾘｺﾝ";
  Elbow_Item();
  Bunkatu_Kouhou = {1, 1, 0};
  Hokyo_Sizes = {"", "", ""};
  // No slope and no division angle: those slots come back only through the figure's recomputation.
  Input_F->Sizes()[39] = 0;
  Input_F->Sizes()[40] = 0;
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  const double id = Nyuryoku_ID;
  const auto stored = Everything();

  // The form is on another item when the list loads the elbow.
  Straight_Item();
  Nyuryoku_ID = 0;
  Renban_Mode = 1;
  Load_Newest();
  auto& f = *Input_F_E;
  EXPECT_GT(figure_runs, 0);
  EXPECT_EQ(dialogs.Transcript().size(), 1u);  // the confirmation of the first registration only
  EXPECT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  EXPECT_EQ(Nyuryoku_ID, id);
  EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
  EXPECT_EQ(Renban_Mode, 0);
  EXPECT_EQ(Silent_Check, 0);
  EXPECT_FALSE(DataSelect_F.IsLoaded());
  EXPECT_EQ(f.TB_TanpinNbr1.Text.get(), "EL");
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "7");
  EXPECT_EQ(f.Size[26].Text.get(), "1");
  EXPECT_EQ(f.Size[Size_Map[Sym::W1]].Text.get(), "400");
  EXPECT_EQ(f.Size[Size_Map[Sym::H1]].Text.get(), "250");
  EXPECT_EQ(f.Size[Size_Map[Sym::R1]].Text.get(), "150");
  EXPECT_EQ(f.CB_Kuti[0].Text.get(), "共板");
  EXPECT_EQ(f.CB_Kuti[3].Text.get(), "共板");
  EXPECT_EQ(f.CB_Tepp_Zai.Text.get(), "ｶﾞﾙﾊﾞ");
  EXPECT_TRUE(f.OB_Guide_Ari.Value);
  EXPECT_EQ(Guide_Ari, -1);
  EXPECT_EQ(TumaLong_Split, (std::array<double, 2>{400, 600}));  // the end-plate split from L1, L2
  EXPECT_EQ(Load_Size.L2, 600);
  EXPECT_EQ(Tenkai_ItaAtsu[1], "0.5");
  EXPECT_EQ(ItaAtsu_Code, 1);
  EXPECT_EQ(Mekura_End[1].Joint, "共板");
  EXPECT_EQ(Mekura_End[3].Joint, "なし");

  dialogs.Answer(vb::vbOK, "修正しますか?", "確認");
  Register();
  EXPECT_EQ(Nyuryoku_ID, id);
  const auto again = Everything();
  ASSERT_EQ(again.size(), stored.size());
  for (std::size_t t = 0; t < stored.size(); ++t) {
    SCOPED_TRACE(t == 0 ? std::string("Data_角_単体設定") : std::string(kKakuParts[t - 1]));
    ASSERT_EQ(again[t].size(), stored[t].size());
    for (std::size_t r = 0; r < stored[t].size(); ++r)
      for (std::size_t c = 0; c < stored[t][r].size(); ++c) EXPECT_EQ(again[t][r][c], stored[t][r][c]) << "column " << c;
  }
}

// A job database from before some development settings: the item loads all the same. A setting whose
// column is missing, or whose stored value is no number, keeps its value; the columns that are there
// are read.
TEST_F(ProgramItemLoad, AnItemOfADatabaseWithoutLaterColumnsLoads) {
  Register_Figure("ｴﾙﾎﾞ", [](Figure_Args) {
    Show_Area(1.25);
    Tenchi_Top = {};
    Tenchi_Bottom = {};
    Hokyo_Sizes = {"", "", ""};
  });
  Job_Siel_Zai = "ｼﾘｺﾝ";
  Elbow_Item();
  Bunkatu_Kouhou = {1, 1, 0};
  Hokyo_Sizes = {"", "", ""};
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  const double id = Nyuryoku_ID;
  Data_Con.Execute("ALTER TABLE Data_角_展開設定 DROP COLUMN ホッパー2枚取パターン");
  Data_Con.Execute("UPDATE Data_角_展開設定 SET ﾐﾐ設定_S = ?, ﾐﾐ設定_W = ? WHERE 入力ID = ?", {"abc", 15, id});

  Straight_Item();
  Nyuryoku_ID = 0;
  auto& f = *Input_F;
  Hopper2Mai_Pattern = 3;
  Mimi_Set = {0, 7, 7};
  Load_Newest();
  EXPECT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  EXPECT_EQ(Nyuryoku_ID, id);
  EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
  EXPECT_EQ(Hopper2Mai_Pattern, 3);
  EXPECT_EQ(Mimi_Set[1], 7);
  EXPECT_EQ(Mimi_Set[2], 15);
  EXPECT_EQ(dialogs.Transcript().size(), 1u);  // the confirmation of the registration only
}

// The choices made in the development window come back exactly when the item is loaded for modification,
// and registering it again writes the same settings row.
TEST_F(ProgramItemLoad, TheWindowsChoicesSurviveRegisterLoadRegister) {
  Register_Figure("ｴﾙﾎﾞ", [](Figure_Args) {
    Show_Area(1.25);
    Tenchi_Top = {};
    Tenchi_Bottom = {};
    Hokyo_Sizes = {"", "", ""};
  });
  Job_Siel_Zai = "ｼﾘｺﾝ";
  Elbow_Item();
  Bunkatu_Kouhou = {1, 1, 0};
  Hokyo_Sizes = {"", "", ""};
  Window_Choices();
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  const auto stored = All_Rows("Data_角_展開設定");
  ASSERT_EQ(stored.size(), 1u);

  Straight_Item();
  Other_Values();
  Load_Newest();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(FG_Siro[n].FG_W, 10 + n);
    EXPECT_EQ(FG_Siro[n].FG_Kaesi, 20 + n);
  }
  EXPECT_EQ((std::array<double, 4>{TyokuSun_W1, TyokuSun_W2, TyokuSun_W3, TyokuSun_W4}),
            (std::array<double, 4>{31, 32, 33, 34}));
  EXPECT_EQ((std::array<double, 4>{HazeSiro_S, HazeSiro_W, UchiHazeSiro_S, UchiHazeSiro_W}),
            (std::array<double, 4>{7.5, 15.5, 6.5, 12.5}));
  // The round copies follow the seams read, and the take-off seam of a square item is its return margin W4.
  EXPECT_EQ((std::array<double, 4>{HazeSiro_S_Org, HazeSiro_W_Org, UchiHazeSiro_S_Org, UchiHazeSiro_W_Org}),
            (std::array<double, 4>{7.5, 15.5, 6.5, 12.5}));
  EXPECT_EQ(Maru_Haze_TY, 24);
  EXPECT_EQ(Mimi_Set[1], 2);
  EXPECT_EQ(Mimi_Set[2], 3);
  EXPECT_EQ(FG_Cut[1], 2);
  EXPECT_EQ(FG_Cut[2], 1);
  EXPECT_EQ(TumaIta_Bunkatu, 2);
  EXPECT_EQ(TumaIta_Bunkatu, 2);  // the window's split setting is the same storage
  EXPECT_EQ(TumaHazeSiro_S, 8.5);
  EXPECT_EQ(TumaHazeSiro_W, 16.5);
  EXPECT_EQ(Rakka_Haze, -1);
  EXPECT_EQ((std::array<double, 4>{BoxHazeSiro_S, BoxHazeSiro_W, TunagiHazeSiro_S, TunagiHazeSiro_W}),
            (std::array<double, 4>{9.5, 17.5, 5.5, 11.5}));
  // One column holds the straight-duct plate taking and the round elbow's division.
  EXPECT_EQ(Teisyaku_Itadori, 3);
  EXPECT_EQ(Maru_Bun, 3);
  EXPECT_EQ(Kigu_Itadori, 2);
  EXPECT_EQ(Jingasa_Itadori, 2);
  EXPECT_EQ(KakuMaru_Set.Itadori, 3);
  EXPECT_EQ((std::array<double, 7>{KakuMaru_Set.Haze_S, KakuMaru_Set.Haze_W, KakuMaru_Set.Arc_Haze,
                                   KakuMaru_Set.Nipple_Siro, KakuMaru_Set.Bore_Minus, KakuMaru_Set.Nipple_Overlap,
                                   KakuMaru_Set.Nipple_Hosei}),
            (std::array<double, 7>{4.5, 9, 3.5, 25, 2, 30, 1.5}));
  EXPECT_EQ(Hopper2Mai_Pattern, 1);

  dialogs.Answer(vb::vbOK, "修正しますか?", "確認");
  Register();
  EXPECT_EQ(All_Rows("Data_角_展開設定"), stored);
}

// The load's rules of a shape are its descriptor's: a stored standard straight duct (定尺, 1820 long)
// brings its standard length back into the list and the box; with no family registered nothing puts
// the stored length into the list.
TEST_F(ProgramItemLoad, AStandardDuctBringsBackItsStandardLength) {
  Register_Straight(1);
  auto& f = *Input_F_E;
  const auto load = [&] {
    Elbow_Item();
    f.CB_Choku_Size.Text = "";
    f.TB_Choku_Size.Text = "";
    Nyuryoku_ID = 0;
    Load_Newest();
  };
  load();
  EXPECT_EQ(Shape_Name, "定尺");
  EXPECT_EQ(f.CB_Choku_Size.Text.get(), "1820");
  EXPECT_EQ(f.TB_Choku_Size.Text.get(), "1820");
  Reset_Shape_Family_State();
  load();
  EXPECT_EQ(f.CB_Choku_Size.Text.get(), "");
}

// The development settings row takes the settings of a shape's row: the box plate-taking column the
// boxes' (2) or the BL boxes' (3) plate taking; the fixture stubs' column the square rain cap's (5) when
// that cap was developed last, else the stubs' (4); in round-duct entry the T pipe's seam column the T/Y
// margin (8), the one-stroke elbow's standard plate-taking column its arc division (6) and any other
// round shape's end-4 return column the T/Y margin, the seam columns the saved square values (9).
TEST_F(ProgramItemLoad, TheDevelopmentSettingsRowStoresWhatTheShapesRowNames) {
  Box_ItaTori = 2, BLBox_Itadori = 3, Kigu_Itadori = 4, Jingasa_Itadori = 5, Maru_Bun = 6;
  Teisyaku_Itadori = 7, Maru_Haze_TY = 8, HazeSiro_S_Org = 9;
  FG_Siro[4].FG_Kaesi = 1;
  struct Case {
    const char* shape;
    const char* developed;
    bool round;
    double plates_column, stub_plates, seam_s, standard_plates, return_w4;
  };
  const Case cases[] = {
      {"6面ﾎﾞｯｸｽ", "陣笠_角", false, 2, 5, 0, 7, 1},
      {"変形ﾎﾞｯｸｽ_T", "6面ﾎﾞｯｸｽ", false, 2, 4, 0, 7, 1},
      {"BL6面ﾎﾞｯｸｽ分割", "陣笠_丸", false, 3, 4, 0, 7, 1},
      {"丸T管", "", true, -1, 4, 8, 7, 1},
      {"丸ｴﾙﾎﾞ_一筆書き", "", true, -1, 4, 9, 6, 1},
      {"丸短管", "", true, -1, 4, 9, 7, 8},
  };
  double id = 9000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Shape_Name = c.shape;
    Tenkai_Shape = c.developed;
    Input_Kind = c.round ? "角ダクト入力" : "丸ダクト入力";
    HazeSiro_S = 0;
    Tenkai_Setting_Write(Data_Con, ++id);
    db::Recordset rs;
    rs.Open(Data_Con, "SELECT * FROM Data_角_展開設定 WHERE 入力ID = ?", {id});
    ASSERT_FALSE(rs.Eof());
    if (c.plates_column >= 0) EXPECT_EQ(rs["ボックス板取種類"].AsDouble(-1), c.plates_column);
    EXPECT_EQ(rs["器具短管板取種類"].AsDouble(-1), c.stub_plates);
    EXPECT_EQ(rs["ﾊｾﾞｼﾛ_S"].AsDouble(-1), c.seam_s);
    EXPECT_EQ(rs["定尺板取り"].AsDouble(-1), c.standard_plates);
    EXPECT_EQ(rs["FG返しｼﾛ_W4"].AsDouble(-1), c.return_w4);
  }
}

// The load reads the round take-off seam back from the column the shape's settings row stores it in: a
// row holding the seam width S 9 and the return margin W4 8 gives the T pipe (and any shape given the
// T/Y row) 9, the round short pipe (and the T pipe with a plain row) 8.
TEST_F(ProgramItemLoad, TheRoundTakeOffSeamIsReadWhereTheShapesRowStoresIt) {
  Shape_Name = "丸短管";
  Input_Kind = "角ダクト入力";
  HazeSiro_S_Org = 9;
  Maru_Haze_TY = 8;
  double id = 9100;
  Tenkai_Setting_Write(Data_Con, id);
  struct Case {
    const char* shape;
    bool tee_y;
    double seam;
  };
  const Case cases[] = {{"丸T管", true, 9}, {"丸短管", true, 9}, {"丸T管", false, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const bool tee_y = c.tee_y;
    Catalogue_With_Row rows(c.shape, [tee_y](Family_Shape& r) { r.setting_row.seam_margin_column = tee_y; });
    Shape_Name = c.shape;
    Maru_Haze_TY = 0;
    TenkaiSetting_Load(id);
    EXPECT_EQ(HazeSiro_S, 9);
    EXPECT_EQ(Maru_Haze_TY, c.seam);
  }
  // Each shape on the rows the program registers.
  for (const auto& [shape, seam] : {std::pair{"丸Y管", 9.0}, std::pair{"丸短管", 8.0}}) {
    SCOPED_TRACE(shape);
    Shape_Name = shape;
    Maru_Haze_TY = 0;
    TenkaiSetting_Load(id);
    EXPECT_EQ(Maru_Haze_TY, seam);
  }
}

}  // namespace
}  // namespace mrx6::testing
