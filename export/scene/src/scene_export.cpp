// The scene export driver: block-number check, bounds, header, the blocks in block-number
// order, group switches, lights and render loop; the script written atomically and the
// page handed to the shell.
#include "export_scene/scene_export.h"

#include <cmath>
#include <system_error>

#include "export_scene/scene_blocks.h"
#include "geometry/fields.h"
#include "geometry/plane.h"
#include "platform/message.h"

namespace scene {

namespace fs = std::filesystem;
using geometry::fields::Capacity;
using geometry::fields::Clamp;

namespace {

// Builds the scene script in memory, saves it and hands the page to an opener. WriteThreeJsScene
// checks the block numbers, lets WriteSceneScript fill a SceneFile, and reports each failure in a
// box. Inside the script the bounds come first, since camera, lights and the length of some blocks
// depend on them. The blocks follow and collect their group names in a SceneGroupList, so the
// switches can only be written after them. A slot with a negative TypeCode is unused and gets no
// solid.
bool Used(const model::BlockRecord& b) { return b.TypeCode >= 0; }

// The bounds start inverted (minimum 9999.9, maximum -9999.9), so the first point must be able to
// set both ends; the tests are therefore separate and not joined by else. A NaN fails every
// comparison and changes nothing.
void Widen(SceneBounds& s, double x, double z) {
  if (x < s.xMin) s.xMin = x;
  if (x > s.xMax) s.xMax = x;
  if (z < s.zMin) s.zMin = z;
  if (z > s.zMax) s.zMax = z;
}

// The scene is as long as its longest block; yMin stays 0 because blocks are measured from there.
void Lengthen(SceneBounds& s, double length) {
  if (length > s.yMax) s.yMax = length;
}

// Degrees to radians as the system has always turned them.
double Radians(double degrees) { return degrees * geometry::kPi / 180; }

std::string N(double v) { return SceneNumber(v); }

// Each list entry becomes one script line, an empty string a blank one. Neighbouring literals
// without a comma join into a single line, which the long lines below rely on.
void Lines(SceneFile& f, std::initializer_list<const char*> lines) {
  for (const char* l : lines) f.Line(l);
}

}  // namespace

// Takes one pass over the slots, reading the tables that belong to each type. The type also
// decides whether the length found may be replaced at the end.
SceneBounds ComputeSceneBounds(const model::DesignModel& m) {
  SceneBounds s;
  bool long_kind = false;
  for (int i = 0; i < model::kBlockSlots; ++i) {
    const model::BlockRecord& b = m.Blocks[i];
    switch (b.TypeCode) {
      case model::kBlockPolygon: {
        const auto& p = b.Polygon;
        const int n = Clamp(p.PointCount, Capacity(p.PointXs));
        // A point is dropped when either coordinate is the 9999 marker. The test looks at the
        // stored value, because after adding the reference the marker would no longer match.
        for (int k = 0; k < n; ++k)
          if (p.PointXs[k] != 9999 && p.PointYs[k] != 9999)
            Widen(s, p.PointXs[k] + p.ReferenceX, p.PointYs[k] + p.ReferenceY);
        Lengthen(s, p.EquivalentLength);
        break;
      }
      case model::kBlockRectangle: {
        const auto& p = b.Polygon;
        // A rectangle keeps its corners in entries 10 to 13 of the polygon tables, and they are
        // used as they stand, without adding the reference.
        for (int k = 10; k <= 13; ++k)
          if (p.PointXs[k] != 9999 && p.PointYs[k] != 9999) Widen(s, p.PointXs[k], p.PointYs[k]);
        Lengthen(s, p.EquivalentLength);
        break;
      }
      case model::kBlockCaisson:
      case model::kBlockCellular: {
        const auto& c = b.Caisson;
        const int n = Clamp(c.OutlineCount, Capacity(c.OutlineXs));
        for (int k = 0; k < n; ++k) Widen(s, c.OutlineXs[k], c.OutlineYs[k]);
        Lengthen(s, geometry::fields::Length(c));
        // One block of this kind is enough to keep the measured length, however short it is.
        long_kind = true;
        break;
      }
      case model::kBlockWave: {
        const auto& w = b.WaveBlock;
        for (int k = 0; k < 4; ++k) Widen(s, w.CornerXs[k], w.CornerYs[k]);
        Lengthen(s, w.Length);
        long_kind = true;
        break;
      }
      case model::kBlockL: {
        const auto& l = b.LBlock;
        const int n = Clamp(l.OutlineCount, Capacity(l.OutlineXs));
        for (int k = 0; k < n; ++k) Widen(s, l.OutlineXs[k], l.OutlineYs[k]);
        Lengthen(s, geometry::fields::TotalWidth(l));
        long_kind = true;
        break;
      }
      case model::kBlockShape: {
        const auto& h = b.ShapeBlock;
        for (int k = 0; k < 4; ++k) Widen(s, h.CornerXs[k], h.CornerYs[k]);
        Lengthen(s, h.Length);
        long_kind = true;
        break;
      }
      default:
        break;
    }
  }
  // Rectangles 1 m long give a 10 m scene, while 1.5 m stays 1.5. The result is also the depth to
  // which WriteSceneScript has polygon and rectangular blocks extruded, so it changes the solids
  // and not just the view.
  if (!long_kind && s.yMax <= 1.0) s.yMax = 10.0;
  return s;
}

// Works out the camera from the bounds, then writes the opening of the page's init function. That
// function stays open: the blocks and switches go inside it, and WriteLightsAndLoop writes its
// closing brace.
void WriteSceneHeader(SceneFile& f, const SceneBounds& b) {
  const double fov = 30;
  // At this distance half the view's height equals the wall's full height, so the wall fills about
  // half of the picture vertically. A wall from -5 to 5 gives 10 / tan 15° = 37.32.
  const double radius = (b.zMax - b.zMin) / std::tan(Radians(fov / 2));
  const double cy = (b.yMin + b.yMax) / 2, cz = (b.zMin + b.zMax) / 2, cx = (b.xMin + b.xMax) / 2;
  // The camera sits 15° above the centre at an angle of 210° in the horizontal plane. A radius of
  // 37.32 puts it about 31.2 back along the wall, 9.7 up and 18.0 towards low x.
  const double along = cy + radius * std::cos(Radians(15)) * std::cos(Radians(210));
  const double up = cz + radius * std::sin(Radians(15));
  const double across = cx + radius * std::cos(Radians(15)) * std::sin(Radians(210));
  // The library tags are written while the page is still being parsed and init waits for the load
  // event, so the libraries are there when it runs. three.js goes first because the add-ons build
  // on its THREE object.
  Lines(f, {"window.addEventListener('load', init);",
            "",
            "document.write(\"<script src=\\\"three.js\\\"></script>\");",
            "document.write(\"<script src=\\\"OrbitControls.js\\\"></script>\");",
            "document.write(\"<script src=\\\"Extrude_Geometry.js\\\"></script>\");",
            "document.write(\"<script src=\\\"ConvexGeometry.js\\\"></script>\");",
            "document.write(\"<script src=\\\"dat.gui.js\\\"></script>\");",
            "",
            "",
            "function init() {",
            "",
            "",
            "  // ライト位置設定用",
            "  let tp = new THREE.Vector3();",
            "  let cp = new THREE.Vector3();",
            "  let lp1 = new THREE.Vector3();",
            "  let camtht;",
            "  let camfai;",
            "  let lp2 = new THREE.Vector3();",
            "",
            "",
            "  // レンダラーを作成",
            "  const renderer = new THREE.WebGLRenderer({",
            "    canvas: document.querySelector('#myCanvas'),",
            "    antialias: true",
            "  });",
            "  renderer.setPixelRatio(window.devicePixelRatio);",
            "  renderer.setClearColor(0x000000);",
            "",
            "  // シーンを作成",
            "  const scene = new THREE.Scene();",
            "",
            "  // カメラ(透視投影カメラ)を作成"});
  // The aspect of 1.0 only lasts until onResize, called at the end of init, sets it from the
  // window.
  f.Line("  const camera = new THREE.PerspectiveCamera( " + N(fov) + " , 1.0, 1, 1000000);");
  Lines(f, {"", "  // カメラコントローラーを作成",
            "  const orbitControls = new THREE.OrbitControls(camera,renderer.canvasElement);", "",
            "  // 壁体の中心を見る"});
  f.Line("  // L(" + N(b.yMin) + "～" + N(b.yMax) + ")  H(" + N(b.zMin) + "～" + N(b.zMax) +
         ")  B(" + N(b.xMin) + "～" + N(b.xMax) + ")");
  // Page coordinates run along the wall, up, then across it, hence cy, cz, cx and not x, y, z.
  f.Line("  orbitControls.target=new THREE.Vector3( " + N(cy) + " , " + N(cz) + " , " + N(cx) +
         " );");
  f.Line();
  f.Line("  // カメラの位置  Radius=" + N(radius));
  f.Line("  orbitControls.object.position.set( " + N(along) + " , " + N(up) + " , " + N(across) +
         " );");
  // The rotateSpeed line is three literals joined without commas; a comma between them would push
  // the rest of its remark onto a line of its own, where the browser would read it as code.
  Lines(f, {"", "  // 表示効果", "  //orbitControls.enableDamping = true;",
            "  //orbitControls.dampingFactor = 0.2;",
            "  //orbitControls.rotateSpeed = 0.2;  // "
            "Damping(慣性)を有効にした場合、m単位でモデル作成しているので、デフォルトの1."
            "0では回転が速すぎる",
            "", "  // 座標軸を表示", "  var axes = new THREE.AxisHelper(1);", "  scene.add(axes);",
            "", "", "  // ExtrudeGeometry、ConvexGeometry用の任意点データ", "  var px = [500];",
            "  var py = [500];", "  var pz = [500];", "  var np;", "", "", ""});
}

// Goes through the group names three times, for the properties, the check boxes and the handler.
// For groups A and A2 the names are BlockA and BlockA2, the same as the script variables that
// WriteBlockGroup declares, so those declarations must already stand above.
void WriteGroupToggles(SceneFile& f, const SceneGroupList& groups) {
  Lines(f, {"", "", "  // dat.GUI の定義", "  var controls = new function () {"});
  for (const std::string& g : groups.Names()) f.Line("        this.Block" + g + " = true;");
  Lines(f, {"    };", "  var gui = new dat.GUI();"});
  // dat.GUI finds a property by its name, so the quoted text has to match a property written in
  // the loop before.
  for (const std::string& g : groups.Names())
    f.Line("  gui.add(controls, 'Block" + g + "').onChange(setGroupVisible);");
  Lines(f, {"", "", "  // dat.GUI のイベント処理定義", "  function setGroupVisible() {"});
  // One handler serves every box and sets all groups again from the controls, so it needn't know
  // which box changed.
  for (const std::string& g : groups.Names())
    f.Line("    Block" + g + ".visible = controls.Block" + g + ";");
  Lines(f, {"  }", "", ""});
}

// The arguments come as along, across, up but are written as along, up, across, the order of the
// page's axes; mixing them up would aim the lights beside the wall.
void WriteLightsAndLoop(SceneFile& f, double along, double across, double up) {
  const std::string centre = N(along) + " , " + N(up) + " , " + N(across);
  Lines(f, {"", "", "  // 環境光源", "  const lightA = new THREE.AmbientLight(0xFFFFFF);",
            "  lightA.intensity = 0.5; // 光の強さ", "  lightA.position.set( 1 , 1 , -1 );",
            "  scene.add(lightA);", "", "  // 平行光源",
            "  const lightD1 = new THREE.DirectionalLight(0xEEEEEE);",
            "  lightD1.intensity = 0.7; // 光の強さ", "  lightD1.position.set( 1 , 2 , -1 );",
            "  scene.add(lightD1);", "", "  // ライトの中心を設定する場合はシーンに追加すること"});
  // This aim holds only until the first tick, which points the light at the orbit target instead.
  f.Line("  lightD1.target.position.set( " + centre + " );");
  Lines(f, {"  scene.add(lightD1.target);", "", "  // ライトヘルパー",
            "//  const lightD1helper = new THREE.DirectionalLightHelper( lightD1, 1 );",
            "//  scene.add(lightD1helper);", "", "  // 平行光源",
            "  const lightD2 = new THREE.DirectionalLight(0xDDDDDD);",
            "  lightD2.intensity = 0.3; // 光の強さ", "  lightD2.position.set( -1 , 2 , 1 );",
            "  scene.add(lightD2);", "", "  // ライトの中心を設定する場合はシーンに追加すること"});
  f.Line("  lightD2.target.position.set( " + centre + " );");
  // On every frame tick places both lights around the orbit target relative to the camera's
  // direction: the first at +45° and 30° above, the second at -135° and 30° below, so they face
  // each other from opposite sides. Their distance of 2 doesn't matter, since a directional light
  // uses only its direction. The controls are updated first so that the angles belong to the
  // current view. Calling tick and onResize above their definitions works because function
  // declarations are hoisted.
  Lines(f, {"  scene.add(lightD2.target);",
            "",
            "  // ライトヘルパー",
            "//  const lightD2helper = new THREE.DirectionalLightHelper( lightD2, 1 );",
            "//  scene.add(lightD2helper);",
            "",
            "",
            "",
            "  tick();// 初回実行",
            "",
            "  function tick() {",
            "",
            "    // カメラコントローラー更新",
            "    orbitControls.update();",
            "",
            "    // 画面中心位置",
            "    tp.x = orbitControls.target.x;",
            "    tp.y = orbitControls.target.y;",
            "    tp.z = orbitControls.target.z;",
            "",
            "    // カメラの位置",
            "    cp.x = camera.position.x;",
            "    cp.y = camera.position.y;",
            "    cp.z = camera.position.z;",
            "",
            "    // 回転角：Math.atan2(y,x)",
            "    camtht = Math.atan2( cp.z-tp.z , cp.x-tp.x );",
            "",
            "    // 俯角：xz軸からy軸への角度",
            "    camfai = Math.atan2( cp.y-tp.y , Math.sqrt( (cp.x-tp.x) * (cp.x-tp.x) + "
            "(cp.z-tp.z) * (cp.z-tp.z) ) );",
            "",
            "    // ライトの位置セット",
            "    lp1.x = tp.x + 2 * Math.cos( 30 * Math.PI/180   ) * Math.cos( camtht + 45 * "
            "Math.PI/180 );",
            "    lp1.z = tp.z + 2 * Math.cos( 30 * Math.PI/180   ) * Math.sin( camtht + 45 * "
            "Math.PI/180 );",
            "    lp1.y = tp.y + 2 * Math.sin( 30 * Math.PI/180   );",
            "    lightD1.position.set( lp1.x , lp1.y , lp1.z );",
            "    lightD1.target.position.set( tp.x , tp.y , tp.z );",
            "",
            "    lp2.x = tp.x + 2 * Math.cos( -30 * Math.PI/180   ) * Math.cos( camtht - 135 * "
            "Math.PI/180 );",
            "    lp2.z = tp.z + 2 * Math.cos( -30 * Math.PI/180   ) * Math.sin( camtht - 135 * "
            "Math.PI/180 );",
            "    lp2.y = tp.y + 2 * Math.sin( -30 * Math.PI/180   );",
            "    lightD2.position.set( lp2.x , lp2.y , lp2.z );",
            "    lightD2.target.position.set( tp.x , tp.y , tp.z );",
            "",
            "//    lightD1helper.update();",
            "//    lightD2helper.update();",
            "",
            "",
            "    // レンダリング",
            "    renderer.render(scene, camera);",
            "",
            "    requestAnimationFrame(tick);",
            "  }",
            "",
            "",
            "  // 初期化のために実行",
            "  onResize();",
            "",
            "  // リサイズイベント発生時に実行",
            "  window.addEventListener('resize', onResize);",
            "",
            "  function onResize() {",
            "    // サイズを取得",
            "    const width = window.innerWidth;",
            "    const height = window.innerHeight;",
            "",
            "    // レンダラーのサイズを調整する",
            "    renderer.setPixelRatio(window.devicePixelRatio);",
            "    renderer.setSize(width, height);",
            "",
            "    // カメラのアスペクト比を正す(PerspectiveCamera の場合)",
            "    camera.aspect = width / height;",
            "    camera.updateProjectionMatrix();",
            "",
            "  }",
            "",
            "",
            "}",
            ""});
}

// WriteSceneScript depends on both tests: it looks only for numbers from 0 up to the slot count,
// so a block outside would silently be missing, and two blocks with one number would declare the
// same group variable twice. Unused slots may hold any number.
std::string CheckSceneBlockNumbers(const model::DesignModel& m) {
  for (int i = 0; i < model::kBlockSlots; ++i) {
    const int n = m.BlockNos[i];
    if (Used(m.Blocks[i]) && (n < 0 || n >= model::kBlockSlots))
      return "ブロック番号が範囲外です。\r\nブロック番号[" + std::to_string(n) +
             "]\r\n設定を見直して下さい。";
  }
  // Runs after the range test over all slots, because the message turns the number into a letter
  // and only 0 to 19 have one. Number 3 in slots 2 and 5 is reported as D.
  for (int i = 0; i < model::kBlockSlots; ++i) {
    if (!Used(m.Blocks[i])) continue;
    for (int j = i + 1; j < model::kBlockSlots; ++j)
      if (Used(m.Blocks[j]) && m.BlockNos[j] == m.BlockNos[i])
        return "ブロック番号が重複しています。\r\nブロック[" + BlockGroupLetter(m.BlockNos[i], 0) +
               "]\r\n設定を見直して下さい。";
  }
  return {};
}

// Expects numbers that passed CheckSceneBlockNumbers. The order of the calls is the order of the
// script's text, and the page runs it from top to bottom.
void WriteSceneScript(SceneFile& f, const model::DesignModel& m) {
  const SceneBounds bounds = ComputeSceneBounds(m);
  // Passed only to the polygon, rectangular and catalogue blocks; the other types take their
  // length from their own record.
  const double length = bounds.yMax;
  WriteSceneHeader(f, bounds);
  SceneGroupList groups;
  // Looking up each number among all slots gives number order without sorting: with number 2 in
  // slot 0 and number 0 in slot 1, slot 1 is written first, as BlockA.
  for (int16_t n = 0; n < model::kBlockSlots; ++n) {
    for (int j = 0; j < model::kBlockSlots; ++j) {
      const model::BlockRecord& b = m.Blocks[j];
      if (!Used(b) || m.BlockNos[j] != n) continue;
      // Must come before the emitter, so that a statement dropped for a non-finite number is
      // charged to this block.
      f.SetBlock(n);
      switch (b.TypeCode) {
        case model::kBlockPolygon:
          EmitPolygonBlock(f, b, length, n, groups);
          break;
        case model::kBlockRectangle:
          EmitRectBlock(f, b, length, n, groups);
          break;
        case model::kBlockCaisson:
        case model::kBlockCellular:
          EmitCaissonSolid(f, b, n, groups);
          break;
        case model::kBlockWave:
          EmitWaveBlockSimple(f, b, n, groups);
          break;
        case model::kBlockL: {
          const bool built = b.LBlock.ShapeType == 3 ? EmitLBlockVariant3(f, b, n, groups)
                                                     : EmitLBlockSolid(f, b, n, groups);
          // An unbuildable section writes no solid, so no dropped statement would reveal it; the
          // loss is recorded here by hand.
          if (!built) f.LoseStatement();
          break;
        }
        case model::kBlockShape:
          EmitWaveBlockCatalogue(f, b, length, n, groups);
          break;
        default:
          break;
      }
    }
  }
  // From here on nothing belongs to a block any more.
  f.SetBlock(-1);
  WriteGroupToggles(f, groups);
  WriteLightsAndLoop(f, (bounds.yMin + bounds.yMax) / 2, (bounds.xMin + bounds.xMax) / 2,
                     (bounds.zMin + bounds.zMax) / 2);
}

// Each step returns early on failure, so a later outcome implies that the earlier steps succeeded.
// Lost solids are the exception: they bring a box, but the export goes on.
SceneOutcome WriteThreeJsScene(const model::DesignModel& m, const fs::path& program_folder,
                               const SceneOpener& open) {
  // Comes before any writing, so a refused export leaves the previous script in place.
  const std::string refused = CheckSceneBlockNumbers(m);
  if (!refused.empty()) {
    plat::MsgBox(refused, plat::Buttons::OK, plat::Icon::None, kSceneCaption);
    return SceneOutcome::Refused;
  }
  SceneFile f;
  WriteSceneScript(f, m);
  const fs::path folder = program_folder / kSceneFolder;
  const fs::path script = folder / kSceneScript;
  // Returning here keeps the page from opening with the previous script as if it showed the
  // current model.
  if (!f.SaveAs(script)) {
    plat::MsgBox("3次元表示のファイルを書き込めません。\r\n [" + script.string() + "]",
                 plat::Buttons::OK, plat::Icon::Exclamation, kSceneCaption);
    return SceneOutcome::NotWritten;
  }
  // Blocks 0 and 2 appear in the message as [A][C].
  if (!f.LostBlocks().empty()) {
    std::string letters;
    for (int n : f.LostBlocks()) {
      letters += '[';
      letters += BlockGroupLetter(static_cast<int16_t>(n), 0);
      letters += ']';
    }
    plat::MsgBox("寸法から立体を作れないため、次のブロックの一部を表示しません。\r\nブロック" +
                     letters + "\r\n設定を見直して下さい。",
                 plat::Buttons::OK, plat::Icon::Exclamation, kSceneCaption);
  }
  const fs::path page = folder / kScenePage;
  std::error_code ec;
  // With the error code the test doesn't throw; a path that cannot be examined counts as missing.
  // The new script is already saved by now and stays.
  if (!fs::is_regular_file(page, ec)) {
    plat::MsgBox("3次元表示のページがインストールされていません。\r\n [" + page.string() + "]",
                 plat::Buttons::OK, plat::Icon::Exclamation, kSceneCaption);
    return SceneOutcome::PageMissing;
  }
  // The absolute path serves only the message, which falls back to the plain one if it cannot be
  // formed; the opener gets page itself.
  const fs::path shown = fs::absolute(page, ec).lexically_normal();
  // The same box for a failure said at once and for one the opener reports later.
  auto say = [named = (ec ? page : shown).string()] {
    plat::MsgBox("URL表示に関連づけられたアプリケーションが見つかりません\r\n [" + named + "]",
                 plat::Buttons::OK, plat::Icon::Exclamation, kSceneCaption);
  };
  // An empty opener counts as a failure. The path is a temporary that lives only for this call, so
  // an opener that works on later must copy it, while say owns its text and can be kept. An opener
  // returning false must not call say as well, or the box appears twice.
  if (!open || !open(page.string(), say)) {
    say();
    return SceneOutcome::OpenFailed;
  }
  return SceneOutcome::Opened;
}

}  // namespace scene
