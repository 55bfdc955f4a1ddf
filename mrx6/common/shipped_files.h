// Files the build ships beside the programs (the report template, the shape pictures of the opening
// form): each is used from the home folder, where it is copied the first time it is asked for, so that a
// shop can replace it with its own; a file already in the home folder is never overwritten.
#pragma once
#include <filesystem>

namespace mrx6 {

// The folder of the running program.
std::filesystem::path Program_Folder();

// The shipped file itself (`relative` below the shipped folder), where Shipped_File_At_Home looks for it;
// empty when none is shipped.
std::filesystem::path Shipped_File(const std::filesystem::path& relative);

// <home>/<relative>, copied there from the shipped folder when the home folder has none yet (its folders
// made as needed). The shipped folder is beside the running program (the build tree) or the shared folder
// of the installation (vb::Find_Shipped_File); for another program of the suite, that of MRX6 as
// vb::Suite_Program finds it. An empty path when the home folder has none and none is shipped, or the copy fails.
std::filesystem::path Shipped_File_At_Home(const std::filesystem::path& relative);

}  // namespace mrx6
