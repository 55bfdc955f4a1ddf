/*
 * Rewrites SQL text so that its table and column names carry the stored spelling, and keeps the
 * catalog of names this draws on. Refresh compares the schema version and rereads the table list
 * when it differs; columns are loaded later, when a lookup first needs them. Reload, Add_Table and
 * Follow patch the catalog after one schema change, and fall back to marking it stale, which makes
 * the next Refresh read it whole. ResolveNames tokenizes a statement, gathers its tables and
 * aliases in one pass and replaces names in a second. The functions at the end classify statements
 * with the same tokens.
 */
#include "platform/db/sql_names.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

#include "platform/db/db_error.h"
#include "platform/db/quote_ident.h"
#include "platform/db/statement.h"
#include "platform/text/text_fold.h"

namespace db::detail {
namespace {

enum class Kind { Space, Comment, Literal, Word, Bracket, DQuote, Backtick, Param, Punct };

// Tokens cover the text end to end with no gaps, pos and len being byte offsets into it. The name
// is filled for words and quoted names and stays empty for the other kinds.
struct Token {
  Kind kind;
  std::size_t pos;
  std::size_t len;
  std::string name;  // the name a name token stands for, quotes removed
  bool keyword = false;
};

// Takes an unsigned char because a plain char may be signed: a byte such as 0xE3 would then be
// negative and fail the 0x80 test, cutting multi-byte names apart.
bool IsIdChar(unsigned char c) {
  return c >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A quoted run from s[i] (the opening quote) to its closing quote, a doubled quote standing for one.
std::size_t QuotedEnd(std::string_view s, std::size_t i, char close, std::string* name) {
  std::size_t j = i + 1;
  while (j < s.size()) {
    if (s[j] == close) {
      // A closing bracket has no doubled form, so the first one ends the name. For "a""b" the
      // quote at offset 2 is followed by another, one quote joins the name, and the run ends at 6
      // with the name a"b.
      if (close != ']' && j + 1 < s.size() && s[j + 1] == close) {
        if (name) *name += close;
        j += 2;
        continue;
      }
      return j + 1;
    }
    if (name) *name += s[j];
    ++j;
  }
  return j;  // unterminated: SQLite reports it
}

// Splits SQL text the way SQLite's tokenizer does, as far as names are concerned: literals, comments
// and quoted names are single tokens, and every byte of a multi-byte character is a name character.
std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    Token t{Kind::Punct, i, 1, {}};
    if (IsSpace(c)) {
      std::size_t j = i;
      while (j < s.size() && IsSpace(s[j])) ++j;
      t = {Kind::Space, i, j - i, {}};
    } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
      const std::size_t nl = s.find('\n', i);
      t = {Kind::Comment, i, (nl == std::string_view::npos ? s.size() : nl) - i, {}};
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const std::size_t end = s.find("*/", i + 2);
      t = {Kind::Comment, i, (end == std::string_view::npos ? s.size() : end + 2) - i, {}};
    } else if (c == '\'') {
      t = {Kind::Literal, i, QuotedEnd(s, i, '\'', nullptr) - i, {}};
    } else if ((c == 'x' || c == 'X') && i + 1 < s.size() && s[i + 1] == '\'') {
      // Tested before the word branch, which would otherwise take the x as a name and leave the
      // quoted part as a separate literal.
      t = {Kind::Literal, i, QuotedEnd(s, i + 1, '\'', nullptr) - i, {}};
    } else if (c == '[' || c == '"' || c == '`') {
      const char close = c == '[' ? ']' : c;
      std::string name;
      const std::size_t end = QuotedEnd(s, i, close, &name);
      t = {c == '[' ? Kind::Bracket : c == '"' ? Kind::DQuote : Kind::Backtick, i, end - i, std::move(name)};
    } else if (c == '?' || ((c == ':' || c == '@' || c == '$') && i + 1 < s.size() &&
                            IsIdChar(static_cast<unsigned char>(s[i + 1])))) {
      // The marker and the characters after it form one token, so the id in :id is not mistaken
      // for a column. A lone ? has length 1.
      std::size_t j = i + 1;
      while (j < s.size() && IsIdChar(static_cast<unsigned char>(s[j]))) ++j;
      t = {Kind::Param, i, j - i, {}};
    } else if (IsIdChar(static_cast<unsigned char>(c))) {
      std::size_t j = i;
      while (j < s.size() && IsIdChar(static_cast<unsigned char>(s[j]))) ++j;
      t = {Kind::Word, i, j - i, std::string(s.substr(i, j - i))};
      // A word starting with a digit skips the keyword check, so numbers count as name tokens too;
      // one that matches nothing stored is copied through unchanged.
      t.keyword = !(c >= '0' && c <= '9') && sqlite3_keyword_check(s.data() + i, static_cast<int>(j - i)) != 0;
    }
    out.push_back(std::move(t));
    // Each branch yields a length of at least 1, which is what makes the loop end.
    i += out.back().len;
  }
  return out;
}

