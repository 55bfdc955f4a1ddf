/*
 * Checks the round-duct lookup with a sample of listed names and with near misses.
 */
#include "mrx6/development/core/round_shape.h"

#include <gtest/gtest.h>

namespace mrx6 {
namespace {

TEST(Round_Shape, OnlyTheTwentySevenRoundDuctNamesAreRound) {
  for (const char* shape : {"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ", "丸WRE90°管", "丸FG", "丸短管"}) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(Maru_Kei_Check(shape), -1);
  }
  // The trailing space and full-width ＦＧ pin down that names are neither trimmed nor width-folded.
  for (const char* shape : {"角丸", "丸Oﾋﾟﾝｷｰ", "丸Oｶﾗｰ", "丸", "丸短管 ", "丸ＦＧ", ""}) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(Maru_Kei_Check(shape), 0);
  }
}

}  // namespace
}  // namespace mrx6
