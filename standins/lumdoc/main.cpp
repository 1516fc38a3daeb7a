// Lumdoc: PLOX_V6 only requires it in the program folder. Converting report pages to a
// word-processor document is not provided; the viewer exports the pages as PDF instead.
#include <cstdio>

int main() {
  std::fputs(
      "Lumdoc: 帳票の文書ファイルへの変換には対応していません。"
      "帳票はViewQEL2007からPDFに出力してください。\n",
      stderr);
  return 1;
}
