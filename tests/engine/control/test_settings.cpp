// Setting files, FORMPOS.DAT placement, DT_PATH, mode.flg and the exit codes.
#include <gtest/gtest.h>

#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_test_util.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using namespace engine;
using test_support::ReadBytes;
using test_support::WriteBytes;

class SettingFiles : public ::testing::Test {
 protected:
  void SetUp() override { engine_settings = EngineSettings{}; }
  void TearDown() override { engine_settings = EngineSettings{}; }
  test_support::WorkingScratchFolder folder;
};

TEST_F(SettingFiles, DefaultsWhenMissing) {
  read_setting_files();
  EXPECT_EQ(engine_settings.keson, 1);
  EXPECT_EQ(engine_settings.arayoko, 0);
  EXPECT_EQ(engine_settings.no_residual_water, 0);
  EXPECT_EQ(engine_settings.marume_widen, 0);
  EXPECT_EQ(engine_settings.ratio_term, "作用耐力比");
  EXPECT_EQ(engine_settings.kh_trial_switch, 0);
  EXPECT_EQ(engine_settings.page_no[3], 3);  // each page takes its entry number
  EXPECT_EQ(engine_settings.page_no[63], 63);
}

TEST_F(SettingFiles, ContentsTable) {
  struct Case {
    const char* file;
    const char* bytes;
    int EngineSettings::*field;
    int expected;
  } cases[] = {
      {"KESON", "0\r\n", &EngineSettings::keson, 0},                     // the 1/3 centroid rule
      {"KESON", "", &EngineSettings::keson, 0},                          // empty: no number gives 0
      {"KESON", "12345\r\n", &EngineSettings::keson, 1234},              // first 4 characters
      {"SETZANSU.DAT", "2\r\n", &EngineSettings::no_residual_water, 2},  // computed, as 0
      {"SETZANSU.DAT", "1\n", &EngineSettings::no_residual_water, 1},
      {"MARUME.DAT", "0\r\n1\r\n", &EngineSettings::marume_widen, 1},  // line 2
      {"MARUME.DAT", "1\r\n", &EngineSettings::marume_widen, 0},       // line 1 only
      {"ARAYOKO.DAT", "abc\r\n", &EngineSettings::arayoko, 0},
      {"KH_TRIAL.CAL", "1\r\n0.1\r\n0.2\r\n0.05\r\n", &EngineSettings::kh_trial_switch, 1},
      {"KH_TRIAL.CAL", "0\r\n", &EngineSettings::kh_trial_switch, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " [" + c.bytes + "]");
    engine_settings = EngineSettings{};
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
      std::filesystem::remove(e.path());
    WriteBytes(c.file, c.bytes);
    read_setting_files();
    EXPECT_EQ(engine_settings.*(c.field), c.expected);
  }
}

TEST_F(SettingFiles, TrialRangeAndRatioTerm) {
  WriteBytes("KH_TRIAL.CAL", "1\r\n0.1\r\n0.25\r\n0.05\r\n");
  WriteBytes("SETSHOSANM.DAT", "\x8d\xec\x97\x70\x97\xcd\r\n");  // 作用力 in CP932
  read_setting_files();
  EXPECT_DOUBLE_EQ(engine_settings.kh_trial_from, 0.1);
  EXPECT_DOUBLE_EQ(engine_settings.kh_trial_to, 0.25);
  EXPECT_DOUBLE_EQ(engine_settings.kh_trial_step, 0.05);
  EXPECT_EQ(engine_settings.ratio_term, "作用力");
}

