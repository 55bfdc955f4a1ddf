// The MRX4 transfer's settings forms with their procedures: the hub frm各種設定 opens each dialog on its
// settings file; the folder dialogs store the transfer folder and the MRX4 program folder; the seven
// dimension dialogs edit their record, checking and storing it on 登録.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "mrx6/forms/mrx4_settings_f.h"

namespace mrx6 {

// What a dimension dialog edits and how its boxes take keys.
struct Sunpou_Rule {
  const char* file;                          // its settings file
  std::function<int16_t&(int)> element;      // the record element box i shows
  std::function<int32_t(int)> max_length;    // characters box i takes
  std::function<const char*(int)> allowed;   // keys box i takes
  bool enter_wraps = true;                   // Enter in the last box goes to box 0 (else stays)
};

// The procedures of a dimension dialog over its form class.
class Sunpou_Settei_Entry {
 public:
  Sunpou_Settei_Entry(Sunpou_Settei_Form& form, Sunpou_Rule rule);
  virtual ~Sunpou_Settei_Entry() = default;

  void Form_Load();
  void initialise();
  void txtサイズ_KeyPress(int16_t Index, int16_t& KeyAscii);
  void cmd登録_Click();
  void cmd戻る_Click();
  void Form_Unload();

 protected:
  // The text an empty box left by Enter takes.
  virtual const char* Empty_Fill(int16_t index) const;
  // The dialog's own rules on the box just left (Enter) or every box (登録); false after a message.
  virtual bool Box_Rule(int16_t index);
  // Further checks before storing; false after a message.
  virtual bool Record_Check() { return true; }

  Sunpou_Settei_Form& form_;
  Sunpou_Rule rule_;
};

// The dimension dialogs' opening by the hub: file loaded, dialog shown, initialise.
void Sunpou_Open(vb::Form& dialog, const char* file);

void MRX4_Settings_Install();

}  // namespace mrx6
