#include "checks_trials/trial_loop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "checks_trials/trial_settings.h"
#include "geometry/action_points.h"
#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "geometry/plane.h"
#include "model/verdict_codes.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace fs = std::filesystem;

namespace trials {

namespace {

constexpr double kUnset = 9999;
const plat::Rgb kPassColor = plat::MakeRgb(0, 0, 255);  // light blue, palette 9
const plat::Rgb kFailColor = plat::MakeRgb(255, 0, 0);  // light red, palette 12
const plat::Rgb kBlack = plat::MakeRgb(0, 0, 0);

// A code the engine does not write fails too.
bool Fails(int16_t code) {
  return model::VerdictFails(code) || code > model::kVerdictNegativeResistance;
}

bool CaseOn(const model::DesignModel& m, int c) { return m.CaseSelection[c / 4][c % 4] == 1; }

// A CSV row: every item followed by a comma, texts quoted as they are.
struct CsvRow {
  std::string line;
  void Text(const std::string& s) { line += "\"" + s + "\","; }
  void Number(double v) { line += vb::GeneralNumber(v) + ","; }
  void Integer(int v) { line += std::to_string(v) + ","; }
  void Empty(int count = 1) { line.append(static_cast<std::size_t>(count), ','); }
};

// A check's cell: its factor or ratio when it was judged by one (codes 0 and 1), "----"
// when it was not made for want of an action, and the failure with its reason when the
// resistance is zero or below; a code the engine does not write fails. Never a number
// that would read as met where the grid shows the check red or not made.
void CheckCell(CsvRow& row, int16_t code, double value) {
  if (code == model::kVerdictOk || code == model::kVerdictOut)
    row.Number(value);
  else if (model::VerdictNoAction(code))
    row.Text("----");
  else if (model::VerdictFailsByResistance(code))
    row.Text(model::ResistanceOutText(code));
  else
    row.Text("OUT");
}

bool IsRoomBlock(const model::BlockRecord& b) {
  return b.TypeCode == model::kBlockCaisson || b.TypeCode == model::kBlockCellular;
}

double& ReferenceX(model::BlockRecord& b) {
  switch (b.TypeCode) {
    case model::kBlockCaisson:
    case model::kBlockCellular:
      return b.Caisson.ReferenceX;
    case model::kBlockWave:
      return b.WaveBlock.ReferenceX;
    case model::kBlockL:
      return b.LBlock.ReferenceX;
    case model::kBlockShape:
      return b.ShapeBlock.ReferenceX;
    default:
      return b.Polygon.ReferenceX;
  }
}

// Whether an element of record r in `slot` is one the model has: a used slot of the kind's
// type, for a vertex move with a chosen vertex of the polygon.
bool ElementApplies(const model::DesignModel& m, const TrialElementRecord& r, int slot) {
  const model::BlockRecord& b = m.Blocks[slot];
  switch (r.Kinds[slot]) {
    case kBlockMove:
      return b.TypeCode != model::kBlockEmpty;
    case kMemberDeform:
      return IsRoomBlock(b) || b.TypeCode == model::kBlockL;
    case kVertexMove: {
      if (b.TypeCode != model::kBlockPolygon) return false;
      const int n = std::min<int>(b.Polygon.PointCount, static_cast<int>(b.Polygon.PointXs.size()));
      for (int k = 0; k < n; ++k)
        if (r.VertexFlags[slot][k] == 1) return true;
      return false;
    }
    default:
      return false;
  }
}

std::string PointLetter(int F) { return std::string(1, static_cast<char>('a' + F)); }

void Box(const std::string& text, const char* title = model::kApplicationTitle) {
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, title);
}

// The stop before step H of study point F for points that the blocks have left: the
// study point's own points (own_off) move with every step whatever [土圧作用点] says, so
// only moving the blocks they stood on (slots) helps; the others' (other_off) need
// [土圧作用点].
std::string PointsLeftBehindText(const model::DesignModel& m, int F, int H,
                                 const std::string& own_off, const std::string& other_off,
                                 const std::vector<int16_t>& slots) {
  const std::string point = "検討点 " + PointLetter(F);
  std::string text = geometry::kActionPointsOffBlocks + std::string("\r\n") + other_off + own_off +
                     "\r\n\r\n" + point + " の " + std::to_string(H + 1) +
                     " 回目の計算を行わずにトライアルを中止します。";
  if (!own_off.empty()) {
    std::string blocks;
    for (int16_t slot : slots)
      blocks += std::string(blocks.empty() ? "" : "、") + "ブロック" +
                static_cast<char>('A' + m.BlockNos[slot] % 26);
    text += "\r\n" + point + " の土圧作用点は、" + point + " のトライアルで常に移動します。";
    if (!blocks.empty())
      text += "\r\n[ブロック移動] で、作用点のあった" + blocks + " も移動させて下さい。";
  }
  if (!other_off.empty())
    text += std::string("\r\n") + (own_off.empty() ? "" : "他の検討点については、") +
            "[土圧作用点] で移動させる土圧作用点を設定して下さい。";
  return text;
}

}  // namespace

