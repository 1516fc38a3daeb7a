// Formwork and concrete quantities of caissons, cellular blocks and L-shaped blocks: the
// page nnKTWAKU.PDT ("型枠の算定") and the table 型枠の算定.CSV. The quantities are
// computed here (they feed nothing but these two files), then written.
#pragma once

#include <string>
#include <vector>

#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "platform/textfile.h"

namespace engine {

inline constexpr int kFormworkItems = 40;  // per caisson lift
inline constexpr const char* kQuantityCsv = "型枠の算定.CSV";
inline constexpr const char* kInclinedFrontNote = "前壁傾斜形状の型枠は算定していません。";

// One formwork face: area by kind (1 a·b, 2 √2·a·b, 3 √3/2·a·b, 4 a·b/2, 5 a·√(b²+c²),
// 6 √2·a·√(b²+(c/√2)²), 7 a·√(b²+c²)/2) times the count, rounded to 0.001.
struct FormworkItem {
  std::string name;
  int kind = 1;
  double a = 0.0, b = 0.0, c = 0.0;
  int count = 1;
  double area = 0.0;
};
using FormworkList = std::vector<FormworkItem>;

// The rounded area of the item by its kind and count.
double formwork_area(const FormworkItem& item);
// The formula text: the page's "02  " line (csv false) or the CSV cell with its comma.
std::string formwork_formula(const FormworkItem& item, bool csv);
// Appends an item (area computed).
void add_formwork_item(FormworkList& list, const std::string& name, int kind, double a, double b,
                       double c, int count);
// Adds the count to the entry of the same kind whose a, b, c coincide within 0.0001,
// else appends the item.
void merge_formwork_item(FormworkList& list, const std::string& name, int kind, double a, double b,
                         double c, int count);

// A concrete member as printed: names, the three dimensions in printed order, divisor
// code, count and volume.
struct ConcreteMember {
  std::string name, note;
  double d1 = 0.0, d2 = 0.0, d3 = 0.0;
  int divisor = 1, count = 1;
  double volume = 0.0;
};

struct CaissonLift {
  double bottom = 0.0, top = 0.0, height = 0.0;
  std::vector<ConcreteMember> members;  // |V| of 0.0001 or more
  double volume = 0.0;
  FormworkList forms;  // every item, zero areas too
  double form_area = 0.0;
};

struct CaissonQuantities {
  std::vector<CaissonLift> lifts;
  double bottom_a = 0.0, bottom_b = 0.0, bottom_area = 0.0;
};

// The lifts of the caisson in the slot with their members and formwork, and the bottom
// formwork. A lift with more than 40 formwork items stops the run naming the block.
CaissonQuantities caisson_quantities(int slot);
// The formwork of a cellular block, one slice of its height.
FormworkList cellular_formwork(const CaissonPart& k);

// L-shaped block items carry their own formula texts.
struct LBlockFormwork {
  std::string name, formula;
  double area = 0.0;  // rounded, except the bottom's
};
// Entry 0 is the bottom formwork "底 面 積"; the rest are the faces.
std::vector<LBlockFormwork> lblock_formwork(const LBlockPart& l);

// Removes leading and trailing blanks in place; the number removed.
int trim_blanks(std::string& text);

// The writers of one block: head, concrete, formwork (and bottom formwork).
int ktwaku_caisson(const EngineBlock& block, int slot, PageWriter& page, plat::TextWriter& csv);
int ktwaku_cellular(const EngineBlock& block, int slot, PageWriter& page, plat::TextWriter& csv);
int ktwaku_lblock(const LBlockPart& block, int slot, PageWriter& page, plat::TextWriter& csv);
// The concrete section of a cellular or L-shaped block from its wall piece; 1 when the
// block has no concrete piece (nothing written).
int concrete_from_pieces(int slot, PageWriter& page, plat::TextWriter& csv);

// ktwaku_pdt: the page and the CSV when a caisson, cellular or L-shaped block is related
// to a check point. Returns 0 (1 when a file could not be created: its box was shown).
int ktwaku_pdt();

// Registers "ktwaku_pdt" in the report set.
void add_quantity_reports(EnginePhases& phases);

}  // namespace engine
