// The duct entry form in English: the longer English texts come with the fonts and places that let them
// fit; in Japanese the form keeps its design.
#include "mrx6/forms/input_f_captions.h"

#include <gtest/gtest.h>

#include "mrx6/common/common_state_reset.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6 {
namespace {

class InputFCaptionsTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_Common_State();
    Caption_Strict = true;
  }
  void TearDown() override {
    Reset_Common_State();
    vb::FormsTest::TearDown();
  }
};

// Strict mode also proves every row names a control the form has.
TEST_F(InputFCaptionsTest, EnglishGivesTheEnglishEntryForm) {
  Input_F_Form& form = *Input_F;
  UI_Language = "英語";
  Lang_Input_F();
  EXPECT_EQ(form.Caption.get(), "Input shape");
  // A two-line button: the break is a carriage return.
  EXPECT_EQ(form.CB_ReDel.Caption.get(), "Modification/\rDelete");
  EXPECT_EQ(form.CB_Tenkai.Caption.get(), "Purazuma");
  // The longest palette word gets a smaller font; its neighbours keep theirs.
  EXPECT_EQ(form.CBb_KiguTan.Caption.get(), "Instrument");
  EXPECT_EQ(form.CBb_KiguTan.FontSize.get(), 7);
  EXPECT_EQ(form.CB_Tyoku.Caption.get(), "Straight");
  EXPECT_EQ(form.CBb_Sonota.Caption.get(), "Others");
  // Control-array elements by index.
  EXPECT_EQ(form.CB_Maru_FG[1].Caption.get(), "FG");
  EXPECT_EQ(form.LabelN[26].Caption.get(), "Quantity");
  EXPECT_EQ(form.LabelN[26].FontSize.get(), 10);
  EXPECT_EQ(form.L_Tenchi[0].Caption.get(), "←Top");
  EXPECT_EQ(form.L_Tenchi[1].Caption.get(), "→Top");
  EXPECT_EQ(form.L_Tenchi[2].Caption.get(), "←Bot");
  EXPECT_EQ(form.OB_Muki[1].Caption.get(), "L");
  EXPECT_EQ(form.F_Uchibari.Caption.get(), "");
  // The radius legend widens and keeps its column; the others keep their design.
  EXPECT_EQ(form.LB_InfR[1].Caption.get(), "0 = In Angle");
  EXPECT_EQ(form.LB_InfR[1].Width.get(), 1500);
  EXPECT_EQ(form.LB_InfR[1].Left.get(), 11500);
  EXPECT_EQ(form.LB_InfR[2].Caption.get(), "1 = In Teper");
  EXPECT_EQ(form.LB_InfR[2].Width.get(), 1500);
  EXPECT_EQ(form.LB_InfR[2].Left.get(), 11500);
  EXPECT_EQ(form.LB_InfR[0].Width.get(), 1300);
  // A two-line note whose second line ends in a blank.
  EXPECT_EQ(form.LB_Caution[4].Caption.get(),
            "※ C1.C4 are the sizes from a bonded surface.\rFg seam is "
            "subtracted at the time of deployment. ");
  // The site name and number stay left of the connection frame, where the Japanese form has them (at
  // 9960 the frame of a complete item would stand over them).
  const double frame_left = form.F_Setu.Left;
  EXPECT_LE(form.L_BName.Left + form.L_BName.Width, frame_left);
  EXPECT_LE(form.L_BCode.Left + form.L_BCode.Width, frame_left);
  EXPECT_EQ(form.L_BName.Top.get(), 60);
  // Controls the caption list names without an English text get a short one of their own.
  EXPECT_EQ(form.CB_Kaikou.Caption.get(), "Opening");
  EXPECT_EQ(form.Frame1[1].Caption.get(), "Seam");
  EXPECT_EQ(form.L_SetuNum[3].Caption.get(), "End 4");
  // So do the controls the list leaves out that the user sees on every item.
  EXPECT_EQ(form.CB_3D.Caption.get(), "3D view");
  // A control never shown keeps its design.
  EXPECT_EQ(form.CB_Sleeb.Caption.get(), "ｽﾘｰﾌﾞ");
}

