/*
 * Binds the MRX4 settings dialogs to the settings tables in memory and to their files. A hub
 * button sets List_Key, loads that file into its table and shows the dialog; Form_Load then copies
 * the table into the boxes, and 登録 checks the boxes, copies them back and saves. TransSetting_Load
 * and TransSetting_Save take no argument, so List_Key must name the right file before either call.
 * The folder dialogs instead write their folder variable as the user browses and save on 戻る. An
 * open dialog disables the hub, and the open hub disables the transfer form.
 */
#include "mrx6/transfers/mrx4_settings.h"

#include <filesystem>

#include "mrx6/common/numeric.h"
#include "mrx6/forms/mrx4_select_f.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/transfers/transfer_settings.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;
using namespace mrx4;

constexpr const char* kDigits = "0123456789";
// The minus sign counts toward a box's maximum length, so three characters cover -99 to 999.
constexpr const char* kSigned = "-0123456789";

void Hub_Enabled(bool on) {
  if (frm各種設定.IsLoaded()) frm各種設定->Enabled = on;
}

// ---- the seven dimension dialogs

template <class F>
class Sunpou_Form_Entry : public F, public Sunpou_Settei_Entry {
 public:
  // F must stay the first base: bases are constructed in declaration order, and
  // Sunpou_Settei_Entry assigns handlers to the form's controls in its constructor, so those have
  // to exist by then.
  explicit Sunpou_Form_Entry(Sunpou_Rule rule) : Sunpou_Settei_Entry(*this, std::move(rule)) {}
};

class ダクト補正_Entry : public Sunpou_Form_Entry<frmダクト補正設定_Form> {
 public:
  // Boxes run row by row, seven to a row, over a table indexed from 1: box 9 gives 9 / 7 + 1 = 2
  // and 9 % 7 + 1 = 3, so it edits Hosei_Tbl(2, 3).
  ダクト補正_Entry()
      : Sunpou_Form_Entry({"ダクト補正.txt", [](int i) -> int16_t& { return Hosei_Tbl(i / 7 + 1, i % 7 + 1); },
                           [](int) { return 3; }, [](int) { return kSigned; }}) {}
};

class ツマ板分割_Entry : public Sunpou_Form_Entry<frmツマ板分割設定_Form> {
 public:
  // Boxes 0 to 3, 19 and 20 take four digits, boxes 12 to 14 a single 1, 2 or 4, and the others
  // two digits. Box i is element i of TumaBun_Tbl, which Inp_TumaBun_Set reads by fixed index, so
  // the boxes can't be reordered alone.
  ツマ板分割_Entry()
      : Sunpou_Form_Entry({"ツマ板分割.txt", [](int i) -> int16_t& { return TumaBun_Tbl.at(static_cast<std::size_t>(i)); },
                           [](int i) { return i <= 3 || i == 19 || i == 20 ? 4 : (i >= 12 && i <= 14 ? 1 : 2); },
                           [](int i) { return i >= 12 && i <= 14 ? "124" : kDigits; }}) {}

 protected:
  // Zero is not among the keys of boxes 12 to 14, so an empty one is filled with 1.
  const char* Empty_Fill(int16_t index) const override { return index >= 12 && index <= 14 ? "1" : "0"; }
  // Equal values are refused too: 900 in both boxes gives the message. The check compares two
  // boxes, so it runs on 登録 and not when Enter leaves one of them.
  bool Record_Check() override {
    if (vb::Val(txtサイズ[20].Text.get()) > vb::Val(txtサイズ[19].Text.get())) return true;
    vb::MsgBox("角丸　２枚取りの数値\r１枚取りより大きい数値を入力してください！", vb::vbOKOnly | vb::vbExclamation, "入力ｴﾗｰ");
    txtサイズ[20].SetFocus();
    return false;
  }
};

class 形状別直寸法_Entry : public Sunpou_Form_Entry<frm形状別直寸法設定_Form> {
 public:
  形状別直寸法_Entry()
      : Sunpou_Form_Entry({"形状別直寸法.txt", [](int i) -> int16_t& { return ChokuSun_Tbl.at(static_cast<std::size_t>(i)); },
                           [](int) { return 2; }, [](int) { return kDigits; }}) {}

