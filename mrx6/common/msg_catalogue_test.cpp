/*
 * Checks the message catalogue by setting the shared inserted values, calling Msg_Show and
 * comparing the recorded box, the stored answer and the stored texts with literal expectations.
 * The fixture tests go through a scripted dialog host, so the answer is queued before the message
 * is shown and the transcript is read afterwards. Language, inserted values, silence flag and
 * answer are globals, so the fixture resets them before each of its tests. One structural test
 * swaps in a host of its own to walk all catalogue numbers. The last two tests need no dialogs:
 * they compare the texts of the development errors and clear the language themselves.
 */
#include "mrx6/common/common_state_reset.h"
#include "mrx6/common/msg_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/dialogs/dialog_host.h"

namespace mrx6 {
namespace {

// One message as its box shows it in each language, with the inserted values set by Set_Values. An
// empty title is a box without a title of its own, which shows the program's title. The rows are the
// messages that insert values, those that ask a question (whose answers differ by language), and a few
// plain ones; that every other message shows in both languages is the structural test's part.
struct Expected_Box {
  int16_t number;
  const char* title_ja;
  const char* text_ja;
  // Compared whole with what the box was given, and also decides which button the test presses:
  // Yes for vbYesNo, otherwise OK.
  int buttons_ja;
  const char* title_en;
  const char* text_en;
  int buttons_en;
};

// Message 3 names the count at which the job list warns (more than 2000 jobs), not 3000.
const Expected_Box kBoxes[] = {
    {1, "物件選択エラー", "物件データがありません", vb::vbOKOnly, "Property selection  Error", "There is no property data.", vb::vbOKOnly},
    {2, "確認", "削除をしてもいいですか？", vb::vbOKCancel, "Confirmation", "Do you want to delete?", vb::vbYesNo},
    {3, "物件件数注意", "物件登録件数が2000件を超えました。\r新しいデータファイルを作成することをお勧めします。", vb::vbOKOnly, "Property enrollment number attention", "Property enrollment number was over 2000 number.\rPlease make New Data File.", vb::vbOKOnly},
    {8, "", "既に起動しています。", vb::vbOKOnly, "", "It has already started.", vb::vbOKOnly},
    {12, "選択エラー", "転送規定本数 50 本を超えるため転送できません", vb::vbOKOnly, "Selection  Error", "Since it exceeds 50 transmission regulation numbers, it cannot transmit.", vb::vbOKOnly},
    {13, "ﾃﾞｰﾀ確認", "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？", vb::vbYesNo, "Data Confirmation", "There is a folder of the same name.May I overwrite?", vb::vbYesNo},
    {15, "印刷エラー", "A工事帳票.xlsがありません。", vb::vbOKOnly, "Print error", "There is no [A工事帳票.xls].", vb::vbOKOnly},
    {34, "確認", "登録しますか?", vb::vbOKCancel, "Confirmation", "Does it register?", vb::vbYesNo},
    {35, "確認", "修正しますか?", vb::vbOKCancel, "Confirmation", "Does it correct?", vb::vbYesNo},
    {43, "入力エラー", "W1より小さくしてください。もう一度入力してください。", vb::vbOKOnly, "Input error", "Please make it smaller than W1.\rPlease input once again.", vb::vbOKOnly},
    {44, "入力エラー", "テーパーは10以上にしてください。もう一度入力してください。", vb::vbOKOnly, "Input error", "Please make the taper or more into10.\rPlease input once again.", vb::vbOKOnly},
    {46, "入力エラー", "テーパーは10以下にしてください。もう一度入力してください。", vb::vbOKOnly, "Input error", "Please make the taper or less into10.\rPlease input once again.", vb::vbOKOnly},
    {47, "入力エラー", "W1を10以上にしてください。もう一度入力してください。", vb::vbOKOnly, "Input error", "Please make W1 or more into 10.\rPlease input once again.", vb::vbOKOnly},
    {48, "入力エラー", "W1との合計サイズがH1のサイズを超えます。もう一度入力してください。", vb::vbOKOnly, "Input error", "The sum total size of W1 exceeds the size of H1.\rPlease input once again.", vb::vbOKOnly},
    {49, "注意", "W1を変更できません。", vb::vbOKOnly, "Cautions", "It cannot change W1.", vb::vbOKOnly},
    {50, "入力エラー", "W1入力エラー。\r0値は入力出来ません。", vb::vbOKOnly, "Input error", "W1 input error.\r0 value cannot be inputted.", vb::vbOKOnly},
    {51, "入力エラー", "W1入力エラー。\r0値・マイナス値は入力出来ません。", vb::vbOKOnly, "Input error", "W1 input error.\r0 values and a minus value cannot be inputted.", vb::vbOKOnly},
    {52, "入力エラー", "10より小さくしてください。もう一度入力してください。", vb::vbOKOnly, "Input error", "Please make it smaller than 10.\rPlease input once again.", vb::vbOKOnly},
    {53, "入力エラー", "W1が大きすぎます。", vb::vbOKOnly, "Input error", "W1 is too large.", vb::vbOKOnly},
    {54, "入力エラー", "テーパーは10以上にしてください。もう一度入力してください。", vb::vbOKOnly, "Input error", "Please make the taper or more into10.\rPlease input once again.", vb::vbOKOnly},
    {55, "入力エラー", "10φ以上にして下さい。", vb::vbOKOnly, "Input error", "Please carry out more than 10 φ.", vb::vbOKOnly},
    {56, "入力エラー", "10以上にして下さい。", vb::vbOKOnly, "Input error", "Please carry out more than 10 .", vb::vbOKOnly},
    {57, "入力エラー", "10φ以下にして下さい。", vb::vbOKOnly, "Input error", "Please carry out less than 10 .", vb::vbOKOnly},
    {58, "入力エラー", "W1入力エラー。10 ～ 2000", vb::vbOKOnly, "Input error", "W1 input error. 10 ～ 2000", vb::vbOKOnly},
    {60, "ハゼ", "W110未満です。\rハゼ　三井にしますか？", vb::vbOKCancel, "Seam", "W1 is less than 10. Seam Is Pittsburgh used?", vb::vbYesNo},
    {61, "ハゼ", "W110未満です。\r内ハゼ　三井にしますか？", vb::vbOKCancel, "Seam", "W1 is less than 10. Inner seam Is Pittsburgh used?", vb::vbYesNo},
    {62, "ハゼ", "内R長さ10未満です。\r内ハゼ　三井にしますか？", vb::vbOKCancel, "Seam", "Inner R Length is less than 10. Inner seam Is Pittsburgh used?", vb::vbYesNo},
    {63, "ハゼ", "ツマ板(W板)が手折になります。三井ハゼにしますか？", vb::vbOKCancel, "Seam", "W seam plate becomes　a manual bend. Is Pittsburgh used?", vb::vbYesNo},
    {64, "ハゼ", "手折になります。内ハゼ　三井ハゼにしますか？", vb::vbOKCancel, "Seam", "A manual bend. Pittsburgh used?", vb::vbYesNo},
    {66, "設定保存選択", "変更した設定を保存しますか?", vb::vbOKCancel, "Setting preservation selection", "Is a changed setup saved?", vb::vbYesNo},
    {72, "入力エラー", "単品番号W1が正常に入力されていない為登録出来ません。", vb::vbOKOnly, "Input error", "Since item no W1 is not inputted normally, it cannot register.", vb::vbOKOnly},
    {77, "入力チェック", "W1\r\n以上の項目にエラーがあるため登録・修正できません。", vb::vbOKOnly, "Input check", "W1\r\nSince the above item has an error, it cannot register and correct. ", vb::vbOKOnly},
    {84, "入力チェック", "  W1<>W2\r\r上記条件の形状は展開できません。", vb::vbOKOnly, "Input check", "  W1<>W2\r\rThe form of the above-mentioned conditions cannot be developed.", vb::vbOKOnly},
    {85, "入力エラー", "入力サイズを 10 ～ 2000 にして下さい。", vb::vbOKOnly, "Input Error", "Please set input size to 10 ～ 2000 . ", vb::vbOKOnly},
    {86, "選択エラー", "NESTのみ開きますか？", vb::vbOKCancel, "Selection  Error", "Does NEST open?", vb::vbYesNo},
    {87, "確認", "ツマ板（W板）が手折りになります。よろしいですか？", vb::vbOKCancel, "Confirmation", "The W board will be revealed. Is it OK?", vb::vbYesNo},
    {91, "選択エラー", "「丸ダクト入力」のときは連続登録の選択はできません。", vb::vbOKOnly, "Select Error", "I cannot choose consecutive registration at the time of 「 Round duct」. ", vb::vbOKOnly},
    {93, "確認", "リスト印刷しますか?", vb::vbOKCancel, "Confirmation", "Would you like to print a list?", vb::vbYesNo},
    {8888, "", "", vb::vbOKCancel, "", "", vb::vbYesNo},
    {9999, "", "", vb::vbOKOnly, "", "", vb::vbOKOnly},
};

// Gives each test reset globals and Japanese as the language; a test that wants English calls
// English() itself. Tests may therefore leave any global changed.
class MsgCatalogueTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    Reset_Common_State();
    Lang_Init();
  }

