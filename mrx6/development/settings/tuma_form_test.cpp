/*
 * Drives the end-plate settings dialog through its controls and checks it against the settings
 * tables and the in-memory Tuma_Set and TumaHago_Set. Values travel from the stored rows through
 * the two LOAD calls into memory, and from there into boxes and options when the form is shown.
 * CB_RePair carries them back to memory and tables, while CB_Exit leaves both as they were. The
 * later tests compare positions of labels, boxes and pictures, so moving a control in the design
 * can fail them without any change in behaviour.
 */
#include "mrx6/development/settings/tuma_form.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6 {
namespace {

// Each test starts with the dialog already shown in Japanese on the rows stored in SetUp; a test
// needing another start has to reset the forms and show it again.
class Tuma_Form_Test : public testing::Tenkai_Settings_Test {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    // The order matters: rows are stored, then loaded into memory, and the form is shown last
    // because it fills its boxes from memory. Fractions such as 1500.5 and 800.7 let a test tell a
    // loaded value from a saved one, which is whole.
    Store("ﾂﾏ板設定", "ﾂﾏ板長さ　1枚取", 1500.5);
    Store("ﾂﾏ板設定", "天地板分割長さ", 800.7);
    Store("ﾂﾏ板設定", "ﾊｾﾞ抜きミミ高さHB", 4.5);
    Store("ﾂﾏ板設定", "ハゼ抜きパターン", 2);
    Store("ﾂﾏ板設定", "Boxハゼ抜きパターン", 3);
    Store("ﾂﾏ板設定", "5面Boxﾊｾﾞ抜きミミ", 1);
    Store("ﾂﾏ板_ﾊｺﾞｲﾀ設定", "ﾂﾏ板長さ　2枚取", 2400);
    Store("ﾂﾏ板_ﾊｺﾞｲﾀ設定", "2枚取 繋ぎ種類", 2);
    TenkaiSet_Tuma("LOAD");
    TenkaiSet_TumaHago("LOAD");
    f().Show();
  }
  // Looks the default instance up on every call, so it still reaches the current form after
  // Forms::Reset, where a kept reference would dangle.
  static 展開ツマ板設定_F_Form& f() { return *展開ツマ板設定_F; }
};

// A free function, since Label_By is no member of the fixture and cannot call its protected f().
vb::ControlArray<vb::Label>& f_labels() { return 展開ツマ板設定_F->Label3; }

TEST_F(Tuma_Form_Test, LoadShowsTheSettingsAndTheRangeLabels) {
  EXPECT_EQ(f().TB_TumaLong[0].Text.get(), "1500.5");
  // A range starts 1 above the end of the one before, fraction included: 1500.5 + 1 = 1501.5.
  EXPECT_EQ(f().L_TumaBun[0].Caption.get(), "1501.5");
  EXPECT_EQ(f().TB_TumaLong[2].Text.get(), "2400");
  EXPECT_EQ(f().L_TumaBun[2].Caption.get(), "2401");
  EXPECT_EQ(f().TB_TumaLong[3].Text.get(), "800.7");
  EXPECT_TRUE(f().OB_Tuma_2[2].Value);  // ｾﾝﾀｰ
  // Pattern options count from 0 but their stored values from 1, so the stored 2 selects option 1.
  // The seam kind above and the ear below store the option's index itself.
  EXPECT_TRUE(f().OB_HazeNUki[1].Value);  // Ｂﾊﾟﾀｰﾝ
  EXPECT_TRUE(f().OB_NUkiMimi_5Box[1].Value);
  // Box 0's text is selected.
  EXPECT_EQ(f().TB_TumaLong[0].SelLength.get(), 6);
}

