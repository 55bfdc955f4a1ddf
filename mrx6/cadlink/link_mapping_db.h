// The mapping databases of the BIM link readers (Link設定.mdb, Link設定_Rebro.mdb): the site's own rows,
// in the home folder, opened with the suite's database password. A fresh home folder gets one with
// empty tables, made under a temporary name so that a failed creation leaves no half-made file.
#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/schema.h"

namespace mrx6 {

// Opens `file` on `con`, making it with `defs` first when it is missing; on failure `con` stays closed.
void Link_MappingDB_Open(db::Connection& con, const std::filesystem::path& file, const std::vector<db::TableDef>& defs);

// The leading number of a link file's text; a text that begins with none, or one too large for a
// double, reads 0.
double Link_Lead_Number(std::string_view text);

}  // namespace mrx6