  // Sets the language before reloading the words. Lang_Init() is the way back to Japanese within a
  // test.
  void English() {
    UI_Language = "英語";
    Lang_Words_All();
  }

  // The values are chosen so that each can be recognised in a text: 50 appears in message 12, 10
  // and 2000 as the range of messages 58 and 85, W1 and H1 together in message 48. The book name
  // goes into message 15 and the condition line into message 84. Changing one of them means
  // changing the rows of kBoxes that quote it.
  static void Set_Values() {
    Msg_Count = 50;
    Msg_Value1 = 10;
    Msg_Value2 = 2000;
    Msg_Text1 = "W1";
    Msg_Text2 = "H1";
    Report_Book_Name = "A工事帳票.xls";
    Tenkai_NG_Text = "  W1<>W2";
  }

  // Turns the table's empty title into the program's title, which is what the host records for
  // such a box.
  static std::string Title(const char* title) { return *title ? title : vb::App_Title(); }

  // Shows the message, answers its box and returns what the box showed.
  vb::ScriptedDialogHost::Shown Show(int16_t number, int answer = vb::vbOK) {
    // The count before the call lets one test show many boxes and still demand exactly one new
    // entry per message. The answer must be queued first, because Msg_Show returns only after its
    // box has been answered.
    const std::size_t before = dialogs.Transcript().size();
    dialogs.Answer(answer);
    Msg_Show(number);
    // Leaves with an empty record instead of reading back(), which is undefined on an empty
    // transcript. ADD_FAILURE marks the test failed but lets the caller's loop go on to the next
    // message.
    if (dialogs.Transcript().size() != before + 1) {
      ADD_FAILURE() << "message " << number << " showed no box";
      return {};
    }
    return dialogs.Transcript().back();
  }
};

