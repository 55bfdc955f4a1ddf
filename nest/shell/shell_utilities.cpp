/*
 * Wraps program start, file and folder work, text conversion and zip packing, mostly so that a
 * failure comes back as a value: launch and copy exceptions are caught and turned into codes, and
 * the filesystem calls take an error_code. AnsiToBuffer is the exception and throws. CopyFileTo
 * carries both CopyFileToFolder and the copy step of RunBatch, while ForceFolder empties folders
 * through DeleteFolderFiles. The zip writer fills a temporary file and swaps it in only after the
 * archive has closed without error.
 */
#include "nest/shell/shell_utilities.h"

#include <zip.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/dialogs/dialog_host.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/process/launch.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace nest {

namespace fs = std::filesystem;

namespace {

// ＥＲＲＯＲ and five ideographic spaces.
constexpr std::string_view FullWidthFallback = "ＥＲＲＯＲ　　　　　";

// Where the file name begins: after the last folder separator of either kind (stored Windows paths
// come with "\").
std::size_t NameStart(std::string_view path) {
  // For "C:\NC.Data\N0001" the last separator is at 10, so the name starts at 11. A path without a
  // separator is all name and gives 0.
  const std::size_t sep = path.find_last_of("/\\");
  return sep == std::string_view::npos ? 0 : sep + 1;
}

}  // namespace

int32_t RunProgram(const fs::path& file, const std::vector<std::string>& parameters) {
  try {
    vb::Launch(file, parameters);
  } catch (const vb::LaunchError&) {
    return 2;
  }
  return 33;
}

bool CopyFileTo(const fs::path& source, const fs::path& target, std::error_code* error) {
  std::error_code ec;
  bool copied = false;
  if (!fs::is_regular_file(source, ec)) {
    // One code stands for a missing source, a folder and a path that cannot be examined.
    ec = std::make_error_code(std::errc::no_such_file_or_directory);
  } else {
    try {
      vb::Copy_File_Whole(source, target);
      copied = true;
    } catch (const vb::FileError& e) {
      // An error_code of value 0 reads as success, so a FileError that carries no code is passed
      // on as EIO.
      ec = std::error_code(e.Code() != 0 ? e.Code() : EIO, std::generic_category());
    }
  }
  if (error != nullptr) *error = ec;
  return copied && !ec;
}

bool CopyFileToFolder(const fs::path& source, const fs::path& folder, std::error_code* error) {
  return CopyFileTo(source, folder / source.filename(), error);
}

int32_t ForceFolder(const fs::path& path, bool clear) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    if (clear) DeleteFolderFiles(path, false);
    return 0;
  }
  fs::create_directories(path, ec);
  // The folder is looked up again because create_directories returns whether it made something,
  // not whether the folder is there.
  return !ec && fs::is_directory(path, ec) ? 0 : 1;
}

int32_t CreateFolder(const fs::path& path) { return ForceFolder(path, false); }

int32_t DeleteFolderFiles(const fs::path& path, bool remove_folder) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return 1;
  // The names are gathered before the first removal, because whether a directory_iterator notices
  // changes made during its walk is unspecified.
  std::vector<fs::path> files;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    // is_directory follows links, so a link to a folder stays along with the real sub-folders.
    if (!it->is_directory(ec)) files.push_back(it->path());
  }
  for (const fs::path& file : files) {
    // A read-only file goes too, as resetting its attributes let it.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove(file, ec);
  }
  if (remove_folder) fs::remove(path, ec);  // refused while a sub-folder remains, and that is no failure
  return 0;
}

fs::path FindExistingFolder(const fs::path& path) {
  std::error_code ec;
  fs::path folder = fs::absolute(path, ec).lexically_normal();
  while (!fs::is_directory(folder, ec) && folder.has_relative_path()) {
    // A path ending in a separator has an empty file name, and its parent_path drops only that
    // separator. "/a/b/" therefore needs two steps to reach "/a"; one would test the same folder
    // again.
    folder = folder.has_filename() ? folder.parent_path() : folder.parent_path().parent_path();
  }
  if (!folder.has_relative_path()) return folder.root_path();
  // Appending an empty name adds the trailing separator, and changes nothing where there is one.
  return folder / "";
}

std::string SelectFolder(const fs::path& path, std::string_view caption) {
  std::error_code ec;
  // The last part is cut off: "/out/Last" starts at "/out", but "/out/Last/" starts at
  // "/out/Last".
  const fs::path start = fs::absolute(path, ec).lexically_normal().parent_path();
  return vb::SelectFolder(caption, start.string()).value_or("");
}

std::string RemoveFileExt(std::string_view path) {
  const std::size_t dot = path.find_last_of('.');
  // A dot before the name belongs to a folder and is left alone. A dot that opens the name does
  // count, so "/a/.x" becomes "/a/".
  if (dot == std::string_view::npos || dot < NameStart(path)) return std::string(path);
  return std::string(path.substr(0, dot));
}

std::string ExtractFileBaseName(std::string_view path) { return RemoveFileExt(path.substr(NameStart(path))); }

std::string ToFullWidth(std::string_view text) {
  if (!text.empty()) {
    try {
      return vb::ToCP932(vb::ToWide(text));
    } catch (const helmcam::Error&) {
      // a character without a CP932 form: the fixed text below
    }
  }
  return vb::ToCP932(FullWidthFallback);
}

int32_t StrToIntDef0(std::string_view text) {
  // from_chars takes a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "12a" stops at the "a" and gives 0, as does 2147483648,
  // which overflows.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
  return value;
}

