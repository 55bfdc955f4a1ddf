// The shop walk in MRX6: a new shop's specification set, its first job, three items entered and developed,
// the hand-over to Ruza, the report workbook and the 3D view.
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apps/e2e/walk_hands.h"
#include "apps/e2e/walk_mrx6.h"
#include "apps/e2e/walk_scripts.h"

namespace walk {
namespace {

// The item entered: its shape button (and kind button), its number, its sizes by the symbol beside each box.
struct Item {
  std::string key;  // the item's name in the log
  std::string button;
  std::string kind_button;
  std::string number;
  std::vector<std::pair<std::string, std::string>> sizes;
};

const Item kItems[] = {
    {"straight", "Input_F.CB_Tyoku", "", "1", {{"W1", "500"}, {"H1", "300"}, {"L1", "1000"}}},
    {"elbow",
     "Input_F.CBb_Erubo",
     "",
     "2",
     {{"W1", "500"}, {"H1", "300"}, {"W2", "500"}, {"H2", "300"}, {"F1", "250"}, {"F2", "250"}, {"R1", "150"}, {"R2", "650"}}},
    {"box", "Input_F.CBF_Box", "6面", "3", {{"W1", "600"}, {"H1", "400"}, {"L1", "500"}}},
};

}  // namespace

std::string Focus_Name() {
  return On_Gui([] {
    QWidget* f = QApplication::focusWidget();
    while (f && f->objectName().isEmpty()) f = f->parentWidget();
    return f ? Utf8(f->objectName()) : std::string();
  });
}

// "Form.Control(3)" -> 3, or -1.
int Index_Of(const std::string& name) {
  const auto open = name.rfind('(');
  if (open == std::string::npos) return -1;
  return std::stoi(name.substr(open + 1));
}

bool Wait_File(const std::string& path, const std::string& text, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    QFile f(Q(path));
    if (f.open(QIODevice::ReadOnly) && f.readAll().contains(Q(text).toUtf8())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The process id a program's walk log starts with, empty when it has not started.
static std::string Started_Pid(const std::string& log) {
  QFile f(Q(log));
  if (!f.open(QIODevice::ReadOnly)) return "";
  for (const QByteArray& line : f.readAll().split('\n')) {
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o["kind"].toString() == "start") return Utf8(o["detail"].toString());
  }
  return "";
}

// Whether the process still runs; one that ended and is not yet reaped reads state Z.
static bool Running(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (pid.empty() || !std::getline(stat, line)) return false;
  const std::size_t name_end = line.rfind(')');
  return name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] != 'Z';
}

// Waits for a started program's walk to write its end; a program that has ended without it (a crash, or
// a close its walk did not see) is not waited for.
bool Wait_Walk_End(const std::string& log, double seconds) {
  const std::string pid = Started_Pid(log);
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    if (Wait_File(log, "\"kind\":\"done\"", 1)) return true;
    if (!Running(pid)) return Wait_File(log, "\"kind\":\"done\"", 1);
  }
  return false;
}

// Closes an editor with its 戻る.
void Close_Editor(Hands& h, const std::string& form) {
  h.Click(form + ".CB_Close");
  if (h.Find_Now(form)) h.Check(false, form + " still open after 戻る");
}

// A new set in one of the 仕様 editors: its name, the values, 仕様追加; the list then names it.
void New_Set(Hands& h, const std::string& menu_button, const std::string& form, const std::string& name,
             const std::function<void()>& values, const std::string& shot) {
  h.Click("Set_Start_F." + menu_button);
  QWidget* window = h.Find(form);
  h.Settle();
  h.Dump(shot + ".txt");
  h.Type_Into(form + ".TB_NewName", name);
  values();
  h.Shot(window, shot + ".png");
  h.Click(form + ".CB_New");
  h.Clear_Unexpected_Boxes();
  const auto rows = h.List_Rows(form + ".LBox_List1");
  bool listed = false;
  for (const auto& r : rows) listed = listed || r == name;
  h.Check(listed, form + " lists the new set " + name);
  Close_Editor(h, form);
}