TEST_F(MsgCatalogueTest, EveryMessageShowsItsTitleTextAndButtonsInJapanese) {
  Set_Values();
  for (const Expected_Box& box : kBoxes) {
    SCOPED_TRACE(box.number);
    // OK fits both OK-only and OK/Cancel boxes. Among the Japanese rows only message 13 is a
    // Yes/No box and takes Yes.
    const auto shown = Show(box.number, box.buttons_ja == vb::vbYesNo ? vb::vbYes : vb::vbOK);
    EXPECT_EQ(shown.title, Title(box.title_ja));
    EXPECT_EQ(shown.prompt, box.text_ja);
    EXPECT_EQ(shown.buttons, box.buttons_ja);
  }
}

TEST_F(MsgCatalogueTest, EveryMessageShowsItsTitleTextAndButtonsInEnglish) {
  English();
  Set_Values();
  for (const Expected_Box& box : kBoxes) {
    SCOPED_TRACE(box.number);
    // In the English rows each question is a Yes/No box, so message 34 is answered with Yes here
    // but with OK in the Japanese test.
    const auto shown = Show(box.number, box.buttons_en == vb::vbYesNo ? vb::vbYes : vb::vbOK);
    EXPECT_EQ(shown.title, Title(box.title_en));
    EXPECT_EQ(shown.prompt, box.text_en);
    EXPECT_EQ(shown.buttons, box.buttons_en);
  }
}

