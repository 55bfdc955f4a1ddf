// New installations for the sweeps that compare one program run with another: the first started by the
// set-up in Japanese, each further one on a new home folder as main() starts it, Ruza's stand-in on PATH
// for the hand-over, the shop's first job, and every table of the job database read back as text. Header
// only, for the sweeps.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"

namespace mrx6 {
namespace fresh_installs {

namespace fs = std::filesystem;

// Whether a development row of the catalogue names the shape.
inline bool Developed(const std::string& shape) {
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr && shape == name) return true;
  return false;
}

// The hopper's divided shapes are the plain hopper with its split options pressed.
struct Split_Path {
  const char* shape;
  bool top_bottom, ends;
};
constexpr Split_Path Hopper_Splits[] = {
    {"ﾎｯﾊﾟｰ天地分割", true, false}, {"ﾎｯﾊﾟｰﾂﾏ分割", false, true}, {"ﾎｯﾊﾟｰ縦分割", true, true}};

// The set-up's installation in Japanese at the start; Fresh_Start ends the program and starts another.
class Fresh_Installs : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "ja", 1);
    FreshCADLinkTest::SetUp();
    old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  }
  void TearDown() override {
    ::setenv("PATH", old_path.c_str(), 1);
    Silent_Check = 0;
    FreshCADLinkTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
    // The homes of a run with their databases and hand-over files: only a failed one is kept to look at.
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
  }

  // 終了, then a new installation on a new home folder started in `language`.
  void Fresh_Start(const char* language) {
    Start_F->CB_Exit.UserClick();
    vb::Forms::Reset();
    Reset_Tested_State();
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
    home = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    ::setenv("HELMCAM_LANG", language, 1);
    Date_Today = [] { return std::string("2024-09-30"); };
    vb::MkDirs(Default_Data_Folder());
    testing::New_DataMdb(fs::path(Default_Data_Folder()) / "Data.mdb");
    testing::New_Data3D(home / "3DData.mdb");
    Install_MRX6();
    Start();
  }

  // Ruza's stand-in on PATH: the hand-over starts it once its files are written.
  void Ruza_Stand_In() {
    const fs::path ruza = home / "bin" / "ruza";
    fs::create_directories(ruza.parent_path());
    vb::WriteFileBytes(ruza, "#!/bin/sh\nexit 0\n");
    fs::permissions(ruza, fs::perms::owner_all);
    ::setenv("PATH", ((home / "bin").string() + ":" + MRX6_PROGRAM_FOLDER + ":" + old_path).c_str(), 1);
  }

  // Every table of the job database, row by row, as text.
  static std::map<std::string, std::string> All_Rows() {
    std::map<std::string, std::string> out;
    for (const std::string& table : db::Tables(Data_Con)) {
      std::ostringstream text;
      db::Recordset rs;
      rs.Open(Data_Con, "SELECT * FROM [" + table + "]");
      for (; !rs.Eof(); rs.MoveNext()) {
        for (int c = 0; c < rs.FieldCount(); ++c) text << (c == 0 ? "" : "|") << rs[c].AsString("NULL");
        text << '\n';
      }
      rs.Close();
      out[table] = text.str();
    }
    return out;
  }

  std::string old_path;
};

}  // namespace fresh_installs
}  // namespace mrx6
