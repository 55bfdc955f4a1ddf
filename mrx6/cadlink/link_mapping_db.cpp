#include "mrx6/cadlink/link_mapping_db.h"

#include <cmath>
#include <system_error>

#include "platform/db/db_error.h"
#include "platform/db/password_setting.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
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
    vb::Swap_Into_Place(temp, file);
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
  } catch (const db::Error&) {
    con.Close();
  } catch (const vb::FileError&) {
    con.Close();
  }
}

std::optional<int16_t> Link_MappingDB_Id(db::Connection& con, const char* sql, const db::Value& key) try {
  db::Recordset rs;
  rs.Open(con, sql, {key});
  if (rs.Eof()) return std::nullopt;
  const double v = rs[0].Get().AsDouble(0);
  if (!std::isfinite(v) || v < -32768 || v > 32767) return std::nullopt;
  return static_cast<int16_t>(std::nearbyint(v));
} catch (const db::Error&) {
  return std::nullopt;
}

std::string Link_Mapping_Missing(std::string_view file, std::string_view table, std::string_view value) {
  return std::string(file) + "の" + std::string(table) + "に「" + std::string(value) + "」がありません";
}

double Link_MappingDB_Number(db::Recordset& rs, int i) {
  if (i >= rs.FieldCount()) return -1;
  try {
    const double v = rs[i].Get().AsDouble(0);
    return std::isfinite(v) ? v : -1;
  } catch (const helmcam::Error&) {
    return -1;
  }
}

bool Link_Load_File(const std::string& path, std::uintmax_t max_bytes, const std::string& noun, const char* title,
                    std::string& bytes) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    vb::MsgBox(noun + "がありません。", vb::vbOKOnly, title);
    return false;
  }
  if (size > max_bytes) {
    vb::MsgBox(noun + "が大きすぎます。", vb::vbOKOnly, title);
    return false;
  }
  try {
    bytes = vb::ReadFileBytes(path);
  } catch (const vb::FileError&) {
    vb::MsgBox(noun + "を読めません。", vb::vbOKOnly, title);
    return false;
  }
  return true;
}

double Link_Lead_Number(std::string_view text) {
  try {
    const double v = vb::Val(text);
    return std::isfinite(v) ? v : 0;
  } catch (const helmcam::Error&) {
    return 0;
  }
}

double Link_Lead_Measure(std::string_view text) {
  try {
    const double v = vb::Val(text);
    return std::isfinite(v) ? v : std::nan("");
  } catch (const helmcam::Error&) {
    return std::nan("");  // Val's overflow
  }
}

}  // namespace mrx6