// Every message of the catalogue speaks both languages: a box in each (message 83 excepted, which only
// stores its text), a text in both or in neither, its own title in both or in neither, and the buttons
// that go together: OK alone in both, or a question in both (OK/Cancel in Japanese, Yes/No in English, or
// Yes/No in both).
TEST_F(MsgCatalogueTest, EveryMessageHasBothLanguagesAndAButtonSet) {
  // Answers each box with its first button, whatever the box offers, and keeps what it showed.
  struct First_Button_Host : vb::DialogHost {
    std::vector<vb::ScriptedDialogHost::Shown> shown;
    // Records the box in the same Shown form as the scripted host, with the fields that belong to
    // other dialogs left empty, so both kinds of test can compare alike.
    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
      shown.push_back({vb::ScriptedDialogHost::Kind::Message, title, prompt, buttons, 0, std::nullopt, {}, {}, std::nullopt});
      // The low three bits of a MsgBox argument hold the button set; icon and default-button flags
      // lie above them. vbYesNo is 4, so with an icon flag of 48 the argument is 52, and 52 & 7 is
      // 4 again, giving Yes. OK-only (0) and OK/Cancel (1) both give OK.
      return (buttons & 7) == vb::vbYesNo ? vb::vbYes : vb::vbOK;
    }
    // The file, folder and print dialogs report that nothing was chosen; this test is about
    // message boxes alone.
    std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  } host;
  // Declared after host, so it is destroyed before it and never outlives the host it refers to.
  const vb::ScopedDialogHost guard(host);
  auto show = [&host](int16_t number) {
    const std::size_t before = host.shown.size();
    Msg_Show(number);
    EXPECT_EQ(host.shown.size(), before + 1) << "message " << number << " showed no box";
    // A message without a box yields an empty record, so the comparisons that follow fail with
    // messages instead of reading past the end of the list.
    return host.shown.size() > before ? host.shown.back() : vb::ScriptedDialogHost::Shown{};
  };
  Set_Values();
  const std::vector<int16_t> numbers = Msg_Numbers();
  // The order is checked first because adjacent_find sees only neighbouring duplicates: it finds
  // the pair in 1, 2, 2, 3 but not in 2, 1, 2.
  ASSERT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  ASSERT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << "a number given twice";
  for (int16_t number : numbers) {
    if (number == 83) continue;
    SCOPED_TRACE(number);
    // Needed in each round, since the round before ended in English.
    Lang_Init();
    const auto ja = show(number);
    English();
    const auto en = show(number);
    EXPECT_EQ(ja.prompt.empty(), en.prompt.empty());
    // Either both languages fall back to the program's title or neither does; a title given in one
    // language only fails here.
    EXPECT_EQ(ja.title == vb::App_Title(), en.title == vb::App_Title());
    EXPECT_FALSE(ja.title.empty());
    EXPECT_FALSE(en.title.empty());
    // The buttons are compared without a mask, unlike in the host above. A message given an icon
    // flag as well would land in the default case and fail.
    switch (ja.buttons) {
      case vb::vbOKOnly:
        EXPECT_EQ(en.buttons, vb::vbOKOnly);
        break;
      case vb::vbOKCancel:
      case vb::vbYesNo:
        EXPECT_EQ(en.buttons, vb::vbYesNo);
        break;
      default:
        ADD_FAILURE() << "buttons " << ja.buttons;
    }
  }
}

TEST_F(MsgCatalogueTest, MessageThreeNamesTheCountTheJobListChecks) {
  // Pins the constant and the text separately: the text is rebuilt from Job_Count_Warn, so it
  // would follow a changed constant, while this line would not.
  EXPECT_EQ(Job_Count_Warn, 2000);
  EXPECT_EQ(Show(3).prompt,
            "物件登録件数が" + std::to_string(Job_Count_Warn) + "件を超えました。\r新しいデータファイルを作成することをお勧めします。");
}

