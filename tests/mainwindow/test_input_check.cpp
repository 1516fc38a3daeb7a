// The input check before a run: every check's title, text, buttons, icon and default
// button, the box order, one box per check or per pair or per situation, the two repairs
// and the warning chain. Each case starts from a small clean model built in code: one
// rectangular block from (0, -10) to (10, 0) and one check point at its rear bottom
// corner, with earth-pressure action points on the block's rear face.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "mainwindow/input_check.h"
#include "model/design_model.h"
#include "platform/message.h"

namespace mwtest {

using plat::Answer;
using plat::Buttons;
using plat::Icon;

// A model the check passes without a box: one block, one related check point on its
// vertex, action points on its vertices, the persistent L.W.L. case selected.
void BuildCleanModel(model::DesignModel& m) {
  geometry::RegisterGeometryWithModel();
  model::InitAllData(m);
  m.SeismicCoefficients[1] = 0.2;
  m.TideLevels = {0.0, 1.5, 0, 0, 0};
  m.TideLevelNames = {"L.W.L.", "H.W.L.", "任意潮位A", "任意潮位B", ""};
  // Rows of CaseSelection are tide levels and columns are situations: 0 persistent, 1 seismic, 2
  // backwash, 3 tsunami. Setting [0][0] after the clearing loop leaves the persistent L.W.L. case
  // as the only one selected, which is also what lets the warnings run in the tests that expect
  // them.
  for (auto& row : m.CaseSelection) row.fill(0);
  m.CaseSelection[0][0] = 1;
  // 2 leaves the situation switched off. The cases that need an earthquake or backwash check set
  // the switch to 1 themselves.
  m.SeismicCaseOn = 2;
  m.BackwashCaseOn = 2;
  auto& b = m.Blocks[0];
  b.TypeCode = model::kBlockRectangle;
  b.Polygon.ReferenceX = 0;
  b.Polygon.ReferenceY = -10;
  // For a rectangle these are the width and height from the reference point, not coordinates: 0 +
  // 10 = 10 and -10 + 10 = 0 give the opposite corner (10, 0).
  b.Polygon.PointXs[0] = 10;
  b.Polygon.PointYs[0] = 10;
  m.BlockCount = 1;
  m.BlockNos[0] = 0;
  // Runs only after type, reference point and size are set, because the vertices that check points
  // and action points are compared with come from the outline. A test that copies Blocks[0] into
  // another slot takes this finished outline along.
  model::RunBlockOutlineBuilder(m, 0);
  m.CheckPointCount = 1;
  auto& c = m.CheckPoints[0];
  // State 0 marks a slot in use; tests free a slot by setting it to -1.
  c.State = 0;
  c.X = 10;
  c.Y = -10;
  c.Friction = 0.6;
  c.RelatedBlockCount = 1;
  // RelatedBlocks is indexed by block slot and the value 1 marks the relation, so this ties the
  // check point to Blocks[0].
  c.RelatedBlocks[0] = 1;
  // Two action points, from the top of the rear face down to its foot. Both have X = 10, so the
  // face is vertical and check 19 has no inclination to ask about.
  c.ActionPointCount = 2;
  c.ActionPointXs[0] = 10;
  c.ActionPointYs[0] = 0;
  c.ActionPointXs[1] = 10;
  c.ActionPointYs[1] = -10;
}

namespace {

// One expected message box. The defaults describe a plain error: a single OK button, the Critical
// icon and the first button as default. In a Yes/No box default_button 0 is Yes and 1 is No.
struct Box {
  std::string title;
  std::string text;
  Buttons buttons = Buttons::OK;
  Icon icon = Icon::Critical;
  int default_button = 0;
};

// Fills title and text only, so buttons, icon and default button keep the defaults of Box.
Box Error(std::string title, std::string text) { return {std::move(title), std::move(text)}; }

// The question that the warnings put in their text. It is joined to each expected text, so a
// change of wording is made in one place.
const std::string Q = "このまま処理を続けますか？";

// One row of the table: change is applied to a fresh clean model, boxes are the expected messages
// in order of appearance, and result is the expected return value, 0 to go on with the run and 1
// to stop. A box with buttons other than OK takes the next entry of answers, so a row needs one
// answer for each such box.
struct Case {
  const char* name;
  std::function<void(model::DesignModel&)> change;
  std::vector<Box> boxes;
  std::vector<Answer> answers;  // for the questions, in order
  int16_t result;
};

// Copies slot 0 whole, with its friction, related blocks and action points, and then moves only
// the check point itself. Changes to slot 0 that the copy should share must therefore be made
// before the call. The count only grows: setting slot 3 gives a count of 4, so slots 1 and 2 have
// to be filled as well.
void SetCheckPoint(model::DesignModel& m, int i, double x, double y) {
  auto& c = m.CheckPoints[i];
  c = m.CheckPoints[0];
  c.X = x;
  c.Y = y;
  m.CheckPointCount = static_cast<int16_t>(std::max<int>(m.CheckPointCount, i + 1));
}

// Writes only the rows given, from row 0 on; later rows keep what BuildCleanModel left in them.
void Surcharges(model::DesignModel& m, std::vector<std::pair<double, double>> rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    m.SurchargeXmins[r] = rows[r].first;
    m.SurchargeXmaxs[r] = rows[r].second;
  }
}

// Deselects every case. With no case selected the warnings are not asked, so a test can move
// points off the block's vertices and still see only the box it is about. Tests that need certain
// cases call this first and select them afterwards.
void NoCases(model::DesignModel& m) {
  for (auto& row : m.CaseSelection) row.fill(0);
}

// The anchor through the block's base at X = x (vertical, from the top of the wall).
void VerticalAnchor(model::DesignModel& m, double x) {
  // With a vertical anchor the crossing with the base has the same X as the anchor, so x from 0 to
  // 10 places it within the base. AnchorUplift is set to 1, meaning considered, which is what
  // check 31 looks at; tests wanting another angle or no uplift must change the fields after this
  // call.
  m.AnchorCheckOn = 1;
  m.AnchorAngle = 90;
  m.AnchorX = x;
  m.AnchorY = 0;
  m.AnchorUplift = 1;
}

const std::string kSurchargeTitle = "設計条件－上載荷重";
const std::string kOverlap =
    "上載荷重の作用範囲がオーバーラップして設定されています。\r\nオーバーラップしないように設定して"
    "下さい。";
const std::string kOrder = "上載荷重の設定順が逆になっています。\r\n海側から順番に設定して下さい。";
const std::string kAnchorTitle = "設計条件：アンカー";

// The table behind the parameterised test. An error does not end the error checks: rows that fail
// several expect all the boxes one after the other and a single result of 1. The order of the
// boxes in a row is therefore part of what is tested.
std::vector<Case> Cases() {
  return {
      {"clean model", [](model::DesignModel&) {}, {}, {}, 0},
      {"check 1: entered bottom width 0.0001",
       [](model::DesignModel& m) {
         m.ReactionWidthMode = 1;
         // 0.0001 itself still counts as 0 here, and so it does for the friction coefficient of
         // check 6. Check 29 draws the line differently and takes 0.0001 as set.
         m.ReactionWidth = 0.0001;
       },
       {Error("設計条件－支持力",
              "反力計算時の底面幅が0.0に設定されています。値を確認して下さい。")},
       {},
       1},
      {"check 2: pitch of the L.W.L. to H.W.L. study 0",
       [](model::DesignModel& m) {
         m.TideTrialOn = 1;
         m.TideTrialPitch = 0;
       },
       {Error(
           "設計条件－その他",
           "L.W.L.からH.W.L.まで検討する際のピッチが0.0に設定されています。値を確認して下さい。")},
       {},
       1},
      {"check 3: k' entered as 0 with an earthquake case",
       [](model::DesignModel& m) {
         m.SeismicCaseOn = 1;
         m.ApparentSeismicMethod = 1;
         // Replaces the 0.2 of the clean model by a value just below 0.0001, which counts as 0
         // although it is not exactly 0.
         m.SeismicCoefficients[1] = 0.00009;
       },
       {Error("設計条件－基本",
              "見かけの震度 k' 入力値が0.0に設定されています。値を確認して下さい。")},
       {},
       1},
      {"check 3 passes with a proposal formula",
       [](model::DesignModel& m) {
         m.SeismicCaseOn = 1;
         m.ApparentSeismicMethod = 2;
         // The same missing k' as in the case before, but with method 2 the entered value is not
         // needed, so even an exact 0 passes.
         m.SeismicCoefficients[1] = 0;
       },
       {},
       {},
       0},
      {"checks 4 to 6: one box each listing the used check points, the free slot skipped",
       [](model::DesignModel& m) {
         SetCheckPoint(m, 1, 10, -10);
         SetCheckPoint(m, 2, 10, -10);
         SetCheckPoint(m, 3, 10, -10);
         // Slot c is freed but gets the same missing data as b and d in the loop below. Its
         // absence from the three lists shows that free slots are skipped.
         m.CheckPoints[2].State = -1;
         for (int i : {1, 2, 3}) {
           m.CheckPoints[i].RelatedBlockCount = 0;
           // One action point is treated as none set, since a face needs at least two points to
           // span it.
           m.CheckPoints[i].ActionPointCount = 1;
           m.CheckPoints[i].Friction = 0.0001;
         }
       },
       {Error("検討点：関連ブロック",
              "以下の検討点に対して「関連ブロック」が未設定です。\r\n  b点  "
              "d点\r\n[検討点]-[関連ブロック]の設定を行ってください。"),
        Error("検討点：土圧作用点",
              "以下の検討点に対して「土圧作用点」が未設定です。\r\n  b点  "
              "d点\r\n[検討点]-[土圧作用点]の設定を行ってください。"),
        Error("検討点：摩擦係数",
              "以下の検討点に対して「μ:摩擦係数」が未設定です。\r\n  b点  "
              "d点\r\n[検討点]-[摩擦係数]の設定を行ってください。")},
       {},
       1},
      {"check 4 with section numbers",
       [](model::DesignModel& m) {
         // Notation 1 names check points by section number counted from 1, so slot 1 appears as
         // Sec.2 instead of b点.
         m.CheckPointNotation = 1;
         SetCheckPoint(m, 1, 10, -10);
         m.CheckPoints[1].RelatedBlockCount = 0;
       },
       {Error("検討点：関連ブロック",
              "以下の検討点に対して「関連ブロック」が未設定です。\r\n  "
              "Sec.2\r\n[検討点]-[関連ブロック]の設定を行ってください。")},
       {},
       1},
      {"check 7: a free slot higher than the one before it, one box for two pairs",
       [](model::DesignModel& m) {
         SetCheckPoint(m, 1, 10, -10);
         SetCheckPoint(m, 2, 10, -10);
         SetCheckPoint(m, 3, 10, -10);
         m.CheckPoints[1].State = -1;
         // Slot 1 at -5 lies 5 above slot 0 at -10, and its free state does not exempt it from
         // this check. It is the first of the two rising pairs.
         m.CheckPoints[1].Y = -5;
         // The second rising pair: -9.9998 is 0.0002 above slot 2, over the tolerance of 0.0001.
         // The point is also 0.0002 off its vertex, but after an error the warnings are not
         // reached, so one box remains.
         m.CheckPoints[3].Y = -9.9998;
       },
       {Error("検討点",
              "検討レベルが上下逆転している箇所があります。\r\n検討点は標高の高いレベルから低いレベ"
              "ルに設定して下さい。")},
       {},
       1},
      {"check 7 passes for a rise below 0.0001",
       [](model::DesignModel& m) {
         SetCheckPoint(m, 1, 10, -10);
         // A rise of 0.00009 from -10, just inside the tolerance.
         m.CheckPoints[1].Y = -9.99991;
         m.CheckPoints[1].State = -1;
       },
       {},
       {},
       0},
      {"check 8: backwash tide levels below the base, level equal to it passes",
       [](model::DesignModel& m) {
         NoCases(m);
         // Check 8 needs the backwash switch on. The check 9 cases below leave it at 2 and go by
         // the selected cases alone.
         m.BackwashCaseOn = 1;
         // Level 0 equals the base at -10 and passes; levels 1 and 2 lie 1 and 2.5 below it and
         // are listed in one box.
         m.TideLevels = {-10.0, -11.0, -12.5, -20, 0};
         for (int t = 0; t <= 3; ++t) {
           m.CaseSelection[t][2] = 1;
           // 1 means the uplift is not considered. Without it the selected backwash cases would
           // also need toe points and check 9 would add its own box.
           m.UpliftSwitches[t] = 1;
         }
       },
       {Error("引き波時：検討潮位",
              "引き波時の検討潮位が壁体設置高より下にあります。\r\n"
              "  検討潮位(H.W.L.) = -11.000 ,   壁体底面高 = -10.000\r\n"
              "  検討潮位(任意潮位A) = -12.500 ,   壁体底面高 = -10.000\r\n\r\n"
              "この検討潮位では引き波波圧が作用しません。引き波時の検討チェックを外して下さい。")},
       {},
       1},
      {"check 9: toe points missing for the backwash case of tide level B",
       [](model::DesignModel& m) {
         NoCases(m);
         m.CaseSelection[3][2] = 1;
         // 0 means the uplift is considered, so this case needs toe points, and BuildCleanModel
         // has set none.
         m.UpliftSwitches[3] = 0;
       },
       {Error(
           "検討点：負の揚圧力",
           "引波時の揚圧力作用点(前趾または後趾点)が設定されていません。設定を確認して下さい。")},
       {},
       1},
      {"check 9: a toe point with one coordinate set counts as set",
       [](model::DesignModel& m) {
         NoCases(m);
         m.CaseSelection[0][2] = 1;
         m.UpliftSwitches[0] = 0;
         // A coordinate of 0 counts as entered, so the mark for an unset toe point is something
         // other than 0.
         m.ToePoints[0][0] = 0;    // front X only
         m.ToePoints[0][4] = -10;  // rear Y only
       },
       {},
       {},
       0},
      {"check 9 passes when the uplift is not considered",
       [](model::DesignModel& m) {
         NoCases(m);
         m.CaseSelection[1][2] = 1;
         m.UpliftSwitches[1] = 1;
       },
       {},
       {},
       0},
      {"check 10: a row with its start landward of its end",
       [](model::DesignModel& m) {
         Surcharges(m, {{5, 2}});
       },
       {Error(kSurchargeTitle,
              "上載荷重の作用位置(Xmin,Xmax)が逆に設定されています。\r\nXmin<"
              "Xmaxとなるように設定して下さい。")},
       {},
       1},
      {"checks 10 to 12 pass for rows 1-5 and 5-8",
       [](model::DesignModel& m) {
         // The rows touch at 5. A shared end is neither an overlap nor a wrong order.
         Surcharges(m, {{1, 5}, {5, 8}});
       },
       {},
       {},
       0},
      {"rows 1-5 and 3-8 fail checks 11 and 12",
       [](model::DesignModel& m) {
         // The rows share 3 to 5, which fails check 11. The second also starts at 3, before the
         // first ends at 5, which fails check 12, so one mistake gives two boxes.
         Surcharges(m, {{1, 5}, {3, 8}});
       },
       {Error(kSurchargeTitle, kOverlap), Error(kSurchargeTitle, kOrder)},
       {},
       1},
      {"rows 3-8 and 1-2 fail check 12 once and not check 11",
       [](model::DesignModel& m) {
         // The second row ends at 2, before the first starts at 3: nothing is shared, only the
         // order is wrong.
         Surcharges(m, {{3, 8}, {1, 2}});
       },
       {Error(kSurchargeTitle, kOrder)},
       {},
       1},
      {"check 12: two reversed pairs give two boxes",
       [](model::DesignModel& m) {
         // Both neighbouring pairs, 8-9 with 5-6 and 5-6 with 1-2, are reversed. Check 12 shows a
         // box for each pair, unlike check 7, which shows one for all.
         Surcharges(m, {{8, 9}, {5, 6}, {1, 2}});
       },
       {Error(kSurchargeTitle, kOrder), Error(kSurchargeTitle, kOrder)},
       {},
       1},
      {"check 13 passes for one row under a ground inclination",
       [](model::DesignModel& m) {
         m.SurfaceSlopeAngle = 5;
         // The start at 10 equals the X of the first action point, so check 14 passes too: only a
         // start beyond it is refused.
         Surcharges(m, {{10, 999}});
       },
       {},
       {},
       0},
      {"check 13: two rows under a ground inclination",
       [](model::DesignModel& m) {
         m.SurfaceSlopeAngle = 5;
         // The rows touch at 20 and are in order, so checks 10 to 12 stay silent and the box can
         // only come from the number of rows.
         Surcharges(m, {{10, 20}, {20, 999}});
       },
       {Error(kSurchargeTitle,
              "地表面傾斜角βを考慮する場合、上載荷重は１つのみ有効となります。\r\n上載荷重を１つに"
              "変更して下さい。")},
       {},
       1},
      {"check 14: the surcharge starts landward of the first action point",
       [](model::DesignModel& m) {
         Surcharges(m, {{2.0, 999}});
         // Moves the first action point seaward of the surcharge start, 1.5 against 2.0. At its
         // usual 10 the same surcharge would pass.
         m.CheckPoints[0].ActionPointXs[0] = 1.5;
       },
       {Error(kSurchargeTitle,
              "上載荷重開始位置は土圧作用点より海側に設定する必要があります。\r\n上載荷重の開始位置"
              "をチェックして下さい。\r\n"
              "上載荷重開始点=2.000 , 検討点a 土圧作用点X=1.500\r\n")},
       {},
       1},
      {"check 14 with section numbers",
       [](model::DesignModel& m) {
         m.CheckPointNotation = 1;
         Surcharges(m, {{2.0, 999}});
         m.CheckPoints[0].ActionPointXs[0] = 1.5;
       },
       {Error(kSurchargeTitle,
              "上載荷重開始位置は土圧作用点より海側に設定する必要があります。\r\n上載荷重の開始位置"
              "をチェックして下さい。\r\n"
              "上載荷重開始点=2.000 , Sec.1 土圧作用点X=1.500\r\n")},
       {},
       1},
      {"checks 15 and 17: an embankment without soil layers and off the action point",
       [](model::DesignModel& m) {
         m.GroundSurfaceShape = 1;
         m.EmbankmentPointCount = 2;
         // The embankment starts at X = 12 while the first action point is at (10, 0), so that
         // point is not among its points: check 17. The levels 0 and 2 differ, so soil layers are
         // needed and the count of 0 below fails check 15.
         m.EmbankmentXs[0] = 12;
         m.EmbankmentYs[0] = 0;
         m.EmbankmentXs[1] = 20;
         m.EmbankmentYs[1] = 2;
         m.EmbankmentLayerCount = 0;
       },
       {Error("盛土形状：土層条件", "盛土部分の土層条件が設定されていません。"),
        Error("盛土形状：構成点",
              "盛土形状の構成点は、各検討点の開始土圧作用点を含めて設定して下さい。")},
       {},
       1},
      {"checks 16 and 18: the top layer below Ymax, the embankment dipping below the start",
       [](model::DesignModel& m) {
         m.GroundSurfaceShape = 1;
         m.EmbankmentPointCount = 3;
         m.EmbankmentXs = {10, 15, 20};
         // The highest point, 3.5, is above the layer top of 2 set below, which fails check 16.
         // The last point, -0.5, is below the starting action point at level 0, which fails check
         // 18. The first point (10, 0) is that action point, so check 17 passes.
         m.EmbankmentYs = {0, 3.5, -0.5};
         m.EmbankmentLayerCount = 1;
         m.EmbankmentLayerTops[0] = 2;
       },
       {Error("盛土形状：土層条件",
              "盛土部分の指定土層が盛土形状の構成点Ｙｍａｘより下に設定されています。\r\n  "
              "構成点のＹｍａｘ = 3.5\r\n  土層条件の層上限 = 2"),
        Error("盛土形状：構成点", "開始土圧作用点より盛土形状が下がるケースでは計算できません。")},
       {},
       1},
      {"embankment of points at one level passes without soil layers",
       [](model::DesignModel& m) {
         m.GroundSurfaceShape = 1;
         m.EmbankmentPointCount = 2;
         // Only the X values are set. Both points stay at one level, so there is no fill above the
         // ground that would need a layer.
         m.EmbankmentXs[0] = 10;
         m.EmbankmentXs[1] = 30;
       },
       {},
       {},
       0},
      {"check 19: psi -45.0 with phi 45.1 asks, Yes as default; No stops",
       [](model::DesignModel& m) {
         NoCases(m);
         m.SoilLayerMode = 1;
         // The face runs from (0, 0) to (-1, -1), an inclination of 45 degrees in size. 45 + 45.1
         // = 90.1 is just over 90 and asks; the next case has 45 + 45.0 = 90 and does not.
         m.SingleLayerPhis[0] = 45.1;
         auto& c = m.CheckPoints[0];
         c.ActionPointXs[0] = 0;
         c.ActionPointYs[0] = 0;
         c.ActionPointXs[1] = -1;
         c.ActionPointYs[1] = -1;
       },
       {{"検討点：土圧作用点",
         "壁面が傾斜しすぎているためψ=-45.0 "
         "土圧係数の計算範囲を超えます。\r\n処理を選択して下さい。\r\n\r\n"
         "計算を続行する。[はい(Y)] \r\n土圧作用点の位置を変更する等データを修正する。[いいえ(N)]",
         Buttons::YesNo, Icon::Exclamation, 0}},
       {Answer::No},
       1},
      {"check 19: psi -45.0 with phi 45.0 does not ask",
       [](model::DesignModel& m) {
         NoCases(m);
         m.SoilLayerMode = 1;
         m.SingleLayerPhis[0] = 45.0;
         auto& c = m.CheckPoints[0];
         c.ActionPointXs[0] = 0;
         c.ActionPointYs[0] = 0;
         c.ActionPointXs[1] = -1;
         c.ActionPointYs[1] = -1;
       },
       {},
       {},
       0},
      {"check 19: a vertical face never asks, even for phi 89.9 (90 is refused after 21)",
       [](model::DesignModel& m) {
         m.SoilLayerMode = 1;
         // With a vertical face psi is 0, so phi alone would have to pass 90.
         m.SingleLayerPhis[0] = 89.9;
       },
       {},
       {},
       0},
      {"check 19 asks once, for the first layer, with the layer's own phi; Yes goes on",
       [](model::DesignModel& m) {
         NoCases(m);
         m.SoilLayerMode = 2;
         auto& c = m.CheckPoints[0];
         c.ActionPointCount = 3;
         // Two stretches, each 1 across and 1 down, so psi is -45 for both layers. With phi 50
         // each of them would be reason enough to ask.
         c.ActionPointXs = {10, 9, 8};
         c.ActionPointYs = {0, -1, -2};
         c.LayerPhis[0] = 50;
         c.LayerPhis[1] = 50;
         // Called after slot 0 has its inclined face, so the second check point gets the same one.
         // A single question is still expected for both points and their layers.
         SetCheckPoint(m, 1, 10, -10);
       },
       {{"検討点：土圧作用点",
         "壁面が傾斜しすぎているためψ=-45.0 "
         "土圧係数の計算範囲を超えます。\r\n処理を選択して下さい。\r\n\r\n"
         "計算を続行する。[はい(Y)] \r\n土圧作用点の位置を変更する等データを修正する。[いいえ(N)]",
         Buttons::YesNo, Icon::Exclamation, 0}},
       {Answer::Yes},
       0},
      {"check 20: an entered level between the action points",
       [](model::DesignModel& m) {
         m.EarthPressureMode = 1;
         auto& rec = m.EarthPressureInputCases[0][0];
         // Two rows make row 1 the last. Table 2 holds the upper level of each row and table 3 the
         // lower; upper levels are checked in every row, the lower one only in the last.
         rec.LevelCounts[0] = 2;
         rec.IntensityTables[2][0][0] = 0;        // action point 0
         rec.IntensityTables[3][0][0] = -5;       // not checked: not the last row
         rec.IntensityTables[2][0][1] = -5.0001;  // neither an action level nor the R.W.L.
         rec.IntensityTables[3][0][1] = -10;
       },
       {Error("設計条件：土圧強度入力",
              "入力した土圧強度の作用レベルと土圧作用点がずれています。\r\n作用レベルを確認して下さ"
              "い。")},
       {},
       1},
      {"check 20: a level at the R.W.L. of the case's tide level passes",
       [](model::DesignModel& m) {
         m.EarthPressureMode = 1;
         // The residual water level is taken at the index of the tide level. 0.5 matches no action
         // point, so the second row below passes only because of this value.
         m.ResidualWaterLevels[0] = 0.5;
         auto& rec = m.EarthPressureInputCases[0][0];
         rec.LevelCounts[0] = 2;
         rec.IntensityTables[2][0][0] = 0;
         rec.IntensityTables[2][0][1] = 0.5;
         rec.IntensityTables[3][0][1] = -10;
       },
       {},
       {},
       0},
      {"check 21: mound widths only when DS2 is 0, excavation widths too when it is not",
       [](model::DesignModel& m) {
         m.DesignStandard = 2;
         m.GroundSectionCount = 2;
         for (int i = 0; i < 2; ++i) {
           auto& g = m.GroundSections[i];
           g.GroundType = 1;
           g.FishingPortBearingMethod = 1;
           g.Ds1 = 3.0;
           g.FishingPortDistances = {1, 0, 1, 1};
           g.FishingPortTs = {0, 1, 1, 1};
         }
         // The two sections differ only in Ds2, and each has one 0 among its distances and one
         // among its Ts. Section A with 0.0 gets the mound line only; section B with 1.0 gets the
         // mound and the excavation line.
         m.GroundSections[0].Ds2 = 0.0;
         m.GroundSections[1].Ds2 = 1.0;
       },
       {Error("地盤条件",
              "マウンド形状または床掘り形状を設定して下さい。\r\n  マウンド幅（A断面）\r\n  "
              "マウンド幅（B断面）\r\n  床掘り幅（B断面）\r\n")},
       {},
       1},
      {"bearing: a factor that divides set to 0 for a state in use and a ground that uses it",
       [](model::DesignModel& m) {
         // SafetyFactors is indexed by situation first and by kind of factor second. Five of the
         // conditions for a report are spread over the lines below: a value of 0 or less counts
         // only if its situation has a selected case and a section has the ground that uses it.
         m.GroundSectionCount = 2;
         m.GroundSections[0].GroundType = 1;  // sandy
         m.GroundSections[1].GroundType = 5;  // SCP-improved
         m.SafetyFactors[0][2] = 0;           // sandy, persistent: in use
         m.SafetyFactors[1][2] = 0;           // sandy, seismic: no seismic case
         m.SafetyFactors[0][3] = 0;           // clay: no clay ground
         m.SafetyFactors[0][5] = -1;          // SCP clay, persistent
       },
       {Error("設計条件－支持力",
              "以下の支持力の係数が0.0以下に設定されています。\r\n  安全率 支持力（砂質土地盤）  "
              "常時\r\n  安全率 支持力（SCP地盤：粘）  常時\r\n値を確認して下さい。")},
       {},
       1},
      {"bearing: under H30 mB divides, the safety factor is not used",
       [](model::DesignModel& m) {
         m.GroundSectionCount = 1;
         m.GroundSections[0].GroundType = 3;  // clay
         m.CaseSelection[0][1] = 1;           // a seismic case too
         m.SeismicCaseOn = 1;
         // Method 2 is H30, 1 is H19 and 0 the safety-factor method. Under H30 the bearing check
         // looks at mB, here index 1 for the seismic situation, which is why that case is selected
         // and switched on above.
         m.PartialFactorMethod = 2;
         m.PsfH30.PsfH30MbClay[1] = 0;
         m.SafetyFactors[1][3] = 0;  // the safety factor is not used under H30
       },
       {Error("設計条件－支持力",
              "以下の支持力の係数が0.0以下に設定されています。\r\n  調整係数 mB（粘性土）  "
              "地震時\r\n値を確認して下さい。")},
       {},
       1},
      {"bearing: N below 0 and φ outside 0 to below 90 in any section; N 0 and φ 89.9 pass",
       [](model::DesignModel& m) {
         m.GroundSectionCount = 3;
         for (auto& g : m.GroundSections) g.GroundType = 1;
         m.GroundSections[0].MeanN = -20;
         m.GroundSections[1].Phi = 90;
         // The row count of 2 brings the second row of the N-value table into use, so the -1 below
         // is reported as row 2.
         m.GroundSections[1].TableRowCount = 2;
         m.GroundSections[1].TableColumns[1][1] = -1;
         m.GroundSections[2].GroundType = 3;  // φ is refused whatever the ground
         m.GroundSections[2].Phi = -5;
         m.GroundSections[0].Phi = 89.9;
       },
       {Error("地盤条件",
              "地盤条件に計算できない値が設定されています。\r\n  A断面  平均N値 = -20\r\n  B断面  "
              "内部摩擦角 φ = 90 (0 以上 90 未満)\r\n  B断面  N値表 2 行目のN値 = -1\r\n  C断面  "
              "内部摩擦角 φ = -5 (0 以上 90 未満)\r\nN値は0以上、内部摩擦角 φ "
              "は0以上90未満の値として下さい。")},
       {},
       1},
      {"backfill: the single layer's φ of 90 and γ' below 0, as the engine refuses them",
       [](model::DesignModel& m) {
         m.SoilLayerMode = 1;
         // The upper limit for φ is exclusive, so 90 itself is refused, while a unit weight may be
         // 0 and is refused only below it. The texts carry the name 背面土 because a single layer
         // belongs to no particular check point.
         m.SingleLayerPhis[0] = 90;
         m.SingleLayerSubmergedWeights[0] = -10;
         m.CheckPoints[0].LayerPhis[0] = 95;  // not used with one layer
       },
       {Error("検討点：背面土条件",
              "背面土に計算できない値が設定されています。\r\n  背面土  内部摩擦角 φ = 90 (0 以上 90 "
              "未満)\r\n  背面土  γ' = -10 (0 以上)\r\n内部摩擦角 φ は0以上90未満、単位体積重量は0以上"
              "の値として下さい。")},
       {},
       1},
      {"backfill: layered, each handed layer of each check point; the single layer unused",
       [](model::DesignModel& m) {
         m.SoilLayerMode = 2;
         m.SingleLayerPhis[0] = 95;
         auto& c = m.CheckPoints[0];
         // Clears the angles first, so that the three values set below are the only ones that can
         // matter.
         c.LayerPhis = {};
         c.LayerPhis[0] = 30;
         // The two action points hand over two layers, indices 0 and 1, shown as 第1層 and 第2層.
         // Findings are listed layer by layer, so the weight of layer 1 comes before the angle of
         // layer 2.
         c.LayerPhis[1] = -1;
         c.LayerSaturatedWeights[0] = -20;
         c.LayerPhis[2] = 95;  // beyond the two layers of the two action points
       },
       {Error("検討点：背面土条件",
              "背面土に計算できない値が設定されています。\r\n  a点 第1層  γsat = -20 (0 以上)\r\n  a点 "
              "第2層  内部摩擦角 φ = -1 (0 以上 90 未満)\r\n内部摩擦角 φ は0以上90未満、単位体積重量は0"
              "以上の値として下さい。")},
       {},
       1},
      {"check 22: no tsunami check point, a box without icon",
       [](model::DesignModel& m) { m.TsunamiOn = 1; },
       {{"津波押波時：検討点", "津波押波時用の検討点が設定されていません。\r\n", Buttons::OK,
         Icon::None, 0}},
       {},
       1},
      {"checks 24 to 28, 29 naming the situations in use without τa, and 30",
       [](model::DesignModel& m) {
         NoCases(m);
         // Persistent and seismic are the situations in use, at different tide levels. Bond stress
         // index 3 is 0 as well, but no tsunami case is selected, so the list of check 29 does not
         // name it.
         m.CaseSelection[0][0] = 1;
         m.CaseSelection[2][1] = 1;
         m.AnchorCheckOn = 1;
         // With the uplift not considered check 31 adds no box to the seven expected.
         m.AnchorUplift = 0;
         m.DesignStandard = 3;
         m.PartialFactorMethod = 1;
         m.PassiveResistanceOn = 1;
         // The smallest step away from 0 already counts as an inclined surface, and a negative one
         // counts like a positive one.
         m.CheckPoints[0].SurfaceInclination = -0.0001;
         m.CellularPullOutOn = 1;
         m.AnchorBondStresses = {0, 0, 0.5, 0, 0};
         m.AnchorSkinFriction = 0.00009;
       },
       {Error("アンカー工法",
              "道路・河川基準による検討の場合、[アンカー工法による検討] は行えません。\r\n"),
        Error(
            "アンカー工法",
            "H19港湾基準 部分係数法による検討の場合、[アンカー工法による検討] は行えません。\r\n"),
        Error("アンカー工法",
              "受働抵抗を考慮する場合、[アンカー工法による検討] は行えません。\r\n"),
        Error("アンカー工法",
              "検討面に傾斜がある場合、[アンカー工法による検討] は行えません。\r\n"),
        Error("アンカー工法",
              "セルラー抜出し検討を行う場合、[アンカー工法による検討] は行えません。\r\n"),
        Error(kAnchorTitle,
              "アンカー定着長検討時の「許容付着応力度τa」を設定して下さい。\r\n  常時\r\n  "
              "地震時\r\n"),
        Error(kAnchorTitle, "アンカー定着長検討時の「周面の摩擦抵抗τ」を設定して下さい。")},
       {},
       1},
      // One box for every situation, however many lack τa: 0.0001 is set, just below is not.
      {"check 29: the four situations in use, two without τa",
       [](model::DesignModel& m) {
         NoCases(m);
         // All four situations are selected at the same tide level, so the box shows that the list
         // goes by situation and follows their order.
         for (int s = 0; s < 4; ++s) m.CaseSelection[0][s] = 1;
         m.UpliftSwitches[0] = 1;  // the backwash case without the uplift: no toe points
         m.AnchorCheckOn = 1;
         m.AnchorUplift = 0;
         m.AnchorBondStresses = {0.0001, 0.00009, 0.5, 0, 0};
         m.AnchorSkinFriction = 0.5;
       },
       {Error(kAnchorTitle,
              "アンカー定着長検討時の「許容付着応力度τa」を設定して下さい。\r\n  地震時\r\n  "
              "津波時\r\n")},
       {},
       1},
      {"check 31: an anchor behind the base with the uplift considered",
       [](model::DesignModel& m) {
         NoCases(m);
         m.AnchorCheckOn = 1;
         m.AnchorAngle = 45;
         m.AnchorX = 20;
         m.AnchorY = 0;
         // The uplift setting is what gets the box: an anchor behind the base needs none. The box
         // has only an OK button and a warning icon, yet the result is 1 and the run stops.
         m.AnchorUplift = 1;
       },
       {{kAnchorTitle,
         "壁体底面の後側にアンカーが配置されるため、浮き上がりの考慮は必要ありません。\r\n設定を見"
         "直してください。\r\n"
         "[設計条件]-[アンカー]-[浮き上りの考慮] →「考慮しない」",
         Buttons::OK, Icon::Exclamation, 0}},
       {},
       1},
      {"check 31: a horizontal anchor is an input error, not a division by zero",
       [](model::DesignModel& m) {
         NoCases(m);
         VerticalAnchor(m, 5);
         // Set after VerticalAnchor, which writes 90. A horizontal line never meets the level
         // base, so there is no crossing to compute.
         m.AnchorAngle = 0;
       },
       {Error(kAnchorTitle,
              "アンカーの傾斜角αが水平のため、アンカーと壁体底面の交点を求められません。\r\n"
              "[設計条件]-[アンカー]-[傾斜角α]を確認して下さい。")},
       {},
       1},
      {"check 31: no check point to give the base level",
       [](model::DesignModel& m) {
         NoCases(m);
         VerticalAnchor(m, 5);
         // The base level for the crossing comes from the check points; the WallBaseY of the view,
         // which the runner sets to -10, does not replace it.
         m.CheckPointCount = 0;
       },
       {Error(kAnchorTitle,
              "検討点が設定されていないため、アンカーと壁体底面の交点を求められません。\r\n壁体底面"
              "の検討点を設定して下さい。")},
       {},
       1},
      {"no case selected: no warning whatever the data",
       [](model::DesignModel& m) {
         NoCases(m);
         // With a case selected this point, off the vertices, and the unrelated second block below
         // would each bring a warning.
         m.CheckPoints[0].X = 5.5;
         m.Blocks[1] = m.Blocks[0];
         m.BlockNos[1] = 1;
       },
       {},
       {},
       0},
  };
}

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name on a
// failure. It has to stay in the namespace of Case, or the raw bytes would be printed instead.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class InputCheck : public ::testing::TestWithParam<Case> {};

// Runs one row: build the clean model, apply the change, queue an answer for each expected box,
// run the check, and compare result and boxes field by field.
TEST_P(InputCheck, ShowsTheBoxesOfTheCaseInOrder) {
  const Case& c = GetParam();
  auto m = std::make_unique<model::DesignModel>();
  BuildCleanModel(*m);
  c.change(*m);
  geometry::FigureView view;
  view.WallBaseY = -10;
  plat::ScriptedMessageService boxes;
  // Puts the scripted service in place of the message boxes until the end of the test. It is
  // declared after boxes, so it is destroyed first and does not outlive the object it refers to.
  plat::ScopedMessageService scope(boxes);
  std::size_t next = 0;
  // A box with one button is answered OK; the others take the row's answers in turn. A row with
  // too few answers throws in at() and fails instead of reading past the end.
  for (const Box& b : c.boxes)
    boxes.Expect(b.buttons == Buttons::OK ? Answer::OK : c.answers.at(next++));
  EXPECT_EQ(mainwindow::CheckInputData(*m, view), c.result);
  EXPECT_EQ(boxes.Unexpected(), 0);
  // ASSERT and not EXPECT, because the loop below indexes Shown() by the expected count and would
  // read past its end if fewer boxes had appeared.
  ASSERT_EQ(boxes.Shown().size(), c.boxes.size());
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    const auto& got = boxes.Shown()[i];
    const Box& want = c.boxes[i];
    EXPECT_EQ(got.title, want.title) << "box " << i;
    EXPECT_EQ(got.text, want.text) << "box " << i;
    EXPECT_EQ(got.buttons, want.buttons) << "box " << i;
    EXPECT_EQ(got.icon, want.icon) << "box " << i;
    EXPECT_EQ(got.default_button, want.default_button) << "box " << i;
  }
}

