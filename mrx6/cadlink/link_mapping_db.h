// The mapping databases of the BIM link readers (Link設定.mdb, Link設定_Rebro.mdb): the site's own rows,
// in the home folder, opened with the suite's database password. A fresh home folder gets one with
// empty tables, made under a temporary name so that a failed creation leaves no half-made file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"

namespace mrx6 {

// Opens `file` on `con`, making it with `defs` first when it is missing; on failure `con` stays closed.
void Link_MappingDB_Open(db::Connection& con, const std::filesystem::path& file, const std::vector<db::TableDef>& defs);

// The whole number in the first column of the first row `sql` finds for `key` (bound, never spliced);
// nullopt without a row, for a value outside 16 bits, or when the database fails to answer.
std::optional<int16_t> Link_MappingDB_Id(db::Connection& con, const char* sql, const db::Value& key);
// The reason a member is refused when a mapping table lacks the row for `value`: it names the database,
// the table and the value, so that the site knows which row to add.
std::string Link_Mapping_Missing(std::string_view file, std::string_view table, std::string_view value);

// Field `i` of a mapping row as a number; -1 for a field the row lacks or one that holds no number, so
// that the readers' range checks refuse it.
double Link_MappingDB_Number(db::Recordset& rs, int i);

// The whole of an outside file, at most `max_bytes`; false after a message (title `title`) that names
// the cause with `noun` ("XMLファイル", "リンクファイル").
bool Link_Load_File(const std::string& path, std::uintmax_t max_bytes, const std::string& noun, const char* title,
                    std::string& bytes);

// The leading number of a link file's text; a text that begins with none, or one too large for a
// double, reads 0.
double Link_Lead_Number(std::string_view text);
// The same for a measure (a size or a place): a number too large for a double is no measure (NaN),
// which the reader's check of the member's values refuses rather than reading it as 0.
double Link_Lead_Measure(std::string_view text);

}  // namespace mrx6
