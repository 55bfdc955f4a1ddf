// Lists kept as one comma-separated text, as the language file and the saved log hold them: an element
// that holds a blank, a comma or a double quote stands in double quotes, with its inner double quotes
// doubled.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace nest {

std::string CommaText(const std::vector<std::string>& items);
// Only commas separate; a quoted element may hold commas, blanks and doubled quotes. An empty text is
// no element.
std::vector<std::string> SplitCommaText(std::string_view text);

}  // namespace nest
