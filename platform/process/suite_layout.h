// Where the suite's programs and read-only files are, wherever the suite is: in the build tree, where each
// program has a folder of its own (build/apps/<name>/<name>, the shipped files beside MRX6), or installed
// under a prefix the user chose (every program in <prefix>/bin, the shipped files in
// <prefix>/share/helmcam).
//
//   vb::Launch(vb::Suite_Program("ruza"), args);   // a LaunchError naming ruza when it is nowhere
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace vb {

// The running program's file, and its folder; empty when the system does not tell.
std::filesystem::path Own_Program();
std::filesystem::path Own_Program_Folder();

// A program of the suite, looked for in this order:
//   <own_folder>/<name>                  the installed suite, all programs side by side;
//   <own_folder>/../<name>/<name>        the build tree, one folder per program;
//   each folder of `search_path`         the PATH list, ':' between folders (empty entries skipped).
// Only an executable regular file counts. A program found nowhere is a LaunchError whose text names the
// program and the places looked in.
std::filesystem::path Find_Suite_Program(const std::string& name, const std::filesystem::path& own_folder,
                                         std::string_view search_path);
// The same from the running program's folder and the PATH of the environment.
std::filesystem::path Suite_Program(const std::string& name);

// A read-only file shipped with the suite (`relative` below the shipped folder): beside the program in
// the build tree, else in the shared folder of the installation (<own_folder>/../share/helmcam as
// installed). Empty when neither has it.
std::filesystem::path Find_Shipped_File(const std::filesystem::path& relative, const std::filesystem::path& own_folder);

}  // namespace vb
