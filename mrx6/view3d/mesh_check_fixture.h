// A shop's check of a duct mesh, for the tests of every mesh builder: every collector entry serves one
// triangle; with its two open end rings capped, the mesh is closed and consistently wound (each edge,
// with equal positions merged, used exactly twice and in opposite directions); and the enclosed volume
// is positive, so the triangles face outward. Writes the capped mesh as an STL file for a person to look
// at. Header only, for test executables.
#pragma once
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "mrx6/view3d/duct3d_point.h"

namespace mrx6::testing {

struct Mesh_Data {
  std::vector<std::array<double, 3>> points;
  std::vector<std::array<int, 3>> triangles;
};

inline Mesh_Data Mesh_Of(const Duct3DPointClass& m) {
  Mesh_Data d;
  for (int16_t i = 0; i < m.PointCnt(); ++i) d.points.push_back({m.PointAt(i).x, m.PointAt(i).y, m.PointAt(i).z});
  for (int16_t i = 0; i < m.TrInxCnt(); ++i) d.triangles.push_back({m.TrInxAt(i).A, m.TrInxAt(i).B, m.TrInxAt(i).C});
  return d;
}

struct Mesh_Report {
  std::vector<std::string> faults;
  double volume = 0;
  int collapsed = 0;  // triangles with two corners on one position, when the caller expects some
  std::vector<std::array<std::array<double, 3>, 3>> closed;  // the capped mesh, for the STL file
};

// With `count_collapsed`, triangles of a zero-length piece (two corners on one position) are counted in
// `collapsed` and left out of the closing check instead of being reported as faults.
inline Mesh_Report Check_Duct_Mesh(const Mesh_Data& d, bool count_collapsed = false) {
  Mesh_Report r;
  const int n = static_cast<int>(d.points.size());
  if (n != 3 * static_cast<int>(d.triangles.size()))
    r.faults.push_back(std::to_string(n) + " entries for " + std::to_string(d.triangles.size()) + " triangles");
  std::vector<int> uses(static_cast<std::size_t>(n), 0);
  for (const auto& t : d.triangles)
    for (int i : t) {
      if (i < 0 || i >= n) {
        r.faults.push_back("entry " + std::to_string(i) + " out of range");
        return r;
      }
      ++uses[static_cast<std::size_t>(i)];
    }
  for (int i = 0; i < n; ++i)
    if (uses[static_cast<std::size_t>(i)] != 1)
      r.faults.push_back("entry " + std::to_string(i) + " serves " + std::to_string(uses[static_cast<std::size_t>(i)]) +
                         " triangles");

  // Merge equal positions (copies of one work point are bit-equal).
  std::map<std::array<double, 3>, int> ids;
  std::vector<std::array<double, 3>> where;
  auto id = [&](const std::array<double, 3>& p) {
    auto [it, fresh] = ids.emplace(p, static_cast<int>(where.size()));
    if (fresh) where.push_back(p);
    return it->second;
  };
  std::vector<std::array<int, 3>> faces;
  for (const auto& t : d.triangles) {
    const std::array<int, 3> f{id(d.points[static_cast<std::size_t>(t[0])]), id(d.points[static_cast<std::size_t>(t[1])]),
                               id(d.points[static_cast<std::size_t>(t[2])])};
    if (f[0] == f[1] || f[1] == f[2] || f[0] == f[2]) {
      if (count_collapsed)
        ++r.collapsed;
      else
        r.faults.push_back("degenerate triangle");
      continue;
    }
    faces.push_back(f);
  }
  std::map<std::pair<int, int>, int> directed;
  for (const auto& f : faces)
    for (int i = 0; i < 3; ++i) ++directed[{f[static_cast<std::size_t>(i)], f[static_cast<std::size_t>((i + 1) % 3)]}];
  // Edges with no partner are the open ends; they must form two loops of four corners.
  std::map<int, int> open_next;
  for (const auto& [e, count] : directed) {
    if (count > 1) r.faults.push_back("an edge is used twice in the same direction");
    const auto back = directed.find({e.second, e.first});
    if (back == directed.end()) {
      if (!open_next.emplace(e.first, e.second).second) r.faults.push_back("open edges branch");
    }
  }
  std::vector<std::vector<int>> loops;
  std::map<int, bool> done;
  for (const auto& [start, next] : open_next) {
    if (done[start]) continue;
    std::vector<int> loop;
    for (int v = start; !done[v]; v = open_next.count(v) ? open_next[v] : start) {
      done[v] = true;
      loop.push_back(v);
      if (!open_next.count(v)) {
        r.faults.push_back("an open edge leads nowhere");
        break;
      }
    }
    loops.push_back(loop);
  }
  if (loops.size() != 2) r.faults.push_back(std::to_string(loops.size()) + " open rings instead of the two ends");
  for (const auto& loop : loops) {
    if (loop.size() != 4) r.faults.push_back("an open ring of " + std::to_string(loop.size()) + " corners");
    // The cap runs the other way round than the ring's open edges.
    for (std::size_t i = 1; i + 1 < loop.size(); ++i) faces.push_back({loop[0], loop[i + 1], loop[i]});
  }
  for (const auto& f : faces) {
    const auto& a = where[static_cast<std::size_t>(f[0])];
    const auto& b = where[static_cast<std::size_t>(f[1])];
    const auto& c = where[static_cast<std::size_t>(f[2])];
    r.volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                 a[2] * (b[0] * c[1] - b[1] * c[0])) /
                6;
    r.closed.push_back({a, b, c});
  }
  if (r.volume <= 0) r.faults.push_back("the enclosed volume is not positive: the mesh faces inward");
  return r;
}

// The capped mesh as an ASCII STL file under the test output folder, in millimetres.
inline void Write_Mesh_Stl(const Mesh_Report& r, const std::string& name) {
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::filesystem::path dir = out != nullptr && *out != '\0' ? std::filesystem::path(out) : std::filesystem::temp_directory_path();
  std::ofstream stl(dir / (name + ".stl"));
  stl << "solid " << name << "\n";
  for (const auto& t : r.closed) {
    stl << " facet normal 0 0 0\n  outer loop\n";
    for (const auto& p : t) stl << "   vertex " << p[0] << ' ' << p[1] << ' ' << p[2] << "\n";
    stl << "  endloop\n endfacet\n";
  }
  stl << "endsolid " << name << "\n";
}

}  // namespace mrx6::testing
