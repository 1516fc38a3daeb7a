// The viewer's page, template and drawing readers with the layout: any page lays out,
// and every item stands on its sheet. The input holds the page (00TEST.PDT), a template
// (A.PFM), a single drawing (B.PZK) and a collection (00TEST.PZA), cut by lines "----".
#include <vector>

#include "fuzz_support.h"
#include "platform/textfile.h"
#include "viewer_core/layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  const auto parts = fuzz::SplitParts(fuzz::Bytes(data, size), 4);
  const char* names[] = {"00TEST.PDT", "A.PFM", "B.PZK", "00TEST.PZA"};
  for (std::size_t i = 0; i < parts.size(); ++i) fuzz::WriteFile(names[i], parts[i]);
  viewer::ReportFolder folder(dir, {dir});
  std::vector<const viewer::Page*> pages;
  for (const auto& p : folder.Pages()) pages.push_back(&p.page);
  for (int lines : {64, 4}) {
    viewer::LayoutOptions options;
    options.lines_per_sheet = lines;
    const auto sheets = viewer::LayoutPages(pages, folder, {}, options);
    for (const viewer::Sheet& s : sheets) {
      fuzz::Expect(s.page_index >= 0 && s.page_index < static_cast<int>(pages.size()),
                   "a sheet of no page");
      for (const viewer::SheetItem& it : s.items) {
        fuzz::Expect(it.top >= 0 && it.height >= 0 && it.top + it.height <= lines,
                     "an item beyond its sheet");
        if (it.kind == viewer::SheetItem::Kind::Drawing && it.drawing)
          fuzz::Expect(it.drawing_scale > 0 && it.drawing_scale <= 1, "a drawing scale beyond 0-1");
      }
    }
  }
  (void)viewer::NumberHeadings(pages);
  return 0;
}