void AnsiToBuffer(std::span<char> buffer, std::string_view ansi_text) {
  // Checked before anything is written, so a refused text leaves the buffer as it was. Five
  // characters need six bytes.
  if (buffer.size() < ansi_text.size() + 1) {
    throw vb::RuntimeError("The buffer holds " + std::to_string(buffer.size()) + " bytes, the text and its end need " +
                           std::to_string(ansi_text.size() + 1));
  }
  std::memcpy(buffer.data(), ansi_text.data(), ansi_text.size());
  buffer[ansi_text.size()] = '\0';
}

void ClearMemoryRange(char* from, char* to) {
  // Without the comparison a reversed range would turn into a huge unsigned length.
  if (from < to) std::memset(from, 0, static_cast<std::size_t>(to - from));
}

int32_t T_FindWindowClass::RunBatch(std::vector<std::string>* log) {
  int32_t result = 0;
  for (const FileStep& step : lines_) {
    // A new code for each step, so that one failure is not reported again for the next.
    std::error_code ec;
    switch (step.kind) {
      case FileStep::Kind::RemoveFolder:
        fs::remove_all(step.path, ec);
        break;
      case FileStep::Kind::MakeFolder:
        fs::create_directories(step.path, ec);
        break;
      case FileStep::Kind::CopyFile:
        // A bare file name has no parent, and making a folder of empty name would be an error.
        if (!step.target.parent_path().empty()) fs::create_directories(step.target.parent_path(), ec);
        // Skipped when the folder could not be made, which keeps that reason for the log.
        if (!ec) CopyFileTo(step.path, step.target, &ec);
        break;
    }
    if (ec) {
      result = 1;
      if (log != nullptr) log->push_back(step.path.string() + ": " + ec.message());
    }
  }
  return result;
}

namespace {

// Reads up to three numbers separated by dots: "1.10.1" gives {1, 10, 1}. Parsing stops at the
// first thing that does not fit, and the parts not reached stay 0.
std::array<uint16_t, 3> LibraryVersion() {
  std::array<uint16_t, 3> parts{0, 0, 0};
  std::string_view text = zip_libzip_version();
  for (uint16_t& part : parts) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), part);
    if (ec != std::errc()) break;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (text.empty() || text.front() != '.') break;
    text.remove_prefix(1);
  }
  return parts;
}

// Drops the archive without writing it, which is what the early returns of Execute need.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

}  // namespace

uint16_t T_ZipClass::GetVersion() const {
  const auto v = LibraryVersion();
  return static_cast<uint16_t>(v[0] * 100 + v[1]);
}

uint16_t T_ZipClass::GetSubVersion() const { return LibraryVersion()[2]; }

int32_t T_ZipClass::Execute(const fs::path& archive, const fs::path& folder, std::string& output) {
  output.clear();
  std::error_code ec;
  const fs::path root = fs::absolute(folder, ec).lexically_normal();
  // A folder given with a trailing separator has an empty file name here; taking the parent
  // removes the separator, so that entry names can begin with the folder's own name.
  const fs::path base = root.has_filename() ? root : root.parent_path();
  if (!fs::is_directory(base, ec)) {
    output = "Folder not found: " + folder.string();
    return -1;
  }
  // Packed under the temporary beside the archive's name and swapped in once whole.
  const fs::path packing = vb::Temporary_Beside(archive);
  fs::remove(packing, ec);
  int error = 0;
  std::unique_ptr<zip_t, ZipCloser> zip(zip_open(packing.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
  if (!zip) {
    zip_error_t why;
    zip_error_init_with_code(&why, error);
    output = "Cannot create " + archive.string() + ": " + zip_error_strerror(&why);
    zip_error_fini(&why);
    return -1;
  }
  // Entries in a fixed order, so the same folder always packs the same way.
  std::vector<fs::path> entries;
  entries.push_back(base);
  for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back(it->path());
  }
  // The base stays first. A path sorts before the longer paths that begin with it, so each folder
  // precedes its contents.
  std::sort(entries.begin() + 1, entries.end());
  const fs::path top = base.parent_path();
  for (const fs::path& entry : entries) {
    const std::string name = entry.lexically_relative(top).generic_string();
    if (fs::is_directory(entry, ec)) {
      if (zip_dir_add(zip.get(), name.c_str(), ZIP_FL_ENC_UTF_8) < 0) break;
      continue;
    }
    zip_source_t* source = zip_source_file(zip.get(), entry.c_str(), 0, -1);
    if (source == nullptr || zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // The archive owns the source once zip_file_add succeeds; only after a failure is it still
      // ours to free.
      if (source != nullptr) zip_source_free(source);
      break;
    }
    output += "Compressing  " + name + "\n";
  }
  // A break in the loop leaves its error in the archive, so this is tested before closing. libzip
  // reads the source files during zip_close, which means an unreadable file may show up only
  // there. A failed close leaves the archive open, and ZipCloser then discards it.
  const bool failed = zip_get_error(zip.get())->zip_err != ZIP_ER_OK;
  if (failed || zip_close(zip.get()) != 0) {
    output += std::string("Cannot write ") + archive.string() + ": " + zip_strerror(zip.get()) + "\n";
    fs::remove(packing, ec);
    return -1;
  }
  (void)zip.release();  // closed and freed by zip_close
  try {
    vb::Swap_Into_Place(packing, archive);
  } catch (const vb::FileError& e) {
    output += std::string(e.what()) + "\n";
    return -1;
  }
  output += "Everything is Ok\n";
  return 0;
}

}  // namespace nest
