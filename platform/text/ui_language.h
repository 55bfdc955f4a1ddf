// Which language the suite's programs show their user interface in. One decision for MRX6, Ruza and
// Glimmark alike, so a shop that chooses English gets English in every program it starts.
//
// $HELMCAM_LANG chooses when it names a language: "ja" or "japanese" for Japanese, "en" or "english" for
// English (letter case ignored; "ja_JP.UTF-8" and "en_GB" count by their first two letters). Otherwise the
// desktop's locale chooses, as a program reads it: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty. A Japanese locale ("ja…") and a locale that names no language ("C", "C.UTF-8",
// "POSIX", or none set) give Japanese, the programs' own language; any other language gives English.
#pragma once
#include <string_view>

namespace vb {

enum class Ui_Language { Japanese, English };

// The language the environment of this process asks for (see above).
Ui_Language UiLanguage();

// The same decision from given values of $HELMCAM_LANG, LC_ALL, LC_MESSAGES and LANG (empty: not set).
Ui_Language Ui_Language_Of(std::string_view helmcam_lang, std::string_view lc_all,
                           std::string_view lc_messages, std::string_view lang);

}  // namespace vb