// GoogleTest allows only letters, digits and underscores in these names, so the free-text name
// cannot be used and the index stands in. Inserting a row in the middle of the table renumbers the
// ones after it.
INSTANTIATE_TEST_SUITE_P(Checks, InputCheck, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- repairs --------------------------------------------------------------------------

struct CrossingCase {
  double anchor_x;
  double stored_x;
};

// The anchor is vertical, so the crossing is at anchor_x itself. 2.341 goes up to 2.35 and not to
// the nearer 2.34, while 2.340 is already a whole number of hundredths and must not be pushed to
// 2.35.
TEST(InputCheckRepair, TheAnchorCrossingIsStoredRoundedUpToHundredths) {
  for (const CrossingCase& k : {CrossingCase{2.341, 2.35}, CrossingCase{2.340, 2.34}}) {
    auto m = std::make_unique<model::DesignModel>();
    BuildCleanModel(*m);
    NoCases(*m);
    VerticalAnchor(*m, k.anchor_x);
    geometry::FigureView view;
    view.WallBaseY = -10;
    plat::ScriptedMessageService boxes;
    plat::ScopedMessageService scope(boxes);
    // The crossing is written into the model without a message and does not stop the run.
    EXPECT_EQ(mainwindow::CheckInputData(*m, view), 0) << k.anchor_x;
    EXPECT_EQ(boxes.Shown().size(), 0u);
    EXPECT_DOUBLE_EQ(m->AnchorUpliftValues[1], k.stored_x) << k.anchor_x;
    // Index 1 holds the X of the crossing and index 2 its level, which is the base at -10.
    EXPECT_NEAR(m->AnchorUpliftValues[2], -10, 1e-9);
  }
}

// The count is worked out again from the marks whose slot holds a block: 5 becomes 1 for the first
// point and 1 becomes 0 for the second. The check for missing relations has to come after this,
// since the entered count of 1 would let the second point pass.
TEST(InputCheckRepair, TsunamiRelatedCountsFollowTheBlocksThatExist) {
  auto m = std::make_unique<model::DesignModel>();
  BuildCleanModel(*m);
  m->TsunamiOn = 1;
  // With tsunami check points present check 22 is silent, so the one expected box is the one about
  // related blocks.
  m->TsunamiCheckPointCount = 2;
  auto& ok = m->TsunamiCheckPoints[0];
  ok.State = 0;
  ok.RelatedBlockCount = 5;  // stale
  ok.RelatedBlocks[0] = 1;
  auto& gone = m->TsunamiCheckPoints[1];
  gone.State = 0;
  gone.RelatedBlockCount = 1;
  gone.RelatedBlocks[3] = 1;  // slot 3 holds no block
  geometry::FigureView view;
  view.WallBaseY = -10;
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  boxes.Expect(Answer::OK);
  EXPECT_EQ(mainwindow::CheckInputData(*m, view), 1);
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_EQ(m->TsunamiCheckPoints[0].RelatedBlockCount, 1);
  EXPECT_EQ(m->TsunamiCheckPoints[1].RelatedBlockCount, 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "津波押波時 検討点：関連ブロック");
  EXPECT_EQ(boxes.Shown()[0].text,
            "津波押波時用の検討点に対する関連ブロックが未設定です。\r\n関連ブロックの設定を行ってく"
            "ださい。");
}

// ---- warnings -------------------------------------------------------------------------

class InputCheckWarnings : public ::testing::Test {
 protected:
  // Leaves the persistent case selected, without which no warning would be asked. Each test then
  // adds only the data its warning needs.
  void SetUp() override {
    m = std::make_unique<model::DesignModel>();
    BuildCleanModel(*m);
    view.WallBaseY = -10;
  }
  // May be called several times in a test. The model keeps its changes from run to run, so a later
  // run needs boxes.Reset() to start from an empty list.
  int16_t Run() { return mainwindow::CheckInputData(*m, view); }
  std::unique_ptr<model::DesignModel> m;
  geometry::FigureView view;
  plat::ScriptedMessageService boxes;
  // Has to stay below boxes: members are built in order of declaration and destroyed in reverse,
  // so the scope begins after the service exists and ends before it goes.
  plat::ScopedMessageService scope{boxes};
};

TEST_F(InputCheckWarnings, OffVertexPointsAreListedWithSignedCoordinates) {
  // Levels fall from slot to slot, so the error checks pass.
  m->CheckPoints[0].X = 10.00005;  // within 0.0001 of the vertex (10, 0): not listed
  m->CheckPoints[0].Y = 0;
  // Shown as +10.000 in the text below, the same as the vertex, because only three decimals are
  // printed. Positive values carry a plus sign and 0 has none.
  SetCheckPoint(*m, 1, 10.0002, 0);  // 0.0002 off in X: listed
  SetCheckPoint(*m, 2, 5.5, -3);     // off the block: listed
  SetCheckPoint(*m, 3, 0, -10);      // on a vertex: not listed
  // Index 1 is shown as No.2. The other action points, copied from slot 0, stay on vertices, so
  // this is the only one listed.
  m->CheckPoints[3].ActionPointXs[1] = 0;
  m->CheckPoints[3].ActionPointYs[1] = 0.5;  // action point 2 of d off the block
  boxes.Expect(Answer::Yes);
  boxes.Expect(Answer::Yes);
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "検討点：検討点位置");
  EXPECT_EQ(boxes.Shown()[0].text,
            "以下の検討点がブロック構成点からずれています。\r\n\r\n  b点 ( +10.000,   0.000)\r\n  "
            "c点 (  +5.500,  -3.000)\r\n\r\n" +
                Q);
  EXPECT_EQ(boxes.Shown()[0].buttons, Buttons::YesNo);
  EXPECT_EQ(boxes.Shown()[0].icon, Icon::None);
  // The second button, No, is the default, unlike the question of check 19, where it is Yes.
  EXPECT_EQ(boxes.Shown()[0].default_button, 1);
  EXPECT_EQ(boxes.Shown()[1].title, "検討点：土圧作用点位置");
  EXPECT_EQ(boxes.Shown()[1].text,
            "以下の土圧作用点がブロック構成点からずれています。\r\n\r\n   検討 d点   No.2(   "
            "0.000,  +0.500)\r\n\r\n\r\n" +
                Q);
}