// Each of the combo boxes gets its first entry (the shop takes the first of each list).
void First_Entries(Hands& h, const std::string& form, const std::string& control, int from, int to) {
  for (int i = from; i <= to; ++i) {
    const std::string name = form + "." + control + "(" + std::to_string(i) + ")";
    if (h.List_Rows(name).empty()) {
      h.Check(false, name + " offers nothing to choose");
      continue;
    }
    h.Choose_Row(name, 0);
  }
}

// 登録 of the item on the form. The form takes 展開図 away once an item is stored (the next item's check
// gives it back), so a shop looks at the plates first and registers after.
void Register_Item(Hands& h, const std::string& key, const std::string& question) {
  h.Click("Input_F.CB_Out");
  if (!h.Wait_Box(5)) throw Stuck("登録 asked nothing");
  const std::string asked = h.Box_Text();
  h.Check(asked == question, "登録 asks " + asked);
  h.Press_Box("はい");
  h.Settle();
  h.Clear_Unexpected_Boxes();
  h.See(key + "/registered", "1");
}

Item_Shown Shown_Item(Hands& h, const std::string& shot) {
  Item_Shown shown;
  for (int k = 0; k <= 26; ++k) {
    const std::string box = "Input_F.Size(" + std::to_string(k) + ")";
    if (h.Find_Now(box)) shown.sizes[k] = h.Text_Of(box);
  }
  shown.sketch_ink = h.Shot(h.Find("Input_F.Pic1"), shot);
  return shown;
}

void Load_For_Correction(Hands& h, const Item_Shown& entered, const std::string& modify) {
  h.Click("Input_F.CB_ReDel");
  QWidget* list = h.Find("DataSelect_F", 20);
  h.Settle();
  h.Shot(list, "06-correct-list.png");
  h.Click("DataSelect_F.CB_Load");
  h.Settle();
  h.Clear_Unexpected_Boxes();
  h.Check(!h.Find_Now("DataSelect_F"), "the item list closes once the item is loaded");
  const Item_Shown loaded = Shown_Item(h, "06-correct-sketch.png");
  h.Shot(h.Find("Input_F"), "06-correct.png");
  h.Dump("06-correct.txt");
  for (const auto& [k, text] : entered.sizes) {
    const auto it = loaded.sizes.find(k);
    h.Check(it != loaded.sizes.end() && it->second == text,
            "size box " + std::to_string(k) + " shows " + (it == loaded.sizes.end() ? "nothing" : it->second) +
                ", entered " + text);
  }
  h.Check(loaded.sketch_ink == entered.sketch_ink, "the sketch has the ink it had when entered: " +
                                                       std::to_string(loaded.sketch_ink) + ", entered " +
                                                       std::to_string(entered.sketch_ink));
  const std::string caption = h.Text_Of("Input_F.CB_Out");
  h.Check(caption == modify, "the 登録 button reads " + caption);
}

// 展開 of the item on the form: the plates, the trace and the areas as the window shows them.
void Develop_Item(Hands& h, const std::string& key) {
  const std::string prefix = "05";
  h.Click("Input_F.CB_Tenkai");
  QWidget* window = h.Find("Purazuma_F", 20);
  h.Settle();
  h.Clear_Unexpected_Boxes();
  QWidget* pic = h.Find("Purazuma_F.Pic1");
  const long ink = h.Shot(pic, prefix + "-develop-" + key + "-plates.png");
  h.Shot(window, prefix + "-develop-" + key + ".png");
  h.Dump(prefix + "-develop-" + key + ".txt");
  h.See(key + "/picture_ink", std::to_string(ink));
  int moves = 0;
  const auto trace = h.List_Rows("Purazuma_F.List1");
  for (const auto& row : trace) {
    h.See(key + "/trace", row);
    ++moves;
  }
  (void)moves;
  for (int j = 0; j <= 8; ++j) {
    const std::string label = "Purazuma_F.L_M2(" + std::to_string(j) + ")";
    if (!h.Find_Now(label)) continue;
    const std::string area = h.Text_Of(label);
    if (!area.empty()) h.See(key + "/area" + std::to_string(j), area);
  }
  // The seam and flange margins the window shows, which the checker allows around each face.
  for (const char* box : {"TB_FG_Siro", "TB_FG_Kaesi", "TB_Haze_Siro"})
    for (int j = 0; j <= 9; ++j) {
      const std::string name = std::string("Purazuma_F.") + box + "(" + std::to_string(j) + ")";
      if (h.Find_Now(name)) h.See(key + "/margin", h.Text_Of(name));
    }
  h.Click("Purazuma_F.CB_Cancel");
  h.Settle();
  if (!h.Box_Text().empty()) {
    h.Check(false, "closing 展開 asks: " + h.Box_Text());
    h.Press_Box("いいえ");
  }
}