// Every box stores the whole number below its leading number; the columns the dialog does not edit and
// the hidden 45° pattern are written back as loaded.
TEST_F(Tuma_Form_Test, SaveStoresWholeNumbersAndKeepsWhatItDoesNotEdit) {
  struct Case {
    int box;
    const char* typed;
    const char* table;
    const char* column;
    double stored;
  };
  // Rounding goes down, not towards zero: "-0.5" becomes -1. Text without a leading number gives
  // 0, and in " 1 2.9mm" the blanks are skipped and reading stops at the "m", so 12.9 becomes 12.
  const Case cases[] = {
      {0, "1200.7", "ﾂﾏ板設定", "ﾂﾏ板長さ　1枚取", 1200},
      {1, "abc", "ﾂﾏ板_ﾊｺﾞｲﾀ設定", "ﾂﾏ板長さ　1枚取", 0},
      {2, "-0.5", "ﾂﾏ板_ﾊｺﾞｲﾀ設定", "ﾂﾏ板長さ　2枚取", -1},
      {5, " 1 2.9mm", "ﾂﾏ板設定", "一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S", 12},
      {8, "7", "ﾂﾏ板設定", "一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W", 7},
      {12, "9.99", "ﾂﾏ板設定", "Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W", 9},
      {15, "5", "ﾂﾏ板設定", "5面Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S", 5},
      {19, "3", "ﾂﾏ板設定", "ハゼ抜き長さ(重ね回避)", 3},
      {21, "8", "ﾂﾏ板設定", "ﾊｾﾞ抜きミミ高さ_W", 8},
      {22, "11", "ﾂﾏ板設定", "ﾊｾﾞ抜きミミ高さHB_W", 11},
  };
  for (const Case& c : cases) f().TB_TumaLong[c.box].Text = c.typed;
  f().OB_Tuma_2[1].UserClick();
  f().OB_HazeNUki[3].UserClick();
  f().OB_NUkiMimi_Box[1].UserClick();
  f().CB_RePair.UserClick();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(Stored(c.table, c.column).AsDouble(), c.stored);
  }
  EXPECT_EQ(Stored("ﾂﾏ板_ﾊｺﾞｲﾀ設定", "2枚取 繋ぎ種類").AsInt16(), 1);
  // Option 3 clicked, stored as 3 + 1 = 4.
  EXPECT_EQ(Stored("ﾂﾏ板設定", "ハゼ抜きパターン").AsInt16(), 4);
  EXPECT_EQ(Stored("ﾂﾏ板設定", "Boxﾊｾﾞ抜きミミ").AsInt16(), 1);
  EXPECT_EQ(Stored("ﾂﾏ板設定", "Boxハゼ抜きパターン").AsInt16(), 3);  // no visible option: kept
  EXPECT_EQ(Stored("ﾂﾏ板設定", "ﾊｾﾞ抜きミミ高さHB").AsDouble(), 4.5);  // not edited
  EXPECT_EQ(Stored("ﾂﾏ板設定", "天地板分割長さ").AsDouble(), 800);   // hidden, still whole
  // The dialog shows what was stored.
  EXPECT_EQ(f().TB_TumaLong[0].Text.get(), "1200");
  // Shows that saving also refreshes the lower bounds: the 1200.7 typed was cut to 1200 first,
  // hence 1201 and not 1201.7.
  EXPECT_EQ(f().L_TumaBun[0].Caption.get(), "1201");
  EXPECT_EQ(f().TB_TumaLong[1].Text.get(), "0");
  EXPECT_EQ(Tuma_Set.ﾂﾏ板長さ_1枚取, 1200);
}

// Edits both a box and an option, as they belong to different tables, and checks memory as well as
// the stored row.
TEST_F(Tuma_Form_Test, ReturnDropsEdits) {
  f().TB_TumaLong[0].Text = "99";
  f().OB_Tuma_2[1].UserClick();
  f().CB_Exit.UserClick();
  EXPECT_EQ(Tuma_Set.ﾂﾏ板長さ_1枚取, 1500.5);
  EXPECT_EQ(TumaHago_Set.繋ぎ種類_2枚取, 2);
  EXPECT_EQ(Stored("ﾂﾏ板設定", "ﾂﾏ板長さ　1枚取").AsDouble(), 1500.5);
}