TEST_F(InputCheckWarnings, BlocksWithoutCheckPointAreNamedByTheirLetter) {
  // The copy brings a finished outline, so the slot holds a real block, but the check point is
  // related to slot 0 only.
  m->Blocks[1] = m->Blocks[0];
  m->BlockNos[1] = 2;  // slot 1 shows as block C
  m->BlockCount = 2;
  boxes.Expect(Answer::Yes);
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "検討点：関連ブロック設定");
  EXPECT_EQ(
      boxes.Shown()[0].text,
      "検討点に関連付けられていないブロックがあります。\r\n   "
      "ブロックC\r\n\r\nこれらのブロックは重量計算に考慮されません。\r\n" +
          Q +
          "\r\n\r\n "
          "※重量を考慮するには[いいえ]をクリックし、検討点の関連ブロック設定を行って下さい。");
}

// Yes leads on to the next warning and No ends the check with 1. The action points stay on
// vertices, so warning 2 has nothing to list and the second box is that of warning 3.
TEST_F(InputCheckWarnings, YesToTheFirstAndNoToTheThirdStopsTheChain) {
  m->CheckPoints[0].X = 5.5;    // warning 1
  // BlockCount stays at 1 here, and the block in slot 1 is still found and reported.
  m->Blocks[1] = m->Blocks[0];  // warning 3
  m->BlockNos[1] = 1;
  // Everything warning 4 needs is set up, so the count of two boxes shows that the chain really
  // stopped at No.
  m->PartialFactorMethod = 2;  // warning 4 would follow
  m->GroundSectionCount = 1;
  m->GroundSections[0].GroundType = 1;
  m->GroundSections[0].ShapeFactor = 0.5;
  boxes.Expect(Answer::Yes);
  boxes.Expect(Answer::No);
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, "検討点：関連ブロック設定");
}

