/*
 * Moves the column settings of the two CSV exports between the settings database and the shared
 * lists, and turns those lists and the export lines into CSV text and files. CSV_Start opens the
 * database, fills the folder texts and both lists, and closes it again, so later code works from
 * memory. The load and save functions do not open SetteiCSV_Con themselves; the caller must have
 * it open. Header and value lines go through one walk over a list, which keeps names and values in
 * the same columns.
 */
#include "mrx6/cadlink/csv_settings.h"

#include <system_error>

#include "mrx6/cadlink/settei_csv.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

namespace mrx6 {

// Entries are used from the front without gaps: a blank entry ends the list for Save and for
// CSV_Value_Line.
CSV_Col_List CSV_Ita_List, CSV_Sheet_List;
double CSV_Ita_Count = 0, CSV_Sheet_Count = 0;
std::string CSV_OutFolder, CSV_OutFolder2;

namespace {

namespace fs = std::filesystem;

// Which table a list lives in, and whether its rows carry the kind column.
struct List_Table {
  const char* table;
  bool kind;
};
constexpr List_Table Ita_Table = {"CSV_Ita", true};
constexpr List_Table Sheet_Table = {"CSV_Sheet", false};

void Load(CSV_Col_List& list, double& count, const List_Table& t) {
  db::Recordset rs;
  rs.Open(SetteiCSV_Con, std::string("SELECT * FROM ") + t.table + " ORDER BY rowid");
  // Cleared only after the query has opened, so a failing Open leaves the list and its count as
  // they were.
  list.fill({});
  count = 0;
  // The last slot stays blank as the end mark, so rows beyond size - 1 are not loaded.
  for (std::size_t i = 0; !rs.Eof() && i + 1 < list.size(); rs.MoveNext(), ++i) {
    // By column position: ID, Col_Name, Col_Text, [Col_Kind,] Data_No, Col_Out.
    CSV_Col_Rec& r = list[i];
    // Column 0, the ID, is skipped. Data_No is then column 4 with the kind column and column 3
    // without it.
    int c = 1;
    r.Col_Name = rs[c++].AsString("");
    r.Col_Text = rs[c++].AsString("");
    if (t.kind) r.Col_Kind = rs[c++].AsString("");
    r.Data_No = rs[c++].AsDouble(0);
    // Ticked must become -1, because Written compares with exactly that value.
    r.Col_Out = static_cast<int16_t>(rs[c].AsBool(false) ? -1 : 0);
    count += 1;
  }
  rs.Close();
}

void Save(CSV_Col_List& list, double& count, const List_Table& t) {
  // The old rows go only together with the new ones coming in: a failure half-way keeps the settings.
  db::Transaction tr(SetteiCSV_Con);
  SetteiCSV_Con.Execute(std::string("DELETE FROM ") + t.table);
  const std::string columns = t.kind ? "ID, Col_Name, Col_Text, Col_Kind, Data_No, Col_Out"
                                     : "ID, Col_Name, Col_Text, Data_No, Col_Out";
  const std::string marks = t.kind ? "?, ?, ?, ?, ?, ?" : "?, ?, ?, ?, ?";
  double written = 0;
  for (const CSV_Col_Rec& r : list) {
    // The first Data_No of 0 ends the saving: with 2, 4, 0, 13 two rows are stored and the 13 is
    // dropped.
    if (r.Data_No == 0) break;
    // IDs are renumbered from 1 in list order, whatever IDs the rows had before.
    std::vector<db::Value> v = {written + 1, r.Col_Name, r.Col_Text};
    if (t.kind) v.emplace_back(r.Col_Kind);
    v.emplace_back(r.Data_No);
    v.emplace_back(r.Col_Out != 0);
    SetteiCSV_Con.Execute(std::string("INSERT INTO ") + t.table + " (" + columns + ") VALUES (" + marks + ")", v);
    written += 1;
  }
  tr.Commit();
  // Set after the commit, so a failed save leaves the old count standing.
  count = written;
}

void Load_Save(int16_t mode, CSV_Col_List& list, double& count, const List_Table& t) {
  if (mode == 0) Load(list, count, t);
  if (mode == 1) Save(list, count, t);
}

bool Written(const CSV_Col_Rec& r) { return r.Col_Out == -1; }

}  // namespace

fs::path CSV_Default_Folder() { return vb::HomeFolder() / "CSV"; }

void CSV_Path_Load() {
  // A value that cannot be read keeps the text of the last read; an empty text is the default folder.
  try {
    db::Recordset rs;
    rs.Open(SetteiCSV_Con, "SELECT * FROM CSVパス ORDER BY rowid");
    if (!rs.Eof()) {
      if (!rs[1].IsNull()) CSV_OutFolder = rs[1].AsString();
      if (!rs[2].IsNull()) CSV_OutFolder2 = rs[2].AsString();
    }
    rs.Close();
  } catch (const helmcam::Error&) {
  }
  // Done after the catch, so both folders have a text even when the table could not be read; a
  // path failure therefore does not stop CSV_Start.
  if (CSV_OutFolder.empty()) CSV_OutFolder = CSV_Default_Folder().string();
  if (CSV_OutFolder2.empty()) CSV_OutFolder2 = CSV_Default_Folder().string();
}

void CSV_Ita_LoadSave(int16_t mode) { Load_Save(mode, CSV_Ita_List, CSV_Ita_Count, Ita_Table); }
void CSV_Sheet_LoadSave(int16_t mode) { Load_Save(mode, CSV_Sheet_List, CSV_Sheet_Count, Sheet_Table); }

void CSV_Folder_Make() {
  std::error_code ec;
  // A failure is ignored here; CSV_File_Write tries its own folder again and reports a failed
  // write.
  fs::create_directories(CSV_Default_Folder(), ec);
}

void CSV_Start() {
  SetteiCSV_OpenClose("Open");
  if (SetteiCSV_Opened != -1) {
    Msg_Show(137);
    return;
  }
  try {
    CSV_Path_Load();
    CSV_Ita_LoadSave(0);
    CSV_Sheet_LoadSave(0);
  } catch (const helmcam::Error& e) {
    SetteiCSV_OpenClose("Close");
    SetteiCSV_Opened = 0;
    Msg_Show_Failure(126, e);
    return;
  }
  SetteiCSV_OpenClose("Close");
  CSV_Folder_Make();
}

// Quotes a value only when it holds a comma, a quote or a line break, and doubles inner quotes:
// 5",A becomes "5"",A", while 500 stays bare.
std::string CSV_Field(std::string_view value) {
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
  std::string quoted = "\"";
  for (const char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CSV_Header_Line(const CSV_Col_List& list) {
  return CSV_Value_Line(list, [](const CSV_Col_Rec& r) { return r.Col_Name; });
}

std::string CSV_Value_Line(const CSV_Col_List& list, const std::function<std::string(const CSV_Col_Rec&)>& value) {
  std::string line;
  bool first = true;
  for (const CSV_Col_Rec& r : list) {
    if (r.Col_Name.empty()) break;
    if (!Written(r)) continue;
    if (!first) line += ",";
    line += CSV_Field(value(r));
    // A flag and not line.empty() decides the comma: an empty first value followed by 5 must give
    // ",5", or the columns would shift.
    first = false;
  }
  return line;
}

// Moves entry s to place t among the first n, counted from 0, and shifts those between by one.
// From A B C D, s=3 and t=1 give A D B C; s=0 and t=2 give B C A D. Indexes out of range change
// nothing.
void CSV_Move_Entry(CSV_Col_List& list, int n, int s, int t) {
  if (t < 0 || s < 0 || t == s || s >= n || t >= n) return;
  // The shifts read from this copy because the list's own slots are overwritten on the way.
  const CSV_Col_List old = list;
  if (t < s) {
    list[static_cast<std::size_t>(t)] = old[static_cast<std::size_t>(s)];
    for (int i = t + 1; i <= s; ++i) list[static_cast<std::size_t>(i)] = old[static_cast<std::size_t>(i - 1)];
  } else {
    list[static_cast<std::size_t>(t)] = old[static_cast<std::size_t>(s)];
    for (int i = s; i < t; ++i) list[static_cast<std::size_t>(i)] = old[static_cast<std::size_t>(i + 1)];
  }
}

void CSV_File_Write(const std::string& name, const std::vector<std::string>& lines) {
  const fs::path folder(CSV_OutFolder);
  const fs::path file = folder / name;
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  std::string bytes;
  try {
    // Converted before the file is touched, so text that fails to convert leaves an existing file
    // as it was.
    bytes = vb::ToCP932(text);
  } catch (const helmcam::Error&) {
    throw vb::FileError("CSVファイルを書けません", file);
  }
  try {
    vb::Write_File_Whole(file, bytes);
  } catch (const vb::FileError& e) {
    throw vb::FileError("CSVファイルを書けません", file, e.Code());
  }
}

void CSV_Default_Rows(db::Connection& con) {
  struct Row {
    const char* name;
    const char* kind;
    double data_no;
  };
  // The item query's ordinals 1-18 (種類), the size query's 2-11 and its first sizes from 12 on (サイズ).
  constexpr Row Ita_Rows[] = {
      {"入力ID", "種類", 1},     {"物件No", "種類", 2},     {"伝票番号", "種類", 3},    {"現場名", "種類", 4},
      {"客先名", "種類", 5},     {"発注者", "種類", 6},     {"系統名", "種類", 7},      {"形状名", "種類", 8},
      {"材質", "種類", 9},       {"板厚", "種類", 10},      {"ハゼ", "種類", 11},       {"リブ", "種類", 12},
      {"単品番号1", "サイズ", 2}, {"単品番号2", "サイズ", 3}, {"工法1", "サイズ", 4},     {"工法2", "サイズ", 5},
      {"工法3", "サイズ", 6},     {"工法4", "サイズ", 7},     {"W1", "サイズ", 13},       {"H1", "サイズ", 14},
      {"L1", "サイズ", 15},       {"W2", "サイズ", 16},       {"H2", "サイズ", 17},       {"L2", "サイズ", 18},
      {"分割数", "種類", 13},     {"数量", "種類", 14},      {"開口", "種類", 15},       {"㎡数", "種類", 16},
      {"ﾌﾟﾗｽﾞﾏ㎡数", "種類", 17}, {"入力日付", "種類", 18},
  };
  double id = 0;
  for (const Row& r : Ita_Rows)
    con.Execute("INSERT INTO CSV_Ita (ID, Col_Name, Col_Text, Col_Kind, Data_No, Col_Out) VALUES (?, ?, '', ?, ?, ?)",
                {++id, r.name, r.kind, r.data_no, true});
  // The sheet query's ordinals 1-16; "日付" writes the creation date as YYYY/MM/DD.
  constexpr const char* Sheet_Names[] = {"現場番号", "伝票NO", "現場名", "系統名", "フォルダ番号", "NCデータ名",
                                         "材質", "板厚", "加工幅", "加工高さ", "加工面積", "パーツ数",
                                         "パーツ切断面積", "パーツ矩形面積", "切断長", "日付"};
  id = 0;
  for (const char* name : Sheet_Names) {
    // The running number is both ID and Data_No, so the order of Sheet_Names must follow the
    // query's ordinals.
    id += 1;
    con.Execute("INSERT INTO CSV_Sheet (ID, Col_Name, Col_Text, Data_No, Col_Out) VALUES (?, ?, '', ?, ?)",
                {id, name, id, true});
  }
}

void Reset_CSV_Settings_State() {
  for (CSV_Col_List* l : {&CSV_Ita_List, &CSV_Sheet_List}) l->fill({});
  CSV_Ita_Count = CSV_Sheet_Count = 0;
  // With the texts emptied, the next CSV_Path_Load cannot keep an earlier folder and falls back to
  // the default.
  CSV_OutFolder.clear();
  CSV_OutFolder2.clear();
}

}  // namespace mrx6
