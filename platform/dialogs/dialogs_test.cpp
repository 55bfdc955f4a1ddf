/*
 * Exercises message boxes and common dialogs through their free functions, against a scripted
 * host, a headless host and no host. The scripted tests queue answers first, then open the dialogs
 * and compare results and transcript. Tests on the fixture also fail at the end for a leftover
 * answer or an unscripted dialog, so those that provoke such failures use a host of their own.
 * Guards install the hosts and put the previous one back.
 */
#include <gtest/gtest.h>

#include "platform/dialogs/dialog_fixture.h"
#include "platform/dialogs/headless_dialog_host.h"
#include "platform/dialogs/msgbox.h"

namespace vb {
namespace {

using Kind = ScriptedDialogHost::Kind;

// Adds nothing to the fixture; it gives the tests a suite name of their own.
class MessageBoxTest : public DialogTest {};

TEST_F(MessageBoxTest, ScriptedAnswersComeBackInOrderAndTheTranscriptKeepsWhatWasShown) {
  // The first answer also states the prompt and title it expects; the next two leave them open and
  // take whatever box comes.
  dialogs.Answer(vbYes, "登録しますか？", "確認");
  dialogs.Answer(vbCancel);
  dialogs.Answer(vbOK);

  EXPECT_EQ(MsgBox("登録しますか？", vbYesNo + vbQuestion, "確認"), vbYes);
  // CR LF and a lone CR stay in the text as they were given.
  EXPECT_EQ(MsgBox("1行目\r\n2行目\r3行目", vbOKCancel, "入力エラー"), vbCancel);
  // An empty title shows the application's title.
  EXPECT_EQ(MsgBox("終了"), vbOK);

  const auto& t = dialogs.Transcript();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].kind, Kind::Message);
  EXPECT_EQ(t[0].title, "確認");
  EXPECT_EQ(t[0].prompt, "登録しますか？");
  EXPECT_EQ(t[0].buttons, 36);  // vbYesNo 4 + vbQuestion 32
  EXPECT_EQ(t[0].answer, 6);
  EXPECT_EQ(t[1].prompt, "1行目\r\n2行目\r3行目");
  EXPECT_EQ(t[1].answer, 2);
  // MsgBox was given no title, so this is the application's, which relies on no earlier test
  // leaving another one set.
  EXPECT_EQ(t[2].title, "MRX6");
  EXPECT_EQ(t[2].buttons, 0);
}

TEST_F(MessageBoxTest, EmptyTitleFollowsTheApplicationTitle) {
  Set_App_Title("Ruza");
  // The prompt is left open with nullopt, and only the title is checked.
  dialogs.Answer(vbOK, std::nullopt, "Ruza");
  EXPECT_EQ(MsgBox("x", vbOKOnly, ""), vbOK);
  // The title outlives the test, so it is put back for the tests that expect the usual one.
  Set_App_Title("MRX6");
}

// A plain TEST, because the fixture's TearDown would report the failures provoked here as failures
// of the test.
TEST(MessageBoxFailure, UnscriptedBoxesFailWithTheirTitleAndText) {
  ScriptedDialogHost host;
  // Declared after the host, so it is destroyed first and the host is no longer installed when it
  // goes.
  ScopedDialogHost guard(host);

  // Nothing queued.
  try {
    MsgBox("サイズを入力して下さい。", vbOKOnly, "入力ｴﾗｰ");
    // Reached only when MsgBox returned; FAIL also leaves the test.
    FAIL() << "no exception";
  } catch (const UnscriptedDialog& e) {
    EXPECT_STREQ(e.what(), "unscripted message box \"入力ｴﾗｰ\": サイズを入力して下さい。");
  }

  // Queued for another text: the box is still unscripted, and the answer stays queued.
  host.Answer(vbYes, "削除しますか？");
  try {
    MsgBox("登録しますか？", vbYesNo, "確認");
    FAIL() << "no exception";
  } catch (const UnscriptedDialog& e) {
    EXPECT_STREQ(e.what(),
                 "unscripted message box \"確認\": 登録しますか？\n"
                 "  the script expects message box \"確認\": 削除しますか？");
  }
  // The mismatch did not use up the queued answer.
  EXPECT_EQ(host.Pending(), 1u);

  // Queued answer that the box's buttons cannot give.
  ScriptedDialogHost other;
  // Guards nest: from here boxes go to the second host, and leaving the test uninstalls them in
  // reverse order.
  ScopedDialogHost guard2(other);
  other.Answer(vbYes);
  // vbYes is queued, but an OK/Cancel box has no Yes button, so the script itself is at fault.
  EXPECT_THROW(MsgBox("x", vbOKCancel, "t"), UnscriptedDialog);
  EXPECT_STREQ(other.Failures().at(0).c_str(),
               "scripted answer Yes does not fit the buttons OK/Cancel of message box \"t\": x");

  // A failure is remembered even when the caller swallows the exception.
  EXPECT_EQ(host.Failures().size(), 2u);
  // Unanswered boxes are kept as failures and do not enter the transcript.
  EXPECT_TRUE(host.Transcript().empty());
}

