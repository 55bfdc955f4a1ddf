// The item load's fixture with the shapes' rows registered as the program's start-up registers them, and the
// development's settings store and classification installed as the start-up installs them, the entry forms
// handed their block of sizes as it hands it, on the settings file a new installation makes; one class for
// every test file of the program that loads items on it. Header only, for the program's tests.
#pragma once
#include <filesystem>
#include <string>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/development/install.h"
#include "mrx6/entry/item_load_fixture.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "platform/files/paths.h"

namespace mrx6::program_rows {

class ItemLoadTest : public testing::Entry_With_Shape_Rows<testing::ItemLoadTest>, protected testing::Entry_Sizes_Handed {
 protected:
  void SetUp() override {
    Entry_With_Shape_Rows::SetUp();
    Tenkai_Settings_Install();
    vb::MkDirs(Tenkai_Folder);
    testing::New_TenkaiMdb(std::filesystem::path(Tenkai_Folder) / Tenkai_DBName);
    std::string mode = "Open";
    TenkaiDB_Open(mode);
  }
  void TearDown() override {
    std::string mode = "Close";
    TenkaiDB_Open(mode);
    Entry_With_Shape_Rows::TearDown();
  }
};

}  // namespace mrx6::program_rows
