// The condition file VXMJKN.CAL and the block outlines built from it: every file reads or
// stops the run with a message (EngineStop); the outlines stay within their tables.
#include "engine_control/condition_reader.h"
#include "engine_control/outlines.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  fuzz::SilenceMessages();
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile(engine::kConditionFile, fuzz::Bytes(data, size));
  engine::reset_engine_tables();
  try {
    // HATCHCLR.DAT is read from the current folder: missing there, the defaults apply.
    engine::read_condition_file(dir / engine::kConditionFile);
    engine::make_block_outlines();
  } catch (const engine::EngineStop&) {
    return 0;
  }
  for (const auto* table : {&engine::block_outlines, &engine::shape_contours})
    for (const engine::BlockOutline& o : *table)
      fuzz::Expect(o.count >= 0 && o.count <= engine::kOutlineMax, "an outline beyond its table");
  for (const engine::BlockOutline& o : engine::fill_regions)
    fuzz::Expect(o.count >= 0 && o.count <= engine::kOutlineMax, "a fill region beyond its table");
  return 0;
}
