// A Tfas DCD file read through the program as it starts: CADLink on the menu, Tfas, the file, then the
// short-pipe division window and 転送開始.
#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/daitec_inf_f.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/recordset.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

// Three members written by hand after the DCD layout: an elbow at 90 degrees of system SA without a number,
// a straight duct 4000 long with an opening, and a silencer elbow at 60 degrees (refused).
std::string Golden_DCD() {
  auto keys = [](std::initializer_list<const char*> given) {
    std::string t;
    int n = 0;
    for (const char* k : given) t += std::string(k) + "\r\n", ++n;
    for (; n < 18; ++n) t += "0\r\n";
    return t;
  };
  const std::string tail = "\r\n\r\n1,0,0,0\r\n1.0\r\n\r\n";
  return std::string("TFAS DUCT CAM\r\n") +
         // member 1: type 1-1, elbow; P, E1, E2 (450 along x), E3, E4, V1, V2
         "D\r\n\r\nSA\r\n\r\n1\r\n1\r\n" + keys({"WA=300", "WB=300", "HA=200", "HB=200", "RA=90", "LB=600", "LA=500"}) +
         "\r\n\r\n0,0,0\r\n0\r\n-450,0,0\r\n0\r\n0\r\n1,0,0\r\n0\r\n" + tail +
         // member 2: type 3-1, straight duct 4000
         "D\r\n\r\nSA\r\n\r\n3\r\n1\r\n" + keys({"WA=400", "HA=300", "OP=0,250,100,0,0,0,1,0,150,200"}) +
         "\r\n\r\n0,0,0\r\n0\r\n-4000,0,0\r\n0\r\n0\r\n1,0,0\r\n0\r\n" + tail +
         // member 3: type 1-7, silencer elbow at 60
         "D\r\n\r\nEA\r\n\r\n1\r\n7\r\n" + keys({"WA=300", "WB=300", "HA=200", "HB=200", "RA=60"}) +
         "3\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n" + "\r\n\r\n0\r\n1.0\r\n\r\n";
}

struct Row {
  double id, code;
  std::string name;
  double number, la, lx, ly, ri, windward, thickness, num, open_width;
};

std::vector<Row> Link_Rows() {
  db::Connection con;
  con.Open(BuzaiDB_Path());
  db::Recordset rs;
  rs.Open(con,
          "SELECT ID, Buzai_Code, Keitou_Name, Keitou_No, La, Lx, Ly, Ri, Windward_Shape_Fg1, Board_Thickness, Num, "
          "Open_hole_Info_B01 FROM LINKBUZAI ORDER BY ID");
  std::vector<Row> rows;
  for (; !rs.Eof(); rs.MoveNext()) {
    Row r;
    r.id = rs[0].Get().AsDouble();
    r.code = rs[1].Get().AsDouble();
    r.name = rs[2].Get().AsString("");
    double* numbers[] = {&r.number, &r.la, &r.lx, &r.ly, &r.ri, &r.windward, &r.thickness, &r.num, &r.open_width};
    for (int i = 0; i < 9; ++i) *numbers[i] = rs[i + 3].Get().AsDouble(0);
    rows.push_back(r);
  }
  return rows;
}

class TfasProgramTest : public ProgramTest {
 protected:
  DAITEC_Inf_F_Form& Opened() {
    const std::filesystem::path file = vb::HomeFolder() / "JOB.DCD";
    vb::WriteFileBytes(file, Golden_DCD());
    Start_F->CB_CADLink.UserClick();
    dialogs.AnswerOpenFile(file.string());
    CADLink_SOFT_F->CB_Dai.UserClick();
    EXPECT_FALSE(CADLink_SOFT_F.IsLoaded());
    EXPECT_TRUE(DAITEC_Inf_F.IsLoaded());
    return *DAITEC_Inf_F;
  }
};

TEST_F(TfasProgramTest, TheWindowOpensWithDivisionOnAndHidesTheSizesWhenOff) {
  DAITEC_Inf_F_Form& f = Opened();
  EXPECT_EQ(f.Caption.get(), "CADLink 設定");
  EXPECT_EQ(f.Frame1.Caption.get(), "短管分割");
  EXPECT_TRUE(f.OB_TanBun[0].Value.get());
  EXPECT_EQ(f.TB_Size[0].Text.get(), "1740");
  EXPECT_EQ(f.TB_Size[1].Text.get(), "100");
  EXPECT_TRUE(f.TB_Size[0].Visible.get());
  f.OB_TanBun[1].UserClick();
  EXPECT_FALSE(f.TB_Size[0].Visible.get());
  EXPECT_FALSE(f.L_App[1].Visible.get());
  f.OB_TanBun[0].UserClick();
  EXPECT_TRUE(f.L_App[0].Visible.get());
}

