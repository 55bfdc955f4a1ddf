/*
 * Copies the rows of one outside link database into the suite's own LINKBUZAI table. PowerSP_Read
 * looks at the first bytes of the file, not its extension, and either reads it as SQLite or has a
 * child process export it as CSV; both ways give the same PowerSP_Table. The column layout is
 * checked before the target is opened, because opening for a new import is where the earlier rows
 * go. Each value is then converted to the type of the target column at the same position. Apart
 * from the shared CADLink globals, the one piece of state is a flag that tells a missing export
 * program from an unreadable source.
 */
#include "mrx6/cadlink/powersp_read.h"

#include <cmath>
#include <system_error>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/ui_language.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// Shown for a file that does not exist and also for one that gave no table, so the user sees one
// message for both.
void No_File() { vb::MsgBox("CADLinkファイルがありません。", vb::vbOKOnly, "CADLinkエラー"); }

bool Is_SQLite(const std::string& path) {
  try {
    const std::string head = vb::ReadFileBytes(path).substr(0, 16);
    // The length 16 is given because the signature ends in a zero byte, which a plain C string
    // literal would drop from the comparison.
    return head == std::string("SQLite format 3\0", 16);
  } catch (const vb::FileError&) {
    // A file that cannot be read here counts as not SQLite and goes on to the export, whose own
    // failure then decides the message.
    return false;
  }
}

std::optional<PowerSP_Table> Read_SQLite(const std::string& path) {
  db::Connection con;
  con.Open(path);
  // Without the table the result is nullopt, which PowerSP_Read reports as a missing file and not
  // as a wrong layout.
  if (!db::TableExists(con, LinkBuzai_Table)) return std::nullopt;
  PowerSP_Table t;
  db::Recordset rs;
  // Ordering by rowid fixes the row order, which SQL otherwise leaves open.
  rs.Open(con, "SELECT * FROM LINKBUZAI ORDER BY rowid");
  for (int i = 0; i < rs.FieldCount(); ++i) t.columns.push_back(rs.FieldName(i));
  for (; !rs.Eof(); rs.MoveNext()) {
    std::vector<db::Value> row;
    row.reserve(static_cast<std::size_t>(rs.FieldCount()));
    for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs[i].Get());
    t.rows.push_back(std::move(row));
  }
  return t;
}

// Set by Read_Export when the export program could not be started.
bool Export_Program_Missing = false;

// Runs the export into a CSV in the home folder and parses it. A non-zero exit status, an output
// that cannot be read and a CSV that does not parse all give nullopt; a program that does not
// start also sets Export_Program_Missing.
std::optional<PowerSP_Table> Read_Export(const std::string& path) {
  const std::filesystem::path out = vb::HomeFolder() / "POWERSP_LINKBUZAI.csv";
  std::error_code ec;
  std::optional<PowerSP_Table> table;
  try {
    const vb::RunOutput run = vb::RunAndRead(PowerSP_Export_Program, {path, LinkBuzai_Table}, out);
    if (run.exit_status == 0) table = MdbExport_Parse(vb::ReadFileBytes(out));
  } catch (const vb::LaunchError&) {
    Export_Program_Missing = true;
    table.reset();
  } catch (const vb::FileError&) {
    table.reset();
  }
  // Both handlers fall through to this line, so the CSV goes on failure too. With the error code
  // passed, a file that was never written raises nothing.
  std::filesystem::remove(out, ec);
  return table;
}

// A source value in the target column's type; a value that does not convert stays empty.
db::Value Converted(const db::Value& v, db::ColumnType type) {
  if (v.IsNull()) return {};
  using T = db::ColumnType;
  if (type == T::Text || type == T::Memo) return v.type() == db::Value::Type::Text ? v : db::Value(v.AsString());
  if (type == T::DateTime || type == T::Other) return v;
  double x = 0;
  // Exported cells arrive as text, so a number is parsed here, while a SQLite value may already be
  // numeric.
  if (v.type() == db::Value::Type::Text) {
    const std::string s = v.AsString();
    if (!vb::IsNumeric(s)) return {};
    x = vb::Val(s);
  } else {
    x = v.AsDouble();
  }
  // Infinity and NaN must go before the integer cast below, which is undefined for them.
  if (!std::isfinite(x)) return {};
  if (type == T::Integer || type == T::Long || type == T::Counter || type == T::YesNo) {
    const double r = std::nearbyint(x);
    // The lower bound is one further out than the upper: an Integer takes -32768 to 32767. 32767.4
    // rounds to 32767 and is kept, 32768 stays empty.
    const double limit = type == T::Integer || type == T::YesNo ? 32767 : 2147483647;
    if (r < -limit - 1 || r > limit) return {};
    return db::Value(static_cast<int64_t>(r));
  }
  return db::Value(x);
}

}  // namespace

