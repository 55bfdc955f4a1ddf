/*
 * Builds quoted SQL identifiers; bracketed names must be stripped first, since the quoter refuses
 * brackets.
 */
#include "platform/db/quote_ident.h"

#include "platform/db/db_error.h"

namespace db {

std::string QuoteIdent(std::string_view name) {
  if (name.empty()) throw Error("A table or column name is empty");
  // The explicit length 3 keeps the NUL in the searched set.
  if (name.find_first_of(std::string_view("[]\0", 3)) != std::string_view::npos)
    throw Error("Not a table or column name: " + std::string(name));
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string_view StripJetBrackets(std::string_view name) {
  // The size test comes first: front() and back() need a non-empty view.
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') return name.substr(1, name.size() - 2);
  return name;
}

}  // namespace db