TEST_F(InputCheckWarnings, PartialFactorGroundWarnings) {
  m->PartialFactorMethod = 1;
  m->GroundSectionCount = 2;
  m->GroundSections[0].GroundType = 3;  // clay: never
  m->GroundSections[1].GroundType = 4;
  // Within 0.0001 of 0.5, so it still counts as 0.5.
  m->GroundSections[1].ShapeFactor = 0.50009;
  m->GroundSections[1].NFactorSource = 0;
  boxes.Expect(Answer::Yes);
  boxes.Expect(Answer::Yes);
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "地盤条件：形状係数β");
  EXPECT_EQ(boxes.Shown()[0].text,
            "支持地盤の形状係数βが0.5となっています。\r\n部分係数法(H19,H30港湾基準)"
            "では連続基礎のβは1.0となります。\r\n" +
                Q);
  EXPECT_EQ(boxes.Shown()[0].icon, Icon::Exclamation);
  EXPECT_EQ(boxes.Shown()[0].default_button, 1);
  EXPECT_EQ(boxes.Shown()[1].title, "地盤条件：Nγ,Nqの算出");
  EXPECT_EQ(boxes.Shown()[1].text,
            "支持地盤のNγ,Nqの算出SWが[入力値]となっています。\r\n部分係数法(H19,H30港湾基準)"
            "では計算値(プラントル,マイヤホフの式)となります。\r\n" +
                Q);
  // The safety-factor method never asks these.
  boxes.Reset();
  m->PartialFactorMethod = 0;
  // Section 0 is clay, and 1.5 is the value at which the clay safety-factor warning stays silent.
  // The ground settings from above remain, so the method alone accounts for the missing questions.
  m->SafetyFactors[0][3] = 1.5;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(boxes.Shown().size(), 0u);
}

