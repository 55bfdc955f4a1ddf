// Turns a name shown in a choice box into the id stored in the job database: any small table with an
// id column and a name column (name tables such as Spec_現場名, and 仕様 tables with ID and 仕様名).
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace mrx6 {

// The id column's value of the first row whose name column equals `name`, or nothing when no row
// does. The table may be given in Jet's brackets ("[Spec_形状名(角）]") or bare; table and column names
// resolve in either width. The name is a bound value, so any text, apostrophes included, is compared as
// it stands (the database folds case and width as Jet did). Ids are 16-bit: an id
// beyond that range is a db::Error (Overflow), never a wrapped id. A table or column that does not exist is
// a db::Error.
// The answers are kept while the job database stays as it was (db::Connection::Stamp): the development
// of a job asks the same few names for every item, and a change of any row, or the file opened again,
// forgets them.
std::optional<int16_t> Spec_NameToID(std::string_view table, std::string_view id_column,
                                     std::string_view name_column, std::string_view name);

void Reset_Spec_Name_Cache_State();

}  // namespace mrx6
