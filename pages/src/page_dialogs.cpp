#include "pages/page_dialogs.h"

namespace pages {

PageDialogTable& PageDialogs() {
  static PageDialogTable table;
  return table;
}

}  // namespace pages
