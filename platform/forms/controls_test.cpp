#include <gtest/gtest.h>

#include "platform/text/cp932.h"

#include <filesystem>

#include "platform/forms/forms_fixture.h"
#include "platform/forms/test_entry_form.h"
#include "platform/text/vb_number.h"

namespace vb {
namespace {

using testing::Test_F;
using Log = std::vector<std::string>;

class ControlsTest : public FormsTest {};

TEST_F(ControlsTest, ClickFromCodeRunsAtOnceNestedInTheCaller) {
  auto& f = *Test_F;
  f.log.clear();
  // The check box's Click sets an option button, whose Click runs inside it.
  f.CK_Mekura[2].Value = vbChecked;
  EXPECT_EQ(f.log, (Log{"CK_Mekura 2 begin", "OB_Right", "CK_Mekura 2 end"}));
  EXPECT_TRUE(f.OB_Right.Value);

  // The same value again fires nothing; a change back fires again (the option is already set: no Click).
  f.log.clear();
  f.CK_Mekura[2].Value = vbChecked;
  EXPECT_TRUE(f.log.empty());
  f.CK_Mekura[2].Value = vbUnchecked;
  EXPECT_EQ(f.log, (Log{"CK_Mekura 2 begin", "CK_Mekura 2 end"}));
  EXPECT_EQ(ErrorOf([&] { f.CK_Mekura[2].Value = 3; }), "Test_F.CK_Mekura(2): invalid property value (Value 3)");

  // A command button pressed from code clicks every time and reads False afterwards.
  f.Size[0].Text = "500";
  f.log.clear();
  f.CB_Out.Value = true;
  f.CB_Out.Value = true;
  EXPECT_EQ(f.log, (Log{"CB_Out 500", "CB_Out 500"}));
  EXPECT_FALSE(f.CB_Out.Value);
}

TEST_F(ControlsTest, AClickHandlerReenteringItsOwnControlRunsTheInnerClickFirst) {
  auto& f = *Test_F;
  f.log.clear();
  f.CB_Kuti[3].ListIndex = 2;  // 差込: the handler selects 共板, which runs the handler again inside
  EXPECT_EQ(f.log, (Log{"CB_Kuti 3 差込 begin", "CB_Kuti 3 共板 begin", "CB_Kuti 3 共板 end", "CB_Kuti 3 共板 end"}));
  EXPECT_EQ(f.CB_Kuti[3].ListIndex, 0);
  EXPECT_EQ(f.CB_Kuti[3].Text, "共板");
  // Setting the index it already has fires nothing.
  f.log.clear();
  f.CB_Kuti[3].ListIndex = 0;
  EXPECT_TRUE(f.log.empty());
}

TEST_F(ControlsTest, ComboTextFiresChangeButNeverClick) {
  auto& f = *Test_F;
  auto& c = f.CB_Haze;
  f.log.clear();
  c.Text = "ﾊﾞﾗ";  // an item: ListIndex follows, Change fires, Click does not
  EXPECT_EQ(f.log, (Log{"CB_Haze_Change ﾊﾞﾗ"}));
  EXPECT_EQ(c.ListIndex, 1);
  c.Text = "ﾊﾞﾗ";  // unchanged: nothing
  c.Text = "ﾊﾞﾗ補強";  // no item of that text: no choice
  EXPECT_EQ(c.ListIndex, -1);
  c.ListIndex = 2;  // choosing an item clicks and shows it, without Change
  EXPECT_EQ(f.log, (Log{"CB_Haze_Change ﾊﾞﾗ", "CB_Haze_Change ﾊﾞﾗ補強", "CB_Haze_Click 三井"}));
  EXPECT_EQ(c.Text, "三井");

  EXPECT_EQ(ErrorOf([&] { c.ListIndex = 3; }), "Test_F.CB_Haze: invalid property value (ListIndex 3 of 3 items)");
  c.Style = 2;  // a drop-down list only takes its items as text
  EXPECT_EQ(ErrorOf([&] { c.Text = "無し"; }),
            "Test_F.CB_Haze: 'Text' property is read-only (\"無し\" is not in the list)");
  EXPECT_EQ(c.Text, "三井");
}

TEST_F(ControlsTest, ListItemsKeepTheirDataAndTheChoiceFollowsItsItem) {
  auto& c = Test_F->CB_Haze;
  c.ListIndex = 1;  // ﾊﾞﾗ
  c.SetItemData(1, 42);
  c.AddItem("先頭", 0);  // inserted before the choice: the choice and its data move down with it
  EXPECT_EQ(c.ListIndex, 2);
  EXPECT_EQ(c.List(2), "ﾊﾞﾗ");
  EXPECT_EQ(c.ItemData(2), 42);
  EXPECT_EQ(c.NewIndex(), 0);
  EXPECT_EQ(c.List(4), "");  // outside the list reads empty, as the run time did
  c.RemoveItem(0);
  EXPECT_EQ(c.ListIndex, 1);
  c.RemoveItem(1);  // the chosen item goes: nothing is chosen, the edit text stays
  EXPECT_EQ(c.ListIndex, -1);
  EXPECT_EQ(c.Text, "ﾊﾞﾗ");
  EXPECT_EQ(c.ListCount(), 2);
  EXPECT_EQ(ErrorOf([&] { c.ItemData(5); }), "Test_F.CB_Haze: ItemData index 5 is outside the list of 2 items");
  EXPECT_EQ(ErrorOf([&] { c.AddItem("x", 3); }), "Test_F.CB_Haze: AddItem index 3 is outside the list of 2 items");
  c.Clear();
  EXPECT_EQ(c.ListCount(), 0);
  EXPECT_EQ(c.Text, "");
}

TEST_F(ControlsTest, AnOptionButtonClearsOnlyItsOwnContainersGroup) {
  auto& f = *Test_F;
  f.OB_Yoko.Value = true;
  f.log.clear();
  f.OB_Left.Value = true;
  f.OB_Right.Value = true;
  EXPECT_FALSE(f.OB_Left.Value);
  EXPECT_TRUE(f.OB_Right.Value);
  EXPECT_TRUE(f.OB_Yoko.Value);  // another frame, another group
  f.OB_Right.Value = true;       // already set: no Click
  f.OB_Right.Value = false;      // clearing fires nothing
  EXPECT_EQ(f.log, (Log{"OB_Left", "OB_Right"}));

  // Moved into the other frame, an option joins that frame's group.
  f.OB_Left.Container = &f.F_Tate;
  f.OB_Left.Value = true;
  EXPECT_FALSE(f.OB_Yoko.Value);
  EXPECT_EQ(ErrorOf([&] { f.OB_Up.Container = &f.CB_Out; }), "Test_F.CB_Out cannot hold controls");
  EXPECT_EQ(ErrorOf([&] { f.F_Tate.Container = &f.F_Tate; }), "Test_F.F_Tate cannot be put inside itself");
}

TEST_F(ControlsTest, KeyPressCanChangeOrDiscardTheKeyBeforeTheBoxTakesIt) {
  auto& f = *Test_F;
  auto& box = f.Size[4];
  f.log.clear();
  box.Type("12,5a\r");  // ',' becomes '.', 'a' is dropped, Enter reaches the handler but not the text
  EXPECT_EQ(box.Text, "12.5");
  EXPECT_EQ(box.SelStart, 4);
  EXPECT_EQ(f.log, (Log{"Size_Change 4", "Size_Change 4", "Size_Change 4", "Size_Change 4", "Enter 4"}));

  box.PressKey(8);  // Backspace takes the character before the caret
  EXPECT_EQ(box.Text, "12.");
  box.SelStart = 0;
  box.SelLength = 2;
  EXPECT_EQ(std::string(box.SelText), "12");
  box.PressKey('9');  // typing replaces the selection
  EXPECT_EQ(box.Text, "9.");
  EXPECT_EQ(box.SelStart, 1);

  box.MaxLength = 2;  // full: the key is not taken
  box.PressKey('7');
  EXPECT_EQ(box.Text, "9.");
  box.Locked = true;  // locked: the handler still sees the key, the text stays
  box.MaxLength = 0;
  box.PressKey('7');
  EXPECT_EQ(box.Text, "9.");

  // Setting the text from code fires Change once and puts the caret at the start.
  f.log.clear();
  box.Text = "ダクト";
  box.Text = "ダクト";
  EXPECT_EQ(f.log, (Log{"Size_Change 4"}));
  EXPECT_EQ(box.SelStart, 0);
  box.SelStart = 1;
  box.SelLength = 5;  // clamped to the two characters left
  EXPECT_EQ(std::string(box.SelText), "クト");
  box.SelText = "ン";
  EXPECT_EQ(box.Text, "ダン");
  EXPECT_EQ(box.SelStart, 2);
}

TEST_F(ControlsTest, ATextBoxWithoutAFilterTakesJapaneseKeysAndMultiLineEnter) {
  auto& f = *Test_F;
  auto& box = f.Size[99];
  f.Size.KeyPress = nullptr;
  box.MultiLine = true;
  box.Type("ア1\r2");
  EXPECT_EQ(box.Text, "ア1\r\n2");
  int16_t seen = 0;
  box.KeyPress = [&](int16_t& k) { seen = k; };
  box.PressKey(vb::KeyAsciiOf(U'ｱ'));  // the half-width katakana a: CP932 byte B1
  EXPECT_EQ(seen, 0xB1);
  box.PressKey(vb::KeyAsciiOf(U'角'));  // a double-byte character: CP932 8A 70, negative as a 16-bit key
  EXPECT_EQ(seen, static_cast<int16_t>(0x8A70));
  EXPECT_EQ(box.Text, "ア1\r\n2ｱ角");
}

TEST_F(ControlsTest, SetFocusOnAHiddenOrDisabledControlDoesNothing) {
  auto& f = *Test_F;
  Log focus;
  for (int i : {0, 1, 2}) {
    f.Size[i].GotFocus = [&, i] { focus.push_back("got " + std::to_string(i)); };
    f.Size[i].LostFocus = [&, i] { focus.push_back("lost " + std::to_string(i)); };
  }
  f.Size[0].SetFocus();  // the form is not shown yet: nothing
  EXPECT_EQ(f.ActiveControl(), nullptr);

  f.Show();  // the first control in tab order that can take the focus gets it: Pic1, created first
  EXPECT_EQ(f.ActiveControl(), &f.Pic1);
  f.Size[0].SetFocus();
  f.Size[1].SetFocus();
  EXPECT_EQ(focus, (Log{"got 0", "lost 0", "got 1"}));

  focus.clear();
  f.Size[2].Visible = false;
  f.Size[2].SetFocus();
  f.Size[2].Visible = true;
  f.Size[2].Enabled = false;
  f.Size[2].SetFocus();
  f.Size[2].Enabled = true;
  f.Pic1.Visible = false;  // the container is hidden
  f.Size[2].SetFocus();
  f.Pic1.Visible = true;
  f.LabelN[0].SetFocus();  // a label takes no focus
  EXPECT_TRUE(focus.empty());
  EXPECT_TRUE(f.Size[1].HasFocus());

  // A user cannot reach a disabled control.
  f.CB_Out.Enabled = false;
  EXPECT_EQ(ErrorOf([&] { f.CB_Out.UserClick(); }), "Test_F.CB_Out is disabled: a user cannot click it");
}

TEST_F(ControlsTest, HandlersRunTheSameWithTheFormHidden) {
  auto& f = *Test_F;
  ASSERT_FALSE(f.Visible);
  f.Size[0].Type("350");  // typing and clicking work on a hidden form (no focus moves)
  f.CB_Haze.UserSelect("三井");
  f.CB_Out.UserClick();
  EXPECT_EQ(f.Size[0].Text, "350");
  EXPECT_EQ(f.CB_Haze.ListIndex, 2);
  EXPECT_EQ(f.log.back(), "CB_Out 350");
  EXPECT_EQ(f.ActiveControl(), nullptr);
  EXPECT_EQ(ErrorOf([&] { f.CB_Haze.UserSelect("無し"); }), "Test_F.CB_Haze has no item \"無し\"");
}

TEST_F(ControlsTest, AMessageBoxInAHandlerIsAnsweredFromTheScript) {
  auto& f = *Test_F;
  dialogs.Answer(vbOK, "サイズを入力して下さい。", "入力ｴﾗｰ");
  f.CB_Out.UserClick();  // Size(0) is empty: the handler warns
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
}

TEST_F(ControlsTest, APictureBoxKeepsItsSizeAndDrawingStateInStepWithTheControl) {
  auto& pic = Test_F->Pic1;
  EXPECT_EQ(pic.PictureWidth(), 9000);  // moved to 9000 x 6000 by the form's layout
  EXPECT_EQ(pic.PictureHeight(), 6000);
  pic.Height = 4500;
  EXPECT_EQ(pic.PictureHeight(), 4500);
  EXPECT_EQ(pic.ScaleHeight(), 4500);  // twips scale: one unit a twip
  pic.ForeColor = vbRed;
  pic.Line(0, 0, 100, 50);
  ASSERT_EQ(pic.DisplayList().size(), 1u);
  EXPECT_EQ(pic.DisplayList()[0].state.ForeColor, vbRed);
}

// A form with the less common controls.
class ToolsForm : public Form {
 public:
  HScrollBar HS{this, "HS"};
  Timer Timer1{this, "Timer1"};
  ListBox LB{this, "LB"};
  DirListBox Dir1{this, "Dir1"};
  TextBox TB{this, "TB"};
  Log log;
  ToolsForm() {
    HS.Min = 10;
    HS.Max = 0;  // reversed ranges are allowed
    HS.Change = [this] { log.push_back("HS " + std::to_string(HS.Value)); };
    Timer1.Tick = [this] { log.push_back("tick"); };
    LB.Click = [this] { log.push_back("LB " + LB.Text); };
    Dir1.Change = [this] { log.push_back("Dir1 " + std::to_string(Dir1.ListCount())); };
    KeyDown = [this](int16_t& KeyCode, int16_t) {
      if (KeyCode == vbKeyF1) KeyCode = 0;  // the form keeps F1 for itself
    };
    TB.KeyDown = [this](int16_t& KeyCode, int16_t Shift) {
      log.push_back("TB down " + std::to_string(KeyCode) + " " + std::to_string(Shift));
    };
  }
};
inline auto& Tools_F = DefaultInstance<ToolsForm>("Tools_F");

TEST_F(ControlsTest, ScrollBarsTimersListsAndFolderLists) {
  auto& f = *Tools_F;
  f.HS.Value = 7;
  f.HS.Value = 7;
  EXPECT_EQ(ErrorOf([&] { f.HS.Value = 11; }), "Tools_F.HS: invalid property value (Value 11)");

  f.Timer1.Elapse();  // no interval yet: nothing
  f.Timer1.Interval = 500;
  f.Timer1.Elapse();
  f.Timer1.Enabled = false;
  f.Timer1.Elapse();

  f.LB.AddItem("b");
  f.LB.AddItem("a");
  f.LB.Text = "a";  // a list box's Text chooses the item of that text
  EXPECT_EQ(f.LB.ListIndex, 1);
  EXPECT_TRUE(f.LB.Selected(1));
  f.LB.MultiSelect = 1;
  f.LB.SetSelected(0, true);
  EXPECT_EQ(f.LB.SelCount(), 2);  // "a", chosen before, stays marked beside "b"

  const std::string root = ::testing::TempDir() + "/forms_dirlist";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root + "/Main");
  std::filesystem::create_directories(root + "/Backup");
  f.Dir1.Path = root;
  EXPECT_EQ(f.Dir1.List(0), root + "/Backup");
  EXPECT_EQ(f.Dir1.List(1), root + "/Main");

  EXPECT_EQ(f.log, (Log{"HS 7", "tick", "LB a", "LB b", "Dir1 2"}));

  // KeyDown goes to the form first when its KeyPreview is on; a key it zeroes goes no further.
  f.log.clear();
  f.KeyPreview = true;
  f.TB.PressKeyDown(vbKeyF1);
  f.TB.PressKeyDown(vbKeyDown, vbShiftMask);
  EXPECT_EQ(f.log, (Log{"TB down 40 1"}));
}

}  // namespace
}  // namespace vb
