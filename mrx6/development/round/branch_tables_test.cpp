// The branch intersection tables against the cylinder geometry worked out in closed form: the hole of a
// centred square branch is H = r − r·cos φ along the main axis and the main circle's arc R·asin(r·sin φ / R)
// round it, the branch generators H_b + R − √(R² − r²·sin² φ); inclined and off-centre branches add their
// inclination terms; a branch outside the main pipe is refused.
#include "mrx6/development/round/branch_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/round/round.h"

namespace mrx6 {
namespace maru_kousa_test {
namespace {

constexpr double Deg = PI / 180;

struct Point {
  double phi, H, S;
};

// The hole curve as points from φ = 0 round to 360, accumulated from the steps of the four quarters.
std::vector<Point> Hole(std::size_t n) {
  const auto& a = Maru_M.Kousa.Ana_Tbl;
  std::vector<Point> p{{0, 0, 0}};
  double H = 0, S = 0;
  for (std::size_t q = 1; q <= 4; ++q) {
    for (std::size_t i = 1; i <= n; ++i) {
      H += a[q][i].DH, S += a[q][i].DS;
      p.push_back({90.0 * static_cast<double>(q - 1) + 90.0 * static_cast<double>(i) / static_cast<double>(n), H, S});
      EXPECT_NEAR(a[q][i].H, H, 1e-9);
      EXPECT_NEAR(a[q][i].S, S, 1e-9);
    }
  }
  return p;
}

// The generator lengths of the four branch cut quarters by φ, with the continuity of the quarters.
std::vector<std::pair<double, double>> Lengths(std::size_t n) {
  const auto& e = Maru_M.Kousa.Eda_Tbl;
  std::vector<std::pair<double, double>> out;
  for (std::size_t q = 1; q <= 4; ++q) {
    double run = e[q][0].Len;
    EXPECT_EQ(e[q][0].DLen, e[q][0].Len);
    if (q > 1) EXPECT_NEAR(e[q][0].Len, e[q - 1][n].Len, 1e-9) << q;
    for (std::size_t i = 0; i <= n; ++i) {
      if (i > 0) run += e[q][i].DLen;
      EXPECT_NEAR(e[q][i].Len, run, 1e-9);
      EXPECT_NEAR(e[q][i].Len, e[q][i].Base + e[q][i].Drop, 1e-12);
      out.emplace_back(90.0 * static_cast<double>(q - 1) + 90.0 * static_cast<double>(i) / static_cast<double>(n), e[q][i].Len);
    }
  }
  return out;
}

class Maru_Kousa_Test : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Development_And_Entry_State(); }
  void TearDown() override { Reset_Development_And_Entry_State(); }
};

TEST_F(Maru_Kousa_Test, ACentredSquareBranchCutsTheHoleAndTheGeneratorsOfTheCylinders) {
  const double R = 200, r = 100, Hb = 100;
  const std::size_t n = 15;
  Maru_KousaTable(R, r, Hb, R, 90, 15, 6);
  Maru_KousaTable2(R, r, Hb, R, 90, 15, 6);
  const auto& k1 = Maru_M.Kousa.Kousa_Tbl[1];
  ASSERT_EQ(k1.size(), n + 1);
  EXPECT_EQ(k1[0].X, 0);
  EXPECT_EQ(k1[0].Z, R);
  const std::vector<Point> hole = Hole(n);
  for (const Point& p : hole) {
    SCOPED_TRACE(p.phi);
    EXPECT_NEAR(p.H, r - r * std::cos(p.phi * Deg), 1e-9);
    EXPECT_NEAR(p.S, R * std::asin(r * std::sin(p.phi * Deg) / R), 1e-9);
    if (p.phi > 0 && p.phi < 180) EXPECT_GT(p.S, 0);
    if (p.phi > 180 && p.phi < 360) EXPECT_LT(p.S, 0);
  }
  // The hole closes on its start.
  EXPECT_NEAR(hole.back().H, 0, 1e-9);
  EXPECT_NEAR(hole.back().S, 0, 1e-9);
  EXPECT_NEAR(hole[2 * n].H, 2 * r, 1e-9);
  for (const auto& [phi, len] : Lengths(n)) {
    const double s = std::sin(phi * Deg);
    EXPECT_NEAR(len, Hb + R - std::sqrt(R * R - r * r * s * s), 1e-9) << phi;
  }
  // The running sum of the steps restarts with each quarter and adds up to the hole's perimeter.
  const auto& a = Maru_M.Kousa.Ana_Tbl;
  double perimeter = 0;
  for (std::size_t q = 1; q <= 4; ++q) {
    EXPECT_EQ(a[q][1].SegSum, a[q][1].Seg);
    perimeter += a[q][n].SegSum;
  }
  double walked = 0;
  for (std::size_t i = 1; i < hole.size(); ++i) walked += std::hypot(hole[i].H - hole[i - 1].H, hole[i].S - hole[i - 1].S);
  EXPECT_NEAR(perimeter, walked, 1e-9);
}

// A branch as wide as the main: the side generators graze the main pipe at X = −R, Z = 0, and the hole
// reaches a quarter of the main girth to each side.
TEST_F(Maru_Kousa_Test, EqualDiametersReachAQuarterOfTheMainGirth) {
  const double R = 200;
  Maru_KousaTable(R, R, 0, R, 90, 10, 9);
  const auto& k1 = Maru_M.Kousa.Kousa_Tbl[1];
  EXPECT_NEAR(k1[10].X, -R, 1e-9);
  EXPECT_NEAR(k1[10].Z, 0, 1e-5);
  const std::vector<Point> hole = Hole(10);
  EXPECT_NEAR(hole[10].S, PI * R / 2, 1e-5);
  EXPECT_NEAR(hole[30].S, -PI * R / 2, 1e-5);
}

// The hole takes the enlarged radius, the branch cut the nominal one: both tables from one branch.
TEST_F(Maru_Kousa_Test, AnEnlargedHoleKeepsTheNominalBranch) {
  const double R = 200, r = 100, e = 5;
  Maru_KousaTable(R, r + e, 50, R, 90, 15, 6);
  Maru_KousaTable2(R, r, 50, R, 90, 15, 6);
  const std::vector<Point> hole = Hole(15);
  EXPECT_NEAR(hole[30].H, 2 * (r + e), 1e-9);
  EXPECT_NEAR(hole[15].S, R * std::asin((r + e) / R), 1e-9);
  for (const auto& [phi, len] : Lengths(15)) {
    const double s = std::sin(phi * Deg);
    EXPECT_NEAR(len, 50 + R - std::sqrt(R * R - r * r * s * s), 1e-9) << phi;
  }
}

// An inclined, off-centre branch: the generators gain (r − r·cos φ) / tan α, the drops become Gap / sin α;
// the leading generator's Gap is the main pipe's fall at the axis offset c.
TEST_F(Maru_Kousa_Test, AnInclinedOffCentreBranchCarriesItsInclination) {
  const double R = 200, r = 60, c = 50, Hb = 80, alpha = 60;
  const double P = R + c;
  Maru_KousaTable(R, r, Hb, P, alpha, 15, 6);
  Maru_KousaTable2(R, r, Hb, P, alpha, 15, 6);
  const auto& e = Maru_M.Kousa.Eda_Tbl;
  const double gap0 = R - std::sqrt(R * R - c * c);
  EXPECT_GT(gap0, 0);
  EXPECT_NEAR(e[1][0].Len, Hb + gap0 / std::sin(alpha * Deg), 1e-9);
  for (const auto& [phi, len] : Lengths(15)) {
    // Generator φ of the branch cut meets the main at X = c + r·sin φ.
    const double X = c + r * std::sin(phi * Deg);
    const double want = Hb + (r - r * std::cos(phi * Deg)) / std::tan(alpha * Deg) +
                        (R - std::sqrt(R * R - X * X)) / std::sin(alpha * Deg);
    EXPECT_NEAR(len, want, 1e-9) << phi;
  }
  for (const Point& p : Hole(15)) {
    const double X = c - r * std::sin(p.phi * Deg);
    const double drop = std::sqrt(R * R - X * X) - std::sqrt(R * R - c * c);
    EXPECT_NEAR(p.H, (r - r * std::cos(p.phi * Deg)) / std::sin(alpha * Deg) + drop / std::tan(alpha * Deg), 1e-9) << p.phi;
    EXPECT_NEAR(p.S, R * (std::asin(c / R) - std::asin(X / R)), 1e-9) << p.phi;
  }
}

// The TY tables: the generators of the branch cut, each shifted by TY_Shift0 + w·tan β with w = r + r·cos φ.
// Intersection tables 3 and 4 are written over, not erased, where Maru_KousaTable2 erases them first.
TEST_F(Maru_Kousa_Test, TheTYTablesShiftEachGeneratorByTheEndAngle) {
  const double R = 200, r = 80, beta = 30;
  Maru_KousaTable2(R, r, 40, R, 90, 20, 4.5);
  Maru_M.Kousa.TY_Shift0 = 12;
  Maru_KousaTableTY(R, r, 40, R, 90, 10, 9, beta);
  EXPECT_EQ(Maru_M.Kousa.Kousa_Tbl[3].size(), 21u);
  const auto& ty = Maru_M.Kousa.TY_Eda_Tbl;
  for (std::size_t q = 1; q <= 4; ++q) {
    for (std::size_t i = 0; i <= 10; ++i) {
      const double phi = 90.0 * static_cast<double>(q - 1) + 9.0 * static_cast<double>(i);
      const double s = std::sin(phi * Deg);
      const double shift = 12 + (r + r * std::cos(phi * Deg)) * std::tan(beta * Deg);
      EXPECT_NEAR(ty[q][i].Len, 40 + R - std::sqrt(R * R - r * r * s * s), 1e-9);
      EXPECT_NEAR(ty[q][i].Shift, shift, 1e-9) << q << " " << i;
      EXPECT_NEAR(ty[q][i].Total, ty[q][i].Len + shift, 1e-9);
      EXPECT_NEAR(ty[q][i].DShift, i == 0 ? shift : shift - ty[q][i - 1].Shift, 1e-12);
    }
  }
  Maru_KousaTable2(R, r, 40, R, 90, 10, 9);
  EXPECT_EQ(Maru_M.Kousa.Kousa_Tbl[3].size(), 11u);
}

// A branch that leaves the main pipe meets no point of it; a fine division is no limit.
TEST_F(Maru_Kousa_Test, ABranchOutsideTheMainIsRefusedAndAFineDivisionIsNot) {
  for (const auto& [r, P] : {std::pair{250.0, 200.0}, std::pair{100.0, 90.0}, std::pair{100.0, 320.0}}) {
    try {
      Maru_KousaTable2(200, r, 0, P, 90, 15, 6);
      ADD_FAILURE() << r << " at " << P;
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Maru_Branch_Outside);
    }
  }
  // A branch touching the main's side still fits.
  EXPECT_NO_THROW(Maru_KousaTable2(200, 100, 0, 100, 90, 15, 6));
  Maru_KousaTable(200, 100, 0, 200, 90, 70, 90.0 / 70);
  const std::vector<Point> hole = Hole(70);
  EXPECT_NEAR(hole.back().H, 0, 1e-9);
  EXPECT_NEAR(hole.back().S, 0, 1e-9);
}

}  // namespace
}  // namespace maru_kousa_test
}  // namespace mrx6