 protected:
  // The shop's rules on the straight lengths of 共板 joints: 0 or 40 and more on the red boxes, the
  // ハリマキ always 0. They hold for a value registered without Enter as well.
  bool Box_Rule(int16_t i) override {
    // The box is corrected but the result is still false, so 登録 stores nothing on that press and
    // the user sees the new value before pressing again. For example, 39 becomes 40 and is refused
    // once, while 0 and 40 pass.
    vb::TextBox& box = txtサイズ[i];
    const double v = vb::Val(box.Text.get());
    if ((i == 1 || i == 2 || i == 4 || i == 7) && v >= 1 && v <= 39) {
      vb::MsgBox("基準外の数値です！", vb::vbOKOnly);
      box.SetFocus();
      box.Text = "40";
      return false;
    }
    if (i == 6 && v != 0) {
      vb::MsgBox("ハリマキは　０固定値です！", vb::vbOKOnly);
      box.SetFocus();
      box.Text = "0";
      return false;
    }
    return true;
  }
};

class 接続口寸法_Entry : public Sunpou_Form_Entry<frm接続口寸法設定_Form> {
 public:
  接続口寸法_Entry()
      : Sunpou_Form_Entry({"接続口寸法.txt", [](int i) -> int16_t& { return SetuKuti_Tbl.at(static_cast<std::size_t>(i)); },
                           [](int) { return 3; }, [](int) { return kSigned; }}) {}
};

class 直管短管_Entry : public Sunpou_Form_Entry<frm直管短管設定_Form> {
 public:
  直管短管_Entry()
      : Sunpou_Form_Entry({"直管短管.txt", [](int) -> int16_t& { return Tyokkan_Rec.Nimai_WH; }, [](int) { return 4; },
                           [](int) { return kDigits; }, false}) {
    // The click changes the record at once, ahead of 登録, which copies only the text boxes.
    chk切断.Click = [this] { Tyokkan_Rec.Plasma_Cut = chk切断.Value != vb::vbUnchecked ? 1 : 0; };
  }
};

class 閉止板フカシ_Entry : public Sunpou_Form_Entry<frm閉止板フカシ設定_Form> {
 public:
  // Boxes 0 to 6 are row 1, boxes 7 to 13 row 2, and the box after them the single value (3, 1).
  // Box 9 gives column 9 - 6 = 3 of row 2. Inp_Heishiban_Fukasi reads the same layout.
  閉止板フカシ_Entry()
      : Sunpou_Form_Entry({"閉止板フカシ.txt",
                           [](int i) -> int16_t& { return i <= 6 ? Fukasi_Tbl(1, i + 1) : i <= 13 ? Fukasi_Tbl(2, i - 6) : Fukasi_Tbl(3, 1); },
                           [](int) { return 3; }, [](int) { return kDigits; }}) {}
};

class 返しシロ_Entry : public Sunpou_Form_Entry<frm返しシロ設定_Form> {
 public:
  返しシロ_Entry()
      : Sunpou_Form_Entry({"返しシロ.txt", [](int i) -> int16_t& { return KaesiSiro_Tbl.at(static_cast<std::size_t>(i)); },
                           [](int) { return 3; }, [](int) { return kSigned; }}) {}
};

// ---- the folder dialogs

class Folder_Entry_Base {
 public:
  Folder_Entry_Base(Folder_Settei_Form& f, std::string& folder, bool with_start) : f_(f), folder_(folder), start_(with_start) {
    f.Load = [this] { Form_Load(); };
    f.Unload = [](int16_t&) { Hub_Enabled(true); };
    f.dirDir1.Change = [this] { dirDir1_Change(); };
    f.drvDrive1.Change = [this] { drvDrive1_Change(); };
    f.cmd戻る.Click = [this] { cmd戻る_Click(); };
    if (start_) f.chk起動確認.Click = [this] { MRX4_Kidou = f_.chk起動確認.Value != vb::vbUnchecked ? 1 : 0; };
  }
  virtual ~Folder_Entry_Base() = default;

