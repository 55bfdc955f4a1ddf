// A small Data.mdb with the specification tables the translations read. Header only, for test executables.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "platform/files/test_folder.h"
#include "platform/forms/form.h"

namespace mrx6::testing {

// A small Data.mdb with every specification table that the translations read, each with its Japanese and
// English name column.
class SpecLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder per test: the parts of a sharded test program run side by side.
    const std::filesystem::path file = vb::testing::FreshTestFolder() / "Data.mdb";
    Data_Con.Close();
    Data_Con.Open(file, db::OpenMode::Create);
    Table("Spec_ﾀﾞｸﾄ材質", "材質名", "材質名_英語",
          {{"亜鉛", "Zinc"}, {"SUS304", "SUS304"}, {"ｶﾗｰ鋼板", db::Null}, {"塩ビ鋼板", ""},
           {"O'Neil板", "O'Neil plate"}, {"亜鉛", "Second zinc"}});
    Table("Spec_ﾘﾌﾞ", "ﾘﾌﾞ名称", "ﾘﾌﾞ名称_英語", {{"ﾘﾌﾞ有", "With rib"}});
    Table("Spec_ﾊｾﾞ", "ﾊｾﾞ種類", "ﾊｾﾞ種類_英語", {{"BP", "BP seam"}, {"三井", "Pittsburgh"}});
    Table("仕様_定尺設定", "仕様名", "仕様名_英語", {{"標準", "Standard"}});
    Table("Spec_工法", "工法名", "工法名_英語", {{"共板", "TFD"}, {"FG", "FG"}, {"内共板", "In TFD"}});
    Table("Spec_天平地平", "天地名称", "天地名称_英語", {{"天平", "Top Even"}, {"地平", "Bot Even"}});
  }
  void TearDown() override {
    Data_Con.Close();
    vb::Forms::Reset();
  }

  static void Table(const std::string& name, const std::string& japanese, const std::string& english,
                    const std::vector<std::pair<std::string, db::Value>>& rows) {
    Data_Con.Execute("CREATE TABLE [" + name + "] (ID INTEGER PRIMARY KEY, [" + japanese + "] TEXT, [" +
                     english + "] TEXT)");
    for (const auto& [ja, en] : rows) {
      Data_Con.Execute("INSERT INTO [" + name + "] ([" + japanese + "], [" + english + "]) VALUES (?, ?)",
                       {ja, en});
    }
  }

  static std::string Lookup(std::string value, const char* result = "材質名_英語", const char* key = "材質名") {
    Spec_Lookup("[Spec_ﾀﾞｸﾄ材質]", result, key, value);
    return value;
  }
};

}  // namespace mrx6::testing
