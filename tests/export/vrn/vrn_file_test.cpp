// The VRN layout: which groups each form holds, the forms of the variable lines and the
// bytes on disk.
#include "export_vrn/vrn_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"
#include "vrn_fixture.h"

namespace {

using vrn::BuildVrnLines;
using vrn::VrnForm;
using vrn::VrnWriterKind;

using vrn_test::After;
using vrn_test::Has;

// Builds the three forms from one default-constructed content and with the Bishop kind held fixed,
// even for 3200, so any difference in the groups can come only from the form.
TEST(VrnLayout, GroupsOfEachForm) {
  struct Row {
    const char* comment;
    bool v3200, v3300, v3400;
  };
  // Some rows are rival wordings of one heading. The safety-factor line is 最大安全率 in 3200, 安全率範囲
  // with 耐力作用比 in 3300 and with 荷重抵抗比 in 3400, so a form that took its neighbour's text fails
  // twice: once for the wording it lacks, once for the one it should not hold. The last two rows
  // are expected in all three forms.
  const Row rows[] = {
      {"水平外力 X(m) x 3", false, true, true},        // L13
      {"最大安全率(耐力作用比)", true, false, false},  // L20
      {"安全率範囲(耐力作用比)", false, true, false},
      {"安全率範囲(荷重抵抗比)", false, false, true},
      {"検討条件が入力された(1)入力されてない(2) すべり線指定ＳＷ", true, false, false},  // L51
      {"すべり開始点 X(m)", true, false, false},
      {"すべり角度 αパラメータ(度) :(0)Min,(1)Max,(2)Δ", true, false, false},
      {"水平外力 作用位置 X(m)", true, false, false},
      {"すべり方向, 下(1),上(2),上下(3)", true, false, false},
      {"すべり角の2次分割    行う(1), 行わない(2)", true, false, false},              // L57
      {"検討条件が入力(1)された(2)されていない, すべり線指定SW", false, true, true},  // L60
      {"すべり線ピッチ ΔL(m) :(0)開始点,(1)終了点", false, true, true},
      {"重量計算スイッチ　(1)全重量基本(2)水中重量基本", false, true, true},    // L67
      {"部分係数(H30 修正ﾌｪﾚﾆｳｽ・個別式)　CV、γR、γs、m", false, false, true},  // L75
      {"余白　上、下、右、左", false, true, true},
      {"用紙サイズ(mm)", false, true, true},
      {"表示範囲のXmin,Ymin", true, false, false},
      {"表示範囲のXmax,Yman", true, false, false},
      {"作図図面　安全率一覧、コンター図、ブロック塗りつぶし、カラーコンター図　(0)作図しない",
       false, true, true},
      {"ブロック塗りつぶし色", false, true, true},
      {"プリンタ、用紙サイズ、向き FALSE:縦 TRUE:横", false, true, true},
      {"表示スイッチ (0)しない(1)する", false, true, true},
      {"部分係数 (0)無効(1)有効、グリッド間隔(太線,細線)", false, true, true},
      {"部分安全係数", true, true, true},
      {"データエンド", true, true, true},
  };
  vrn::VrnContent c;
  for (const VrnForm form : {VrnForm::V3200, VrnForm::V3300, VrnForm::V3400}) {
    const auto lines = BuildVrnLines(form, VrnWriterKind::Bishop, c);
    for (const Row& r : rows) {
      const bool want = form == VrnForm::V3200   ? r.v3200
                        : form == VrnForm::V3300 ? r.v3300
                                                 : r.v3400;
      // Comparing with want checks absence as strictly as presence. The loops set no SCOPED_TRACE,
      // so the streamed form number and heading are what identify a failing pair.
      EXPECT_EQ(Has(lines, std::string("$   ") + r.comment), want)
          << static_cast<int>(form) << " " << r.comment;
    }
  }
}

TEST(VrnLayout, FixedLinesThatDependOnTheForm) {
  vrn::VrnContent c;
  const auto l3200 = BuildVrnLines(VrnForm::V3200, VrnWriterKind::Trial, c);
  const auto l3300 = BuildVrnLines(VrnForm::V3300, VrnWriterKind::Bishop, c);
  const auto l3400 = BuildVrnLines(VrnForm::V3400, VrnWriterKind::Bishop, c);
  EXPECT_EQ(l3200.front(), "3200   $バージョン番号");
  EXPECT_EQ(l3300.front(), "3300   $バージョン番号");
  EXPECT_EQ(l3400.front(), "3400   $バージョン番号");
  EXPECT_EQ(After(l3200, "最大安全率(耐力作用比)"), "10.000000");
  EXPECT_EQ(After(l3300, "安全率範囲(耐力作用比)"), "0.5000000,9999.000000");
  EXPECT_EQ(After(l3400, "安全率範囲(荷重抵抗比)"), "0.1000000,9999.000000");
  const std::string sizes =
      "文字サイズ(mm) 業務名､土質条件､スケール､安全率､最大最小率､上載荷重スケール､水平外力スケール";
  EXPECT_EQ(After(l3200, sizes),
            "3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,1.500000");
  // This line is looked up by its whole text, not through a heading, so the check says that it
  // exists but not in which group.
  EXPECT_TRUE(
      Has(l3200, "0.100000,0.000000,0.000000,0.000000,0.000000,0.000000,0.100000,-1.000000"));
  EXPECT_EQ(After(l3200, "業務名称の配置位置(m)"), "-20.000000,22.000000");
  EXPECT_EQ(After(l3400, "業務名称の配置位置(m)"), "-36.000000,23.000000");
  // A count of 0 is followed by its point comment and at once by the next comment.
  for (const auto* lines : {&l3200, &l3300, &l3400}) {
    for (const char* count : {"粘着力基準線　点数", "残留水位線　点数", "矢板受動土圧　データ数"}) {
      const auto at = std::find(lines->begin(), lines->end(), std::string("$   ") + count);
      // Stops the test before at[3] is read past the end, which also covers a heading that was not
      // found, since find then returns end().
      ASSERT_LT(at + 3, lines->end());
      EXPECT_EQ(at[1], "0");
      EXPECT_EQ(at[2].substr(0, 4), "$   ");
      EXPECT_EQ(at[3].substr(0, 4), "$   ");
    }
    EXPECT_EQ(lines->back(), "$   データエンド");
  }
}

// Two rules are pinned here. The writer kind picks the heading and code of the method line and
// decides whether the seismic coefficient is used. A value that is set prints in short form (0.15,
// 1.2), while an empty optional falls back to a fixed text with six decimals (0.000000, 1.000000).
TEST(VrnLayout, WriterKindLinesAndNumberForms) {
  vrn::VrnContent c;
  c.seismic_kh = 0.15;
  c.water_weight = 10.1;
  c.required_factor = 1.2;
  c.surcharge_xmin = -3;
  c.surcharge_q1 = 12.5;
  c.horizontal_h = 1e-15;  // a rounding residue
  const auto bishop = BuildVrnLines(VrnForm::V3400, VrnWriterKind::Bishop, c);
  const auto sliding = BuildVrnLines(VrnForm::V3400, VrnWriterKind::Sliding, c);
  EXPECT_EQ(After(bishop, "検討方法 修正ﾌｪﾚ(0) ﾁｪﾎﾞ法(1),ﾋﾞｼｮｯﾌﾟ法(2),直線すべり法(3)"), "2");
  EXPECT_EQ(
      After(sliding, "検討方法 (0)修正ﾌｪﾚﾆｳｽ,(2)ﾋﾞｼｮｯﾌﾟ法,(4)ﾋﾞｼｮｯﾌﾟ法-1/3.5,(5)直線すべり法"),
      "5");
  const std::string seismic = "水平震度  (常時なら0.000,ビショップなら常に0.000)";
  // Both outputs come from the same content with 0.15 set: Bishop ignores it and writes zero with
  // switch 1, sliding writes it with switch 0.
  EXPECT_EQ(After(bishop, seismic), "0.000000,1");
  EXPECT_EQ(After(sliding, seismic), "0.15,0");
  // Clearing the optional affects only contents built from here on. The lines in bishop were made
  // earlier, so the checks on them below still see the first set of values.
  c.seismic_kh.reset();
  EXPECT_EQ(After(BuildVrnLines(VrnForm::V3400, VrnWriterKind::Sliding, c), seismic), "0.000000,0");
  EXPECT_EQ(After(bishop, "上載荷重 Xmin(m) x 3"), "-3,0,0");
  EXPECT_EQ(After(bishop, "上載荷重 荷重１(t/m2) x 3"), "12.5,0,0");
  EXPECT_EQ(After(bishop, "水平外力,外力H(t/m) x 3"), "0,0,0");
  EXPECT_EQ(After(bishop, "許容安全率(耐力作用比)"), "1.2,0.1");
  // The blanks belong to the expected text: a positive weight has one in front and one behind. For
  // -1.5 below, the minus sign takes the place of the leading blank and the trailing one stays.
  EXPECT_EQ(After(bishop, "水重量"), " 10.1 ");
  c.water_weight = -1.5;
  c.required_factor.reset();
  const auto negative = BuildVrnLines(VrnForm::V3400, VrnWriterKind::Bishop, c);
  EXPECT_EQ(After(negative, "水重量"), "-1.5 ");
  EXPECT_EQ(After(negative, "許容安全率(耐力作用比)"), "1.000000,0.100000");
  // A zero must never show a minus sign, whether it is a true negative zero or a residue as large
  // as 9e-11.
  EXPECT_EQ(vrn::VrnNumber(-0.0), "0");
  EXPECT_EQ(vrn::VrnNumber(-9e-11), "0");
  EXPECT_EQ(vrn::VrnNumber(0.5), "0.5");
}

TEST(VrnLayout, FactorLinesPointsSegmentsAndBlocksByForm) {
  vrn::VrnContent c;
  c.factor_method = 1;
  c.factors[7] = 0.8;
  c.points.Add(1.5, -2);
  c.points.Add(3, 4);
  // Number -1 marks a dropped point. Its line is still written with its coordinates, as "-1,3,4",
  // so the points after it keep their places in the list.
  c.points.numbers[1] = -1;
  c.segments.Add(-1, 0, 0);
  // The position is the middle of the two extents: (10 + 8.5) / 2 = 9.25 and (-7 - 8) / 2 = -7.5.
  // The last three values are left empty to show that they come out as 0.000000 and not as blank
  // lines.
  vrn::VrnBlock b;
  b.number = 3;
  b.slot = 3;
  b.colour = -8355712;
  b.x = 9.25;
  b.y = -7.5;
  b.values = {22.6, 22.6, 12.5, std::nullopt, std::nullopt, std::nullopt};
  b.extent_x = {10, 8.5};
  b.extent_y = {-7, -8};
  b.closing = {3, 4, 0, 0};
  c.blocks.push_back(b);
  const auto l3200 = BuildVrnLines(VrnForm::V3200, VrnWriterKind::Trial, c);
  const auto l3400 = BuildVrnLines(VrnForm::V3400, VrnWriterKind::Bishop, c);
  for (const auto* lines : {&l3200, &l3400}) {
    const auto at = std::find(lines->begin(), lines->end(), "$   部分安全係数");
    // After the heading come the method at at[1] and then F0 to F31, so Fk stands at at[k + 2] and
    // the next heading must be at at[34].
    ASSERT_LT(at + 34, lines->end());
    EXPECT_EQ(at[1], "1");
    EXPECT_EQ(at[8], "1.000000");   // F6
    EXPECT_EQ(at[9], "0.8");        // F7
    EXPECT_EQ(at[33], "1.000000");  // F31
    EXPECT_EQ(at[34].substr(0, 4), "$   ");
    EXPECT_EQ(After(*lines, "小数点以下桁数"), "3,3,3,2,3,3,3,3");
    EXPECT_EQ(After(*lines, "点番号、Ｘ座標、Ｙ座標", 1), "0,1.5,-2");
    EXPECT_TRUE(Has(*lines, "-1,3,4"));
    EXPECT_EQ(After(*lines, "線分の種類、始点点番号、終点点番号"), "-1,0,0,1");
  }
  // Returns the n lines after the block heading without a bounds check, so n must not exceed what
  // is left. The callers ask for one line more than the record holds: the heading of the next
  // group then proves that the record ends there. For 3200 that line is also the last of the file.
  auto record = [](const std::vector<std::string>& lines, std::size_t n) {
    const auto at = std::find(lines.begin(), lines.end(), "$   地形構成ブロック");
    return std::vector<std::string>(at + 1, at + 1 + n);
  };
  // The 3200 record has 20 lines and alone carries the extents, "10,8.5" and "-7,-8", just before
  // the four closing numbers.
  EXPECT_EQ(record(l3200, 21),
            (std::vector<std::string>{"3",        "9.25,-7.5", "22.6",
                                      "22.6",     "12.5",      "0.000000",
                                      "0.000000", "0.000000",  "0.000000",
                                      "0.000000", "0.000000",  "0.000000",
                                      "-1",       "9.25,-7.5", "10,8.5",
                                      "-7,-8",    "3",         "4",
                                      "0",        "0",         "$   データエンド"}));
  // The 3400 record has 26 lines: it adds the pair "1,3" and the colour after the number, repeats
  // the position after a second -1, drops the extents and ends with an extra 1 after the closing
  // numbers.
  EXPECT_EQ(record(l3400, 27),
            (std::vector<std::string>{
                "3",         "1,3",      "-8355712",
                "9.25,-7.5", "22.6",     "22.6",
                "12.5",      "0.000000", "0.000000",
                "0.000000",  "0.000000", "-1",
                "0.000000",  "0.000000", "0.000000",
                "0.000000",  "0.000000", "0.000000",
                "0.000000",  "-1",       "9.25,-7.5",
                "3",         "4",        "0",
                "0",         "1",        "$   プリンタ、用紙サイズ、向き FALSE:縦 TRUE:横"}));
}

TEST(VrnLayout, FileIsCp932WithCrLfAfterEveryLine) {
  test_support::ScratchFolder folder("qw_vrn");
  const std::string path = (folder / "データ-Bishop-0.VRN").string();
  vrn::VrnContent c;
  c.title = "岸壁";
  ASSERT_TRUE(vrn::WriteVrnFile(path, VrnForm::V3300, VrnWriterKind::Bishop, c));
  const std::string bytes = test_support::ReadBytes(path);
  EXPECT_EQ(bytes.substr(0, 8), "3300   $");
  // "$   データエンド" in CP932 with CR LF, last.
  const std::string end = "$   \x83\x66\x81\x5B\x83\x5E\x83\x47\x83\x93\x83\x68\r\n";
  // Needed before the subtraction below: sizes are unsigned, so a shorter file would wrap to a
  // huge offset and substr would throw.
  ASSERT_GE(bytes.size(), end.size());
  EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
  const auto lines = BuildVrnLines(VrnForm::V3300, VrnWriterKind::Bishop, c);
  // Counting raw bytes is valid because the second byte of a CP932 character is never CR or LF.
  // Equality with the number of lines shows that the last line is terminated too and that no line
  // holds a break of its own.
  EXPECT_EQ(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')), lines.size());
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
            std::count(bytes.begin(), bytes.end(), '\r'));
  // A folder that does not exist: false, nothing written.
  EXPECT_FALSE(vrn::WriteVrnFile((folder / "none" / "a.VRN").string(), VrnForm::V3300,
                                 VrnWriterKind::Bishop, c));
}

TEST(VrnLayout, NameLengthCountsCp932Bytes) {
  // 255 bytes are accepted, 256 refused; a full-width character counts 2.
  EXPECT_FALSE(vrn::VrnNameTooLong(std::string(255, 'a')));
  EXPECT_TRUE(vrn::VrnNameTooLong(std::string(256, 'a')));
  // 253 + 2 = 255 passes, although 岸 takes three bytes in UTF-8 and would give 256. The next line
  // has 255 characters but 254 + 2 = 256 bytes, so a count of characters would wrongly accept it.
  EXPECT_FALSE(vrn::VrnNameTooLong(std::string(253, 'a') + "岸"));
  EXPECT_TRUE(vrn::VrnNameTooLong(std::string(254, 'a') + "岸"));
}

}  // namespace
