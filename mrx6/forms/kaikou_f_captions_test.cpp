// The opening form in English, and its design in Japanese.
#include <gtest/gtest.h>

#include "mrx6/common/common_state_reset.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/kaikou2_f.h"
#include "mrx6/forms/kaikou_f.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {
namespace {

class KaikouFCaptionsTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_Common_State();
    Caption_Strict = true;  // a row naming a control the form lacks fails
  }
  void TearDown() override {
    Reset_Common_State();
    vb::FormsTest::TearDown();
  }
};

TEST_F(KaikouFCaptionsTest, EnglishCaptionsTheFormAndTheBasePointWords) {
  Kaikou_F_Form& form = *Kaikou_F;
  Kaikou_Kiten_Names = {"", "芯", "角"};
  UI_Language = "英語";
  Lang_Kaikou_F(form);
  EXPECT_EQ(form.CB_Clear.Caption.get(), "Opening data clear");
  EXPECT_EQ(form.CB_Exit.Caption.get(), "Return");
  EXPECT_EQ(form.Frame1.Caption.get(), "Display surface");
  EXPECT_EQ(form.OB_Men[0].Caption.get(), "①");
  EXPECT_EQ(form.OB_Men[6].Caption.get(), "⑦");
  EXPECT_EQ(form.Label3[19].Caption.get(), "remaining coordinates");
  EXPECT_EQ(form.Label3[19].FontSize.get(), 8);
  EXPECT_EQ(form.Label3[16].Caption.get(), "Coordinates");
  EXPECT_EQ(form.Label7.Caption.get(), "The standard coordinates of an opening\r     become a center.");
  EXPECT_EQ(form.Label7.Top.get(), 7150);
  EXPECT_EQ(form.L_Inf2.Caption.get(), "※ It becomes the input which used the opening side\r       as the front.");
  EXPECT_EQ(form.L_Inf2.Top.get(), 7150);
  EXPECT_EQ(Kaikou_Kiten_Names[1], "1");
  EXPECT_EQ(Kaikou_Kiten_Names[2], "2");
}

TEST_F(KaikouFCaptionsTest, JapaneseKeepsTheDesign) {
  Kaikou_F_Form& form = *Kaikou_F;
  Kaikou_Kiten_Names = {"", "芯", "角"};
  UI_Language = "日本語";
  Lang_Kaikou_F(form);
  EXPECT_EQ(form.Caption.get(), "開口設定 ");
  EXPECT_EQ(form.CB_Clear.Caption.get(), "開口データクリア");
  EXPECT_EQ(form.CB_Exit.Caption.get(), "戻　　る");
  EXPECT_EQ(form.OB_Men[2].Caption.get(), "③ 面");
  EXPECT_EQ(form.Label6.Caption.get(), "注意）　基準座標は左下になります。");
  EXPECT_EQ(Kaikou_Kiten_Names[1], "芯");
}

// The form with base points has every control the English list names (strict captions fail otherwise),
// and keeps its own notes in Japanese.
TEST_F(KaikouFCaptionsTest, TheBasePointFormTakesTheSameEnglishCaptions) {
  Kaikou2_F_Form& form = *Kaikou2_F;
  Kaikou_Kiten_Names = {"", "芯", "角"};
  UI_Language = "日本語";
  Lang_Kaikou_F(form);
  EXPECT_EQ(form.CB_Clear.Caption.get(), "全ての開口を削除");
  EXPECT_EQ(form.Label6.Caption.get(), "注意）　基準座標は『基準点』で選択になります。");
  EXPECT_EQ(form.Kijyun_L[4].Caption.get(), "E・・・寸法芯を開口座標とする");
  UI_Language = "英語";
  Lang_Kaikou_F(form);
  EXPECT_EQ(form.CB_Clear.Caption.get(), "Opening data clear");
  EXPECT_EQ(form.Label3[0].Caption.get(), "Shape");
  EXPECT_EQ(form.Label3[10].Caption.get(), "Shape");
  EXPECT_EQ(form.Label3[20].Caption.get(), "Coordinates");
  EXPECT_EQ(form.Label3[18].Caption.get(), "remaining coordinates");
  EXPECT_EQ(form.CB_Del_Ent.Caption.get(), "選択中開口の削除");  // not in the English list
  EXPECT_EQ(Kaikou_Kiten_Names[2], "2");
}

}  // namespace
}  // namespace mrx6
