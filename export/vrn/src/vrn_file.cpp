/*
 * Turns a VrnContent into the text lines of a slope-stability data file and writes them, and
 * supplies the boxes for a name that is too long or a failed write. BuildVrnLines runs through the
 * sections in one fixed order and collects them in a Lines buffer that knows the form. The form
 * decides which groups and block lines appear; the writer kind affects only the method and seismic
 * entries near the top. Optional values that are empty are replaced by fixed texts instead of
 * being skipped, so they never shift the lines after them.
 */
#include "export_vrn/vrn_file.h"

#include <cmath>

#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace vrn {

namespace {

// Texts for values that were not given. A given zero goes through VrnNumber and reads "0", so the
// two remain distinguishable in the file.
constexpr const char* kOneFixed = "1.000000";
constexpr const char* kZeroFixed = "0.000000";

std::string Int(int value) { return std::to_string(value); }

// Joins with commas, without blanks: three zeros give "0,0,0". The separator hangs on s being
// non-empty, so each number must yield at least one character.
std::string Reals(std::initializer_list<double> values) {
  std::string s;
  for (double v : values) {
    if (!s.empty()) s += ',';
    s += VrnNumber(v);
  }
  return s;
}

std::string Ints(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) {
    if (!s.empty()) s += ',';
    s += Int(v);
  }
  return s;
}

std::string Value(const VrnValue& v) { return v ? VrnNumber(*v) : std::string(kZeroFixed); }

// Collects the output and answers which form is being written. V3300Up means "not 3200", so a
// newly added form would count as 3300 or later until these tests are revised.
class Lines {
 public:
  explicit Lines(VrnForm form) : form_(form) {}
  bool V3200() const { return form_ == VrnForm::V3200; }
  bool V3300Up() const { return form_ != VrnForm::V3200; }
  bool V3400() const { return form_ == VrnForm::V3400; }
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  // A comment line "$   <text>" followed by its value lines.
  void Group(const char* comment, std::initializer_list<std::string> values = {}) {
    // Without values the caption stands alone, as for the bend points of a line that has 0 points.
    lines_.push_back(std::string("$   ") + comment);
    for (const std::string& v : values) lines_.push_back(v);
  }
  // Moves the lines out and leaves the buffer unusable for further output, so it belongs at the
  // very end.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  VrnForm form_;
  std::vector<std::string> lines_;
};

// Writes one ground block, one K entry per line. By the K numbers that makes 20 lines in form
// 3200, 24 in 3300 and 26 in 3400, so a line added or dropped for one form shifts everything after
// it.
void AddBlock(Lines& out, const VrnBlock& b) {
  out.Add(Int(b.number));                                // K1
  if (out.V3300Up()) out.Add(Ints({1, b.slot}));         // K2
  if (out.V3300Up()) out.Add(std::to_string(b.colour));  // K3
  out.Add(Reals({b.x, b.y}));                            // K4
  for (const VrnValue& v : b.values) out.Add(Value(v));  // K5-K10
  if (out.V3400()) out.Add(kZeroFixed);                  // K11
  if (out.V3400()) out.Add("-1");                        // K12
  for (int k = 0; k < 4; ++k) out.Add(kZeroFixed);       // K13-K16
  if (out.V3300Up())
    for (int k = 0; k < 3; ++k) out.Add(kZeroFixed);                // K17-K19
  out.Add("-1");                                                    // K20
  // The anchor point of K4 is written a second time.
  out.Add(Reals({b.x, b.y}));                                       // K21
  // Only form 3200 carries the extents; the Bishop rows, written as 3300 or 3400, can therefore
  // leave them empty.
  if (out.V3200()) out.Add(Reals({b.extent_x[0], b.extent_x[1]}));  // K22
  if (out.V3200()) out.Add(Reals({b.extent_y[0], b.extent_y[1]}));  // K23
  for (int16_t v : b.closing) out.Add(Int(v));                      // K24-K27
  if (out.V3300Up()) out.Add("1");                                  // K28
}

}  // namespace