// A quoted name is no keyword whatever it spells: [from] is a name, while a bare from is the
// keyword.
bool IsKeyword(const Token& t, std::string_view kw) {
  if (t.kind != Kind::Word || !t.keyword || t.len != kw.size()) return false;
  return sqlite3_strnicmp(t.name.data(), kw.data(), static_cast<int>(kw.size())) == 0;
}

bool IsPunct(const Token* t, char c, std::string_view sql) {
  return t && t->kind == Kind::Punct && sql[t->pos] == c;
}

bool IsName(const Token& t) {
  return (t.kind == Kind::Word && !t.keyword) || t.kind == Kind::Bracket || t.kind == Kind::DQuote ||
         t.kind == Kind::Backtick;
}

// The result points into `tokens`, which must outlive it and must not grow or move meanwhile.
std::vector<const Token*> Significant(const std::vector<Token>& tokens) {
  std::vector<const Token*> sig;
  for (const Token& t : tokens)
    if (t.kind != Kind::Space && t.kind != Kind::Comment) sig.push_back(&t);
  return sig;
}

}  // namespace

// Finalizing a null statement does nothing, so this may run repeatedly. The table names survive,
// but columns not yet read cannot be loaded until a Refresh sets a handle again.
void NameCatalog::Release() {
  sqlite3_finalize(version_stmt_);
  sqlite3_finalize(columns_stmt_);
  version_stmt_ = nullptr;
  columns_stmt_ = nullptr;
  version_db_ = nullptr;
}

// Reads the columns of `t`, whose name and kind are set, in column order.
void NameCatalog::Load_Columns(sqlite3* db, const TableNames& t) const {
  static constexpr std::string_view columns_sql = "SELECT name FROM pragma_table_info(?) ORDER BY cid";
  // Set before reading so that a view that fails keeps the mark with an empty column list.
  // Add_Table and Reload look for that state to decide which views deserve another try; a table
  // that fails loses the mark and rethrows.
  t.columns_read = true;
  t.columns.clear();
  t.by_fold.clear();
  try {
    std::optional<Statement> cols;
    if (db == version_db_ && db != nullptr) {
      if (columns_stmt_ == nullptr) {
        Statement prepared(db, columns_sql);
        columns_stmt_ = prepared.get();
        // From here the catalog owns the statement, and Release finalizes it.
        prepared.Keep();
      }
      cols.emplace(db, columns_stmt_, columns_sql);  // reset, not finalized, when done
    } else {
      cols.emplace(db, columns_sql);
    }
    cols->Bind({t.name});
    while (cols->Step()) {
      t.columns.push_back(cols->Column(0).AsString());
      t.by_fold[vb::FoldForCompare(t.columns.back())].push_back(t.columns.size() - 1);
    }
  } catch (const Error&) {
    // A view over a table that is gone (dropped to be made afresh, say) has no columns to read until
    // the table is back; its name still resolves, and using it reports the missing table.
    if (!t.view) {
      t.columns_read = false;
      throw;
    }
    t.columns.clear();
    t.by_fold.clear();
  }
}

int64_t NameCatalog::Read_Version(sqlite3* db) {
  static constexpr std::string_view version_sql = "PRAGMA schema_version";
  // Handles are compared by address. A closed handle must have been given up first, or a new one
  // allocated at the same address would be taken for it and used with its old statements.
  if (db != version_db_) {
    Release();
    Statement prepared(db, version_sql);
    version_stmt_ = prepared.get();
    // Set once the prepare has succeeded: if it throws, the handle stays null after Release and
    // the next call prepares afresh.
    version_db_ = db;
    prepared.Keep();
  }
  Statement st(db, version_stmt_, version_sql);  // reset, not finalized, when done
  return st.Step() ? std::get<int64_t>(st.Column(0).raw()) : 0;
}

