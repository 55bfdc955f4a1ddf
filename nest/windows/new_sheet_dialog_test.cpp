/*
 * Drives the dialog through simulated user actions and checks the sheet that comes out. The
 * fixture replaces the three Sheet_List hooks with lambdas that count requests, supply one sheet
 * and record what is opened. Each test starts with the form loaded but not shown, so the first
 * rows are already chosen; tests that check closing call Show first.
 */
#include "nest/windows/new_sheet_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "nest/model/sheet_model.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/sheet_list_seams.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/dialogs/msgbox.h"

namespace nest {
namespace {

// A sheet list of one free sheet at most, counting what the dialog asks of it.
class NewSheetDialogTest : public testing::WindowsTest {
 protected:
  // The hooks and the machine are set before the form is loaded, since loading runs FormCreate,
  // which already asks the machine for a size.
  void SetUp() override {
    WindowsTest::SetUp();
    MainSetting->SelectMachine(1);
    machine = &MainSetting->GetCurrentMachine();
    // The entry is a copy: it is changed and written back with SetSheet. Its values differ from
    // the plates the first test sees, so a lookup by the wrong indexes shows up.
    SheetEntry e = machine->GetSheet(3, 4);
    e.Width = 2438;
    e.Height = 1219;
    e.PartsSpace = 8;
    machine->SetSheet(3, 4, e);
    Sheet_List.GetFreeSheet = [this]() -> T_DuctSheetDataClass* {
      // Counted before the refusal, so that `asked` also includes requests that got no sheet.
      ++asked;
      if (!free_sheet) return nullptr;
      sheet = std::make_unique<T_DuctSheetDataClass>(machine);
      return sheet.get();
    };
    Sheet_List.NextSheetNumber = [] { return 12; };
    Sheet_List.OpenNewSheet = [this](T_DuctSheetDataClass* s) { opened.push_back(s); };
    vb::Load(form);
  }

  T_MachineSettingClass* machine = nullptr;
  bool free_sheet = true;
  int asked = 0;
  // Owns the sheet handed out; `opened` holds plain pointers to it, which a further request would
  // leave dangling.
  std::unique_ptr<T_DuctSheetDataClass> sheet;
  std::vector<T_DuctSheetDataClass*> opened;
  TfrmNewSheet form;
};

TEST_F(NewSheetDialogTest, OpensOnTheFirstMaterialAndThicknessWithTheMachinesSizeForThem) {
  EXPECT_EQ(form.ListBox_Material.ListCount(), 7);
  EXPECT_EQ(form.ListBox_Thickness.Items(), (std::vector<std::string>{"05", "06", "08", "10", "12", "15", "16", "23"}));
  EXPECT_EQ(form.Edit_Material.Text.get(), "亜鉛");
  EXPECT_EQ(form.Edit_Material.Tag.get(), "1");
  EXPECT_EQ(form.Edit_Thickness.Text.get(), "05");
  EXPECT_EQ(form.Edit_Thickness.Tag.get(), "1");
  EXPECT_EQ(form.Edit_W.Text.get(), "3600");
  EXPECT_EQ(form.Edit_H.Text.get(), "1830");
  // Another choice shows that entry's size: the machine's default plate of material 2 is 2400 x 1220.
  form.ListBox_Material.UserSelect(int16_t{1});
  // Row 1 gives index 2, as Tags count from 1.
  EXPECT_EQ(form.Edit_Material.Tag.get(), "2");
  EXPECT_EQ(form.Edit_W.Text.get(), "2400");
  EXPECT_EQ(form.Edit_H.Text.get(), "1220");
}

TEST_F(NewSheetDialogTest, DoubleClickingAThicknessCreatesTheSheetWithTheSizesShownAndCloses) {
  form.Show();
  form.ListBox_Material.UserSelect(int16_t{2});
  // The double click chooses the row first, which shows that entry's size again.
  form.Edit_H.Text = "1200";
  // Row 3 is thickness 4 and row 2 above was material 3, which is the entry changed in SetUp. The
  // typed 1200 therefore gives way to 1219.
  form.ListBox_Thickness.UserSelect(int16_t{3});
  form.ListBox_Thickness.UserDblClick();
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(opened[0], sheet.get());
  EXPECT_EQ(sheet->Width, 2438);
  EXPECT_EQ(sheet->Height, 1219);
  // The dialog sets no used size itself; it comes with SetSize.
  EXPECT_EQ(sheet->UsedWidth, 2438);
  EXPECT_EQ(sheet->UsedHeight, 1219);
  EXPECT_EQ(sheet->Material, 3);
  EXPECT_EQ(sheet->Thickness, 4);
  EXPECT_EQ(sheet->SheetNumber, 12);
  // The entry's PartsSpace of 8 arrives as the sheet's margin.
  EXPECT_EQ(sheet->Margin, 8);
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(form.ModalResult.get(), vb::mrOk);
}

TEST_F(NewSheetDialogTest, TheCreateButtonTakesTheSizesAsTheUserChangedThem) {
  form.Show();
  // The leading blank is trimmed, so this reads as 3000.
  form.Edit_W.Text = " 3000";
  form.Edit_H.Text = "1500";
  form.Button_OK.UserClick();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(sheet->Width, 3000);
  EXPECT_EQ(sheet->Height, 1500);
  // No row was picked here, so both indexes are those of the first rows chosen on loading.
  EXPECT_EQ(sheet->Material, 1);
  EXPECT_EQ(sheet->Thickness, 1);
  EXPECT_FALSE(form.Visible);
}

TEST_F(NewSheetDialogTest, NoFreeSheetIsAWarningAndTheDialogStaysOpen) {
  free_sheet = false;
  form.Show();
  form.Button_OK.UserClick();
  // The request was made and refused, which tells this case from a size error, where none is made.
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(LastLogLine(), "これ以上シートを開く事ができません。");
  EXPECT_TRUE(form.Visible);
}

TEST_F(NewSheetDialogTest, ASizeThatIsNoWholeNumberIsReportedAndCostsNoSheet) {
  form.Show();
  // The last two characters are letters: parsing stops after 36 and the text is refused.
  form.Edit_W.Text = "36OO";
  // The answer is prepared before the click, because the message box opens during it.
  dialogs.Answer(vb::vbOK);
  form.Button_OK.UserClick();
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_NE(dialogs.Transcript()[0].prompt.find("整数"), std::string::npos);
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(form.Visible);
}

}  // namespace
}  // namespace nest
