// The main menu's CADLink button in the program as it starts, and the CAD-link settings window it leads to.
#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_inf_f.h"
#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/start_f.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, TheCADLinkButtonOpensTheSourceWindow) {
  Start_F->CB_CADLink.UserClick();
  ASSERT_TRUE(CADLink_SOFT_F.IsLoaded());
  EXPECT_TRUE(CADLink_SOFT_F->Visible.get());
  EXPECT_EQ(CADLink_SOFT_F->Caption.get(), "CADリンクファイル選択");
  CADLink_SOFT_F->CB_Exit.UserClick();
  EXPECT_FALSE(CADLink_SOFT_F.IsLoaded());
}

class CADLinkSettingsTest : public ProgramTest {
 protected:
  static db::Value Stored(const char* column) {
    return Tenkai_Con.Scalar(std::string("SELECT \"") + column + "\" FROM 設定_CADLink LIMIT 1");
  }
  static void Store(const char* column, const db::Value& v) {
    Tenkai_Con.Execute(std::string("UPDATE 設定_CADLink SET \"") + column + "\" = ?", {v});
  }
  // The settings window as the user reaches it: CADLink on the menu, then 設定変更.
  static CADLinkInf_F_Form& Opened() {
    Start_F->CB_CADLink.UserClick();
    CADLink_SOFT_F->CB_Inf_Chg.UserClick();
    EXPECT_TRUE(CADLinkInf_F.IsLoaded());
    EXPECT_TRUE(CADLinkInf_F->Visible.get());
    return *CADLinkInf_F;
  }
};

// Zeros on file stand for the first choice and the standard wait: the window shows them so, with the
// standard lengths hidden, and the next 修正 stores them.
TEST_F(CADLinkSettingsTest, ZerosOnFileOpenAsTheFirstChoiceAndAreStoredSo) {
  Store("定尺変換", 0);
  Store("CAD設定6", 0);
  Store("CAD設定1", 0);
  TenkaiSet_CADLink("LOAD");  // as the program's start-up reads the row
  CADLinkInf_F_Form& f = Opened();
  EXPECT_EQ(f.Caption.get(), "CADLink設定");
  EXPECT_TRUE(f.OB_Teisyaku[1].Value.get());
  EXPECT_FALSE(f.OB_Teisyaku[2].Value.get());
  EXPECT_FALSE(f.F_Teisyaku.Visible.get());
  EXPECT_TRUE(f.OB_Tomo_Mimi[1].Value.get());
  EXPECT_EQ(f.TB_Rebro_Wait.Text.get(), "100");
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("定尺変換").AsInt32(), 1);
  EXPECT_EQ(Stored("CAD設定1").AsInt32(), 1);
  EXPECT_EQ(Stored("CAD設定6").AsDouble(), 100);
  EXPECT_TRUE(CADLinkInf_F.IsLoaded());  // the window stays open
}

TEST_F(CADLinkSettingsTest, ModifyStoresTheChoicesAndTheLeadingNumbersThenRebuildsTheList) {
  int rebuilt = 0;
  CADLink_Hooks.SelectList_Rebuild = [&, real = CADLink_Hooks.SelectList_Rebuild] {
    ++rebuilt;
    real();
  };
  CADLinkInf_F_Form& f = Opened();
  f.OB_Teisyaku[2].UserClick();
  EXPECT_TRUE(f.F_Teisyaku.Visible.get());
  f.OB_Heisi_Kind[2].UserClick();
  f.OB_Tomo_Mimi[2].UserClick();
  f.OB_Bunkatu[1].UserClick();
  f.OB_Kaikou[1].UserClick();
  f.OB_CADEWA[1].UserClick();
  f.OB_PowerSP[1].UserClick();
  const char* texts[8] = {"1820mm", "", "abc", "1.5e3", " -4", "2000", "12.5", "0"};
  for (int16_t i = 0; i < 8; ++i) f.TB_Teisyaku[i].Text = texts[i];
  f.TB_Rebro_Wait.Text = "250回";
  f.CB_RePair.UserClick();
  EXPECT_EQ(rebuilt, 1);
  const CADLink_Values& c = CADLink_Settings;
  EXPECT_EQ(c.定尺変換, 2);
  EXPECT_EQ(c.閉止板種類, 2);
  EXPECT_EQ(c.CAD設定1, 2);
  EXPECT_EQ(c.CAD設定2, 1);
  EXPECT_EQ(c.CAD設定3, 1);
  EXPECT_EQ(c.CAD設定4, 1);
  EXPECT_EQ(c.CAD設定5, 1);
  EXPECT_EQ(c.CAD設定6, 250);
  const double tomo[4] = {1820, 0, -4, 12.5}, fg[4] = {0, 1500, 2000, 0};
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(c.共板[i], tomo[i - 1]) << i;
    EXPECT_EQ(c.FG[i], fg[i - 1]) << i;
    EXPECT_EQ(Stored(("共板" + std::to_string(i)).c_str()).AsDouble(), tomo[i - 1]) << i;
    EXPECT_EQ(Stored(("FG" + std::to_string(i)).c_str()).AsDouble(), fg[i - 1]) << i;
  }
  EXPECT_EQ(Stored("閉止板種類").AsInt32(), 2);
  EXPECT_EQ(Stored("CAD設定5").AsInt32(), 1);
  EXPECT_EQ(Stored("CAD設定6").AsDouble(), 250);

  // Opened again, the window shows what was stored, the lengths in their shortest form.
  f.CB_Exit.UserClick();
  CADLinkInf_F_Form& g = Opened();
  EXPECT_TRUE(g.OB_Teisyaku[2].Value.get());
  EXPECT_TRUE(g.F_Teisyaku.Visible.get());
  EXPECT_TRUE(g.OB_CADEWA[1].Value.get());
  EXPECT_EQ(g.TB_Teisyaku[0].Text.get(), "1820");
  EXPECT_EQ(g.TB_Teisyaku[3].Text.get(), "1500");
  EXPECT_EQ(g.TB_Teisyaku[4].Text.get(), "-4");
  EXPECT_EQ(g.TB_Teisyaku[6].Text.get(), "12.5");
}

