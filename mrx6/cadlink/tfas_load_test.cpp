#include "mrx6/cadlink/tfas_load.h"

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/tfas_test_blocks.h"
#include "mrx6/common/ui_language.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using testing::Tfas_Block;
using testing::Tfas_File;

class TfasLoadTest : public testing::CADLinkTest {
 protected:
  bool Run(const std::string& bytes) {
    const std::filesystem::path file = home_ / "JOB.DCD";
    vb::WriteFileBytes(file, bytes);
    CADLink_FileName = file.string();
    return Tfas_Read();
  }
  std::string File() const { return (home_ / "JOB.DCD").string(); }
};

// A file in which no member block can be read (saved in another encoding, or no Tfas file at all) says so,
// in the user's language, and leaves the rows of the last import.
TEST_F(TfasLoadTest, a_file_without_a_readable_member_is_named_and_leaves_the_last_rows) {
  One_Earlier_Row();
  const std::string good = Tfas_File({Tfas_Block{.name = "SA", .number = "1", .keys = {"WA=400", "HA=300", "LA=1000"}}});
  std::string utf16 = "\xFF\xFE";
  for (char c : good) utf16 += std::string{c, '\0'};
  struct Case {
    std::string bytes, language, message;
  } cases[] = {
      {utf16, "日本語", "「" + File() + "」はUTF-16のファイルです。Shift_JIS (CP932) か UTF-8 のファイルを読み込んでください。"},
      {utf16, "英語", "\"" + File() + "\" is a UTF-16 file: only Shift_JIS (CP932) or UTF-8 files can be read."},
      {"TFAS DCD\r\n", "英語",
       "No member could be read from \"" + File() + "\" (a Shift_JIS (CP932) Tfas file is needed)."},
  };
  for (const Case& c : cases) {
    UI_Language = c.language;
    dialogs.Answer(vb::vbOK, c.message, "CADLinkエラー");
    EXPECT_FALSE(Run(c.bytes));
    const auto rows = LinkRowsByName();
    ASSERT_EQ(rows.size(), 1u) << c.language;
    EXPECT_EQ(rows[0].at("ID").AsDouble(), 9);
  }
  // The same member in Shift_JIS is read, in place of the earlier row.
  UI_Language = "日本語";
  dialogs.Answer(vb::vbOK, std::nullopt, std::nullopt);
  EXPECT_TRUE(Run(good));
  const auto rows = LinkRowsByName();
  ASSERT_FALSE(rows.empty());
  EXPECT_NE(rows[0].at("ID").AsDouble(), 9);
}

}  // namespace
}  // namespace mrx6
