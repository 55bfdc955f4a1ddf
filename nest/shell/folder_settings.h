// Ruza's folder settings: each a text field of kTextUnits UTF-16 units in the main settings' record or
// in a machine's. A folder that does not fit its field, or text that is no well-formed UTF-8, would be
// stored as another folder than the one the user gave (cut short, or its bytes changed), and Ruza would
// then write its NC programs, CSV files or reports somewhere else without a word. Every form that sets
// one stores it through StoreFolderSetting, which refuses such a name in the user's language.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "nest/shell/record_image.h"

namespace nest {

struct FolderSetting {
  const char* name;    // the setting's name in the settings record
  bool machine;        // in a machine's record, else in the main settings'
  std::size_t offset;  // the field's place in its record
};

// Every folder setting of Ruza.
extern const std::array<FolderSetting, 7> kFolderSettings;
// The row of a setting by its name; a name not in the list is a fault of the program.
const FolderSetting& FolderSettingNamed(std::string_view name);

// Why `text` cannot be stored as a folder setting, in the user's language; empty when it can.
std::string FolderSettingRefusal(std::string_view text);

// Stores `text` as the setting in `record` (its main settings' or its machine's) unless it is refused;
// a refusal is shown in a warning box naming the setting's folder as typed, and the setting keeps its
// value. True when stored.
bool StoreFolderSetting(const FolderSetting& setting, RecordImage& record, std::string_view text);

}  // namespace nest
