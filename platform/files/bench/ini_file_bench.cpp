// How long a settings file takes to read and write entry by entry as the programs do: a file of S sections
// of 20 keys each is parsed, then every key of every section is read by name (BM_Ini_Read_All), or a new
// file is filled by setting every key of every section by name (BM_Ini_Set_All). A lookup that walks the
// sections and keys makes both grow with the square of the file; an indexed one, in step with it.
// A developer's tool, built with the program:
//   build/platform/files/bench/ini_file_bench [Google Benchmark flags]
// Counter: entries_per_s, keys read or set a second.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/files/ini_file.h"

namespace {

constexpr int Keys_Per_Section = 20;

std::string Section_Name(int s) { return "Machine" + std::to_string(s); }
std::string Key_Name(int k) { return "Setting_" + std::to_string(k); }

std::string Ini_Text(int sections) {
  std::string text = "; generated\r\n";
  for (int s = 0; s < sections; ++s) {
    text += "[" + Section_Name(s) + "]\r\n";
    for (int k = 0; k < Keys_Per_Section; ++k) text += Key_Name(k) + "=" + std::to_string(s * 100 + k) + "\r\n";
    text += "\r\n";
  }
  return text;
}

void BM_Ini_Read_All(benchmark::State& state) {
  const int sections = static_cast<int>(state.range(0));
  const std::string text = Ini_Text(sections);
  int64_t sum = 0;
  for (auto _ : state) {
    const vb::IniFile ini = vb::IniFile::Parse(text);
    // Names in another letter case, as a program asks for them.
    for (int s = 0; s < sections; ++s) {
      const std::string section = "MACHINE" + std::to_string(s);
      for (int k = 0; k < Keys_Per_Section; ++k) sum += ini.GetInt(section, Key_Name(k), 0);
    }
  }
  benchmark::DoNotOptimize(sum);
  state.counters["entries_per_s"] = benchmark::Counter(static_cast<double>(sections) * Keys_Per_Section,
                                                       benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Ini_Set_All(benchmark::State& state) {
  const int sections = static_cast<int>(state.range(0));
  for (auto _ : state) {
    vb::IniFile ini;
    for (int s = 0; s < sections; ++s) {
      const std::string section = Section_Name(s);
      for (int k = 0; k < Keys_Per_Section; ++k) ini.SetInt(section, Key_Name(k), s * 100 + k);
    }
    benchmark::DoNotOptimize(ini);
  }
  state.counters["entries_per_s"] = benchmark::Counter(static_cast<double>(sections) * Keys_Per_Section,
                                                       benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_Ini_Read_All)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ini_Set_All)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
