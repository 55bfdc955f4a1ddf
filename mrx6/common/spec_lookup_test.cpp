#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"

namespace mrx6 {
namespace {

// A small Data.mdb with every specification table that the translations read, each with its Japanese and
// English name column.
class SpecLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
    const std::filesystem::path folder = std::filesystem::path(out ? out : ".") / "spec_lookup";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "Data.mdb";
    std::filesystem::remove(file);
    Data_Con.Close();
    Data_Con.Open(file, db::OpenMode::Create);
    Table("Spec_ﾀﾞｸﾄ材質", "材質名", "材質名_英語",
          {{"亜鉛", "Zinc"}, {"SUS304", "SUS304"}, {"ｶﾗｰ鋼板", db::Null}, {"塩ビ鋼板", ""},
           {"O'Neil板", "O'Neil plate"}, {"亜鉛", "Second zinc"}});
    Table("Spec_ﾘﾌﾞ", "ﾘﾌﾞ名称", "ﾘﾌﾞ名称_英語", {{"ﾘﾌﾞ有", "With rib"}});
    Table("Spec_ﾊｾﾞ", "ﾊｾﾞ種類", "ﾊｾﾞ種類_英語", {{"BP", "BP seam"}, {"三井", "Pittsburgh"}});
    Table("仕様_定尺設定", "仕様名", "仕様名_英語", {{"標準", "Standard"}});
    Table("Spec_工法", "工法名", "工法名_英語", {{"共板", "TFD"}, {"FG", "FG"}, {"内共板", "In TFD"}});
    Table("Spec_天平地平", "天地名称", "天地名称_英語", {{"天平", "Top Even"}, {"地平", "Bot Even"}});
  }
  void TearDown() override {
    Data_Con.Close();
    vb::Forms::Reset();
  }

  static void Table(const std::string& name, const std::string& japanese, const std::string& english,
                    const std::vector<std::pair<std::string, db::Value>>& rows) {
    Data_Con.Execute("CREATE TABLE [" + name + "] (ID INTEGER PRIMARY KEY, [" + japanese + "] TEXT, [" +
                     english + "] TEXT)");
    for (const auto& [ja, en] : rows) {
      Data_Con.Execute("INSERT INTO [" + name + "] ([" + japanese + "], [" + english + "]) VALUES (?, ?)",
                       {ja, en});
    }
  }

  static std::string Lookup(std::string value, const char* result = "材質名_英語", const char* key = "材質名") {
    Spec_Lookup("[Spec_ﾀﾞｸﾄ材質]", result, key, value);
    return value;
  }
};

TEST_F(SpecLookupTest, ReplacesTheNameByTheOtherColumnOfTheFirstMatchingRow) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"亜鉛", "Zinc"},                      // the first of two rows named 亜鉛
      {"SUS304", "SUS304"},
      {"O'Neil板", "O'Neil plate"},          // a quote in the name is looked up like any other character
      {"鉄", "鉄"},                          // no row: unchanged
      {"ｶﾗｰ鋼板", "ｶﾗｰ鋼板"},                // English name Null: unchanged
      {"塩ビ鋼板", "塩ビ鋼板"},              // English name empty: unchanged
      {"x' OR 'a'='a", "x' OR 'a'='a"},      // spliced into the query this would match every row
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lookup(c.name), c.expected);
  }
  // The other way round, as the development set-up turns an English name back.
  EXPECT_EQ(Lookup("Zinc", "材質名", "材質名_英語"), "亜鉛");
}

TEST_F(SpecLookupTest, JobMaterialAndRibTakeTheirEnglishNames) {
  Bukken_Material = "亜鉛";
  Bukken_Rib = "ﾘﾌﾞ有";
  Lang_Spec_Names();
  EXPECT_EQ(Bukken_Material, "Zinc");
  EXPECT_EQ(Bukken_Rib, "With rib");

  Bukken_Material = "鉄";
  Bukken_Rib = "";
  Lang_Spec_Names();
  EXPECT_EQ(Bukken_Material, "鉄");
  EXPECT_EQ(Bukken_Rib, "");
}

TEST_F(SpecLookupTest, EntryFormTranslatesTheVisibleSpecificationsOnly) {
  Input_F_Form& form = *Input_F;
  form.CB_Tepp_Zai.Text = "亜鉛";
  form.CB_Haze.Text = "BP";
  form.F_Haze2.Visible = false;  // no inner seam on this shape
  form.CB_Haze2.Text = "三井";
  form.CB_Lib.Text = "ﾘﾌﾞ有";
  form.CB_Choku_Size.Text = "標準";
  // Ends 1 and 2 shown, ends 3 and 4 hidden.
  form.CB_Kuti[0].Text = "共板";
  form.CB_Kuti[3].Text = "内共板";
  form.CB_Kuti[6].Text = "FG";
  form.CB_Kuti[6].Visible = false;
  form.CB_Kuti[9].Text = "共板";
  form.CB_Kuti[9].Visible = false;
  form.CBox_Tenchi[0].Text = "天平";
  form.CBox_Tenchi[1].Text = "地平";
  form.CBox_Tenchi[1].Visible = false;
  Setu_Names = {"共板", "内共板", "FG", "共板"};
  Tenkai_Setu_Names = {"", "共板", "内共板", "FG", "共板"};
  Haze_Name = "BP";
  std::string material_at_recalc;
  Shape_Recalc = [&] { material_at_recalc = Input_F->CB_Tepp_Zai.Text; };

  Lang_Spec_All();

  EXPECT_EQ(form.CB_Tepp_Zai.Text.get(), "Zinc");
  EXPECT_EQ(form.CB_Haze.Text.get(), "BP seam");
  EXPECT_EQ(Haze_Name, "BP seam");
  EXPECT_EQ(form.CB_Haze2.Text.get(), "三井");
  EXPECT_EQ(form.CB_Lib.Text.get(), "With rib");
  EXPECT_EQ(Bukken_Rib, "With rib");
  EXPECT_EQ(form.CB_Choku_Size.Text.get(), "Standard");
  EXPECT_EQ(form.CB_Kuti[0].Text.get(), "TFD");
  EXPECT_EQ(form.CB_Kuti[3].Text.get(), "In TFD");
  EXPECT_EQ(form.CB_Kuti[6].Text.get(), "FG");
  EXPECT_EQ(form.CB_Kuti[9].Text.get(), "共板");
  EXPECT_EQ(Setu_Names, (std::vector<std::string>{"TFD", "In TFD", "FG", "共板"}));
  EXPECT_EQ(Tenkai_Setu_Names, (std::array<std::string, 5>{"", "TFD", "In TFD", "FG", "共板"}));
  EXPECT_EQ(form.CBox_Tenchi[0].Text.get(), "Top Even");
  EXPECT_EQ(form.CBox_Tenchi[1].Text.get(), "地平");
  EXPECT_EQ(material_at_recalc, "Zinc");  // the sketch is recomputed last, from the translated form

  // A hidden seam frame leaves the seam and Haze_Name alone.
  Shape_Recalc = [] {};
  form.Frame1[1].Visible = false;
  form.CB_Haze.Text = "三井";
  Haze_Name = "三井";
  Lang_Spec_All();
  EXPECT_EQ(form.CB_Haze.Text.get(), "三井");
  EXPECT_EQ(Haze_Name, "三井");
}

}  // namespace
}  // namespace mrx6
