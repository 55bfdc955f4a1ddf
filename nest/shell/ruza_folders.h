// Ruza's folders. The program folder of a Windows installation is the suite's home folder here; Ruza's own
// work folder lies below it. Every Ruza unit builds its paths from these.
#pragma once
#include <filesystem>
#include <string_view>

namespace nest {

// The suite's home folder (the program folder of a Windows installation).
extern std::filesystem::path AppFolder;
// AppFolder/Ruza: the settings files, Ruza.ini, Ruza.lng and Ruza.mdb.
extern std::filesystem::path NestFolder;

// Sets AppFolder to the home folder and NestFolder below it (the folders are not created here).
void SetRuzaFolders(const std::filesystem::path& app_folder);

// A folder as it was written on Windows (in shops' settings, NestPath.dat or Ruza's own fixed texts), on
// this system. A path with a drive ("C:\MRX\Data") or a network share ("\\server\share\x") lies under the
// home folder without its drive or server (<home>/MRX/Data, <home>/share/x); the suite's own folder of
// a Windows installation ("C:\Program Files\BRENMORE\MRX6\") is the home folder itself; a text without
// a root lies under AppFolder (the home folder before start-up has set it). Backslashes and slashes both
// separate folders, and ".." never leads out of the home folder. A path with a root of this system stays
// where it is. A trailing separator is dropped.
std::filesystem::path MapStoredFolder(std::string_view text);
// True when the text names a folder from a root: a drive letter, a network share or "/".
bool HasFolderRoot(std::string_view text);

void Reset_Ruza_Folders_State();

}  // namespace nest