void RectanglesToPolygons(model::DesignModel& m) {
  for (int slot = 0; slot < kUsedSlots; ++slot) {
    model::BlockRecord& b = m.Blocks[slot];
    if (b.TypeCode != model::kBlockRectangle) continue;
    geometry::BuildBlockOutline(m, slot);  // the corners, whoever filled the record
    model::PolygonPart& p = b.Polygon;
    for (int j = 0; j < 4; ++j) {
      p.PointXs[j] = p.PointXs[10 + j] - p.ReferenceX;
      p.PointYs[j] = p.PointYs[10 + j] - p.ReferenceY;
    }
    p.PointCount = 4;
    b.TypeCode = model::kBlockPolygon;
  }
}

int RedistributeRoomWidths(int16_t n, double B, double t1, double t2, double tp, double* w) {
  if (n < 1 || n > 11) return 0;
  const int f = vb::CInt((B - t1 - t2 - tp * (n - 1)) * 10);
  if (f <= 0) return f;
  const int q = f / n;
  const int r = f - n * q;
  for (int k = 0; k < 10; ++k) w[k] = 0;
  for (int k = 0; k < n; ++k) w[k] = q / 10.0;
  if (n % 2 == 0) {
    int mid = n / 2;
    for (int k = 0; k < r / 2; ++k, ++mid) {
      w[mid] += 0.1;
      w[n - 1 - mid] += 0.1;
    }
    if (r % 2 == 1) {
      w[mid] += 0.05;
      w[n - 1 - mid] += 0.05;
    }
  } else {
    if (r % 2 == 1) w[(n - 1) / 2] += 0.1;
    int mid = (n - 1) / 2 + 1;
    for (int k = 0; k < r / 2; ++k, ++mid) {
      w[mid] += 0.1;
      w[n - 1 - mid] += 0.1;
    }
  }
  return f;
}

int16_t CheckVertexCoincide(int16_t n, const double* X, const double* Y, int16_t v) {
  for (int i = 0; i < n; ++i)
    if (i != v && std::fabs(X[i] - X[v]) < 0.0001 && std::fabs(Y[i] - Y[v]) < 0.0001) return 1;
  return 0;
}

int16_t CheckEdgeCrossing(int16_t n, const double* X, const double* Y) {
  for (int i = 2; i <= n - 2; ++i) {
    double x = 0, y = 0;
    if (geometry::funIntersect(X[0], Y[0], X[1], Y[1], X[i], Y[i], X[i + 1], Y[i + 1], x, y) == 0)
      return 1;
  }
  return 0;
}

