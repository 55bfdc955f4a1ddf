// Ruza's own settings texts (the window layout, the language files, the printer list, the upload's
// connect commands), read as a shop's editor may have left them and written back whole.
#pragma once
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/ini_file.h"

namespace nest {

// The file's text. A line that is neither Shift_JIS nor UTF-8 (or a whole UTF-16 file) is left out and told
// in one box that names the file and the lines, and the file as it was is kept beside it under a dated
// name (Ruza_yymmdd_hhmmss.ini), since the program rewrites it whole when it closes. `nothing_read` is
// set when not a line could be read (a UTF-16 file).
std::string ReadSettingsText(const std::filesystem::path& file, bool* nothing_read = nullptr);
vb::IniFile LoadSettingsIni(const std::filesystem::path& file, bool* nothing_read = nullptr);
// Written beside its name and swapped in: Shift_JIS where every character has a form there, else UTF-8.
void WriteSettingsText(const std::filesystem::path& file, std::string_view text);
void SaveSettingsIni(const vb::IniFile& ini, const std::filesystem::path& file);

// Where ReadSettingsText keeps a file it could not read whole, for a time of the log's clock.
std::filesystem::path SettingsCopyPath(const std::filesystem::path& file, const std::tm& local_time);

}  // namespace nest
