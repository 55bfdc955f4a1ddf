// The headings over a list box's columns stand side by side: each reaches up to the heading to its right,
// the last up to the list's right edge, so that no heading covers the next and a long one (a date's
// heading, an English word) has the whole room its column gives.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/forms/controls.h"

namespace mrx6 {

inline void Heads_Side_By_Side(std::vector<vb::Label*> heads, double right) {
  constexpr double gap = 60;  // twips between a heading and the next
  std::sort(heads.begin(), heads.end(), [](const vb::Label* a, const vb::Label* b) { return a->Left < b->Left; });
  for (std::size_t i = 0; i < heads.size(); ++i) {
    const double end = i + 1 < heads.size() ? heads[i + 1]->Left - gap : right;
    heads[i]->Width = std::max(0.0, end - heads[i]->Left);
  }
}

}  // namespace mrx6