namespace {

void Type_Sizes(Hands& h, const Item& item) {
  std::map<std::string, std::string> wanted(item.sizes.begin(), item.sizes.end());
  std::vector<std::string> typed;
  for (int guard = 0; guard < 30; ++guard) {
    const std::string at = Focus_Name();
    const int k = Index_Of(at);
    if (at.rfind("Input_F.Size(", 0) != 0 || k < 0) throw Stuck("the keyboard is in " + at + ", not in a size box");
    if (k == 26) break;  // the quantity
    const std::string symbol = h.Text_Of("Input_F.LabelN(" + std::to_string(k) + ")");
    auto it = wanted.find(symbol);
    if (it == wanted.end()) throw Stuck("a size box " + symbol + " the walk has no value for");
    QWidget* box = h.Find(at);
    h.Type_Keys(box, it->second);
    h.Key(box, Qt::Key_Return);
    typed.push_back(symbol);
    wanted.erase(it);
  }
  h.Check(wanted.empty(), item.key + ": every size typed on the sketch");
  QWidget* quantity = h.Find("Input_F.Size(26)");
  h.Type_Keys(quantity, "1+");
}

void Enter_Item(Hands& h, const Item& item) {
  const std::string prefix = "04";
  h.Click(item.button);
  if (!item.kind_button.empty()) {
    // The kind among the family's buttons, by its caption.
    bool chosen = false;
    for (int i = 0; i <= 5 && !chosen; ++i) {
      const std::string b = "Input_F.CB_Box(" + std::to_string(i) + ")";
      if (!h.Find_Now(b)) continue;
      if (h.Text_Of(b).find(item.kind_button) != std::string::npos) {
        h.Click(b);
        chosen = true;
      }
    }
    h.Check(chosen, item.key + ": kind button " + item.kind_button);
  }
  h.Type_Into("Input_F.TB_TanpinNbr1", "SA");
  h.Key(h.Find("Input_F.TB_TanpinNbr1"), Qt::Key_Return);
  h.Type_Into("Input_F.TB_TanpinNbr2", item.number);
  h.Key(h.Find("Input_F.TB_TanpinNbr2"), Qt::Key_Return);
  QWidget* spare = h.Find("Input_F.TB_YobiNo");
  h.Key(spare, Qt::Key_Return);
  Type_Sizes(h, item);
  // The ends joined 共板 where the panel offers it.
  for (int e = 0; e <= 11; ++e) {
    const std::string end = "Input_F.CB_Kuti(" + std::to_string(e) + ")";
    if (!h.Find_Now(end)) continue;
    for (const auto& r : h.List_Rows(end))
      if (r == "共板") h.Choose(end, "共板");
  }
  QWidget* window = h.Find("Input_F");
  h.Shot(window, prefix + "-entry-" + item.key + ".png");
  h.Dump(prefix + "-entry-" + item.key + ".txt");
}

}  // namespace

// A fresh home: the licence agreement comes first. The shop reads it, agrees, and wants no icon on
// the walk's desktop.
// The first start's set-up wizard: past the welcome page, the agreement without either icon (an icon
// would land in the walker's own desktop and menu), the summary's インストール and the finish page.
void Agree_Licence(Hands& h) {
  QWidget* licence = h.Find("License_F", 60);
  h.Settle();
  h.Shot(licence, "00-welcome.png");
  h.Click("License_F.Button_Next");
  h.Settle();
  h.Shot(licence, "00-licence.png");
  h.Click("License_F.CheckBox_05_DesktopIcon");
  h.Click("License_F.CheckBox_05_QuickIcon");
  h.Click("License_F.RadioButton_02_Yes");
  h.Click("License_F.Button_Next");  // to the summary
  h.Click("License_F.Button_Next");  // インストール
  h.Click("License_F.Button_Next");  // 完了
}

