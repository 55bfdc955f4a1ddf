#include "mrx6/common/spec_name_id.h"

#include "mrx6/common/job_db_test_fixture.h"
#include "platform/db/connection.h"

namespace mrx6 {
namespace {

using testing::JobDbTest;

class SpecNameIdTest : public JobDbTest {
 protected:
  void SetUp() override {
    JobDbTest::SetUp();
    OpenNewDatabase(home / "db");
    Data_Con.Execute("DELETE FROM Spec_現場名");  // "なし" is row 0; the rows below get 1 to 4
    for (const char* name : {"本社ビル", "O'Brien邸", "本社ビル", "x"})
      Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {name});
  }
};

TEST_F(SpecNameIdTest, FindsTheFirstRowOfTheName) {
  const struct {
    const char* name;
    std::optional<int16_t> id;
  } cases[] = {
      {"本社ビル", 1},                   // held twice (1 and 3): the first row
      {"O'Brien邸", 2},                 // an apostrophe is just a character
      {"x' OR '1'='1", std::nullopt},   // would select every row if spliced into the query
      {"新築", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", c.name), c.id);
  }
  // Table in brackets or bare, column names in either width.
  EXPECT_EQ(Spec_NameToID("Spec_現場名", "物件名ＩＤ", "現場名", "x"), 4);
  EXPECT_EQ(Spec_NameToID("[Spec_形状名(角）]", "形状名ＩＤ", "形状名", "ﾊﾟﾈﾙ"), 164);
}

TEST_F(SpecNameIdTest, AnAppendedNameIsFoundNext) {
  ASSERT_FALSE(Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", "新築"));
  Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES ('新築')");
  EXPECT_EQ(Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", "新築"), 5);
}

TEST_F(SpecNameIdTest, IdsBeyond16BitsAndMissingTablesAreErrors) {
  Data_Con.Execute("INSERT INTO Spec_現場名 (物件名ID, 現場名) VALUES (40000, 'far')");
  try {
    Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", "far");
    ADD_FAILURE() << "an id of 40000 was taken as a 16-bit id";
  } catch (const db::Error& e) {
    EXPECT_NE(std::string(e.what()).find("Overflow"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Spec_NameToID("[Spec_無い表]", "ID", "名称", "x"), db::Error);
  EXPECT_THROW(Spec_NameToID("[Spec_現場名]; DROP TABLE Spec_現場名 --]", "物件名ID", "現場名", "x"), db::Error);
  EXPECT_EQ(Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", "x"), 4);  // the table is still there
}

}  // namespace
// A name asked again is answered as the master now stands: after a row of it changes, after a row is
// added ahead of the one found, and after another program changed it, never from an answer kept before.
TEST_F(SpecNameIdTest, AnAnswerIsNeverOlderThanTheMaster) {
  EXPECT_EQ(Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", "x"), 4);
  EXPECT_EQ(Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", "x"), 4);
  Data_Con.Execute("UPDATE Spec_現場名 SET 現場名 = ? WHERE 物件名ID = 4", {"y"});
  EXPECT_EQ(Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", "x"), std::nullopt);
  EXPECT_EQ(Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", "y"), 4);
  {
    db::Connection other;
    other.Open(Data_Con.path());
    other.Execute("UPDATE Spec_現場名 SET 現場名 = ? WHERE 物件名ID = 2", {"y"});
  }
  EXPECT_EQ(Spec_NameToID("[Spec_現場名]", "物件名ID", "現場名", "y"), 2);
}

}  // namespace mrx6
