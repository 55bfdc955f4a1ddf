// The holder of the one part on show. Every display re-reads the size file and the mesh file, picks the
// part's builder by the item's 形状名ID, lets it read its sizes, builds it and fits the camera to it.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "glimmark/part_base.h"
#include "platform/files/ini_file.h"
#include "platform/scene3d/scene_math.h"

namespace glimmark {

// What the dispatcher does with a 形状名ID.
enum class Part_Route {
  None,       // nothing is built
  Hopa,       // T_DuctHopa
  Own,        // a builder of its own (Make_Part)
  GivenMesh,  // T_DuctTest, from InputData.txt
};
struct Part_Choice {
  Part_Route route;
  const char* log;  // the line logged when the part is made
};
Part_Choice Part_Route_Of(int32_t shape_id);
// The builder of a shape whose route is Own; none for any other shape.
std::unique_ptr<T_DuctPartsBaseClass> Make_Part(int32_t shape_id);

class T_DuctPartsClass {
 public:
  int32_t ShapeID = 0;
  vb::IniFile SizeSettings;
  vb::IniFile MeshSettings;
  std::unique_ptr<T_DuctPartsBaseClass> Part;

  // Empties both settings and the data of the part on show.
  void ResetPartSources();
  // 0 when a part was chosen (or none is needed), 1 when there is no size file.
  int32_t LoadAndBuildPart();
  // Builds the part and fits the camera to it; nothing without a part.
  void BuildAndFit();
  // The whole display: the body texture, the sources emptied and read again, the part built and fitted.
  void Display();
  // Takes the part off the view.
  void DestroyPart() { Part.reset(); }
  // The box of the part's mesh data; none without a part that has one.
  std::optional<scene3d::Box> PartBox() const;
};

// Points Glimmark_Seams at the window's item reader and part holder, where a seam is still empty.
void Install_Part_Seams();

}  // namespace glimmark