// A new shop's specification set, made in the 仕様 editors.
void Make_Specification(Hands& h) {
  h.Click("Start_F.CB_Set");
  h.Find("Set_Start_F");
  h.Shot(h.Find("Set_Start_F"), "02-spec-menu.png");
  New_Set(h, "CB_Ita_Thick", "Set_ItaThick_F", "標準", [&] {
    const char* limits[] = {"450", "750", "1500", "2200", "9999"};
    for (int i = 0; i <= 4; ++i) h.Type_Into("Set_ItaThick_F.TB_ItaSize(" + std::to_string(i) + ")", limits[i]);
  }, "02-spec-thickness");
  New_Set(h, "CB_Kouhou", "Set_Kouhou_F", "標準", [&] { First_Entries(h, "Set_Kouhou_F", "CB_Low", 0, 4); },
          "02-spec-joints");
  New_Set(h, "CB_Ho", "Set_Hokyo_F", "標準", [&] {
    h.Type_Into("Set_Hokyo_F.TB_Yo_LL", "750");
    h.Type_Into("Set_Hokyo_F.TB_Yo_L", "1000");
    const char* limits[] = {"750", "1500", "9999"};
    for (int i = 0; i <= 2; ++i) h.Type_Into("Set_Hokyo_F.TB_Ta_LL(" + std::to_string(i) + ")", limits[i]);
  }, "02-spec-reinforcement");
  New_Set(h, "CB_Angle", "Set_Angle_F", "標準", [&] {
    const char* limits[] = {"450", "750", "1500", "2200", "9999"};
    for (int i = 0; i <= 4; ++i) h.Type_Into("Set_Angle_F.TB_ItaSize(" + std::to_string(i) + ")", limits[i]);
    First_Entries(h, "Set_Angle_F", "CB_Angle_Size", 0, 4);
  }, "02-spec-angles");
  New_Set(h, "CB_PakSet", "Set_Pak_F", "標準", [&] {
    for (const char* box : {"Set_Pak_F.CB_Tomo_Zai", "Set_Pak_F.CB_Tomo_Size", "Set_Pak_F.CB_FG_Zai"}) {
      if (h.List_Rows(box).empty())
        h.Check(false, std::string(box) + " offers nothing to choose");
      else
        h.Choose_Row(box, 0);
    }
    First_Entries(h, "Set_Pak_F", "CB_FG_Size", 0, 3);
  }, "02-spec-gaskets");
  New_Set(h, "CB_Sonota", "Set_Sonota_F", "標準", [&] {
    const char* values[] = {"1500", "100", "7.85", "0"};
    for (int i = 0; i <= 3; ++i) h.Type_Into("Set_Sonota_F.TB_Size(" + std::to_string(i) + ")", values[i]);
    First_Entries(h, "Set_Sonota_F", "CB_Size", 0, 4);
  }, "02-spec-other");
  New_Set(h, "CB_Main", "Set_Main_F", "標準仕様", [&] {
    for (const char* box : {"CB_Ita_Thick", "CB_Kouhou", "CB_Ho", "CB_Angle", "CB_Haze"}) {
      const std::string name = std::string("Set_Main_F.") + box;
      if (h.List_Rows(name).empty())
        h.Check(false, name + " offers nothing to choose");
      else
        h.Choose_Row(name, 0);
    }
  }, "02-spec-set");
  h.Click("Set_Start_F.CB_Cancel");
}