std::string VrnNumber(double value) {
  if (std::fabs(value) < 1e-10) return "0";
  return vb::GeneralNumber(value);
}

// Expects points already merged and segments already renumbered; it copies both lists as they are
// and checks nothing.
std::vector<std::string> BuildVrnLines(VrnForm form, VrnWriterKind kind, const VrnContent& c) {
  Lines out(form);
  const bool sliding = kind == VrnWriterKind::Sliding;
  // The enumerator's own integer value is printed as the version number, so renumbering VrnForm
  // would alter the file.
  out.Add(Int(static_cast<int>(form)) + "   $バージョン番号");  // L1
  out.Group("検討条件", {"1"});
  // One empty string gives a blank value line, unlike an omitted list, which gives none.
  out.Group("データファイル(ファイルのみ)", {""});
  out.Group("計算した   年/月/日", {Ints({c.date[0], c.date[1], c.date[2]})});
  out.Group("計算した   時/分/秒", {Ints({c.time[0], c.time[1], c.time[2]})});
  out.Group("業務名称", {c.title});
  if (sliding)
    out.Group("検討方法 (0)修正ﾌｪﾚﾆｳｽ,(2)ﾋﾞｼｮｯﾌﾟ法,(4)ﾋﾞｼｮｯﾌﾟ法-1/3.5,(5)直線すべり法", {"5"});
  else
    out.Group("検討方法 修正ﾌｪﾚ(0) ﾁｪﾎﾞ法(1),ﾋﾞｼｮｯﾌﾟ法(2),直線すべり法(3)", {"2"});
  std::string seismic = "0.000000,1";
  // Sliding writes the coefficient with switch 0, so a given zero reads "0,0" and a missing one
  // "0.000000,0". Bishop keeps zero with switch 1, as the caption demands.
  if (sliding) seismic = c.seismic_kh ? VrnNumber(*c.seismic_kh) + ",0" : "0.000000,0";
  out.Group("水平震度  (常時なら0.000,ビショップなら常に0.000)", {seismic});
  out.Group("上載荷重 Xmin(m) x 3", {Reals({c.surcharge_xmin, 0, 0})});
  out.Group("上載荷重 Xmax(m) x 3", {Reals({c.surcharge_xmax, 0, 0})});
  out.Group("上載荷重 荷重１(t/m2) x 3", {Reals({c.surcharge_q1, 0, 0})});
  out.Group("上載荷重 荷重２(t/m2) x 3", {Reals({c.surcharge_q2, 0, 0})});
  // The horizontal force sits in the third of three places, the surcharge in the first. Form 3200
  // has no X line here, only a fixed zero in its straight-line section.
  if (out.V3300Up()) out.Group("水平外力 X(m) x 3", {Reals({0, 0, c.horizontal_x})});
  out.Group("水平外力,作用位置Y(m) x 3", {Reals({0, 0, c.horizontal_y})});
  out.Group("水平外力,外力H(t/m) x 3", {Reals({0, 0, c.horizontal_h})});
  out.Group("粘着力基準高(0)線(1)", {"0"});
  out.Group("粘着力基準高(m)", {kZeroFixed});
  out.Group("粘着力基準線　点数", {"0"});
  out.Group("粘着力基準線　折れ点");
  // Form 3200 takes a single upper limit, the later forms a lower and an upper one, with a
  // different lower limit in 3400.
  if (form == VrnForm::V3200)
    out.Group("最大安全率(耐力作用比)", {"10.000000"});
  else if (form == VrnForm::V3300)
    out.Group("安全率範囲(耐力作用比)", {"0.5000000,9999.000000"});
  else
    out.Group("安全率範囲(荷重抵抗比)", {"0.1000000,9999.000000"});
  out.Group("砂杭の計算タイプスイッチ", {"0"});
  out.Group("安全率(耐力作用比)一覧表 0:安全率(耐力作用比) 1:安全率(耐力作用比)＋半径", {"0"});
  out.Group("許容安全率(耐力作用比)",
            {c.required_factor ? Reals({*c.required_factor, 0.1}) : "1.000000,0.100000"});
  out.Group("起動力 0:全重量 1:有効重量,丸めスイッチ 0:規則A 1:規則B",
            {Ints({1, c.rounding_rule})});
  out.Group("残留水位線　点数", {"0"});
  out.Group("残留水位線　折れ点");
  // The printed form of a number: a blank before a non-negative value, one after.
  std::string water = VrnNumber(c.water_weight);
  if (water.front() != '-') water.insert(water.begin(), ' ');
  water.push_back(' ');
  out.Group("水重量", {water});
  // This section is marked as not entered (2), and everything up to its weight switch is fixed
  // text that takes nothing from c.
  out.Group("検討条件-修正フェレニウス法、チェボタリオフ法");
  out.Group("検討条件が入力された(1)入力されてない(2)", {"2"});
  out.Group("円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ", {"0.000000,0.000000,1.000000"});
  out.Group("円弧中心 Yパラメータ(m) :同上", {"0.000000,0.000000,1.000000"});
  out.Group("円弧半径 Rパラメータ(m) :同上", {"1.000000,100.000000,1.000000"});
  out.Group("1次格子; 拡張あり(1), 拡張なし(2)", {"2"});
  out.Group("N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)", {"1"});
  out.Group("すべり方向 自動(1), 左→右(2), 右→左(3)", {"1"});
  out.Group("通過点スイッチ　指定しない(0)する(1)", {"0,0.000000,0.000000"});
  out.Group("計算式スイッチ　一般式(1)個別式(2)", {"2"});
  out.Group("重量計算スイッチ　全重量基本(1)水中重量基本(2)", {"1"});
  out.Group("検討条件-ビショップ法");
  out.Group("検討条件が入力された(1)入力されてない(2)", {Int(c.bishop_given)});
  out.Group("円弧中心 Xパラメータ(m) :(0)Min,(1)Max,(2)Δ",
            {Reals({c.centre_x[0], c.centre_x[1], c.centre_x[2]})});
  out.Group("円弧中心 Yパラメータ(m) :同上",
            {Reals({c.centre_y[0], c.centre_y[1], c.centre_y[2]})});
  out.Group("円弧半径 Rパラメータ(m) :同上", {"1.000000,100.000000,1.000000"});
  out.Group("1次格子; 拡張あり(1), 拡張なし(2)", {"2"});
  out.Group("N次格子    発生しない(1), 2次格子(2), 3次格子(3), 4次格子(4)", {"1"});
  out.Group("すべり方向 自動(1), 左→右(2), 右→左(3)", {Int(c.direction)});
  // Switch and point share one line but differ in type, so an integer text is joined to Reals by
  // hand: switch 1 at (0, 0) gives "1,0,0".
  out.Group("通過点スイッチ　指定しない(0)する(1)",
            {Int(c.pass_switch) + "," + Reals({c.pass_x, c.pass_y})});
  out.Group("計算式スイッチ　一般式(1)個別式(2)", {Int(c.formula)});
  out.Group("重量計算スイッチ　全重量基本(1)水中重量基本(2)", {"2"});
  out.Group("検討条件-直線すべり法");
  // Form 3200 marks the straight-line section as not entered and fills it with constants; the
  // later forms have other groups here and take the line data from c.
  if (out.V3200()) {
    out.Group("検討条件が入力された(1)入力されてない(2) すべり線指定ＳＷ", {"2,0"});
    out.Group("すべり開始点 X(m)", {"0.000000,0.000000,0.000000,0.000000"});
    out.Group("すべり開始点 Y(m)", {"0.000000,0.000000,0.000000,0.000000"});
    out.Group("すべり角度 αパラメータ(度) :(0)Min,(1)Max,(2)Δ", {"1.000000,90.000000,1.000000"});
    out.Group("水平外力 作用位置 X(m)", {kZeroFixed});
    out.Group("すべり方向, 下(1),上(2),上下(3)", {"2"});
    out.Group("すべり角の2次分割    行う(1), 行わない(2)", {"1"});
    out.Group("計算式スイッチ　一般式(1)個別式(2)", {"2"});
    out.Group("重量計算スイッチ　全重量基本(1)水中重量基本(2)", {"2"});
  } else {
    out.Group("検討条件が入力(1)された(2)されていない, すべり線指定SW",
              {Ints({c.line_given[0], c.line_given[1]})});
    out.Group("1点固定　(0)しない,(1)する :(0)開始点,(1)終了点",
              {Ints({c.line_fixed[0], c.line_fixed[1]})});
    out.Group("すべり開始(終了)点 X(m)",
              {Reals({c.line_x[0], c.line_x[1], c.line_x[2], c.line_x[3]})});
    out.Group("すべり開始(終了)点 Y(m)",
              {Reals({c.line_y[0], c.line_y[1], c.line_y[2], c.line_y[3]})});
    out.Group("すべり線ピッチ ΔL(m) :(0)開始点,(1)終了点", {"1,1"});
    // The numbering is reversed against form 3200: here 1 means no second division, there it means
    // to carry it out.
    out.Group("2次分割    (1)行わない, (2)行う", {"1"});
    out.Group("計算式スイッチ　(1)一般式(2)個別式", {Int(c.line_formula)});
    out.Group("重量計算スイッチ　(1)全重量基本(2)水中重量基本", {"2"});
  }
  out.Group("矢板の計算方法 無視(0)不切り(1)受動土圧(2)せん断耐力(3)", {"0"});
  out.Group("矢板位置Ｘ座標値,矢板天端高,矢板根入れ高", {"0.000000,0.000000,0.000000"});
  out.Group("矢板受動土圧　データ数", {"0"});
  out.Group("矢板受動土圧　変化高さ、土圧強度、土圧強度配置位置、作図スイッチ");
  out.Group("矢板　せん断許容応力度,断面積", {"0.000000,0.000000"});
  out.Group("矢板　Dummy、ｌｍ１", {"0,0.000000"});
  out.Group("部分安全係数", {Int(c.factor_method)});
  // The factors have no captions of their own and are told apart by position alone, so every slot
  // is written, an empty one as 1.000000.
  for (const VrnValue& f : c.factors) out.Add(f ? VrnNumber(*f) : std::string(kOneFixed));
  if (out.V3400()) out.Group("部分係数(H30 修正ﾌｪﾚﾆｳｽ・個別式)　CV、γR、γs、m", {"0"});
  out.Group("作図条件");
  out.Group("用紙   (1)A4横、(2)B4横、(3)A3横", {"3"});
  if (out.V3300Up()) {
    out.Group("余白　上、下、右、左", {"20,17,20,20"});
    out.Group("用紙サイズ(mm)", {"240,370"});
  }
  out.Group("作図スケール分母", {"200.000000"});
  constexpr const char* kTextSizes =
      "文字サイズ(mm) 業務名､土質条件､スケール､安全率､最大最小率､上載荷重スケール､水平外力スケール";
  // Both variants hold sixteen numbers on two lines and differ in the eighth, tenth and fifteenth.
  if (out.V3200())
    out.Group(kTextSizes,
              {"3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,1.500000",
               "0.100000,0.000000,0.000000,0.000000,0.000000,0.000000,0.100000,-1.000000"});
  else
    out.Group(kTextSizes,
              {"3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,0.000000",
               "0.100000,2.500000,0.000000,0.000000,0.000000,0.000000,1.000000,-1.000000"});
  out.Group("枠中心の配置位置(m)", {"0.000000,0.000000"});
  if (out.V3200()) {
    out.Group("表示範囲のXmin,Ymin", {"0.000000,0.000000"});
    out.Group("表示範囲のXmax,Yman", {"0.000000,0.000000"});
  } else {
    out.Group(
        "作図図面　安全率一覧、コンター図、ブロック塗りつぶし、カラーコンター図　(0)作図しない",
        {"1,0,1,1"});
  }
  out.Group("業務名称を作図 (1)する、(-1)しない", {"1"});
  out.Group("業務名称の配置位置(m)",
            {out.V3200() ? "-20.000000,22.000000" : "-36.000000,23.000000"});
  out.Group("上載荷重の作図方法", {"1,1,1", "1,1,1"});
  out.Group("上載荷重の配置位置(m)", {"0.000000,0.000000,0.000000,0.000000,0.000000,0.000000",
                                      "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"});
  out.Group("水平外力の作図方法", {"1,1,1"});
  out.Group("水平外力の配置位置(m)", {"0.000000,0.000000,0.000000,0.000000,0.000000,0.000000"});
  out.Group("円弧次別作図スイッチ", {"1,-1,-1,-1"});
  // Only the fourth digit depends on the factor method: 2 under method 1, otherwise 0.
  out.Group("小数点以下桁数", {c.factor_method == 1 ? "3,3,3,2,3,3,3,3" : "3,3,3,0,3,3,3,3"});
  out.Group("Ｃ、φ作図スイッチ", {"1"});
  out.Group("地形構成座標");
  out.Group("点番号、Ｘ座標、Ｙ座標");
  // Every entry is written, also those numbered -1. If entry 7 was merged into 3, its line starts
  // with -1 and the segments name 3 instead.
  for (int k = 0; k < c.points.count; ++k)
    out.Add(Int(c.points.numbers[k]) + "," + Reals({c.points.xs[k], c.points.ys[k]}));
  out.Group("地形構成線分");
  out.Group("線分の種類、始点点番号、終点点番号");
  // Segments whose ends were joined are kept too, with kind -1; the closing 1 is the same for all.
  for (int k = 0; k < c.segments.count; ++k)
    out.Add(Ints({c.segments.kinds[k], c.segments.starts[k], c.segments.ends[k], 1}));
  if (out.V3300Up()) out.Group("ブロック塗りつぶし色", {"-2968436,-5383962,-4144960,-989556"});
  out.Group("地形構成ブロック");
  // No block count is written; the blocks simply follow one another in list order until the next
  // caption.
  for (const VrnBlock& b : c.blocks) AddBlock(out, b);
  if (out.V3300Up()) {
    out.Group("プリンタ、用紙サイズ、向き FALSE:縦 TRUE:横", {",A3,True"});
    out.Group("表示スイッチ (0)しない(1)する", {"1,1,1,1,1,1,1,1,0,1,0,0,0,0,1,1,0,1"});
    out.Group("部分係数 (0)無効(1)有効、グリッド間隔(太線,細線)", {"1,0,10"});
  }
  out.Group("データエンド");
  return out.Take();
}

