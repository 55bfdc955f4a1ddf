// The databases a new home starts with (Data.mdb, 3DData.mdb, 展開Data.mdb). Making one table by table is
// most of what a first start adds to a start, so the build makes them once, with the program's own
// creation code, and ships them beside the program in starting_databases/ with a record of each file
// (its size and checksum) and of the definitions they were made from. A new home's start copies the
// shipped file in (checked, written beside its name and swapped in); a shipped file that is missing,
// damaged or made from other definitions than the running program's is made here as before.
//
//   Starting_Database_Make(Starting_Database::Data, folder / "Data.mdb");
#pragma once
#include <filesystem>
#include <string>

namespace mrx6 {

enum class Starting_Database { Data, Data3D, Tenkai };

// The folder below the shipped files, and the record in it.
inline constexpr const char* Starting_Databases_Folder = "starting_databases";
inline constexpr const char* Starting_Databases_Record = "starting_databases.txt";

// A fingerprint of every table, column and index the running program makes the three databases with,
// and of their data versions.
std::string Starting_Databases_Key();

// Makes the three databases in `folder` (made when missing; it must not hold them yet) and the record
// beside them. The build's tool.
void Starting_Databases_Write(const std::filesystem::path& folder);
// Writes the record of the three files that stand in `folder`, with the running program's key; a
// FileError when one is missing.
void Starting_Databases_Record_Write(const std::filesystem::path& folder);

// Makes `file`, which must not exist, as a new database of the kind: a copy of the shipped one when it is
// there, whole and made from the running program's definitions; else built as DataMdb_Create,
// Data3D_Create or TenkaiMdb_Create build it. True when the shipped file served.
bool Starting_Database_Make(Starting_Database kind, const std::filesystem::path& file);

}  // namespace mrx6
