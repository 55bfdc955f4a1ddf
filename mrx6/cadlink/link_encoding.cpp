#include "mrx6/cadlink/link_encoding.h"

#include <algorithm>
#include <cstddef>

#include "mrx6/common/ui_language.h"

namespace mrx6 {

std::string Link_Encoding_Message(const std::string& file, std::string_view encoding) {
  if (UI_Language == "英語") return "\"" + file + "\" is not a file in " + std::string(encoding) + ".";
  return "「" + file + "」は" + std::string(encoding) + "のファイルではありません。";
}

std::string Link_No_Member_Message(const std::string& file, std::string_view kind) {
  if (UI_Language == "英語")
    return "No member could be read from \"" + file + "\" (a " + std::string(kind) + " file is needed).";
  return "「" + file + "」から読める部材がありません（" + std::string(kind) + "のファイルが必要です）。";
}

std::string Link_Outside_Encoding_Message(const std::string& file, std::string_view found) {
  if (UI_Language == "英語")
    return "\"" + file + "\" is a " + std::string(found) + " file: only Shift_JIS (CP932) or UTF-8 files can be read.";
  return "「" + file + "」は" + std::string(found) + "のファイルです。Shift_JIS (CP932) か UTF-8 のファイルを読み込んでください。";
}

bool Link_Looks_UTF16(std::string_view bytes) {
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
    return true;
  // Text of ASCII letters and digits in UTF-16 has a NUL in every other byte; the CAM files start so.
  const std::size_t n = std::min<std::size_t>(bytes.size(), 64) & ~std::size_t{1};
  if (n < 4) return false;
  std::size_t even = 0, odd = 0;
  for (std::size_t i = 0; i < n; ++i) (i % 2 ? odd : even) += bytes[i] == '\0';
  return even == n / 2 || odd == n / 2;
}

}  // namespace mrx6
