#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/spec_lookup_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/lang_spec.h"

namespace mrx6 {
namespace {

using testing::SpecLookupTest;

TEST_F(SpecLookupTest, EntryFormTranslatesTheVisibleSpecificationsOnly) {
  Entry_Sizes_Hand();  // as the program's start-up does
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
  // The recalculation is the entry's, above this library: seen running, on the form as it then stands.
  Shape_Recalc = [&material_at_recalc, real = Shape_Recalc](Item_Size& sizes) {
    material_at_recalc = Input_F->CB_Tepp_Zai.Text;
    real(sizes);
  };

  Lang_Spec_All();

  EXPECT_EQ(form.CB_Tepp_Zai.Text.get(), "Zinc");
  EXPECT_EQ(form.CB_Haze.Text.get(), "BP seam");
  EXPECT_EQ(Haze_Name, "BP");  // the copies keep the stored names the form shows translated
  EXPECT_EQ(form.CB_Haze2.Text.get(), "三井");
  EXPECT_EQ(form.CB_Lib.Text.get(), "With rib");
  EXPECT_EQ(Bukken_Rib, "With rib");
  EXPECT_EQ(form.CB_Choku_Size.Text.get(), "Standard");
  EXPECT_EQ(form.CB_Kuti[0].Text.get(), "TFD");
  EXPECT_EQ(form.CB_Kuti[3].Text.get(), "In TFD");
  EXPECT_EQ(form.CB_Kuti[6].Text.get(), "FG");
  EXPECT_EQ(form.CB_Kuti[9].Text.get(), "共板");
  EXPECT_EQ(Setu_Names, (std::vector<std::string>{"共板", "内共板", "FG", "共板"}));
  EXPECT_EQ(Tenkai_Setu_Names, (std::array<std::string, 5>{"", "共板", "内共板", "FG", "共板"}));
  EXPECT_EQ(form.CBox_Tenchi[0].Text.get(), "Top Even");
  EXPECT_EQ(form.CBox_Tenchi[1].Text.get(), "地平");
  EXPECT_EQ(material_at_recalc, "Zinc");  // the sketch is recomputed last, from the translated form

  // A hidden seam frame leaves the seam and Haze_Name alone.
  form.Frame1[1].Visible = false;
  form.CB_Haze.Text = "三井";
  Haze_Name = "三井";
  Lang_Spec_All();
  EXPECT_EQ(form.CB_Haze.Text.get(), "三井");
  EXPECT_EQ(Haze_Name, "三井");
}

}  // namespace
}  // namespace mrx6
