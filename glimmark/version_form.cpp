/*
 * Lays out a borderless white box and closes it by a press on the form, the image or a label.
 * Show_Version_Box sets the texts and the position before it shows the default instance.
 */
#include "glimmark/version_form.h"

#include "glimmark/glimmark_main.h"
#include "glimmark/ui_texts.h"

namespace glimmark {

TfrmVersion::TfrmVersion() {
  Caption = "Glimmark3D";
  BorderStyle = vb::vbBSNone;
  StayOnTop = true;
  Move(0, 0, 413 * kTw, 91 * kTw);
  ScaleWidth = 413 * kTw;
  ScaleHeight = 91 * kTw;
  BackColor = 0xFFFFFF;
  Image1.Stretch = true;
  Image1.Move(8 * kTw, 8 * kTw, 75 * kTw, 75 * kTw);
  Image1.Visible = false;  // the logo picture is the maker's, not shipped: no empty picture beside the texts
  Label1.FontSize = 30;
  Label1.Move(96 * kTw, 2 * kTw, 310 * kTw, 44 * kTw);
  Label2.FontSize = 20;
  Label2.Move(96 * kTw, 50 * kTw, 210 * kTw, 34 * kTw);
  Label3.FontSize = 20;
  Label3.Move(310 * kTw, 50 * kTw, 100 * kTw, 34 * kTw);
  for (vb::Control* c : {static_cast<vb::Control*>(&Image1), static_cast<vb::Control*>(&Label1),
                         static_cast<vb::Control*>(&Label2), static_cast<vb::Control*>(&Label3)}) {
    // Same close as the form's Click, so that a press on a text works like one beside it.
    c->MouseDown = [this](int16_t, int16_t, double, double) { vb::Unload(*this); };
  }
  Click = [this] { vb::Unload(*this); };
}

void Show_Version_Box() {
  TfrmVersion& box = *frmVersion;
  box.Label1.Caption = "Glimmark3D";
  box.Label2.Caption = "Version " + GetFileVersionText();
  box.Label3.Caption = Ui_Text("64ビット");
  if (MainForm) {
    // Half the difference in size goes on either side: a box 400 wide over a window 1000 wide
    // starts 300 in. Without a main window the box keeps its position.
    box.Move(MainForm->Left + (MainForm->Width - box.Width) / 2, MainForm->Top + (MainForm->Height - box.Height) / 2);
  }
  box.Show();
}

}  // namespace glimmark
