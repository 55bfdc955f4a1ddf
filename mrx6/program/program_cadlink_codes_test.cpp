// Every member code the import takes, imported once through the CAD-link list window into a job: each
// member becomes an item or is named in the error list as not transferred. None is passed over without a
// word, whether its code has its filling yet or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>

#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/program/cadlink_import_fixture.h"

namespace mrx6 {
namespace {

// The member codes the import takes (99950801 is taken as 70002 and has no row of its own).
constexpr double kAcceptedCodes[] = {
    10001, 10002, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10018, 10099,
    10100, 10101, 10103, 10104, 20001, 20003, 20011, 20015, 30001, 30002, 30003, 30010, 40001, 40005,
    40006, 40007, 40011, 40101, 50001, 50002, 50004, 50011, 50012, 50015, 50017, 50018, 50100, 50111,
    50201, 50301, 50302, 50303, 50304, 50401, 50402, 60111, 70001, 70002, 70003, 70005, 70006, 70008,
    71001, 80001, 111001, 111002, 111003, 271201, 10010101, 10010102, 10010301, 10010302, 10010501,
    10010502, 10010601, 10010602, 10010701, 10010901, 10010902, 10011101, 10011102, 10011301, 10020101,
    10020201, 10020301, 10040201, 10040301, 10040401, 10050101, 10050201, 10050202, 10050301, 10050302,
    10050401, 10050501, 10050601, 10050701, 10055101, 10070101, 10070501, 10080101, 99910001, 99910011,
    99910012, 99910101, 99910102, 99910103, 99910201, 99910301, 99910302, 99910303, 99910304, 99930002,
    99950101, 99950103, 99950201, 99950202, 99950210, 99950301, 99950302, 99950401, 99950501, 99950502,
    99950503, 99950505, 99950506, 99950507, 99950601, 99950602, 99950701, 99950702, 99950703,
};
static_assert(std::size(kAcceptedCodes) == 126);

// One member of a CAD model as a reader leaves it: sizes of an ordinary duct piece in every dimension
// column, 共板 at all four ends, 0.8 plate. The same values seed the size conversion's fuzz corpus.
testing::Link_Row Member_Row(double code, int number) {
  return {{"Buzai_Code", code}, {"Keitou_Name", "C"}, {"Keitou_No", number}, {"Num", 1},
          {"Board_Thickness", 0.8}, {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4},
          {"Windward_Shape_Fg3", 4}, {"Windward_Shape_Fg4", 4},
          {"WA", 500}, {"WB", 400}, {"WC", 300}, {"WD", 300}, {"HA", 300}, {"HB", 300}, {"HC", 300},
          {"HD", 300}, {"La", 1000}, {"Lb", 600}, {"Lc", 500}, {"Ld", 400}, {"Le", 300}, {"NA", 100},
          {"Nb", 100}, {"NC", 100}, {"Lx", 100}, {"Ly", 100}, {"LX1", 100}, {"LY1", 100}, {"LX2", 100},
          {"Ri", 150}, {"Ro", 650}, {"ra", 90}, {"ra1", 45}, {"RA2", 45}, {"R1", 150}, {"R2", 150},
          {"R3", 150}, {"R4", 150}, {"Db", 250}, {"Sa", 100}, {"SB", 100}, {"SD", 100}, {"Ta", 100},
          {"TW", 0}, {"no", 0}, {"x1", 200}, {"x2", 200}, {"y1", -150}, {"y2", 150}, {"L1", 100},
          {"L2", 100}, {"L3", 100}, {"L4", 100}};
}

class CADLinkCodesTest : public testing::CADLinkImportTest {
 protected:
  void SetUp() override {
    CADLinkImportTest::SetUp();
    New_Job();
    CADLink_Soft = "CADEWA";
    CADLink_Settings.CAD設定1 = 1;
    CADLink_Settings.閉止板種類 = 1;
  }
};

TEST_F(CADLinkCodesTest, EveryAcceptedCodeIsRegisteredOrListed) {
  std::vector<testing::Link_Row> rows;
  for (std::size_t i = 0; i < std::size(kAcceptedCodes); ++i)
    rows.push_back(Member_Row(kAcceptedCodes[i], static_cast<int>(i + 1)));
  // The three codes no filling takes (10104, 50201, 70005) are always listed, so the run ends on the
  // error list, never on its closing message.
  Import(rows);
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());

  // The items registered, by their number (closing plates registered with a chamber excepted).
  std::set<std::string> registered;
  for (const auto& r : Rows_Of("SELECT 単品番号2 FROM Data_角_単体設定 WHERE 単品番号1 = 'C' AND "
                               "(関連No IS NULL OR 関連No = 0)"))
    registered.insert(r[0].AsString());
  // The members listed as not transferred: "不可　<why>  C  <number>".
  std::set<std::string> listed;
  for (const std::string& e : CADLink_ErrList) {
    const std::string tail = "  C  ";
    const auto at = e.rfind(tail);
    if (e.rfind("不可", 0) == 0 && at != std::string::npos) listed.insert(e.substr(at + tail.size()));
  }

  std::string listed_codes;
  for (std::size_t i = 0; i < std::size(kAcceptedCodes); ++i) {
    const std::string number = std::to_string(i + 1);
    const bool is_registered = registered.count(number) > 0, is_listed = listed.count(number) > 0;
    EXPECT_TRUE(is_registered || is_listed) << "member code " << kAcceptedCodes[i] << " passed in silence";
    EXPECT_FALSE(is_registered && is_listed) << "member code " << kAcceptedCodes[i] << " registered and refused";
    if (kAcceptedCodes[i] == 10104 || kAcceptedCodes[i] == 50201 || kAcceptedCodes[i] == 70005)
      EXPECT_TRUE(is_listed) << "member code " << kAcceptedCodes[i] << " has no filling";
    if (is_listed) listed_codes += " " + std::to_string(static_cast<long long>(kAcceptedCodes[i]));
  }
  // Which codes the import does not transfer yet, for whoever reads the test's output.
  std::cout << "Member codes listed as not transferred:" << listed_codes << "\n";
}

// A shop whose joint master lacks ｸﾞﾙ巻き: a straight duct wrapped at end 2 (joint code 100) cannot be
// stored. The import goes on without a question and lists the member with the name the master lacks;
// nothing of it is written.
TEST_F(CADLinkCodesTest, AMemberTheDatabaseRefusesIsListedWithoutAQuestion) {
  Exec("DELETE FROM Spec_工法 WHERE 工法名 = 'ｸﾞﾙ巻き'");
  testing::Link_Row row = Member_Row(30001, 7);
  for (auto& [column, value] : row)
    if (column == "Windward_Shape_Fg2") value = 100;
  Import({row});
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 0);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_ｻｲｽﾞ").AsInt32(), 0);
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  EXPECT_EQ(CADLinkERR_F->L_CADLinkERR.Items(),
            std::vector<std::string>{"不可　転送不可 [Spec_工法] に「ｸﾞﾙ巻き」がありません  C  7"});
}

}  // namespace
}  // namespace mrx6
