/*
 * Checks the word table and the language file by writing real files into the test's folder,
 * opening them through the global LanguageFile and comparing forms, words and bytes. WordsForm
 * supplies one form with the kinds of control that are stored, along with two that must be left
 * out. Tests that open a file count on none being open at their start, because a second open keeps
 * the first file.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "nest/shell/message_log.h"
#include "nest/shell/shell_test_fixture.h"
#include "nest/shell/ui_words.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/ini_file.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/forms/small_controls.h"

namespace nest {
namespace {

// The members are built before the constructor body runs, so the body can fill them although they
// are declared below it. Their declaration order is the order of the keys that the first-run test
// expects.
struct WordsForm : vb::Form {
  WordsForm() {
    Name = "frmTest";
    Caption = "テスト";
    Label_Info.Caption = "一行目\n二行目";
    Button_OK.Caption = "実行";
    Check_All.Caption = "すべて";
    Option_A.Caption = "標準";
    Frame_Group.Caption = "グループ";
    Combo_Kind.AddItem("亜鉛");
    // The blanks inside this item make the stored list put quotes around it.
    Combo_Kind.AddItem("S U S");
    Text_Value.Text = "123";
    ListView_Parts.AddColumn("番号", 600);
    ListView_Parts.AddColumn("部品 名", 1200, 2);
    ListView_Parts.AddItem("一");
    ListView_Parts.AddItem("二");
    // This control bears the name that ui_words.cpp leaves out, so neither its column nor its row
    // may reach the file or change.
    ListView_Log.AddColumn("ログ", 9750);
    ListView_Log.AddItem("起動");
    CheckList_Confirm.AddItem("確認する。");
    CheckList_Confirm.AddItem("閉じる。");
  }
  vb::Label Label_Info{this, "Label_Info"};
  vb::CommandButton Button_OK{this, "Button_OK"};
  vb::CheckBox Check_All{this, "Check_All"};
  vb::OptionButton Option_A{this, "Option_A"};
  vb::Frame Frame_Group{this, "Frame_Group"};
  vb::ComboBox Combo_Kind{this, "Combo_Kind"};
  vb::TextBox Text_Value{this, "Text_Value"};  // text boxes are no part of the language file
  vb::ListView ListView_Parts{this, "ListView_Parts"};
  vb::ListView ListView_Log{this, "ListView_Log"};
  vb::CheckListBox CheckList_Confirm{this, "CheckList_Confirm"};
};

class UIWordsTest : public testing::ShellTest {
 protected:
  // The same path that LanguageFileOf gives for NestFolder in Japanese, so it also serves the
  // tests of OpenSuiteLanguageFile.
  std::filesystem::path LngPath() const { return NestFolder / "Ruza.lng"; }
};

TEST_F(UIWordsTest, BuiltInWords) {
  EXPECT_EQ(WordTable.size(), 194u);
  EXPECT_EQ(GetWord(0), "");
  EXPECT_EQ(GetWord(-3), "");
  EXPECT_EQ(GetWord(1), "設定");
  EXPECT_EQ(GetWord(68), "確認");
  EXPECT_EQ(GetWord(78), "注意");
  EXPECT_EQ(GetWord(147), "");
  // The wide blank at the front belongs to the word and must come through unchanged.
  EXPECT_EQ(GetWord(162), "　の切断集計元データを削除します。");
  EXPECT_EQ(GetWord(192), "プリンタ情報が更新されました。");
  // NCデータ, フォルダー and を変更しました。 run on without blanks, as WordsSpaced is not set.
  EXPECT_EQ(GetWords3(93, 6, 133), "NCデータフォルダーを変更しました。");
}

TEST_F(UIWordsTest, AFirstRunWritesEverySectionAndKeyInCP932WithCRLF) {
  EXPECT_EQ(OpenLanguageFile(LngPath()), 1);
  WordsForm form;
  TranslateForm(form);  // no file yet: the built-in texts stay
  EXPECT_EQ(form.Caption.get(), "テスト");
  WriteFormTextsIfMissing(form);
  SaveWordTable(WordTable);
  CloseLanguageFile(true, true);
  EXPECT_FALSE(LanguageFile.has_value());

  const std::string bytes = vb::ReadFileBytes(LngPath());
  // The raw bytes are searched because reading the file back through IniFile would not show its
  // encoding and line ends.
  EXPECT_NE(bytes.find("[frmTest]\r\nCaption=\x83\x65\x83\x58\x83\x67\r\n"), std::string::npos);  // テスト
  const vb::IniFile file = vb::IniFile::Load(LngPath(), vb::TextEncoding::CP932);
  // Text_Value and ListView_Log are missing from the list on purpose. The list view gives two
  // keys, the check list one for each item.
  EXPECT_EQ(file.Keys("frmTest"), (std::vector<std::string>{"Caption", "Label_Info", "Button_OK", "Check_All",
                                                             "Option_A", "Frame_Group", "Combo_Kind",
                                                             "ListView_Parts", "ListView_Parts_item",
                                                             "CheckList_Confirm00", "CheckList_Confirm01"}));
  EXPECT_EQ(file.Get("frmTest", "CheckList_Confirm01"), "閉じる。");
  EXPECT_EQ(file.Get("frmTest", "ListView_Parts"), "番号,\"部品 名\"");
  EXPECT_EQ(file.Get("frmTest", "ListView_Parts_item"), "一,二");
  EXPECT_EQ(file.Get("frmTest", "Label_Info"), "一行目＾二行目");
  EXPECT_EQ(file.Get("frmTest", "Combo_Kind"), "亜鉛,\"S U S\"");
  const std::vector<std::string> keys = file.Keys("Message");
  // All 194 words are stored, with the empty ones at 0 and 147 among them, so a key's place in the
  // list equals its word index.
  ASSERT_EQ(keys.size(), 194u);
  EXPECT_EQ(keys.front(), "000");
  EXPECT_EQ(keys[68], "068");
  EXPECT_EQ(keys.back(), "193");
  EXPECT_EQ(file.Get("Message", "157"), "ファイルを読み込みました。(File load )");
}

TEST_F(UIWordsTest, TheFileIsWrittenOnlyWhenMissingOrForced) {
  OpenLanguageFile(LngPath());
  // The file is missing, so this writes it even without force. With free unset it stays open in
  // memory for the steps below.
  CloseLanguageFile(false, false);
  const auto written = std::filesystem::last_write_time(LngPath());
  WordsForm form;
  WriteFormTexts(form, false);  // the file exists now: nothing
  EXPECT_FALSE(LanguageFile->HasSection("frmTest"));
  WriteFormTexts(form, true);
  EXPECT_TRUE(LanguageFile->HasSection("frmTest"));
  CloseLanguageFile(false, false);
  // The forced WriteFormTexts changed memory only, and the close without force left the disk
  // alone; the same write time and the missing section show both.
  EXPECT_EQ(std::filesystem::last_write_time(LngPath()), written);
  EXPECT_FALSE(vb::IniFile::Load(LngPath(), vb::TextEncoding::CP932).HasSection("frmTest"));
  CloseLanguageFile(true, true);
  EXPECT_TRUE(vb::IniFile::Load(LngPath(), vb::TextEncoding::CP932).HasSection("frmTest"));
}

TEST_F(UIWordsTest, TranslateFormTakesTheFilesTextsAndKeepsWhatItLacks) {
  // Section and key names differ in case from the form's names, so the lookups must ignore case.
  // Text_Value, Unknown and the two log keys are there to be ignored.
  vb::WriteTextFile(LngPath(),
                    "[FRMTEST]\r\nCaption=Test\r\nlabel_info=Line 1＾Line 2\r\nButton_OK=Run\r\n"
                    "Combo_Kind=Zinc,\"Stainless, 304\"\r\nText_Value=999\r\nUnknown=x\r\n"
                    "ListView_Parts=No.\r\nListView_Parts_item=One,Two,Three\r\nListView_Log=X\r\n"
                    "ListView_Log_item=Y\r\ncheckList_confirm01=Close.\r\n",
                    vb::TextEncoding::CP932);
  EXPECT_EQ(OpenLanguageFile(LngPath()), 0);
  WordsForm form;
  form.CheckList_Confirm.SetChecked(1, true);
  TranslateForm(form);
  // A check list takes each item's text from its own key; the item keeps its mark.
  EXPECT_EQ(form.CheckList_Confirm.Items(), (std::vector<std::string>{"確認する。", "Close."}));
  EXPECT_TRUE(form.CheckList_Confirm.Checked(1));
  EXPECT_EQ(form.Caption.get(), "Test");
  EXPECT_EQ(form.Label_Info.Caption.get(), "Line 1\nLine 2");
  EXPECT_EQ(form.Button_OK.Caption.get(), "Run");
  EXPECT_EQ(form.Check_All.Caption.get(), "すべて");
  // The comma inside the quotes does not split the element, so two items result and not three.
  EXPECT_EQ(form.Combo_Kind.Items(), (std::vector<std::string>{"Zinc", "Stainless, 304"}));
  EXPECT_EQ(form.Text_Value.Text.get(), "123");
  ASSERT_EQ(form.ListView_Parts.ColumnCount(), 2);
  EXPECT_EQ(form.ListView_Parts.Columns()[0].Text, "No.");
  EXPECT_EQ(form.ListView_Parts.Columns()[1].Text, "部品 名");  // no element: kept
  EXPECT_EQ(form.ListView_Parts.Columns()[1].Width, 1200);
  EXPECT_EQ(form.ListView_Parts.Columns()[1].Alignment, 2);
  EXPECT_EQ(form.ListView_Parts.ItemCount(), 2);  // the third element has no item
  EXPECT_EQ(form.ListView_Parts.Item(1).Text, "Two");
  EXPECT_EQ(form.ListView_Log.Columns()[0].Text, "ログ");  // the log never takes texts from the file
  EXPECT_EQ(form.ListView_Log.Item(0).Text, "起動");
}

TEST_F(UIWordsTest, ALabelOfTwoLinesSurvivesAWriteAndARead) {
  OpenLanguageFile(LngPath());
  {
    WordsForm form;
    WriteFormTextsIfMissing(form);
  }
  // The file is still missing, so it is written and released without force. The next open
  // therefore reads the disk and not the old copy in memory.
  CloseLanguageFile(true, false);
  OpenLanguageFile(LngPath());
  WordsForm form;
  // The caption and the list are emptied so that the texts found afterwards can only have come
  // from the file.
  form.Label_Info.Caption = "";
  form.Combo_Kind.Clear();
  TranslateForm(form);
  EXPECT_EQ(form.Label_Info.Caption.get(), "一行目\n二行目");
  EXPECT_EQ(form.Combo_Kind.Items(), (std::vector<std::string>{"亜鉛", "S U S"}));
}

TEST_F(UIWordsTest, FourDigitKeysOverrideTheWordTable) {
  vb::WriteTextFile(LngPath(), "[Message]\r\n068=Confirm\r\n078=Caution\r\n0078=Attention\r\n",
                    vb::TextEncoding::CP932);
  OpenLanguageFile(LngPath());
  LoadWordTable(WordTable);
  EXPECT_EQ(WordTable[68], "Confirm");
  EXPECT_EQ(WordTable[1], "設定");  // a missing key leaves the word
  // There is no key "0068", so GetWord falls back to the table, which LoadWordTable has filled
  // from "068".
  EXPECT_EQ(GetWord(68), "Confirm");
  EXPECT_EQ(GetWord(78), "Attention");
  // Every box caption follows.
  dialogs.Answer(vb::vbOK, "x", "Attention");
  WarningBox("x", "");
}

TEST_F(UIWordsTest, ASecondOpenIsSystemErrorFourAndKeepsTheFirst) {
  OpenLanguageFile(LngPath());
  // Set in memory alone, this word is a sign of the first file: it would be gone if the second
  // open had replaced LanguageFile.
  LanguageFile->Set("Message", "0001", "first");
  OpenLanguageFile(home / "other.lng");
  EXPECT_EQ(LastSystemError, 4);
  EXPECT_EQ(MessageLog.front().Caption, "システムエラー ( 04 )");
  EXPECT_EQ(LanguageFilePath, LngPath());
  EXPECT_EQ(GetWord(1), "first");
}

TEST_F(UIWordsTest, DeleteLanguageFileKeepsWhatIsInMemory) {
  vb::WriteTextFile(LngPath(), "[Message]\r\n0001=kept\r\n", vb::TextEncoding::CP932);
  OpenLanguageFile(LngPath());
  DeleteLanguageFile();
  EXPECT_FALSE(std::filesystem::exists(LngPath()));
  // GetWord reads the copy in memory and does not ask whether the file is on disk, while
  // TranslateForm below does.
  EXPECT_EQ(GetWord(1), "kept");
  WordsForm form;
  TranslateForm(form);  // the file is gone from disk: built-in texts
  EXPECT_EQ(form.Caption.get(), "テスト");
}

// In English the language file is Ruza_en.lng, written from the built-in English texts when missing:
// every word then reads English from the start, and words join with blanks but not before punctuation.
TEST_F(UIWordsTest, EnglishOpensItsOwnFileWrittenFromTheBuiltInEnglishTexts) {
  ::setenv("HELMCAM_LANG", "en", 1);
  // The result is 0 although the folder had no such file, because the English texts are written
  // before the open.
  EXPECT_EQ(OpenSuiteLanguageFile(NestFolder), 0);
  ::setenv("HELMCAM_LANG", "ja", 1);
  // The language is already switched back here. The checks below still see English, since
  // WordsSpaced, WordTable and LanguageFile were set during the open.
  EXPECT_TRUE(vb::File_Exists(NestFolder / "Ruza_en.lng"));
  EXPECT_FALSE(vb::File_Exists(LngPath()));
  const vb::IniFile file = vb::IniFile::Load(NestFolder / "Ruza_en.lng", vb::TextEncoding::CP932);
  for (int i = 1; i < 194; ++i) {
    if (i == 147) continue;  // not used
    const std::string word = WordTable[static_cast<std::size_t>(i)];
    EXPECT_FALSE(word.empty()) << i;
    // In UTF-8 kana start with the byte E3 and the common kanji with E4 to E9, so a word whose
    // bytes all lie below E3 holds neither.
    for (unsigned char c : word) EXPECT_LT(c, 0xE3) << i << " " << word;  // no kana or kanji left
  }
  EXPECT_EQ(GetWord(68), "Confirm");
  // "File" and "was not found." get a blank between them; in the next check the colon gets none
  // before it.
  EXPECT_EQ(GetWords2(2, 3), "File was not found.");
  EXPECT_EQ(GetWords2(50, 71), "Sheet: delete?");
  EXPECT_EQ(file.Get("frmNestMain", "Action_自動ネスティングすべて"), "Automatic nesting  All");
}

TEST_F(UIWordsTest, JapaneseOpensRuzaLngAndJoinsWordsWithoutBlanks) {
  // In Japanese nothing is written at the open; an empty language file is held in memory, and the
  // close below creates it on disk.
  EXPECT_EQ(OpenSuiteLanguageFile(NestFolder), 1);  // missing: the built-in Japanese texts stand
  EXPECT_FALSE(vb::File_Exists(NestFolder / "Ruza_en.lng"));
  EXPECT_EQ(GetWords2(2, 3), "ファイルが見つかりませんでした。");
  CloseLanguageFile(true, false);
  EXPECT_TRUE(vb::File_Exists(LngPath()));
}

}  // namespace
}  // namespace nest
