// A fresh home folder with the default data folder and a scripted dialog host, for the tests of the
// job database layer. Each test starts with every module of the layer reset.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "mrx6/common/common_state_reset.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/files/test_folder.h"

namespace mrx6::testing {

class JobDbTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    home = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    ::unsetenv("HELMCAM_DB_PASSWORD");
    Reset_All();
    UI_Language = "日本語";  // the message catalogue speaks the UI language
    Data_Folder = Default_Data_Folder();
  }
  void TearDown() override {
    Reset_All();
    ::unsetenv("HELMCAM_HOME");
    vb::DialogTest::TearDown();
  }
  static void Reset_All() { Reset_Common_State(); }

  // A new Data.mdb with the full schema and starting rows in `folder`, opened on Data_Con (without
  // the compaction and loads of DB_OpenClose) so a test can shape its rows.
  std::filesystem::path OpenNewDatabase(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    auto file = folder / "Data.mdb";
    New_DataMdb(file);
    Data_Con.Open(file);
    return file;
  }

  std::filesystem::path home;
};

}  // namespace mrx6::testing