TEST_F(InputCheckWarnings, ClaySafetyFactorOtherThanOnePointFive) {
  m->DesignStandard = 1;
  m->PartialFactorMethod = 0;
  m->GroundSectionCount = 1;
  m->GroundSections[0].GroundType = 2;
  // The factor is compared without the 0.0001 tolerance used elsewhere: 1.50001 asks just as 1.4
  // does.
  for (double f : {1.5, 1.50001, 1.4}) {
    boxes.Reset();
    m->SafetyFactors[0][3] = f;
    m->SafetyFactors[1][3] = 1.2;  // situation 1 has no selected case
    // Also queued for 1.5, where no box appears; the Reset at the start of the next pass drops the
    // unused answer.
    boxes.Expect(Answer::No);
    const bool holds = f != 1.5;
    EXPECT_EQ(Run(), holds ? 1 : 0) << f;
    ASSERT_EQ(boxes.Shown().size(), holds ? 1u : 0u) << f;
    if (holds) {
      EXPECT_EQ(boxes.Shown()[0].title, "設計条件－基本：安全率");
      EXPECT_EQ(boxes.Shown()[0].text,
                "支持力（粘性土地盤）の安全率を確認してください。\r\n港湾基準(旧)の安全率は1."
                "5が標準となっています。\r\n" +
                    Q);
    }
  }
}

