/*
 * Fills a mesh's arrays from text lists and does plain geometry on them. The text setters split
 * the input into tokens, convert them into a local list and only then touch the members, so a list
 * that throws changes nothing. Points go in before texture coordinates, because the latter are cut
 * or padded to the point count. CalcFaceNormals needs points and triangles set, and is where
 * indices are checked against the points.
 */
#include "platform/scene3d/mesh_data.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/text/error.h"

namespace scene3d {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; }

// A whole run of separators is skipped before each token, so "1, 2,,3" gives "1", "2" and "3" and
// no token is empty.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSeparator(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsSeparator(text[i])) ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

[[noreturn]] void Bad(const char* what, const std::string& token) {
  throw vb::RuntimeError(std::string("Mesh data: ") + what + " \"" + token + "\"");
}

std::vector<float> Numbers(std::string_view text, std::size_t group, const char* what) {
  std::vector<float> out;
  for (const std::string& t : Tokens(text)) {
    // from_chars reads the decimal point whatever the process's locale says.
    float v = 0;
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over.
    const char* first = t.data() + (t[0] == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    // The end check refuses a token that only starts as a number: at "1.5x" from_chars stops at
    // the x without an error.
    if (ec != std::errc() || end != t.data() + t.size()) Bad("not a number:", t);
    out.push_back(v);
  }
  if (out.size() % group != 0) {
    throw vb::RuntimeError(std::string("Mesh data: ") + what + " needs numbers in groups of " + std::to_string(group) +
                           ", " + std::to_string(out.size()) + " given");
  }
  return out;
}

}  // namespace

void MeshData::SetPointsText(std::string_view text) {
  const std::vector<float> v = Numbers(text, 3, "the point list");
  Points.clear();
  for (std::size_t i = 0; i < v.size(); i += 3) Points.push_back({v[i], v[i + 1], v[i + 2]});
  Normals.resize(Points.size());
  TexCoordinates.resize(Points.size());
}

void MeshData::SetTrianglesText(std::string_view text) {
  std::vector<uint32_t> out;
  for (const std::string& t : Tokens(text)) {
    char* end = nullptr;
    errno = 0;
    const unsigned long v = std::strtoul(t.c_str(), &end, 10);
    // strtoul accepts a sign and wraps negatives round, so signs are refused by hand. ERANGE
    // catches overflow where unsigned long has 32 bits, the comparison where it has 64.
    if (t.empty() || t[0] == '-' || t[0] == '+' || end != t.c_str() + t.size() || errno == ERANGE || v > 0xFFFFFFFFul) {
      Bad("not a corner index:", t);
    }
    out.push_back(static_cast<uint32_t>(v));
  }
  if (out.size() % 3 != 0) {
    throw vb::RuntimeError("Mesh data: the triangle list needs indices in groups of 3, " + std::to_string(out.size()) +
                           " given");
  }
  Indices = std::move(out);
}

void MeshData::SetTexCoordinatesText(std::string_view text) {
  const std::vector<float> v = Numbers(text, 2, "the texture coordinate list");
  TexCoordinates.clear();
  for (std::size_t i = 0; i < v.size(); i += 2) TexCoordinates.push_back({v[i], v[i + 1]});
  TexCoordinates.resize(Points.size());
}

void MeshData::Clear() {
  Points.clear();
  Normals.clear();
  TexCoordinates.clear();
  Indices.clear();
}

void MeshData::CalcFaceNormals() {
  // A point that no triangle uses keeps this zero normal.
  Normals.assign(Points.size(), Vec3{});
  // The test adds to t because size() is unsigned: size() - 2 would wrap round for an empty list.
  for (std::size_t t = 0; t + 2 < Indices.size(); t += 3) {
    const uint32_t a = Indices[t], b = Indices[t + 1], c = Indices[t + 2];
    if (a >= Points.size() || b >= Points.size() || c >= Points.size()) {
      throw vb::RuntimeError("Mesh data: triangle " + std::to_string(t / 3) + " names a corner beyond the " +
                             std::to_string(Points.size()) + " points");
    }
    // Corners (0,0,0), (1,0,0), (0,1,0) in this order give (0,0,1).
    const Vec3 n = Normalize(Cross(Points[b] - Points[a], Points[c] - Points[a]));
    Normals[a] = Normals[b] = Normals[c] = n;
  }
}

Box MeshData::GetBoundingBox() const {
  if (Points.empty()) return {};
  // Starting from a point, not from zero, keeps the origin out of the box of a mesh lying away
  // from it.
  Box b{Points.front(), Points.front()};
  for (const Vec3& p : Points) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

void MeshData::MirrorX() {
  for (Vec3& p : Points) p.x = -p.x;
  for (Vec3& n : Normals) n.x = -n.x;
}

void MeshData::ReverseWinding() {
  for (std::size_t t = 0; t + 2 < Indices.size(); t += 3) std::swap(Indices[t + 1], Indices[t + 2]);
}

}  // namespace scene3d
