#include "nest/shell/version_form.h"

#include <algorithm>

#include "nest/shell/layout_file.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"

namespace nest {

namespace {

constexpr double VersionPx(double pixels) { return pixels * 15; }
constexpr int32_t kVersionWordName = 75;  // 自動ネスティング

}  // namespace

std::string BitnessText() { return std::to_string(sizeof(void*) * 8) + "ビット"; }

TfrmVersion::TfrmVersion() {
  Caption = "frmVersion";
  BorderStyle = vb::vbBSNone;
  BackColor = vb::vbBlack;
  Move(0, 0, VersionPx(393), VersionPx(233));
  ScaleWidth = VersionPx(393);
  ScaleHeight = VersionPx(233);
  Image2.Move(0, 0, VersionPx(393), VersionPx(233));
  Image2.Stretch = true;
  Image1.Move(VersionPx(8), VersionPx(15), VersionPx(129), VersionPx(129));
  Image1.Stretch = true;
  // The box's background and logo pictures are the maker's, not shipped: the box shows its texts on
  // black without them rather than two empty pictures.
  Image1.Visible = false;
  Image2.Visible = false;
  const struct {
    vb::Label* label;
    double left, top;
  } labels[] = {{&Label1, 150, 15}, {&Label2, 150, 103}, {&Label3, 250, 64}};  // room for "Automatic nesting"
  for (const auto& l : labels) {
    // As wide as the box leaves right of the label, 8 pixels short of its edge.
    l.label->Move(VersionPx(l.left), VersionPx(l.top), VersionPx(std::min(235.0, 393 - 8 - l.left)), VersionPx(36));
    l.label->FontName = "Tahoma";
    l.label->FontSize = 20;  // 27 pixels
    l.label->ForeColor = vb::vbWhite;
    l.label->BackStyle = 0;
    l.label->AutoSize = true;
  }
  Panel1.Move(VersionPx(8), VersionPx(217), VersionPx(377), VersionPx(4));
  Panel1.BackColor = vb::vbGreen;  // lime
  Panel1.BevelOuter = 0;

  Load = [this] { TranslateForm(*this); };
  Unload = [this](int16_t&) { WriteFormTextsIfMissing(*this); };
  Activate = [this] { FormShow(); };
  for (vb::Control* c : std::initializer_list<vb::Control*>{&Image1, &Image2, &Label1, &Label2, &Label3, &Panel1}) {
    c->Click = [this] { Image1Click(); };
  }
  Click = [this] { Image1Click(); };  // where the background picture stood
  KeyPreview = true;
  KeyPress = [this](int16_t&) { Image1Click(); };
  KeyDown = [this](int16_t&, int16_t) { Image1Click(); };
}

void TfrmVersion::FormShow() {
  CentreOnMainWindow(*this);
  Label1.Caption = GetWord(kVersionWordName);
  Label2.Caption = "Version " + GetVersionText(true);
  Label3.Caption = BitnessText();
}

void TfrmVersion::Image1Click() { Hide(); }

}  // namespace nest
