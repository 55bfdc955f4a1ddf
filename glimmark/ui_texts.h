// Glimmark's own texts in the suite's language. The viewer is designed with Japanese texts; in English
// each is shown by its English form. Captions that the viewer compares to tell its state (the rotation
// buttons) go through Ui_Text both when set and when compared, so the comparison holds in either language.
#pragma once
#include <string>
#include <string_view>

namespace glimmark {

// The text in the suite's language (vb::UiLanguage): in English its English form, where it has one.
std::string Ui_Text(std::string_view japanese);

// The English form of a Japanese text of the viewer, or the text itself when it has none.
std::string_view English_Of(std::string_view japanese);

}  // namespace glimmark
