// The wrap-around side plate of an elbow piece whose connection end 2 is closed (ｸﾞﾙ巻き): one strip runs
// from connection end 1 along the inner cheek (side A, face 4), across the face that closes end 2 (face 5)
// and back along the outer cheek (side B, face 3) to end 1, so both short edges of the strip are end-1
// connection edges. The strip is taken whole (TumaIta_Erubo_Guru1), cut between the closing face and the
// outer cheek (TumaIta_Erubo_Guru2), or cut at both ends of the closing face (TumaIta_Erubo_Guru3). Each
// piece is a closed contour of the current part with its openings, inner-shape marks, rib lines and sheet
// area (plates 3, 4 and 5 in piece order); the routines close every contour themselves.
//
// The three routines are declared with the other plates of the elbow driver (elbow/plates.h):
// (inner segments nA, outer segments nB, width H, width H2, rib count n, outer length LB, inner length LA).
// The segments are those of long edge 1 (going up) and long edge 2 (coming down) of Erubo_UchiEdge and
// Erubo_SotoEdge; H2 is the width of the first piece's bottom edge and of the area terms (the elbow driver
// passes the development size slot 3 for both widths). Segment counts or rib counts the tables cannot
// hold, and a strip whose contour does not close (profiles whose up and down passes differ), are
// development errors.
#pragma once

#include "mrx6/development/elbow/plates.h"
