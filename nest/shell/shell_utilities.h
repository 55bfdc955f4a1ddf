// Small program-wide services of Ruza: starting programs, copying files, making and emptying folders,
// path and text helpers, the float conversion of the NC set-up file, the version text, and the two
// helpers of the support report (a list of file operations run in turn, and the zip archive writer).
// Procedures that can fail return 0 for success and 1 for failure and show nothing: the caller tells
// the user.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace nest {

// Starts the program with its arguments (an argument list: no shell sees them). Above 32 when it
// started, as the system's own "open" reported; 2 when it could not be started.
int32_t RunProgram(const std::filesystem::path& file, const std::vector<std::string>& parameters);

// Copies the file, replacing a file of the target's name. False when it failed; `error` (when given)
// then tells why.
bool CopyFileTo(const std::filesystem::path& source, const std::filesystem::path& target,
                std::error_code* error = nullptr);
// CopyFileTo into the folder under the source's own file name.
bool CopyFileToFolder(const std::filesystem::path& source, const std::filesystem::path& folder,
                      std::error_code* error = nullptr);

// An existing folder: 0, its files deleted first when `clear` is set. A missing one is made with its
// missing parents: 0, or 1 when it could not be made.
int32_t ForceFolder(const std::filesystem::path& path, bool clear);
int32_t CreateFolder(const std::filesystem::path& path);
// Deletes every file of the folder (its sub-folders stay) and then, when `remove_folder` is set, the
// folder itself when it is empty. 1 when the folder does not exist, else 0.
int32_t DeleteFolderFiles(const std::filesystem::path& path, bool remove_folder);
// The nearest existing folder at or above the path (made absolute), with a trailing separator; the
// root when nothing above exists.
std::filesystem::path FindExistingFolder(const std::filesystem::path& path);
// The folder the user picks, starting at the folder of the path; empty when the user cancels.
std::string SelectFolder(const std::filesystem::path& path, std::string_view caption);

// The path without its extension: the last "." after the last folder separator and what follows.
std::string RemoveFileExt(std::string_view path);
// The file name of the path without folder and extension.
std::string ExtractFileBaseName(std::string_view path);
// The text in full-width characters (ASCII letters, digits, signs and half-width katakana become their
// wide forms) as CP932 bytes; "ＥＲＲＯＲ　　　　　" in CP932 when the text is empty or will not map.
std::string ToFullWidth(std::string_view text);
// The text as a whole number; 0 for the empty text and for text that is not one. Never raises.
int32_t StrToIntDef0(std::string_view text);
// The bytes of the text followed by one zero byte; a buffer shorter than that is an error.
void AnsiToBuffer(std::span<char> buffer, std::string_view ansi_text);
// Zeroes the bytes from `from` up to, not including, `to`.
void ClearMemoryRange(char* from, char* to);

// The suite's version ("3.11.9.0"); with `version_only` not set, the product name (none), a blank and
// the version.
std::string GetVersionText(bool version_only);

// What the support report does to gather its files: each step a file operation run in this process.
struct FileStep {
  enum class Kind {
    RemoveFolder,  // the folder and everything in it; a missing folder is nothing to do
    MakeFolder,    // the folder and its missing parents
    CopyFile,      // source to target, replacing it; the target's folder is made when missing
  };
  Kind kind;
  std::filesystem::path path;    // the folder, or the source file
  std::filesystem::path target;  // CopyFile only
};

// The batch runner of the support report: a list of file steps, run in order by RunBatch.
class T_FindWindowClass {
 public:
  void Clear() { lines_.clear(); }
  void AddLine(FileStep step) { lines_.push_back(std::move(step)); }
  // The list itself: other code appends its own steps (the DXF reader its copies of the files read).
  std::vector<FileStep>& GetLines() { return lines_; }
  // Runs every step, going on past a step that fails as a batch file did; 0 when all succeeded, else 1.
  // `log` (when given) receives one line per failed step naming the path and the reason.
  int32_t RunBatch(std::vector<std::string>* log = nullptr);

 private:
  std::vector<FileStep> lines_;
};

// The archive writer of the support report: packs a folder into a zip archive.
class T_ZipClass {
 public:
  // The archive library's version as major * 100 + minor, and its patch level.
  uint16_t GetVersion() const;
  uint16_t GetSubVersion() const;
  // Writes the archive (replacing a file of that name) holding the folder under its own name and
  // everything below it. 0 on success, -1 when the folder is missing or the archive cannot be written;
  // `output` lists what was packed, or tells what failed.
  int32_t Execute(const std::filesystem::path& archive, const std::filesystem::path& folder, std::string& output);
};

}  // namespace nest
