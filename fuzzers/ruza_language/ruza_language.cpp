// Ruza's language file (Ruza.lng, Ruza_en.lng): opened as Ruza opens it at start-up, its words loaded into
// the word table and looked up by number, and a window's texts taken from it, as every window does when it
// loads. Seeds: the English file Ruza writes for itself, and the Japanese one it writes from its own texts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzers/fuzz_support.h"
#include "nest/shell/global_setting_form.h"
#include "nest/shell/shell_state_reset.h"
#include "nest/shell/ui_words.h"
#include "nest/shell/version_form.h"
#include "platform/files/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  Answer_Every_Dialog();
  nest::Reset_Nest_Shell_State();
  const std::filesystem::path file = Put_Input("Ruza.lng", data, size);
  Read_Or_Named_Error(file, [&] {
    nest::OpenLanguageFile(file);
    std::array<std::string, nest::kWordCount> words = nest::WordTable;
    nest::LoadWordTable(words);
    for (int32_t i = 0; i < nest::kWordCount + 2; ++i) (void)nest::GetWord(i);
    nest::TfrmVersion version;
    nest::TranslateForm(version);
    nest::Tfrm全体設定 settings;
    nest::TranslateForm(settings);
  });
  nest::Reset_Nest_Shell_State();
  return 0;
}

// The seeds, made by Ruza's own writers.
extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  const std::filesystem::path out = dir;
  vb::WriteTextFile(out / "english.lng", nest::EnglishLanguageText(), vb::TextEncoding::CP932);
  nest::Reset_Nest_Shell_State();
  const std::filesystem::path japanese = out / "japanese.lng";
  std::filesystem::remove(japanese);
  nest::OpenLanguageFile(japanese);
  nest::SaveWordTable(nest::WordTable);
  nest::TfrmVersion version;
  nest::WriteFormTexts(version, true);
  nest::Tfrm全体設定 settings;
  nest::WriteFormTexts(settings, true);
  nest::CloseLanguageFile(true, true);
  nest::Reset_Nest_Shell_State();
}
