#include "viewer_core/layout.h"

#include <algorithm>
#include <system_error>

#include "platform/cp932.h"
#include "platform/textfile.h"

namespace viewer {

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool HasExtension(const fs::path& p, const char* ext) {
  return Upper(p.extension().string()) == ext;
}

// The file's lines in UTF-8. A file that is not clean CP932 is still shown, its damaged
// bytes as U+FFFD, so that a page is never refused for one bad byte.
std::optional<std::vector<std::string>> ReadLines(const fs::path& path) {
  if (auto lines = plat::ReadAllLines(path)) return lines;
  auto bytes = plat::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  std::string text = plat::FromCp932Lossy(*bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// A template or drawing is named by a page: only a plain file name of the report or
// template folders is followed (no folder part, no ".."), so a page cannot reach other
// files.
bool PlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

// The lines of a template or drawing file; nullopt with why set when it is no regular
// file or larger than any the programs write.
std::optional<std::vector<std::string>> ReadLibraryFile(const fs::path& path, std::string& why) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    why = "ファイルを読めません";
    return std::nullopt;
  }
  const auto size = fs::file_size(path, ec);
  if (ec || size > kMaxLibraryFileBytes) {
    why = ec ? "ファイルを読めません" : "ファイルが大きすぎます";
    return std::nullopt;
  }
  auto lines = ReadLines(path);
  if (!lines) why = "ファイルを読めません";
  return lines;
}

}  // namespace

std::string MissingTemplateNote(const std::string& name, const std::string& problem) {
  if (!problem.empty())
    return "※ 様式 " + name + " を読めません(" + problem + ")。記入内容のみ示します。";
  return "※ 様式 " + name + " がありません。記入内容のみ示します。";
}

std::string MissingDrawingNote(const std::string& name) {
  return "※ 図 " + name + " がありません。";
}

std::string DocumentTitle(const std::vector<const Page*>& pages) {
  if (pages.empty() || !pages.front()) return {};
  const Page& first = *pages.front();
  std::string title = first.title;
  if (pages.size() > 1) title += " ほか " + std::to_string(pages.size() - 1) + " 帳票";
  std::string data = first.header.data_name;
  const auto b = data.find_first_not_of(' ');
  data = b == std::string::npos ? std::string() : data.substr(b, data.find_last_not_of(' ') - b + 1);
  return data.empty() ? title : data + " - " + title;
}

// ---- folder ----

ReportFolder::ReportFolder(fs::path folder, std::vector<fs::path> extra)
    : folder_(std::move(folder)), extra_(std::move(extra)) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    if (HasExtension(it->path(), ".PDT")) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  for (const fs::path& f : files) {
    PageFile pf;
    pf.file_name = f.filename().string();
    // Only a regular file is opened: a folder gives no lines, and a FIFO would hold the
    // viewer until someone writes to it.
    std::error_code kind;
    const fs::file_status st = fs::status(f, kind);
    std::optional<std::vector<std::string>> lines;
    std::string why;
    if (fs::is_directory(st))
      why = "フォルダです";
    else if (!fs::exists(st))
      why = "リンク先がありません";  // a link to nothing, or gone since it was listed
    else if (!fs::is_regular_file(st))
      why = "ファイルではありません";
    else if (!(lines = ReadLines(f)))
      why = "ファイルを開けません";
    if (lines) {
      pf.page = ParsePage(*lines);
    } else {
      pf.problem = why;
      pf.page.title = pf.file_name;
      pf.page.items.push_back(
          StrayLine{"帳票ファイル " + pf.file_name + " を読めません(" + why + ")。", 0});
    }
    pages_.push_back(std::move(pf));
  }
}

