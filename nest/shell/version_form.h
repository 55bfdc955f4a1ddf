// Ruza's about box: the program's name word, the suite's version and the bitness of this build, on black;
// any click or key closes it.
#pragma once
#include <string>

#include "platform/forms/forms.h"
#include "platform/forms/panels.h"

namespace nest {

class TfrmVersion : public vb::Form {
 public:
  vb::Image Image2{this, "Image2"};  // the background, stretched over the whole box
  vb::Image Image1{this, "Image1"};  // the logo
  vb::Label Label1{this, "Label1"};
  vb::Label Label2{this, "Label2"};
  vb::Label Label3{this, "Label3"};
  vb::Panel Panel1{this, "Panel1"};  // the lime strip along the bottom

  TfrmVersion();

  void FormShow();
  void Image1Click();
};
inline auto& frmVersion = vb::DefaultInstance<TfrmVersion>("frmVersion");

// "64ビット" or "32ビット": the width of this build's pointers.
std::string BitnessText();

}  // namespace nest
