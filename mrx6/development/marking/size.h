// Line 1 of a marking text: the size of the plate in centimetres, the item's free text, or both; and the
// two adjustments the hand-over append makes to an item's marking records just before it writes them:
// short straight pieces and end plates lose line 1 on their first part (it would not fit the plate), and
// when the settings show the size or free text on the bottom plate only, the other plates lose line 1.
#pragma once
#include <string>

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// The item's free text (単品予備 of the item row), set by the hand-over's item preparation and kept until
// the next item; line 1 shows it when the free-text setting is on.
extern std::string Free_Text;

// The size text of the current piece for Kind: a shape name, or one of the order words "マーキングW×H",
// "マーキングH×W", "マーキングW2×H2", "マーキングH2×W2" by which a builder picks the size pair of a
// plate. Sizes come from cm, the part's sizes in centimetres (the copy its set-up makes,
// Size_Copies::CM); an unlisted kind gives no size but still the separating blank before the free text.
void Marking_SizeText(std::string& Text, const std::string& Kind, const Size_View& cm);

// The two adjustments of the append, as the hooks Marking_SmallSize_Adjust and Marking_Moji2_Adjust
// (handover/files.h) call them.
void Marking_SmallSize_Adjust_Item();
void Marking_Moji2_Adjust_Item();

// What the families' line-1 texts and small-piece rules share: a size pair "a" "ｘ" "b" and a diameter
// "d" "φ" as the marking writes them; W1 by H1 and W1 by L1 of the part's centimetre sizes (descriptors'
// size_text); line 1 of the item's first part hidden and line 2 moved to height y; whether joint `end`
// of the item is the wrap-around ｸﾞﾙ巻き.
std::string Size_Pair_Text(double a, double b);
std::string Diameter_Text(double d);
std::string W_H_Size_Text(const Size_View& cm);
std::string W_L_Size_Text(const Size_View& cm);
void Small_Size_Hide_Line1(double y);
bool Small_Size_Wrapped_End(int end);

void Reset_Tenkai_Marking_Size_State();

}  // namespace mrx6