TEST_F(CADLinkSettingsTest, ReturnDropsTheChoicesMadeSinceTheLastModify) {
  CADLinkInf_F_Form& f = Opened();
  const CADLink_Values before = CADLink_Settings;
  f.OB_Kaikou[1].UserClick();
  f.OB_Bunkatu[1].UserClick();
  f.TB_Rebro_Wait.Text = "7";
  f.CB_Exit.UserClick();
  EXPECT_FALSE(CADLinkInf_F.IsLoaded());
  EXPECT_EQ(CADLink_Settings.CAD設定3, before.CAD設定3);
  EXPECT_EQ(CADLink_Settings.CAD設定2, before.CAD設定2);
  EXPECT_EQ(CADLink_Settings.CAD設定6, before.CAD設定6);
  EXPECT_EQ(Stored("CAD設定3").AsInt32(), before.CAD設定3);
  CADLinkInf_F_Form& g = Opened();
  EXPECT_TRUE(g.OB_Kaikou[before.CAD設定3].Value.get());
  EXPECT_EQ(g.TB_Rebro_Wait.Text.get(), "100");
}

// A stored choice that names no button shows none and is stored back unchanged.
TEST_F(CADLinkSettingsTest, AStoredValueNamingNoButtonIsKept) {
  Store("閉止板種類", 0);
  TenkaiSet_CADLink("LOAD");
  CADLinkInf_F_Form& f = Opened();
  EXPECT_FALSE(f.OB_Heisi_Kind[1].Value.get());
  EXPECT_FALSE(f.OB_Heisi_Kind[2].Value.get());
  f.CB_RePair.UserClick();
  EXPECT_EQ(Stored("閉止板種類").AsInt32(), 0);
}

// Enter walks the eight length boxes forward and "*" backward, both wrapping, the box reached selected;
// the "*" never reaches a box.
TEST_F(CADLinkSettingsTest, TheLengthBoxesWalkWithEnterAndStar) {
  CADLinkInf_F_Form& f = Opened();
  f.OB_Teisyaku[2].UserClick();
  f.TB_Teisyaku[7].Text = "1820";
  f.TB_Teisyaku[0].Text = "910";
  f.TB_Teisyaku[7].SetFocus();
  f.TB_Teisyaku[7].Type("\r");
  EXPECT_EQ(f.ActiveControl(), &f.TB_Teisyaku[0]);
  EXPECT_EQ(f.TB_Teisyaku[0].SelLength.get(), 3);
  f.TB_Teisyaku[0].Type("*");
  EXPECT_EQ(f.ActiveControl(), &f.TB_Teisyaku[7]);
  EXPECT_EQ(f.TB_Teisyaku[7].SelLength.get(), 4);
  EXPECT_EQ(f.TB_Teisyaku[0].Text.get(), "910");
  f.TB_Teisyaku[3].SetFocus();
  f.TB_Teisyaku[3].Type("*");
  EXPECT_EQ(f.ActiveControl(), &f.TB_Teisyaku[2]);
  f.TB_Teisyaku[5].UserClick();
  EXPECT_EQ(f.TB_Teisyaku[5].SelLength.get(), static_cast<int32_t>(f.TB_Teisyaku[5].Text.get().size()));
}

}  // namespace
}  // namespace mrx6
