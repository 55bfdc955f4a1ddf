/*
 * Loads settings files as text or as a parsed ini object and writes them back. LoadSettingsIni and
 * SaveSettingsIni add only the ini layer to ReadSettingsText and WriteSettingsText. When part of a
 * file cannot be read, its bytes are copied to a sibling file before the user is told, and the
 * caller still gets the text that could be read.
 */
#include "nest/shell/settings_text.h"

#include <cstdio>
#include <ctime>

#include "nest/shell/message_log.h"
#include "nest/shell/ui_words.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_swap.h"
#include "platform/files/text_file.h"

namespace nest {

namespace fs = std::filesystem;

fs::path SettingsCopyPath(const fs::path& file, const std::tm& t) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "_%02d%02d%02d_%02d%02d%02d", t.tm_year % 100, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 are printed as 24 and 03. The stamp
  // goes between stem and extension, so the copy keeps its file type.
  return file.parent_path() / (file.stem().string() + stamp + file.extension().string());
}

std::string ReadSettingsText(const fs::path& file, bool* nothing_read) {
  vb::Edited_Text read = vb::ReadEditedTextFile(file);
  // Unreadable single lines leave this false; only an encoding refused for the whole file sets it.
  if (nothing_read != nullptr) *nothing_read = !read.unreadable_encoding.empty();
  if (read.Whole()) return std::move(read.text);
  // The program writes the file anew at its close, without what it could not read: the user's bytes are
  // kept first, under a name of their own.
  const fs::path copy = SettingsCopyPath(file, LogClock());
  // The bytes are read from the file again, since read.text already lacks the lost lines.
  vb::Write_File_Whole(copy, vb::ReadFileBytes(file));
  std::string lines;
  for (const int32_t n : read.unreadable_lines) lines += (lines.empty() ? "" : ", ") + std::to_string(n);
  std::string text;
  if (!read.unreadable_encoding.empty()) {
    text = WordsSpaced ? file.string() + " is written in " + read.unreadable_encoding +
                             " and cannot be read: Ruza goes on without it."
                       : file.string() + " は " + read.unreadable_encoding + " で書かれているため読み込めません。このファイルなしで続けます。";
  } else {
    text = WordsSpaced ? "Line " + lines + " of " + file.string() +
                             " is neither Shift_JIS (CP932) nor UTF-8 and cannot be read: the other lines are read."
                       : file.string() + " の " + lines + " 行目は Shift_JIS (CP932) でも UTF-8 でもないため読み込めません。ほかの行は読み込みます。";
  }
  text += WordsSpaced ? "\nThe file as it was is kept as " + copy.string() + "."
                      : "\n元のファイルは " + copy.string() + " に残します。";
  LogWarning(text);
  // The language file itself is read before its words are: its box takes the built-in word.
  const std::string caption = LanguageFile ? GetWord(78) : WordsSpaced ? "Caution" : BuiltInWord(78);
  ShowMessageBox(text, caption, vb::vbOKOnly + vb::vbExclamation);
  return std::move(read.text);
}

vb::IniFile LoadSettingsIni(const fs::path& file, bool* nothing_read) {
  return vb::IniFile::Parse(ReadSettingsText(file, nothing_read));
}

void WriteSettingsText(const fs::path& file, std::string_view text) {
  vb::Write_File_Whole(file, vb::EncodeCP932OrUtf8(text));
}

void SaveSettingsIni(const vb::IniFile& ini, const fs::path& file) {
  std::string text = ini.Text();
  // A byte order mark has no CP932 form, so leaving it in would push otherwise plain Shift_JIS
  // text to UTF-8.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  WriteSettingsText(file, text);
}

}  // namespace nest
