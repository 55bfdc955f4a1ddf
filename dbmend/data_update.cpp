#include "dbmend/data_update.h"

#include <unistd.h>

#include <regex>
#include <system_error>
#include <vector>

#include "dbmend/data_steps.h"
#include "dbmend/error_words.h"
#include "dbmend/tenkai_steps.h"
#include "mrx6/common/data_folders.h"
#include "platform/db/db_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/process/launch.h"
#include "platform/text/error.h"

namespace dbmend {

namespace fs = std::filesystem;

fs::path Backup_Path(const fs::path& file, int16_t version) {
  const std::string base = file.filename().string() + ".v" + std::to_string(version);
  fs::path path = file.parent_path() / (base + ".bak");
  for (int n = 2; fs::exists(path); ++n) path = file.parent_path() / (base + "." + std::to_string(n) + ".bak");
  return path;
}

void Backup_Leftovers_Clear(const fs::path& folder) {
  static const std::regex half_made(R"(.+\.v[0-9]+(\.[0-9]+)?\.bak\.new)");
  std::error_code ec;
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && std::regex_match(it->path().filename().string(), half_made)) leftovers.push_back(it->path());
  }
  for (const fs::path& leftover : leftovers) fs::remove(leftover, ec);
}

bool MRX6_Running(const fs::path& folder, vb::InstanceLock& hold) {
  const fs::path lock = vb::HomeFolder() / "MRX6.lock";
  if (fs::exists(lock)) {
    vb::InstanceLock probe;
    if (!probe.Acquire(lock)) return true;
  }
  // An MRX6 of another home (another user, another HELMCAM_HOME) that has the folder open holds its lock.
  const fs::path folder_lock = mrx6::Data_Folder_Lock_Path(folder);
  if (!fs::exists(folder_lock)) return false;  // no MRX6 has opened the folder
  try {
    if (hold.Acquire(folder_lock)) return false;
  } catch (const helmcam::Error&) {
    return false;  // a lock that cannot even be opened: the update's own writes will say why
  }
  // Held: by Dbmend itself (its window holds the data folder it has chosen), or by an MRX6.
  return vb::InstanceLock::HolderPid(folder_lock) != ::getpid();
}

Update_Result DataDB_Update(db::Connection& con, const fs::path& file, int16_t stored, const Update_Watch& watch) {
  return Run_Update(con, file, stored, Data_Ver_New, Data_Steps(), watch);
}

Update_Result TenkaiDB_Update(db::Connection& con, const fs::path& file, int16_t stored, const Update_Watch& watch) {
  return Run_Update(con, file, stored, Tenkai_Ver_New, Tenkai_Steps(), watch);
}

Update_Result Run_Update(db::Connection& con, const fs::path& file, int16_t stored, int16_t newest,
                         std::span<const Data_Step> steps, const Update_Watch& watch) {
  Update_Result result;
  result.version = stored;
  if (stored >= newest) {
    result.ok = true;
    return result;
  }
  vb::InstanceLock folder_lock;
  if (MRX6_Running(file.parent_path(), folder_lock)) {
    result.message = "MRX6 を終了してから実行してください。";
    return result;
  }
  // The file as it was, to go back to: written whole before anything changes, or nothing runs. The copy
  // is made under a temporary name, flushed and only then named, so a copy cut off (a kill, a power cut)
  // never stands under the backup's name; what such a copy left is cleared here first.
  const fs::path backup = Backup_Path(file, stored);
  const fs::path building = vb::Temporary_Beside(backup);
  std::error_code ec;
  fs::remove(building, ec);
  try {
    con.Execute("VACUUM INTO ?", {building.string()});
    vb::Swap_Into_Place(building, backup);
  } catch (const helmcam::Error& e) {
    fs::remove(building, ec);
    result.message = "バックアップを作成できません: " + Error_Words(e, backup);
    return result;
  }
  result.backup = backup;
  for (const Data_Step& step : steps) {
    if (stored > step.k) continue;
    int changes = 0;
    try {
      db::Transaction tr(con);
      Step_Db db(con);
      if (watch.before_step) watch.before_step(step.k, db);
      step.run(db);
      con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = ?", {static_cast<double>(step.k + 1)});
      tr.Commit();
      db.Write_Notes(file);
      changes = db.Changes();
    } catch (const helmcam::Error& e) {
      result.failed_step = step.k;
      // A step's own refusal says what it lacks in its words; the database's error by its file and cause.
      result.message = Error_Words(e, file);
      return result;
    }
    result.version = static_cast<int16_t>(step.k + 1);
    if (watch.after_step) watch.after_step(step.k, changes);
  }
  result.ok = true;
  return result;
}

}  // namespace dbmend
