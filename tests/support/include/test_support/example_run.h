// The example data set in a model, and ZEKCAL on a model in a program-folder copy as the
// main program hands a run over.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/design_model.h"

namespace test_support {

// examples/caisson_quay_wall.TJ3 read into a fresh model; the test fails when it does not
// read.
std::unique_ptr<model::DesignModel> LoadExampleModel();

// The example's tsunami check on: the first tsunami level "津波(谷本)" at +1.0 by Tanimoto's
// formula (overturning factor 1.2, buoyancy within the uplift), on two planes at check
// points a and b with their rear toes at 11.0 and 12.0.
void AddExampleTsunamiCase(model::DesignModel& m);

// The example's caisson made a cellular block (no bottom slab, no haunches) whose top fill
// layer is checked for pull-out: earth-pressure factor 0.6, friction 0.7, surcharge 10,
// overturning factors 1.2, 1.1, 1.2, 1.0.
void MakeExampleCellular(model::DesignModel& m);

// ZEKCAL on the model in the folder (a program-folder copy): the model's VXMJKN.CAL
// written there (its program folder made the folder), DT_PATH naming "<folder>/<data_set>",
// then the engine. Fails with the step that went wrong.
::testing::AssertionResult RunZekcal(model::DesignModel& m, const std::filesystem::path& folder,
                                     const std::string& data_set = "data");

}  // namespace test_support
