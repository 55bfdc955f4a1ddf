// The sloped closing plates, which blank off a duct end cut at a slope: a trapezoid body W1 wide, H1 high
// at the left and H2 at the right.
//
// "勾配閉止板_FG" is a flat plate for a flanged end, the body enlarged on every side by the flange margin
// k (フランジふかしシロ; the top edge k square to the slope). "勾配閉止板_共板" folds a flange all round from
// a rise t (共板立上シロ) and a return k (共板返しシロ), its corners notched k × k, and may take four bolt
// holes (自動発生フラグ). The run forces both ear settings to 1 before it develops either.
#pragma once

namespace mrx6 {

struct Size_View;

// The entry: the closing plate of the current item (one plate), then its marking.
void Tenkai_KoubaiHeishiban(const Size_View& sizes);

}  // namespace mrx6