TEST(MessageBoxFailure, WithNoHostABoxThrowsInsteadOfWaiting) {
  // Fails here if an earlier test left a host installed, since the rest would then check something
  // else.
  ASSERT_EQ(CurrentDialogHost(), nullptr);
  try {
    MsgBox("Dataのバージョンが違います。", vbOKOnly, "データベースエラー");
    FAIL() << "no exception";
  } catch (const UnscriptedDialog& e) {
    EXPECT_STREQ(e.what(), "no dialog host for message box \"データベースエラー\": Dataのバージョンが違います。");
  }
  EXPECT_THROW(OpenFileDialog("", "", "Data.mdb", "Access (*.mdb)|*.mdb"), UnscriptedDialog);
}

TEST(MessageBoxButtons, AnswersAllowedByEachButtonSet) {
  struct Case { int buttons; int answer; bool fits; };
  // The combined style is 4 + 48 + 256 = 308, and 308 & 7 = 4, so icon and default button do not
  // affect which answers fit.
  const Case cases[] = {
      {vbOKOnly, vbOK, true},        {vbOKOnly, vbCancel, false},
      {vbOKCancel, vbOK, true},      {vbOKCancel, vbCancel, true},   {vbOKCancel, vbYes, false},
      {vbYesNo, vbYes, true},        {vbYesNo, vbNo, true},          {vbYesNo, vbCancel, false},
      {vbYesNo + vbExclamation + vbDefaultButton2, vbNo, true},      {vbYesNoCancel, vbCancel, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.buttons << " " << c.answer);
    EXPECT_EQ(AnswerFits(c.buttons, c.answer), c.fits);
  }
}

class FileDialogTest : public DialogTest {};

TEST(HeadlessDialogs, EachBoxTakesTheButtonEnterWouldPressAndIsWrittenOut) {
  struct Case {
    int buttons, answer;
  };
  // The second button is the default only when the style says so: Yes/No/Cancel then gives No, and
  // OK/Cancel gives Cancel.
  const Case cases[] = {
      {vbOKOnly, vbOK},          {vbOKCancel, vbOK},          {vbOKCancel + vbDefaultButton2, vbCancel},
      {vbAbortRetryIgnore, vbAbort}, {vbYesNoCancel + vbDefaultButton2, vbNo},
      {vbYesNo + vbQuestion, vbYes}, {vbYesNo + vbDefaultButton2, vbNo},
      {vbRetryCancel, vbRetry},   {vbOKOnly + vbDefaultButton2, vbOK},  // one button has no second to default to
  };
  for (const Case& c : cases) EXPECT_EQ(Default_Answer(c.buttons), c.answer) << c.buttons;
  HeadlessDialogHost host;
  ScopedDialogHost guard(host);
  // Capturing must start before the box is shown, and GetCapturedStdout ends it; GoogleTest allows
  // one capture of stdout at a time.
  testing::internal::CaptureStdout();
  EXPECT_EQ(MsgBox("上書きしますか？", vbYesNo + vbDefaultButton2, "確認"), vbNo);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "BOX 確認: 上書きしますか？ -> No\n");
  // With nobody to choose a path, the headless host answers as if the user had cancelled.
  EXPECT_FALSE(OpenFileDialog("", "/tmp", "a.mdb", "Access (*.mdb)|*.mdb").has_value());
}

