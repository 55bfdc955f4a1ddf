// The program folders an NC run starts anew. Emptying a folder and then writing its programs one by one
// would leave, at a kill or a power cut in between, a folder where a program of the run before is gone
// and its successor not yet there. So a folder the run starts anew is built beside the old one instead
// (".<folder>.~run", in the same NC data folder), holding the files the run keeps from the old one and
// then every file the run writes there; when the run ends, each built folder changes places with its old
// one in one step and the old one goes. A kill leaves the old folder as it was; what it left beside is
// cleared when the next run starts that folder anew.
#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace nest {

struct NCRunFolders {
  // The folders being built this run: (the folder's own path, the folder built beside it).
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> Built;
  // Runs open (a sheet list's run holds the runs of its sheets); the folders go in when the last ends.
  int Open = 0;
};
extern NCRunFolders NC_Run_Folders;
void Reset_NC_Run_Folders_State();

// The folder built beside `folder` for a run, and the name a run's leftover there has.
std::filesystem::path Run_Folder_Beside(const std::filesystem::path& folder);

// Starts `folder` anew for this run: a leftover of a killed run beside it is cleared, the folder is built
// beside it with the files of `kept` copied over from the old one, and the run's files written into the
// folder go there (Written_At). A folder started twice in one run starts again from the old one. True
// on failure (the cause in `why`); the old folder is then as it was. A folder that is not there is not
// started (false): the run's files then fail to be written into it, and say so.
bool Start_Run_Folder(const std::filesystem::path& folder, std::span<const char* const> kept, std::string* why);

// Starts `folder` anew for this run as Start_Run_Folder does, keeping every file in it (a folder of
// copies, which the run adds to).
bool Start_Run_Folder_Keeping_All(const std::filesystem::path& folder, std::string* why);
// Whether this run builds `folder` beside its old one.
bool Run_Folder_Built(const std::filesystem::path& folder);

// What killed runs left in the folders of program folders `parents` (the machines' NC data folders,
// NCTempSave): each ".<n>.~run" beside a numbered folder (its shop's sub-folders go back into the
// folder), and the files a swap builds beside a name ("<name>.new", ".~save.<name>.*") in the numbered
// folders. Folders that are not there are passed over; nothing else is touched.
void Clear_Run_Leftovers(const std::vector<std::filesystem::path>& parents);

// The files a swap builds beside a name ("<name>.new", ".~save.<name>.*") that stand in `folder`
// (not below it), for a folder only Ruza writes.
void Clear_Swap_Temporaries(const std::filesystem::path& folder);

// Where this run writes the file that takes the name `file`: inside the folder built for its folder while
// the run builds one, else the name itself.
std::filesystem::path Written_At(const std::filesystem::path& file);

// Puts every built folder in its place. Where the file system cannot exchange two folders in one step,
// each new file is renamed over its old one and the old files the run did not write again go after, so
// that no program name stands empty. The folders that could not be put in place, one "path : cause"
// a line; empty when all went in.
std::string Put_Run_Folders_In_Place();

// One NC run: opened around a sheet's program and around a sheet list's run of sheets; the folders it
// built go in when the outermost closes, whether the run ended well or not (the sheets it made name
// their programs there). A failure to put them in is logged.
class NCRunScope {
 public:
  NCRunScope();
  ~NCRunScope();
  NCRunScope(const NCRunScope&) = delete;
  NCRunScope& operator=(const NCRunScope&) = delete;
};

}  // namespace nest
