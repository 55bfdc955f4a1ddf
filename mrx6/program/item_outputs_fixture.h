// What a sweep's items leave a shop, written out so that two builds' runs can be compared file by file
// (tools/compare-item-outputs.sh makes and compares such folders). With HELMCAM_SWEEP_OUTPUTS=<folder> a
// case writes under <folder>/<sweep>/<case>/ the hand-over files of each Nest転送 it makes and, as text, the rows
// its items stored in the job database and in 3DData.mdb; without it nothing is read or written and the
// case runs as it always did.
//
// The rows are those a case added or changed since it took its snapshot (after the shop's first
// specification and job): each row "+" where it is new, "-" where it went, in a fixed order, its columns
// by name. A DATETIME column holds the clock of the run, never anything the items decide: its value is
// written as <clock>, so that two runs of the same build write the same text.
// Header only, for the program's sweep tests.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formats/handover_files.h"
#include "formats/job_schema.h"
#include "mrx6/common/job_db.h"
#include "mrx6/shell/start_f.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace mrx6::testing {

// The folder case `case_name` of sweep `sweep` writes its outputs into, made empty; none when
// HELMCAM_SWEEP_OUTPUTS is unset. A "/" of the case's name becomes "_".
inline std::optional<std::filesystem::path> Item_Outputs_Folder(const std::string& sweep, std::string case_name) {
  const char* root = std::getenv("HELMCAM_SWEEP_OUTPUTS");
  if (root == nullptr || *root == '\0') return std::nullopt;
  std::replace(case_name.begin(), case_name.end(), '/', '_');
  const std::filesystem::path folder = std::filesystem::path(root) / sweep / case_name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Every row of every table of one database file, as text, by table.
using Item_Output_Rows = std::map<std::string, std::multiset<std::string>>;

inline std::string Item_Output_Value(sqlite3_stmt* st, int column, bool clock) {
  switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL: return "NULL";
    case SQLITE_INTEGER: return clock ? "<clock>" : std::to_string(sqlite3_column_int64(st, column));
    case SQLITE_FLOAT: {
      if (clock) return "<clock>";
      char text[40];
      std::snprintf(text, sizeof text, "%.17g", sqlite3_column_double(st, column));
      return text;
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(st, column));
      std::string hex = "x'";
      static constexpr char digits[] = "0123456789abcdef";
      for (int i = 0; i < sqlite3_column_bytes(st, column); ++i) {
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 15];
      }
      return hex + "'";
    }
    default: {
      if (clock) return "<clock>";
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
      std::string out = "'";
      for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') out += "\\n";
        else if (*c == '\r') out += "\\r";
        else if (*c == '\t') out += "\\t";
        else if (*c == '\\') out += "\\\\";
        else out += *c;
      }
      return out + "'";
    }
  }
}

// The rows of the database file `file`, read on a connection of its own that only reads; a file that is
// not there has none.
inline Item_Output_Rows Item_Output_Rows_Of(const std::filesystem::path& file) {
  Item_Output_Rows rows;
  if (!std::filesystem::exists(file)) return rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    ADD_FAILURE() << "cannot read " << file;
    return rows;
  }
  sqlite3_busy_timeout(db, 5000);
  auto each = [&](const std::string& sql, auto&& row) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << file << ": " << sqlite3_errmsg(db) << " in " << sql;
      return;
    }
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
  };
  auto quoted = [](const std::string& name) {
    std::string out = "\"";
    for (const char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  };
  std::vector<std::string> tables;
  each("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
       [&](sqlite3_stmt* st) { tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))); });
  for (const std::string& table : tables) {
    std::vector<std::string> names;
    std::vector<bool> clock;
    each("PRAGMA table_info(" + quoted(table) + ")", [&](sqlite3_stmt* st) {
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      clock.push_back(type != nullptr && std::string_view(type).starts_with("DATETIME"));
    });
    std::multiset<std::string>& table_rows = rows[table];
    each("SELECT * FROM " + quoted(table), [&](sqlite3_stmt* st) {
      std::string line;
      for (int c = 0; c < sqlite3_column_count(st) && c < static_cast<int>(names.size()); ++c)
        line += (c == 0 ? "" : "\t") + names[static_cast<std::size_t>(c)] + "=" + Item_Output_Value(st, c, clock[static_cast<std::size_t>(c)]);
      table_rows.insert(line);
    });
  }
  sqlite3_close(db);
  return rows;
}

