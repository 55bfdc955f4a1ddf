// The spec-set editors and the job header form in English: their loads give the English captions, fonts
// and places; in Japanese they keep their design.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/form_captions.h"
#include "mrx6/shell/angle_editor_form.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/heibei_form.h"
#include "mrx6/shell/sonota_editor_form.h"
#include "mrx6/shell/spec_combined_form.h"
#include "mrx6/shell/spec_set_editors.h"
#include "mrx6/shell/spec_test_fixture.h"
#include "mrx6/shell/teisyaku_form.h"

namespace mrx6 {
namespace {

// Opens forms through their default instances. The captions are given while a form loads, so a
// test sets the language before it first reaches the form.
class SpecFormsCaptionsTest : public testing::SpecTest {
 protected:
  void SetUp() override {
    SpecTest::SetUp();
    // As at start-up, so the editors load over the sets and rows that the test database holds.
    Spec_LoadAll();
    // The reverse is not reported: a control without a row keeps its design caption, so the tests
    // read the captions themselves.
    Caption_Strict = true;  // a row naming a control the form lacks fails the test
  }
};

// Comes first in each English test; a form loaded before this call would already have been through
// its caption step in Japanese.
void English() { UI_Language = "英語"; }

// Texts are compared letter for letter, blanks and line breaks included, so new wording in the
// program has to be repeated here.
TEST_F(SpecFormsCaptionsTest, CombinedSetEditorInEnglish) {
  English();
  auto& f = *Set_Main_F;
  EXPECT_EQ(f.Caption.get(), "Spec set up");
  EXPECT_EQ(f.Label2[3].Caption.get(), "※ Please choose a spec construction method name to correct by click.");
  // A line break inside a caption is a lone \r; \r\n would not compare equal.
  EXPECT_EQ(f.Label3.Caption.get(), "When you make original spec, please add spec or change\rspec name.");
  EXPECT_EQ(f.Label2[1].Caption.get(), "Change / addition name ");  // the trailing blank stays
  // LB_K's indices have gaps (0, 3, 4, 7, 9): index 9 is the fifth label of the array, not the
  // tenth.
  EXPECT_EQ(f.LB_K[9].Caption.get(), "Method");
  EXPECT_EQ(f.LB_K[3].Caption.get(), "Seam");
  EXPECT_EQ(f.CB_ReName.Caption.get(), "Change spec name");
  EXPECT_EQ(f.CB_New.Caption.get(), "Add spec");
  EXPECT_EQ(f.CB_Input.Caption.get(), "Modification");
  // The size is read as well as the wording, since the English load sets fonts too.
  EXPECT_EQ(f.CB_Input.FontSize.get(), 9);
  EXPECT_EQ(f.CB_Close.Caption.get(), "Return");
}

// The same wording sits under different indices from form to form: "Change / addition name" is
// Label2[8] in the reinforcement editor, Label2[2] in the angle editor and Label2[1] in the
// combined one. An index taken over from another editor reads the wrong label.
TEST_F(SpecFormsCaptionsTest, FourSetEditorsInEnglish) {
  English();
  auto& ita = *Set_ItaThick_F;
  EXPECT_EQ(ita.Caption.get(), "Thickness classification set up");
  EXPECT_EQ(ita.Label2[7].Caption.get(), "Please choose a construction method name to correct by click.");
  EXPECT_EQ(ita.Label2[0].Caption.get(), "Duct size");
  EXPECT_EQ(ita.Label4.Caption.get(), "If a preset value is exceeded, thickness will change.");
  EXPECT_EQ(ita.CB_Input.Caption.get(), "Modification");

  // Both titles are built of the kind's word and " set up".
  EXPECT_EQ(Set_Kouhou_F->Caption.get(), "Method set up");
  EXPECT_EQ(Set_Kouhou_F->Label3.Caption.get(), "A duct method is set up according to thickness.");
  auto& ho = *Set_Hokyo_F;
  EXPECT_EQ(ho.Caption.get(), "Reinforcement set up");
  EXPECT_EQ(ho.Label2[8].Caption.get(), "Change / addition name");
  EXPECT_EQ(ho.F_1[1].Caption.get(), "Vertical reinforcement");
  EXPECT_EQ(ho.Label2[1].Caption.get(), "Interval");
  EXPECT_EQ(ho.Label1[2].Caption.get(), "2");
  // The five blanks after the break are part of the caption and indent its second line.
  EXPECT_EQ(ho.Label3.Caption.get(), "If a preset value is exceeded,\r     reinforcement will enter automatically.");

  auto& pak = *Set_Pak_F;
  EXPECT_EQ(pak.Caption.get(), "Gasket set up");
  EXPECT_EQ(pak.Label2[0].Caption.get(),
            " The size of gasket can be set up according to a construction method.");  // a leading blank
  // F_1 is a single control here but a control array in the reinforcement editor, so it takes no
  // index.
  EXPECT_EQ(pak.F_1.Caption.get(), "TFD");
  EXPECT_EQ(pak.Label1[2].Caption.get(), "Material");
  EXPECT_EQ(pak.Frame1.Caption.get(), "Size");
  EXPECT_EQ(pak.CB_Input.FontSize.get(), 9);
  EXPECT_EQ(pak.CB_Close.Caption.get(), "Return");
}

TEST_F(SpecFormsCaptionsTest, AngleAndOtherSettingsEditorsInEnglish) {
  English();
  auto& a = *Set_Angle_F;
  EXPECT_EQ(a.Caption.get(), "Angle set up");
  EXPECT_EQ(a.Label2[2].Caption.get(), "Change / addition name");
  EXPECT_EQ(a.Label2[1].Caption.get(), "Angle size");
  EXPECT_EQ(a.Label3.Caption.get(), "It is an angle size setup according to duct size.");

  auto& s = *Set_Sonota_F;
  EXPECT_EQ(s.Caption.get(), "Other set up");
  EXPECT_EQ(s.Frame2.Caption.get(), "Division conditions (Elbow,S)");
  EXPECT_EQ(s.Frame3[3].Caption.get(), "R curvilinear length");
  EXPECT_EQ(s.Label2[3].Caption.get(), "TFD");
  EXPECT_EQ(s.Frame3[5].Caption.get(), "Mitsui seam  Conversion L");  // two blanks
  // The block frame's note takes two lines, so it is made taller and raised.
  EXPECT_EQ(s.Label4.Caption.get(), "When shorter than a shortest L size,\r     it absorbs with R size of an elbow.");
  EXPECT_EQ(s.Label4.Height.get(), 375);
  EXPECT_EQ(s.Label4.Top.get(), 1200);
  // This caption ends in a blank, which is compared too.
  EXPECT_EQ(s.Label6.Caption.get(),
            "If inner R smaller than the above-mentioned preset value is inputted,\r"
            "     an alarm display will be carried out in the pictures. ");
  EXPECT_EQ(s.CB_Input.FontSize.get(), 9);
}

TEST_F(SpecFormsCaptionsTest, StandardLengthAndCoefficientFormsInEnglish) {
  English();
  auto& slit = *Set_Slit_F;
  EXPECT_EQ(slit.Caption.get(), "Standard set up");
  EXPECT_EQ(slit.Label1[1].Caption.get(), "Plate width");
  EXPECT_EQ(slit.LB_Kouhou[0].Caption.get(), "TFD");
  EXPECT_EQ(slit.Label3.Caption.get(), "Standard size automatically displayed\r     at the time of an input.");
  EXPECT_EQ(slit.Frame1.Caption.get(), "Initialise");
  EXPECT_EQ(slit.CB_Input.Caption.get(), "Modification");

  // Label and Label1 are separate arrays: Label[0] heads the column of names, while Label1[0] to
  // Label1[12] name the thirteen rows. The first, a middle and the last row are read.
  auto& h = *Set_Heibei_F;
  EXPECT_EQ(h.Caption.get(), "㎡ coefficient set up");
  EXPECT_EQ(h.Label[0].Caption.get(), "Name of shape");
  EXPECT_EQ(h.Label1[0].Caption.get(), "Straight");
  EXPECT_EQ(h.Label1[7].Caption.get(), "T,Cross");
  EXPECT_EQ(h.Label1[12].Caption.get(), "Instrumen,Closure");
  EXPECT_EQ(h.CB_Close.Caption.get(), "Return");
}

TEST_F(SpecFormsCaptionsTest, JobHeaderFormInEnglish) {
  English();
  auto& f = *Set_Bukken_F;
  EXPECT_EQ(f.Caption.get(), "Spec property");
  EXPECT_EQ(f.Label1[9].Caption.get(), "Property No");
  // The Japanese test below reads the design caption of this same label, so it is checked in both
  // languages.
  EXPECT_EQ(f.Label1[15].Caption.get(), "Please limit ten leters");
  EXPECT_EQ(f.Label1[11].Caption.get(), "Y");
  EXPECT_EQ(f.Label1[19].Caption.get(), "Supplier FG");
  EXPECT_EQ(f.LB_K[8].Caption.get(), "Gasket");
  EXPECT_EQ(f.Frame1.Caption.get(), "Set up reinforce");
  EXPECT_EQ(f.Chk_Ho[0].Caption.get(), "Horizontal");
  EXPECT_EQ(f.LB_Siel[1].Caption.get(), "Place");
  EXPECT_EQ(f.Chk_Siel[2].Caption.get(), "Rivet");
  EXPECT_EQ(f.CB_Close.Caption.get(), "Close");
  EXPECT_EQ(f.Chk_Ho[2].Caption.get(), "ﾀｲﾛｯﾄ");  // never shown, never translated
}

// Every caption, text and number of the form and its controls, to see that nothing moved.
std::vector<std::string> Snapshot(const vb::Form& form) {
  std::vector<std::string> out;
  // Adds one line per property, such as "4.Caption=修正" or "4.Height=375.000000". The casts try
  // text, number and truth value in turn; a property of another type matches none of them and is
  // left out.
  auto take = [&out](const vb::Component& c, const std::string& who) {
    for (const vb::PropBase* p : c.Properties()) {
      if (auto* t = dynamic_cast<const vb::Prop<std::string>*>(p))
        out.push_back(who + "." + p->Name() + "=" + t->get());
      else if (auto* d = dynamic_cast<const vb::Prop<double>*>(p))
        out.push_back(who + "." + p->Name() + "=" + std::to_string(d->get()));
      else if (auto* b = dynamic_cast<const vb::Prop<bool>*>(p))
        out.push_back(who + "." + p->Name() + "=" + (b->get() ? "1" : "0"));
    }
  };
  // The form goes under its name, the controls under their position, because the members of a
  // control array share one name. Positions agree between two snapshots as long as no control is
  // added or removed.
  take(form, form.Name);
  for (std::size_t i = 0; i < form.Controls().size(); ++i) take(*form.Controls()[i], std::to_string(i));
  return out;
}

// Takes the general control type, so the caption is looked up by name among the properties. The
// cast is to a reference: a "Caption" that did not hold text would throw instead of giving a null
// pointer.
std::string Caption_Of(const vb::Control& control) {
  for (const vb::PropBase* p : control.Properties())
    if (std::string(p->Name()) == "Caption") return dynamic_cast<const vb::Prop<std::string>&>(*p).get();
  // Differs from each design text in the table, so a control without a caption fails the
  // comparison with a readable message.
  return "(no caption)";
}

// One form of the Japanese test: how to reach it, its caption routine, and one control with the
// text it must still show.
struct Japanese_Case {
  const char* form;
  // A function rather than a reference, so building the table opens no form; each is reached in
  // its own turn of the loop.
  std::function<vb::Form&()> open;
  void (*lang)();
  const char* control;  // a control that keeps its design caption
  // kNoIndex for a control that is not in an array.
  int index;
  const char* design;
};

// English() is not called here; the test relies on the language being Japanese when it starts.
TEST_F(SpecFormsCaptionsTest, InJapaneseEveryFormKeepsItsDesign) {
  // The written return type matters: without it each lambda would return the form by value, not
  // the default instance itself.
  const Japanese_Case cases[] = {
      {"Set_Main_F", []() -> vb::Form& { return *Set_Main_F; }, Lang_Set_Main_F, "Label3", kNoIndex,
       "独自の仕様を作る場合は、仕様追加または名称変更して下さい"},
      {"Set_ItaThick_F", []() -> vb::Form& { return *Set_ItaThick_F; }, Lang_Set_ItaThick_F, "Label2", 7,
       "※修正したい仕様名をｸﾘｯｸで選択して下さい"},
      {"Set_Kouhou_F", []() -> vb::Form& { return *Set_Kouhou_F; }, Lang_Set_Kouhou_F, "CB_Input", kNoIndex, "修正"},
      {"Set_Hokyo_F", []() -> vb::Form& { return *Set_Hokyo_F; }, Lang_Set_Hokyo_F, "F_1", 0, "横補強"},
      {"Set_Pak_F", []() -> vb::Form& { return *Set_Pak_F; }, Lang_Set_Pak_F, "Label1", 1, "ｻｲｽﾞ"},
      {"Set_Angle_F", []() -> vb::Form& { return *Set_Angle_F; }, Lang_Set_Angle_F, "Label2", 3,
       "※修正したい工法名をｸﾘｯｸで選択して下さい"},
      {"Set_Sonota_F", []() -> vb::Form& { return *Set_Sonota_F; }, Lang_Set_Sonota_F, "Frame3", 5,
       "三井ハゼ 変換Ｌ"},
      {"Set_Slit_F", []() -> vb::Form& { return *Set_Slit_F; }, Lang_Set_Slit_F, "Frame1", kNoIndex, "初期値"},
      {"Set_Heibei_F", []() -> vb::Form& { return *Set_Heibei_F; }, Lang_Set_Heibei_F, "Label", 0, "形状名"},
      {"Set_Bukken_F", []() -> vb::Form& { return *Set_Bukken_F; }, Lang_Set_Bukken_F, "Label1", 15,
       "10文字以内にしてください"},
  };
  for (const Japanese_Case& c : cases) {
    // All cases share the checks below, so a failure message needs the form's name.
    SCOPED_TRACE(c.form);
    vb::Form& form = c.open();
    const auto& control = c.index == kNoIndex ? form.Control(c.control) : form.Control(c.control, c.index);
    // Checks what the load left. The snapshot is taken only afterwards and could not show a
    // caption the load had already changed.
    EXPECT_EQ(Caption_Of(control), c.design);
    const auto before = Snapshot(form);
    // The load has run this routine once; the direct call shows that in Japanese it changes none
    // of the values in the snapshot, not just the one caption read above.
    c.lang();
    EXPECT_EQ(Snapshot(form), before);
  }
}

}  // namespace
}  // namespace mrx6
