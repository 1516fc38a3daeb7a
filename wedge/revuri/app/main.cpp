// REVURI: the trial-wedge calculator. No arguments, no window; reads and writes in the
// current folder and ends with 0, or 1 after its message.

#include "platform/process.h"
#include "revuri/revuri.h"

int main() {
  plat::UseCNumericLocale();
  return revuri::revuri_main();
}
