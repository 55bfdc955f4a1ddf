// The set-4 developments' test start: the shapes fixture with the run's size hook as the program installs it,
// Japanese words, the inner seam allowances 5 (single) and 6 (double), ears on both joint ends, one
// arc-division band for the arcs the run draws, and the joint straight each family's tests choose; a check
// that the run refuses an item; a picture of a developed item. Header only, for the development library's
// tests.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6::testing {

inline constexpr double Set4_Uchi_S = 5, Set4_Uchi_W = 6;  // inner seam allowances, single and double

class Set4_Test : public Tenkai_Shapes_Test {
 protected:
  void Set4_SetUp(double joint_straight) {
    Tenkai_Shapes_Test::SetUp();
    Lang_Words_Set("日本語");
    UchiHazeSiro_S = Set4_Uchi_S;
    UchiHazeSiro_W = Set4_Uchi_W;
    TyokuSun_W1 = TyokuSun_W2 = joint_straight;
    Mimi_Set = {0, 2, 2};
    // One arc-division band, as the settings store loads it.
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
  }
  // The item set up, developed by the run and drawn through the development view into a PNG, zoomed out
  // first as a user would when the part is larger than the view.
  static void Picture(const std::string& name, bool zoom_out) {
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    EXPECT_GT(Item_Zahyou.Used_End(1), 0);
    if (zoom_out)
      for (const double shown = View_Scale; View_Scale > shown * 0.4;) Tenkai_Zoom(1);
    Png(1, name);
  }
  // The run stops on the item set up with the development error `error` and stores nothing of it.
  static void Expect_Refused(const std::string& error) {
    Tenkai_Call_Item();
    EXPECT_EQ(Tenkai_Error_Text, error);
    EXPECT_EQ(Item_Zahyou.Used_End(1), 0);
  }
};

}  // namespace mrx6::testing