TEST_F(MsgCatalogueTest, AnswersLandInMsgAnswer) {
  struct Case {
    bool english;
    int16_t number;
    int answer;     // the button the user presses
    // For most questions this is a position, not the button's own code: No on message 60 is vbNo,
    // 7, but is stored as 2. Message 13 stores the button code itself, 6 or 7.
    int16_t stored; // what Msg_Answer holds afterwards
  };
  const Case cases[] = {
      {false, 34, vb::vbOK, 1},     {false, 34, vb::vbCancel, 2}, {false, 2, vb::vbOK, 1},
      {false, 2, vb::vbCancel, 2},  {false, 13, vb::vbYes, 6},    {false, 13, vb::vbNo, 7},
      {false, 8888, vb::vbOK, 1},   {false, 8888, vb::vbCancel, 2},
      // English boxes ask Yes/No where the Japanese ask OK/Cancel, and store the same 1 and 2.
      {true, 60, vb::vbYes, 1},     {true, 60, vb::vbNo, 2},      {true, 66, vb::vbYes, 1},
      {true, 8888, vb::vbNo, 2},    {true, 13, vb::vbYes, 6},     {true, 13, vb::vbNo, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.english ? "English " : "Japanese ") << c.number << " answer " << c.answer);
    // Both branches set the language, so a row does not depend on the one before it and rows may
    // be reordered.
    if (c.english) English();
    else Lang_Init();
    // 99 is none of the expected answers, so an answer left over from the previous row cannot pass
    // for a new one.
    Msg_Answer = 99;
    Show(c.number, c.answer);
    EXPECT_EQ(Msg_Answer, c.stored);
  }
}

TEST_F(MsgCatalogueTest, AnOkBoxLeavesTheLastAnswer) {
  Show(34, vb::vbCancel);
  ASSERT_EQ(Msg_Answer, 2);
  // Show presses OK here, which would be stored as 1 if an OK-only box wrote its answer; the 2
  // from the cancelled question must survive.
  Show(45);
  Show(9999);
  EXPECT_EQ(Msg_Answer, 2);
}

TEST_F(MsgCatalogueTest, UnknownNumbersAndLanguagesShowNothing) {
  Set_Values();
  Msg_Answer = 2;
  // The numbers lie below, between and above the catalogue's, up to 32767, the largest an int16_t
  // holds.
  for (int16_t number : {0, -1, 33, 95, 97, 999, 1001, 8887, 9998, 32767}) {
    SCOPED_TRACE(number);
    Msg_Show(number);
  }
  // The language is matched by its stored value, 英語 for English, so the word "English" selects
  // nothing.
  for (const char* language : {"", "English"}) {
    UI_Language = language;
    // Messages 32 and 83 are included because they store a text as well as, or instead of, showing
    // a box. The checks on Print_Done_Text and MRX_Reason below prove that this is skipped too.
    for (int16_t number : {1, 34, 32, 83}) Msg_Show(number);
  }
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Msg_Answer, 2);
  EXPECT_EQ(Print_Done_Text, "");
  EXPECT_EQ(MRX_Reason, "");
}

TEST_F(MsgCatalogueTest, InsertedNumbersReadAsPlainDecimals) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{1500, "1500"}, {2.5, "2.5"}, {0.75, "0.75"}, {-12.5, "-12.5"}, {0, "0"}};
  // Whole numbers come without a decimal point, and fractions keep their leading zero, as in 0.75.
  // Message 56 inserts Msg_Value1 alone, which makes it a plain probe for the format.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Msg_Value1 = c.value;
    EXPECT_EQ(Show(56).prompt, std::string(c.text) + "以上にして下さい。");
  }
  // The Japanese text of message 60 joins name and limit without a space, so a caller wanting one
  // puts it in the name: "L " and 150 give "L 150", while W1 and 10 give "W110".
  Msg_Text1 = "L ";
  Msg_Value1 = 150;
  EXPECT_EQ(Show(60).prompt, "L 150未満です。\rハゼ　三井にしますか？");
}

