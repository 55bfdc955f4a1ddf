/*
 * Funnels user messages into a log in memory, a list box and modal boxes. Log lines are created in
 * AddMessageLog, which numbers and stamps them, puts them at the front of MessageLog and then
 * tells the registered view; error lines go on to the error hook. The word-based functions first
 * build their text from word numbers, then log it, show it or both, while questions show the box
 * first because the answer is part of the logged line. All state is global to the process and has
 * no locking, so calls must not overlap across threads.
 */
#include "nest/shell/message_log.h"

#include <cstdio>

#include "nest/shell/comma_text.h"
#include "nest/shell/ui_words.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/forms/controls.h"
#include "platform/forms/runtime.h"

namespace nest {

namespace {

// UI words of the boxes and of the action line.
constexpr int32_t kWordConfirm = 68;   // 確認: caption of every question
constexpr int32_t kWordCaution = 78;   // 注意: caption of warnings and errors
constexpr int32_t kWordAction = 73;    // アクション
constexpr int32_t kWordSelected = 74;  // が選択されました。

std::function<void()> log_changed;
LogErrorHook error_hook;
vb::ListBox* message_list_box = nullptr;
vb::ListBox* debug_list_box = nullptr;
// Grows with each added line and is not turned back by deleting or clearing lines, so an id held
// by a caller cannot come to mean a later line. Only the full state reset restarts it.
int32_t next_log_id = 1;

std::tm LogLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  // localtime_r fills the caller's struct, not the shared static buffer that std::localtime
  // returns.
  localtime_r(&now, &t);
  return t;
}

void Changed() {
  if (log_changed) log_changed();
}

// Passes the hook a reference into MessageLog, which an insert or erase on the log invalidates.
// Returning right after the call also keeps the loop from going on over a vector the hook may have
// changed. If the id is no longer in the log, the hook does not run.
void RunErrorHook(int32_t id) {
  if (!error_hook) return;
  for (const LogItem& item : MessageLog) {
    if (item.Id == id) {
      error_hook(item);
      return;
    }
  }
}

// " ( detail )" when there is a detail: the box texts put a blank before it.
std::string WithDetail(std::string_view text, std::string_view detail) {
  std::string out(text);
  if (!detail.empty()) out += " ( " + std::string(detail) + " )";
  return out;
}

// The answer a logged question appends, and whether it counts as yes.
std::string AnswerText(int32_t button) {
  switch (button) {
    case vb::vbOK: return " -> Ok";
    case vb::vbYes: return " -> YES";
    case vb::vbCancel: return " -> Cancel";
    case vb::vbNo: return " -> NO";
    default: return "";
  }
}

int16_t ScreenPointer(int16_t cursor) {
  // The hourglass of the callers' codes is the screen's hourglass; other codes are passed on.
  return cursor == crHourGlass ? vb::vbHourglass : cursor;
}

}  // namespace

std::vector<LogItem> MessageLog;
int32_t LastSystemError = 0;
// Must hold a callable: AddMessageLog calls it untested, and an empty std::function throws
// std::bad_function_call.
std::function<std::tm()> LogClock = LogLocalNow;
int16_t SavedCursor = crDefault;

void SetMessageLogView(std::function<void()> changed, LogErrorHook hook) {
  log_changed = std::move(changed);
  error_hook = std::move(hook);
}

void SetMessageListBox(vb::ListBox* list_box) { message_list_box = list_box; }
void SetDebugListBox(vb::ListBox* list_box) { debug_list_box = list_box; }

// Afterwards Changed and DebugMessage do nothing, while new lines still enter MessageLog.
void ClearMessageLogRegistrations() {
  log_changed = nullptr;
  message_list_box = nullptr;
  debug_list_box = nullptr;
  SavedCursor = crDefault;
}

std::string LogDateTimeText(const std::tm& t) {
  char buf[64];
  // tm counts years from 1900 and months from 0: tm_year 124, tm_mon 2, tm_mday 5 at 09:07:00
  // gives "2024/03/05 09:07:00", and at 00:00:00 just "2024/03/05".
  if (t.tm_hour == 0 && t.tm_min == 0 && t.tm_sec == 0) {
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  } else {
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
  }
  return buf;
}

int32_t AddMessageLog(std::string_view text, int16_t image) {
  LogItem item;
  item.Id = next_log_id++;
  item.Caption = std::string(text);
  item.DateTime = LogDateTimeText(LogClock());
  item.ImageIndex = image;
  // Inserting at the front keeps the newest line first, but shifts the others and invalidates
  // references into the log. It comes before Changed so that the view already finds the new line.
  MessageLog.insert(MessageLog.begin(), std::move(item));
  Changed();
  return MessageLog.front().Id;
}

