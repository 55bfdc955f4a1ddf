// Tfas DCD member blocks written line by line for the reader's tests. Header only, for test executables.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mrx6::testing {

// One 38-line block; what is not given is the file's "absent" form ("0" lines, empty names).
struct Tfas_Block {
  std::string kind = "D";
  std::string name;    // line 3
  std::string number;  // line 25
  std::pair<int, int> type{3, 1};
  std::optional<std::pair<std::string, std::string>> type_text;  // lines 5 and 6 as written
  std::vector<std::string> keys;                                  // lines 7 to 24, the rest "0"
  std::string P = "0", E1 = "0", E2 = "0", E3 = "0", E4 = "0", V1 = "0", V2 = "0";
  std::string windward = "0";
};

inline std::string Tfas_Block_Text(const Tfas_Block& b) {
  std::vector<std::string> lines = {b.kind, "", b.name, ""};
  if (b.type_text) {
    lines.push_back(b.type_text->first);
    lines.push_back(b.type_text->second);
  } else {
    lines.push_back(std::to_string(b.type.first));
    lines.push_back(std::to_string(b.type.second));
  }
  for (size_t i = 0; i < 18; ++i) lines.push_back(i < b.keys.size() ? b.keys[i] : "0");
  lines.push_back(b.number);
  lines.push_back("");
  for (const std::string* p : {&b.P, &b.E1, &b.E2, &b.E3, &b.E4, &b.V1, &b.V2}) lines.push_back(*p);
  lines.push_back("");
  lines.push_back("");
  lines.push_back(b.windward);
  lines.push_back("1.0");
  lines.push_back("");
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

inline std::string Tfas_File(const std::vector<Tfas_Block>& blocks) {
  std::string text = "TFAS DCD\r\n";
  for (const Tfas_Block& b : blocks) text += Tfas_Block_Text(b);
  return text;
}

}  // namespace mrx6::testing
