// Form1 (Dbmend): the one window of the database update tool. The user chooses a job database (Data.mdb)
// and, beside it, a development-settings database (展開Data.mdb), sees the data version each holds beside
// the newest this build knows, and brings each up to date with one button. Three service
// buttons beyond the window's designed width run one procedure each on the chosen Data.mdb.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/db/connection.h"
#include "platform/forms/forms.h"

namespace dbmend {

// The tool's state for the whole run: the chosen folders, the two connections and the versions.
extern std::string DataDB_Folder;
extern std::string TenkaiDB_Folder;
extern db::Connection DataDB_Con;
extern db::Connection TenkaiDB_Con;
extern double DataDB_Ver;
extern double TenkaiDB_Ver;
extern double DataDB_Ver_New;    // 27
extern double TenkaiDB_Ver_New;  // 22

class Form1_Form : public vb::Form {
 public:
  Form1_Form();

  vb::Label Label2{this, "Label2"};
  vb::ControlArray<vb::Frame> Frame1{this, "Frame1", {0, 1}};
  vb::CommandButton CB_DataDB{Frame1[0], "CB_DataDB"};
  vb::CommandButton CB_DB_Up{Frame1[0], "CB_DB_Up"};
  vb::CommandButton CB_TenkaiDB{Frame1[1], "CB_TenkaiDB"};
  vb::CommandButton CB_TenkaiDB_Up{Frame1[1], "CB_TenkaiDB_Up"};
  // Label1(0), L_Ver(0) and L_Ver(2) stand in the Data.mdb frame, the others in the 展開Data.mdb frame. L_Ver:
  // 0 the stored version of the chosen Data.mdb, 1 that of the chosen 展開Data.mdb, 2 and 3 the newest ones.
  vb::ControlArray<vb::Label> Label1{Frame1[0], "Label1", {0, 1}};
  vb::ControlArray<vb::Label> L_Ver{Frame1[0], "L_Ver", {0, 1, 2, 3}};
  vb::ListBox List1{this, "List1"};
  vb::CommandButton Command1{this, "Command1"};  // 補強修正
  vb::CommandButton Command4{this, "Command4"};  // ﾌﾚｷ名称変換
  vb::CommandButton Command5{this, "Command5"};  // 英語適用

  void Form_Load();
  void CB_DataDB_Click();
  void CB_TenkaiDB_Click();
  void CB_DB_Up_Click();
  void CB_TenkaiDB_Up_Click();
  void Command1_Click();
  void Command4_Click();
  void Command5_Click();
};

inline auto& Form1 = vb::DefaultInstance<Form1_Form>("Form1");

// The path of the chosen Data.mdb.
std::filesystem::path DataDB_Path();
std::filesystem::path TenkaiDB_Path();
// Reads the stored version of the open Data.mdb into DataDB_Ver and shows it.
void DataDB_Ver_Get();
void TenkaiDB_Ver_Get();
// The service list of the reinforcement kinds with their transfer names (Command1 shown from version 15).
void Hokyo_List_Set();

// Puts the tool back to its start, for the tests.
void Reset_Dbmend_State();

}  // namespace dbmend