// The index holds positions in tables_, so it has to be rebuilt when an entry is erased and the
// later ones shift down. Appending a table needs just one new position.
void NameCatalog::Index_Names() {
  by_fold_.clear();
  for (std::size_t i = 0; i < tables_.size(); ++i) by_fold_[vb::FoldForCompare(tables_[i].name)].push_back(i);
}

void NameCatalog::Read_Columns(const TableNames& t) const {
  if (t.columns_read) return;
  if (!version_db_) throw Error("The names of " + t.name + " were asked for with no database handle");
  Load_Columns(version_db_, t);
}

const std::vector<TableNames>& NameCatalog::tables() const {
  for (const TableNames& t : tables_) Read_Columns(t);
  return tables_;
}

void NameCatalog::Refresh(sqlite3* db) {
  const int64_t version = Read_Version(db);
  if (version == version_) return;
  // If the listing throws halfway, the version stays at -1 and the next Refresh starts over
  // instead of accepting a partial list. Clearing the list also ends the life of pointers
  // FindTable handed out.
  version_ = -1;  // until the whole catalog is read
  tables_.clear();
  by_fold_.clear();
  // The underscore is escaped because LIKE takes a bare one as any character: sqlite_sequence is
  // left out, while a table named sqliteX is kept.
  Statement list(db,
                 "SELECT name, type FROM sqlite_master WHERE type IN ('table','view') AND name NOT LIKE 'sqlite\\_%' "
                 "ESCAPE '\\' ORDER BY rowid");
  while (list.Step()) {
    TableNames t;
    t.name = list.Column(0).AsString();
    t.view = list.Column(1).AsString() == "view";
    tables_.push_back(std::move(t));
  }
  Index_Names();
  version_ = version;
  ++loads_;
}

// With the catalog current at 41: a file still at 41 gives true with nothing to update, 42 gives
// true and moves the catalog to 42, and 43 marks it stale and gives false.
bool NameCatalog::Advance(sqlite3* db, int64_t before) {
  if (version_ < 0 || version_ != before) {
    Invalidate();
    return false;
  }
  const int64_t now = Read_Version(db);
  if (now == before) return true;  // nothing was changed after all (IF NOT EXISTS)
  if (now != before + 1) {  // another change besides: another connection's, or more than one statement
    Invalidate();
    return false;
  }
  version_ = now;
  return true;
}

// Errors are swallowed here since the caller's statement has already run; the catalog is marked
// stale and the next Refresh reads it again.
void NameCatalog::Follow(sqlite3* db, int64_t before) {
  try {
    Advance(db, before);
  } catch (const Error&) {
    Invalidate();
  }
}

void NameCatalog::Add_Table(sqlite3* db, std::string_view name, std::span<const std::string> columns,
                            int64_t before) {
  try {
    if (!Advance(db, before)) return;
    TableNames t;
    t.name = name;
    t.columns_read = true;
    for (const std::string& c : columns) {
      t.columns.push_back(c);
      t.by_fold[vb::FoldForCompare(c)].push_back(t.columns.size() - 1);
    }
    // Must come before the push_back, as the current size is the position the new table will take.
    by_fold_[vb::FoldForCompare(t.name)].push_back(tables_.size());
    tables_.push_back(std::move(t));
    // A view whose table was gone may read its columns now.
    for (TableNames& v : tables_)
      if (v.view && v.columns.empty()) v.columns_read = false;
  } catch (const Error&) {
    Invalidate();
  }
}

