/*
 * Checks the message log through its public calls: what text, image number and time each kind of
 * line gets, what the question and notice boxes log, and what the saved file holds. The fixture
 * fixes the clock and records the log's two callbacks, so the tests can compare exact texts and
 * counts. A box needs its answer queued through dialogs.Answer before the call that opens it.
 * Newer lines stand in front, so the tests read the latest result at the head of MessageLog.
 */
#include <string>

#include <gtest/gtest.h>

#include "nest/shell/message_log.h"
#include "nest/shell/shell_test_fixture.h"
#include "nest/shell/ui_words.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"

namespace nest {
namespace {

struct MessageForm : vb::Form {
  vb::ListBox ListBox_Message{this, "ListBox_Message"};
};

class MessageLogTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is March and the lines are stamped
    // 2024/03/15 14:25:30.
    LogClock = [] {
      std::tm t{};
      t.tm_year = 2024 - 1900;
      t.tm_mon = 2;
      t.tm_mday = 15;
      t.tm_hour = 14;
      t.tm_min = 25;
      t.tm_sec = 30;
      return t;
    };
    // The first callback counts log changes; the second keeps the captions of the lines that run
    // the hook.
    SetMessageLogView([this] { ++changes; }, [this](const LogItem& item) { hooked.push_back(item.Caption); });
    SetMessageListBox(&form.ListBox_Message);
  }
  // Needs at least one logged line, because front() of an empty container is undefined.
  const LogItem& Top() const { return MessageLog.front(); }

  MessageForm form;
  int changes = 0;
  std::vector<std::string> hooked;
};

TEST_F(MessageLogTest, LinesGoOnTopWithTheirImageAndTime) {
  LogMessage("一");
  LogWarning("二");
  LogError("三");
  // ASSERT rather than EXPECT, so that a short log ends the test before the indexing below reads
  // past its end.
  ASSERT_EQ(MessageLog.size(), 3u);
  EXPECT_EQ(MessageLog[0].Caption, "三");
  EXPECT_EQ(MessageLog[0].ImageIndex, 5);
  EXPECT_EQ(MessageLog[1].ImageIndex, 4);
  EXPECT_EQ(MessageLog[2].ImageIndex, 2);
  EXPECT_EQ(MessageLog[2].DateTime, "2024/03/15 14:25:30");
  EXPECT_EQ(hooked, std::vector<std::string>{"三"});  // only the error line runs the hook
  EXPECT_EQ(changes, 3);

  std::tm midnight{};
  midnight.tm_year = 124;
  midnight.tm_mday = 1;
  // With hour, minute and second all zero the text is the date alone, with no 00:00:00 after it.
  EXPECT_EQ(LogDateTimeText(midnight), "2024/01/01");
}

TEST_F(MessageLogTest, SystemErrorSetsLastSystemErrorAndBringsTheLogForward) {
  LogSystemError(3);
  // The number is padded to two digits, 3 becoming 03, while LastSystemError keeps the plain 3.
  EXPECT_EQ(Top().Caption, "システムエラー ( 03 )");
  EXPECT_EQ(Top().ImageIndex, 5);
  EXPECT_EQ(LastSystemError, 3);
  EXPECT_EQ(hooked, std::vector<std::string>{"システムエラー ( 03 )"});
}

TEST_F(MessageLogTest, ComposedLogTexts) {
  // The word texts are joined in argument order without separators, and the detail follows in
  // brackets.
  EXPECT_EQ(ErrorWords(93, 5, 2, 92, "/x/a.dat"), "NCデータデータファイルが保存できません。( /x/a.dat )");
  EXPECT_EQ(Top().ImageIndex, 5);
  EXPECT_EQ(form.ListBox_Message.List(0), "NCデータデータファイルが保存できません。( /x/a.dat )");
  EXPECT_EQ(form.ListBox_Message.ListIndex, 0);

  EXPECT_EQ(LogWord(0, "detail"), "");  // word 0 is empty, so the detail is not appended
  // The empty text is still logged as a line of its own, with the plain message image 2.
  EXPECT_EQ(Top().Caption, "");
  EXPECT_EQ(Top().ImageIndex, 2);

  // An empty detail keeps its brackets here, unlike WarningBox further down, which shows the bare
  // text.
  LogMessageDetail("読込", "");
  EXPECT_EQ(Top().Caption, "読込(  )");
  EXPECT_EQ(WarningNumber("部品数", 12), "部品数 ( 12 )");
  EXPECT_EQ(Top().ImageIndex, 4);
  EXPECT_EQ(WarningWord(156, "/a/Ruza.lng"), "ファイルが見つかりませんでした。( /a/Ruza.lng )");

  // An action line takes the caller's number as its image, and the returned value is what
  // DeleteMessageLog needs to take that line out again.
  const int32_t action = LogActionExecute("印刷", 17);
  EXPECT_EQ(Top().Caption, "アクションが選択されました。 -> 印刷");
  EXPECT_EQ(Top().ImageIndex, 17);
  DeleteMessageLog(action);
  EXPECT_NE(Top().Caption, "アクションが選択されました。 -> 印刷");
}

