// MRX6 as main() starts it (Install_MRX6 on the new databases a fresh machine makes, the menu's start-up,
// a small shop's data), for work that is then killed at every point of its writing: the parts of the home
// folder that work changes are kept once and put back before each kill. Killed<Fixture> gives the same to
// a fixture of the program's tests built on ProgramTest (the transfer form's job, ...). Header only, for
// the kill tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/program/program_fixture.h"
#include "platform/files/text_file.h"

namespace helmcam::kill::testing {

namespace fs = std::filesystem;

template <typename Fixture>
class Killed : public Fixture {
 protected:
  using Fixture::home;
  void SetUp() override {
    Fixture::SetUp();
    kept = home.parent_path() / (home.filename().string() + ".kept");
    fs::remove_all(kept);
  }
  void TearDown() override {
    Fixture::TearDown();
    std::error_code ec;
    fs::remove_all(kept, ec);
  }

  // The program's databases closed, so that the killed child opens its own and nothing of the parent's
  // is written twice; the child closes what it opened before it ends.
  static void Close_Databases() {
    mrx6::Data_Con.Close();
    mrx6::Data3D_Con.Close();
  }
  static fs::path Data_File() { return fs::path(mrx6::Data_Folder) / "Data.mdb"; }

  // Keeps the files and folders of the home folder at `parts` (relative to it) as they are now.
  void Keep(std::vector<fs::path> parts) {
    kept_parts = std::move(parts);
    fs::remove_all(kept);
    for (const fs::path& part : kept_parts) {
      if (!fs::exists(home / part)) continue;
      fs::create_directories((kept / part).parent_path());
      fs::copy(home / part, kept / part, fs::copy_options::recursive);
    }
  }
  // Keeps the whole home folder: every file and folder in it now, and Back_To_Kept removes what else the
  // work made there.
  void Keep_Home() {
    std::vector<fs::path> parts;
    for (const auto& entry : fs::directory_iterator(home)) parts.push_back(entry.path().filename());
    Keep(std::move(parts));
    whole_home = true;
  }
  // Puts the kept parts back as they were kept: what the killed work made there goes, what it removed
  // comes back; a database's journal left by the kill goes with its file.
  void Back_To_Kept() const {
    if (whole_home) {
      for (const auto& entry : fs::directory_iterator(home)) {
        if (std::find(kept_parts.begin(), kept_parts.end(), entry.path().filename()) == kept_parts.end())
          fs::remove_all(entry.path());
      }
    }
    for (const fs::path& part : kept_parts) {
      fs::remove_all(home / part);
      for (const char* journal : {"-journal", "-wal", "-shm"}) fs::remove(home / (part.string() + journal));
      if (!fs::exists(kept / part)) continue;
      fs::copy(kept / part, home / part, fs::copy_options::recursive);
    }
  }

  fs::path kept;
  std::vector<fs::path> kept_parts;
  bool whole_home = false;
};

// True for a temporary the programs build beside a name before they swap it in: "<name>.new", a
// workbook's ".~save.<name>.XXXXXX", everything in a program folder Ruza builds beside its old one
// (".<folder>.~run"), and the hand-over's note of the folder it is filling (NESTData/Making.dat).
// `relative` is the path below the folder the files are read from.
inline bool Is_Temporary(const fs::path& relative) {
  const std::string name = relative.filename().string();
  if (name.ends_with(".new") || name.starts_with(".~save.")) return true;
  if (name == "Making.dat" && relative.parent_path().filename() == "NESTData") return true;
  for (const fs::path& part : relative) {
    const std::string p = part.string();
    if (p.size() > 1 && p[0] == '.' && p.ends_with(".~run")) return true;
  }
  return false;
}

// The temporaries (Is_Temporary) that stand under `folder`, one path a line; empty when none.
inline std::string Temporaries_Of(const fs::path& folder) {
  std::string found;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (Is_Temporary(fs::relative(entry.path(), folder))) found += entry.path().string() + "\n";
  return found;
}

// Every file under `folder` that Files_Of reads, by its path relative to it: the databases (read through
// SQLite by the tests, never byte for byte), their journals and the temporaries a swap builds beside a name
// (Is_Temporary) are left out.
inline std::vector<fs::path> Names_Of(const fs::path& folder) {
  std::vector<fs::path> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (Is_Temporary(fs::relative(entry.path(), folder)) || name.ends_with(".mdb") || name.ends_with("-journal") ||
        name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with(".lock"))
      continue;
    names.push_back(fs::relative(entry.path(), folder));
  }
  return names;
}

// Every file under `folder` by its path relative to it (Names_Of), with its bytes.
inline std::map<fs::path, std::string> Files_Of(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const fs::path& name : Names_Of(folder)) files.emplace(name, vb::ReadFileBytes(folder / name));
  return files;
}

// Puts the files back under `folder` as `files` holds them (Files_Of), and takes away the other files of
// that kind and the temporaries that stand there: the test's own state between the kills, quick, nothing
// flushed.
inline void Put_Back(const fs::path& folder, const std::map<fs::path, std::string>& files) {
  std::vector<fs::path> temporaries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (Is_Temporary(fs::relative(entry.path(), folder))) temporaries.push_back(entry.path());
  for (const fs::path& t : temporaries) fs::remove_all(t);
  for (const fs::path& name : Names_Of(folder))
    if (!files.count(name)) fs::remove(folder / name);
  for (const auto& [name, bytes] : files) {
    fs::create_directories((folder / name).parent_path());
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

// The files as a kill left them, against those before the work and after it: each is the old file or the
// new one whole, or not there where the work made or removed it; a file both before and after the work
// is never missing. What is not so, one line a file; empty when all are.
inline std::string Neither_Old_Nor_New(const std::map<fs::path, std::string>& before,
                                       const std::map<fs::path, std::string>& after,
                                       const std::map<fs::path, std::string>& now) {
  std::set<fs::path> names;
  for (const auto* files : {&before, &after, &now})
    for (const auto& [name, bytes] : *files) names.insert(name);
  std::string bad;
  for (const fs::path& name : names) {
    const auto b = before.find(name), a = after.find(name), n = now.find(name);
    const bool was = b != before.end(), will = a != after.end();
    bool ok = false;
    if (n == now.end()) ok = !was || !will;
    if (n != now.end()) ok = (was && n->second == b->second) || (will && n->second == a->second);
    if (!ok) {
      bad += name.string() + ": " + (n == now.end() ? std::string("missing") : std::to_string(n->second.size()) + " bytes") +
             " (before " + (was ? std::to_string(b->second.size()) : std::string("none")) + ", after " +
             (will ? std::to_string(a->second.size()) : std::string("none")) + ")\n";
    }
  }
  return bad;
}

class KilledProgramTest : public Killed<mrx6::testing::ProgramTest> {};

}  // namespace helmcam::kill::testing