void NameCatalog::Reload(sqlite3* db, std::string_view name, int64_t before) {
  try {
    if (!Advance(db, before)) return;
    // What stands under the name now, in the main database, with the spelling SQLite stores.
    std::optional<TableNames> now;
    {
      // The inner braces end this statement before the columns are read. No row means that the
      // name was dropped.
      Statement st(db,
                   "SELECT name, type FROM sqlite_master WHERE name = ? COLLATE NOCASE AND type IN ('table','view')");
      st.Bind({std::string(name)});
      if (st.Step()) {
        now.emplace();
        now->name = st.Column(0).AsString();
        now->view = st.Column(1).AsString() == "view";
      }
    }
    if (now) Load_Columns(db, *now);
    // The entry the catalog holds for it: SQLite takes names alike but for their ASCII case as one name.
    const std::string key(name);
    std::size_t at = 0;
    while (at < tables_.size() && sqlite3_stricmp(tables_[at].name.c_str(), key.c_str()) != 0) ++at;
    const bool existed = at < tables_.size();
    if (now && existed) {
      const bool renamed = tables_[at].name != now->name;
      // Replacing the entry in place keeps its position, so the index stays right unless the
      // stored spelling changed.
      tables_[at] = std::move(*now);
      if (renamed) Index_Names();
    } else if (now) {
      by_fold_[vb::FoldForCompare(now->name)].push_back(tables_.size());
      tables_.push_back(std::move(*now));
    } else if (existed) {
      tables_.erase(tables_.begin() + static_cast<std::ptrdiff_t>(at));
      Index_Names();
    }
    // A view reads the columns of what it names: an altered or dropped table or view may change them, and
    // a new one may complete a view whose table was gone.
    for (TableNames& t : tables_) {
      if (!t.view || sqlite3_stricmp(t.name.c_str(), key.c_str()) == 0) continue;
      // If the name was already known, any other view may depend on it and is read again at its
      // next use. If it is new, only views with no columns can gain from it.
      if (existed || t.columns.empty()) t.columns_read = false;
    }
  } catch (const Error&) {
    Invalidate();  // read whole at the next use, where a lasting failure is reported
  }
}

// The pointer returned refers into the catalog's list and holds until that list next changes. If
// several stored names fold alike and none matches exactly, the first one indexed is taken.
const TableNames* NameCatalog::FindTable(std::string_view name) const {
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  const auto it = by_fold_.find(vb::FoldForCompare(name));
  if (it == by_fold_.end()) return nullptr;
  for (std::size_t i : it->second)
    if (tables_[i].name == name) return &tables_[i];
  return &tables_[it->second.front()];
}

const std::string* NameCatalog::FindColumn(const TableNames& table, std::string_view name) const {
  // The first lookup in a table runs a query here, so this can throw even though it is const.
  Read_Columns(table);
  const auto it = table.by_fold.find(vb::FoldForCompare(name));
  if (it == table.by_fold.end()) return nullptr;
  for (std::size_t i : it->second)
    if (table.columns[i] == name) return &table.columns[i];
  return &table.columns[it->second.front()];
}

