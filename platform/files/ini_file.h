// INI files read whole into memory and written back whole: sections of key=value lines. The order of
// sections and keys, comments and blank lines are kept on the way back; section and key names compare
// without regard to ASCII letter case, as the profile functions did. A line is read with the blanks at
// both of its ends dropped: "[name]" starts a section, a line starting with ";" is a comment, and
// otherwise the key is the text before the first "=". Where a key stands twice in a section the first
// one counts.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/files/text_file.h"

namespace vb {

class IniFile {
 public:
  IniFile() = default;
  // Reads the file; a missing file is a FileError (use File_Exists first where missing means defaults).
  static IniFile Load(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Utf8);
  static IniFile Parse(std::string_view text);
  // Writes the whole file in `encoding`, with the line ending the loaded file used (LF for a new one).
  void Save(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Utf8) const;
  std::string Text() const;

  bool HasSection(std::string_view section) const;
  bool HasKey(std::string_view section, std::string_view key) const;
  // The value (blanks around it trimmed), or `fallback` when the section or key is missing.
  std::string Get(std::string_view section, std::string_view key, std::string_view fallback = "") const;
  // A whole number in decimal, or in hexadecimal after "$", "0x" or "0X" (a sign may stand before
  // either); `fallback` when missing, empty, not such a number or beyond a Long.
  int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const;
  // A floating number with "." as the decimal sign (an exponent allowed); `fallback` when missing, empty
  // or anything else.
  double GetFloat(std::string_view section, std::string_view key, double fallback) const;
  // A binary value stored as two upper-case hexadecimal digits per byte; `fallback` when missing or
  // not hexadecimal.
  std::string GetBinary(std::string_view section, std::string_view key, std::string_view fallback = "") const;
  // Sets a value, adding the key at the end of its section, and the section at the end of the file.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  void SetInt(std::string_view section, std::string_view key, int32_t value);
  void SetBinary(std::string_view section, std::string_view key, std::string_view bytes);
  void RemoveKey(std::string_view section, std::string_view key);
  void RemoveSection(std::string_view section);

  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(std::string_view section) const;

  void SetLineEnding(std::string_view eol) { eol_ = eol; }

 private:
  struct Line {
    std::string key;    // empty for a comment or other line kept as it stands
    std::string value;
    std::string raw;    // the line as read; rewritten as key=value once the value is set
  };
  // Names folded to ASCII lower case, each to the place of the first section or key line under it: a
  // settings file of a few thousand entries is looked up entry by entry, which a walk over every section
  // and line would make quadratic.
  using Name_Index = std::unordered_map<std::string, std::size_t>;
  struct Section {
    std::string name;   // empty for the lines before the first section
    std::string header; // the section line as read
    std::vector<Line> lines;
    Name_Index keys;    // over `lines`
    void Index_Keys();
  };
  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;
  const Line* FindLine(std::string_view section, std::string_view key) const;
  void Index_Sections();

  std::vector<Section> sections_;
  Name_Index section_index_;  // over `sections_`, those with a section line
  std::string eol_ = "\n";
  bool bom_ = false;
};

}  // namespace vb