TEST_F(MessageLogTest, QuestionsAreLoggedWithTheirAnswerInformationBoxesAreNot) {
  struct Case {
    int buttons, icon, answer;
    const char* logged;  // nullptr: no line
    int image;
    bool result;
  };
  const Case cases[] = {
      {vb::vbYesNo, vb::vbQuestion, vb::vbYes, "質問 -> YES", 2, true},
      {vb::vbYesNo, vb::vbQuestion, vb::vbNo, "質問 -> NO", 2, false},
      {vb::vbOKCancel, vb::vbExclamation, vb::vbOK, "質問 -> Ok", 4, true},
      {vb::vbOKCancel, vb::vbExclamation, vb::vbCancel, "質問 -> Cancel", 4, false},  // Esc answers Cancel
      {vb::vbOKCancel, vb::vbCritical, vb::vbOK, "質問 -> Ok", 5, true},
      {vb::vbOKCancel, vb::vbInformation, vb::vbOK, nullptr, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.buttons << "+" << c.icon << " -> " << c.answer);
    // Emptied for each case, so that the size check counts only the line of this question.
    MessageLog.clear();
    dialogs.Answer(c.answer, "質問", "確認");
    EXPECT_EQ(AskMessage("質問", c.buttons, c.icon), c.result);
    // For the first case this is 4 + 32 + 256 = 292.
    EXPECT_EQ(dialogs.Transcript().back().buttons, c.buttons + c.icon + 256);  // second button is the default
    if (c.logged == nullptr) {
      EXPECT_TRUE(MessageLog.empty());
    } else {
      ASSERT_EQ(MessageLog.size(), 1u);
      EXPECT_EQ(Top().Caption, c.logged);
      EXPECT_EQ(Top().ImageIndex, c.image);
    }
  }
}

TEST_F(MessageLogTest, WordBoxesShowAndLogAsTheirKindSays) {
  dialogs.Answer(vb::vbOK, "設定が初期化されました。設定しますか？", "確認");
  // Word number 0 adds nothing, so the text is words 158 and 77 alone; the warning kind gives
  // image 4.
  EXPECT_TRUE(AskWordsWarning(158, 77, 0, 0, ""));
  EXPECT_EQ(Top().Caption, "設定が初期化されました。設定しますか？ -> Ok");
  EXPECT_EQ(Top().ImageIndex, 4);

  MessageLog.clear();
  dialogs.Answer(vb::vbOK, "フォルダーを設定しました。( /a )", "確認");
  InfoWords(160, 0, 0, 0, "/a");
  ASSERT_EQ(MessageLog.size(), 1u);
  EXPECT_EQ(Top().Caption, "フォルダーを設定しました。( /a )");  // no answer appended

  MessageLog.clear();
  dialogs.Answer(vb::vbOK, "お知らせ ( 詳細 )", "確認");
  InfoBox("お知らせ", "詳細");
  dialogs.Answer(vb::vbOK, "気をつけて", "注意");
  WarningBox("気をつけて", "");
  dialogs.Answer(vb::vbOK, "NCデータが作成できません。", "注意");
  ErrorWordsBox(93, 94, 0, 0, "");
  // One check covers the three boxes above, since the log was last emptied before the first of
  // them.
  EXPECT_TRUE(MessageLog.empty());
  // vbOKOnly is 0, so a box with a single OK button carries only its icon value.
  EXPECT_EQ(dialogs.Transcript().back().buttons, vb::vbCritical);

  dialogs.Answer(vb::vbOK, "NCデータが作成できません。", "注意");
  // The same words as in the error box before, but this call does leave a line in the log.
  WarningWordsBox(93, 94, 0, 0, "");
  EXPECT_EQ(Top().ImageIndex, 4);
}

TEST_F(MessageLogTest, TheSavedLogHoldsImageCaptionAndQuotedTime) {
  LogMessage("読み込み, 完了");
  LogError("失敗");
  const auto file = home / "ListView_Log.txt";
  // The newest line is written first. Only the time is quoted; the comma inside the second caption
  // is written as it stands.
  EXPECT_EQ(SaveMessageLogFile(MessageLog, file), 0);
  EXPECT_EQ(vb::ReadTextFile(file, vb::TextEncoding::CP932),
            "5,失敗,\"2024/03/15 14:25:30\"\r\n2,読み込み, 完了,\"2024/03/15 14:25:30\"\r\n");
  // The offset 2 skips the image digit and its comma; two characters of two bytes each make the 4.
  EXPECT_EQ(vb::ReadFileBytes(file).substr(2, 4), "\x8E\xB8\x94\x73");  // 失敗 in CP932

  MessageLog.clear();
  // Saving an empty log replaces the earlier contents and leaves a file of zero bytes.
  SaveMessageLogFile(MessageLog, file);
  EXPECT_EQ(vb::ReadFileBytes(file), "");
}

TEST_F(MessageLogTest, CursorIsSavedOneLevelDeep) {
  BeginCursor(crHourGlass);
  // The second begin saves the hourglass set by the first over the original pointer, so both ends
  // restore an hourglass and only ResetCursor brings the default back.
  BeginCursor(crHourGlass);
  EndCursor();
  EndCursor();
  EXPECT_EQ(vb::Screen.MousePointer, vb::vbHourglass);
  ResetCursor();
  EXPECT_EQ(vb::Screen.MousePointer, vb::vbDefault);
  BeginCursor(crHourGlass);
  EndCursor();
  EXPECT_EQ(vb::Screen.MousePointer, vb::vbDefault);
}

}  // namespace
}  // namespace nest
