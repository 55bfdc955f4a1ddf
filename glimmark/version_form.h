// The version box: the program's name, its version and its word size, over the main window.
#pragma once
#include <string>

#include "platform/forms/forms.h"

namespace glimmark {

// The program's version, "3.11.9.0" (major, minor, release, build), from the build.
std::string GetFileVersionText();

class TfrmVersion : public vb::Form {
 public:
  vb::Image Image1{this, "Image1"};
  vb::Label Label1{this, "Label1"};
  vb::Label Label2{this, "Label2"};
  vb::Label Label3{this, "Label3"};
  TfrmVersion();
};
inline auto& frmVersion = vb::DefaultInstance<TfrmVersion>("frmVersion");

// Sets the texts and shows the box centred on the main window; a press anywhere on it closes it.
void Show_Version_Box();

}  // namespace glimmark
