// INI files of the suite (settings, the stock files, Ruza's layout and language files): loaded in either
// encoding, every section and key read back in each of the value forms, and the whole text made again
// and parsed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzers/fuzz_support.h"
#include "platform/files/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  const std::filesystem::path file = Put_Input("settings.ini", data, size);
  for (vb::TextEncoding encoding : {vb::TextEncoding::Utf8, vb::TextEncoding::CP932}) {
    Read_Or_Named_Error(file, [&] {
      const vb::IniFile ini = vb::IniFile::Load(file, encoding);
      for (const std::string& section : ini.Sections()) {
        for (const std::string& key : ini.Keys(section)) {
          (void)ini.Get(section, key);
          (void)ini.GetInt(section, key, -1);
          // A number beyond a double is refused (the fallback), never handed on as inf or NaN.
          if (!std::isfinite(ini.GetFloat(section, key, -1.0))) std::abort();
          (void)ini.GetBinary(section, key);
        }
      }
      (void)vb::IniFile::Parse(ini.Text());
    });
  }
  return 0;
}

// The seeds: settings written by the INI writer in both encodings.
extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  const std::filesystem::path out = dir;
  vb::IniFile ini;
  ini.Set("Header", "Name", "角ダクト SA-1");
  ini.SetInt("Header", "Count", 12);
  ini.Set("Header", "Rate", "-2.5e3");
  ini.SetInt("Window", "Left", 0x7FFF);
  ini.SetBinary("Window", "Dock", std::string("DOCK1\n\0\xff", 8));
  ini.Save(out / "utf8.ini", vb::TextEncoding::Utf8);
  ini.SetLineEnding("\r\n");
  ini.Save(out / "cp932.ini", vb::TextEncoding::CP932);
}
