// Test fixture of the transfer form and the restore form, in the program as its start-up leaves it: three
// straight ducts SA 1, SA 2, SA 3 (定尺 500 × 300 on 0.5 plate, FG ends with L-25 angles, quantities 2, 3, 4)
// entered on the entry form of a new installation's job and registered, the program's own development of
// each observed for the items it ran on, and stand-ins of Ruza and of the maker's CAD program on PATH that
// write the arguments they were started with into a file. Header only, for the program's tests.
#pragma once
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "platform/files/text_file.h"

namespace mrx6::testing {

inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class TransferFormTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The clock the items' stored date and time are read from: the lists show them to the second.
    Date_Today = [] { return std::string("2024-05-06"); };
    Time_Now = [] { return std::string("07:08:09"); };
    New_Job();
    Start_F->CB_KakuInput.UserClick();
    const char* quantities[] = {"2", "3", "4"};
    for (int i = 0; i < 3; ++i) Straight_Duct(std::to_string(i + 1), quantities[i]);
    Input_F_E->CB_Cancel.UserClick();
    Tenkai_Call = [this, real = Tenkai_Call](int16_t& mode) {
      developed.push_back(Development_Item().number2);
      real(mode);
    };

    // Ruza and the maker's CAD as a machine has them: on PATH under their own names.
    for (const char* program : {"ruza", "TW_CAD"}) Stand_In(program);
    old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ((home / "bin").string() + ":" + old_path).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", old_path.c_str(), 1);
    Silent_Check = 0;
    ProgramTest::TearDown();
  }

  // SA-`nbr2` of the straight palette's 定尺, 500 × 300 on the 0.5 plate, FG at both ends with L-25
  // angles, `quantity` pieces, registered.
  void Straight_Duct(const std::string& nbr2, const std::string& quantity) {
    Input_F_Entry& f = *Input_F_E;
    f.CB_Tyoku.UserClick();
    f.CBs_Choku[0].UserClick();
    ASSERT_EQ(Shape_Name, "定尺");
    Item_Number("SA", nbr2);
    Sizes_Typed({{"W1", "500"}, {"H1", "300"}});
    f.Size[26].Type(quantity + "+");
    ASSERT_EQ(Figure_Ready, -1);
    f.CB_Tepp_Size[0].UserSelect(std::string_view("0.5"));
    for (int16_t k : {0, 3}) {
      f.CB_Kuti[k].UserSelect(std::string_view("FG"));
      f.CB_Kuti[k + 1].UserSelect(std::string_view("L-25"));
    }
    ids.push_back(Registered());
  }
  // The completed item on the entry form registered with 登録: its id. The question is the catalogue's, in
  // the user's language (OK and Cancel in Japanese, Yes and No in English).
  double Registered() {
    dialogs.Answer(UI_Language == "英語" ? vb::vbYes : vb::vbOK, Msg_Text(34));
    Input_F_E->CB_Out.UserClick();
    return Nyuryoku_ID;
  }

  // The stand-in of `program` in the bin folder on PATH: it writes its arguments, one a line, once it has run.
  void Stand_In(const std::string& program) {
    const std::filesystem::path script = home / "bin" / program;
    std::filesystem::create_directories(script.parent_path());
    vb::WriteFileBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + Args_File(program).string() + ".part\"\nmv \"" +
                                   Args_File(program).string() + ".part\" \"" + Args_File(program).string() + "\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  std::filesystem::path Args_File(const std::string& program) const { return home / (program + ".args"); }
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
