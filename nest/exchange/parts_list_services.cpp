/*
 * Keeps one global pointer to the installed part list services; nothing here deletes them, and
 * null means none are installed.
 */
#include "nest/exchange/parts_list_services.h"

namespace nest {

namespace {
DuctPartsListServices* Installed = nullptr;
}  // namespace

void Install_Duct_Parts_List_Services(DuctPartsListServices* services) { Installed = services; }
DuctPartsListServices* GetDuctPartsListServices() { return Installed; }

void Reset_Parts_List_Services_State() { Installed = nullptr; }

}  // namespace nest
