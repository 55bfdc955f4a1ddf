// Brings an open Data.mdb or 展開Data.mdb up to the newest data version, safely: a copy of the file is made before the first
// step writes, each step runs with the raised version in one transaction, and a step that fails is rolled
// back whole, the steps before it staying done. A rerun goes on from the step that failed.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/db/connection.h"
#include "platform/process/launch.h"

namespace dbmend {

struct Update_Result {
  bool ok = false;
  int16_t version = 0;      // the data version the file holds afterwards
  int16_t failed_step = 0;  // the step that failed, 0 when none did
  std::string message;      // why it failed
  std::filesystem::path backup;  // the copy made before the first step; empty when none was needed
};

// Hooks for the tests of the update: a step about to run (with the changes it may make), and a step done
// (with the number of changes it made; its Step_Db is gone by then).
struct Update_Watch {
  std::function<void(int16_t k, class Step_Db&)> before_step;
  std::function<void(int16_t k, int changes)> after_step;
};

// The copy of `file` made before an update from `version`: <file>.v<version>.bak beside it, or
// <file>.v<version>.<n>.bak when that name is taken.
std::filesystem::path Backup_Path(const std::filesystem::path& file, int16_t version);
// The backup copies a cut-off update left half made in `folder` (<file>.v<version>[.<n>].bak.new): a
// name only Dbmend's backup takes. Nothing else in the folder is touched.
void Backup_Leftovers_Clear(const std::filesystem::path& folder);

// True while an MRX6 runs for this home folder (it holds its single-instance lock), or while any MRX6,
// whatever its home, holds the folder `folder` (the folder's own MRX6.lock, taken when it opens the
// folder's database). Otherwise `hold` takes the folder's lock, so that no MRX6 opens the folder while
// it is updated.
bool MRX6_Running(const std::filesystem::path& folder, vb::InstanceLock& hold);

// Runs the steps whose gate `stored` passes on `con` (the open file `file`). A file at the newest version
// or above runs nothing and is never lowered. Refused when MRX6 runs or the copy cannot be made.
Update_Result DataDB_Update(db::Connection& con, const std::filesystem::path& file, int16_t stored,
                            const Update_Watch& watch = {});
// The same for a 展開Data.mdb, up to 22.
Update_Result TenkaiDB_Update(db::Connection& con, const std::filesystem::path& file, int16_t stored,
                              const Update_Watch& watch = {});

struct Data_Step;
// Runs the steps of `steps` whose gate `stored` passes, each raising the version to its number + 1, and
// leaves a file at `newest` or above as it is.
Update_Result Run_Update(db::Connection& con, const std::filesystem::path& file, int16_t stored, int16_t newest,
                         std::span<const Data_Step> steps, const Update_Watch& watch);

}  // namespace dbmend
