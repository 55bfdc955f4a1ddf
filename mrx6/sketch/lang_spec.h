// The English names of the specification texts on the entry form (the form part of the UI language).
#pragma once
#include <string>

#include "mrx6/common/ui_language.h"

namespace vb {
class ComboBox;
}

namespace mrx6 {

// Entry-form specification texts into their English names after a stored item has been
// loaded for modification (called in English mode only); recomputes the item's sketch last.
void Lang_Spec_All();

// A specification box shows its English name while the name it stands for (the Japanese name that the
// databases and files hold) stays behind it, in the box's Tag. English changes only what is shown: what
// is stored, developed, handed over or exported is read through Stored_Name, never from the shown text.
void Show_English(const Spec_Table& spec, vb::ComboBox& box);
// The name behind the box: the one it was translated from while it still shows that translation, else
// the name behind its chosen item (Stored_Name of the box alone).
std::string Stored_Name(const Spec_Table& spec, const vb::ComboBox& box);
// The name behind a box that is never translated as a whole: the Japanese form of the word behind its
// chosen item (a list filled with Add_Word), else its own text (a name from the databases, or typed).
std::string Stored_Name(const vb::ComboBox& box);
// Shows the item of a word-filled list whose stored name is `stored`, in the language the list is in;
// a name no item stands for is shown as it is.
void Show_Stored(vb::ComboBox& box, const std::string& stored);
// The same for a name kept with trailing blanks (a job's or an item's seam): the item whose stored name
// (or, for an item added as plain text, whose text) it is without them, else the name as it is, blanks
// and all.
void Show_Stored_Padded(vb::ComboBox& box, const std::string& stored);

}  // namespace mrx6
