// The English captions of a form as data: one table per form of (control, index, property, value) rows,
// walked in order by one routine, so that a reader can hold a table against the form's caption list.
// Where a listed English text is wider than its control on the screen, the table holds shorter English
// words that show whole (a cut caption tells the user nothing); the screen tests measure every one.
#pragma once
#include <span>

#include "platform/forms/form.h"

namespace mrx6 {

// What a row sets. Positions and sizes are in twips, font sizes in points; Visible takes 0 or 1.
enum class Caption_Property { Caption, Text, FontSize, Left, Top, Width, Height, Visible };

inline constexpr int kNoIndex = -1;

struct Caption_Row {
  const char* control;  // nullptr: the form itself
  int index;            // the element of a control array, kNoIndex for a control on its own
  Caption_Property property;
  const char* text;     // Caption and Text
  double number;        // the other properties
};

// Rows written as the caption lists read: the form's title, a control's caption, an element's caption,
// then a number property of a control or of an element.
constexpr Caption_Row Title(const char* text) {
  return {nullptr, kNoIndex, Caption_Property::Caption, text, 0};
}
constexpr Caption_Row Cap(const char* control, const char* text) {
  return {control, kNoIndex, Caption_Property::Caption, text, 0};
}
constexpr Caption_Row Cap(const char* control, int index, const char* text) {
  return {control, index, Caption_Property::Caption, text, 0};
}
constexpr Caption_Row Set(const char* control, Caption_Property property, double number) {
  return {control, kNoIndex, property, nullptr, number};
}
constexpr Caption_Row Set(const char* control, int index, Caption_Property property, double number) {
  return {control, index, property, nullptr, number};
}

// While on, a row naming a control (or property) the form lacks is a RuntimeError naming form and
// control: test fixtures turn it on so a slip in a table fails its test. Off (the running program), the
// row is skipped with a log line and the form loads as designed.
extern bool Caption_Strict;

// Makes the rows' assignments on `form` in order. Does nothing unless UI_Language is "英語".
void Apply_Captions(vb::Form& form, std::span<const Caption_Row> rows);

// The same assignments whatever UI_Language says: for a form shown before the program has set its
// language up, which asks the suite's language choice itself.
void Apply_English_Captions(vb::Form& form, std::span<const Caption_Row> rows);

// Caption_Strict off.
void Reset_Form_Captions_State();

}  // namespace mrx6