// The shop's first job, its header filled in the job form; the main menu then names its site.
void Make_Job(Hands& h, QWidget* menu) {
  h.Click("Start_F.CB_Bukken");
  QWidget* form = h.Find("Set_Bukken_F");
  h.Settle();
  h.Type_Into("Set_Bukken_F.TB_BNum", "A-001");
  h.Type_Into("Set_Bukken_F.CBox_Place", "第一工場増築工事");
  for (const char* list : {"CB_Siyo(0)", "CB_Siyo(1)", "CB_AirType", "CB_Lib", "CB_Angle_Color", "CB_Tepp_Zai",
                           "CB_Angle_Zai", "CB_Pak", "CB_Syo_Zai", "CB_Siel_Zai"}) {
    const std::string name = std::string("Set_Bukken_F.") + list;
    QWidget* w = h.Find(name, 3);
    const int index = On_Gui([&] { return qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w)->currentIndex() : -2; });
    if (index >= 0) continue;
    if (h.List_Rows(name).empty()) {
      h.Check(false, name + " offers nothing to choose");
      continue;
    }
    h.Choose_Row(name, 0);
  }
  h.Shot(form, "03-job-header.png");
  h.Dump("03-job-header.txt");
  h.Click("Set_Bukken_F.CB_Input");
  h.Clear_Unexpected_Boxes();
  h.Check(h.Find_Now("Set_Bukken_F") == nullptr, "the job header form closes on 登録");
  h.See("site", h.Text_Of("Start_F.L_BName"));
  h.Shot(menu, "03-main-menu-with-job.png");
}

QWidget* Entry_Opens_Blank(Hands& h, const std::string& shot) {
  h.Click("Start_F.CB_KakuInput");
  QWidget* window = h.Find("Input_F", 20);
  h.Settle();
  h.Clear_Unexpected_Boxes();
  h.Shot(window, shot);
  for (int i = 0; i <= 25; ++i)
    h.Check(h.Find_Now("Input_F.Size(" + std::to_string(i) + ")") == nullptr,
            "no size box " + std::to_string(i) + " of a transferred item on the entry form");
  return window;
}

// Nest転送 of the job: the transfer form's rows, 転送, and the Ruza it starts.
void Transfer_To_Ruza(Hands& h) {
  const std::string out = Out_Dir();
  if (!h.Find_Now("SelectNest_F")) h.Click("Start_F.CB_Purazuma");
  QWidget* form = h.Find("SelectNest_F", 20);
  h.Settle();
  for (const auto& row : h.List_Rows("SelectNest_F.List_Data")) h.See("row", row);
  h.Shot(form, "07-transfer.png");
  h.Dump("07-transfer.txt");
  h.Click("SelectNest_F.CB_Send");
  h.Settle();
  h.Clear_Unexpected_Boxes();
  h.Shot_Screen("07-after-transfer.png");
  if (!Wait_File(out + "/ruza.log", "\"kind\":\"start\"", 30)) throw Stuck("Ruza did not start");
}

// Waits for the Ruza the transfer started to finish its walk.
void Wait_For_Ruza(Hands& h, bool transferred) {
  const std::string out = Out_Dir();
  if (!transferred && !Wait_File(out + "/ruza.log", "\"kind\":\"start\"", 5)) throw Stuck("Ruza was not started");
  if (!Wait_Walk_End(out + "/ruza.log", 400)) throw Stuck("Ruza's walk did not finish");
}

QWidget* Main_Menu(Hands& h) {
  QWidget* menu = h.Find("Start_F", 60);
  h.Settle();
  h.Clear_Unexpected_Boxes();
  h.Shot(menu, "01-main-menu.png");
  return menu;
}

