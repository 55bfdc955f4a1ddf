// The database management form in English: its load gives the English captions; in Japanese it keeps its
// design.
#include <gtest/gtest.h>

#include "mrx6/common/dbinf_form.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/ui_language.h"

namespace mrx6 {
namespace {

class DBInfCaptionsTest : public testing::JobDataTest {
 protected:
  void SetUp() override {
    JobDataTest::SetUp();
    Caption_Strict = true;  // a row naming a control the form lacks fails the test
  }
};

TEST_F(DBInfCaptionsTest, EnglishLoadGivesTheEnglishForm) {
  UI_Language = "英語";
  DBInf_F->Show();
  auto& f = *DBInf_F;
  EXPECT_EQ(f.Caption.get(), "Database management");
  EXPECT_EQ(f.Frame2.Caption.get(), "Spec and Data");
  EXPECT_EQ(f.Label3.Caption.get(), "If reading external data,select a file.");
  EXPECT_EQ(f.OB_DBCopy[1].Caption.get(), "Copy only selected property");
  EXPECT_EQ(f.OB_DBCopy[0].Caption.get(), "Copy all data");
  EXPECT_EQ(f.Label4.Caption.get(),
            "It is possible to extract and copy only the selected property data and use it as data for external "
            "purposes.");
  EXPECT_EQ(f.CK_Kind[6].Caption.get(), "Delete all data");
  EXPECT_EQ(f.Frame6.Caption.get(), "Copying expansion information");
  EXPECT_EQ(f.Label6.Caption.get(), "Folder name");
  EXPECT_EQ(f.CB_TenkaiCopy.Caption.get(), "Create");
  EXPECT_EQ(f.CB_Exit.Caption.get(), "Return");
  EXPECT_EQ(f.OB_Dire[0].Caption.get(), "Normal (left)");  // not in the English list: English of its own
}

TEST_F(DBInfCaptionsTest, JapaneseLoadKeepsTheDesign) {
  UI_Language = "日本語";
  DBInf_F->Show();
  auto& f = *DBInf_F;
  EXPECT_EQ(f.Caption.get(), "ﾃﾞｰﾀﾍﾞｰｽ管理");
  EXPECT_EQ(f.Label4.Caption.get(), "選択した物件ﾃﾞｰﾀのみを抽出してｺﾋﾟｰし、  外部用ﾃﾞｰﾀとして使えます");
  EXPECT_EQ(f.OB_DBCopy[1].Caption.get(), "選択物件のみコピー");
  EXPECT_EQ(f.CK_Kind[6].Caption.get(), "データの全削除");
  EXPECT_EQ(f.Frame5.Caption.get(), "展開情報の選択");
  EXPECT_EQ(f.CB_Exit.Caption.get(), "戻る");
}

}  // namespace
}  // namespace mrx6
