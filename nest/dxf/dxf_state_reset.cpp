/*
 * One call runs four resets in a fixed order: exchange, reader, part builder, then writer.
 */
#include "nest/dxf/dxf_state_reset.h"

#include "nest/dxf/dxf_reader.h"
#include "nest/dxf/dxf_writer.h"
#include "nest/exchange/exchange_state_reset.h"

namespace nest {

void Reset_Nest_Dxf_State() {
  Reset_Nest_Exchange_State();
  Reset_DXF_Reader_State();
  Reset_DXF_Part_Builder_State();
  Reset_DXF_Writer_State();
}

}  // namespace nest