// A coefficient the trial runs with that is no finite number stops the run with its line; a
// text without a number reads as 0, as it always did, and a trial switched off reads its
// values without a word.
TEST_F(SettingFiles, TrialCoefficientsThatAreNoNumbersStop) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  struct Case {
    std::string bytes;
    std::string stop;  // "" when the file reads
  } cases[] = {
      {"1\r\n0.1\r\nnan\r\n0.05\r\n",
       "設計震度トライアルの設定ファイル (KH_TRIAL.CAL) の 3 行目「nan」が数値ではありません。"},
      {"1\r\n0.1\r\n0.2\r\n1e309\r\n",
       "設計震度トライアルの設定ファイル (KH_TRIAL.CAL) の 4 行目「1e309」が数値ではありません。"},
      {"1\r\n-inf\r\n0.2\r\n0.05\r\n",
       "設計震度トライアルの設定ファイル (KH_TRIAL.CAL) の 2 行目「-inf」が数値ではありません。"},
      // a million digits: quoted to its first 40
      {"1\r\n0.1\r\n0.2\r\n" + std::string(1000000, '7') + "\r\n",
       "設計震度トライアルの設定ファイル (KH_TRIAL.CAL) の 4 行目「" + std::string(40, '7') +
           "…」が数値ではありません。"},
      {"1\r\nabc\r\n0.2\r\n0.05\r\n", ""},
      {"0\r\nnan\r\n0.2\r\n0.05\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 40));
    boxes.Reset();
    WriteBytes("KH_TRIAL.CAL", c.bytes);
    auto stop = engine_test::stop_of([] { read_setting_files(); });
    if (c.stop.empty()) {
      EXPECT_FALSE(stop);
      EXPECT_TRUE(boxes.Shown().empty());
      EXPECT_EQ(engine_settings.kh_trial_from, 0.0);
      continue;
    }
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->code, -1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, c.stop + "\nデータを確認して下さい。");
  }
}

TEST_F(SettingFiles, PageNumbers) {
  WriteBytes("PDT_NO.DAT", "5\r\n7\r\n9\r\n");
  read_setting_files();
  EXPECT_EQ(chapter_file(0, "CHKLST.PDT"), "05CHKLST.PDT");
  EXPECT_EQ(chapter_file(1, "SKJKN.PDT"), "07SKJKN.PDT");
  EXPECT_EQ(chapter_file(3, "DOATSU.PDT"), "00DOATSU.PDT");  // entry 3 is 0
}

TEST_F(SettingFiles, InstalledPageNumbersGiveTheDeletedNames) {
  std::filesystem::copy_file(std::filesystem::path(QW_SOURCE_DIR) / "data" / "PDT_NO.DAT",
                             "PDT_NO.DAT");
  read_setting_files();
  const struct {
    int entry;
    const char* name;
  } pages[] = {
      {0, "00CHKLST.PDT"},   {1, "00SKJKN.PDT"},     {3, "01DOATSU.PDT"},  {4, "02ZANSUI.PDT"},
      {5, "03HAATSU.PDT"},   {8, "03JIJYU.PDT"},     {9, "04FURYOKU.PDT"}, {10, "05DOSUI.PDT"},
      {11, "06JSKAJYU.PDT"}, {12, "07GAIRYOKU.PDT"}, {13, "07SHOUSA.PDT"}, {14, "08SHOUSA.PDT"},
      {15, "09HENSIN.PDT"},  {18, "11SHIJI.PDT"},    {25, "12KEKA.PDT"},   {26, "12KEKB.PDT"},
      {17, "19SNAKA.PDT"},   {23, "20KTWAKU.PDT"},   {24, "23TRIALG.PDT"}};
  for (const auto& p : pages) {
    std::string stem = std::string(p.name).substr(2);
    EXPECT_EQ(chapter_file(p.entry, stem), p.name);
  }
}

TEST(FormPos, Placement) {
  EXPECT_EQ(engine_window_place(FormPos{100, 200, 600, 800}, 1920, 1080).x, 280);
  EXPECT_EQ(engine_window_place(FormPos{100, 200, 600, 800}, 1920, 1080).y, 160);
  EXPECT_EQ(engine_window_place(FormPos{100, 200, 400, 600}, 1920, 1080).x, 180);
  EXPECT_EQ(engine_window_place(FormPos{100, 200, 400, 600}, 1920, 1080).y, 60);
  // a window narrower than 640: (635 - 640) / 2 truncates toward zero to -2
  EXPECT_EQ(engine_window_place(FormPos{-8, -8, 475, 635}, 1920, 1080).x, -10);
  EXPECT_EQ(engine_window_place(FormPos{-8, -8, 475, 635}, 1920, 1080).y, -10);
  // no FORMPOS.DAT: centred on the screen
  EXPECT_EQ(engine_window_place(std::nullopt, 1920, 1080).x, 640);
  EXPECT_EQ(engine_window_place(std::nullopt, 1920, 1080).y, 300);
}