TEST_F(InputFCaptionsTest, JapaneseKeepsTheDesign) {
  Input_F_Form& form = *Input_F;
  UI_Language = "日本語";
  Lang_Input_F();
  EXPECT_EQ(form.Caption.get(), "形状入力");
  EXPECT_EQ(form.CB_ReDel.Caption.get(), "修正・削除");
  EXPECT_EQ(form.LabelN[26].Caption.get(), "数量");
  EXPECT_EQ(form.L_Tenchi[1].Caption.get(), "天→");
  EXPECT_EQ(form.OB_Muki[0].Caption.get(), "右");
  EXPECT_EQ(form.F_Uchibari.Caption.get(), "内貼");
  EXPECT_EQ(form.LB_InfR[2].Left.get(), 11500);
  EXPECT_EQ(form.LB_InfR[2].Width.get(), 1300);
  EXPECT_EQ(form.L_BName.Left.get(), 120);
  EXPECT_EQ(form.L_BCode.Left.get(), 3840);
}

// The entry form's procedure ends with its shape-option frames.
TEST_F(InputFCaptionsTest, EnglishGivesTheEnglishOptionFrames) {
  Input_F_Form& form = *Input_F;
  UI_Language = "英語";
  Lang_Input_F();
  EXPECT_EQ(form.F_Choku.Caption.get(), "Shape set up");
  // The straight duct's frame is as wide as its five English buttons in a row: 3600 + 890 + 110.
  EXPECT_EQ(form.F_Choku.Width.get(), 4600);
  EXPECT_EQ(form.F_2_Mata.Caption.get(), "Shape set up");  // designed as "２又形状"
  EXPECT_EQ(form.F_Mekura.Caption.get(), "Closure kind");
  EXPECT_EQ(form.F_Hopper_Itabun[1].Caption.get(), "W Division");
  EXPECT_EQ(form.CBs_Choku[0].Caption.get(), "Standard");
  EXPECT_EQ(form.CBs_Choku[0].Width.get(), 890);
  EXPECT_EQ(form.CBs_Choku[2].Left.get(), 1800);
  EXPECT_EQ(form.OB_TKanR[1].Caption.get(), "Teper");
  // A row of option buttons at their English widths, with a smaller font where the word is long, side by
  // side from the frame's left: each starts 40 after the one before (100 + 660 + 40 for the second).
  EXPECT_EQ(form.CBs_S[2].Caption.get(), "Both A");
  EXPECT_EQ(form.CBs_S[2].Width.get(), 735);
  EXPECT_EQ(form.CBs_S[2].FontSize.get(), 8);
  for (int16_t i = 1; i <= 7; ++i)
    EXPECT_EQ(form.CBs_S[i].Left.get(), form.CBs_S[i - 1].Left + form.CBs_S[i - 1].Width + 40) << i;
  EXPECT_EQ(form.F_S.Width.get(), form.CBs_S[7].Left + form.CBs_S[7].Width + 100);
  EXPECT_EQ(form.CBs_Keijo[3].Caption.get(), "U Type");
  EXPECT_EQ(form.CBs_Keijo[3].Left.get(), 2520);
  EXPECT_EQ(form.CBs_Keijo[4].Left.get(), 3360);
  EXPECT_EQ(form.CB_Kigu[1].Caption.get(), "In Bend2 Sw");
  EXPECT_EQ(form.CB_Kigu[1].FontSize.get(), 8);
  EXPECT_EQ(form.CBs_Jingasa[0].Caption.get(), "Circle");
  // Elements the procedure names without an English text get a short one of their own.
  EXPECT_EQ(form.CBs_S[3].Caption.get(), "Drum");
  EXPECT_EQ(form.CB_Kigu[2].Caption.get(), "St");
  EXPECT_EQ(form.CBs_Choku[3].Caption.get(), "Odd short");
  EXPECT_EQ(form.CBs_Choku[4].Left.get(), 3600);
  // The silencer elbow's short-pipe kind is a short pipe, as the straight duct's is.
  EXPECT_EQ(form.CBs_S_Erubo[4].Caption.get(), form.CBs_Choku[1].Caption.get());
  // Elements the procedure does not name keep their design.
  EXPECT_EQ(form.CB_Maru_Erubo_Kei[3].Caption.get(), "横繋ぎ");
}

