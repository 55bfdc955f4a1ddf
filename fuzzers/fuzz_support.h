// What every fuzz target shares: a work folder of its own process to put the input in as a file, a dialog
// host that answers every box, and the one rule every reader keeps on any input: it returns, or it raises
// the suite's error with a message that names the file it was reading. Anything else (another exception,
// a crash, a sanitizer report) is a finding.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "platform/dialogs/dialog_host.h"
#include "platform/files/test_template.h"
#include "platform/text/error.h"

namespace helmcam::fuzz {

inline std::filesystem::path Work_Folder_Of_Process() {
  return std::filesystem::temp_directory_path() / ("helmcam-fuzz-" + std::to_string(::getpid()));
}

// A folder of this process, made empty on first use and removed when the process ends (and, should it be
// killed, by a later run once the process is gone); HELMCAM_HOME points to it, so a reader that looks for its settings in the home folder finds this one.
inline const std::filesystem::path& Work_Folder() {
  static const std::filesystem::path folder = [] {
    vb::testing::Remove_Folders_Of_Ended_Processes("helmcam-fuzz-");
    std::filesystem::path p = Work_Folder_Of_Process();
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    ::setenv("HELMCAM_HOME", p.c_str(), 1);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Work_Folder_Of_Process(), ignored);
    });
    return p;
  }();
  return folder;
}

// Where the seed files of the targets stand in the source tree (the targets' own sample files).
inline std::filesystem::path Source_Folder() { return HELMCAM_FUZZ_SOURCE_DIR; }

// The input as the file `name` (a path under the work folder), replacing what was there.
inline std::filesystem::path Put_Input(const std::filesystem::path& name, const uint8_t* data, std::size_t size) {
  const std::filesystem::path path = Work_Folder() / name;
  std::filesystem::create_directories(path.parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

// Runs `read`; the suite's error is a fair answer to a bad file only when its message names the file.
// Only for a reader whose caller catches the suite's error and tells it (a file chosen in a dialog, an
// import): what nothing catches reaches the program's event loop, and Read_At_Event_Top is the rule there.
template <class Read>
void Read_Or_Named_Error(const std::filesystem::path& file, Read&& read) {
  try {
    read();
  } catch (const helmcam::Error& e) {
    const std::string what = e.what();
    if (what.find(file.filename().string()) == std::string::npos) {
      std::fprintf(stderr, "error without the file's name (%s): %s\n", file.filename().c_str(), what.c_str());
      std::abort();
    }
  }
}

// Runs `read` as a program runs a reader that nothing above catches: Ruza's hand-over at its first idle
// moment, Glimmark's item at its start. Any error escaping it would escape to the program's event loop,
// which ends the program with no word, so every one is a finding, however well it names the file: such a
// reader answers a bad file with its own refusal and returns.
template <class Read>
void Read_At_Event_Top(const std::filesystem::path& file, Read&& read) {
  try {
    read();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "an error would escape to the event loop (%s): %s\n", file.filename().c_str(), e.what());
    std::abort();
  }
}

// Answers every message box with its first button and cancels every file dialog: a reader that asks the
// user about a bad file gets on with it.
class Answering_Dialogs : public vb::DialogHost {
 public:
  int ShowMessage(const std::string&, int buttons, const std::string&) override {
    switch (buttons & 7) {
      case 2: return 3;  // Abort/Retry/Ignore: Abort
      case 3: return 6;  // Yes/No/Cancel: Yes
      case 4: return 6;  // Yes/No: Yes
      case 5: return 4;  // Retry/Cancel: Retry
      default: return 1; // OK, OK/Cancel: OK
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
};

inline void Answer_Every_Dialog() {
  static Answering_Dialogs host;
  vb::SetDialogHost(&host);
}

}  // namespace helmcam::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

// A target whose seeds the suite's own writers make defines this; `<target> --make-seeds=<folder>` (the
// fuzzer or its replay) writes them into the folder and ends. The seed corpus of the source tree is made so.
extern "C" __attribute__((weak)) void HelmcamFuzzMakeSeeds(const char* folder);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) {
    const std::string_view arg = (*argv)[i];
    if (!arg.starts_with("--make-seeds=")) continue;
    if (HelmcamFuzzMakeSeeds == nullptr) {
      std::fprintf(stderr, "this target makes no seeds of its own\n");
      std::exit(1);
    }
    const std::string folder(arg.substr(13));
    std::filesystem::create_directories(folder);
    HelmcamFuzzMakeSeeds(folder.c_str());
    std::exit(0);
  }
  return 0;
}
