#include "platform/text/cp932.h"

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <iconv.h>

#include "platform/text/utf8.h"
#include "platform/text/vb_number.h"

namespace vb {
namespace {

// One iconv descriptor per direction and thread, opened on first use (glibc's "CP932" is Microsoft's
// table: ① 87 40, ㎡ 87 75, ～ U+FF5E 81 60).
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr): iconv's failure value
      throw RuntimeError(std::string("CP932 conversion is not available (iconv ") + from + " -> " + to + ")");
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts all of `in`; on a byte sequence that cannot be converted returns false and sets `bad` to
  // the offset in `in` where it starts.
  bool Run(std::string_view in, std::string& out, std::size_t& bad) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buf[1024];
    while (left > 0) {
      char* dst = buf;
      std::size_t room = sizeof buf;
      const std::size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<std::size_t>(dst - buf));
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
        bad = in.size() - left;
        return false;
      }
    }
    return true;
  }

 private:
  iconv_t cd_;
};

std::string Hex(unsigned v, int digits) {
  char b[16];
  std::snprintf(b, sizeof b, "%0*X", digits, v);
  return b;
}

// CP932 width of one character: 1 for ASCII (and the C1 range CP932 maps to single bytes) and the
// half-width katakana, 2 for everything else.
int32_t CharBytes(char32_t c) { return (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2; }

}  // namespace

std::string ToCP932(std::string_view utf8) {
  // ASCII is the same bytes in both; the many short ASCII fields of a record need no converter.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(utf8);
  thread_local Converter conv("CP932", "UTF-8");
  std::string out;
  std::size_t bad = 0;
  if (!conv.Run(utf8, out, bad)) {
    std::size_t i = bad;
    const char32_t c = utf8::Next(utf8, i);
    throw RuntimeError("Character cannot be written in CP932: \"" + std::string(utf8.substr(bad, i - bad)) +
                       "\" (U+" + Hex(static_cast<unsigned>(c), 4) + ")");
  }
  return out;
}

std::string FromCP932(std::string_view bytes) {
  thread_local Converter conv("UTF-8", "CP932");
  std::string out;
  std::size_t bad = 0;
  if (!conv.Run(bytes, out, bad)) {
    std::string shown;
    for (std::size_t k = bad; k < bytes.size() && k < bad + 2; ++k) {
      shown += (shown.empty() ? "" : " ") + Hex(static_cast<unsigned char>(bytes[k]), 2);
    }
    throw RuntimeError("Invalid CP932 bytes at offset " + std::to_string(bad) + ": " + shown);
  }
  return out;
}

int32_t ByteLen(std::string_view utf8) {
  int32_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) n += CharBytes(utf8::Next(utf8, i));
  return n;
}

std::string CutToBytes(std::string_view utf8, int32_t width) {
  int32_t used = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t j = i;
    const int32_t w = CharBytes(utf8::Next(utf8, j));
    if (used + w > width) break;
    used += w;
    i = j;
  }
  return std::string(utf8.substr(0, i));
}

std::string PadToBytes(std::string_view utf8, int32_t width, char pad) {
  std::string out = CutToBytes(utf8, width);
  const int32_t used = ByteLen(out);
  if (used < width) out.append(static_cast<std::size_t>(width - used), pad);
  return out;
}

}  // namespace vb

namespace vb {

int16_t KeyAsciiOf(char32_t code_point) {
  if (code_point < 0x80) return static_cast<int16_t>(code_point);
  std::string utf8_char;
  utf8::Append(utf8_char, code_point);
  std::string bytes;
  try {
    bytes = ToCP932(utf8_char);
  } catch (const RuntimeError&) {
    return 0;
  }
  if (bytes.size() == 1) return static_cast<int16_t>(static_cast<uint8_t>(bytes[0]));
  if (bytes.size() != 2) return 0;
  const auto code = static_cast<uint16_t>((static_cast<uint8_t>(bytes[0]) << 8) | static_cast<uint8_t>(bytes[1]));
  return static_cast<int16_t>(code);
}

std::string CharOfKeyAscii(int16_t key_ascii) {
  const auto code = static_cast<uint16_t>(key_ascii);
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  std::string bytes;
  if (code > 0xFF) bytes += static_cast<char>(code >> 8);
  bytes += static_cast<char>(code & 0xFF);
  try {
    return FromCP932(bytes);
  } catch (const RuntimeError&) {
    return "";
  }
}

}  // namespace vb
