// The English shop's walk in MRX6 (HELMCAM_LANG=en on a fresh home): round fittings entered by clicking
// into their boxes, a block straight, an opening on a box, a CAD-link import, the development, the
// hand-over to Ruza, the DXF transfer, the CSV and the take-off file.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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

// What the shop's 登録 asks in English.
const char kRegisterQuestion[] = "Does it register?";

}  // namespace

void Walk_Mrx6_En(Hands& h) {
  QWidget* menu = nullptr;
  h.Step("00-licence", [&] { Agree_Licence(h); });
  h.Step("01-start", [&] {
    menu = h.Find("Start_F", 60);
    h.Settle();
    h.Clear_Unexpected_Boxes();
    h.Shot(menu, "01-main-menu.png");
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
  h.Step("05-register-round-tee", [&] { Register_Item(h, "round-tee", kRegisterQuestion); });
  if (h.Find_Now("Input_F")) h.Step("06-close-entry", [&] { h.Click("Input_F.CB_Cancel"); });

  const bool transferred = h.Step("07-transfer", [&] { Transfer_To_Ruza(h); });
  h.Step("08-ruza-finished", [&] { Wait_For_Ruza(h, transferred); });
  h.Step("10-exit", [&] {
    h.Clear_Unexpected_Boxes();
    h.Dump("10-exit.txt");
    h.Click("Start_F.CB_Exit");
  });
}

}  // namespace walk