  void Form_Load() {
    Hub_Enabled(false);
    // A stored folder that is no longer there leaves the lists on their start and the box empty.
    std::error_code ec;
    if (folder_.empty() || !fs::is_directory(fs::path(folder_), ec)) return;
    // Assigning Path or the check value can run the Change and Click handlers, which write folder_
    // and MRX4_Kidou. The copies are taken first and put back afterwards, so merely opening the
    // dialog leaves the loaded values as they were.
    const std::string stored = folder_;
    const int16_t kidou = MRX4_Kidou;
    f_.dirDir1.Path = stored;
    if (start_) {
      f_.chk起動確認.Value = kidou == 1 ? vb::vbChecked : vb::vbUnchecked;
      MRX4_Kidou = kidou;
    }
    folder_ = stored;
    f_.txtText1.Text = stored;
  }
  void dirDir1_Change() {
    folder_ = f_.dirDir1.Path.get();
    f_.txtText1.Text = folder_;
  }
  // A drive that can't be read raises RuntimeError on the assignment; it is caught here so that it
  // doesn't leave the event handler.
  void drvDrive1_Change() {
    try {
      f_.dirDir1.Path = f_.drvDrive1.Drive.get();
    } catch (const vb::RuntimeError&) {
    }
  }
  // Saves under the List_Key that Folder_Open set. There is no separate 登録 here: 戻る is the step
  // that writes the file, and the close box only unloads.
  void cmd戻る_Click() {
    TransSetting_Save();
    vb::Unload(f_);
    Hub_Enabled(true);
  }

 private:
  Folder_Settei_Form& f_;
  // Refers to the global folder itself, Tensou_Folder or MRX4_Folder, so a change in the list is
  // seen by the transfer before it is saved.
  std::string& folder_;
  bool start_;
};

class ファイル保存_Entry : public frmファイル保存設定_Form, public Folder_Entry_Base {
 public:
  ファイル保存_Entry() : Folder_Entry_Base(*this, Tensou_Folder, false) {}
};
// Passing true binds chk起動確認 as well; its flag MRX4_Kidou decides whether closing the transfer
// form goes on to start MRX4.
class MRX保存_Entry : public frmMRX保存設定_Form, public Folder_Entry_Base {
 public:
  MRX保存_Entry() : Folder_Entry_Base(*this, MRX4_Folder, true) {}
};

// ---- the hub

class 各種設定_Entry : public frm各種設定_Form {
 public:
  各種設定_Entry() {
    // No transfer can be started from its form while the settings are open.
    Load = [] {
      if (frmMRX変換.IsLoaded()) frmMRX変換->Enabled = false;
    };
    Unload = [](int16_t&) {
      if (frmMRX変換.IsLoaded()) frmMRX変換->Enabled = true;
    };
    cmd戻る.Click = [this] { vb::Unload(*this); };
    // The file name here has to equal the one in the dialog's Sunpou_Rule: opening loads by this
    // name, 登録 saves by the other.
    cmdダクト補正設定.Click = [] { Sunpou_Open(*frmダクト補正設定, "ダクト補正.txt"); };
    cmd形状別直寸法設定.Click = [] { Sunpou_Open(*frm形状別直寸法設定, "形状別直寸法.txt"); };
    cmdツマ板分割設定.Click = [] { Sunpou_Open(*frmツマ板分割設定, "ツマ板分割.txt"); };
    cmd閉止板フカシ設定.Click = [] { Sunpou_Open(*frm閉止板フカシ設定, "閉止板フカシ.txt"); };
    cmd直管短管設定.Click = [] { Sunpou_Open(*frm直管短管設定, "直管短管.txt"); };
    cmd接続口寸法設定.Click = [] { Sunpou_Open(*frm接続口寸法設定, "接続口寸法.txt"); };
    cmd返しシロ設定.Click = [] { Sunpou_Open(*frm返しシロ設定, "返しシロ.txt"); };
    cmdファイル保存.Click = [] { Folder_Open(*frmファイル保存設定, "ファイル保存.txt"); };
    cmdMRX保存.Click = [] { Folder_Open(*frmMRX保存設定, "MRX保存.txt"); };
  }

  // A folder file that is missing or empty is no error here: the dialog opens on no folder and 戻る
  // writes the file.
  static void Folder_Open(vb::Form& dialog, const char* file) {
    List_Key = file;
    try {
      TransSetting_Load();
    } catch (const TransSetting_Missing&) {
    }
    dialog.Show();
  }
};

}  // namespace

Sunpou_Settei_Entry::Sunpou_Settei_Entry(Sunpou_Settei_Form& form, Sunpou_Rule rule) : form_(form), rule_(std::move(rule)) {
  form_.Load = [this] { Form_Load(); };
  form_.Unload = [this](int16_t&) { Form_Unload(); };
  form_.txtサイズ.KeyPress = [this](int16_t i, int16_t& k) { txtサイズ_KeyPress(i, k); };
  form_.cmd登録.Click = [this] { cmd登録_Click(); };
  form_.cmd戻る.Click = [this] { cmd戻る_Click(); };
}

