// Whole text files, read and written at once, in UTF-8 or in the Japanese ANSI code page (CP932).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

enum class TextEncoding { Utf8, CP932 };

// The file's text as UTF-8 (a UTF-8 byte-order mark is dropped). A missing or unreadable file, or
// bytes that are not valid in CP932, are a FileError naming the path.
std::string ReadTextFile(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Utf8);
// Replaces the file with `text` (UTF-8 in, written in `encoding`); the text is converted before the file
// is touched, so a text CP932 cannot hold leaves the old file as it was. The file is written beside its
// name, flushed and swapped in (Write_File_Whole): a kill, a power cut or a full disk leaves the old file
// or the new one whole, never a part or an empty file.
void WriteTextFile(const std::filesystem::path& path, std::string_view text,
                   TextEncoding encoding = TextEncoding::Utf8);
// The bytes `text` (UTF-8) is written as in `encoding`; a text CP932 cannot hold is a FileError naming
// the path it was meant for.
std::string EncodeText(std::string_view text, TextEncoding encoding, const std::filesystem::path& path);

// A settings file a shop may have opened in an editor: saved in Shift_JIS (CP932) by Ruza or MRX6, it may
// have come back in UTF-8, or with a UTF-8 line added to the Shift_JIS ones. Each line is read as UTF-8
// where its bytes are valid UTF-8 and as CP932 otherwise; a line that is neither is left out, and so is
// the whole of a UTF-16 or UTF-32 file, and each is told here so that its reader can say which.
struct Edited_Text {
  std::string text;                         // UTF-8, each line with the line end it had
  std::vector<int32_t> unreadable_lines;    // the numbers (from 1) of the lines left out
  std::string unreadable_encoding;          // "UTF-16" or "UTF-32" when nothing could be read
  bool Whole() const { return unreadable_lines.empty() && unreadable_encoding.empty(); }
};
// A missing or unreadable file is a FileError naming the path.
Edited_Text ReadEditedTextFile(const std::filesystem::path& path);
// The bytes of a settings text written back: CP932, as the programs have always written it, where every
// character has a CP932 form; else UTF-8, which ReadEditedTextFile takes as it stands, so that nothing a
// user typed into the file is lost by the program that rewrites it.
std::string EncodeCP932OrUtf8(std::string_view text);

// Whole files as raw bytes; WriteFileBytes is Write_File_Whole.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vb
