// Test fixture of the transfer form and the restore form: three straight ducts SA 1, SA 2, SA 3 of
// thickness 0.5 (quantities 2, 3, 4) registered in the job through the entry side, more thicknesses in
// the masters, a stand-in development that leaves one part per item, and stand-ins of Ruza and of the
// maker's CAD program on PATH that write the arguments they were started with into a file.
// Header only, for the test executable.
#pragma once
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/install.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/item_records_fixture.h"
#include "mrx6/handover/handover_install.h"
#include "mrx6/handover/handover_state_reset.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "platform/files/text_file.h"

namespace mrx6::testing {

inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class TransferFormTest : public ItemRecordsTest {
 protected:
  void Reset_Tested_State() override { Reset_Handover_State(); }

  void SetUp() override {
    ItemRecordsTest::SetUp();
    Data_Con.Execute("UPDATE Spec_分割数 SET 分割数 = '無' WHERE 分割数ID = 1");
    Rows("Spec_板厚", "板厚ＩＤ, 板厚名", {{4, "1.0"}, {6, "1.5"}, {7, "1.6"}});
    Handover_Install();
    // The item list reads the shapes' rows from the families' descriptors, as the start-up registers them.
    Register_Shape_Families(MRX6_Catalogue());
    const char* quantities[] = {"2", "3", "4"};
    for (int i = 0; i < 3; ++i) {
      Straight_Item(quantities[i]);
      Input_F_E->TB_TanpinNbr2.Text = std::to_string(i + 1);
      Input_F_E->CB_Out.Caption = Cap_Touroku;
      Nyuryoku_ID = 0;
      dialogs.Answer(vb::vbOK, "登録しますか?");
      Register();
      ids.push_back(Nyuryoku_ID);
    }
    // The program's own development of each item, on a new 展開Data.mdb, observed for the items it ran on.
    std::filesystem::create_directories(Tenkai_Folder);
    New_TenkaiMdb(std::filesystem::path(Tenkai_Folder) / Tenkai_DBName);
    Install_Catalogue();
    Tenkai_Settings_Install();
    Tenkai_Item_Setup_Install();
    std::string open = "Open";
    TenkaiDB_Open(open);
    Tenkai_Call = [this, real = Tenkai_Call](int16_t& mode) {
      developed.push_back(Input_F_E->TB_TanpinNbr2.Text);
      real(mode);
    };
    Nest_Target = "NEST";
    DataInf_Rec.Data_Path = DataInf_Field(Data_Folder);
    NEST転送制限1 = NEST転送制限2 = NEST転送制限3 = 300;
    Teisyaku_Send = "1";

    for (const char* program : {"ruza", "twcad"}) Stand_In(program);
    old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ((dir / "bin").string() + ":" + old_path).c_str(), 1);
    TWCAD_Program = (dir / "bin" / "twcad").string();
  }
  void TearDown() override {
    setenv("PATH", old_path.c_str(), 1);
    Silent_Check = 0;
    ItemRecordsTest::TearDown();
  }

  // The stand-in of `program` in the bin folder on PATH: it writes its arguments, one a line, once it has run.
  void Stand_In(const std::string& program) {
    const std::filesystem::path script = dir / "bin" / program;
    std::filesystem::create_directories(script.parent_path());
    vb::WriteFileBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + Args_File(program).string() + ".part\"\nmv \"" +
                                   Args_File(program).string() + ".part\" \"" + Args_File(program).string() + "\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  std::filesystem::path Args_File(const std::string& program) const { return dir / (program + ".args"); }
  // The arguments the stand-in was started with, one a line; "not started" when it did not run within
  // `patience`.
  std::string Started_With(const std::string& program, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!std::filesystem::exists(Args_File(program))) {
      if (std::chrono::steady_clock::now() > until) return "not started";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return vb::ReadFileBytes(Args_File(program));
  }

  bool Flag(double id) {
    return Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false);
  }
  void Set(double id, const char* column, const db::Value& value) {
    Data_Con.Execute(std::string("UPDATE Data_角_単体設定 SET [") + column + "] = ? WHERE 入力ＩＤ = ?", {value, id});
  }

  std::vector<double> ids;
  std::vector<std::string> developed;
  std::string old_path;
};

}  // namespace mrx6::testing
