// The one routine that walks a form's English caption table: the rows' assignments in order in English,
// nothing in Japanese, and a row naming a control the form lacks an error under test, skipped at run time.
#include "mrx6/common/form_captions.h"

#include <gtest/gtest.h>

#include <array>

#include "mrx6/common/common_state_reset.h"
#include "mrx6/common/ui_language.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {
namespace {

class Sample_F_Form : public vb::Form {
 public:
  Sample_F_Form() {
    Name = "Sample_F";
    Caption = "補強設定";
    Label3.Caption = "設定値を超えると自動的に補強が入ります";
    Label1[0].Caption = "0本";
    Label1[2].Caption = "2本";
    CB_Input.Caption = "修正";
  }
  vb::Frame F_1{this, "F_1"};
  vb::Label Label3{F_1, "Label3"};
  vb::ControlArray<vb::Label> Label1{F_1, "Label1", {0, 1, 2}};
  vb::TextBox TB_Name{this, "TB_Name"};
  vb::CommandButton CB_Input{this, "CB_Input"};
};

constexpr std::array kSample{
    Title("Reinforcement" " set up"),
    Cap("Label3", "If a preset value is exceeded," "\r" "     " "reinforcement will enter automatically."),
    Set("Label3", Caption_Property::Height, 375),
    Set("Label3", Caption_Property::Top, 1200),
    Cap("Label1", 2, "2"),
    Set("Label1", 2, Caption_Property::Visible, 0),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", Caption_Property::FontSize, 9.75),
    Caption_Row{"TB_Name", kNoIndex, Caption_Property::Text, "Name", 0},
};

class FormCaptionsTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_Common_State();
    UI_Language = "英語";
  }
  void TearDown() override {
    Reset_Common_State();
    vb::FormsTest::TearDown();
  }
  Sample_F_Form form;
};

TEST_F(FormCaptionsTest, EnglishMakesEveryAssignmentOfTheTable) {
  Apply_Captions(form, kSample);
  EXPECT_EQ(form.Caption.get(), "Reinforcement set up");
  EXPECT_EQ(form.Label3.Caption.get(),
            "If a preset value is exceeded,\r     reinforcement will enter automatically.");
  EXPECT_EQ(form.Label3.Height.get(), 375);
  EXPECT_EQ(form.Label3.Top.get(), 1200);
  EXPECT_EQ(form.Label1[2].Caption.get(), "2");
  EXPECT_FALSE(form.Label1[2].Visible.get());
  EXPECT_EQ(form.Label1[0].Caption.get(), "0本");  // an element the table does not name keeps its caption
  EXPECT_TRUE(form.Label1[0].Visible.get());
  EXPECT_EQ(form.CB_Input.Caption.get(), "Modification");
  EXPECT_EQ(form.CB_Input.FontSize.get(), 9.75);
  EXPECT_EQ(form.TB_Name.Text.get(), "Name");
}

TEST_F(FormCaptionsTest, JapaneseChangesNothing) {
  UI_Language = "日本語";
  Apply_Captions(form, kSample);
  EXPECT_EQ(form.Caption.get(), "補強設定");
  EXPECT_EQ(form.Label3.Caption.get(), "設定値を超えると自動的に補強が入ります");
  EXPECT_EQ(form.Label1[2].Caption.get(), "2本");
  EXPECT_TRUE(form.Label1[2].Visible.get());
  EXPECT_EQ(form.CB_Input.Caption.get(), "修正");
  EXPECT_EQ(form.CB_Input.FontSize.get(), 9);
}

// Slips in a table: a control the form lacks, an element outside the array, an index on a single control,
// no index on an array, a property the control does not have.
struct Slip_Case {
  Caption_Row row;
  const char* named;
};
constexpr std::array kSlips{
    Slip_Case{Cap("CB_ReName", "Change spec name"), "Sample_F: no control Sample_F.CB_ReName"},
    Slip_Case{Cap("Label1", 7, "7"), "Sample_F: no control Sample_F.Label1(7)"},
    Slip_Case{Cap("Label3", 0, "x"), "Sample_F: no control Sample_F.Label3(0)"},
    Slip_Case{Cap("Label1", "x"), "Sample_F: no control Sample_F.Label1"},
    Slip_Case{Cap("TB_Name", "x"), "Sample_F: Sample_F.TB_Name has no Caption"},
};

TEST_F(FormCaptionsTest, StrictSlipIsAnErrorNamingFormAndControl) {
  Caption_Strict = true;
  for (const Slip_Case& c : kSlips) {
    const std::array rows{c.row};
    const std::string expected = std::string("English captions of ").append(c.named);
    EXPECT_EQ(vb::ErrorOf([&] { Apply_Captions(form, rows); }), expected);
  }
}

TEST_F(FormCaptionsTest, RunTimeSlipIsSkippedAndTheRestApplied) {
  for (const Slip_Case& c : kSlips) {
    const std::array rows{c.row, Cap("CB_Input", "Modification")};
    form.CB_Input.Caption = "修正";
    ::testing::internal::CaptureStderr();
    Apply_Captions(form, rows);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(c.named), std::string::npos) << log;
    EXPECT_EQ(form.CB_Input.Caption.get(), "Modification") << c.named;
  }
}

}  // namespace
}  // namespace mrx6