StepResult TrialElementStep(model::DesignModel& m, const TrialElementRecord& record, double D) {
  StepResult result = StepResult::Moved;
  for (int j = 0; j < kUsedSlots; ++j) {
    if (!ElementApplies(m, record, j)) continue;
    model::BlockRecord& b = m.Blocks[j];
    switch (record.Kinds[j]) {
      case kVertexMove: {
        model::PolygonPart& p = b.Polygon;
        const int16_t n = std::min<int16_t>(p.PointCount, static_cast<int16_t>(p.PointXs.size()));
        for (int16_t k = 0; k < n; ++k) {
          if (record.VertexFlags[j][k] != 1 || p.PointXs[k] == kUnset || p.PointYs[k] == kUnset)
            continue;
          const double kept = p.PointXs[k];
          p.PointXs[k] += D;
          if (CheckVertexCoincide(n, p.PointXs.data(), p.PointYs.data(), k) == 1 ||
              CheckEdgeCrossing(n, p.PointXs.data(), p.PointYs.data()) == 1) {
            p.PointXs[k] = kept;
            result = StepResult::VertexError;
            break;
          }
        }
        break;
      }
      case kBlockMove:
        ReferenceX(b) += D;
        break;
      case kMemberDeform:
        if (IsRoomBlock(b)) {
          model::CaissonPart& c = b.Caisson;
          c.WidthDims[0] += D;
          if (RedistributeRoomWidths(c.CellsAcross, c.WidthDims[0], c.WidthDims[2], c.WidthDims[2],
                                     c.WidthDims[3], c.CellWidths.data()) <= 0 &&
              result == StepResult::Moved)
            result = StepResult::DeformationError;
        } else {
          model::LBlockPart& l = b.LBlock;
          l.DepthDims[0] += D;
          if (l.DepthDims[0] <= l.DepthDims[1] && result == StepResult::Moved)
            result = StepResult::DeformationError;
        }
        break;
      default:
        break;
    }
  }
  return result;
}

int16_t JudgeTrialStep(TrialSession& s, int16_t F, int16_t H, double D) {
  TrialGrid& g = s.Grid;
  const std::string count = "試行回数 " + std::to_string(H) + "回";
  const std::string pitch = "増分 " + vb::GeneralNumber(H * D) + "m";
  g[0][0].Text = g[0][1].Text = count;
  g[1][0].Text = g[1][1].Text = pitch;
  const TrialResultTable& t = s.Results;
  const int method = std::clamp<int>(t.Method, 0, 2);
  int16_t fail = 0;
  const int points = std::min<int>(t.PointCount, std::min(kUsedRecords, kTrialResultPoints));
  for (int c = 0; c < kTrialCases; ++c) {
    const TrialCaseResult& r = t.Cases[c];
    if (r.CaseNumber < 0) continue;
    for (int i = 0; i < points && i <= F; ++i) {
      if (s.Elements.Records[i].HasElements == 1)
        for (int k = 0; k < r.VariantCount && 2 * method + k < kTrialResultSlots; ++k) {
          const TrialSlotResult& v = r.Points[i][2 * method + k];
          if (Fails(v.SlidingCode) || Fails(v.OverturningCode)) fail = 1;
        }
      const TrialSlotResult& v = r.Points[i][2 * method];
      auto show = [&](TrialGridCell& cell, int16_t code, double value, bool counts) {
        if (code == 0)
          cell.Color = kPassColor;
        else if (Fails(code) && code <= 5) {
          cell.Color = kFailColor;
          if (counts) fail = 1;
        } else if (code == 2 || code == 3)
          cell.Color = kBlack;
        // No value formed: no action, or (a failure) no resistance.
        const bool formed = !model::VerdictNoAction(code) && code != model::kVerdictNoResistance;
        cell.Text = formed ? vb::Format(value, "0.000") : "--- ";
      };
      show(g[2 * i + 2][c + 2], v.SlidingCode, v.Sliding, true);
      show(g[2 * i + 3][c + 2], v.OverturningCode, v.Overturning, false);
    }
  }
  return fail;
}

