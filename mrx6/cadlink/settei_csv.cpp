/*
 * Creates the settings database on first use and holds the one shared connection to it. An open
 * request first builds a missing file under a temporary name, with its tables, the joint methods
 * copied from the job database and the default rows, and moves it into place only when it is
 * complete. The connection is then opened on the final path, and SetteiCSV_Opened records the
 * outcome, so callers learn of a failure from that flag and not from a database or file exception.
 */
#include "mrx6/cadlink/settei_csv.h"

#include <system_error>
#include <vector>

#include "mrx6/cadlink/csv_settings.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/db_error.h"
#include "platform/db/password_setting.h"
#include "platform/db/recordset.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

db::Connection SetteiCSV_Con;

namespace {

using db::ColumnDef;
using db::ColumnType;

// The joint methods as the job database has them: a 設定CSV.mdb maps the file's words to these names.
void Copy_Joint_Methods(db::Connection& target) {
  const std::filesystem::path data = std::filesystem::path(vb::RTrim(Data_Folder)) / "Data.mdb";
  db::TableDef def{"Spec_工法", {}};
  db::Connection source;
  // Turns true only after the last row is stored, so a failure at any earlier step, even halfway
  // through the rows, leads to the fallback below.
  bool copied = false;
  try {
    source.Open(data);
    for (const db::ColumnInfo& c : db::Columns(source, "Spec_工法")) def.columns.emplace_back(c.name, c.type, c.size);
    db::CreateTable(target, def);
    db::Recordset from, to;
    from.Open(source, "SELECT * FROM Spec_工法");
    to.OpenTableToAdd(target, "Spec_工法");
    for (; !from.Eof(); from.MoveNext()) {
      to.AddNew();
      // Fields are matched by position, which relies on the target table having been created from
      // the source's own column list.
      for (int i = 0; i < from.FieldCount(); ++i) to[i] = from[i].Get();
      to.Update();
    }
    copied = true;
  } catch (const db::Error&) {
    // Without the job database the table is made with the job database's columns and no rows.
  }
  if (copied) return;
  // The failure may have come after CreateTable, leaving a partly filled table that would collide
  // with the one made next.
  if (db::TableExists(target, "Spec_工法")) target.Execute("DROP TABLE Spec_工法");
  db::CreateTable(target, {"Spec_工法", {ColumnDef("工法ＩＤ", ColumnType::Integer), ColumnDef("工法名", ColumnType::Text),
                                          ColumnDef("工法名_英語", ColumnType::Text)}});
}

void Create_If_Missing() {
  const std::filesystem::path file = SetteiCSV_Path();
  if (vb::File_Exists(file)) return;
  // The name gains a suffix in the same folder, giving 設定CSV.mdb.new, so an unfinished build is
  // not taken for the real file by the existence check above.
  const std::filesystem::path temp = file.parent_path() / (file.filename().string() + ".new");
  std::error_code ec;
  // Clears a leftover from an interrupted run; with ec passed, a failed removal does not throw.
  std::filesystem::remove(temp, ec);
  try {
    db::Connection con;
    con.Open(temp, db::OpenMode::Create);
    for (const db::TableDef& def : SetteiCSV_Defs()) db::CreateTable(con, def);
    Copy_Joint_Methods(con);
    CSV_Default_Rows(con);
    // Closed before the swap, so this connection no longer holds the file when it is moved.
    con.Close();
    vb::Swap_Into_Place(temp, file);
  } catch (...) {
    std::filesystem::remove(temp, ec);
    // Passed on to SetteiCSV_OpenClose, which turns database and file errors into the flag 0.
    throw;
  }
}

}  // namespace

std::filesystem::path SetteiCSV_Path() { return vb::HomeFolder() / SetteiCSV_Name; }

std::vector<db::TableDef> SetteiCSV_Defs() {
  db::TableDef shape{"CSV_形状名", {ColumnDef("CSVID", ColumnType::Double), ColumnDef("ID", ColumnType::Double),
                                  ColumnDef("形状名", ColumnType::Text), ColumnDef("備考", ColumnType::Text)}};
  // The order is part of the format: after the four columns above, WA位置 is at index 4 counted from
  // 0, 予備15 at 15 and 角度位置 at 24, which makes 25 columns in all.
  const char* places[] = {"WA位置", "HA位置", "LA位置", "WB位置", "HB位置", "LB位置", "WC位置",
                          "HC位置", "LC位置", "LX位置", "LY位置", "予備15", "予備16", "RI位置",
                          "予備18", "予備19", "予備20", "予備21", "予備22", "立上り位置", "角度位置"};
  for (const char* p : places) shape.columns.emplace_back(p, ColumnType::Long);
  return {
      shape,
      {"CSV_材質板厚",
       {ColumnDef("CSV_材質板厚", ColumnType::Text), ColumnDef("MRX6_材質", ColumnType::Text),
        ColumnDef("材質ID", ColumnType::Double), ColumnDef("MRX6_板厚", ColumnType::Double),
        ColumnDef("板厚ID", ColumnType::Double)}},
      {"CSV_はぜ名", {ColumnDef("CSV_はぜ名", ColumnType::Text), ColumnDef("ID", ColumnType::Double)}},
      {"CSV_工法名", {ColumnDef("CSV_工法名", ColumnType::Text), ColumnDef("MRX6_工法名", ColumnType::Text)}},
      {"CSVパス", {ColumnDef("ID", ColumnType::Long), ColumnDef("CSV_OutFolder", ColumnType::Text),
                   ColumnDef("CSV_Folder2", ColumnType::Text)}},
      {"CSV_Ita", {ColumnDef("ID", ColumnType::Long), ColumnDef("Col_Name", ColumnType::Text),
                   ColumnDef("Col_Text", ColumnType::Text), ColumnDef("Col_Kind", ColumnType::Text),
                   ColumnDef("Data_No", ColumnType::Double), ColumnDef("Col_Out", ColumnType::YesNo)}},
      {"CSV_Sheet", {ColumnDef("ID", ColumnType::Long), ColumnDef("Col_Name", ColumnType::Text),
                     ColumnDef("Col_Text", ColumnType::Text), ColumnDef("Data_No", ColumnType::Double),
                     ColumnDef("Col_Out", ColumnType::YesNo)}},
  };
}

void SetteiCSV_OpenClose(const std::string& mode) {
  if (mode == "Open") {
    // A repeated "Open" starts afresh, dropping the earlier connection before the file is checked
    // or created.
    SetteiCSV_Con.Close();
    try {
      Create_If_Missing();
      SetteiCSV_Con.Open(SetteiCSV_Path(), db::OpenMode::MustExist, db::PasswordSetting());
      SetteiCSV_Opened = -1;
    } catch (const db::Error&) {
      SetteiCSV_Con.Close();
      SetteiCSV_Opened = 0;
    } catch (const vb::FileError&) {  // the new file could not be put in place
      SetteiCSV_Con.Close();
      SetteiCSV_Opened = 0;
    }
  } else if (mode == "Close") {
    // SetteiCSV_Opened is left as the last "Open" set it.
    SetteiCSV_Con.Close();
  }
}

void Reset_SetteiCSV_State() { SetteiCSV_Con.Close(); }

}  // namespace mrx6
