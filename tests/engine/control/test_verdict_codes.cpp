// The engine's judgement codes and their rules against the main program's copy, which
// reads the same codes from VXMRES.DAT: the two programs link nothing of each other, so
// each has its own, and they must say the same of every code the engine writes.
//
// Needs the main program's model headers; without them the comparison is skipped.
#include <gtest/gtest.h>

#include "engine_control/verdict_codes.h"

#if __has_include("model/verdict_codes.h")
#include "model/verdict_codes.h"
#endif

namespace {

#if __has_include("model/verdict_codes.h")
TEST(VerdictCodes, TheMainProgramReadsEveryCodeAsTheEngineWritesIt) {
  EXPECT_EQ(engine::kJudgeOk, model::kVerdictOk);
  EXPECT_EQ(engine::kJudgeOut, model::kVerdictOut);
  EXPECT_EQ(engine::kJudgeNoAction, model::kVerdictNoAction);
  EXPECT_EQ(engine::kJudgeNegativeAction, model::kVerdictNegativeAction);
  EXPECT_EQ(engine::kJudgeNoResistance, model::kVerdictNoResistance);
  EXPECT_EQ(engine::kJudgeNegativeResistance, model::kVerdictNegativeResistance);
  for (int code = 0; code <= 5; ++code) {
    EXPECT_EQ(engine::judge_not_made(code), model::VerdictNoAction(code)) << code;
    EXPECT_EQ(engine::judge_fails_by_resistance(code), model::VerdictFailsByResistance(code))
        << code;
    EXPECT_EQ(engine::judge_ratio_formed(code), model::VerdictValueFormed(code)) << code;
    EXPECT_EQ(engine::judge_fails(code), model::VerdictFails(code)) << code;
  }
}
#endif

}  // namespace
