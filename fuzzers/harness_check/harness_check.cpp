// What the replay counts as a finding, shown on a reader that does each wrong thing on purpose: an input
// "hang" never returns, an input "escape" lets a well-named error out where nothing would catch it. The
// replay must stop at the first within its time limit for one input and fail at the second; a fair input
// ("fair") passes. CTest runs it on each (fuzzers/CMakeLists.txt).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <thread>

#include "fuzzers/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path file = Put_Input("harness.dat", data, size);
  if (input.starts_with("hang")) {
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  Read_At_Event_Top(file, [&] {
    if (input.starts_with("escape")) throw helmcam::Error("harness.dat: a refusal nothing catches");
  });
  return 0;
}
