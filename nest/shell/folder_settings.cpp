/*
 * Checks a folder name before it goes into a settings record. FolderSettingRefusal decides and
 * words the reason; StoreFolderSetting writes only when that reason is empty, and otherwise shows
 * it and leaves the record alone. The caller must pass the record that matches the setting's
 * machine flag, since only the offset is used here.
 */
#include "nest/shell/folder_settings.h"

#include <algorithm>

#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ui_words.h"
#include "platform/files/record_bytes.h"
#include "platform/text/error.h"
#include "platform/text/utf8.h"
#include "platform/text/vb_string.h"

namespace nest {

const std::array<FolderSetting, 7> kFolderSettings = {{
    {"NCDataFolderName", true, machine_offset::NCDataFolderName},
    {"AWSCSVSaveFolderName", true, machine_offset::AWSCSVSaveFolderName},
    {"CSVSaveFolderName", false, main_offset::CSVSaveFolderName},
    {"OtherNestFolderName", false, main_offset::OtherNestFolderName},
    {"ReportFolderName", false, main_offset::ReportFolderName},
    {"DXFFolderName", false, main_offset::DXFFolderName},
    {"StockDataFolderName", false, main_offset::StockDataFolderName},
}};

namespace {

// The longest name of one folder the file system takes, in bytes.
constexpr std::size_t kLongestName = 255;

// Measures each piece between slashes of either kind in bytes, not characters: 86 kana of 3 bytes
// each make 258 and are refused.
bool Has_Name_Too_Long(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of("/\\", start), text.size());
    if (end - start > kLongestName) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

const FolderSetting& FolderSettingNamed(std::string_view name) {
  for (const FolderSetting& s : kFolderSettings)
    if (name == s.name) return s;
  throw helmcam::Error("no folder setting " + std::string(name));
}

// Validity is tested before length, so only well-formed text is converted for counting. The
// field's limit counts UTF-16 units, so a character outside the basic plane uses two.
std::string FolderSettingRefusal(std::string_view text) {
  const bool english = WordsSpaced;
  const bool control = std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (!vb::utf8::IsValid(text) || control)
    return english ? "The folder name holds bytes or characters that cannot be used in a folder name."
                   : "フォルダー名にフォルダー名として使えない文字やバイトがあります。";
  // The field keeps one unit for its end.
  if (vb::ToUtf16LE(text).size() / 2 > static_cast<std::size_t>(kTextUnits - 1) || Has_Name_Too_Long(text))
    return english ? "The folder name is too long. Use at most 255 characters in all, and at most 255 bytes for each "
                     "name between \"\\\" or \"/\"."
                   : "フォルダー名が長すぎます。全体で255文字以内、「\\」や「/」で区切った一つ一つの名前は255バイト以内にしてください。";
  return {};
}

bool StoreFolderSetting(const FolderSetting& setting, RecordImage& record, std::string_view text) {
  const std::string refusal = FolderSettingRefusal(text);
  if (refusal.empty()) {
    record.SetText(setting.offset, kTextUnits, text);
    return true;
  }
  // The folder as typed, its beginning only: the box names which of the form's folders it is.
  std::string shown;
  // Steps by characters, at most 60, so the cut does not split a well-formed one.
  for (std::size_t i = 0, n = 0; i < text.size() && n < 60; ++n) {
    const std::size_t from = i;
    vb::utf8::Next(text, i);
    shown.append(text.substr(from, i - from));
  }
  if (shown.size() < text.size()) shown += "…";
  // A name refused for its bytes is still malformed here; the round trip through UTF-16 is meant
  // to give the box text it can show.
  if (!vb::utf8::IsValid(shown)) shown = vb::FromUtf16LE(vb::ToUtf16LE(shown));
  WarningBox(refusal, shown);
  return false;
}

}  // namespace nest
