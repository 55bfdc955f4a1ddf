// Test fixture of the seam and size-correction dialogs: the settings fixture with the seam members loaded
// on demand. Header only, for the development library's tests.
#pragma once
#include <string>

#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/settings/settings_fixture.h"

namespace mrx6::testing {

class Seam_Dialog_Test : public Tenkai_Settings_Test {
 protected:
  static void Load_All() {
    TenkaiSet_SizeHosei("LOAD");
    TenkaiSet_HazeSiro("LOAD");
    TenkaiSet_HazeCut("LOAD");
    TenkaiSet_ItaAtsuHosei("LOAD");
    TenkaiSet_LSunHosei("LOAD");
  }
  static void Exec(const std::string& sql) { Tenkai_Con.Execute(sql); }
};

}  // namespace mrx6::testing