// Walks the bytes once with three flags: quoted is set inside quotes, was_quoted remembers that
// the field had some, and any tells that the current record has begun.
std::optional<PowerSP_Table> MdbExport_Parse(std::string_view csv) {
  std::vector<std::vector<db::Value>> records;
  std::vector<db::Value> record;
  std::string field;
  bool quoted = false, was_quoted = false, any = false;
  auto end_field = [&] {
    // An empty cell without quotes becomes Null, while a quoted empty one ("") becomes empty text.
    if (field.empty() && !was_quoted) record.emplace_back();
    else record.emplace_back(field);
    field.clear();
    was_quoted = false;
  };
  for (size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    any = true;
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < csv.size() && csv[i + 1] == '"') field += '"', ++i;
      else quoted = false;
    } else if (c == '"') {
      quoted = was_quoted = true;
    } else if (c == ',') {
      end_field();
    } else if (c == '\r' || c == '\n') {
      // CR LF is taken as one line end; otherwise the LF would add a record holding a single Null.
      if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
      end_field();
      records.push_back(std::move(record));
      record.clear();
      any = false;
    } else {
      field += c;
    }
  }
  if (quoted) return std::nullopt;
  // Takes a last record that has no line end. After a final line end any is false, so no empty
  // record is added.
  if (any) {
    end_field();
    records.push_back(std::move(record));
  }
  if (records.empty()) return std::nullopt;
  PowerSP_Table t;
  for (const db::Value& name : records[0]) t.columns.push_back(name.AsString(""));
  t.rows.assign(records.begin() + 1, records.end());
  return t;
}

bool PowerSP_Layout_Ok(const std::vector<std::string>& columns) {
  const size_t n = columns.size();
  // The count is tested first, which keeps both fixed positions within the vector.
  return (n == 175 || n == 176) && columns[LinkBuzai_OpenInfo_Pos] == "Open_hole_Info_A01" &&
         columns[105] == "Open_hole_Size_C10";
}

void PowerSP_Read() {
  // The source is opened and checked before the rows of the last import are emptied.
  std::optional<PowerSP_Table> source;
  // The flag outlives a run, so it is cleared here; otherwise an earlier failed start would choose
  // the message for this file.
  Export_Program_Missing = false;
  const bool readable = vb::File_Exists(CADLink_FileName);
  if (readable) {
    try {
      source = Is_SQLite(CADLink_FileName) ? Read_SQLite(CADLink_FileName) : Read_Export(CADLink_FileName);
    } catch (const db::Error&) {
      source.reset();
    }
  }
  if (!source && Export_Program_Missing) {
    vb::MsgBox(UI_Language == "英語" ? PowerSP_No_Export_Program_English : PowerSP_No_Export_Program, vb::vbOKOnly,
               "CADLinkエラー");
    return;
  }
  if (!source) {
    No_File();
    return;
  }
  if (!PowerSP_Layout_Ok(source->columns)) {
    vb::MsgBox(PowerSP_Layout_Error, vb::vbOKOnly, "CADLinkエラー");
    return;
  }
  LinkBuzai_OpenClose("OPEN");
  if (!BuzaiDB_Open) return;
  // Set only once the target is open, so a refused file leaves the name of the last source
  // program.
  CADLink_Soft = PowerSP_Soft;
  const std::vector<db::ColumnInfo> target = db::Columns(BuzaiDB_Con, LinkBuzai_Table);
  {
    db::Recordset rs;
    rs.OpenTableToAdd(BuzaiDB_Con, LinkBuzai_Table);
    const size_t n = target.size();
    for (const std::vector<db::Value>& row : source->rows) {
      rs.AddNew();
      // The last target column is left out and gets 1 below, whatever a 176-column source holds
      // there. A row shorter than the table leaves its remaining columns unset.
      for (size_t i = 0; i + 1 < n && i < row.size(); ++i) {
        const db::Value v = Converted(row[i], target[i].type);
        if (!v.IsNull()) rs[static_cast<int>(i)] = v;
      }
      rs[static_cast<int>(n - 1)] = int64_t{1};
      rs.Update();
    }
  }
  // The inner block has ended by now, so the recordset is gone before its connection is closed.
  LinkBuzai_OpenClose("CLOSE");
}

}  // namespace mrx6
