// DataInf.txt in the home folder: the record of the data folders MRX6 opened last, read at start-up (mode
// 0: a folder that is not there is told in one box and the default taken) and written back (mode 1).
// Seeds: records MRX6 wrote for the default folders and for folders of its own naming.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzzers/fuzz_support.h"
#include "mrx6/common/common_state_reset.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/shell/datainf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace helmcam::fuzz;
  Answer_Every_Dialog();
  mrx6::Reset_Common_State();
  const std::filesystem::path file = Put_Input("DataInf.txt", data, size);
  Read_Or_Named_Error(file, [&] {
    int16_t mode = 0;
    mrx6::Load_DBTxt(mode);
    // What was read goes back as MRX6 writes it on leaving; a folder the record cannot hold is refused.
    mode = 1;
    mrx6::Load_DBTxt(mode);
  });
  mrx6::Reset_Common_State();
  return 0;
}

extern "C" void HelmcamFuzzMakeSeeds(const char* dir) {
  const std::filesystem::path home = std::filesystem::path(dir) / "home";
  ::setenv("HELMCAM_HOME", home.c_str(), 1);
  std::filesystem::create_directories(home);
  struct Seed {
    const char* name;
    std::string data, tenkai;
  };
  const Seed seeds[] = {{"default.txt", mrx6::DataInf_Field("Main"), mrx6::DataInf_Field("Main")},
                        {"folders.txt", mrx6::DataInf_Field("/srv/ダクト/Data/北倉庫"), mrx6::DataInf_Field("/srv/ダクト/Tenkai/北倉庫")}};
  for (const Seed& seed : seeds) {
    mrx6::Reset_Common_State();
    mrx6::DataInf_Rec.Data_Path = seed.data;
    mrx6::DataInf_Rec.Tenkai_Path = seed.tenkai;
    int16_t mode = 1;
    mrx6::Load_DBTxt(mode);
    std::filesystem::rename(home / "DataInf.txt", std::filesystem::path(dir) / seed.name);
  }
  std::filesystem::remove_all(home);
}
