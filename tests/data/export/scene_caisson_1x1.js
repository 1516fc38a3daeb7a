

  // グループ作成
  const BlockA = new THREE.Group();
  scene.add(BlockA);

  //  底版
  var exrudegeo = Set_Extrude4x(1,0,-10,7,0,-10,7,8,-10,1,8,-10,0.5,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  前壁
  var exrudegeo = Set_Extrude4x(1,0,-9.5,1.5,0,-9.5,1.5,8,-9.5,1,8,-9.5,9.5,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  後壁
  var exrudegeo = Set_Extrude4x(6.5,0,-9.5,7,0,-9.5,7,8,-9.5,6.5,8,-9.5,9.5,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  右側壁
  var exrudegeo = Set_Extrude4x(1.5,0,-9.5,6.5,0,-9.5,6.5,0.5,-9.5,1.5,0.5,-9.5,9.5,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  左側壁
  var exrudegeo = Set_Extrude4x(1.5,7.5,-9.5,6.5,7.5,-9.5,6.5,8,-9.5,1.5,8,-9.5,9.5,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  隔壁(法平)
  //  隔壁(法直)
  //  垂直ハンチ
  var exrudegeo = Set_Extrude3x(1.5,0.5,-9.5,1.8,0.5,-9.5,1.5,0.8,-9.5,9.5,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(6.5,0.5,-9.5,6.5,0.8,-9.5,6.2,0.5,-9.5,9.5,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(6.5,7.5,-9.5,6.2,7.5,-9.5,6.5,7.2,-9.5,9.5,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(1.5,7.5,-9.5,1.5,7.2,-9.5,1.8,7.5,-9.5,9.5,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  水平ハンチ
  var exrudegeo = Set_Extrude3x(1.8,0.5,-9.2,1.8,0.8,-9.5,1.8,0.5,-9.5,4.4,2,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(6.5,0.8,-9.2,6.2,0.8,-9.5,6.5,0.8,-9.5,6.4,1,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(6.2,7.5,-9.2,6.2,7.2,-9.5,6.2,7.5,-9.5,-4.4,2,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(1.5,7.2,-9.2,1.8,7.2,-9.5,1.5,7.2,-9.5,-6.4,1,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  隅角部ハンチ
  var exrudegeo = Set_Polygon(1.5,0.8,-9.2,1.5,0.8,-9.5,1.8,0.5,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,0.5,-9.5,1.8,0.5,-9.2,1.5,0.8,-9.2,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,0.8,-9.5,1.5,0.8,-9.2,1.8,0.8,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,0.5,-9.2,1.8,0.5,-9.5,1.8,0.8,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,0.8,-9.2,1.8,0.5,-9.2,1.8,0.8,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,0.8,-9.5,1.8,0.8,-9.5,1.8,0.5,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-9.2,6.2,0.5,-9.5,6.5,0.8,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,0.8,-9.5,6.5,0.8,-9.2,6.2,0.5,-9.2,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-9.5,6.2,0.5,-9.2,6.2,0.8,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,0.8,-9.2,6.5,0.8,-9.5,6.2,0.8,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-9.2,6.5,0.8,-9.2,6.2,0.8,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-9.5,6.2,0.8,-9.5,6.5,0.8,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-9.2,6.5,7.2,-9.5,6.2,7.5,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,7.5,-9.5,6.2,7.5,-9.2,6.5,7.2,-9.2,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-9.5,6.5,7.2,-9.2,6.2,7.2,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,7.5,-9.2,6.2,7.5,-9.5,6.2,7.2,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-9.2,6.2,7.5,-9.2,6.2,7.2,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-9.5,6.2,7.2,-9.5,6.2,7.5,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-9.2,1.8,7.5,-9.5,1.5,7.2,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,7.2,-9.5,1.5,7.2,-9.2,1.8,7.5,-9.2,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-9.5,1.8,7.5,-9.2,1.8,7.2,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,7.2,-9.2,1.5,7.2,-9.5,1.8,7.2,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-9.2,1.5,7.2,-9.2,1.8,7.2,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-9.5,1.8,7.2,-9.5,1.5,7.2,-9.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  フーチング左側
  var exrudegeo = Set_Extrude4x(0,0,-10,1,0,-10,1,0,-9.5,0,0,-9.5,8,1,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(0.7,0,-9.5,1,0,-9.5,1,0,-9.2,8,1,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  フーチング右側
  var exrudegeo = Set_Extrude4x(7,0,-10,8,0,-10,8,0,-9.5,7,0,-9.5,8,1,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(7,0,-9.5,7.3,0,-9.5,7,0,-9.2,8,1,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  鉢巻拡幅部-側壁隔壁面
  var exrudegeo = Set_Extrude4x(2.2,0.5,-1.5,5.8,0.5,-1.5,5.8,0.9,-1.5,2.2,0.9,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude4x(6.5,1.2,-1.5,6.5,6.8,-1.5,6.1,6.8,-1.5,6.1,1.2,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude4x(5.8,7.5,-1.5,2.2,7.5,-1.5,2.2,7.1,-1.5,5.8,7.1,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude4x(1.5,6.8,-1.5,1.5,1.2,-1.5,1.9,1.2,-1.5,1.9,6.8,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  鉢巻拡幅部-隅角部A
  var exrudegeo = Set_Extrude4x(1.5,0.8,-1.5,1.8,0.5,-1.5,2.2,0.9,-1.5,1.9,1.2,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude4x(6.2,0.5,-1.5,6.5,0.8,-1.5,6.1,1.2,-1.5,5.8,0.9,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude4x(6.5,7.2,-1.5,6.2,7.5,-1.5,5.8,7.1,-1.5,6.1,6.8,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude4x(1.8,7.5,-1.5,1.5,7.2,-1.5,1.9,6.8,-1.5,2.2,7.1,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  鉢巻拡幅部-隅角部B
  var exrudegeo = Set_Extrude3x(1.8,0.5,-1.5,2.2,0.5,-1.5,2.2,0.9,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(1.5,0.8,-1.5,1.9,1.2,-1.5,1.5,1.2,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(6.5,0.8,-1.5,6.5,1.2,-1.5,6.1,1.2,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(6.2,0.5,-1.5,5.8,0.9,-1.5,5.8,0.5,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(6.2,7.5,-1.5,5.8,7.5,-1.5,5.8,7.1,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(6.5,7.2,-1.5,6.1,6.8,-1.5,6.5,6.8,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(1.5,7.2,-1.5,1.5,6.8,-1.5,1.9,6.8,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(1.8,7.5,-1.5,2.2,7.1,-1.5,2.2,7.5,-1.5,1,0,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  鉢巻ハンチ-側壁隔壁面
  var exrudegeo = Set_Extrude3x(2.2,0.5,-1.5,2.2,0.9,-1.5,2.2,0.5,-1.8,3.6,2,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(6.5,1.2,-1.5,6.1,1.2,-1.5,6.5,1.2,-1.8,5.6,1,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(5.8,7.5,-1.5,5.8,7.1,-1.5,5.8,7.5,-1.8,-3.6,2,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(1.5,6.8,-1.5,1.9,6.8,-1.5,1.5,6.8,-1.8,-5.6,1,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  鉢巻ハンチ-隅角部A
  var exrudegeo = Set_Polygon(1.5,0.8,-1.5,1.8,0.5,-1.5,2.2,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(2.2,0.9,-1.5,1.9,1.2,-1.5,1.5,0.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,0.8,-1.5,1.5,0.8,-1.8,1.8,0.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,0.5,-1.8,1.8,0.5,-1.5,1.5,0.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(2.2,0.9,-1.5,1.8,0.5,-1.8,1.5,0.8,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,0.8,-1.8,1.9,1.2,-1.5,2.2,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(2.2,0.9,-1.5,1.8,0.5,-1.5,1.8,0.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,0.8,-1.5,1.9,1.2,-1.5,1.5,0.8,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-1.5,6.5,0.8,-1.5,6.1,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.1,1.2,-1.5,5.8,0.9,-1.5,6.2,0.5,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-1.5,6.2,0.5,-1.8,6.5,0.8,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,0.8,-1.8,6.5,0.8,-1.5,6.2,0.5,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.1,1.2,-1.5,6.5,0.8,-1.8,6.2,0.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-1.8,5.8,0.9,-1.5,6.1,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.1,1.2,-1.5,6.5,0.8,-1.5,6.5,0.8,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-1.5,5.8,0.9,-1.5,6.2,0.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-1.5,6.2,7.5,-1.5,5.8,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(5.8,7.1,-1.5,6.1,6.8,-1.5,6.5,7.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-1.5,6.5,7.2,-1.8,6.2,7.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,7.5,-1.8,6.2,7.5,-1.5,6.5,7.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(5.8,7.1,-1.5,6.2,7.5,-1.8,6.5,7.2,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-1.8,6.1,6.8,-1.5,5.8,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(5.8,7.1,-1.5,6.2,7.5,-1.5,6.2,7.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-1.5,6.1,6.8,-1.5,6.5,7.2,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-1.5,1.5,7.2,-1.5,1.9,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.9,6.8,-1.5,2.2,7.1,-1.5,1.8,7.5,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-1.5,1.8,7.5,-1.8,1.5,7.2,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,7.2,-1.8,1.5,7.2,-1.5,1.8,7.5,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.9,6.8,-1.5,1.5,7.2,-1.8,1.8,7.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-1.8,2.2,7.1,-1.5,1.9,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.9,6.8,-1.5,1.5,7.2,-1.5,1.5,7.2,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-1.5,2.2,7.1,-1.5,1.8,7.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  //  鉢巻ハンチ-隅角部B
  var exrudegeo = Set_Polygon(1.8,0.5,-1.5,1.8,0.5,-1.8,2.2,0.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(2.2,0.5,-1.8,2.2,0.5,-1.5,1.8,0.5,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,0.5,-1.5,2.2,0.5,-1.5,2.2,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(2.2,0.5,-1.5,2.2,0.5,-1.8,2.2,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,0.5,-1.8,1.8,0.5,-1.5,2.2,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(2.2,0.5,-1.8,1.8,0.5,-1.8,2.2,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,0.8,-1.5,6.5,0.8,-1.8,6.5,1.2,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,1.2,-1.8,6.5,1.2,-1.5,6.5,0.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,0.8,-1.5,6.5,1.2,-1.5,6.1,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,1.2,-1.5,6.5,1.2,-1.8,6.1,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,0.8,-1.8,6.5,0.8,-1.5,6.1,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,1.2,-1.8,6.5,0.8,-1.8,6.1,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,7.5,-1.5,6.2,7.5,-1.8,5.8,7.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(5.8,7.5,-1.8,5.8,7.5,-1.5,6.2,7.5,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,7.5,-1.5,5.8,7.5,-1.5,5.8,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(5.8,7.5,-1.5,5.8,7.5,-1.8,5.8,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,7.5,-1.8,6.2,7.5,-1.5,5.8,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(5.8,7.5,-1.8,6.2,7.5,-1.8,5.8,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,7.2,-1.5,1.5,7.2,-1.8,1.5,6.8,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,6.8,-1.8,1.5,6.8,-1.5,1.5,7.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,7.2,-1.5,1.5,6.8,-1.5,1.9,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,6.8,-1.5,1.5,6.8,-1.8,1.9,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,7.2,-1.8,1.5,7.2,-1.5,1.9,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,6.8,-1.8,1.5,7.2,-1.8,1.9,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,1.2,-1.5,1.5,1.2,-1.8,1.5,0.8,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,0.8,-1.8,1.5,0.8,-1.5,1.5,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,1.2,-1.5,1.5,0.8,-1.5,1.9,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,0.8,-1.5,1.5,0.8,-1.8,1.9,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,1.2,-1.8,1.5,1.2,-1.5,1.9,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.5,0.8,-1.8,1.5,1.2,-1.8,1.9,1.2,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(5.8,0.5,-1.5,5.8,0.5,-1.8,6.2,0.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-1.8,6.2,0.5,-1.5,5.8,0.5,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(5.8,0.5,-1.5,6.2,0.5,-1.5,5.8,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-1.5,6.2,0.5,-1.8,5.8,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(5.8,0.5,-1.8,5.8,0.5,-1.5,5.8,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.2,0.5,-1.8,5.8,0.5,-1.8,5.8,0.9,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,6.8,-1.5,6.5,6.8,-1.8,6.5,7.2,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-1.8,6.5,7.2,-1.5,6.5,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,6.8,-1.5,6.5,7.2,-1.5,6.1,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-1.5,6.5,7.2,-1.8,6.1,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,6.8,-1.8,6.5,6.8,-1.5,6.1,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(6.5,7.2,-1.8,6.5,6.8,-1.8,6.1,6.8,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(2.2,7.5,-1.5,2.2,7.5,-1.8,1.8,7.5,-1.8,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-1.8,1.8,7.5,-1.5,2.2,7.5,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(2.2,7.5,-1.5,1.8,7.5,-1.5,2.2,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-1.5,1.8,7.5,-1.8,2.2,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(2.2,7.5,-1.8,2.2,7.5,-1.5,2.2,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);
  var exrudegeo = Set_Polygon(1.8,7.5,-1.8,2.2,7.5,-1.8,2.2,7.1,-1.5,192,192,192,0,0.8);  BlockA.add(exrudegeo);


  // グループ作成
  const BlockA2 = new THREE.Group();
  scene.add(BlockA2);


  //  中詰材
  px[0] = 1.5;    py[0] = 0.8;    pz[0] = 0;
  px[1] = 1.8;    py[1] = 0.5;    pz[1] = 0;
  px[2] = 6.2;    py[2] = 0.5;    pz[2] = 0;
  px[3] = 6.5;    py[3] = 0.8;    pz[3] = 0;
  px[4] = 6.5;    py[4] = 7.2;    pz[4] = 0;
  px[5] = 6.2;    py[5] = 7.5;    pz[5] = 0;
  px[6] = 1.8;    py[6] = 7.5;    pz[6] = 0;
  px[7] = 1.5;    py[7] = 7.2;    pz[7] = 0;
  np = 8;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-0.5,0,221,221,221,0,1);  BlockA2.add(exrudegeo);

  px[0] = 1.9;    py[0] = 1.2;    pz[0] = -0.5;
  px[1] = 2.2;    py[1] = 0.9;    pz[1] = -0.5;
  px[2] = 5.8;    py[2] = 0.9;    pz[2] = -0.5;
  px[3] = 6.1;    py[3] = 1.2;    pz[3] = -0.5;
  px[4] = 6.1;    py[4] = 6.8;    pz[4] = -0.5;
  px[5] = 5.8;    py[5] = 7.1;    pz[5] = -0.5;
  px[6] = 2.2;    py[6] = 7.1;    pz[6] = -0.5;
  px[7] = 1.9;    py[7] = 6.8;    pz[7] = -0.5;
  np = 8;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-1,0,221,221,221,0,1);  BlockA2.add(exrudegeo);

  px[0] = 1.9;    py[0] = 1.2;    pz[0] = -1.5;
  px[1] = 2.2;    py[1] = 0.9;    pz[1] = -1.5;
  px[2] = 5.8;    py[2] = 0.9;    pz[2] = -1.5;
  px[3] = 6.1;    py[3] = 1.2;    pz[3] = -1.5;
  px[4] = 6.1;    py[4] = 6.8;    pz[4] = -1.5;
  px[5] = 5.8;    py[5] = 7.1;    pz[5] = -1.5;
  px[6] = 2.2;    py[6] = 7.1;    pz[6] = -1.5;
  px[7] = 1.9;    py[7] = 6.8;    pz[7] = -1.5;
  px[8] = 1.5;    py[8] = 0.8;    pz[8] = -1.8;
  px[9] = 1.8;    py[9] = 0.5;    pz[9] = -1.8;
  px[10] = 6.2;    py[10] = 0.5;    pz[10] = -1.8;
  px[11] = 6.5;    py[11] = 0.8;    pz[11] = -1.8;
  px[12] = 6.5;    py[12] = 7.2;    pz[12] = -1.8;
  px[13] = 6.2;    py[13] = 7.5;    pz[13] = -1.8;
  px[14] = 1.8;    py[14] = 7.5;    pz[14] = -1.8;
  px[15] = 1.5;    py[15] = 7.2;    pz[15] = -1.8;
  np = 16;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,221,221,221,0,1);  BlockA2.add(convexgeo);

  px[0] = 1.5;    py[0] = 0.8;    pz[0] = -1.8;
  px[1] = 1.8;    py[1] = 0.5;    pz[1] = -1.8;
  px[2] = 6.2;    py[2] = 0.5;    pz[2] = -1.8;
  px[3] = 6.5;    py[3] = 0.8;    pz[3] = -1.8;
  px[4] = 6.5;    py[4] = 7.2;    pz[4] = -1.8;
  px[5] = 6.2;    py[5] = 7.5;    pz[5] = -1.8;
  px[6] = 1.8;    py[6] = 7.5;    pz[6] = -1.8;
  px[7] = 1.5;    py[7] = 7.2;    pz[7] = -1.8;
  np = 8;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-0.2,0,221,221,221,0,1);  BlockA2.add(exrudegeo);

  px[0] = 1.5;    py[0] = 0.8;    pz[0] = -2;
  px[1] = 1.8;    py[1] = 0.5;    pz[1] = -2;
  px[2] = 6.2;    py[2] = 0.5;    pz[2] = -2;
  px[3] = 6.5;    py[3] = 0.8;    pz[3] = -2;
  px[4] = 6.5;    py[4] = 7.2;    pz[4] = -2;
  px[5] = 6.2;    py[5] = 7.5;    pz[5] = -2;
  px[6] = 1.8;    py[6] = 7.5;    pz[6] = -2;
  px[7] = 1.5;    py[7] = 7.2;    pz[7] = -2;
  np = 8;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-7.2,0,237,125,29,0,1);  BlockA2.add(exrudegeo);

  px[0] = 1.5;    py[0] = 0.8;    pz[0] = -9.2;
  px[1] = 1.8;    py[1] = 0.5;    pz[1] = -9.2;
  px[2] = 6.2;    py[2] = 0.5;    pz[2] = -9.2;
  px[3] = 6.5;    py[3] = 0.8;    pz[3] = -9.2;
  px[4] = 6.5;    py[4] = 7.2;    pz[4] = -9.2;
  px[5] = 6.2;    py[5] = 7.5;    pz[5] = -9.2;
  px[6] = 1.8;    py[6] = 7.5;    pz[6] = -9.2;
  px[7] = 1.5;    py[7] = 7.2;    pz[7] = -9.2;
  px[8] = 1.8;    py[8] = 0.8;    pz[8] = -9.5;
  px[9] = 6.2;    py[9] = 0.8;    pz[9] = -9.5;
  px[10] = 6.2;    py[10] = 7.2;    pz[10] = -9.5;
  px[11] = 1.8;    py[11] = 7.2;    pz[11] = -9.5;
  np = 12;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,237,125,29,0,1);  BlockA2.add(convexgeo);

