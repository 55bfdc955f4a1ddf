// What the hand-over reader (and every other entry of parts below the windows) asks of the part list
// window. The window stands above this library, so it installs itself here when it is created; the
// reader builds each piece between BeginParts and EndParts exactly as the window's own entries do.
#pragma once
#include <cstdint>

namespace nest {

class T_DuctPartsDataClass;
class T_DuctPartsHeaderDataClass;
class T_DuctPartsHeaderListClass;
class T_DuctPartsListClass;
class T_ShapeDataClass;

class DuctPartsListServices {
 public:
  virtual ~DuctPartsListServices() = default;
  // The window's header list, part list and shape store.
  virtual T_DuctPartsHeaderListClass& Headers() = 0;
  virtual T_DuctPartsListClass& PartsList() = 0;
  virtual T_ShapeDataClass& Store() = 0;
  // A new part of the header with its piece number, its Parts record opened in the store with pen 143
  // current; null when the part list is full.
  virtual T_DuctPartsDataClass* BeginParts(T_DuctPartsHeaderDataClass* header, int32_t piece_number) = 0;
  // Closes the current part's record and takes its width and height from the box.
  virtual void EndParts() = 0;
  // The shape check of the store's current part.
  virtual bool CheckCurrentParts() = 0;
  // Frees the part and removes its row.
  virtual void DeleteParts(T_DuctPartsDataClass* part) = 0;
};

// The part list window installs itself when it is created and removes itself (null) when destroyed.
void Install_Duct_Parts_List_Services(DuctPartsListServices* services);
DuctPartsListServices* GetDuctPartsListServices();

void Reset_Parts_List_Services_State();

}  // namespace nest
