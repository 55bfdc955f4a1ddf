// The one quoter of table and column names for SQL text the code builds itself (a name taken from a
// table of names, a schema definition, a stored name). Values never go this way: they are bound.
//
//   "SELECT " + db::QuoteIdent("形状名") + " FROM " + db::QuoteIdent(db::StripJetBrackets("[Spec_形状名（角）]"))
//
// The name comes out in double quotes with inner double quotes doubled, so it cannot end the quoting.
// A name holding "[" or "]" is refused: Jet allowed neither in a name, so such a text is
// never a table or column of ours, and refusing it keeps a caller's Jet-style bracket from slipping in.
// Blanks and full-width characters are names like any other.
#pragma once
#include <string>
#include <string_view>

namespace db {

// `name` quoted; an empty name, or one holding "[", "]" or a NUL character, is a db::Error naming it.
std::string QuoteIdent(std::string_view name);

// A name as the program's SQL writes it, in Jet's brackets ("[Spec_形状名(角）]"), without them; a name
// without brackets as it is.
std::string_view StripJetBrackets(std::string_view name);

}  // namespace db
