// Carvex's plot-file reader and DXF writer: any plot reads or is refused naming a line;
// the DXF of one that reads is well formed: code and value lines in pairs, each code a
// number, no value with a control character, SECTION first and EOF last. With
// QW_FUZZ_DXF_OUT set to a folder each input's DXF is also left there, for a DXF reader.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "carvex/carvex.h"
#include "fuzz_support.h"
#include "platform/textfile.h"

namespace {

void CheckDxf(const std::vector<std::string>& dxf) {
  fuzz::Expect(dxf.size() >= 4 && dxf.size() % 2 == 0, "DXF lines not in pairs");
  fuzz::Expect(dxf[1] == "SECTION" && dxf.back() == "EOF", "DXF without SECTION or EOF");
  for (std::size_t i = 0; i < dxf.size(); i += 2) {
    const std::string& code = dxf[i];
    char* end = nullptr;
    const long v = std::strtol(code.c_str(), &end, 10);
    fuzz::Expect(!code.empty() && *end == '\0' && v >= 0 && v <= 1071, "DXF code line: " + code);
    for (const std::string* l : {&dxf[i], &dxf[i + 1]})
      for (char c : *l)
        fuzz::Expect(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
                     "a control character in a DXF line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  // The plot file is read as Carvex reads it; one that is no CP932 text is refused there.
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("in.PLT", fuzz::Bytes(data, size));
  const auto lines = plat::ReadAllLines(dir / "in.PLT");
  if (!lines) return 0;
  std::string error;
  const auto plot = carvex::ParsePlot(*lines, &error);
  if (!plot) {
    fuzz::Expect(!error.empty(), "a refused plot without a reason");
    return 0;
  }
  const auto dxf = carvex::DxfLines(*plot, "ＭＳ ゴシック");
  CheckDxf(dxf);
  if (const char* out = std::getenv("QW_FUZZ_DXF_OUT")) {
    static int n = 0;
    char name[32];
    std::snprintf(name, sizeof name, "%03d.DXF", n++);
    plat::WriteAllLines(std::filesystem::path(out) / name, dxf);
  }
  return 0;
}