const Template* ReportFolder::FindTemplate(const std::string& name, std::string* problem) {
  const std::string key = Upper(name);
  auto it = templates_.find(key);
  if (it != templates_.end()) {
    if (problem) *problem = template_problems_[key];
    return it->second.get();
  }
  std::optional<fs::path> path;
  if (PlainFileName(name)) {
    for (const fs::path& dir : [&] {
           std::vector<fs::path> d{folder_};
           d.insert(d.end(), extra_.begin(), extra_.end());
           return d;
         }()) {
      path = plat::FindFileNoCase(dir, name);
      if (path) break;
    }
  }
  std::unique_ptr<Template> tpl;
  std::string why;
  if (path) {
    if (auto lines = ReadLibraryFile(*path, why)) {
      if (auto t = ParseTemplate(*lines, &why)) {
        tpl = std::make_unique<Template>(std::move(*t));
        why.clear();  // a short file still shows the lines it has
      }
    }
  }
  template_problems_[key] = why;
  if (problem) *problem = why;
  const Template* result = tpl.get();
  templates_[key] = std::move(tpl);
  return result;
}

void ReportFolder::IndexCollections() {
  indexed_ = true;
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && HasExtension(it->path(), ".PZA")) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::string why;
    auto lines = ReadLibraryFile(f, why);
    if (!lines) {
      drawing_problems_.push_back(f.filename().string() + ": " + why);
      continue;
    }
    DrawingFile df = ParseDrawings(*lines);
    for (auto& p : df.problems) drawing_problems_.push_back(f.filename().string() + " " + p);
    for (Drawing& d : df.drawings) {
      std::string key = Upper(d.name);
      if (!drawings_.count(key)) drawings_[key] = std::make_unique<Drawing>(std::move(d));
    }
  }
}

const Drawing* ReportFolder::FindDrawing(const std::string& name) {
  const std::string key = Upper(name);
  // A single drawing file of that name comes first: installed drawings and the single
  // files of the main program; then the collections of the folder.
  if (!PlainFileName(name)) return nullptr;
  if (!single_tried_[key]) {
    single_tried_[key] = true;
    std::vector<fs::path> dirs{folder_};
    dirs.insert(dirs.end(), extra_.begin(), extra_.end());
    for (const fs::path& dir : dirs) {
      auto path = plat::FindFileNoCase(dir, name);
      if (!path) continue;
      std::string why;
      auto lines = ReadLibraryFile(*path, why);
      if (!lines) {
        drawing_problems_.push_back(path->filename().string() + ": " + why);
        continue;
      }
      DrawingFile df = ParseDrawings(*lines);
      for (auto& p : df.problems) drawing_problems_.push_back(path->filename().string() + " " + p);
      if (!df.drawings.empty()) {
        drawings_[key] = std::make_unique<Drawing>(std::move(df.drawings.front()));
        return drawings_[key].get();
      }
    }
  }
  auto it = drawings_.find(key);
  if (it != drawings_.end()) return it->second.get();
  if (!indexed_) {
    IndexCollections();
    it = drawings_.find(key);
    if (it != drawings_.end()) return it->second.get();
  }
  return nullptr;
}

// ---- numbering ----

std::vector<std::vector<std::string>> NumberHeadings(const std::vector<const Page*>& pages) {
  std::vector<std::vector<std::string>> out;
  int count[4] = {0, 0, 0, 0};
  for (const Page* p : pages) {
    std::vector<std::string> nums;
    for (const PageItem& item : p->items) {
      const Heading* h = std::get_if<Heading>(&item);
      if (!h) continue;
      if (!h->numbered) {
        nums.emplace_back();
        continue;
      }
      ++count[h->level];
      for (int k = h->level + 1; k < 4; ++k) count[k] = 0;
      std::string n;
      for (int k = 0; k <= h->level; ++k) {
        if (k) n += '.';
        n += std::to_string(count[k]);
      }
      nums.push_back(n);
    }
    out.push_back(std::move(nums));
  }
  return out;
}

// ---- layout ----