TEST_F(Tuma_Form_Test, EnterAndStarWalkTheVisibleBoxes) {
  std::vector<int> visited;
  f().TB_TumaLong[0].SetFocus();
  // There are 21 visible boxes (0 to 2 and 5 to 22), so 21 presses come back to box 0.
  for (int n = 0; n < 21; ++n) {
    for (int16_t i : f().TB_TumaLong.Indexes())
      if (f().TB_TumaLong[i].HasFocus()) {
        f().TB_TumaLong[i].PressKey(vb::vbKeyReturn);
        // Return has already moved the focus to a later box; without the break this same pass
        // would find that box focused and press again.
        break;
      }
    for (int16_t i : f().TB_TumaLong.Indexes())
      if (f().TB_TumaLong[i].HasFocus()) visited.push_back(i);
  }
  const std::vector<int> ring = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 0};
  EXPECT_EQ(visited, ring);
  f().TB_TumaLong[0].PressKey('*');
  EXPECT_TRUE(f().TB_TumaLong[22].HasFocus());
  EXPECT_EQ(f().TB_TumaLong[0].Text.get(), "1500.5");  // the "*" is not typed
  f().TB_TumaLong[5].SetFocus();
  f().TB_TumaLong[5].PressKey('*');
  // Going back from 5 skips the hidden boxes 4 and 3.
  EXPECT_TRUE(f().TB_TumaLong[2].HasFocus());
}

TEST_F(Tuma_Form_Test, LeavingARangeBoxRefreshesTheNextRangesLowerBound) {
  // Box 1 must hold the focus first, or moving to box 5 would not fire its LostFocus. The text is
  // not cut to a whole number at this point: 600.5 gives 601.5.
  f().TB_TumaLong[1].SetFocus();
  f().TB_TumaLong[1].Text = "600.5";
  f().TB_TumaLong[5].SetFocus();
  EXPECT_EQ(f().L_TumaBun[1].Caption.get(), "601.5");
}

// A label of Label3 standing in `box`'s frame that `where` accepts, or null.
template <class Where>
const vb::Label* Label_By(const vb::TextBox& box, Where where) {
  // The first match in index order wins, not the nearest label.
  for (int16_t i : f_labels().Indexes()) {
    const vb::Label& l = f_labels()[i];
    // Left and Top are relative to the container, so positions compare only within one frame.
    if (l.Container.get() == box.Container.get() && where(l)) return &l;
  }
  return nullptr;
}

// Every seam and relief box stands under its S or W head, every relief and ear box right of its row's
// name on the same line: a user can tell the columns and rows apart.
TEST_F(Tuma_Form_Test, EveryBoxHasItsColumnAndRowNames) {
  // Boxes 21 and 22 are left out: the ear heights have a row name but no S or W head.
  for (int b = 5; b <= 20; ++b) {
    SCOPED_TRACE(b);
    const vb::TextBox& box = f().TB_TumaLong[b];
    const vb::Label* head = Label_By(box, [&](const vb::Label& l) {
      return l.Left.get() == box.Left.get() && l.Top.get() + l.Height.get() <= box.Top.get() &&
             (l.Caption.get() == "S" || l.Caption.get() == "W");
    });
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Caption.get(), b % 2 == 1 ? "S" : "W");  // 5, 7, ... single; 6, 8, ... double
  }
  const std::pair<int, const char*> rows[] = {{17, "Ｈa"}, {18, "Ｈa"}, {19, "Hb"}, {20, "Hb"},
                                              {21, "繋ぎS"}, {22, "本体・繋ぎW"}};
  for (const auto& [b, name] : rows) {
    SCOPED_TRACE(b);
    const vb::TextBox& box = f().TB_TumaLong[b];
    const vb::Label* row = Label_By(box, [&](const vb::Label& l) {
      // The name must share the box's exact Top and end at or before its left edge; S and W are
      // excluded so a column head cannot pass for a row name.
      return l.Top.get() == box.Top.get() && l.Left.get() + l.Width.get() <= box.Left.get() &&
             l.Caption.get() != "S" && l.Caption.get() != "W";
    });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Caption.get(), name);
  }
}

