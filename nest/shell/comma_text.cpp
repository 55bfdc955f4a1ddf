/*
 * Joins elements into one text and splits it again in a single forward scan. A joined list splits
 * back into the same elements, except a list of one empty element: it joins to an empty text,
 * which comes back as no element.
 */
#include "nest/shell/comma_text.h"

namespace nest {

std::string CommaText(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    const std::string& item = items[i];
    if (item.find_first_of(" ,\"") == std::string::npos) {
      out += item;
      continue;
    }
    out += '"';
    for (char c : item) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

std::vector<std::string> SplitCommaText(std::string_view text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  std::size_t i = 0;
  while (true) {
    std::string item;
    if (i < text.size() && text[i] == '"') {
      ++i;
      while (i < text.size()) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            item += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
      // Anything between the closing quote and the next comma belongs to the element as it stands.
      while (i < text.size() && text[i] != ',') item += text[i++];
    } else {
      while (i < text.size() && text[i] != ',') item += text[i++];
    }
    items.push_back(std::move(item));
    if (i >= text.size()) break;
    // A comma at the very end still opens one more element: `a,` gives `a` and an empty one.
    ++i;  // the comma
  }
  return items;
}

}  // namespace nest