namespace {

struct Block {
  SheetItem item;
  bool break_before = false;
  bool glue_prev = false;
  int head = -1;  // index of the table-head block repeated on a continued sheet
  bool is_heading = false;
  bool heading_spacer = false;  // blank lines under a heading, before what it heads
  bool splittable = false;
  std::string template_name;
  int template_lines = 0;
};

// Nothing but blank template lines (no heading, drawing, note or rule): prints nothing.
bool BlankItem(const SheetItem& item) {
  if (item.kind != SheetItem::Kind::Lines || item.drawing || item.missing_note ||
      !item.missing_drawing.empty() || item.rule_after)
    return false;
  for (const FilledLine& line : item.lines)
    if (line.rule_below || line.text.find_first_not_of(' ') != std::string::npos) return false;
  return true;
}

// A sheet of nothing but blank template lines.
bool OnlyBlankLines(const Sheet& sheet) {
  return std::all_of(sheet.items.begin(), sheet.items.end(), BlankItem);
}

class Packer {
 public:
  Packer(std::vector<Sheet>& sheets, const std::vector<Block>& blocks, int page_index,
         int per_sheet)
      : sheets_(sheets), blocks_(blocks), page_index_(page_index), P_(per_sheet) {}

  void Run() {
    NewSheet(-1);
    std::size_t i = 0;
    while (i < blocks_.size()) {
      std::size_t j = i + 1;
      while (j < blocks_.size() && blocks_[j].glue_prev && !blocks_[j].break_before) ++j;
      if (blocks_[i].break_before && used_ > 0) NewSheet(-1);
      int h = 0;
      for (std::size_t k = i; k < j; ++k) h += blocks_[k].item.height;
      int head_cost = HeadCost(static_cast<int>(i));
      if (used_ + h <= P_) {
        for (std::size_t k = i; k < j; ++k) Put(k);
      } else if (h + head_cost <= P_) {
        NewSheet(static_cast<int>(i));
        for (std::size_t k = i; k < j; ++k) Put(k);
      } else if (const int room = RoomUnderHeadings(i, j, h); room > 0) {
        // A sheet-sized drawing under its heading: shrunk to the lines the heading leaves,
        // so that the heading does not stand alone on a sheet.
        if (used_ > 0) NewSheet(-1);
        for (std::size_t k = i; k + 1 < j; ++k) Put(k);
        SheetItem item = blocks_[j - 1].item;
        item.drawing_scale *= static_cast<double>(room) / item.height;
        item.height = room;
        Place(std::move(item));
      } else {
        for (std::size_t k = i; k < j; ++k) PutSplitting(k);
      }
      i = j;
    }
    // A page's trailing blank lines that spill onto a sheet of their own print no sheet.
    while (sheets_.size() > first_sheet_ + 1 && OnlyBlankLines(sheets_.back())) sheets_.pop_back();
  }

 private:
  // The lines left for the drawing of a group of headings (with their blank spacers) and
  // one unbreakable drawing that does not fit a sheet with them; 0 for any other group, or
  // when the drawing would lose more than half its size.
  int RoomUnderHeadings(std::size_t i, std::size_t j, int h) const {
    const Block& last = blocks_[j - 1];
    if (j - i < 2 || last.splittable || last.item.drawing == nullptr) return 0;
    for (std::size_t k = i; k + 1 < j; ++k)
      if (!blocks_[k].is_heading && !blocks_[k].heading_spacer) return 0;
    const int room = P_ - (h - last.item.height);
    return room >= P_ / 2 && room < last.item.height ? room : 0;
  }

  int HeadCost(int b) const {
    int head = blocks_[static_cast<std::size_t>(b)].head;
    return head >= 0 ? blocks_[static_cast<std::size_t>(head)].item.height : 0;
  }

  void NewSheet(int for_block) {
    if (!started_ || !sheets_.back().items.empty()) {
      Sheet s;
      s.page_index = page_index_;
      sheets_.push_back(std::move(s));
      if (!started_) first_sheet_ = sheets_.size() - 1;
      started_ = true;
    }
    used_ = 0;
    if (for_block >= 0) {
      int head = blocks_[static_cast<std::size_t>(for_block)].head;
      const Block& b = blocks_[static_cast<std::size_t>(for_block)];
      if (head >= 0 && head != for_block) {
        SheetItem copy = blocks_[static_cast<std::size_t>(head)].item;
        copy.repeated_head = true;
        copy.rule_after = false;
        // Only where the row still fits under it (or can be cut to fit).
        if (copy.height <= P_ / 2 && (b.splittable || copy.height + b.item.height <= P_))
          Place(std::move(copy));
      }
    }
  }

