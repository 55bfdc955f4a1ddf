// Ruza's message log and its logged message boxes. Every unit of Ruza tells the user through these: a
// log of one line per event (newest on top, with its time and an image), a plain message list for detail
// texts, and boxes whose question and answer go into the log. The texts are built from the UI words, so
// a translated language file changes them all.
#pragma once
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {
class ListBox;
}

namespace nest {

// Image indexes of log lines.
constexpr int16_t kLogImageInformation = 2;
constexpr int16_t kLogImageWarning = 4;
constexpr int16_t kLogImageError = 5;

// One line of the log: its text, the one sub-item (the local date and time it was added) and its image.
struct LogItem {
  int32_t Id = 0;
  std::string Caption;
  std::string DateTime;
  int16_t ImageIndex = 0;
};

// The log, newest line first. The main window's log view shows these lines.
extern std::vector<LogItem> MessageLog;
// The code of the last system error; the start-up also sets 1 or 2 after a folder error and 0 once it
// has finished. Ruza writes its settings, layout and language files at exit only while it is 0.
extern int32_t LastSystemError;

using LogErrorHook = std::function<void(const LogItem&)>;
// The log view: `changed` runs after every change of the log (the view redraws it); `error_hook` runs
// with each new error line (the main window brings the log page to the front).
void SetMessageLogView(std::function<void()> changed, LogErrorHook error_hook);
void SetMessageListBox(vb::ListBox* list_box);
// Remembered only; nothing is written to it.
void SetDebugListBox(vb::ListBox* list_box);
// Back to no registrations (the main window's destruction).
void ClearMessageLogRegistrations();

// The clock of the time stamps (the local time by default).
extern std::function<std::tm()> LogClock;
// "yyyy/mm/dd hh:nn:ss", the date alone at exactly midnight.
std::string LogDateTimeText(const std::tm& t);

// Log lines.
int32_t AddMessageLog(std::string_view text, int16_t image);
void LogMessage(std::string_view text);
void LogMessageDetail(std::string_view text, std::string_view detail);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogSystemError(int32_t code);
// "アクション -> <caption>" with the action's image; returns the line so that an action that did nothing
// can remove it again.
int32_t LogActionExecute(std::string_view action_caption, int16_t action_image);
void DeleteMessageLog(int32_t id);
void ClearMessageLog();
void WarningAndDebug(std::string_view text);

// The message list: the text as its first line, selected.
void DebugMessage(std::string_view text);
// Trace texts are taken and discarded.
void TraceMessage(std::string_view text);

// The screen cursor around long actions. The cursor codes are those of the callers (the hourglass is -11,
// the default 0); one saved cursor, not a stack.
constexpr int16_t crDefault = 0;
constexpr int16_t crHourGlass = -11;
extern int16_t SavedCursor;
void BeginCursor(int16_t cursor);
void EndCursor();
void ResetCursor();

// Writes the log (newest first) to a text file in CP932 with CR LF: image index, caption and the time
// stamp as comma text. Returns 0.
int32_t SaveMessageLogFile(const std::vector<LogItem>& log, const std::filesystem::path& file_name);

// The UI words w1..w4 joined (word 0 is empty), with "( " + detail + " )" when both are not empty; also
// to the message list when `to_message_list`.
std::string ComposeWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail,
                         bool to_message_list);

// The application's standard box: flags are buttons + icon (+ 256 for the second button as default);
// returns the button pressed (1 OK, 2 Cancel, 6 Yes, 7 No).
int32_t ShowMessageBox(std::string_view text, std::string_view caption, int32_t flags);

// Questions, logged with their answer (" -> Ok", " -> YES", " -> Cancel", " -> NO"); true on OK or Yes.
bool AskMessage(std::string_view text, int32_t buttons, int32_t icon);
bool AskOkCancel(std::string_view text, int32_t icon);
bool AskQuestion(std::string_view text, std::string_view detail, int32_t buttons);
bool AskWarning(std::string_view text, std::string_view detail, int32_t buttons);
bool AskOkCancelWarning(std::string_view text, std::string_view detail);
bool AskWordsQuestion(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail);
bool AskWordsWarning(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail);

// Boxes that only tell; each returns its text.
std::string InfoWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail);
std::string InfoBox(std::string_view text, std::string_view detail);
std::string ErrorWordsBox(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail);
std::string WarningWordsBox(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail);
std::string WarningBox(std::string_view text, std::string_view detail);

// Log-only members; each returns its text.
std::string LogWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail);
std::string LogWord(int32_t w, std::string_view detail);
std::string ErrorWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail);
std::string ErrorWord(int32_t w, std::string_view detail);
std::string WarningWords(int32_t w1, int32_t w2, int32_t w3, int32_t w4, std::string_view detail);
std::string WarningWord(int32_t w, std::string_view detail);
std::string WarningDetail(std::string_view text, std::string_view detail);
std::string WarningNumber(std::string_view text, int32_t number);

void Reset_Message_Log_State();

}  // namespace nest
