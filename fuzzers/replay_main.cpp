// The corpus replay of a fuzz target without the fuzzer: every file of the folders (and files) named on
// the command line goes once through the target's entry, in name order, as libFuzzer would feed it. The
// normal build compiles it with each target, so the seeds and every input that once found a fault are
// read again by each test run; a reader that crashes, hangs or throws what it should not fails the run.
//
// With --extreme-numbers first, each input is fed again once for every number in it put in place of
// each number no reader can hold (infinities, not-a-number, beyond a double, beyond a 64-bit and a
// 32-bit integer, the largest doubles either side, and beyond the whole numbers a double counts: 2^53 + 1
// either side and -1e16): in a text every run of digits with its sign, point and exponent; in a target whose
// files are little-endian doubles from a byte on (HelmcamFuzzDoublesFrom), every double. What the target
// checks of what its reader took (finite sizes, positions and counts) then holds for every such number.
// --part=K/N feeds only every N-th of those inputs, from the K-th.
//
// Every input, a seed or one made with an extreme number, has a time limit of its own
// (HELMCAM_FUZZ_INPUT_SECONDS, 20 s unless set): a reader that hangs on one ends the run there, naming
// the input, instead of holding the test until CTest's limit for the whole run.
#include <algorithm>
#include <chrono>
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

void TellFeeding(int sig) {
  if (Feeding[0] != '\0') {
    (void)!::write(2, Feeding, std::strlen(Feeding));
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// The input being fed, told when its time runs out.
char Current_Input[512];

void TellTimeOut(int) {
  const char head[] = "an input took longer than its time limit: ";
  (void)!::write(2, head, sizeof head - 1);
  (void)!::write(2, Current_Input, std::strlen(Current_Input));
  (void)!::write(2, "\n", 1);
  ::_exit(1);
}

unsigned Input_Seconds() {
  const char* set = std::getenv("HELMCAM_FUZZ_INPUT_SECONDS");
  const long seconds = set != nullptr ? std::strtol(set, nullptr, 10) : 0;
  return seconds > 0 ? static_cast<unsigned>(seconds) : 20u;
}

// Feeds one input under the time limit.
void Feed(const std::string& bytes, const std::string& what) {
  std::snprintf(Current_Input, sizeof Current_Input, "%s", what.c_str());
  ::alarm(Input_Seconds());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  ::alarm(0);
}

bool IsText(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every input made of `bytes` by one number put in another's place.
std::vector<std::string> ExtremeNumberInputs(const std::string& bytes) {
  std::vector<std::string> out;
  const long doubles_from = HelmcamFuzzDoublesFrom != nullptr ? HelmcamFuzzDoublesFrom() : -1;
  if (doubles_from >= 0 && !IsText(bytes)) {
    // 2^53 + 2, the first double past 2^53 + 1, and -1e16, whose next whole number rounds back to itself.
    const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), 1e308, -1e308, 9007199254740994.0,
                             -9007199254740994.0, -1e16};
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
  // Beyond a double, a 64-bit and a 32-bit integer; the largest doubles; and beyond the whole numbers a
  // double counts on by one (2^53 + 1 either side, -1e16), where a count or a numbering would never end.
  const char* const texts[] = {"inf",     "-inf",   "nan",   "1e309",           "-1e309",           "9223372036854775808",
                               "-2147483649", "1e308", "-1e308", "9007199254740993", "-9007199254740993", "-1e16"};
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
  std::signal(SIGALRM, TellTimeOut);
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
    const auto start = std::chrono::steady_clock::now();
    Feed(bytes, path.string());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The fuzzer's limit for one input, with room for an unoptimised build.
    if (seconds > 5.0) {
      std::fprintf(stderr, "%s took %.1f s\n", path.c_str(), seconds);
      return 1;
    }
    if (!extreme) continue;
    std::size_t n = 0;
    std::signal(SIGABRT, TellFeeding);
    std::signal(SIGSEGV, TellFeeding);
    std::size_t index = 0;
    for (const std::string& m : ExtremeNumberInputs(bytes)) {
      if (index++ % parts != part) continue;
      std::snprintf(Feeding, sizeof Feeding, "while feeding %s with extreme number %zu\n", path.c_str(), index - 1);
      Feed(m, path.string() + " with extreme number " + std::to_string(index - 1));
      ++n;
    }
    Feeding[0] = '\0';
    std::printf("  %zu inputs with an extreme number\n", n);
    std::fflush(stdout);
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}
