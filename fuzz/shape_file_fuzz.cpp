// The block shape file: any file reads or is refused; a shape that reads has its counts
// within its tables and is entered into the catalogue once.
#include <memory>

#include "fuzz_support.h"
#include "model/design_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  fuzz::SilenceMessages();
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("SHAPE.CSV", fuzz::Bytes(data, size));
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  m->ProgramFolder = dir.string();
  m->ShapeFolder = dir.string() + "/";
  model::ShoBlkShape shape;
  if (!model::ShoBlkShapeRead(*m, shape, "shape")) return 0;
  const int16_t first = model::AddShoBlkShape(*m, "SHAPE");
  fuzz::Expect(first >= 0, "a shape that reads is not entered");
  fuzz::Expect(model::AddShoBlkShape(*m, "SHAPE") == first, "an equal shape entered twice");
  model::DeleteShoBlkShape(*m, first);
  return 0;
}
