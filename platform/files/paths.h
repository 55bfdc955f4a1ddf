// Folders and paths of the suite, and the file-system operations the program's VB-style code calls
// through the run time and its file-system object (existence tests, Kill, MkDir, FileCopy).
#pragma once
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace vb {

// The suite's home folder (the program folder of a Windows installation): $HELMCAM_HOME when set and not
// empty, else ~/.local/share/helmcam. Created, with its parents, when missing; a FileError when that fails.
std::filesystem::path HomeFolder();

// The user's documents folder: the XDG documents folder that the user's user-dirs.dirs names (under
// $XDG_CONFIG_HOME, else ~/.config), else ~/Documents. Not created; it may not exist.
std::filesystem::path Documents_Folder();

// `base` followed by each part in turn ("Data", "Main" -> base/Data/Main).
std::filesystem::path JoinPath(const std::filesystem::path& base, std::initializer_list<std::string_view> parts);

// True when a folder (a file) stands at the path, whatever its permissions or whether it is hidden.
bool Dir_Exists(const std::filesystem::path& path);
bool File_Exists(const std::filesystem::path& path);

// Deletes a file; a missing file or a folder is a FileError ("File not found"), as Kill raised.
void Kill(const std::filesystem::path& path);
// Creates one folder; an existing path or a missing parent is a FileError, as MkDir raised.
void MkDir(const std::filesystem::path& path);
// Creates the folder and any missing parents; an existing folder is fine.
void MkDirs(const std::filesystem::path& path);
// Copies a file over any existing destination file: copied beside it, flushed and swapped in
// (Copy_File_Whole), so the destination is the old file or the whole copy, never a part.
void FileCopy(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace vb
