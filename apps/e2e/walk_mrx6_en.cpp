// The English shop's walk in MRX6 (HELMCAM_LANG=en on a fresh home): round fittings entered by clicking
// into their boxes, a block straight, an opening on a box, a CAD-link import, the development, the
// hand-over to Ruza, the DXF transfer, the CSV and the take-off file.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "apps/e2e/walk_hands.h"
#include "apps/e2e/walk_mrx6.h"
#include "apps/e2e/walk_scripts.h"

namespace walk {
namespace {

// The size box beside the caption `symbol` on the entry form, or empty.
std::string Size_Box(Hands& h, const std::string& symbol) {
  for (int k = 0; k <= 25; ++k) {
    const std::string label = "Input_F.LabelN(" + std::to_string(k) + ")";
    if (h.Find_Now(label) && h.Find_Now("Input_F.Size(" + std::to_string(k) + ")") && h.Text_Of(label) == symbol)
      return "Input_F.Size(" + std::to_string(k) + ")";
  }
  return "";
}

// One size as a user gives it with the mouse: a click into the box beside its caption, what it holds
// typed over, Enter. A value the form refuses brings a message, which is recorded and answered; what the
// box holds after is recorded either way.
void Click_And_Type(Hands& h, const std::string& key, const std::string& symbol, const std::string& value) {
  const std::string box = Size_Box(h, symbol);
  if (box.empty()) throw Stuck("no size box " + symbol + " on the form");
  QWidget* w = h.Find(box);
  h.Click_Widget(w);
  h.Key(w, Qt::Key_A, Qt::ControlModifier);
  h.Type_Keys(w, value);
  h.Key(w, Qt::Key_Return);
  if (!h.Box_Text().empty()) {
    h.See(key + "/refused/" + symbol + "=" + value, h.Box_Text());
    h.Shot_Screen("05-" + key + "-refused-" + symbol + ".png");
    h.Press_Box();
  }
  h.See(key + "/shown/" + symbol + "=" + value, h.Text_Of(box));
}

// The item number typed into its two boxes, each closed with Enter.
void Item_Number(Hands& h, const std::string& number) {
  h.Type_Into("Input_F.TB_TanpinNbr1", "SA");
  h.Key(h.Find("Input_F.TB_TanpinNbr1"), Qt::Key_Return);
  h.Type_Into("Input_F.TB_TanpinNbr2", number);
  h.Key(h.Find("Input_F.TB_TanpinNbr2"), Qt::Key_Return);
}

// The entry form open with its round palette.
void Round_Palette(Hands& h) {
  if (!h.Find_Now("Input_F")) {
    h.Click("Start_F.CB_KakuInput");
    h.Find("Input_F", 20);
    h.Settle();
    h.Clear_Unexpected_Boxes();
  }
  if (!h.Find_Now("Input_F.CB_Maru_Erubo(0)")) h.Click("Input_F.CB_Select_Input");
  h.Find("Input_F.CB_Maru_Erubo(0)", 5);
}

// The quantity of one, completed with "+", as the form's last box takes it.
void Quantity_One(Hands& h) {
  QWidget* quantity = h.Find("Input_F.Size(26)");
  h.Click_Widget(quantity);
  h.Key(quantity, Qt::Key_A, Qt::ControlModifier);
  h.Type_Keys(quantity, "1+");
}

// The files under the home folder with their sizes.
std::map<std::string, std::uintmax_t> Home_Files() {
  std::map<std::string, std::uintmax_t> files;
  // The suite's home, and the user's (the documents folder some files go to).
  for (const char* variable : {"HELMCAM_HOME", "HOME"}) {
    const char* home = std::getenv(variable);
    std::error_code error;
    if (!home) continue;
    for (const auto& e : std::filesystem::recursive_directory_iterator(home, error))
      if (e.is_regular_file(error)) files[e.path().string()] = e.file_size(error);
  }
  return files;
}

// Runs a command that writes files and records, for the checker, each file it made or changed.
void Files_Written(Hands& h, const std::string& key, const std::function<void()>& command) {
  const auto before = Home_Files();
  command();
  for (const auto& [path, size] : Home_Files()) {
    const auto it = before.find(path);
    if (it == before.end() || it->second != size) h.See(key + "/file", path);
  }
}

// Answers the notices a command ends with, recorded.
void Answer_Notices(Hands& h, const std::string& key) {
  for (int i = 0; i < 10 && !h.Box_Text().empty(); ++i) {
    h.See(key + "/message", h.Box_Text());
    h.Press_Box();
  }
}

// Ticks every job or sheet of a selection form (its ON button) and starts it with its 選択 button.
void Select_All_And_Run(Hands& h, const std::string& form, const std::string& shot) {
  QWidget* window = h.Find(form, 20);
  h.Click(form + ".CB_CKOnOFF(0)");
  for (const auto& row : h.List_Rows(form + ".List_Data")) h.See(shot + "/listed", row);
  h.Shot(window, shot + ".png");
  h.Click(form + ".CB_Select");
}

// What the shop's 登録 asks in English.
const char kRegisterQuestion[] = "Does it register?";

}  // namespace

void Walk_Mrx6_En(Hands& h) {
  QWidget* menu = nullptr;
  h.Step("00-licence", [&] { Agree_Licence(h); });
  h.Step("01-start", [&] {
    menu = Main_Menu(h);
    h.Dump("01-main-menu.txt");
    h.See("entry_button", h.Text_Of("Start_F.CB_KakuInput"));
  });
  if (!menu) return;
  h.Step("02-specification", [&] { Make_Specification(h); });
  h.Step("03-job", [&] { Make_Job(h, menu); });
  // A round segmented elbow: diameter 300, centre radius 300, 90 degrees in four pieces, 50 straight at
  // each end; each size clicked into.
  h.Step("04-round-elbow", [&] {
    Round_Palette(h);
    Item_Number(h, "1");
    h.Click("Input_F.CB_Maru_Erubo(0)");
    h.Click("Input_F.CB_Maru_Erubo_Kei(1)");
    for (const auto& [symbol, value] : std::vector<std::pair<std::string, std::string>>{
             {"W1", "300"}, {"R1", "300"}, {"S1", "50"}, {"S2", "50"}, {"θ", "90"}, {"C1", "4"}})
      Click_And_Type(h, "round-elbow", symbol, value);
    Quantity_One(h);
    h.Shot(h.Find("Input_F"), "04-round-elbow.png");
    h.Dump("04-round-elbow.txt");
  });
  h.Step("05-develop-round-elbow", [&] { Develop_Item(h, "round-elbow"); });
  h.Step("05-register-round-elbow", [&] { Register_Item(h, "round-elbow", kRegisterQuestion); });

  // A round T: main pipe 250 and branch 150, the branch's place F2 clicked into out of order and first
  // given 50, which would draw the branch half off the pipe: the form refuses it with its message and
  // keeps the box for a value that fits.
  h.Step("04-round-tee", [&] {
    Round_Palette(h);
    Item_Number(h, "2");
    h.Click("Input_F.CB_Maru_TKan(0)");
    for (const auto& [symbol, value] : std::vector<std::pair<std::string, std::string>>{
             {"W1", "250"}, {"W2", "150"}, {"F2", "50"}, {"F2", "125"}, {"L1", "600"}, {"L2", "150"}, {"F1", "300"}})
      Click_And_Type(h, "round-tee", symbol, value);
    Quantity_One(h);
    h.Shot(h.Find("Input_F"), "04-round-tee.png");
    h.Dump("04-round-tee.txt");
  });
  h.Step("05-develop-round-tee", [&] { Develop_Item(h, "round-tee"); });
  Item_Shown entered;
  h.Step("05-register-round-tee", [&] {
    entered = Shown_Item(h, "05-register-round-tee-sketch.png");
    Register_Item(h, "round-tee", kRegisterQuestion);
  });
  if (h.Find_Now("Input_F")) h.Step("06-correct", [&] { Load_For_Correction(h, entered, "Modification"); });
  if (h.Find_Now("Input_F")) h.Step("06-close-entry", [&] { h.Click("Input_F.CB_Cancel"); });

  // A six-face box 600 x 400 x 500 with a round opening of 200 on its face ①, its centre 300 from the left
  // and 200 from the bottom: each box clicked into and typed with Enter; registered.
  h.Step("06-box-opening", [&] {
    if (!h.Find_Now("Input_F")) {
      h.Click("Start_F.CB_KakuInput");
      h.Find("Input_F", 20);
    }
    if (!h.Find_Now("Input_F.CBF_Box")) h.Click("Input_F.CB_Select_Input");
    h.Click("Input_F.CBF_Box");
    h.Click("Input_F.CB_Box(0)");
    Item_Number(h, "4");
    for (const auto& [symbol, value] :
         std::vector<std::pair<std::string, std::string>>{{"W1", "600"}, {"H1", "400"}, {"L1", "500"}})
      Click_And_Type(h, "box", symbol, value);
    Quantity_One(h);
    h.Click("Input_F.CB_Kaikou");
    QWidget* form = h.Find("Kaikou_F", 20);
    const std::string shape = "Kaikou_F.CBox_Kei(0)";
    int round = -1;
    const auto shapes = h.List_Rows(shape);
    for (std::size_t i = 0; i < shapes.size(); ++i)
      if (shapes[i] == "丸" || shapes[i] == "○") round = static_cast<int>(i);  // the English list draws it
    if (round < 0) throw Stuck("no round opening among the shapes of " + shape);
    h.Choose_Row(shape, round);
    for (const auto& [box, value] : std::vector<std::pair<std::string, std::string>>{
             {"TB_X(0)", "300"}, {"TB_Y(0)", "200"}, {"TB_Size1(0)", "200"}}) {
      QWidget* w = h.Find("Kaikou_F." + box);
      h.Click_Widget(w);
      h.Key(w, Qt::Key_A, Qt::ControlModifier);
      h.Type_Keys(w, value);
      h.Key(w, Qt::Key_Return);
      Answer_Notices(h, "opening-size");
    }
    h.See("opening/remaining_x", h.Text_Of("Kaikou_F.TB_X2(0)"));
    h.See("opening/remaining_y", h.Text_Of("Kaikou_F.TB_Y2(0)"));
    h.Shot(form, "06-box-opening.png");
    h.Click("Kaikou_F.CB_Exit");
    Register_Item(h, "box", kRegisterQuestion);
    h.Click("Input_F.CB_Cancel");
  });

  // A CAD-link import of the small CADEWA file the walk wrote (SHOP_WALK_CADEWA): CADLink, CADEWA, the file
  // chosen in the file dialog by typing its path.
  h.Step("06-cadlink-import", [&] {
    const char* file = std::getenv("SHOP_WALK_CADEWA");
    if (!file) throw Stuck("no CADEWA file given to the walk");
    h.Click("Start_F.CB_CADLink");
    h.Find("CADLink_SOFT_F", 20);
    h.Click("CADLink_SOFT_F.CB_Select");
    QWidget* name = nullptr;
    if (!h.Wait_For(
            [&] {
              if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                name = dialog->findChild<QLineEdit*>("fileNameEdit");
              return name != nullptr;
            },
            20))
      throw Stuck("waited 20 s for the file dialog's name box");
    h.Activate(name);
    h.Type_Keys(name, file);
    h.Key(name, Qt::Key_Return);
    h.Settle();
    Answer_Notices(h, "cadlink-read");
    // The members read, every one ticked, 転送開始: each registered, or refused with its reason.
    QWidget* list = h.Find("CADLink_F", 20);
    for (const auto& row : h.List_Rows("CADLink_F.List_Data")) h.See("cadlink/read", row);
    h.Click("CADLink_F.CB_CKOnOFF(0)");
    h.Shot(list, "06-cadlink-read.png");
    h.Click("CADLink_F.CB_Start");
    Answer_Notices(h, "cadlink-start");
    // The members refused or warned of, each with its reason, in the error list.
    if (h.Find_Now("CADLinkERR_F")) {
      for (const auto& row : h.List_Rows("CADLinkERR_F.L_CADLinkERR")) h.See("cadlink/error", row);
      h.Shot(h.Find("CADLinkERR_F"), "06-cadlink-errors.png");
      h.Click("CADLinkERR_F.CB_OK");
    }
    h.Dump("06-cadlink.txt");
    h.Shot_Screen("06-cadlink-started.png");
    if (h.Find_Now("CADLink_F.List_Data"))
      for (const auto& row : h.List_Rows("CADLink_F.List_Data")) h.See("cadlink/after", row);
    for (const char* form : {"CADLink_F", "CADLink_SOFT_F"})
      if (h.Find_Now(std::string(form) + ".CB_Exit")) h.Click(std::string(form) + ".CB_Exit");
    // The entry form afterwards still draws a shape's sketch and its size boxes.
    h.Click("Start_F.CB_KakuInput");
    h.Find("Input_F", 20);
    if (!h.Find_Now("Input_F.CBF_Box")) h.Click("Input_F.CB_Select_Input");
    h.Click("Input_F.CBF_Box");
    h.Click("Input_F.CB_Box(0)");
    h.See("cadlink/entry_size_box", Size_Box(h, "W1").empty() ? "none" : "shown");
    h.Shot(h.Find("Input_F"), "06-cadlink-entry-after.png");
    h.Click("Input_F.CB_Cancel");
  });

  // DXF転送 from the transfer form: the parts as one DXF file, named as the form proposes.
  h.Step("07-dxf-transfer", [&] {
    if (!h.Find_Now("SelectNest_F")) {
      h.Click("Start_F.CB_Purazuma");
      h.Find("SelectNest_F", 20);
    }
    Files_Written(h, "dxf-transfer", [&] {
      h.Click("SelectNest_F.CB_DXF");
      QWidget* form = h.Find("DXF_Name_F", 20);
      h.See("dxf-transfer/name", h.Text_Of("DXF_Name_F.TB_DXF_Name"));
      h.Shot(form, "09-dxf-transfer.png");
      h.Click("DXF_Name_F.CB_DXF_Make");
      Answer_Notices(h, "dxf-transfer");
    });
    // The items sent are flagged as transferred; the shop gives them back for the nesting (復帰 of every
    // item) and opens the transfer form anew.
    h.Click("SelectNest_F.CB_Reset");
    h.Find("Select_CheckNest_F", 20);
    h.Click("Select_CheckNest_F.CB_CKOnOFF(0)");
    h.Click("Select_CheckNest_F.CB_RePair");
    Answer_Notices(h, "dxf-transfer-restore");
    if (h.Find_Now("Select_CheckNest_F")) h.Click("Select_CheckNest_F.CB_Exit");
    h.Click("SelectNest_F.CB_Exit");
    // The transfer loaded its items into the entry form, drawn for no one: the form opens on a blank
    // sketch, and the next shape is drawn with its boxes captioned.
    QWidget* entry = Entry_Opens_Blank(h, "09-entry-after-transfer.png");
    if (!h.Find_Now("Input_F.CBF_Box")) h.Click("Input_F.CB_Select_Input");
    h.Click("Input_F.CBF_Box");
    h.Click("Input_F.CB_Box(0)");
    h.Check(!Size_Box(h, "W1").empty(), "the box's W1 box after the transfer");
    h.Shot(entry, "09-entry-after-transfer-box.png");
    h.Click("Input_F.CB_Cancel");
    h.Clear_Unexpected_Boxes();
  });

  // A block straight 500 x 300, 4,200 long, which the form cuts into pieces: each box clicked into and
  // typed, the first of each list taken (a fresh home's lists), registered.
  h.Step("06-block-straight", [&] {
    h.Click("Start_F.CB_Blk_K_Input");
    QWidget* form = h.Find("Input_Blk_K_F", 20);
    h.Type_Into("Input_Blk_K_F.TB_TanpinNbr2", "3");
    h.Click("Input_Blk_K_F.CB_Blk_K(4)");
    for (const char* list : {"CB_Tepp_Zai", "CB_Tepp_Size", "CB_Haze", "CB_Lib", "CB_Tankan_Size", "CB_Nobi",
                             "CB_Kouhou", "CB_Angle_Size", "CB_Angle_Zai"}) {
      const std::string name = std::string("Input_Blk_K_F.") + list;
      if (!h.Find_Now(name)) continue;  // a list the joint chosen does not need
      if (h.List_Rows(name).empty())
        h.Check(false, name + " offers nothing to choose");
      else
        h.Choose_Row(name, 0);
      h.See("block/" + std::string(list), h.Text_Of(name));
    }
    for (const auto& [box, value] :
         std::vector<std::pair<std::string, std::string>>{{"Size(0)", "500"}, {"Size(1)", "300"}, {"Size(2)", "4200"}}) {
      QWidget* w = h.Find("Input_Blk_K_F." + box);
      h.Click_Widget(w);
      h.Key(w, Qt::Key_A, Qt::ControlModifier);
      h.Type_Keys(w, value);
      h.Key(w, Qt::Key_Return);
      Answer_Notices(h, "block-size");
      h.See("block/shown/" + box, h.Text_Of("Input_Blk_K_F." + box));
    }
    // The quantity, completed with "+".
    QWidget* quantity = h.Find("Input_Blk_K_F.Size(13)");
    h.Click_Widget(quantity);
    h.Key(quantity, Qt::Key_A, Qt::ControlModifier);
    h.Type_Keys(quantity, "1+");
    Answer_Notices(h, "block-size");
    h.Shot(form, "06-block-straight.png");
    h.Dump("06-block-straight.txt");
    h.Click("Input_Blk_K_F.CB_Out");
    Answer_Notices(h, "block-register");
    h.Shot(form, "06-block-straight-registered.png");
    h.Click("Input_Blk_K_F.CB_Cancel");
  });

  const bool transferred = h.Step("07-transfer", [&] { Transfer_To_Ruza(h); });
  h.Step("08-ruza-finished", [&] { Wait_For_Ruza(h, transferred); });
  // The CSV of the job's items: CSV, 物件選択, every job ticked.
  h.Step("10-csv", [&] {
    if (h.Find_Now("SelectNest_F")) h.Click("SelectNest_F.CB_Exit");
    h.Click("Start_F.CB_CSV");
    h.Find("CSV_Main_F", 20);
    Files_Written(h, "csv", [&] {
      h.Click("CSV_Main_F.CB_Select");
      Select_All_And_Run(h, "Select_CSV_Ita_F", "10-csv");
      Answer_Notices(h, "csv");
    });
    for (const char* form : {"Select_CSV_Ita_F", "CSV_Main_F"})
      if (h.Find_Now(std::string(form) + ".CB_Exit")) h.Click(std::string(form) + ".CB_Exit");
  });

  // The take-off file (Tovan transfer): every job ticked.
  h.Step("11-takeoff", [&] {
    Files_Written(h, "takeoff", [&] {
      h.Click("Start_F.CB_Tovan");
      Select_All_And_Run(h, "Select_DataMain", "11-takeoff-jobs");
      // The items of the ticked jobs, every one ticked, their ㎡ by the perimeter, sent under the file
      // name the form proposes (the site).
      QWidget* form = h.Find("Tovan_F", 20);
      h.Click("Tovan_F.OB_M2(0)");
      h.Click("Tovan_F.CB_CKOnOFF(0)");
      h.See("takeoff/name", h.Text_Of("Tovan_F.TB_FileName"));
      for (const auto& row : h.List_Rows("Tovan_F.List_Data")) h.See("takeoff/item", row);
      h.Shot(form, "11-takeoff.png");
      h.Click("Tovan_F.CB_Send");
      Answer_Notices(h, "takeoff");
    });
    for (const char* form : {"Tovan_F", "Select_DataMain"})
      if (h.Find_Now(std::string(form) + ".CB_Exit")) h.Click(std::string(form) + ".CB_Exit");
  });

  h.Step("12-exit", [&] {
    h.Clear_Unexpected_Boxes();
    h.Dump("10-exit.txt");
    h.Click("Start_F.CB_Exit");
  });
}

}  // namespace walk