// The text is complete before the path is touched. The result of the write is passed back without
// a box, so reporting a failure is left to the caller.
bool WriteVrnFile(const std::string& path, VrnForm form, VrnWriterKind kind,
                  const VrnContent& content) {
  return plat::WriteAllLines(path, BuildVrnLines(form, kind, content),
                             plat::TextWriter::Mode::AtomicNoSync);
}

// The limit counts CP932 bytes of the whole path, where a kanji takes two: 100 kanji and 55 ASCII
// characters make exactly 255 and still pass, one more character is too many.
bool VrnNameTooLong(std::string_view path) { return plat::Cp932Length(path) > 255; }

std::string VrnNameTooLongMessage() {
  return "ファイル名(フォルダ名含む)が255文字を超えます。\r\n"
         "フォルダ階層が深いことが原因として考えられます。\r\n"
         "\r\n"
         "ファイル名として、データ名に検討状態の文字列を付加しますので、\r\n"
         "フォルダ階層は深くならない様にして下さい。";
}

void ShowVrnNameTooLong() { plat::MsgBox(VrnNameTooLongMessage(), plat::Buttons::OK); }

// Shows the full path, so the user can tell which file of a series failed.
void ShowVrnWriteFailure(const std::string& path) {
  plat::MsgBox("ファイルを作成できませんでした。\r\n [" + path + "]\r\n\r\n" +
                   "ファイル名およびファイルの保存場所を確認して下さい。",
               plat::Buttons::OK, plat::Icon::Exclamation);
}

}  // namespace vrn