TEST_F(InputFCaptionsTest, JapaneseKeepsTheOptionFrames) {
  Input_F_Form& form = *Input_F;
  const double s_left = form.CBs_S[2].Left, s_width = form.CBs_S[2].Width, frame_width = form.F_S_90.Width;
  UI_Language = "日本語";
  Lang_Input_F();
  EXPECT_EQ(form.F_S_90.Caption.get(), "形状設定");
  EXPECT_EQ(form.F_S_90.Width.get(), frame_width);
  EXPECT_EQ(form.F_Hopper_Itabun[0].Caption.get(), "天地縦分割");
  EXPECT_EQ(form.CBs_S[2].Caption.get(), "両角");
  EXPECT_EQ(form.CBs_S[2].Left.get(), s_left);
  EXPECT_EQ(form.CBs_S[2].Width.get(), s_width);
  EXPECT_EQ(form.CB_Kigu[0].Caption.get(), "直 内ﾋｮｯﾄｺ");
}

// The notes move by exact shape name: the three wraps with a curved or inner-corner side move the wrap note,
// the U-pipe moves and shrinks its own note, every other shape (the square-cornered wrap too) moves none.
TEST_F(InputFCaptionsTest, NotesMoveByShapeInEnglishOnly) {
  struct Case {
    const char* shape;
    bool wrap_note;   // LB_Caution(3) to Left 4440, clear of the English shape frame's edge at 4415
    bool upipe_note;  // LB_Caution(4) to Left 4440, font size 9
  } cases[] = {
      {"ﾊﾘﾏｷ_R", true, false},   {"ﾊﾘﾏｷ_内角", true, false}, {"ﾊﾘﾏｷ_分割", true, false},
      {"U字管", false, true},    {"ﾊﾘﾏｷ_両角", false, false}, {"ｴﾙﾎﾞ", false, false},
      {"ﾊﾘﾏｷ_R ", false, false},  // a trailing blank is another name
      {"", false, false},
  };
  for (const char* language : {"英語", "日本語"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(language) + " " + c.shape);
      vb::Forms::Reset();
      Input_F_Form& form = *Input_F;
      const double wrap_left = form.LB_Caution[3].Left, upipe_left = form.LB_Caution[4].Left;
      // The note is designed in the form's 9 points; a larger one shows that the size is set, not kept.
      form.LB_Caution[4].FontSize = 12;
      const double upipe_font = 12;
      ASSERT_NE(wrap_left, 4440);
      ASSERT_NE(upipe_left, 4440);
      const std::string caption3 = form.LB_Caution[3].Caption, caption4 = form.LB_Caution[4].Caption;
      UI_Language = language;
      Shape_Name = c.shape;
      Lang_Input_F_Notes();
      const bool english = UI_Language == "英語";
      EXPECT_EQ(form.LB_Caution[3].Left.get(), english && c.wrap_note ? 4440 : wrap_left);
      EXPECT_EQ(form.LB_Caution[4].Left.get(), english && c.upipe_note ? 4440 : upipe_left);
      EXPECT_EQ(form.LB_Caution[4].FontSize.get(), english && c.upipe_note ? 9 : upipe_font);
      // Positions only: the texts stay.
      EXPECT_EQ(form.LB_Caution[3].Caption.get(), caption3);
      EXPECT_EQ(form.LB_Caution[4].Caption.get(), caption4);
    }
  }
}

// With nothing to move, the entry form is not loaded for the notes (reports and reloads run the dispatcher
// too).
TEST_F(InputFCaptionsTest, NotesLeaveAnUnloadedFormUnloaded) {
  UI_Language = "英語";
  Shape_Name = "ｴﾙﾎﾞ";
  Lang_Input_F_Notes();
  EXPECT_FALSE(Input_F.IsLoaded());
  UI_Language = "日本語";
  Shape_Name = "U字管";
  Lang_Input_F_Notes();
  EXPECT_FALSE(Input_F.IsLoaded());
}

}  // namespace
}  // namespace mrx6
