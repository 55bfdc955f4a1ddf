#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/spec_lookup_fixture.h"
#include "mrx6/common/ui_language.h"

namespace mrx6 {
namespace {

using testing::SpecLookupTest;

TEST_F(SpecLookupTest, ReplacesTheNameByTheOtherColumnOfTheFirstMatchingRow) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"亜鉛", "Zinc"},                      // the first of two rows named 亜鉛
      {"SUS304", "SUS304"},
      {"O'Neil板", "O'Neil plate"},          // a quote in the name is looked up like any other character
      {"鉄", "鉄"},                          // no row: unchanged
      {"ｶﾗｰ鋼板", "ｶﾗｰ鋼板"},                // English name Null: unchanged
      {"塩ビ鋼板", "塩ビ鋼板"},              // English name empty: unchanged
      {"x' OR 'a'='a", "x' OR 'a'='a"},      // spliced into the query this would match every row
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lookup(c.name), c.expected);
  }
  // The other way round, as the development set-up turns an English name back.
  EXPECT_EQ(Lookup("Zinc", "材質名", "材質名_英語"), "亜鉛");
}

TEST_F(SpecLookupTest, JobMaterialAndRibTakeTheirEnglishNames) {
  Bukken_Material = "亜鉛";
  Bukken_Rib = "ﾘﾌﾞ有";
  Lang_Spec_Names();
  EXPECT_EQ(Bukken_Material, "Zinc");
  EXPECT_EQ(Bukken_Rib, "With rib");

  Bukken_Material = "鉄";
  Bukken_Rib = "";
  Lang_Spec_Names();
  EXPECT_EQ(Bukken_Material, "鉄");
  EXPECT_EQ(Bukken_Rib, "");
}

}  // namespace
}  // namespace mrx6
