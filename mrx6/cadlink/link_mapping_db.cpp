#include "mrx6/cadlink/link_mapping_db.h"

#include <cmath>
#include <system_error>

#include "platform/db/password_setting.h"
#include "platform/files/paths.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

void Create_Mapping_DB(const std::filesystem::path& file, const std::vector<db::TableDef>& defs) {
  const std::filesystem::path temp = file.parent_path() / (file.filename().string() + ".new");
  std::error_code ec;
  std::filesystem::remove(temp, ec);
  try {
    db::Connection con;
    con.Open(temp, db::OpenMode::Create);
    for (const db::TableDef& def : defs) db::CreateTable(con, def);
    con.Close();
    std::filesystem::rename(temp, file);
  } catch (...) {
    std::filesystem::remove(temp, ec);
    throw;
  }
}

}  // namespace

void Link_MappingDB_Open(db::Connection& con, const std::filesystem::path& file, const std::vector<db::TableDef>& defs) {
  con.Close();
  try {
    if (!vb::File_Exists(file)) Create_Mapping_DB(file, defs);
    con.Open(file, db::OpenMode::MustExist, db::PasswordSetting());
  } catch (const std::exception&) {
    con.Close();
  }
}

double Link_Lead_Number(std::string_view text) {
  try {
    const double v = vb::Val(text);
    return std::isfinite(v) ? v : 0;
  } catch (const helmcam::Error&) {
    return 0;
  }
}

}  // namespace mrx6
