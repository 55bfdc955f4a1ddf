// Fixed-record binary files as the suite reads them: a count at the head, then fields of every kind
// (Integers, Longs, Singles, Doubles, CP932 and UTF-16 texts) read in order, past the end of the file
// too, and the same file taken as a file of fixed-length records. The third byte of the input chooses
// the text width and the record length, so the fuzzer walks every field kind and record size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzers/fuzz_support.h"
#include "platform/files/binary_file.h"
#include "platform/files/record_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  const std::filesystem::path file = Put_Input("records.dat", data, size);
  const int32_t layout = size > 2 ? data[2] : 0;
  const int32_t width = 1 + (layout & 0x3F);
  Read_Or_Named_Error(file, [&] {
    vb::BinaryFile in(file, vb::FileMode::Read);
    const int16_t count = in.GetInt16(1);
    for (int32_t r = 0; r < count && r < 64 && !in.Eof(); ++r) {
      (void)in.GetInt16();
      (void)in.GetInt32();
      (void)in.GetSingle();
      (void)in.GetDouble();
      (void)vb::FieldText(in.GetText(width));
      (void)in.GetUtf16(width);
    }
  });
  Read_Or_Named_Error(file, [&] {
    vb::RecordFile records(file, width * 4, vb::FileMode::Read);
    const int64_t count = records.RecordCount();
    if (count * width * 4 > static_cast<int64_t>(size)) std::abort();
    for (int64_t n = 1; n <= count + 1; ++n) {
      if (records.Get(n).size() != static_cast<std::size_t>(width) * 4) std::abort();
    }
  });
  return 0;
}

// The seed: a file of three records as the record writer lays them out, 8-byte texts.
extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  vb::RecordWriter w;
  w.Int16(3).Bytes("\x07");
  for (int i = 0; i < 3; ++i) {
    w.Int16(static_cast<int16_t>(i)).Int32(100000 + i).Single(0.5f * i).Double(1820.25 * i);
    w.Text("ﾀﾞｸﾄ", 8).Utf16("角", 8);
  }
  vb::BinaryFile out(std::filesystem::path(dir) / "records.dat", vb::FileMode::Write);
  out.Put(w.Image());
}