std::vector<std::string> TrialCsvHeader(const model::DesignModel& m, const TrialCaseNames& names) {
  CsvRow a, b;
  a.Text("対象検討点");
  a.Text("試行回数");
  b.Empty(2);
  for (int c = 0; c < kTrialCases; ++c)
    if (CaseOn(m, c)) {
      a.Text(names[c]);
      a.Empty();
      b.Text("滑動");
      b.Text("転倒");
    }
  for (int slot = 0; slot < std::min<int>(m.BlockCount, kUsedSlots); ++slot) {
    const model::BlockRecord& blk = m.Blocks[slot];
    if (!IsRoomBlock(blk)) {
      a.Empty();
      b.Empty();
      continue;
    }
    const int n = std::clamp<int>(blk.Caisson.CellsAcross, 0, 11);
    a.Text(blk.Caisson.Name);
    a.Empty(n);  // n - 1 empty, then the empty one above the width
    for (int k = 0; k < n; ++k) b.Text(std::string(1, static_cast<char>('A' + k)) + "室");
    b.Text("幅");
  }
  const std::array<std::array<const char*, 3>, 2> groups = {{{"p1", "p2", "b"}, {"H", "q", "2b'"}}};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g == 1) {  // the separator between the bearing and the eccentric-load groups
      a.Empty();
      b.Empty();
    }
    for (int c = 0; c < kTrialCases; ++c)
      if (CaseOn(m, c)) {
        a.Text(names[c]);
        a.Empty(2);
        for (const char* head : groups[g]) b.Text(head);
      }
  }
  return {a.line, b.line};
}

std::string TrialCsvRow(const model::DesignModel& m, const TrialResultTable& t, int16_t F,
                        int16_t H) {
  CsvRow row;
  row.Text(PointLetter(F));
  row.Integer(H);
  const int slot = 2 * std::clamp<int>(t.Method, 0, 2);
  for (const TrialCaseResult& r : t.Cases)
    if (r.CaseNumber >= 0 && F < kTrialResultPoints) {
      const TrialSlotResult& v = r.Points[F][slot];
      CheckCell(row, v.SlidingCode, v.Sliding);
      CheckCell(row, v.OverturningCode, v.Overturning);
    }
  for (int s = 0; s < std::min<int>(m.BlockCount, kUsedSlots); ++s) {
    const model::BlockRecord& blk = m.Blocks[s];
    if (!IsRoomBlock(blk)) {
      row.Empty();
      continue;
    }
    const int n = std::clamp<int>(blk.Caisson.CellsAcross, 0, 11);
    for (int k = 0; k < n; ++k) row.Number(blk.Caisson.CellWidths[k]);
    row.Number(blk.Caisson.WidthDims[0]);
  }
  if (F != m.CheckPointCount - 1) return row.line;
  // A reaction the engine did not form (its P1 zero or below), and the eccentric load that
  // rests on it, are "----": their zeros and negative values are no results.
  auto cells = [&row](bool formed, std::initializer_list<double> values) {
    for (double v : values)
      if (formed)
        row.Number(v);
      else
        row.Text("----");
  };
  for (const TrialCaseResult& r : t.Cases)
    if (r.CaseNumber >= 0) cells(model::ReactionComputed(r.P1), {r.P1, r.P2, r.B});
  row.Empty();
  for (const TrialCaseResult& r : t.Cases)
    if (r.CaseNumber >= 0) {
      const TrialEccentricRow& e = r.Eccentric[0];
      cells(model::ReactionComputed(r.P1), {e.H, e.Q, e.B2});
    }
  return row.line;
}

fs::path TrialCsvPath(const model::DesignModel& m) {
  return fs::path(m.DataFileBase + "_SPTrial.CSV");
}

