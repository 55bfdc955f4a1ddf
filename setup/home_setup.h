// The first-run set-up of a user's home folder (the folder every program keeps its databases, hand-over
// folders and settings in): the folders a first job needs, and a copy of every read-only resource of the
// installation that the home lacks. Each step is logged in <home>/Setuplog.txt; a step that fails stops
// the program before it uses a half-made home.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/error.h"

namespace setup {

// A step of the set-up failed; the text names the path and the system's reason (a full disk, a folder
// that may not be written) in the user's language, and the NG line is in the log when the home folder
// could take it.
class SetupError : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// The home folder's path, made nowhere: $HELMCAM_HOME when set and not empty, else
// ~/.local/share/helmcam.
std::filesystem::path Home_Folder_Path();

// The installation's shared folder as seen from the running program: <program folder>/../share/helmcam.
std::filesystem::path Shared_Resources_Folder();

// Makes `home` and in it Data/Main, TenkaiData/Main, NESTData and src/ﾏｽﾀ where missing, then copies each
// file below `shared` that the home lacks (a missing `shared` copies nothing; the starting databases
// stay out, the program copies them where it makes a database). A file of the home is
// never replaced. Appends "OK : Folder Crate : <folder>" for each folder made and
// "OK : Folder Copy : <shared> <home>" when files were copied, with CR LF, to <home>/Setuplog.txt; a step
// that fails appends its NG line instead and throws a SetupError naming the path.
void Home_Setup(const std::filesystem::path& home, const std::filesystem::path& shared);

// Appends the lines to <home>/Setuplog.txt, each ending in CR LF. False when the log cannot be written
// (the system's reason in `error` when given); the log is then as it was, never made empty.
bool Append_Setup_Log(const std::filesystem::path& home, const std::vector<std::string>& lines, int* error = nullptr);

// The same for the running program: Home_Folder_Path() and Shared_Resources_Folder().
void Home_Setup();

}  // namespace setup