TEST_F(InputCheckWarnings, TieRodAnchorThroughTheBaseTakesThePersistentFactors) {
  VerticalAnchor(*m, 5);
  // Set after VerticalAnchor, which turns the uplift on. The bond stress below is for the
  // persistent situation, the only one selected, and keeps check 29 silent.
  m->AnchorUplift = 0;
  m->AnchorBondStresses[0] = 0.5;
  m->AnchorKind = 0;
  // Only the seismic value, 2.5, differs from the persistent 3.8. No seismic case is selected, so
  // the factors are compared whether or not their situation is in use. The length factors below
  // differ in the same place and bring the second question.
  m->AnchorTasSafetyFactors = {3.8, 2.5, 3.8, 3.8, 0};
  m->AnchorLengthSafetyFactors = {2.5, 2.0, 2.5, 2.5, 0};
  boxes.Expect(Answer::Yes);
  boxes.Expect(Answer::Yes);
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, kAnchorTitle);
  EXPECT_EQ(boxes.Shown()[0].text,
            "鉛直配置(壁体底面内)の場合、許容荷重Tasの安全率は常時の値F=3.8として下さい。\r\n" + Q);
  EXPECT_EQ(
      boxes.Shown()[1].text,
      "鉛直配置(壁体底面内)の場合、定着長la 算定式の安全率は常時の値Fs=2.5として下さい。\r\n" + Q);

  // H30: the partial factors of Ta instead of F.
  boxes.Reset();
  m->PartialFactorMethod = 2;
  m->AnchorTaGammaRs = {0.64, 0.64, 0.64, 0.64, 0};
  m->AnchorTaGammaSs = {1.29, 1.29, 1.29, 1.29, 0};
  // γR and γS agree in every situation; the seismic m of 1.67 alone is enough for the question.
  // The Tas factors from the first run still differ but are not asked about under H30.
  m->AnchorTaMs = {1.0, 1.67, 1.0, 1.0, 0};
  m->AnchorLengthSafetyFactors = {2.5, 2.5, 2.5, 2.5, 0};
  boxes.Expect(Answer::No);
  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "鉛直配置(壁体底面内)の場合、許容荷重Taの部分係数は常時の値(γR=0.64、γS=1.29、m=1.00)"
            "として下さい。\r\n" +
                Q);

  // The EHD anchor, and an anchor behind the base, are not asked about.
  for (auto change : std::vector<std::function<void()>>{[&] { m->AnchorKind = 1; },
                                                        [&] {
                                                          // The changes add up on one model, so the kind goes
                                                          // back to 0 to let the position decide alone: X = 12
                                                          // is beyond the rear edge of the base at 10.
                                                          m->AnchorKind = 0;
                                                          m->AnchorX = 12;
                                                        }}) {
    boxes.Reset();
    change();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(boxes.Shown().size(), 0u);
  }
}

