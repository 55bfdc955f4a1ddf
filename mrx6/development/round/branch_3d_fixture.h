// The branch joints of the round fittings built in space, apart from any development: a branch cylinder
// of radius r whose axis crosses the main pipe's axis line at the angle θ, offset s across it, meets the
// main cylinder of radius R on a closed curve. Each branch generator is intersected with the main
// cylinder; the curve's length is that of a fine polyline through the points. A developed opening or
// saddle line must be as long as this curve (a development keeps lengths on the surface it unrolls),
// and a polyline through points on it can only be shorter.
#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace mrx6::branch_3d {

using P3 = std::array<double, 3>;

// The main pipe's axis is x; the branch stands on the side z > 0, its axis through (0, s, 0) leaning
// towards +x by θ from the main axis (θ = 90: upright).
inline std::vector<P3> Joint_Curve(double R, double r, double s, double theta_deg, int points) {
  const double th = theta_deg * std::acos(-1.0) / 180;
  const P3 u{std::cos(th), 0, std::sin(th)};      // the branch axis
  const P3 e1{std::sin(th), 0, -std::cos(th)};    // across it, in the plane of the two axes
  std::vector<P3> out;
  for (int k = 0; k <= points; ++k) {
    const double phi = 2 * std::acos(-1.0) * k / points;
    const double y = s + r * std::sin(phi);
    const double bx = r * std::cos(phi) * e1[0], bz = r * std::cos(phi) * e1[2];
    // Along the generator only x and z change: z reaches the main pipe's surface √(R² − y²).
    const double z = std::sqrt(R * R - y * y);
    const double t = (z - bz) / u[2];
    out.push_back({bx + t * u[0], y, z});
  }
  return out;
}

inline double Length(const std::vector<P3>& c) {
  double l = 0;
  for (std::size_t i = 1; i < c.size(); ++i)
    l += std::sqrt(std::pow(c[i][0] - c[i - 1][0], 2) + std::pow(c[i][1] - c[i - 1][1], 2) + std::pow(c[i][2] - c[i - 1][2], 2));
  return l;
}

inline double Joint_Length(double R, double r, double s, double theta_deg) {
  return Length(Joint_Curve(R, r, s, theta_deg, 200000));
}

}  // namespace mrx6::branch_3d