void Sunpou_Settei_Entry::Form_Load() {
  Hub_Enabled(false);
  for (int i = 0; i < form_.Box_Count; ++i) {
    form_.txtサイズ[i].MaxLength = rule_.max_length(i);
    form_.txtサイズ[i].IMEMode = vb::vbIMEOff;  // sizes are digits only
    form_.txtサイズ[i].Text = vb::CStr(rule_.element(i));
  }
  // The check box is part of the common form class; a dialog that hides it leaves it alone.
  if (auto* chk = &form_.chk切断; chk->Visible) chk->Value = Tyokkan_Rec.Plasma_Cut == 1 ? vb::vbChecked : vb::vbUnchecked;
}

void Sunpou_Settei_Entry::initialise() {
  vb::TextBox& box = form_.txtサイズ[0];
  box.SetFocus();
  box.SelStart = 0;
  box.SelLength = vb::Len(box.Text.get());
}

const char* Sunpou_Settei_Entry::Empty_Fill(int16_t) const { return "0"; }
bool Sunpou_Settei_Entry::Box_Rule(int16_t) { return true; }

// Enter moves to the next box and selects its text, so that typing replaces it. From the last box
// it goes to box 0, or stays when enter_wraps is false.
void Sunpou_Settei_Entry::txtサイズ_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, rule_.allowed(Index));
  if (KeyAscii != 13) return;
  const int16_t last = static_cast<int16_t>(form_.Box_Count - 1);
  const int16_t next = Index < last ? static_cast<int16_t>(Index + 1) : (rule_.enter_wraps ? int16_t{0} : Index);
  vb::TextBox& to = form_.txtサイズ[next];
  to.SetFocus();
  to.SelStart = 0;
  to.SelLength = vb::Len(to.Text.get());
  vb::TextBox& left = form_.txtサイズ[Index];
  if (left.Text.get().empty()) left.Text = Empty_Fill(Index);
  // Comes after the focus move, because a broken rule sets the focus back on the box just left.
  // The result isn't needed, as nothing is stored here.
  Box_Rule(Index);
}

// Everything is checked before the first element is written, so a refused press leaves the record
// unchanged. Each empty box gives its own message, whereas Box_Rule runs only when nothing was
// refused and stops at the first failure.
void Sunpou_Settei_Entry::cmd登録_Click() {
  bool refused = false;
  for (int i = 0; i < form_.Box_Count; ++i) {
    if (!form_.txtサイズ[i].Text.get().empty()) continue;
    vb::MsgBox("空白をすべて埋めて下さい！", vb::vbOKOnly | vb::vbExclamation, "入力ｴﾗｰ");
    refused = true;
  }
  if (!Record_Check()) refused = true;
  for (int16_t i = 0; !refused && i < form_.Box_Count; ++i)
    if (!Box_Rule(i)) refused = true;
  if (refused) return;
  for (int i = 0; i < form_.Box_Count; ++i) rule_.element(i) = vb::CInt(vb::Val(form_.txtサイズ[i].Text.get()));
  List_Key = rule_.file;
  TransSetting_Save();
}

// Values typed since the last 登録 are dropped without a question.
void Sunpou_Settei_Entry::cmd戻る_Click() {
  vb::Unload(form_);
  Hub_Enabled(true);
}

void Sunpou_Settei_Entry::Form_Unload() { Hub_Enabled(true); }

// The order matters: the boxes are filled from the table, so the file is loaded first, and
// initialise sets the focus, which needs a shown form. If the load throws, the dialog isn't shown.
void Sunpou_Open(vb::Form& dialog, const char* file) {
  List_Key = file;
  TransSetting_Load();
  dialog.Show();
  if (auto* d = dynamic_cast<Sunpou_Settei_Entry*>(&dialog)) d->initialise();
}

// A further dimension dialog needs a line here, a hub button and one file name shared by that
// button and its rule.
void MRX4_Settings_Install() {
  frm各種設定.Build_As<各種設定_Entry>();
  frmファイル保存設定.Build_As<ファイル保存_Entry>();
  frmMRX保存設定.Build_As<MRX保存_Entry>();
  frmダクト補正設定.Build_As<ダクト補正_Entry>();
  frmツマ板分割設定.Build_As<ツマ板分割_Entry>();
  frm形状別直寸法設定.Build_As<形状別直寸法_Entry>();
  frm接続口寸法設定.Build_As<接続口寸法_Entry>();
  frm直管短管設定.Build_As<直管短管_Entry>();
  frm閉止板フカシ設定.Build_As<閉止板フカシ_Entry>();
  frm返しシロ設定.Build_As<返しシロ_Entry>();
}

}  // namespace mrx6
