#include "mrx6/development/core/roundness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"

namespace mrx6 {
namespace {

class Round_Shape : public ::testing::Test {
 protected:
  // Which shapes are round is their descriptors' to say, as the start-up registers them.
  void SetUp() override { Register_Shape_Families(MRX6_Catalogue()); }
  void TearDown() override { Reset_Development_And_Entry_State(); }
};

TEST_F(Round_Shape, OnlyTheTwentySevenRoundDuctNamesAreRound) {
  for (const char* shape : {"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ", "丸WRE90°管", "丸FG", "丸短管"}) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(Maru_Kei_Check(shape), -1);
  }
  for (const char* shape : {"角丸", "丸Oﾋﾟﾝｷｰ", "丸Oｶﾗｰ", "丸", "丸短管 ", "丸ＦＧ", ""}) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(Maru_Kei_Check(shape), 0);
  }
}

// The round ducts are these 27 shapes of the catalogue and no other: the round family's spiral ducts
// and fittings, without its oval-port pieces, necks and reducer branch.
TEST_F(Round_Shape, TheCatalogueHoldsExactlyTheRoundDucts) {
  const std::set<std::string> want = {
      "丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸異径ｴﾙﾎﾞ", "丸R管",      "丸ｴﾙﾎﾞ_外繋ぎ",
      "丸ｴﾙﾎﾞ_分割",   "丸T管",          "丸Y管",            "丸短管",      "丸ｸﾛｽ管",    "丸S管",
      "丸S管_一筆書き", "丸RT管",         "丸ﾋﾟﾝｷｰ",          "丸異径S管",   "丸WRE管",    "丸WRE90°管",
      "丸RTB管",       "丸WRTYB管",      "丸H管",            "丸WOT",       "丸TY管",     "丸RTY管",
      "丸両角度短管",   "丸FG",           "丸ｴﾙﾎﾞ_横繋ぎ",
  };
  ASSERT_EQ(want.size(), 27u);
  std::set<std::string> round;
  for (const Shape_Family& family : Shape_Families()) {
    for (const Family_Shape& shape : family.shapes) {
      if (Maru_Kei_Check(shape.name) != 0) round.insert(shape.name);
    }
  }
  EXPECT_EQ(round, want);
  for (const char* shape : {"丸Oﾋﾟﾝｷｰ", "丸Oｶﾗｰ", "丸ﾈｯｸ", "丸ﾈｯｸ板付", "丸RB管"}) {
    SCOPED_TRACE(shape);
    ASSERT_NE(Family_Shape_Of(shape), nullptr);  // in the catalogue, and not round
    EXPECT_EQ(Maru_Kei_Check(shape), 0);
  }
}

}  // namespace
}  // namespace mrx6
