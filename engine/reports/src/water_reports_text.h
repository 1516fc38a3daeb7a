// Helpers the water pages and tables share.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "platform/cp932.h"
#include "surcharge_report_text.h"

namespace engine::water_text {

// The check points in use.
int points();
// ",<label><open><level %+7.3f>m<close>", the label "a点" or "Sec.1" by the notation switch.
std::string point_tag(int k, const char* open, const char* close);
// "特性値", then "永続状態-滑動" ... "偶発状態(津波引波)-支持力" for sets 1..16.
std::string residual_set_label(int j);

// The row templates of a piece table, and what stands before a rectangle's "p × h" where a
// triangle has "1/2 ×".
struct PieceTableForm {
  const char* piece;
  const char* total;
  const char* carry;
  const char* rectangle;
};

// Per check point its pieces, the totals and, but for the last point, the carry to the
// next one when it is not 0: the form the residual and wave pages share.
template <class Loads>
void piece_table_rows(PageWriter& page, const Loads& loads, const PieceTableForm& form) {
  using plat::CFormat;
  const int n = points();
  for (int i = 0; i < n; ++i) {
    const auto& ld = loads[i];
    const int pieces = std::min(ld.count, static_cast<int>(ld.number.size()));
    for (int m = 0; m < pieces; ++m) {
      page.Line(std::string("$0  ") + form.piece);
      page.Line(CFormat("01  %d", ld.number[m]));
      page.Line(std::string("02  ") + (ld.kind[m] == 3 ? "1/2 ×" : form.rectangle) +
                formula_format("%8.3f ×%7.3f ", ld.p[m], ld.h[m]));
      page.Line(CFormat("03  %10.3f", ld.force[m]));
      page.Line(CFormat("04  %8.3f", ld.arm[m]));
      page.Line(CFormat("05  %12.3f", ld.moment[m]));
    }
    page.Line(std::string("$0  ") + form.total);
    page.Line(CFormat("01  %s(%+7.3fm)", surcharge_text::point_name(i).c_str(),
                      eng.check_point[i].pos_y));
    page.Line(CFormat("03  %10.3f", ld.sum_force));
    page.Line(CFormat("05  %12.3f", ld.sum_moment));
    if (i < n - 1 && std::fabs(ld.carry) > 0.0001) {
      page.Line(std::string("$0  ") + form.carry);
      page.Line(CFormat("04  %8.3f", ld.dz));
      page.Line(CFormat("05  %12.3f", ld.carry));
    }
  }
}

}  // namespace engine::water_text
