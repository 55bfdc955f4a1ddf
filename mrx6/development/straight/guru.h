// Straight ducts "定尺", short pipes "短管" and chambers "ﾁｬﾝﾊﾞｰ" with one end closed by a wrap-around
// plate (ｸﾞﾙ巻き): the two cheek plates (faces 1 and 2) with single seams and the wrap plate (ツマ板) that
// runs from the open end along face 3, across the closed end and back along face 4, with double seams and
// V notches at its two bends. The wrap plate is taken whole, or in two halves joined at a corner or at the
// middle of the closed end; a wrap longer than the one-piece length of the end-plate settings is split
// when the item has not chosen, and the window's ツマ板分割 buttons show the choice.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

// Develops the item into its three or four plates. An end-plate split other than 0 (not chosen), 1 (whole)
// or 2 (split), or a split plate whose join is neither at a corner (1) nor at the centre (2), is a
// development error.
void Tenkai_Tyokkan_Guru(const Size_View& s);

// The wrap plate (plates 3) or half 1 or 2 of it (plates 4); length is the wrap length it covers.
void Tenkai_Guru_TumaIta(const Size_View& s, int16_t& plates, double& half, double& length);

// The rib group of a plate `width` wide made of up to three segments along its length (0: none), the
// ribs at the pitch 300 running on across the bends; the first rib starts from x = offset.
void Rib_Line_Guru(double width, double seg1, double seg2, double seg3, double offset);

// Registers the development with the development table.
void Register_Tenkai_Straight_Guru();

}  // namespace mrx6