TEST_F(MsgCatalogueTest, PrintCompletionListsThePrintedKinds) {
  struct Case {
    bool english;
    // A kind is listed when its done count is above zero, whatever its total: 0 of 7 and -1 of 5
    // are left out, 0.5 of 1 is listed.
    double done_duct, total_duct, done_block, total_block, done_parts, total_parts;
    const char* text;
  };
  const Case cases[] = {
      {false, 0, 7, 0, 3, 0, 2, "印刷完了"},
      {false, 3, 5, 0, 0, 2, 2, "印刷完了\r単品図(角・丸)　3 / 5\r単品図(副資材)　2 / 2"},
      {false, 1, 1, 4, 9, 0.5, 1, "印刷完了\r単品図(角・丸)　1 / 1\r単品図(ブロック)　4 / 9\r単品図(副資材)　0.5 / 1"},
      {false, -1, 5, 0, 0, 0, 0, "印刷完了"},
      {true, 0, 0, 0, 0, 0, 0, "The completion of printing."},
      {true, 3, 5, 2, 6, 2, 2, "The completion of printing.\rDuct　3 / 5\rBlock　2 / 6\rParts　2 / 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Nothing switches back to Japanese, so the English rows must stay behind the Japanese ones in
    // the table.
    if (c.english) English();
    // All six counts are set for each row, so no kind is carried over from the row before.
    Print_Done_Duct = c.done_duct, Print_Total_Duct = c.total_duct;
    Print_Done_Block = c.done_block, Print_Total_Block = c.total_block;
    Print_Done_Parts = c.done_parts, Print_Total_Parts = c.total_parts;
    const auto shown = Show(32);
    EXPECT_EQ(shown.prompt, c.text);
    EXPECT_EQ(shown.title, c.english ? "Confirmation" : "確認");
    EXPECT_EQ(shown.buttons, vb::vbOKOnly);
    // The same text is both shown and kept in Print_Done_Text for later readers.
    EXPECT_EQ(Print_Done_Text, c.text);
  }
}

TEST_F(MsgCatalogueTest, MessageEightyThreeStoresItsTextWithoutABox) {
  Msg_Answer = 2;
  Msg_Show(83);
  EXPECT_EQ(MRX_Reason, "ﾄﾞﾝ付は片方しか指定できません。\rどちらかの接続形状を修正して下さい。");
  English();
  // The second call replaces the stored text rather than adding to it.
  Msg_Show(83);
  EXPECT_EQ(MRX_Reason, "Only one of the two can specify Don.\rPlease correct one of connection form.");
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(Msg_Answer, 2);
}

TEST_F(MsgCatalogueTest, NoBoxWhileChecksRunSilently) {
  Set_Values();
  // Any answer from here to the end of the silence must come from the code itself, as none is
  // queued on the dialog host.
  Silent_Check = -1;
  Msg_Answer = 1;  // an OK from before must not pass as the answer to a question not asked
  Msg_Show(45);
  EXPECT_EQ(Msg_Answer, 1);
  Msg_Show(60);
  // Message 60 stores 2 as its No, while message 13 below stores 7, so the silent answer follows
  // each message's own numbering.
  EXPECT_EQ(Msg_Answer, 2);
  Msg_Show(13);
  EXPECT_EQ(Msg_Answer, 7);
  // Walks the whole catalogue so that a message that ignores the silence would leave an entry in
  // the transcript.
  for (int16_t number : Msg_Numbers()) Msg_Show(number);
  Msg_Show(83);  // shows no box anyway; its text still reaches the check's report
  EXPECT_EQ(MRX_Reason, "ﾄﾞﾝ付は片方しか指定できません。\rどちらかの接続形状を修正して下さい。");
  EXPECT_TRUE(dialogs.Transcript().empty());

  // The silent answer depends on the button set: OK where there is nothing to refuse, otherwise
  // the button that declines.
  EXPECT_EQ(Check_MsgBox("W1を入力して下さい。"), vb::vbOK);
  EXPECT_EQ(Check_MsgBox("確認", vb::vbOKCancel), vb::vbCancel);
  EXPECT_EQ(Check_MsgBox("確認", vb::vbYesNo, "お知らせ"), vb::vbNo);
  EXPECT_TRUE(dialogs.Transcript().empty());

  Silent_Check = 0;
  // The title expected here is the default argument of Check_MsgBox, since the call below passes
  // the prompt alone. One transcript entry at the end shows that the silent calls left none
  // behind.
  dialogs.Answer(vb::vbOK, "W1を入力して下さい。", "入力ｴﾗｰ");
  EXPECT_EQ(Check_MsgBox("W1を入力して下さい。"), vb::vbOK);
  EXPECT_EQ(dialogs.Transcript().size(), 1u);
}

}  // namespace
}  // namespace mrx6