void LogMessage(std::string_view text) { AddMessageLog(text, kLogImageInformation); }

void LogMessageDetail(std::string_view text, std::string_view detail) {
  AddMessageLog(JoinWords(std::string(text), "( " + std::string(detail) + " )"), kLogImageInformation);
}

void LogWarning(std::string_view text) { AddMessageLog(text, kLogImageWarning); }

void LogError(std::string_view text) { RunErrorHook(AddMessageLog(text, kLogImageError)); }

void LogSystemError(int32_t code) {
  char buf[64];
  // Not a word of the table: the English run says it in English.
  std::snprintf(buf, sizeof buf, WordsSpaced ? "System error ( %02d )" : "システムエラー ( %02d )", code);
  const int32_t id = AddMessageLog(buf, kLogImageError);
  // Set before the error hook runs, so the hook sees the new code; the view callback inside
  // AddMessageLog still saw the previous one.
  LastSystemError = code;
  RunErrorHook(id);
}

int32_t LogActionExecute(std::string_view action_caption, int16_t action_image) {
  return AddMessageLog(GetWords2(kWordAction, kWordSelected) + " -> " + std::string(action_caption), action_image);
}

void DeleteMessageLog(int32_t id) {
  // An unknown id removes nothing, yet the view is still told to redraw.
  std::erase_if(MessageLog, [id](const LogItem& item) { return item.Id == id; });
  Changed();
}

void ClearMessageLog() {
  MessageLog.clear();
  Changed();
}

void WarningAndDebug(std::string_view text) {
  LogWarning(text);
  DebugMessage(text);
}

void DebugMessage(std::string_view text) {
  // Without a list box the text is dropped, not kept for a later registration.
  if (message_list_box == nullptr) return;
  message_list_box->AddItem(text, 0);
  message_list_box->ListIndex = 0;
}

void TraceMessage(std::string_view /*text*/) {}

void BeginCursor(int16_t cursor) {
  // The old pointer must be read before the next line replaces it. It is stored in the callers'
  // codes, hence the hourglass is translated back here and forward again in EndCursor. A nested
  // BeginCursor overwrites the saved value: after two calls with crHourGlass it holds -11, so
  // EndCursor sets the hourglass again, and ResetCursor is the way back to the default.
  SavedCursor = vb::Screen.MousePointer == vb::vbHourglass ? crHourGlass : vb::Screen.MousePointer;
  vb::Screen.MousePointer = ScreenPointer(cursor);
}

void EndCursor() { vb::Screen.MousePointer = ScreenPointer(SavedCursor); }

void ResetCursor() {
  SavedCursor = crDefault;
  vb::Screen.MousePointer = vb::vbDefault;
}

int32_t SaveMessageLogFile(const std::vector<LogItem>& log, const std::filesystem::path& file_name) {
  std::string text;
  for (const LogItem& item : log) {
    text += std::to_string(item.ImageIndex) + "," + item.Caption + "," + CommaText({item.DateTime}) + "\r\n";
  }
  vb::WriteTextFile(file_name, text, vb::TextEncoding::CP932);
  return 0;
}

std::string ComposeWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail,
                         bool to_message_list) {
  std::string text = GetWords4(w1, w2, w3, w4);
  // When the words yield no text the detail is dropped as well, so the result is empty and not a
  // lone bracket.
  if (!text.empty() && !detail.empty()) text = JoinWords(text, "( " + std::string(detail) + " )");
  if (to_message_list) DebugMessage(text);
  return text;
}

int32_t ShowMessageBox(std::string_view text, std::string_view caption, int32_t flags) {
  // MsgBox takes the flags before the caption, the reverse of this function's order.
  return vb::MsgBox(text, flags, caption);
}

bool AskMessage(std::string_view text, int32_t buttons, int32_t icon) {
  // The second button is the default, so a bare Enter picks Cancel in an OK/Cancel box and does
  // not confirm.
  const int32_t button = ShowMessageBox(text, GetWord(kWordConfirm), buttons + icon + vb::vbDefaultButton2);
  const std::string logged = std::string(text) + AnswerText(button);
  // The icon decides the kind of log line, and vbCritical also triggers the error hook through
  // LogError. Any other icon leaves the question unlogged. "Delete?" with vbQuestion answered by
  // OK logs "Delete? -> Ok" and returns true.
  switch (icon) {
    case vb::vbCritical: LogError(logged); break;
    case vb::vbExclamation: LogWarning(logged); break;
    case vb::vbQuestion: LogMessage(logged); break;
    default: break;
  }
  return button == vb::vbOK || button == vb::vbYes;
}