TEST(OnBlockPoint, UnsetVerticesNeverMatch) {
  auto m = std::make_unique<model::DesignModel>();
  BuildCleanModel(*m);
  EXPECT_EQ(mainwindow::funOnBlockPoint(*m, 10, 0), 1);
  // Each coordinate is compared on its own: both are 0.00009 off and pass, although the straight
  // distance is about 0.00013.
  EXPECT_EQ(mainwindow::funOnBlockPoint(*m, 10.00009, -0.00009), 1);
  EXPECT_EQ(mainwindow::funOnBlockPoint(*m, 10.00011, 0), 0);
  // A polygon whose unset vertex holds 9999 in X: a point at 9999 does not match it.
  auto& p = m->Blocks[1];
  p.TypeCode = model::kBlockPolygon;
  p.Polygon.PointCount = 2;
  // The fill comes before the first vertex is set, so every later one keeps 9999. A plain
  // comparison of coordinates would then match the point (9999, 9999) below.
  p.Polygon.PointXs.fill(9999);
  p.Polygon.PointYs.fill(9999);
  p.Polygon.PointXs[0] = 1;
  p.Polygon.PointYs[0] = 1;
  // Builds the outline of slot 1 from the values just set; BuildCleanModel did so for slot 0 only.
  model::RunBlockOutlineBuilder(*m, 1);
  EXPECT_EQ(mainwindow::funOnBlockPoint(*m, 9999, 9999), 0);
}

}  // namespace
}  // namespace mwtest
