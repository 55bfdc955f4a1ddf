// The sloped closing plate with integral flanges as cut is the plate its sketch draws: the sketch's cut
// outline about the nominal body at the origin, moved so that the flanges start at the part's origin.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "mrx6/development/set5/fixture.h"
#include "mrx6/development/set5/sloped_plate.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/figures/site_fittings/site_figures.h"

namespace mrx6::set5_test {
namespace {

TEST_F(Set5_Test, SlopedTomoPlateIsTheSketchsCutOutline) {
  Heishiban_Set = {};
  Heishiban_Set.共板立上シロ = 30;
  Heishiban_Set.共板返しシロ = 10;
  const double a = 30, k = 10;
  for (const std::array<double, 2> h : {std::array<double, 2>{300, 200}, {200, 300}, {250, 250}}) {
    SCOPED_TRACE(std::to_string(h[0]) + " / " + std::to_string(h[1]));
    Item("勾配閉止板_共板", {{0, 400}, {1, h[0]}, {3, h[1]}});
    Develop(Tenkai_KoubaiHeishiban);
    const std::array<Figure_Point, 12> Q = KoubaiHeishi_Tomo_Points({400, h[0], h[1]}, a, k);
    const std::vector<Plate_Read> plates = Plates();
    ASSERT_EQ(plates.size(), 1u);
    const auto& got = plates[0].points;
    // The cut from Q5 round to Q1, as the sketch strokes it.
    constexpr int cut[] = {5, 6, 2, 7, 8, 3, 9, 10, 4, 11, 12, 1};
    ASSERT_GE(got.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
      SCOPED_TRACE("Q" + std::to_string(cut[i]));
      const Figure_Point q = Q[static_cast<std::size_t>(cut[i] - 1)];
      EXPECT_NEAR(got[i].first, q.x + a + k, 1e-9);
      EXPECT_NEAR(got[i].second, q.y + a + k, 1e-9);
    }
  }
}

}  // namespace
}  // namespace mrx6::set5_test
