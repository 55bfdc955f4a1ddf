// A screen test of Ruza over a hand-over folder: every state of Ruza reset before and after, Ruza's own
// install as main() runs it, the test's home folder as Ruza's home, and the windows shown on the screen
// rather than kept headless.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "nest/exchange/handover_test_fixture.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/forms/runtime.h"
#include "platform/qt/qt_forms_host.h"

namespace nest::testing {

class RuzaHandoverScreenTest : public HandoverReaderTest {
 protected:
  void SetUp() override {
    Reset_All_State();
    HandoverReaderTest::SetUp();
    Install_Ruza();
    setenv("HELMCAM_HOME", home.c_str(), 1);
    unsetenv("HELMCAM_HEADLESS");
  }
  void TearDown() override {
    HandoverReaderTest::TearDown();
    Reset_All_State();
  }
  static vb::QtFormsHost* Host() { return dynamic_cast<vb::QtFormsHost*>(vb::CurrentFormsHost()); }
  // A hand-over of two plates of items 11 and 12, named by NestPath.dat: plate 1 a 1000 x 400 side plate
  // and an L-shaped cheek, plate 2 a trapezoid.
  void Put_Two_Plates() {
    PutJobDatabase({11, 12});
    PutKinds({11, 12});
    Put("座標.dat", Bytes({98, 1, 99, 4, 0, 0, 1, 1000, 0, 1, 0, 400, 1, -1000, 0, 1, 0, -400, 253,            //
                           98, 1, 99, 4, 0, 0, 1, 600, 0, 1, 0, 200, 1, -300, 0, 1, 0, 300, 1, -300, 0, 1, 0, -500,  //
                           253,                                                                                     //
                           98, 2, 99, 4, 0, 0, 1, 800, 0, 1, -200, 300, 1, -400, 0, 1, -200, -300, 253, 255}));
    std::ofstream(home / "NestPath.dat", std::ios::binary) << folder.string() << "\r\n";
  }
};

// Ruza started on the sample hand-over that MRX6 made for a small job (nest/exchange/testdata): its files
// in the hand-over folder that NestPath.dat names, its Data.mdb in this machine's job folder.
class RuzaSampleScreenTest : public RuzaHandoverScreenTest {
 protected:
  static std::filesystem::path SampleFolder() {
    const char* source = std::getenv("HELMCAM_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "nest" / "exchange" / "testdata" / "handover_sample";
  }
  void SetUp() override {
    RuzaHandoverScreenTest::SetUp();
    for (const auto& entry : std::filesystem::directory_iterator(SampleFolder() / "handover")) {
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    // DBAddress.dat names this machine's job folder, padded to 200 characters as MRX6 writes it.
    const std::filesystem::path job = home / "Data" / "Main";
    std::filesystem::create_directories(job);
    std::filesystem::copy_file(SampleFolder() / "job" / "Data.mdb", job / "Data.mdb");
    std::string address = job.string();
    address.resize(200, ' ');
    Put("DBAddress.dat", address);
    std::ofstream(home / "NestPath.dat", std::ios::binary) << folder.string() << "\r\n";
  }
};

}  // namespace nest::testing
