// CADEWA link files for tests, laid out by hand from the byte columns of the format: each field is placed
// at its first byte in a line of blanks. Header only, for test executables.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cp932.h"

namespace mrx6::testing {

// A line of blanks with each text (UTF-8, stored as CP932) placed from its byte (from 1).
inline std::string Cadewa_Line(const std::vector<std::pair<int, std::string>>& fields, int width = 160) {
  std::string line(width, ' ');
  for (const auto& [first, text] : fields) {
    const std::string bytes = vb::ToCP932(text);
    if (line.size() < first - 1 + bytes.size()) line.resize(first - 1 + bytes.size(), ' ');
    line.replace(first - 1, bytes.size(), bytes);
  }
  return line;
}

struct Cadewa_Header {
  std::string code, material = "1", name, number, seam = "1", end1 = "1", end2 = "1", end3 = " ", end4 = " ",
                    thick = "3", offset = " ", quantity = "1";
};

inline std::string Cadewa_Header_Line(const Cadewa_Header& h) {
  return Cadewa_Line({{3, h.code}, {30, h.material}, {36, h.name}, {66, h.number}, {90, h.seam}, {96, h.end1},
                      {98, h.end2}, {102, h.end3}, {106, h.end4}, {126, h.thick}, {138, h.offset}, {145, h.quantity}});
}

// The value line: value n right-aligned in its six bytes from byte 3 + 6 (n - 1).
inline std::string Cadewa_Value_Line(const std::vector<std::string>& values) {
  std::vector<std::pair<int, std::string>> fields;
  for (size_t n = 0; n < values.size(); ++n) {
    std::string v = values[n];
    if (v.size() < 6) v = std::string(6 - v.size(), ' ') + v;
    fields.push_back({3 + 6 * static_cast<int>(n), v});
  }
  return Cadewa_Line(fields);
}

struct Cadewa_Opening {
  std::string face, size1, size2, x, y;
};
inline std::string Cadewa_Opening_Line(const std::vector<Cadewa_Opening>& openings) {
  std::vector<std::pair<int, std::string>> fields;
  for (size_t k = 0; k < openings.size(); ++k) {
    const int c = 3 + 27 * static_cast<int>(k);
    fields.push_back({c, openings[k].face});
    fields.push_back({c + 3, openings[k].size1});
    fields.push_back({c + 9, openings[k].size2});
    fields.push_back({c + 15, openings[k].x});
    fields.push_back({c + 21, openings[k].y});
  }
  return Cadewa_Line(fields, 200);
}

// The six head lines of a link file.
inline std::string Cadewa_Head() {
  std::string head;
  for (int i = 1; i <= 6; ++i) head += "HEAD" + std::to_string(i) + "\r\n";
  return head;
}

}  // namespace mrx6::testing
