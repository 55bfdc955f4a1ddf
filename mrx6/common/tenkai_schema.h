// The tables of the development settings database 展開Data.mdb, in groups, with the rows a new file
// starts with. Settings tables are positional: the program walks a fixed number of rows in stored order
// and never adds or deletes one (only the version upgrade does), so each group's starting rows are the
// rows its settings members walk, in that order.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "formats/schema_rows.h"

namespace mrx6 {

// The schema lists of 展開Data.mdb are written down the way the job database's are.
namespace schema_rows = formats::schema_rows;

// The data version a new 展開Data.mdb carries and every older accepted one is raised to at its opening.
inline constexpr int16_t TenkaiMdb_Version = 24;
// The oldest data version that is opened; older files are refused.
inline constexpr int16_t TenkaiMdb_Version_Min = 21;

// The plate materials a new job database starts with (Spec_ﾀﾞｸﾄ材質, by id from 1) and how a new 展開Data.mdb
// develops each: its settings material (1 亜鉛鉄板, 2 SUS, 3 塩ﾋﾞ, 4 鋼板, the four tables of margins) and
// its material-and-thickness id (the row of plate-kind codes handed to Ruza).
struct Starting_Material {
  int16_t id;
  const char* name;
  const char* english;
  int16_t settings;
  int16_t codes;
};
inline constexpr Starting_Material Starting_Materials[] = {
    {1, "亜鉛", "Zinc", 1, 1},          {2, "ｶﾞﾙﾊﾞ", "Galvalume", 1, 4},    {3, "SUS304", "SUS304", 2, 2},
    {4, "塩ﾋﾞ片面", "PVC one side", 3, 3}, {5, "塩ﾋﾞ両面", "PVC both sides", 3, 3}, {6, "鋼板", "Steel", 4, 6},
    {7, "ﾎﾞﾝﾃﾞ", "Bonding", 4, 5},       {8, "SUS430", "SUS430", 2, 2},    {9, "ｽｰﾊﾟｰﾀﾞｲﾏ", "Super Dyma", 1, 7},
    {10, "SS", "SS", 4, 6},
};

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
