// The bounds a check's refusals state, read as a user reads them: for the sweeps that type a size
// beyond a bound and then the bound the refusal names.
#pragma once
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace mrx6::testing {

// The bound a check's refusal states, as it states it: the number before 以上 (the least) or 以下 (the
// most), else the first or the second number of a range "20 ～ 360" ("15°～　90°の範囲"), or the one
// number of a range open at its foot ("S1 入力エラー！ ～ 500", a most only); none when the message states
// none (a range open at its top states no most).
inline std::optional<std::string> Stated_Bound(const std::string& message, bool least) {
  static const std::regex one("(-?[0-9]+(?:\\.[0-9]+)?)(?:\\s|　|°)*(以上|以下)");
  static const std::regex range("(-?[0-9]+(?:\\.[0-9]+)?)(?:\\s|　|°)*(?:～|~)(?:\\s|　)*(-?[0-9]+(?:\\.[0-9]+)?)?");
  static const std::regex up_to("(?:～|~)(?:\\s|　)*(-?[0-9]+(?:\\.[0-9]+)?)");
  for (std::sregex_iterator it(message.begin(), message.end(), one), end; it != end; ++it)
    if (((*it)[2] == "以上") == least) return (*it)[1].str();
  std::smatch m;
  if (!std::regex_search(message, m, range)) {
    if (!least && std::regex_search(message, m, up_to)) return m[1].str();
    return std::nullopt;
  }
  if (least) return m[1].str();
  if (m[2].matched) return m[2].str();
  return std::nullopt;
}

// Of the refusals one Enter brought, the one of the box the focus is left in. A check tells every box
// that holds a size out of its range, in the order it takes them, and leaves the focus in the last one
// it refused: so a box's own refusal is the last that states a bound, and those before it are other
// boxes' (a size an earlier correction left out of range is told again on every Enter). The last
// refusal when none states a bound.
inline std::string Own_Refusal(const std::vector<std::string>& refusals, bool least) {
  for (auto it = refusals.rbegin(); it != refusals.rend(); ++it)
    if (Stated_Bound(*it, least)) return *it;
  return refusals.back();
}

}  // namespace mrx6::testing