TEST_F(TfasProgramTest, TheGoldenFileGivesItsRowsFromIDFour) {
  DAITEC_Inf_F_Form& f = Opened();
  f.CB_DataMade.UserClick();
  // The refused member is shown in the error list; its OK leads on to the list of the members read.
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  CADLinkERR_F->CB_OK.UserClick();
  EXPECT_FALSE(DAITEC_Inf_F->Visible);
  ASSERT_TRUE(CADLink_F.IsLoaded());
  EXPECT_EQ(CADLink_F->L_Max_Num.Caption.get(), "総本数 5 本");
  const std::vector<Row> rows = Link_Rows();
  ASSERT_EQ(rows.size(), 5u);
  // The elbow: Lx 600 − 150, Ly 500 − 150, Ri the smaller; windward line given, so 9999.
  EXPECT_EQ(rows[0].id, 4);
  EXPECT_EQ(rows[0].code, 10010101);
  EXPECT_EQ(rows[0].name, "SA");
  EXPECT_EQ(rows[0].number, 1);
  EXPECT_EQ(rows[0].la, 450);
  EXPECT_EQ(rows[0].lx, 450);
  EXPECT_EQ(rows[0].ly, 350);
  EXPECT_EQ(rows[0].ri, 350);
  EXPECT_EQ(rows[0].windward, 9999);
  EXPECT_EQ(rows[0].thickness, 9999);
  EXPECT_EQ(rows[0].num, 1);
  // The straight duct cut 1740, 1740, 520, the pieces without the opening, each under a number of its
  // own: SA-2 keeps its number, the others take the next ones no SA member uses (SA-1 and SA-2 are taken).
  const double want[][4] = {{5, 30010, 1740, 2}, {6, 30010, 1740, 3}, {7, 30001, 520, 4}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[1 + i].id, want[i][0]);
    EXPECT_EQ(rows[1 + i].code, want[i][1]);
    EXPECT_EQ(rows[1 + i].la, want[i][2]);
    EXPECT_EQ(rows[1 + i].number, want[i][3]);
    EXPECT_EQ(rows[1 + i].open_width, 0);
  }
  // The silencer elbow is refused: code 0, its windward line "0" sets no flag.
  EXPECT_EQ(rows[4].code, 0);
  EXPECT_EQ(rows[4].number, 3);
  EXPECT_EQ(rows[4].windward, 0);
  EXPECT_EQ(CADLink_ErrList, std::vector<std::string>{"不可 EA3 消音エルボ 角度エラー"});
  EXPECT_EQ(CADLink_Soft, "DAITEC");
}

TEST_F(TfasProgramTest, DivisionOffWritesTheWholeDuctWithItsOpening) {
  DAITEC_Inf_F_Form& f = Opened();
  f.OB_TanBun[1].UserClick();
  f.CB_DataMade.UserClick();
  EXPECT_TRUE(CADLinkERR_F.IsLoaded());
  const std::vector<Row> rows = Link_Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].code, 30001);
  EXPECT_EQ(rows[1].la, 4000);
  EXPECT_EQ(rows[1].open_width, 150);
}

TEST_F(TfasProgramTest, ASizeThatCannotCutIsRefusedAndTheRowsStay) {
  DAITEC_Inf_F_Form& f = Opened();
  f.CB_DataMade.UserClick();
  ASSERT_EQ(Link_Rows().size(), 5u);
  DAITEC_Inf_F->Show();
  DAITEC_Inf_F->TB_Size[0].Text = "0";
  dialogs.Answer(vb::vbOK, "分割サイズが正しくありません。", "CADLinkエラー");
  DAITEC_Inf_F->CB_DataMade.UserClick();
  EXPECT_TRUE(DAITEC_Inf_F.IsLoaded());
  EXPECT_EQ(Link_Rows().size(), 5u);
}

}  // namespace
}  // namespace mrx6