void Walk_Mrx6(Hands& h) {
  const std::string out = Out_Dir();
  QWidget* menu = nullptr;
  h.Step("00-licence", [&] { Agree_Licence(h); });
  h.Step("01-start", [&] {
    menu = Main_Menu(h);
    h.See("database", h.Text_Of("Start_F.L_DBName"));
  });
  if (!menu) return;

  h.Step("02-specification", [&] { Make_Specification(h); });

  h.Step("03-job", [&] { Make_Job(h, menu); });

  bool entry_open = false;
  Item_Shown entered;  // the last item as the form showed it before 登録
  for (int n = 0; n < 3; ++n) {
    const Item& item = kItems[n];
    h.Step("04-entry-" + item.key, [&] {
      if (!h.Find_Now("Input_F")) {
        h.Click("Start_F.CB_KakuInput");
        h.Find("Input_F", 20);
        h.Settle();
        h.Clear_Unexpected_Boxes();
      }
      entry_open = true;
      Enter_Item(h, item);
    });
    h.Step("05-develop-" + item.key, [&] { Develop_Item(h, item.key); });
    // The 3D button with the box on the form (before 登録 empties it): Glimmark starts and shows it.
    if (n == 2)
      h.Step("06-view3d", [&] {
        h.Click("Input_F.CB_3D");
        h.Clear_Unexpected_Boxes();
        if (!Wait_File(out + "/glimmark.log", "\"kind\":\"start\"", 20)) throw Stuck("Glimmark was not started");
        if (!Wait_File(out + "/glimmark.log", "\"kind\":\"done\"", 60)) throw Stuck("Glimmark never showed the item");
      });
    h.Step("05-register-" + item.key, [&] {
      entered = Shown_Item(h, "05-register-" + item.key + "-sketch.png");
      Register_Item(h, item.key, "登録しますか?");
    });
  }
  if (entry_open && h.Find_Now("Input_F"))
    h.Step("06-correct", [&] { Load_For_Correction(h, entered, "修  正"); });

  if (entry_open && h.Find_Now("Input_F")) h.Step("06-close-entry", [&] { h.Click("Input_F.CB_Cancel"); });

  const bool transferred = h.Step("07-transfer", [&] { Transfer_To_Ruza(h); });
  h.Step("08-ruza-finished", [&] { Wait_For_Ruza(h, transferred); });
  // The transfer loaded the job's items into the entry form, drawn for no one. The form opens on a
  // blank sketch all the same, and the next shape is drawn with its boxes captioned.
  h.Step("08-entry-after-transfer", [&] {
    if (h.Find_Now("SelectNest_F")) h.Click("SelectNest_F.CB_Exit");
    QWidget* window = Entry_Opens_Blank(h, "08-entry-after-transfer.png");
    h.Click(kItems[0].button);
    h.Settle();
    h.Check(h.Find_Now("Input_F.Size(0)") != nullptr && h.Text_Of("Input_F.LabelN(0)") == "W1",
            "the straight duct's W1 box after the transfer");
    h.Shot(window, "08-entry-after-transfer-straight.png");
    h.Click("Input_F.CB_Cancel");
    h.Clear_Unexpected_Boxes();
  });

  h.Step("09-report", [&] {
    if (h.Find_Now("SelectNest_F")) h.Click("SelectNest_F.CB_Exit");
    h.Click("Start_F.Command1");
    QWidget* form = h.Find("Print_F", 20);
    h.Settle();
    h.Shot(form, "09-report-menu.png");
    h.Dump("09-report-menu.txt");
    h.Click("Print_F.CB_CKOnOFF(0)");  // every input date of the job
    // The duct ㎡ lists, by perimeter and by plate.
    for (const char* box : {"Print_F.CBox_Print(3)", "Print_F.CBox_Print(10)"}) {
      QWidget* tick = h.Find(box);
      if (!On_Gui([&] { return qobject_cast<QAbstractButton*>(tick) && qobject_cast<QAbstractButton*>(tick)->isChecked(); }))
        h.Click_Widget(tick);
    }
    h.Shot(form, "09-report-menu-ticked.png");
    // The workbook is made while the click is handled; it ends with a message saying how it went.
    h.Click("Print_F.CB_Make");
    if (!h.Wait_Box(10)) throw Stuck("making the workbook ended without its message");
    h.See("message", h.Box_Text());
    h.Shot_Screen("09-report-message.png");
    h.Press_Box();
    h.Clear_Unexpected_Boxes();
    h.Shot_Screen("09-after-report.png");
    h.Click("Print_F.CB_Exit");
  });

  h.Step("10-exit", [&] {
    h.Clear_Unexpected_Boxes();
    for (const char* open : {"Print_F", "SelectNest_F", "Input_F"})
      if (h.Find_Now(open)) h.Check(false, std::string(open) + " still open at the end");
    h.Shot_Screen("10-screen-at-exit.png");
    h.Click("Start_F.CB_Exit");
  });
}

}  // namespace walk
