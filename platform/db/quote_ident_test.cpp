#include "platform/db/quote_ident.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "platform/db/db_test_support.h"

namespace db {
namespace {

using test::ErrorOf;
using testing::HasSubstr;

TEST(QuoteIdent, QuotesNamesAndRefusesBrackets) {
  struct Case {
    const char* name;
    const char* quoted;
  };
  const Case quoted[] = {
      {"形状名", "\"形状名\""},
      {"Spec_形状名（角）", "\"Spec_形状名（角）\""},  // full-width brackets are ordinary characters
      {"ﾃﾞｰﾀＩＤ", "\"ﾃﾞｰﾀＩＤ\""},
      {"Data 角 単体", "\"Data 角 単体\""},
      {"仕様　名", "\"仕様　名\""},  // full-width blank
      {"a\"b", "\"a\"\"b\""},
      {"\"", "\"\"\"\""},
  };
  for (const Case& c : quoted) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuoteIdent(c.name), c.quoted);
  }
  for (const char* bad : {"[Spec_現場名]", "Spec_現場名]; DROP TABLE Spec_現場名 --", "a[b", "]", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(QuoteIdent(bad), Error);
  }
  EXPECT_THAT(ErrorOf([] { QuoteIdent("x]y"); }), HasSubstr("x]y"));
  EXPECT_THROW(QuoteIdent(std::string_view("a\0b", 3)), Error);

  EXPECT_EQ(StripJetBrackets("[Spec_形状名(角）]"), "Spec_形状名(角）");
  EXPECT_EQ(StripJetBrackets("Spec_現場名"), "Spec_現場名");
  EXPECT_EQ(StripJetBrackets("[x"), "[x");
}

// A quoted name with a quote and a blank in it names its table in a statement, and the rows come back.
TEST(QuoteIdent, AQuotedNameNamesItsTable) {
  Connection con;
  con.Open(test::FreshDir() / "Data.mdb", OpenMode::Create);
  const std::string table = QuoteIdent("仕様 \"旧\" 表"), column = QuoteIdent("名 称");
  con.Execute("CREATE TABLE " + table + " (" + column + " TEXT)");
  con.Execute("INSERT INTO " + table + " VALUES (?)", {"ｶﾞﾙﾊﾞ"});
  EXPECT_EQ(con.Scalar("SELECT " + column + " FROM " + table).AsString(), "ｶﾞﾙﾊﾞ");
}

}  // namespace
}  // namespace db