namespace mrx6 {
namespace {

// A development error reads in the interface's language, its values in their places; Japanese until a
// language is chosen.
TEST(TenkaiMsgTest, ADevelopmentErrorReadsInTheInterfacesLanguage) {
  struct Case {
    const char* language;
    Tenkai_Msg id;
    std::vector<std::string> values;
    const char* text;
  } cases[] = {
      {"", Tenkai_Msg::Erubo_Pieces_Max, {"6", "5"}, "6分割のｴﾙﾎﾞは展開できません。分割は5までです。"},
      {"日本語", Tenkai_Msg::Not_Developed_Yet, {"ﾎｯﾊﾟｰ"}, "ﾎｯﾊﾟｰはまだ展開できません。"},
      {"英語", Tenkai_Msg::Not_Developed_Yet, {"ﾎｯﾊﾟｰ"}, "ﾎｯﾊﾟｰ is not developed yet."},
      {"英語", Tenkai_Msg::Hopper2_Plate2_Open, {"300", "320"},
       "Plate 2 of the two-plate hopper does not close: H1 = 300 differs from H2 = 320."},
      // A value the text asks for and the caller did not give stays empty.
      {"日本語", Tenkai_Msg::Hopper2_Plate2_Open, {"300"}, "2枚取りﾎｯﾊﾟｰの板2が閉じません。H1（300）とH2（）をそろえてください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // These tests run without the fixture and set the language variable directly, with no reload
    // of the words.
    UI_Language = c.language;
    EXPECT_EQ(Tenkai_Msg_Text(c.id, c.values), c.text);
  }
  // No fixture resets this global, so it is cleared by hand; otherwise the last row's language
  // would carry over into tests that run later in the same process.
  UI_Language.clear();
}

// Every development error has a text in both languages that differ, with every value taken in.
TEST(TenkaiMsgTest, EveryDevelopmentErrorHasBothTexts) {
  // Control characters do not occur in ordinary message text, so finding one proves that the value
  // was inserted. That lets the loop below check that both languages use the same values, in
  // whatever order their sentences need.
  const std::vector<std::string> values{"\x01", "\x02", "\x03", "\x04", "\x05", "\x06", "\x07"};
  // The enumerators count up from 0 without gaps, so each number up to Tenkai_Msg_Last is a valid
  // error. An error appended after the last one is covered only once that constant is moved to it.
  for (int16_t n = 0; n <= static_cast<int16_t>(Tenkai_Msg_Last); ++n) {
    SCOPED_TRACE(n);
    const auto id = static_cast<Tenkai_Msg>(n);
    UI_Language = "日本語";
    const std::string ja = Tenkai_Msg_Text(id, values);
    UI_Language = "英語";
    const std::string en = Tenkai_Msg_Text(id, values);
    EXPECT_FALSE(ja.empty());
    EXPECT_FALSE(en.empty());
    // Equal texts would mean that one language's row was copied into the other without being
    // translated.
    EXPECT_NE(ja, en);
    // A brace left in the result would be a placeholder that the insertion did not take.
    EXPECT_EQ(ja.find('{'), std::string::npos) << ja;
    EXPECT_EQ(en.find('{'), std::string::npos) << en;
    // Both name the same values.
    for (const std::string& v : values) EXPECT_EQ(ja.find(v) == std::string::npos, en.find(v) == std::string::npos) << ja << " / " << en;
  }
  UI_Language.clear();
}

}  // namespace
}  // namespace mrx6
