// The corpus replay of a fuzz target without the fuzzer: every file of the folders (and files) named on
// the command line goes once through the target's entry, in name order, as libFuzzer would feed it. The
// normal build compiles it with each target, so the seeds and every input that once found a fault are
// read again by each test run; a reader that crashes, hangs or throws what it should not fails the run.
//
// With --extreme-numbers first, each input is fed again once for every number in it put in place of
// each number no reader can hold (infinities, not-a-number, beyond a double, beyond a 64-bit and a
// 32-bit integer): in a text every run of digits with its sign, point and exponent; in a target whose
// files are little-endian doubles from a byte on (HelmcamFuzzDoublesFrom), every double. What the target
// checks of what its reader took (finite sizes, positions and counts) then holds for every such number.
// --part=K/N feeds only every N-th of those inputs, from the K-th.
#include <algorithm>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
// The byte where a target's stream of little-endian doubles begins (after its own selector bytes), or
// negative for a target whose inputs hold their numbers otherwise.
extern "C" __attribute__((weak)) long HelmcamFuzzDoublesFrom();

namespace {

// Which input with an extreme number is being fed, told when the target ends the run.
char Feeding[512];

// The fuzzer's limit for one input, with room for an unoptimised build. An input that is still being read
// when it runs out is a hang: the alarm ends the run, naming the input, instead of CTest's limit of the
// whole test much later or never.
constexpr unsigned kSecondsPerInput = 5;
char Reading[512];

void TellHang(int) {
  (void)!::write(2, Reading, std::strlen(Reading));
  std::_Exit(1);
}

// Arms the alarm for one input.
void Limit(std::string what) {
  while (!what.empty() && what.back() == '\n') what.pop_back();
  std::snprintf(Reading, sizeof Reading, "%s: still being read after %u s, a hang\n", what.c_str(), kSecondsPerInput);
  ::alarm(kSecondsPerInput);
}

void TellFeeding(int sig) {
  if (Feeding[0] != '\0') {
    (void)!::write(2, Feeding, std::strlen(Feeding));
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

bool IsText(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every input made of `bytes` by one number put in another's place.
std::vector<std::string> ExtremeNumberInputs(const std::string& bytes) {
  std::vector<std::string> out;
  const long doubles_from = HelmcamFuzzDoublesFrom != nullptr ? HelmcamFuzzDoublesFrom() : -1;
  if (doubles_from >= 0 && !IsText(bytes)) {
    const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), 1e308};
    for (std::size_t at = static_cast<std::size_t>(doubles_from); at + sizeof(double) <= bytes.size();
         at += sizeof(double)) {
      for (const double v : values) {
        std::string m = bytes;
        std::memcpy(m.data() + at, &v, sizeof v);
        out.push_back(std::move(m));
      }
    }
    return out;
  }
  if (!IsText(bytes)) return out;
  const char* const texts[] = {"inf", "-inf", "nan", "1e309", "-1e309", "9223372036854775808", "-2147483649"};
  for (std::size_t i = 0; i < bytes.size();) {
    if (!IsDigit(bytes[i])) {
      ++i;
      continue;
    }
    // The number's whole text: its sign, digits, point and exponent.
    std::size_t begin = i;
    if (begin > 0 && (bytes[begin - 1] == '-' || bytes[begin - 1] == '+')) --begin;
    std::size_t end = i;
    while (end < bytes.size() && (IsDigit(bytes[end]) || bytes[end] == '.')) ++end;
    if (end + 1 < bytes.size() && (bytes[end] == 'e' || bytes[end] == 'E') &&
        (IsDigit(bytes[end + 1]) || ((bytes[end + 1] == '-' || bytes[end + 1] == '+') && end + 2 < bytes.size() &&
                                     IsDigit(bytes[end + 2])))) {
      end += 2;
      while (end < bytes.size() && IsDigit(bytes[end])) ++end;
    }
    for (const char* t : texts) out.push_back(bytes.substr(0, begin) + t + bytes.substr(end));
    i = end;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
  std::vector<std::filesystem::path> inputs;
  bool extreme = false;
  // With --part=K/N, only every N-th input with an extreme number, from the K-th (counted from 0): a
  // long seed's inputs shared out between tests that run side by side.
  std::size_t part = 0, parts = 1;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg = argv[i];
    if (arg == "--extreme-numbers") {
      extreme = true;
      continue;
    }
    if (std::sscanf(argv[i], "--part=%zu/%zu", &part, &parts) == 2 && parts > 0 && part < parts) continue;
    if (std::filesystem::is_directory(arg)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(arg)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else if (std::filesystem::is_regular_file(arg)) {
      inputs.push_back(arg);
    }
  }
  std::signal(SIGALRM, TellHang);
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 1;
  }
  for (const auto& path : inputs) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
    std::fflush(stdout);
    Limit(path.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ::alarm(0);
    if (!extreme) continue;
    std::size_t n = 0;
    std::signal(SIGABRT, TellFeeding);
    std::signal(SIGSEGV, TellFeeding);
    std::size_t index = 0;
    for (const std::string& m : ExtremeNumberInputs(bytes)) {
      if (index++ % parts != part) continue;
      std::snprintf(Feeding, sizeof Feeding, "while feeding %s with extreme number %zu\n", path.c_str(), index - 1);
      Limit(Feeding);
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(m.data()), m.size());
      ::alarm(0);
      ++n;
    }
    Feeding[0] = '\0';
    std::printf("  %zu inputs with an extreme number\n", n);
    std::fflush(stdout);
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}
