// The tables of the development settings database 展開Data.mdb, in groups, with the rows a new file
// starts with. Settings tables are positional: the program walks a fixed number of rows in stored order
// and never adds or deletes one (only the version upgrade does), so each group's starting rows are the
// rows its settings members walk, in that order.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "mrx6/common/schema_rows.h"

namespace mrx6 {

// The data version a new 展開Data.mdb carries and every older accepted one is raised to at its opening.
inline constexpr int16_t TenkaiMdb_Version = 24;
// The oldest data version that is opened; older files are refused.
inline constexpr int16_t TenkaiMdb_Version_Min = 21;

// One group of settings tables: its table rows and what a new file holds in them.
struct Tenkai_Schema_Group {
  std::span<const schema_rows::Row> tables;
  void (*rows)(db::Connection& con);
};

// The groups, each written down beside the others in its own file.
Tenkai_Schema_Group Tenkai_Schema_Core();     // version, materials and their codes
Tenkai_Schema_Group Tenkai_Schema_Seams();    // seam margins, seam cuts, size corrections
Tenkai_Schema_Group Tenkai_Schema_Joints();   // joint sizes, straight lengths, ears and cuts, inner common plates
Tenkai_Schema_Group Tenkai_Schema_Plates();   // end plates, plate taking, boxes, closing plates and branches
Tenkai_Schema_Group Tenkai_Schema_Nesting();  // cut plates, marking, round ducts, Ruza and CAD link, the rest

const std::vector<db::TableDef>& TenkaiMdb_Tables();
// Creates a new 展開Data.mdb at the current data version with every table and its starting rows; built
// under a temporary name and moved into place only when complete. An existing file is an error.
void TenkaiMdb_Create(const std::filesystem::path& file);

}  // namespace mrx6