TEST_F(FileDialogTest, FileAndFolderDialogsAnswerFromTheScriptWithTheirRequestRecorded) {
  // Answers of different kinds share one queue, so the dialogs must be opened in this same order.
  dialogs.AnswerOpenFile("/data/Main/Data.mdb");
  dialogs.AnswerSaveFile(std::nullopt);
  dialogs.AnswerFolder("/data/TenkaiData");

  EXPECT_EQ(OpenFileDialog("DB選択", "/data", "Data.mdb", "Access (*.mdb)|*.mdb"), "/data/Main/Data.mdb");
  EXPECT_EQ(SaveFileDialog("", "/out", "直管.dat", "All (*.*)|*.*"), std::nullopt);
  EXPECT_EQ(SelectFolder("フォルダ", "/data"), "/data/TenkaiData");

  const auto& t = dialogs.Transcript();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].kind, Kind::OpenFile);
  EXPECT_EQ(t[0].request.title, "DB選択");
  EXPECT_EQ(t[0].request.initial_folder, "/data");
  EXPECT_EQ(t[0].request.file_name, "Data.mdb");
  EXPECT_EQ(t[0].request.filter, "Access (*.mdb)|*.mdb");
  EXPECT_EQ(t[1].kind, Kind::SaveFile);
  EXPECT_EQ(t[1].title, "");  // the dialog's own title, not the program's name
  // The cancelled dialog, scripted as nullopt, is recorded with the answer code of a Cancel
  // button.
  EXPECT_EQ(t[1].answer, vbCancel);
  EXPECT_EQ(t[2].kind, Kind::Folder);
  EXPECT_EQ(t[2].request.initial_folder, "/data");
}

// A print dialog answers with a queue of its list or a file, or nothing; headless, Enter takes the queue it
// opens on, or the file it offers when there is no default queue.
TEST_F(FileDialogTest, APrintDialogAnswersAQueueOfItsListAFileOrNothing) {
  // Two queues with "office" as the default, and a file on offer, so each way of answering can be
  // told from the others.
  const PrintDialogRequest request{"license", {"office", "plotter"}, "office", "/home/u/license.pdf"};
  dialogs.AnswerPrint(PrintChoice{"plotter", ""});
  dialogs.AnswerPrint(std::nullopt);
  // The file differs from the one offered: a user may pick another path, while a queue has to be
  // on the list.
  dialogs.AnswerPrint(PrintChoice{"", "/out/a.pdf"});
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(PrintDialog(request), (PrintChoice{"plotter", ""}));
  EXPECT_EQ(PrintDialog(request), std::nullopt);
  EXPECT_EQ(PrintDialog(request), (PrintChoice{"", "/out/a.pdf"}));
  const auto& t = dialogs.Transcript();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].kind, Kind::Print);
  EXPECT_EQ(t[0].title, "license");
  EXPECT_EQ(t[0].print_request.printers, request.printers);
  EXPECT_EQ(t[1].answer, vbCancel);

  ScriptedDialogHost other;
  // The refused queue is recorded in this host, so the fixture's own stays without failures and
  // its TearDown passes.
  ScopedDialogHost guard(other);
  other.AnswerPrint(PrintChoice{"gone", ""});
  EXPECT_THROW(PrintDialog(request), UnscriptedDialog) << "a queue the dialog does not list";
  EXPECT_EQ(other.Failures().size(), 1u);

  HeadlessDialogHost headless;
  ScopedDialogHost headless_guard(headless);
  testing::internal::CaptureStdout();
  EXPECT_EQ(PrintDialog(request), (PrintChoice{"office", ""}));
  // Without queues and without a default, the offered file is the answer.
  EXPECT_EQ(PrintDialog(PrintDialogRequest{"license", {}, "", "/home/u/license.pdf"}), (PrintChoice{"", "/home/u/license.pdf"}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "PRINT license: office\nPRINT license: /home/u/license.pdf\n");
}

TEST(FileDialogFailure, ADialogOfAnotherKindThanScriptedFails) {
  ScriptedDialogHost host;
  ScopedDialogHost guard(host);
  // A message box answer is next in the queue, so a file dialog finds the wrong kind and must not
  // take it.
  host.Answer(vbOK);
  try {
    OpenFileDialog("DB選択", "", "", "");
    FAIL() << "no exception";
  } catch (const UnscriptedDialog& e) {
    EXPECT_STREQ(e.what(), "unscripted file-open dialog \"DB選択\" (the script expects a message box next)");
  }
}

}  // namespace
}  // namespace vb