  void Place(SheetItem item) {
    item.top = used_;
    used_ += item.height;
    sheets_.back().items.push_back(std::move(item));
  }

  void Put(std::size_t k) { Place(blocks_[k].item); }

  void PutSplitting(std::size_t k) {
    const Block& b = blocks_[k];
    if (used_ > 0 && used_ + b.item.height > P_) NewSheet(static_cast<int>(k));
    if (used_ + b.item.height <= P_ || !b.splittable) {
      Put(k);
      return;
    }
    // A template longer than what is left: cut it between lines.
    std::size_t from = 0;
    const auto& lines = b.item.lines;
    while (from < lines.size()) {
      if (used_ >= P_) NewSheet(static_cast<int>(k));
      std::size_t take = std::min(lines.size() - from, static_cast<std::size_t>(P_ - used_));
      SheetItem part = b.item;
      part.lines.assign(lines.begin() + static_cast<long>(from),
                        lines.begin() + static_cast<long>(from + take));
      part.height = static_cast<int>(take);
      part.missing_note = b.item.missing_note && from == 0;
      part.rule_after = b.item.rule_after && from + take == lines.size();
      if (from > 0) part.drawing = nullptr;
      Place(std::move(part));
      from += take;
    }
  }

  std::vector<Sheet>& sheets_;
  const std::vector<Block>& blocks_;
  int page_index_;
  int P_;
  int used_ = 0;
  bool started_ = false;
  std::size_t first_sheet_ = 0;
};

Block TemplateBlock(const Placement& p, ReportLibrary& lib, int per_sheet) {
  Block b;
  b.template_name = p.template_name;
  b.item.kind = SheetItem::Kind::Lines;
  b.item.rule_after = p.closes_group;
  std::string problem;
  const Template* t = lib.FindTemplate(p.template_name, &problem);
  if (t) {
    b.item.lines =
        IsGeneratedTemplate(p.template_name) ? LiteralLines(*t) : FillTemplate(*t, p.fields);
  } else {
    b.item.missing_note = true;
    b.item.lines.push_back({MissingTemplateNote(p.template_name, problem), false});
    for (const auto& [number, text] : p.fields)
      if (!text.empty()) b.item.lines.push_back({text, false});
  }
  b.template_lines = static_cast<int>(b.item.lines.size());
  b.item.height = b.template_lines;
  b.splittable = true;
  if (!p.drawing_name.empty()) {
    const Drawing* d = lib.FindDrawing(p.drawing_name);
    if (d) {
      b.item.drawing = d;
      int h = d->height_lines;
      if (h > per_sheet) {
        b.item.drawing_scale = static_cast<double>(per_sheet) / h;
        h = per_sheet;
      }
      if (h > b.item.height) {
        b.item.height = h;
        b.splittable = false;
      }
    } else {
      b.item.missing_drawing = p.drawing_name;
      b.item.lines.push_back({MissingDrawingNote(p.drawing_name), false});
      ++b.item.height;
    }
  }
  return b;
}

}  // namespace

