/*
 * Applies a table of caption rows to a form. For each row the control is looked up first, then its
 * property by name, and the value is assigned through that property. A row that fails at any of
 * these steps goes to Report_Slip, which throws in strict mode and otherwise logs it and lets the
 * walk go on. Rows run in table order, so a later row for the same property wins.
 */
#include "mrx6/common/form_captions.h"

#include <cstring>
#include <iostream>
#include <string>

#include "mrx6/common/ui_language.h"
#include "platform/text/error.h"

namespace mrx6 {

bool Caption_Strict = false;

void Reset_Form_Captions_State() { Caption_Strict = false; }

namespace {

const char* Property_Name(Caption_Property property) {
  switch (property) {
    case Caption_Property::Caption: return "Caption";
    case Caption_Property::Text: return "Text";
    case Caption_Property::FontSize: return "FontSize";
    case Caption_Property::Left: return "Left";
    case Caption_Property::Top: return "Top";
    case Caption_Property::Width: return "Width";
    case Caption_Property::Height: return "Height";
    case Caption_Property::Visible: return "Visible";
  }
  return "";
}

// Gives "Form", "Form.Control" or "Form.Control(3)", the last only for a row with an index.
std::string Row_Name(const vb::Form& form, const Caption_Row& row) {
  std::string name = form.Name;
  if (row.control) {
    name += ".";
    name += row.control;
    if (row.index != kNoIndex) name += "(" + std::to_string(row.index) + ")";
  }
  return name;
}

// The component a row addresses, or nullptr when the form lacks it (asked, not probed by catching).
vb::Component* Find_Target(vb::Form& form, const Caption_Row& row) {
  if (!row.control) return &form;
  if (!form.HasControl(row.control)) return nullptr;
  vb::ControlArrayBase* array = form.Array(row.control);
  // The row's form must match the control's: an array named without an index is refused here, and
  // a lone control named with one is refused on the next line.
  if (row.index == kNoIndex) return array ? nullptr : &form.Control(row.control);
  if (!array || !array->Exists(row.index)) return nullptr;
  return &array->Element(row.index);
}

vb::PropBase* Find_Property(vb::Component& target, Caption_Property property) {
  const char* name = Property_Name(property);
  for (vb::PropBase* p : target.Properties()) {
    // The names must match exactly, letter case included, so the texts in Property_Name have to
    // equal those the components report.
    if (std::strcmp(p->Name(), name) == 0) return p;
  }
  return nullptr;
}

// Assigns through the property, so a setter (Visible on a form) acts as an assignment in code would.
bool Assign(vb::PropBase& p, const Caption_Row& row) {
  if (row.property == Caption_Property::Caption || row.property == Caption_Property::Text) {
    // The cast checks the property's value type; a mismatch or a null text returns false and
    // leaves the property unchanged.
    auto* text = dynamic_cast<vb::Prop<std::string>*>(&p);
    if (!text || !row.text) return false;
    *text = row.text;
    return true;
  }
  if (row.property == Caption_Property::Visible) {
    auto* flag = dynamic_cast<vb::Prop<bool>*>(&p);
    if (!flag) return false;
    *flag = row.number != 0;
    return true;
  }
  auto* number = dynamic_cast<vb::Prop<double>*>(&p);
  if (!number) return false;
  *number = row.number;
  return true;
}

void Report_Slip(const vb::Form& form, const Caption_Row& row, bool control_missing) {
  std::string message = "English captions of " + form.Name + ": ";
  message += control_missing ? "no control " + Row_Name(form, row)
                             : Row_Name(form, row) + " has no " + Property_Name(row.property);
  // The throw ends the walk at the first slip: the rows before it are already assigned, those
  // after it are not.
  if (Caption_Strict) throw vb::RuntimeError(message);
  std::cerr << message << " (row skipped)\n";
}

}  // namespace

void Apply_Captions(vb::Form& form, std::span<const Caption_Row> rows) {
  // An exact text comparison, so any other value, the empty text included, leaves the form as
  // designed.
  if (UI_Language != "英語") return;
  Apply_English_Captions(form, rows);
}

void Apply_English_Captions(vb::Form& form, std::span<const Caption_Row> rows) {
  for (const Caption_Row& row : rows) {
    vb::Component* target = Find_Target(form, row);
    if (!target) {
      Report_Slip(form, row, true);
      continue;
    }
    vb::PropBase* p = Find_Property(*target, row.property);
    if (!p || !Assign(*p, row)) Report_Slip(form, row, false);
  }
}

}  // namespace mrx6
