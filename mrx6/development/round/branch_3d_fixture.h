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

// A branch on a cone: the cone's axis is z, its W1 circle (radius r1) at z = 0, narrowing by the half
// angle T towards +z. The branch cylinder of radius r stands on the cone's generator in the plane x = 0,
// y > 0; its generator nearest the W1 circle starts on the cone `pos` up the slant, and its axis leans
// from the cone's axis by θ. Each branch generator is followed from outside the cone inward until it
// reaches the surface (by halving the step), so the curve owes nothing to a closed formula.
struct Cone_Branch {
  double r1, T, pos, r, theta;
  double Deg() const { return std::acos(-1.0) / 180; }
  P3 Start() const {
    const double R = r1 - pos * std::sin(T * Deg());
    return {0, R, pos * std::cos(T * Deg())};
  }
  P3 Axis() const { return {0, std::sin(theta * Deg()), std::cos(theta * Deg())}; }
  // Square to the axis in the plane x = 0, towards the cone's narrow end.
  P3 Across() const { return {0, -std::cos(theta * Deg()), std::sin(theta * Deg())}; }
  // How far outside the cone a point lies, across the axis.
  double Outside(const P3& p) const {
    return std::hypot(p[0], p[1]) - (r1 - p[2] * std::tan(T * Deg()));
  }
  // The generator at angle phi round the branch (0 the W1 side) where it meets the cone.
  P3 Meet(double phi) const {
    const P3 s = Start(), d = Axis(), n = Across();
    const double u = r - r * std::cos(phi), w = r * std::sin(phi);
    auto at = [&](double t) { return P3{w, s[1] + u * n[1] + t * d[1], s[2] + u * n[2] + t * d[2]}; };
    // From far outside, inward in 1 mm steps to the first point inside: the near side of the cone.
    double out = 4 * r + 50, in = out;
    while (Outside(at(in)) > 0) out = in, in -= 1;
    for (int k = 0; k < 60; ++k) {
      const double mid = (in + out) / 2;
      (Outside(at(mid)) > 0 ? out : in) = mid;
    }
    return at((in + out) / 2);
  }
  std::vector<P3> Curve(int points) const {
    std::vector<P3> c;
    for (int k = 0; k <= points; ++k) c.push_back(Meet(2 * std::acos(-1.0) * k / points));
    return c;
  }
  // A point of the cone's development laid out from generator 0 (x = 0, the W1 circle at y = 0, the apex
  // at y = r1 / sin T), rolled back onto the cone.
  P3 Roll_Back(double x, double y) const {
    const double sT = std::sin(T * Deg()), rho1 = r1 / sT;
    const double rho = std::hypot(x, rho1 - y), psi = std::atan2(-x, rho1 - y);
    const double R = rho * sT, phi = psi / sT;
    return {R * std::sin(phi), R * std::cos(phi), (r1 - R) / std::tan(T * Deg())};
  }
  // How far a point lies from the branch cylinder's surface.
  double Off_Cylinder(const P3& p) const {
    const P3 s = Start(), d = Axis(), n = Across();
    const P3 c{s[0] + r * n[0], s[1] + r * n[1], s[2] + r * n[2]};  // a point of the axis
    const P3 q{p[0] - c[0], p[1] - c[1], p[2] - c[2]};
    const double along = q[0] * d[0] + q[1] * d[1] + q[2] * d[2];
    return std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] - along * along) - r;
  }
};

}  // namespace mrx6::branch_3d