// Each split-length row reads "from ～ up to": the "～" stands on the row between its start and its end.
TEST_F(Tuma_Form_Test, SplitLengthRowsShowTheirRanges) {
  struct Range_Row {
    const vb::Control* from;  // null: the row starts at its name
    const vb::Control* to;    // null: open to the right
    const vb::Control* in;
    double top;
  };
  // Top alone does not identify a row, as 720 occurs in both Frame2 and Frame5; the frame is
  // compared too.
  const Range_Row rows[] = {{nullptr, &f().TB_TumaLong[0], &f().Frame2, 720},
                            {&f().L_TumaBun[0], nullptr, &f().Frame2, 1140},
                            {nullptr, &f().TB_TumaLong[1], &f().Frame5, 360},
                            {&f().L_TumaBun[1], &f().TB_TumaLong[2], &f().Frame5, 720},
                            {&f().L_TumaBun[2], nullptr, &f().Frame5, 1080}};
  for (const Range_Row& r : rows) {
    SCOPED_TRACE(r.top);
    int found = 0;
    for (int16_t i : f_labels().Indexes()) {
      const vb::Label& l = f_labels()[i];
      if (l.Caption.get() != "～" || l.Container.get() != r.in || l.Top.get() != r.top) continue;
      ++found;
      if (r.from) EXPECT_GE(l.Left.get(), r.from->Left.get() + r.from->Width.get());
      if (r.to) EXPECT_LE(l.Left.get() + l.Width.get(), r.to->Left.get());
    }
    // Exactly one, so a missing "～" fails and so does a second one drawn over the first.
    EXPECT_EQ(found, 1);
  }
}

// The two pictures are drawn, with the names of the lengths they explain, and stand clear of the boxes.
TEST_F(Tuma_Form_Test, PicturesExplainTheReliefAndTheEar) {
  const std::vector<std::string> names[] = {{"Ha", "Hb"}, {"H"}};
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const vb::PictureBox& pic = f().Pic_Tuma[p];
    std::vector<std::string> texts;
    int lines = 0;
    for (const vb::DrawOp& op : pic.DisplayList()) {
      if (const auto* t = std::get_if<vb::TextOp>(&op.op)) texts.push_back(t->text);
      // Adds 1 for a line and 0 for any other drawing operation.
      lines += std::holds_alternative<vb::LineOp>(op.op);
    }
    EXPECT_EQ(texts, names[p]);
    EXPECT_GE(lines, 8);
    for (int b = 17; b <= 22; ++b) {
      const vb::TextBox& box = f().TB_TumaLong[b];
      // A box in another frame has its own origin, so its Left says nothing about this picture.
      if (box.Container.get() != pic.Container.get()) continue;
      EXPECT_LE(pic.Left.get() + pic.Width.get(), box.Left.get()) << b;
    }
    const vb::Control& frame = *pic.Container.get();
    EXPECT_LE(pic.Top.get() + pic.Height.get(), frame.Height.get());
  }
}

TEST_F(Tuma_Form_Test, EnglishCaptions) {
  // SetUp has already shown the form in Japanese; it is dropped and the language switched before
  // showing it again, so that the new instance loads with English captions.
  vb::Forms::Reset();
  English();
  f().Show();
  EXPECT_EQ(f().Caption.get(), "W seam set up");
  EXPECT_EQ(f().Frame7.Caption.get(), f().Frame8.Caption.get());
  EXPECT_EQ(f().Label1[26].Caption.get(), "No seam lenght");
  EXPECT_EQ(f().OB_Tuma_2[2].Top.get(), 960);
  EXPECT_TRUE(f().L_Eng[0].Visible);
  EXPECT_EQ(f().CB_RePair.Caption.get(), "Modification");
}

// Relies on the form SetUp showed, with no language switch, so the captions and the hidden L_Eng
// are those of the design.
TEST_F(Tuma_Form_Test, JapaneseKeepsTheDesign) {
  EXPECT_EQ(f().Caption.get(), "ツマ板設定");
  EXPECT_FALSE(f().L_Eng[0].Visible);
  EXPECT_EQ(f().CB_Exit.Caption.get(), "戻　る");
}

}  // namespace
}  // namespace mrx6
