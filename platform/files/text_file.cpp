/*
 * Reads and writes whole files, converting between the bytes on disk and UTF-8 text in memory. The
 * reading functions all load through ReadFileBytes and then decode; WriteTextFile encodes first
 * and passes the result to WriteFileBytes. Conversion errors are rethrown as FileError with the
 * path, except in the two functions for edited settings, which report bad lines or fall back to
 * UTF-8.
 */
#include "platform/files/text_file.h"

#include <array>
#include <cerrno>
#include <fstream>

#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/text/cp932.h"
#include "platform/text/outside_text.h"
#include "platform/text/utf8.h"

namespace vb {

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw FileError("Cannot read a folder as a file", path);
  // Cleared so that the error below does not carry a code left by an earlier call.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("Cannot open file", path, errno);
  // Read in one piece as large as the file is (a database is read so at a new home's start), then by
  // blocks whatever a file that is growing, or that tells no size, holds beyond that: a stream iterator
  // takes the bytes one at a time, and reading files is much of what a hand-over or a load does.
  const std::uintmax_t size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
  std::string bytes(ec ? 0 : static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Keeps only what was read, in case the file shrank after its size was taken; that short read
  // also fails the stream and skips the block loop.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in) {
    std::array<char, 1 << 16> block;
    // The last, short block fails the read but still has a count above 0, so it is appended; the
    // next read counts 0 and ends the loop.
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
      bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw FileError("Cannot read file", path);
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) { Write_File_Whole(path, bytes); }

std::string ReadTextFile(const std::filesystem::path& path, TextEncoding encoding) {
  std::string bytes = ReadFileBytes(path);
  if (encoding == TextEncoding::CP932) {
    try {
      return FromCP932(bytes);
    } catch (const RuntimeError& e) {
      throw FileError(e.what(), path);
    }
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  return bytes;
}

std::string EncodeText(std::string_view text, TextEncoding encoding, const std::filesystem::path& path) {
  if (encoding != TextEncoding::CP932) return std::string(text);
  try {
    return ToCP932(text);
  } catch (const RuntimeError& e) {
    throw FileError(e.what(), path);
  }
}

Edited_Text ReadEditedTextFile(const std::filesystem::path& path) {
  const std::string bytes = ReadFileBytes(path);
  Edited_Text out;
  const OutsideText file = SniffOutsideText(bytes);
  if (!ReadableOutsideText(file)) {
    out.unreadable_encoding = OutsideEncodingName(file.Encoding);
    return out;
  }
  const std::string_view body = file.Body;
  if (utf8::IsValid(body)) {
    out.text = std::string(body);
    return out;
  }
  int32_t number = 0;
  for (std::size_t start = 0; start < body.size();) {
    ++number;
    // Splitting on this byte cannot cut a CP932 character, whose second byte is 40 or higher.
    std::size_t end = body.find('\n', start);
    end = end == std::string_view::npos ? body.size() : end + 1;
    std::string_view line = body.substr(start, end - start);
    start = end;
    std::string_view eol;
    if (line.ends_with("\r\n")) eol = line.substr(line.size() - 2);
    else if (line.ends_with("\n")) eol = line.substr(line.size() - 1);
    line.remove_suffix(eol.size());
    if (utf8::IsValid(line)) {
      out.text.append(line);
    } else {
      try {
        out.text += FromCP932(line);
      } catch (const RuntimeError&) {
        out.unreadable_lines.push_back(number);
        continue;
      }
    }
    out.text.append(eol);
  }
  return out;
}

std::string EncodeCP932OrUtf8(std::string_view text) {
  try {
    return ToCP932(text);
  } catch (const RuntimeError&) {
    // One character without a CP932 form switches the whole text to UTF-8, not just its line.
    return std::string(text);
  }
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text, TextEncoding encoding) {
  WriteFileBytes(path, EncodeText(text, encoding, path));
}

}  // namespace vb
