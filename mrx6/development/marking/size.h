// Line 1 of a marking text: the size of the plate in centimetres, the item's free text, or both; and the
// two adjustments the hand-over append makes to an item's marking records just before it writes them:
// short straight pieces and end plates lose line 1 on their first part (it would not fit the plate), and
// when the settings show the size or free text on the bottom plate only, the other plates lose line 1.
#pragma once
#include <string>

namespace mrx6 {

// The item's free text (単品予備 of the item row), set by the hand-over's item preparation and kept until
// the next item; line 1 shows it when the free-text setting is on.
extern std::string Free_Text;

// The size text of the current piece for Kind: a shape name, or one of the order words "マーキングW×H",
// "マーキングH×W", "マーキングW2×H2", "マーキングH2×W2" by which a builder picks the size pair of a
// plate. Sizes come from Tenkai_Size_CM; an unlisted kind gives no size but still the separating blank
// before the free text.
void Marking_SizeText(std::string& Text, const std::string& Kind);

// The two adjustments of the append, as the hooks Marking_SmallSize_Adjust and Marking_Moji2_Adjust
// (handover/files.h) call them.
void Marking_SmallSize_Adjust_Item();
void Marking_Moji2_Adjust_Item();

void Reset_Tenkai_Marking_Size_State();

}  // namespace mrx6