std::string ResolveNames(std::string_view sql, const NameCatalog& catalog) {
  const std::vector<Token> tokens = Tokenize(sql);
  const std::vector<const Token*> sig = Significant(tokens);
  auto at = [&](std::ptrdiff_t k) -> const Token* {
    return k >= 0 && k < static_cast<std::ptrdiff_t>(sig.size()) ? sig[static_cast<std::size_t>(k)] : nullptr;
  };

  // The tables the statement names, and the aliases it gives them.
  std::vector<const TableNames*> tables;
  std::unordered_map<std::string, const TableNames*> aliases;
  std::vector<bool> is_alias(sig.size(), false);
  // The first pass must see the whole statement before anything is replaced: in SELECT o.id FROM
  // Orders o, the alias is used before it is declared.
  for (std::ptrdiff_t k = 0; k < static_cast<std::ptrdiff_t>(sig.size()); ++k) {
    const Token& t = *sig[static_cast<std::size_t>(k)];
    if (IsKeyword(t, "AS") && at(k + 1) && IsName(*at(k + 1))) {
      // Marks the word after AS so that the second pass leaves it as written. This also covers the
      // type in CAST(x AS INTEGER) and result names such as SELECT a AS b, which must not turn
      // into stored columns.
      is_alias[static_cast<std::size_t>(k + 1)] = true;
      const Token* before = at(k - 1);
      if (before && IsName(*before) && !IsPunct(at(k - 2), '.', sql))
        if (const TableNames* table = catalog.FindTable(before->name))
          aliases[vb::FoldForCompare(at(k + 1)->name)] = table;
      continue;
    }
    if (!IsName(t) || is_alias[static_cast<std::size_t>(k)] || IsPunct(at(k - 1), '.', sql)) continue;
    const TableNames* table = catalog.FindTable(t.name);
    if (!table) continue;
    if (std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
    const Token* next = at(k + 1);
    // An alias without AS, as in FROM Orders o. Keywords are ruled out, so the WHERE in FROM
    // Orders WHERE is not taken for one.
    if (next && next->kind == Kind::Word && !next->keyword && !IsPunct(at(k + 2), '.', sql)) {
      is_alias[static_cast<std::size_t>(k + 1)] = true;
      aliases[vb::FoldForCompare(next->name)] = table;
    }
  }

  // Aliases come before table names, so an alias spelt like some other table still means the table
  // it was given to.
  auto table_of = [&](const Token& q) -> const TableNames* {
    const auto it = aliases.find(vb::FoldForCompare(q.name));
    if (it != aliases.end()) return it->second;
    return catalog.FindTable(q.name);
  };
  // The stored spelling of a column among the statement's tables.
  auto column_anywhere = [&](const Token& t) -> std::optional<std::string> {
    std::vector<std::string> found;
    for (const TableNames* table : tables) {
      const std::string* c = catalog.FindColumn(*table, t.name);
      if (!c) continue;
      // An exact spelling settles it at once, even when an earlier table offered another one.
      if (*c == t.name) return *c;
      // Spellings that differ just in ASCII case are one column to SQLite, so ID and Id count once
      // and the first is used. ID and its full-width form are two, and an unqualified id then
      // throws.
      if (std::none_of(found.begin(), found.end(),
                       [&](const std::string& f) { return sqlite3_stricmp(f.c_str(), c->c_str()) == 0; }))
        found.push_back(*c);
    }
    if (found.empty()) return std::nullopt;
    if (found.size() > 1)
      throw Error("Ambiguous column name: " + t.name + " (spelt " + found[0] + " and " + found[1] +
                  " in the tables of the statement; qualify it with its table) [SQL: " + std::string(sql) + "]");
    return found.front();
  };

  std::string out;
  out.reserve(sql.size() + 16);
  std::size_t copied = 0;
  for (std::ptrdiff_t k = 0; k < static_cast<std::ptrdiff_t>(sig.size()); ++k) {
    const Token& t = *sig[static_cast<std::size_t>(k)];
    if (!IsName(t) || is_alias[static_cast<std::size_t>(k)]) continue;
    const Token* prev = at(k - 1);
    const Token* next = at(k + 1);
    std::optional<std::string> stored;
    if (IsPunct(prev, '.', sql)) {
      const Token* q = at(k - 2);
      const TableNames* table = q && IsName(*q) ? table_of(*q) : nullptr;
      if (table) {
        // Once the qualifier names a known table, no other table is tried; a column it lacks is
        // left for SQLite to report.
        if (const std::string* c = catalog.FindColumn(*table, t.name)) stored = *c;
      } else {
        stored = column_anywhere(t);
      }
    } else if (IsPunct(next, '.', sql)) {
      // An alias used as a qualifier keeps its spelling, because its declaration is not rewritten
      // either.
      if (!aliases.count(vb::FoldForCompare(t.name)))
        if (const TableNames* table = catalog.FindTable(t.name)) stored = table->name;
    } else if ((prev && (IsKeyword(*prev, "FROM") || IsKeyword(*prev, "JOIN") || IsKeyword(*prev, "INTO") ||
                         IsKeyword(*prev, "UPDATE") || IsKeyword(*prev, "TABLE") || IsKeyword(*prev, "EXISTS"))) ||
               IsPunct(next, '(', sql)) {
      // Columns are not tried here: before a parenthesis stands a function or a table with its
      // column list, so count(*) stays a call even when a table has a column named Count.
      if (const TableNames* table = catalog.FindTable(t.name)) stored = table->name;
    } else {
      // Columns come first, then tables. The second is needed for lists such as FROM A, B, where B
      // follows a comma rather than FROM.
      stored = column_anywhere(t);
      if (!stored)
        if (const TableNames* table = catalog.FindTable(t.name)) stored = table->name;
    }
    if (!stored && t.kind == Kind::Bracket) stored = t.name;  // Jet's [name] as a standard quoted name
    if (!stored) continue;
    // Copies the untouched text since the last replacement, blanks and comments included. In
    // SELECT id FROM t, the name at 7 brings over bytes 0 to 6, then its stored form, and copying
    // resumes at 9.
    out.append(sql, copied, t.pos - copied);
    out += QuoteIdent(*stored);
    copied = t.pos + t.len;
  }
  out.append(sql, copied, std::string_view::npos);
  return out;
}

namespace {

// The words a statement begins with, one by one past blanks and comments: only its beginning is read.
class Leading_Words {
 public:
  explicit Leading_Words(std::string_view sql) : sql_(sql) {}
  // Gives an empty view at the end of the text or before a character that starts no word, such as
  // a parenthesis or a quote, and then does not move on.
  std::string_view Next() {
    for (;;) {
      while (i_ < sql_.size() && IsSpace(sql_[i_])) ++i_;
      if (sql_.compare(i_, 2, "--") == 0) {
        // A missing newline gives npos, the largest value, so min turns it into the end of the
        // text. The position must not pass the size, or the compare calls above would throw.
        i_ = std::min(sql_.find('\n', i_), sql_.size());
      } else if (sql_.compare(i_, 2, "/*") == 0) {
        const std::size_t end = sql_.find("*/", i_ + 2);
        i_ = end == std::string_view::npos ? sql_.size() : end + 2;
      } else {
        break;
      }
    }
    const std::size_t from = i_;
    while (i_ < sql_.size() && IsIdChar(static_cast<unsigned char>(sql_[i_]))) ++i_;
    return sql_.substr(from, i_ - from);
  }

 private:
  std::string_view sql_;
  std::size_t i_ = 0;
};

bool Is_Word(std::string_view w, std::string_view kw) {
  return w.size() == kw.size() && sqlite3_strnicmp(w.data(), kw.data(), static_cast<int>(kw.size())) == 0;
}

}  // namespace

std::size_t PlainSelectListEnd(std::string_view sql) {
  // A cheap test of the first word, so that long INSERT or UPDATE texts are not tokenized for
  // nothing.
  if (!Is_Word(Leading_Words(sql).Next(), "SELECT")) return std::string_view::npos;  // not read further
  const std::vector<Token> tokens = Tokenize(sql);
  const std::vector<const Token*> sig = Significant(tokens);
  if (sig.size() < 2 || !IsKeyword(*sig[0], "SELECT") || IsKeyword(*sig[1], "ALL")) return std::string_view::npos;
  // Looks at all depths, so a GROUP inside a subquery also rules the statement out. A quoted
  // column named [Group] does not, being no keyword.
  for (const Token* t : sig)
    for (std::string_view kw : {"DISTINCT", "GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT", "VALUES", "WITH"})
      if (IsKeyword(*t, kw)) return std::string_view::npos;
  int depth = 0;
  for (const Token* t : sig) {
    if (IsPunct(t, '(', sql)) ++depth;
    if (IsPunct(t, ')', sql)) --depth;
    // Depth skips the FROM of a subquery in the result list. For SELECT a, b FROM t the result is
    // 12, the byte offset of FROM.
    if (depth == 0 && IsKeyword(*t, "FROM")) return t->pos;
  }
  return std::string_view::npos;
}

bool IsIndexStatement(std::string_view sql) {
  Leading_Words words(sql);
  const std::string_view first = words.Next();
  if (!Is_Word(first, "CREATE") && !Is_Word(first, "DROP")) return false;
  std::string_view next = words.Next();
  // UNIQUE is skipped after CREATE alone, so at most three words are read.
  if (Is_Word(first, "CREATE") && Is_Word(next, "UNIQUE")) next = words.Next();
  return Is_Word(next, "INDEX");
}

// An empty tail has no tokens and gives true.
bool IsEmptyTail(std::string_view tail) {
  for (const Token& t : Tokenize(tail))
    if (t.kind != Kind::Space && t.kind != Kind::Comment && !(t.kind == Kind::Punct && tail[t.pos] == ';'))
      return false;
  return true;
}

}  // namespace db::detail
