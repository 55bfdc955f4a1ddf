// Every state of Ruza reset around each test, a fresh home folder with Ruza's folders and its Temp
// folder, the settings defaulted with machine 1 current, the layer role names filled, a scripted dialog
// host, and a reader whose preview draws on a picture.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/dxf/dxf_reader.h"
#include "nest/dxf/dxf_state_reset.h"
#include "nest/model/parts_model.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/files/test_folder.h"
#include "platform/picture/picture.h"

namespace nest::testing {

class DXFTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    Reset_Nest_Dxf_State();
    Register_Parts_Model_Services();
    Register_Draw_Services();
    home = vb::testing::FreshTestFolder();
    setenv("HELMCAM_HOME", home.c_str(), 1);
    SetRuzaFolders(home);
    std::filesystem::create_directories(NestFolder);
    TempFolder = home / "Temp";
    std::filesystem::create_directories(TempFolder);
    MainSetting = std::make_unique<T_MainSettingClass>();
    MainSetting->LoadFromFile();
    MainSetting->SelectMachine(1);
    InitDXFRoleNames();
    picture.SetPictureSize(600 * 15, 400 * 15);
    sink = std::make_unique<T_DrawClass>(&picture, &preview);
    sink->SetViewSize(600, 400);
    reader = std::make_unique<T_DXFClass>(sink.get());
  }
  void TearDown() override {
    reader.reset();
    sink.reset();
    vb::DialogTest::TearDown();
    Reset_Nest_Dxf_State();
  }

  // A drawing of the platform's DXF test data.
  static std::filesystem::path Fixture(const std::string& name) {
    const char* source = std::getenv("HELMCAM_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "platform" / "dxf" / "testdata" / name;
  }
  // A file of Ruza's own DXF test data (the hand-worked files of the writer).
  static std::filesystem::path RuzaFixture(const std::string& name) {
    const char* source = std::getenv("HELMCAM_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "nest" / "dxf" / "testdata" / name;
  }
  static std::filesystem::path OutputDir() {
    const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
    std::filesystem::path p = dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
    std::filesystem::create_directories(p);
    return p;
  }
  // A drawing of the given group pairs (code, value), written as a file of the test's home folder.
  std::filesystem::path WriteDXF(const std::string& name, const std::vector<std::pair<int, std::string>>& pairs) {
    std::string text;
    for (const auto& [code, value] : pairs) {
      char c[16];
      std::snprintf(c, sizeof c, "%3d", code);
      text += std::string(c) + "\r\n" + value + "\r\n";
    }
    std::filesystem::path path = home / name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
  }

  T_DXFPrimitive& Pool() { return reader->Pool(); }
  std::vector<T_DXFPrimitiveData*> Records() { return Pool().RecordsInUse(); }
  static std::vector<std::string> LogTexts() {
    std::vector<std::string> out;
    out.reserve(MessageLog.size());
    for (const LogItem& item : MessageLog) out.push_back(item.Caption);
    return out;
  }

  std::filesystem::path home;
  vb::Picture picture;
  T_ShapeDataClass preview;
  std::unique_ptr<T_DrawClass> sink;
  std::unique_ptr<T_DXFClass> reader;
};

}  // namespace nest::testing
