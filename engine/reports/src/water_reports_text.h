// Helpers the water pages and tables share.
#pragma once

#include <string>

namespace engine::water_text {

// The check points in use.
int points();
// ",<label><open><level %+7.3f>m<close>", the label "a点" or "Sec.1" by the notation switch.
std::string point_tag(int k, const char* open, const char* close);
// "特性値", then "永続状態-滑動" ... "偶発状態(津波引波)-支持力" for sets 1..16.
std::string residual_set_label(int j);

}  // namespace engine::water_text