// The two databases the items write, as they stand.
struct Item_Output_Snapshot {
  Item_Output_Rows job, view3d;
};

inline std::filesystem::path Item_Output_Job_File() {
  return Data_Con.IsOpen() ? Data_Con.path() : std::filesystem::path();
}
inline std::filesystem::path Item_Output_3D_File() {
  return Data3D_Con.IsOpen() ? Data3D_Con.path() : vb::HomeFolder() / std::string(formats::Data3D_File_Name);
}

inline Item_Output_Snapshot Item_Output_Snapshot_Now() {
  return {Item_Output_Rows_Of(Item_Output_Job_File()), Item_Output_Rows_Of(Item_Output_3D_File())};
}

// The rows of `now` that `before` lacks ("+") and those it held that `now` lacks ("-"), table by table in
// name order, each table's rows sorted; a table nothing changed in is left out. The first line counts the
// tables (none where the file is not there).
inline std::string Item_Output_Changes(const Item_Output_Rows& before, const Item_Output_Rows& now) {
  std::set<std::string> tables;
  for (const auto& [table, rows] : before) tables.insert(table);
  for (const auto& [table, rows] : now) tables.insert(table);
  static const std::multiset<std::string> none;
  std::string out = "# " + std::to_string(before.size()) + " tables before, " + std::to_string(now.size()) + " after\n";
  for (const std::string& table : tables) {
    const auto b = before.find(table);
    const auto n = now.find(table);
    const std::multiset<std::string>& was = b != before.end() ? b->second : none;
    const std::multiset<std::string>& is = n != now.end() ? n->second : none;
    std::vector<std::string> gone, come;
    std::set_difference(was.begin(), was.end(), is.begin(), is.end(), std::back_inserter(gone));
    std::set_difference(is.begin(), is.end(), was.begin(), was.end(), std::back_inserter(come));
    if (gone.empty() && come.empty()) continue;
    out += "== " + table + " (" + std::to_string(is.size()) + " rows)\n";
    for (const std::string& row : gone) out += "- " + row + "\n";
    for (const std::string& row : come) out += "+ " + row + "\n";
  }
  return out;
}

// The rows stored since `before`, into Data.mdb.txt and 3DData.mdb.txt of `folder`.
inline void Item_Outputs_Write_Rows(const Item_Output_Snapshot& before, const std::filesystem::path& folder) {
  const Item_Output_Snapshot now = Item_Output_Snapshot_Now();
  vb::WriteFileBytes(folder / "Data.mdb.txt", Item_Output_Changes(before.job, now.job));
  vb::WriteFileBytes(folder / "3DData.mdb.txt", Item_Output_Changes(before.view3d, now.view3d));
}

// One case's outputs: its folder made and the databases' rows taken when it starts, the rows stored
// since written when it ends, however the case ends (an assertion's return included). Does nothing when
// HELMCAM_SWEEP_OUTPUTS is unset.
class Item_Outputs_Case {
 public:
  Item_Outputs_Case(const std::string& sweep, const std::string& case_name)
      : folder(Item_Outputs_Folder(sweep, case_name)) {
    if (folder) before_ = Item_Output_Snapshot_Now();
  }
  ~Item_Outputs_Case() {
    if (folder) Item_Outputs_Write_Rows(before_, *folder);
  }
  Item_Outputs_Case(const Item_Outputs_Case&) = delete;
  Item_Outputs_Case& operator=(const Item_Outputs_Case&) = delete;

  const std::optional<std::filesystem::path> folder;

 private:
  Item_Output_Snapshot before_;
};

// The hand-over files the last Nest転送 left in its work folder, copied into `folder` (made when one is
// there).
inline void Item_Outputs_Copy_Handover(const std::filesystem::path& folder) {
  for (const std::string_view name : formats::Handover_File_Names) {
    const std::filesystem::path file = std::filesystem::path(Nest_Folder) / std::string(name);
    if (Nest_Folder.empty() || !std::filesystem::exists(file)) continue;
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(file, folder / std::string(name), std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace mrx6::testing
