// The settings of an earlier Ruza: NestSettingMain.ini (global) and NestSetting1.ini to NestSetting9.ini
// (one per machine) in NestFolder. Found at start-up, they are moved to NestFolder/Old and the global file
// and machine 1's file are taken over into the current settings records.
#pragma once
#include <filesystem>
#include <string>

#include "platform/forms/forms.h"

namespace nest {

constexpr std::size_t kOldMainFileSize = 984;
constexpr std::size_t kOldMachineFileSize = 5212;

class TfrmOldSettingConvert : public vb::Form {
 public:
  vb::Label Label_OldSettingFileName{this, "Label_OldSettingFileName"};
  vb::TextBox ButtonedEdit_OldSettingFileName{this, "ButtonedEdit_OldSettingFileName"};
  vb::CommandButton ButtonedEdit_OldSettingFileNameRightButton{this, "ButtonedEdit_OldSettingFileNameRightButton"};

  TfrmOldSettingConvert();

  void ButtonedEdit_OldSettingFileNameRightButtonClick();
  // The start-up step: true when old files were found (and moved), whatever the user answered.
  bool ConvertAtStart();
  // Converts the machine file named in the edit and the global file beside it; true when converted.
  bool ConvertSettings();
  // True when the file is not there to read: missing, or not of the old record's exact size. A file of
  // the right size is read into its buffer.
  bool ReadOldMainFile(const std::filesystem::path& path);
  bool ReadOldMachineFile(const std::filesystem::path& path);

 private:
  std::string old_main_;
  std::string old_machine_;
};
inline auto& frmOldSettingConvert = vb::DefaultInstance<TfrmOldSettingConvert>("frmOldSettingConvert");


}  // namespace nest
