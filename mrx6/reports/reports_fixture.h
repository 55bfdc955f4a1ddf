// Test fixture of the report menu and the report run: a home folder with a fresh Data.mdb and
// 展開Data.mdb, the current job, the report menu installed, and the template built with the programs.
// Header only, for the test executable.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/print_f_entry.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/reports_state_reset.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/forms/inputmf_f.h"
#include "platform/db/recordset.h"
#include "platform/process/testing/path_first.h"
#include "platform/sheet/testing/sheet_readback.h"

namespace mrx6::testing {

class ReportsTest : public JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_Reports_State(); }

  void SetUp() override {
    JobDataTest::SetUp();
    Caption_Strict = true;
    mrx6::testing::New_TenkaiMdb(home / "展開Data.mdb");
    Tenkai_Con.Open(home / "展開Data.mdb");
    // The suite as installed: MRX6 with its report template beside it, its folder on PATH.
    const std::filesystem::path suite_folder = home / "suite";
    std::filesystem::create_directories(suite_folder);
    std::filesystem::copy_file(HELMCAM_BASESHEET, suite_folder / "BaseSheet.xlsx");
    std::ofstream(suite_folder / "mrx6") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(suite_folder / "mrx6", std::filesystem::perms::owner_all);
    suite.emplace(suite_folder);
    Print_F_Install();
    // The sheets read the shapes' rows from the families' descriptors, as the program's start-up
    // registers them.
    Register_Shape_Families(MRX6_Catalogue());
    job = Job();
    Bukken_ID = job;
    Bukken_Prefix = "A工事";
  }
  void TearDown() override {
    suite.reset();
    JobDataTest::TearDown();
  }
  std::optional<vb::testing::Path_First> suite;

  // An item of each kind, with its input date and quantity.
  void Square(const char* date, double quantity, double of_job = 0) {
    Data_Con.Execute("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 数量, 入力日付) VALUES (?, ?, ?)",
                     {of_job ? of_job : job, quantity, date});
  }
  void BlockItem(const char* date, double quantity) {
    Data_Con.Execute("INSERT INTO Data_ﾌﾞﾛｯｸ_単体設定 (ﾃﾞｰﾀID, 数量, 入力日付) VALUES (?, ?, ?)", {job, quantity, date});
  }
  void Secondary(const char* date, double quantity) {
    Data_Con.Execute("INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 数量, 入力日付) VALUES (?, ?, ?)", {job, quantity, date});
  }

  std::filesystem::path Book() const { return std::filesystem::path(Data_Folder) / "A工事帳票.xlsx"; }

  static std::string Bytes(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  double job = 0;
};

}  // namespace mrx6::testing
