// Connection-end symbols: each connection end of a sketch carries a small section symbol of its joint
// method (FG, 共板, 内FG ...), standing on the end's face line and turned by the end's angle.
//
// An end is given by the first corner (X, Y) of its face line in model mm, the end angle A (degrees) and
// the face length S: the face runs from E = (X, Y) to E' = E + S·u with u = dir(A); every symbol stands
// on the side v = dir(A + 90), which the caller turns away from the duct.
#pragma once
#include <cstdint>

namespace mrx6 {

// -1 while the end being drawn carries a blanking plate (閉止板), else 0; the pen of its blanking line
// (2 on the entry forms, 12 on printed sheets).
extern int16_t Setu_Blank_Flag;
extern int16_t Setu_Blank_Pen;

// The symbol of end n (1-4) of the current square item: its joint method from Setu_Names (entry and
// opening forms) or Print_Setu_Texts (printed sheets), its blanking plate from the entry form's check
// box CK_Mekura(n - 1) or the printed item's flag. An unknown joint method draws nothing.
void Setuzoku_Call(double X, double Y, double A, double S, int16_t n);
// The same for a block item: one joint method for all ends (Kouhou_Name, or Print_Setu_Texts(Row, 0)
// on a printed sheet), never a blanking plate, and only the joint methods a block item can have.
void Setuzoku_Call_Blk(double X, double Y, double A, double S, int16_t Row);

// The symbols.
void Setu_FG(double X, double Y, double A, double S);
void Setu_TFD(double X, double Y, double A, double S);
void Setu_TFD_FG(double X, double Y, double A, double S);
void Setu_In_FG(double X, double Y, double A, double S);
void Setu_In_TFD(double X, double Y, double A, double S);
void Setu_Free_Seam(double X, double Y, double A, double S);
void Setu_Don_FG(double X, double Y, double A, double S);
void Setu_Don_TFD(double X, double Y, double A, double S);
void Setu_In_Bend2(double X, double Y, double A, double S);
void Setu_In_Bend(double X, double Y, double A, double S);
void Setu_Out_Bend(double X, double Y, double A, double S);
void Setu_Close(double X, double Y, double A, double S);
void Setu_In_S(double X, double Y, double A, double S);

void Reset_Setuzoku_State();

}  // namespace mrx6