bool AskOkCancel(std::string_view text, int32_t icon) { return AskMessage(text, vb::vbOKCancel, icon); }

bool AskQuestion(std::string_view text, std::string_view detail, int32_t buttons) {
  return AskMessage(WithDetail(text, detail), buttons, vb::vbQuestion);
}

bool AskWarning(std::string_view text, std::string_view detail, int32_t buttons) {
  return AskMessage(WithDetail(text, detail), buttons, vb::vbExclamation);
}

bool AskOkCancelWarning(std::string_view text, std::string_view detail) {
  return AskMessage(WithDetail(text, detail), vb::vbOKCancel, vb::vbExclamation);
}

// Uses WithDetail, not ComposeWords: the detail stays even if the words are empty, and nothing
// goes to the message list.
bool AskWordsQuestion(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail) {
  return AskMessage(WithDetail(GetWords4(w1, w2, w3, w4), detail), vb::vbOKCancel, vb::vbQuestion);
}

bool AskWordsWarning(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail) {
  return AskMessage(WithDetail(GetWords4(w1, w2, w3, w4), detail), vb::vbOKCancel, vb::vbExclamation);
}

std::string InfoWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail) {
  std::string text = ComposeWords(w1, w2, w3, w4, detail, false);
  // Logged before the modal box, so the line is already in the log while the box is open.
  LogMessage(text);
  ShowMessageBox(text, GetWord(kWordConfirm), vb::vbOKOnly + vb::vbInformation);
  return text;
}

std::string InfoBox(std::string_view text, std::string_view detail) {
  std::string shown = WithDetail(text, detail);
  ShowMessageBox(shown, GetWord(kWordConfirm), vb::vbOKOnly + vb::vbInformation);
  return shown;
}

std::string ErrorWordsBox(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail) {
  // The true argument sends the text to the message list; no line is added to MessageLog here.
  std::string text = ComposeWords(w1, w2, w3, w4, detail, true);
  ShowMessageBox(text, GetWord(kWordCaution), vb::vbOKOnly + vb::vbCritical);
  return text;
}

std::string WarningWordsBox(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail) {
  // WarningWords has already written to both the message list and the log when the box opens.
  std::string text = WarningWords(w1, w2, w3, w4, detail);
  ShowMessageBox(text, GetWord(kWordCaution), vb::vbOKOnly + vb::vbExclamation);
  return text;
}

std::string WarningBox(std::string_view text, std::string_view detail) {
  std::string shown = WithDetail(text, detail);
  ShowMessageBox(shown, GetWord(kWordCaution), vb::vbOKOnly + vb::vbExclamation);
  return shown;
}

std::string LogWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail) {
  std::string text = ComposeWords(w1, w2, w3, w4, detail, false);
  LogMessage(text);
  return text;
}

std::string LogWord(int32_t w, std::string_view detail) { return LogWords(w, 0, 0, 0, detail); }

std::string ErrorWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail) {
  // The message list gets the text first, then LogError adds the line and runs the error hook.
  std::string text = ComposeWords(w1, w2, w3, w4, detail, true);
  LogError(text);
  return text;
}

std::string ErrorWord(int32_t w, std::string_view detail) { return ErrorWords(w, 0, 0, 0, detail); }

std::string WarningWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail) {
  std::string text = ComposeWords(w1, w2, w3, w4, detail, true);
  LogWarning(text);
  return text;
}

std::string WarningWord(int32_t w, std::string_view detail) { return WarningWords(w, 0, 0, 0, detail); }

std::string WarningDetail(std::string_view text, std::string_view detail) {
  std::string logged = WithDetail(text, detail);
  LogWarning(logged);
  return logged;
}

std::string WarningNumber(std::string_view text, int32_t number) {
  // The detail is never empty here, so zero shows too: "Rows" with 0 gives "Rows ( 0 )".
  return WarningDetail(text, std::to_string(number));
}

void Reset_Message_Log_State() {
  MessageLog.clear();
  LastSystemError = 0;
  LogClock = LogLocalNow;
  // The screen's pointer is what the cursor calls here set: a run that ended with the hourglass on
  // does not leave it for the next.
  SavedCursor = crDefault;
  vb::Screen.MousePointer = vb::vbDefault;
  log_changed = nullptr;
  error_hook = nullptr;
  message_list_box = nullptr;
  debug_list_box = nullptr;
  // Restarting at 1 cannot produce duplicate ids because the log was emptied above.
  next_log_id = 1;
}

}  // namespace nest
