// Carvex: converts the plot file named in DXF_CONV.TMP of the working folder to the DXF
// file named there. Exit code 0 when the DXF is written, 1 (with the reason on standard
// error) otherwise. Its arguments are not used.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "carvex/carvex.h"
#include "platform/process.h"

int main() {
  plat::UseCNumericLocale();
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  std::string error;
  if (ec || !carvex::Convert(folder, &error)) {
    std::fprintf(stderr, "Carvex: %s\n", ec ? "作業フォルダが分かりません。" : error.c_str());
    return 1;
  }
  return 0;
}