std::vector<Sheet> LayoutPages(const std::vector<const Page*>& pages, ReportLibrary& library,
                               const std::vector<bool>& selected, const LayoutOptions& options) {
  const int P = std::max(4, options.lines_per_sheet);
  auto numbers = NumberHeadings(pages);
  std::vector<Sheet> sheets;
  for (std::size_t pi = 0; pi < pages.size(); ++pi) {
    if (!selected.empty() && (pi >= selected.size() || !selected[pi])) continue;
    const Page& page = *pages[pi];
    std::vector<Block> blocks;
    std::size_t heading_no = 0;
    int keep_left = 0;        // template lines of a "$R" range still to come
    bool keep_first = false;  // the next block opens the "$R" range
    bool after_heading = false;
    bool table_start = false;
    int active_head = -1;
    for (const PageItem& item : page.items) {
      if (const auto* h = std::get_if<Heading>(&item)) {
        Block b;
        b.is_heading = true;
        b.item.kind = SheetItem::Kind::Heading;
        b.item.level = h->level;
        b.item.numbered = h->numbered;
        const std::string& num = numbers[pi][heading_no++];
        b.item.heading = num.empty() ? h->text : num + " " + h->text;
        b.item.height = h->level == 0 ? 2 : 1;
        // A chapter heading opens its sheet.
        b.break_before = h->level == 0;
        b.glue_prev = after_heading;
        // Inside a "$R" range a heading keeps with the range, and counts one line, as the
        // writers count it.
        if (keep_left > 0) {
          if (!keep_first) b.glue_prev = true;
          keep_first = false;
          --keep_left;
        }
        after_heading = true;
        blocks.push_back(std::move(b));
        continue;
      }
      if (const auto* k = std::get_if<KeepTogether>(&item)) {
        keep_left = k->lines;
        keep_first = true;
        continue;
      }
      if (const auto* t = std::get_if<TableHead>(&item)) {
        active_head = -1;
        if (!t->template_name.empty()) {
          for (int k = static_cast<int>(blocks.size()) - 1; k >= 0; --k) {
            if (Upper(blocks[static_cast<std::size_t>(k)].template_name) ==
                Upper(t->template_name)) {
              active_head = k;
              break;
            }
          }
          table_start = active_head >= 0;
        }
        continue;
      }
      Block b;
      int digit = 0;
      if (const auto* p = std::get_if<Placement>(&item)) {
        b = TemplateBlock(*p, library, P);
        digit = p->digit;
      } else if (const auto* d = std::get_if<DrawingPlacement>(&item)) {
        digit = d->digit;
        b.item.kind = SheetItem::Kind::Drawing;
        b.item.drawing = library.FindDrawing(d->drawing_name);
        if (b.item.drawing) {
          int h = b.item.drawing->height_lines;
          if (h > P) {
            b.item.drawing_scale = static_cast<double>(P) / h;
            h = P;
          }
          b.item.height = std::max(1, h);
        } else {
          b.item.kind = SheetItem::Kind::Lines;
          b.item.missing_drawing = d->drawing_name;
          b.item.lines.push_back({MissingDrawingNote(d->drawing_name), false});
          b.item.height = 1;
        }
      } else if (const auto* s = std::get_if<StrayLine>(&item)) {
        b.item.kind = SheetItem::Kind::Lines;
        b.item.lines.push_back(
            {s->line_no > 0 ? "※ " + std::to_string(s->line_no) + "行目を解釈できません: " + s->text
                            : "※ " + s->text,
             false, false});
        b.item.missing_note = true;
        b.item.height = 1;
      }
      b.break_before = digit == 1;
      b.glue_prev = digit == 2 || after_heading || table_start;
      if (keep_left > 0) {
        if (!keep_first) b.glue_prev = true;
        keep_first = false;
        keep_left -= b.template_lines;
      }
      // "$1" under a heading: the sheet begins with the heading.
      if (b.break_before && after_heading) {
        b.break_before = false;
        std::size_t k = blocks.size() - 1;
        while (k > 0 && blocks[k].glue_prev &&
               (blocks[k - 1].is_heading || blocks[k - 1].heading_spacer))
          --k;
        blocks[k].break_before = true;
      }
      if (active_head >= 0 && !table_start) b.head = active_head;
      // A heading keeps with the first block that prints something: the blank spacer lines
      // the writers put under a heading ("$0  1行.PFM") do not begin its section.
      b.heading_spacer = after_heading && BlankItem(b.item);
      after_heading = b.heading_spacer;
      table_start = false;
      blocks.push_back(std::move(b));
    }
    Packer(sheets, blocks, static_cast<int>(pi), P).Run();
  }
  return sheets;
}

}  // namespace viewer
