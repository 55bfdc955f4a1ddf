// The settings members of 展開Data.mdb in the order the opening loads them.
#pragma once
#include <span>
#include <string>

namespace mrx6 {

struct Tenkai_Load_Row {
  const char* name;                          // the member, for a reader of the list
  void (*member)(const std::string& mode);
};

std::span<const Tenkai_Load_Row> Tenkai_Load_Order();

}  // namespace mrx6
