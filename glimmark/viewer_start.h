// The start of the viewer and the one-viewer rule. A new viewer that finds another running asks it to
// close (it closes as by 終了, saving its settings) and takes its place once it has gone; one that does
// not go within the wait is ended by the process id it wrote into the lock file. Two viewers never stay
// open: when even that fails the new one gives up.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace glimmark {

// The lock file of the running viewer in the home folder; its local socket carries the close request.
std::filesystem::path Viewer_Instance_File();

// How long a new viewer waits for the old one after asking it to close, and after ending it.
inline constexpr std::chrono::milliseconds kCloseWait{10000};
inline constexpr std::chrono::milliseconds kEndWait{5000};

// Takes the one-viewer lock, replacing a running viewer, and listens for the close request of a later
// one. False (with the reason in Startup_Log) when the old viewer could not be replaced.
bool Settle_Viewer_Instance();
void Release_Viewer_Instance();
// Whether a later viewer asked this one to close since the last look (waiting up to `wait_ms`).
bool Close_Requested(int wait_ms);
// The descriptor that becomes readable when a request waits (for an event loop); -1 when none.
int Viewer_Instance_Descriptor();

// Log lines of the start made before the main window exists; the window takes them into its log.
extern std::vector<std::string> Startup_Log;
// The program file's full path, as the log shows it.
extern std::string Viewer_Executable;

// The viewer without a screen: the forms model alone, every log line and message box written to standard
// output ("LOG <line>", "BOX <title>: <text> -> <answer>"), "RUNNING <pid>" once the one-shot start ran
// and "ENDED <pid>" last, until a later viewer or SIGTERM asks it to close. Returns the exit status: 1
// when an older viewer could not be replaced, else 0.
int Run_Glimmark_Headless(const std::vector<std::string>& params, const std::string& executable);

void Reset_Viewer_Start_State();

}  // namespace glimmark
