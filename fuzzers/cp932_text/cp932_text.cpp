// CP932 text as the settings and hand-over files hold it: decoded through the text file reader (whose
// errors name the file), and the decoded text written back, cut and padded to byte widths as the record
// writers do.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzers/fuzz_support.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  const std::filesystem::path file = Put_Input("text.txt", data, size);
  Read_Or_Named_Error(file, [&] {
    const std::string text = vb::ReadTextFile(file, vb::TextEncoding::CP932);
    // Whatever decoded goes back to the same bytes' width.
    const std::string bytes = vb::ToCP932(text);
    if (vb::ByteLen(text) != static_cast<int32_t>(bytes.size())) std::abort();
    const int32_t width = static_cast<int32_t>(size % 64);
    if (vb::ByteLen(vb::CutToBytes(text, width)) > width) std::abort();
    if (vb::ByteLen(vb::PadToBytes(text, width)) != width) std::abort();
  });
  return 0;
}

// The seeds: texts the suite writes in CP932 (kana of both widths, the shop's signs, CR LF lines).
extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  const std::filesystem::path out = dir;
  vb::WriteTextFile(out / "kana.txt", "ﾀﾞｸﾄ ダクト 角ダクト①\r\n㎡数 ～ 0.5t\r\n", vb::TextEncoding::CP932);
  vb::WriteTextFile(out / "ascii.txt", "K-100,SA-1,500,300,1820\r\n", vb::TextEncoding::CP932);
}