TrialRunEnd RunDimensionTrial(model::DesignModel& m, TrialSession& s, TrialHost& host) {
  // 1. Settings.
  int16_t A = 0;
  try {
    A = vb::CInt(vb::Val(host.CountText()));
  } catch (const std::exception&) {
    Box("試行回数には -32768 から 32767 までの整数を入力して下さい。", kTrialTitle);
    return TrialRunEnd::BadSettings;
  }
  const double D = vb::Val(host.PitchText());
  if (!std::isfinite(D)) {
    Box("ピッチ(m)には数値を入力して下さい。", kTrialTitle);
    return TrialRunEnd::BadSettings;
  }
  s.Settings = {A, D, static_cast<int16_t>(host.JudgeTicked() ? 1 : 0)};
  s.Results = TrialResultTable{};

  // 2. Elements: what the model has of each record; the study point's own action points
  // always move with it.
  const int points = std::clamp<int>(m.CheckPointCount, 0, kUsedRecords);
  bool any = false;
  for (int e = 0; e < kUsedRecords; ++e) {
    TrialElementRecord& r = s.Elements.Records[e];
    r.HasElements = 0;
    for (int j = 0; j < kUsedSlots; ++j) {
      if (r.Kinds[j] == kVertexMove) {
        bool flagged = false;
        for (int16_t f : r.VertexFlags[j]) flagged = flagged || f == 1;
        if (!flagged) r.Kinds[j] = kNoElement;
      }
      if (r.Kinds[j] != kNoElement && e < points && ElementApplies(m, r, j)) r.HasElements = 1;
    }
    if (r.HasElements == 1) {
      r.EarthPressureFlags[e] = 1;
      any = true;
    }
  }
  // 3.
  if (!any) {
    Box("トライアル要素が定義されていません。トライアルをキャンセルします。");
    return TrialRunEnd::NoElements;
  }
  // Points off the blocks before any step are asked about as the calculation asks; the
  // trial computes on them only when the user goes on.
  if (!geometry::AskActionPointsOffBlocks(m)) return TrialRunEnd::PointsOffBlocksRefused;
  // The engine runs replace the results of the program folder: what goes with them is said
  // and cleared before the first one.
  if (!host.BeginEngineRuns()) return TrialRunEnd::RunsRefused;
  // 4.
  SaveTrialSettings(s.Settings, s.Elements, m);
  const fs::path csv_path = TrialCsvPath(m);
  plat::TextWriter csv;
  if (!csv.Open(csv_path, plat::TextWriter::Mode::AtomicNoSync)) {
    Box("寸法トライアル結果ファイルを作成できませんでした。\r\n [" + csv_path.string() + "]",
        kTrialTitle);
    return TrialRunEnd::NoTable;
  }
  for (const std::string& line : TrialCsvHeader(m, s.CaseNames)) csv.WriteLine(line);
  host.Widen(true);
  host.Repaint();
  auto close_table = [&] {
    if (!csv.Commit())
      Box("寸法トライアル結果ファイルを保存できませんでした。\r\n [" + csv_path.string() + "]",
          kTrialTitle);
  };
  // The wall as this run found it. A run that stops gives it back, as a cancel would: the
  // next run, and the dialog's close, start from the wall the user had, not from a step
  // of a run that did not end (blocks and earth-pressure points are all a step changes).
  const auto wall_before = std::make_unique<std::array<model::BlockRecord, 21>>(m.Blocks);
  const auto points_before = std::make_unique<std::array<model::CheckPoint, 16>>(m.CheckPoints);
  // Every box of the run is said while the grid still shows the rows it is about, and
  // before the picture goes back to the wall the run began with.
  auto stop = [&](const std::string& text) {
    Box(text + "\r\n" + kWallGivenBack, kTrialTitle);
    m.Blocks = *wall_before;
    m.CheckPoints = *points_before;
    close_table();
    host.Widen(false);
    host.Repaint();
  };

  // 5. The action points on the blocks as the trial found them: a step whose earlier
  // steps have moved the blocks away from some of them is not computed.
  std::array<std::array<bool, 17>, kUsedRecords> on_blocks{};
  for (int i = 0; i < points; ++i) {
    const model::CheckPoint& c = m.CheckPoints[i];
    for (int j = 0; j < std::clamp<int>(c.ActionPointCount, 0, 17); ++j)
      on_blocks[i][j] = geometry::funOnBlockPoint(m, c.ActionPointXs[j], c.ActionPointYs[j]) != 0;
  }
  auto left_behind = [&](int i, int j) { return i < kUsedRecords && j < 17 && on_blocks[i][j]; };
  auto saved = std::make_unique<std::array<model::BlockRecord, 21>>();
  for (int16_t F = 0; F < points; ++F) {
    const TrialElementRecord& record = s.Elements.Records[F];
    if (record.HasElements != 1) continue;
    s.StudyPoint = F;
    host.ShowStudyPoint(F);
    host.Repaint();
    // The blocks the study point's own points stand on as its steps begin: those points
    // move with every step, so a block that stays behind leaves them.
    std::array<std::vector<int16_t>, 17> stood_on;
    {
      const model::CheckPoint& c = m.CheckPoints[F];
      for (int j = 0; j < std::clamp<int>(c.ActionPointCount, 0, 17); ++j)
        stood_on[j] = geometry::BlocksAtPoint(m, c.ActionPointXs[j], c.ActionPointYs[j]);
    }
    for (int16_t H = 0; H <= A; ++H) {
      // The points of the check points judged with this study point: its own, once its
      // steps have moved them, and the others', which only [土圧作用点] carries along.
      auto own = [&](int i, int j) { return i == F && H > 0 && left_behind(i, j); };
      auto other = [&](int i, int j) { return !own(i, j) && left_behind(i, j); };
      const std::string own_off = geometry::ActionPointsOffBlocks(m, F, F, own);
      const std::string other_off = geometry::ActionPointsOffBlocks(m, 0, F, other);
      if (!own_off.empty() || !other_off.empty()) {
        std::vector<int16_t> slots;  // the blocks the listed own points stood on
        const model::CheckPoint& c = m.CheckPoints[F];
        for (int j = 0; j < std::clamp<int>(c.ActionPointCount, 0, 17); ++j)
          if (own(F, j) &&
              geometry::funOnBlockPoint(m, c.ActionPointXs[j], c.ActionPointYs[j]) == 0)
            for (int16_t slot : stood_on[j])
              if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
        std::sort(slots.begin(), slots.end());
        stop(PointsLeftBehindText(m, F, H, own_off, other_off, slots));
        return TrialRunEnd::PointsLeftBehind;
      }
      if (host.RunEngine(m) != 0 || host.ReadResults(s.Results) != kTrialRead) {
        stop("検討点 " + PointLetter(F) + " の " + std::to_string(H + 1) +
             " 回目の計算を完了できませんでした。トライアルを中止します。");
        return TrialRunEnd::StepFailed;
      }
      csv.WriteLine(TrialCsvRow(m, s.Results, F, H));
      const int16_t fail = JudgeTrialStep(s, F, H, D);
      host.ShowGrid(s.Grid);
      if ((fail == 0 && s.Settings.Judge == 1) || H == A) break;
      *saved = m.Blocks;
      const StepResult step = TrialElementStep(m, record, D);
      if (step != StepResult::Moved) {
        Box(step == StepResult::VertexError ? "構成点移動でエラー" : "部材変形でエラー");
        m.Blocks = *saved;
        break;
      }
      for (int l = 0; l < points; ++l) {
        if (record.EarthPressureFlags[l] != 1) continue;
        model::CheckPoint& c = m.CheckPoints[l];
        for (int j = 0; j < std::clamp<int>(c.ActionPointCount, 0, 17); ++j)
          if (c.ActionPointXs[j] != kUnset) c.ActionPointXs[j] += D;
      }
      for (int slot = 0; slot < kUsedSlots; ++slot) {
        geometry::BuildBlockOutline(m, slot);
        geometry::SetBlockLabelPoint(m, static_cast<int16_t>(slot));
      }
      host.Repaint();
    }
  }
  // 6.
  close_table();
  plat::MsgBox("トライアル終了", plat::Buttons::OK, plat::Icon::None, kTrialTitle);
  host.Widen(false);
  return TrialRunEnd::Finished;
}

}  // namespace trials
