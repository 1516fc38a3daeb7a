// The engine's eccentric-load page nnHENSIN.PDT rebuilt from its pristine copy
// nnHENSIN.PPP with the Bishop results: a result block with F, the allowable value and the
// verdict in place of each row's marker line.
#pragma once

#include <filesystem>
#include <string>

#include "model/hsk_table.h"

namespace checks_eccentric {

// <folder>/<nn>HENSIN without extension; nn with at least two digits.
std::filesystem::path HensinPageBase(const std::filesystem::path& folder, int page_no);

enum class HensinStatus {
  NoCopy,   // no .PPP: nothing written, the engine's page keeps its markers
  Written,  // the .PDT rebuilt
  Failed,   // the .PDT could not be written; the old one is kept
};

// CompleteHensinReport: the page from the .PPP; lines that are not markers pass byte for
// byte; a marker ("## HSK END  " and case, row) whose row has F 0, has no load formed
// (model::HskLoadFormed) or is not in the table vanishes, otherwise becomes the result
// block of the table's method (VQZ_HKK4/5/6.PFM; under H30 with term in field 10), its
// verdict marked "※" where the load rests on a resultant behind the heel. The .PDT is
// written atomically.
HensinStatus CompleteHensinReport(const std::filesystem::path& folder, int page_no,
                                  const model::HskTable& table, const std::string& term);

}  // namespace checks_eccentric
