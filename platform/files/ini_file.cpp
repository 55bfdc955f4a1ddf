/*
 * Parses INI text into sections of lines, answers lookups through two hash indexes and joins the
 * lines into text again. Parse fills sections and indexes in one pass; a lookup goes from the
 * section index to that section's key index and on to the line. The indexes hold positions in the
 * vectors, so code that moves or erases entries has to bring them up to date before the next
 * lookup. Text writes only the raw form of a line, so a new value has to go into both value and
 * raw.
 */
#include "platform/files/file_swap.h"
#include "platform/files/ini_file.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/files/file_error.h"
#include "platform/text/integer_text.h"

namespace vb {
namespace {

// Only spaces and tabs count as blanks. The result is a view into the caller's text and lives no
// longer than that text; an all-blank input gives an empty view.
std::string_view TrimBlanks(std::string_view s) {
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  const std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Section and key names match without regard to ASCII letter case only; every other byte as it stands.
std::string Folded(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    // 'A' is 65 and 'a' is 97, hence the 32. The bytes of a multi-byte UTF-8 character are all
    // above 127 and pass unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

}  // namespace

void IniFile::Section::Index_Keys() {
  keys.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // try_emplace leaves an entry that is already there alone, so with Left at 0 and LEFT at 1 the
    // index keeps 0.
    if (!lines[i].key.empty()) keys.try_emplace(Folded(lines[i].key), i);
  }
}

void IniFile::Index_Sections() {
  section_index_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    // The test is on the header, not the name: a "[]" line gives a section with an empty name that
    // can still be found, while the lines before the first header stay out of the index.
    if (!sections_[i].header.empty()) section_index_.try_emplace(Folded(sections_[i].name), i);
  }
}

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  // Left in place, the mark would stand before a "[" on the first line and hide that section. The
  // flag lets Text put it back.
  if (text.starts_with("\xEF\xBB\xBF")) {
    ini.bom_ = true;
    text.remove_prefix(3);
  }
  const std::size_t firstLf = text.find('\n');
  // The first line break decides for the whole text, so a file with mixed endings is written back
  // with one kind.
  if (firstLf != std::string_view::npos && firstLf > 0 && text[firstLf - 1] == '\r') ini.eol_ = "\r\n";
  // This headerless section takes the lines before the first header, and it keeps sections_.back()
  // below valid from the first line on.
  ini.sections_.push_back(Section{});
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    // A last line without a line feed ends with the text; from then passes the size and the loop
    // stops. Text still writes a line ending after it.
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(from, end - from);
    from = end + 1;
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    const std::string_view line = TrimBlanks(raw);
    if (line.size() >= 2 && line.starts_with('[') && line.ends_with(']')) {
      Section s;
      s.name = std::string(TrimBlanks(line.substr(1, line.size() - 2)));
      s.header = std::string(raw);
      // The size before push_back is the place the new section gets. A later section of the same
      // name is kept in the list but not indexed.
      ini.section_index_.try_emplace(Folded(s.name), ini.sections_.size());
      ini.sections_.push_back(std::move(s));
      continue;
    }
    Line l;
    l.raw = std::string(raw);
    const std::size_t eq = line.find('=');
    // A line such as "=x" gets no key and is kept only as raw text. As the line is already
    // trimmed, an equals sign further in always has a non-empty key before it.
    if (!line.starts_with(';') && eq != std::string_view::npos && eq > 0) {
      l.key = std::string(TrimBlanks(line.substr(0, eq)));
      l.value = std::string(TrimBlanks(line.substr(eq + 1)));
    }
    Section& into = ini.sections_.back();
    if (!l.key.empty()) into.keys.try_emplace(Folded(l.key), into.lines.size());
    into.lines.push_back(std::move(l));
  }
  return ini;
}

IniFile IniFile::Load(const std::filesystem::path& path, TextEncoding encoding) {
  return Parse(ReadTextFile(path, encoding));
}