TEST(FormPos, NumbersAsLargeAsAnIntHoldClampTheSum) {
  test_support::WorkingScratchFolder folder;
  WriteBytes("FORMPOS.DAT", "2147483647\r\n2147483647\r\n2147483647\r\n99999999999\r\n");
  auto p = read_formpos();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, INT32_MAX);  // a number beyond the range reads as its end
  // 2147483647 + (2147483647 - 640) / 2 = 3221225150: beyond int, clamped
  EXPECT_EQ(engine_window_place(p, 1920, 1080).x, INT32_MAX);
  EXPECT_EQ(engine_window_place(p, 1920, 1080).y, INT32_MAX);
  // -2147483648 + (-2147483648 - 480) / 2 = -3221225712: clamped the other way
  const FormPos low{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};
  EXPECT_EQ(engine_window_place(low, 1920, 1080).y, INT32_MIN);
  EXPECT_EQ(engine_window_place(std::nullopt, INT32_MIN, INT32_MAX).x, -1073742144);
}

TEST(FormPos, ReadsFourLinesAsWritten) {
  test_support::WorkingScratchFolder folder;
  EXPECT_FALSE(read_formpos());
  WriteBytes("FORMPOS.DAT", "80\r\n40\r\n615\r\nabc\r\n");
  auto p = read_formpos();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->top, 80);
  EXPECT_EQ(p->left, 40);
  EXPECT_EQ(p->height, 615);
  EXPECT_EQ(p->width, 0);  // a line without a number reads as 0
}

TEST(DtPath, FirstLine) {
  test_support::WorkingScratchFolder folder;
  EXPECT_FALSE(read_dt_path());
  WriteBytes("DT_PATH", "/data/\x8a\xdd\x95\xc7\r\nignored\r\n");  // 岸壁
  EXPECT_EQ(read_dt_path().value_or(""), "/data/岸壁");
}

// A path of 511 bytes is read whole; one byte more would be cut by the engine's buffer and
// name files in another folder: the run stops and says so.
TEST(DtPath, ALineThatDoesNotFitStops) {
  test_support::WorkingScratchFolder folder;
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  const std::string fits = "/" + std::string(510, 'a');
  WriteBytes("DT_PATH", fits + "\r\n");
  EXPECT_EQ(read_dt_path().value_or(""), fits);
  WriteBytes("DT_PATH", fits + "b\r\n");
  auto stop = engine_test::stop_of([] { read_dt_path(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->code, -1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "データパスファイル (DT_PATH) のパスが長すぎます (512 バイト、511 バイトまで)。\n"
            "データファイルをパスの短いフォルダに保存して下さい。\n処理を中止します。");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
}

TEST(StatusExit, ModeFlagAndExitCodes) {
  test_support::WorkingScratchFolder folder;
  auto normal = engine_test::stop_of([] { mode_flg_exit(0); });
  ASSERT_TRUE(normal);
  EXPECT_EQ(finish_process(*normal), 0);
  EXPECT_EQ(ReadBytes("mode.flg"), "0\r\n");
  auto stop = engine_test::stop_of([] { mode_flg_exit(-1); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(finish_process(*stop), 1);
  EXPECT_EQ(ReadBytes("mode.flg"), "-1\r\n");
  // the division guards end with 1 and leave an earlier mode.flg in place
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  auto guard = engine_test::stop_of([] { check_division_count(101); });
  ASSERT_TRUE(guard);
  EXPECT_EQ(finish_process(*guard), 1);
  EXPECT_EQ(ReadBytes("mode.flg"), "-1\r\n");
}

// A complete run that cannot record its end (a folder in mode.flg's place) is no finished
// run: it ends as a stop, with its box and exit code 1. A stop ends with 1 either way.
TEST(StatusExit, ARunThatCannotRecordItsEndExitsWithOne) {
  test_support::WorkingScratchFolder folder;
  std::filesystem::create_directory("mode.flg");
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  boxes.Expect(plat::Answer::OK);
  auto normal = engine_test::stop_of([] { mode_flg_exit(0); });
  ASSERT_TRUE(normal);
  EXPECT_EQ(finish_process(*normal), 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "計算の終了を記録するファイル[mode.flg]を書き込めません。\n処理を中止します。");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
  auto stop = engine_test::stop_of([] { mode_flg_exit(-1); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(finish_process(*stop), 1);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Unexpected(), 0);
}

}  // namespace
