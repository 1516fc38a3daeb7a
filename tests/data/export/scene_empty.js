window.addEventListener('load', init);

document.write("<script src=\"three.js\"></script>");
document.write("<script src=\"OrbitControls.js\"></script>");
document.write("<script src=\"Extrude_Geometry.js\"></script>");
document.write("<script src=\"ConvexGeometry.js\"></script>");
document.write("<script src=\"dat.gui.js\"></script>");


function init() {


  // ライト位置設定用
  let tp = new THREE.Vector3();
  let cp = new THREE.Vector3();
  let lp1 = new THREE.Vector3();
  let camtht;
  let camfai;
  let lp2 = new THREE.Vector3();


  // レンダラーを作成
  const renderer = new THREE.WebGLRenderer({
    canvas: document.querySelector('#myCanvas'),
    antialias: true
  });
  renderer.setPixelRatio(window.devicePixelRatio);
  renderer.setClearColor(0x000000);

  // シーンを作成
  const scene = new THREE.Scene();

  // カメラ(透視投影カメラ)を作成
  const camera = new THREE.PerspectiveCamera( 30 , 1.0, 1, 1000000);

  // カメラコントローラーを作成
  const orbitControls = new THREE.OrbitControls(camera,renderer.canvasElement);

  // 壁体の中心を見る
  // L(0～10)  H(9999.9～-9999.9)  B(9999.9～-9999.9)
  orbitControls.target=new THREE.Vector3( 5 , 0 , 0 );

  // カメラの位置  Radius=-74640.2697412161
  orbitControls.object.position.set( 62442.8025539152 , -19318.3233406161 , 36048.4821121113 );

  // 表示効果
  //orbitControls.enableDamping = true;
  //orbitControls.dampingFactor = 0.2;
  //orbitControls.rotateSpeed = 0.2;  // Damping(慣性)を有効にした場合、m単位でモデル作成しているので、デフォルトの1.0では回転が速すぎる

  // 座標軸を表示
  var axes = new THREE.AxisHelper(1);
  scene.add(axes);


  // ExtrudeGeometry、ConvexGeometry用の任意点データ
  var px = [500];
  var py = [500];
  var pz = [500];
  var np;





  // dat.GUI の定義
  var controls = new function () {
    };
  var gui = new dat.GUI();


  // dat.GUI のイベント処理定義
  function setGroupVisible() {
  }




  // 環境光源
  const lightA = new THREE.AmbientLight(0xFFFFFF);
  lightA.intensity = 0.5; // 光の強さ
  lightA.position.set( 1 , 1 , -1 );
  scene.add(lightA);

  // 平行光源
  const lightD1 = new THREE.DirectionalLight(0xEEEEEE);
  lightD1.intensity = 0.7; // 光の強さ
  lightD1.position.set( 1 , 2 , -1 );
  scene.add(lightD1);

  // ライトの中心を設定する場合はシーンに追加すること
  lightD1.target.position.set( 5 , 0 , 0 );
  scene.add(lightD1.target);

  // ライトヘルパー
//  const lightD1helper = new THREE.DirectionalLightHelper( lightD1, 1 );
//  scene.add(lightD1helper);

  // 平行光源
  const lightD2 = new THREE.DirectionalLight(0xDDDDDD);
  lightD2.intensity = 0.3; // 光の強さ
  lightD2.position.set( -1 , 2 , 1 );
  scene.add(lightD2);

  // ライトの中心を設定する場合はシーンに追加すること
  lightD2.target.position.set( 5 , 0 , 0 );
  scene.add(lightD2.target);

  // ライトヘルパー
//  const lightD2helper = new THREE.DirectionalLightHelper( lightD2, 1 );
//  scene.add(lightD2helper);



  tick();// 初回実行

  function tick() {

    // カメラコントローラー更新
    orbitControls.update();

    // 画面中心位置
    tp.x = orbitControls.target.x;
    tp.y = orbitControls.target.y;
    tp.z = orbitControls.target.z;

    // カメラの位置
    cp.x = camera.position.x;
    cp.y = camera.position.y;
    cp.z = camera.position.z;

    // 回転角：Math.atan2(y,x)
    camtht = Math.atan2( cp.z-tp.z , cp.x-tp.x );

    // 俯角：xz軸からy軸への角度
    camfai = Math.atan2( cp.y-tp.y , Math.sqrt( (cp.x-tp.x) * (cp.x-tp.x) + (cp.z-tp.z) * (cp.z-tp.z) ) );

    // ライトの位置セット
    lp1.x = tp.x + 2 * Math.cos( 30 * Math.PI/180   ) * Math.cos( camtht + 45 * Math.PI/180 );
    lp1.z = tp.z + 2 * Math.cos( 30 * Math.PI/180   ) * Math.sin( camtht + 45 * Math.PI/180 );
    lp1.y = tp.y + 2 * Math.sin( 30 * Math.PI/180   );
    lightD1.position.set( lp1.x , lp1.y , lp1.z );
    lightD1.target.position.set( tp.x , tp.y , tp.z );

    lp2.x = tp.x + 2 * Math.cos( -30 * Math.PI/180   ) * Math.cos( camtht - 135 * Math.PI/180 );
    lp2.z = tp.z + 2 * Math.cos( -30 * Math.PI/180   ) * Math.sin( camtht - 135 * Math.PI/180 );
    lp2.y = tp.y + 2 * Math.sin( -30 * Math.PI/180   );
    lightD2.position.set( lp2.x , lp2.y , lp2.z );
    lightD2.target.position.set( tp.x , tp.y , tp.z );

//    lightD1helper.update();
//    lightD2helper.update();


    // レンダリング
    renderer.render(scene, camera);

    requestAnimationFrame(tick);
  }


  // 初期化のために実行
  onResize();

  // リサイズイベント発生時に実行
  window.addEventListener('resize', onResize);

  function onResize() {
    // サイズを取得
    const width = window.innerWidth;
    const height = window.innerHeight;

    // レンダラーのサイズを調整する
    renderer.setPixelRatio(window.devicePixelRatio);
    renderer.setSize(width, height);

    // カメラのアスペクト比を正す(PerspectiveCamera の場合)
    camera.aspect = width / height;
    camera.updateProjectionMatrix();

  }


}