std::string IniFile::Text() const {
  std::string out = bom_ ? "\xEF\xBB\xBF" : "";
  for (const Section& s : sections_) {
    if (!s.header.empty()) out += s.header + eol_;
    for (const Line& l : s.lines) out += l.raw + eol_;
  }
  return out;
}

// The text is encoded before Write_File_Whole is entered, so a character the encoding cannot hold
// throws while the file on disk is still untouched.
void IniFile::Save(const std::filesystem::path& path, TextEncoding encoding) const {
  std::string text = Text();
  // CP932 has no code for the byte order mark, so it is dropped from this copy only; bom_ stays
  // set for a later save in UTF-8.
  if (encoding == TextEncoding::CP932 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  // Settings are replaced whole: a kill while they are written leaves the old file, never half of it.
  Write_File_Whole(path, EncodeText(text, encoding, path));
}

// The pointer goes into sections_, so adding or removing a section makes it invalid.
IniFile::Section* IniFile::FindSection(std::string_view name) {
  const auto found = section_index_.find(Folded(name));
  return found == section_index_.end() ? nullptr : &sections_[found->second];
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  return const_cast<IniFile*>(this)->FindSection(name);
}

const IniFile::Line* IniFile::FindLine(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(section);
  if (s == nullptr) return nullptr;
  const auto found = s->keys.find(Folded(key));
  return found == s->keys.end() ? nullptr : &s->lines[found->second];
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }
bool IniFile::HasKey(std::string_view section, std::string_view key) const { return FindLine(section, key) != nullptr; }

std::string IniFile::Get(std::string_view section, std::string_view key, std::string_view fallback) const {
  const Line* l = FindLine(section, key);
  // A key that is there with nothing after the equals sign gives the empty string, not the
  // fallback.
  return l ? l->value : std::string(fallback);
}

int32_t IniFile::GetInt(std::string_view section, std::string_view key, int32_t fallback) const {
  const Line* l = FindLine(section, key);
  if (l == nullptr) return fallback;
  const std::optional<vb::Integer_Text> n = vb::Read_Integer_Text(l->value);
  if (!n) return fallback;
  // Hexadecimal digits give the bits of a Long: $FFFFFFFF is -1.
  if (n->hex && n->value > INT32_MAX && n->value <= UINT32_MAX) return static_cast<int32_t>(static_cast<uint32_t>(n->value));
  // The wrap above is for hexadecimal only: decimal 4294967295 is beyond INT32_MAX and gives the
  // fallback.
  if (n->value < INT32_MIN || n->value > INT32_MAX) return fallback;
  return static_cast<int32_t>(n->value);
}

double IniFile::GetFloat(std::string_view section, std::string_view key, double fallback) const {
  const Line* l = FindLine(section, key);
  if (l == nullptr) return fallback;
  std::string_view t = l->value;
  // from_chars accepts a minus sign but no plus.
  if (t.starts_with('+')) t.remove_prefix(1);
  if (t.empty() || t[0] == '+') return fallback;
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  // The whole value has to be used up: "12a" stops at the a and gives the fallback. from_chars
  // also reads "inf" and "nan", which isfinite turns away.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return fallback;
  return v;
}

std::string IniFile::GetBinary(std::string_view section, std::string_view key, std::string_view fallback) const {
  const Line* l = FindLine(section, key);
  if (l == nullptr || l->value.size() % 2 != 0) return std::string(fallback);
  std::string bytes;
  for (std::size_t k = 0; k < l->value.size(); k += 2) {
    unsigned v = 0;
    const auto r = std::from_chars(l->value.data() + k, l->value.data() + k + 2, v, 16);
    // Both characters must be digits: for "0x" the reading stops after the 0, and the whole value
    // gives the fallback.
    if (r.ec != std::errc() || r.ptr != l->value.data() + k + 2) return std::string(fallback);
    bytes += static_cast<char>(v);
  }
  return bytes;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  // A line break in a name or value would split the entry into lines of its own on the way back.
  for (std::string_view part : {section, key, value}) {
    if (part.find_first_of("\r\n") != std::string_view::npos) {
      throw RuntimeError("INI entry with a line break: [" + std::string(section) + "] " + std::string(key));
    }
  }
  // With an equals sign in the key, "k=v" set to x would be read back as key k with value "v=x".
  // All checks come before the first change, so a throw leaves the object as it was.
  if (TrimBlanks(key).empty() || key.find('=') != std::string_view::npos || section.find(']') != std::string_view::npos) {
    throw RuntimeError("Invalid INI name: [" + std::string(section) + "] " + std::string(key));
  }
  Section* s = FindSection(section);
  if (s == nullptr) {
    if (sections_.empty()) sections_.push_back(Section{});
    Section added;
    added.name = std::string(section);
    added.header = "[" + added.name + "]";
    section_index_.try_emplace(Folded(added.name), sections_.size());
    sections_.push_back(std::move(added));
    // Taken only after push_back, which may move the whole vector.
    s = &sections_.back();
  }
  std::string folded = Folded(key);
  if (const auto found = s->keys.find(folded); found != s->keys.end()) {
    Line& l = s->lines[found->second];
    l.value = std::string(value);
    // The stored spelling of the key is kept, but the line's own spacing goes: "Left = 120" set to
    // 10 becomes "Left=10".
    l.raw = l.key + "=" + l.value;
    return;
  }
  // After the section's last key, so blank lines that part sections stay between them. Only lines without
  // a key stand after that place, so no key line moves.
  auto at = s->lines.end();
  while (at != s->lines.begin() && std::prev(at)->key.empty() && TrimBlanks(std::prev(at)->raw).empty()) --at;
  Line l{std::string(key), std::string(value), std::string(key) + "=" + std::string(value)};
  // The position is worked out before the insert, which invalidates the iterator. For Left, Top
  // and one blank line it is 2, and the blank line moves to 3.
  s->keys.emplace(std::move(folded), static_cast<std::size_t>(at - s->lines.begin()));
  s->lines.insert(at, std::move(l));
}

void IniFile::SetInt(std::string_view section, std::string_view key, int32_t value) {
  Set(section, key, std::to_string(value));
}

void IniFile::SetBinary(std::string_view section, std::string_view key, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (char c : bytes) {
    // Where char is signed, 0xAB would be negative and the shift would give an index before the
    // table; as unsigned it gives A, then B.
    const auto b = static_cast<unsigned char>(c);
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  Set(section, key, hex);
}

void IniFile::RemoveKey(std::string_view section, std::string_view key) {
  Section* s = FindSection(section);
  if (s == nullptr) return;
  const std::string folded = Folded(key);
  if (!s->keys.contains(folded)) return;
  // Every line of the name goes, since a duplicate left behind would become the key's value once
  // the index is rebuilt.
  std::erase_if(s->lines, [&](const Line& l) { return !l.key.empty() && Folded(l.key) == folded; });
  s->Index_Keys();
}

void IniFile::RemoveSection(std::string_view section) {
  const std::string folded = Folded(section);
  if (!section_index_.contains(folded)) return;
  // The header test spares the lines before the first section, whose empty name would otherwise
  // match when a "[]" section is removed.
  std::erase_if(sections_, [&](const Section& s) { return !s.header.empty() && Folded(s.name) == folded; });
  Index_Sections();
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> names;
  for (const Section& s : sections_) {
    if (!s.header.empty()) names.push_back(s.name);
  }
  return names;
}

// Lists keys in file order with duplicates, though a lookup reaches only the first of them; an
// unknown section gives an empty list.
std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* s = FindSection(section)) {
    for (const Line& l : s->lines) {
      if (!l.key.empty()) keys.push_back(l.key);
    }
  }
  return keys;
}

}  // namespace vb
