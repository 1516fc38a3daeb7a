

  // グループ作成
  const BlockB = new THREE.Group();
  scene.add(BlockB);

  //底版
  var exrudegeo = Set_Extrude4x(10,0,0,15,0,0,15,4.4,0,10,4.4,0,0.6,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //前壁
  var exrudegeo = Set_Extrude4x(10,0,0.6,10.5,0,0.6,10.5,4.4,0.6,10,4.4,0.6,2.4,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //扶壁縦
  var exrudegeo = Set_Extrude4x(10.5,2,0.6,11.5,2,0.6,11.5,2.4,0.6,10.5,2.4,0.6,2.4,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //扶壁三角
  var exrudegeo = Set_Extrude3x(11.5,2,0.6,15,2,0.6,11.5,2,3,0.4,1,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //垂直ハンチ
  var exrudegeo = Set_Extrude3x(10.5,2,0.6,10.5,1.7,0.6,10.8,2,0.6,2.4,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(10.5,2.4,0.6,10.8,2.4,0.6,10.5,2.7,0.6,2.4,0,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //水平ハンチ法平
  var exrudegeo = Set_Extrude3x(10.5,0,0.6,10.8,0,0.6,10.5,0,0.9,1.7,1,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(10.5,2.7,0.6,10.8,2.7,0.6,10.5,2.7,0.9,1.7,1,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //水平ハンチ法直
  var exrudegeo = Set_Extrude3x(10.8,2,0.6,10.8,1.7,0.6,10.8,2,0.9,3.7625,2,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(10.8,2.4,0.6,10.8,2.4,0.9,10.8,2.7,0.6,3.7625,2,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //水平ハンチ法直B
  var exrudegeo = Set_Polygon(14.5625,2,0.6,14.5625,1.7,0.6,15,1.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(15,1.7,0.6,15,2,0.6,14.5625,2,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(14.5625,2,0.6,15,2,0.6,14.5625,2,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(15,2,0.6,15,1.7,0.6,14.5625,2,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(14.5625,1.7,0.6,14.5625,2,0.6,14.5625,2,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(15,1.7,0.6,14.5625,1.7,0.6,14.5625,2,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(14.5625,2.7,0.6,14.5625,2.4,0.6,15,2.4,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(15,2.4,0.6,15,2.7,0.6,14.5625,2.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(14.5625,2.7,0.6,15,2.7,0.6,14.5625,2.4,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(15,2.7,0.6,15,2.4,0.6,14.5625,2.4,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(14.5625,2.4,0.6,14.5625,2.7,0.6,14.5625,2.4,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(15,2.4,0.6,14.5625,2.4,0.6,14.5625,2.4,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  //隅角部ハンチ
  var exrudegeo = Set_Polygon(10.8,2,0.9,10.8,2,0.6,10.5,1.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.5,1.7,0.6,10.5,1.7,0.9,10.8,2,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.8,2,0.6,10.8,2,0.9,10.8,1.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.5,1.7,0.9,10.5,1.7,0.6,10.8,1.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.8,2,0.9,10.5,1.7,0.9,10.8,1.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.8,2,0.6,10.8,1.7,0.6,10.5,1.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.5,2.7,0.9,10.5,2.7,0.6,10.8,2.4,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.8,2.4,0.6,10.8,2.4,0.9,10.5,2.7,0.9,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.5,2.7,0.6,10.5,2.7,0.9,10.8,2.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.8,2.4,0.9,10.8,2.4,0.6,10.8,2.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.5,2.7,0.9,10.8,2.4,0.9,10.8,2.7,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);
  var exrudegeo = Set_Polygon(10.5,2.7,0.6,10.8,2.7,0.6,10.8,2.4,0.6,192,192,192,0,0.8);  BlockB.add(exrudegeo);


  // グループ作成
  const BlockB2 = new THREE.Group();
  scene.add(BlockB2);


  //中詰材
  px[0] = 10.5;    py[0] = 0;    pz[0] = 3;
  px[1] = 10.5;    py[1] = 1.7;    pz[1] = 3;
  px[2] = 10.8;    py[2] = 2;    pz[2] = 3;
  px[3] = 15;    py[3] = 2;    pz[3] = 3;
  px[4] = 15;    py[4] = 0;    pz[4] = 3;
  np = 5;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-1,0,255,230,153,0,0.8);  BlockB2.add(exrudegeo);

  px[0] = 10.5;    py[0] = 4.4;    pz[0] = 3;
  px[1] = 10.5;    py[1] = 2.7;    pz[1] = 3;
  px[2] = 10.8;    py[2] = 2.4;    pz[2] = 3;
  px[3] = 15;    py[3] = 2.4;    pz[3] = 3;
  px[4] = 15;    py[4] = 4.4;    pz[4] = 3;
  np = 5;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-1,0,255,230,153,0,0.8);  BlockB2.add(exrudegeo);

  var exrudegeo = Set_Extrude4x(15,2,3,11.5,2,3,12.9583333333333,2,2,15,2,2,0.4,1,255,230,153,0,0.8);  BlockB2.add(exrudegeo);
  px[0] = 10.5;    py[0] = 0;    pz[0] = 2;
  px[1] = 10.5;    py[1] = 1.7;    pz[1] = 2;
  px[2] = 10.8;    py[2] = 2;    pz[2] = 2;
  px[3] = 15;    py[3] = 2;    pz[3] = 2;
  px[4] = 15;    py[4] = 0;    pz[4] = 2;
  np = 5;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-0.8,0,192,192,192,0,0.8);  BlockB2.add(exrudegeo);

  px[0] = 10.5;    py[0] = 4.4;    pz[0] = 2;
  px[1] = 10.5;    py[1] = 2.7;    pz[1] = 2;
  px[2] = 10.8;    py[2] = 2.4;    pz[2] = 2;
  px[3] = 15;    py[3] = 2.4;    pz[3] = 2;
  px[4] = 15;    py[4] = 4.4;    pz[4] = 2;
  np = 5;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-0.8,0,192,192,192,0,0.8);  BlockB2.add(exrudegeo);

  var exrudegeo = Set_Extrude4x(15,2,2,12.9583333333333,2,2,14.125,2,1.2,15,2,1.2,0.4,1,192,192,192,0,0.8);  BlockB2.add(exrudegeo);
  px[0] = 10.5;    py[0] = 0;    pz[0] = 1.2;
  px[1] = 10.5;    py[1] = 1.7;    pz[1] = 1.2;
  px[2] = 10.8;    py[2] = 2;    pz[2] = 1.2;
  px[3] = 15;    py[3] = 2;    pz[3] = 1.2;
  px[4] = 15;    py[4] = 0;    pz[4] = 1.2;
  np = 5;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-0.3,0,255,192,0,0,0.8);  BlockB2.add(exrudegeo);

  px[0] = 10.5;    py[0] = 0;    pz[0] = 0.9;
  px[1] = 10.5;    py[1] = 1.7;    pz[1] = 0.9;
  px[2] = 10.8;    py[2] = 2;    pz[2] = 0.9;
  px[3] = 15;    py[3] = 2;    pz[3] = 0.9;
  px[4] = 15;    py[4] = 0;    pz[4] = 0.9;
  px[5] = 10.8;    py[5] = 0;    pz[5] = 0.6;
  px[6] = 10.8;    py[6] = 1.7;    pz[6] = 0.6;
  px[7] = 15;    py[7] = 1.7;    pz[7] = 0.6;
  px[8] = 15;    py[8] = 0;    pz[8] = 0.6;
  np = 9;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,255,192,0,0,0.8);  BlockB2.add(convexgeo);

  px[0] = 15;    py[0] = 1.7;    pz[0] = 0.6;
  px[1] = 15;    py[1] = 2;    pz[1] = 0.6;
  px[2] = 15;    py[2] = 2;    pz[2] = 0.9;
  px[3] = 14.5625;    py[3] = 2;    pz[3] = 0.9;
  np = 4;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,255,192,0,0,0.8);  BlockB2.add(convexgeo);

  px[0] = 10.5;    py[0] = 4.4;    pz[0] = 1.2;
  px[1] = 10.5;    py[1] = 2.7;    pz[1] = 1.2;
  px[2] = 10.8;    py[2] = 2.4;    pz[2] = 1.2;
  px[3] = 15;    py[3] = 2.4;    pz[3] = 1.2;
  px[4] = 15;    py[4] = 4.4;    pz[4] = 1.2;
  np = 5;
  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,-0.3,0,255,192,0,0,0.8);  BlockB2.add(exrudegeo);

  px[0] = 10.5;    py[0] = 4.4;    pz[0] = 0.9;
  px[1] = 10.5;    py[1] = 2.7;    pz[1] = 0.9;
  px[2] = 10.8;    py[2] = 2.4;    pz[2] = 0.9;
  px[3] = 15;    py[3] = 2.4;    pz[3] = 0.9;
  px[4] = 15;    py[4] = 4.4;    pz[4] = 0.9;
  px[5] = 10.8;    py[5] = 4.4;    pz[5] = 0.6;
  px[6] = 10.8;    py[6] = 2.7;    pz[6] = 0.6;
  px[7] = 15;    py[7] = 2.7;    pz[7] = 0.6;
  px[8] = 15;    py[8] = 4.4;    pz[8] = 0.6;
  np = 9;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,255,192,0,0,0.8);  BlockB2.add(convexgeo);

  px[0] = 15;    py[0] = 2.7;    pz[0] = 0.6;
  px[1] = 15;    py[1] = 2.4;    pz[1] = 0.6;
  px[2] = 15;    py[2] = 2.4;    pz[2] = 0.9;
  px[3] = 14.5625;    py[3] = 2.4;    pz[3] = 0.9;
  np = 4;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,255,192,0,0,0.8);  BlockB2.add(convexgeo);

  var exrudegeo = Set_Extrude3x(15,2,1.2,14.125,2,1.2,15,2,0.6,0.4,1,255,192,0,0,0.8);  BlockB2.add(exrudegeo);
