// Whole text files, read and written at once, in UTF-8 or in the Japanese ANSI code page (CP932).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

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

// Whole files as raw bytes; WriteFileBytes is Write_File_Whole.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vb
