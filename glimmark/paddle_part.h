// Ducts closed at end 2 by a flat board: the paddle (形状名ID 44: a duct that narrows or widens onto its
// board), the louvre paddle (55) and the louvre box (160). All three are the four-sided tube of the
// straight duct family with a board of two triangles over end 2; only end 1 gets a joint, and openings
// may lie on the board. They differ in where the size file gives the board's place.
#pragma once

#include "glimmark/part_base.h"

namespace glimmark {

class T_DuctHagoita : public T_DuctPartsBaseClass {
 public:
  T_DuctHagoita();

  float L1 = 800;
  float S1 = 100, S2 = 500;
  // Offsets of the board's face-3 edge (towards face 4) and face-4 edge (towards face 3) from end 1's.
  float F1 = 150, F2 = 150;
  // The louvre box's drop of the board's top edge below the top plate.
  float F3 = 0;
  float TopRaise = 0, BottomRaise = 0;
  float JointWidth1 = 30, JointWidth2 = 30;

  bool ReadSize(const vb::IniFile& sizes) override;
  void BuildMesh() override;

 protected:
  // Reads the keys of the section; the louvre box reads "F3" where the others read "F2".
  void ReadKeys(const vb::IniFile& sizes, bool f3);
  void LogSizes(bool f3) const;
  // Face offsets of the louvres: the plates from the board's face-3 edge, towards the wider end.
  void LouvreOffsets();
  bool ReadOpenings(const vb::IniFile& sizes);
  // The board's face-4 edge, and whether there is a collar at end 2.
  virtual float BoardRight() const { return W1 - F2; }
  bool EndCollar = true;
};

// The louvre paddle: the board's face-4 offset is given as S2, and the face-3 one follows from W1 - W2.
class T_DuctGarariHagoita : public T_DuctHagoita {
 public:
  T_DuctGarariHagoita();
  bool ReadSize(const vb::IniFile& sizes) override;
};

// The louvre box: F1 gives the board's face-4 offset and F3 how far the board's top lies below the top
// plate; the plates fall onto the H2-high board.
class T_DuctGarariBox : public T_DuctHagoita {
 public:
  T_DuctGarariBox();
  bool ReadSize(const vb::IniFile& sizes) override;

 protected:
  float BoardRight() const override { return W2 + F1; }
};

// The board's two triangles, after the tube's 24.
extern const char* const kBoard_Triangles;

}  // namespace glimmark
