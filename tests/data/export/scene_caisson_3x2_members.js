

  // グループ作成
  const BlockB = new THREE.Group();
  scene.add(BlockB);

  //  底版
  var exrudegeo = Set_Extrude4x(0,0,-10,8.2,0,-10,8.2,10,-10,0,10,-10,0.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //  前壁
  var exrudegeo = Set_Extrude4x(0,0,-9.5,0.4,0,-9.5,0.4,10,-9.5,0,10,-9.5,9.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //  後壁
  var exrudegeo = Set_Extrude4x(7.8,0,-9.5,8.2,0,-9.5,8.2,10,-9.5,7.8,10,-9.5,9.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //  右側壁
  var exrudegeo = Set_Extrude4x(0.4,0,-9.5,7.8,0,-9.5,7.8,0.5,-9.5,0.4,0.5,-9.5,9.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //  左側壁
  var exrudegeo = Set_Extrude4x(0.4,9.5,-9.5,7.8,9.5,-9.5,7.8,10,-9.5,0.4,10,-9.5,9.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //  隔壁(法平)
  var exrudegeo = Set_Extrude4x(2.7,0.5,-9.5,2.9,0.5,-9.5,2.9,9.5,-9.5,2.7,9.5,-9.5,9.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Extrude4x(5.3,0.5,-9.5,5.5,0.5,-9.5,5.5,9.5,-9.5,5.3,9.5,-9.5,9.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //  隔壁(法直)
  var exrudegeo = Set_Extrude4x(0.4,4.85,-9.5,2.7,4.85,-9.5,2.7,5.15,-9.5,0.4,5.15,-9.5,9.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Extrude4x(2.9,4.85,-9.5,5.3,4.85,-9.5,5.3,5.15,-9.5,2.9,5.15,-9.5,9.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Extrude4x(5.5,4.85,-9.5,7.8,4.85,-9.5,7.8,5.15,-9.5,5.5,5.15,-9.5,9.5,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
