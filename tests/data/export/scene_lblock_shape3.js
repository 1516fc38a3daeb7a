

  // グループ作成
  const BlockC = new THREE.Group();
  scene.add(BlockC);

  //鉛直ハンチ
  px[0] = 0.400000000000006;    py[0] = 0.8;    pz[0] = 0.5;
  px[1] = 0.400000000000006;    py[1] = 0.6;    pz[1] = 0.5;
  px[2] = 0.59999999999998;    py[2] = 0.8;    pz[2] = 0.5;
  px[3] = 0.4;    py[3] = 0.8;    pz[3] = 3;
  px[4] = 0.4;    py[4] = 0.6;    pz[4] = 3;
  px[5] = 0.6;    py[5] = 0.8;    pz[5] = 3;
  np = 6;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,192,192,192,0,0.8);  BlockC.add(convexgeo);

  px[0] = 0.400000000000006;    py[0] = 1.4;    pz[0] = 0.5;
  px[1] = 0.400000000000006;    py[1] = 1.2;    pz[1] = 0.5;
  px[2] = 0.59999999999998;    py[2] = 1.2;    pz[2] = 0.5;
  px[3] = 0.4;    py[3] = 1.4;    pz[3] = 3;
  px[4] = 0.4;    py[4] = 1.2;    pz[4] = 3;
  px[5] = 0.6;    py[5] = 1.2;    pz[5] = 3;
  np = 6;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,192,192,192,0,0.8);  BlockC.add(convexgeo);

  //鉛直ハンチB
  var exrudegeo = Set_Polygon(0.4,0.8,3,0.4,0.8,3,0.4,0.6,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,0.6,3,0.4,0.6,3,0.4,0.8,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,0.8,3,0.4,0.6,3,0.6,0.8,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,0.6,3,0.4,0.6,3,0.6,0.8,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,0.8,3,0.4,0.8,3,0.6,0.8,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,0.6,3,0.4,0.8,3,0.6,0.8,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,1.2,3,0.4,1.2,3,0.4,1.4,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,1.4,3,0.4,1.4,3,0.4,1.2,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,1.2,3,0.4,1.4,3,0.6,1.2,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,1.4,3,0.4,1.4,3,0.6,1.2,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,1.2,3,0.4,1.2,3,0.6,1.2,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.4,1.4,3,0.4,1.2,3,0.6,1.2,3,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //水平ハンチ法直
  var exrudegeo = Set_Extrude3x(3,0.8,0.7,3,0.6,0.5,3,0.8,0.5,-2.40000000000002,2,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(3,1.2,0.7,3,1.2,0.5,3,1.4,0.5,-2.40000000000002,2,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //水平ハンチ法直B
  var exrudegeo = Set_Polygon(0.599999999999982,0.8,0.5,0.59999999999998,0.8,0.5,0.59999999999998,0.6,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.59999999999998,0.6,0.5,0.599999999999982,0.6,0.5,0.599999999999982,0.8,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.599999999999982,0.8,0.5,0.599999999999982,0.6,0.5,0.599999999999982,0.8,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.599999999999982,0.6,0.5,0.59999999999998,0.6,0.5,0.599999999999982,0.8,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.59999999999998,0.8,0.5,0.599999999999982,0.8,0.5,0.599999999999982,0.8,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.59999999999998,0.6,0.5,0.59999999999998,0.8,0.5,0.599999999999982,0.8,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.59999999999998,1.2,0.5,0.599999999999982,1.2,0.5,0.599999999999982,1.4,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.599999999999982,1.4,0.5,0.59999999999998,1.4,0.5,0.59999999999998,1.2,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.59999999999998,1.2,0.5,0.59999999999998,1.4,0.5,0.599999999999982,1.2,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.59999999999998,1.4,0.5,0.599999999999982,1.4,0.5,0.599999999999982,1.2,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.599999999999982,1.2,0.5,0.59999999999998,1.2,0.5,0.599999999999982,1.2,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.599999999999982,1.4,0.5,0.599999999999982,1.2,0.5,0.599999999999982,1.2,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //水平ハンチ法平
  var exrudegeo = Set_Extrude3x(0.400000000000006,0,0.5,0.59999999999998,0,0.5,0.400000000000006,0,0.7,0.6,1,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Extrude3x(0.400000000000006,1.4,0.5,0.59999999999998,1.4,0.5,0.400000000000006,1.4,0.7,0.6,1,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //隅角部ハンチ
  var exrudegeo = Set_Polygon(0.400000000000006,0.6,0.7,0.400000000000006,0.6,0.5,0.59999999999998,0.8,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.59999999999998,0.8,0.5,0.599999999999982,0.8,0.7,0.400000000000006,0.6,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.400000000000006,0.6,0.5,0.400000000000006,0.6,0.7,0.59999999999998,0.6,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.599999999999982,0.8,0.7,0.59999999999998,0.8,0.5,0.59999999999998,0.6,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.400000000000006,0.6,0.7,0.599999999999982,0.8,0.7,0.59999999999998,0.6,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.400000000000006,0.6,0.5,0.59999999999998,0.6,0.5,0.59999999999998,0.8,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.599999999999982,1.2,0.7,0.59999999999998,1.2,0.5,0.400000000000006,1.4,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.400000000000006,1.4,0.5,0.400000000000006,1.4,0.7,0.599999999999982,1.2,0.7,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.59999999999998,1.2,0.5,0.599999999999982,1.2,0.7,0.59999999999998,1.4,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.400000000000006,1.4,0.7,0.400000000000006,1.4,0.5,0.59999999999998,1.4,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.599999999999982,1.2,0.7,0.400000000000006,1.4,0.7,0.59999999999998,1.4,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  var exrudegeo = Set_Polygon(0.59999999999998,1.2,0.5,0.59999999999998,1.4,0.5,0.400000000000006,1.4,0.5,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //底版
  var exrudegeo = Set_Extrude4x(0,0,0,3,0,0,3,0,0.5,0,0,0.5,2,1,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //前壁
  var exrudegeo = Set_Extrude4x(0,0,0.5,0,0,3,0.4,0,3,0.400000000000006,0,0.5,2,1,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //扶壁A
  var exrudegeo = Set_Extrude3x(0.400000000000006,0.8,0.5,0.4,0.8,3,0.4,0.8,0.5,0.4,1,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //扶壁B
  var exrudegeo = Set_Extrude3x(0.4,0.8,3,0.4,0.8,3,0.6,0.8,3,0.4,1,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //扶壁C
  var exrudegeo = Set_Extrude4x(0.4,0.8,3,2.2,0.8,3,2.2,0.8,0.5,0.4,0.8,0.5,0.4,1,192,192,192,0,0.8);  BlockC.add(exrudegeo);
  //扶壁D
  var exrudegeo = Set_Extrude4x(2.2,0.8,3,3,0.8,2.4,3,0.8,0.5,2.2,0.8,0.5,0.4,1,192,192,192,0,0.8);  BlockC.add(exrudegeo);


  // グループ作成
  const BlockC2 = new THREE.Group();
  scene.add(BlockC2);

  //中詰材
  px[0] = 0.4;    py[0] = 0;    pz[0] = 3;
  px[1] = 0.4;    py[1] = 0.6;    pz[1] = 3;
  px[2] = 0.6;    py[2] = 0.8;    pz[2] = 3;
  px[3] = 3;    py[3] = 0.8;    pz[3] = 3;
  px[4] = 3;    py[4] = 0;    pz[4] = 3;
  px[5] = 0.400000000000003;    py[5] = 0;    pz[5] = 1.8;
  px[6] = 0.400000000000003;    py[6] = 0.6;    pz[6] = 1.8;
  px[7] = 0.599999999999991;    py[7] = 0.8;    pz[7] = 1.8;
  px[8] = 3;    py[8] = 0.8;    pz[8] = 1.8;
  px[9] = 3;    py[9] = 0;    pz[9] = 1.8;
  np = 10;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,255,230,153,0,0.8);  BlockC2.add(convexgeo);

  px[0] = 0.4;    py[0] = 2;    pz[0] = 3;
  px[1] = 0.4;    py[1] = 1.4;    pz[1] = 3;
  px[2] = 0.6;    py[2] = 1.2;    pz[2] = 3;
  px[3] = 3;    py[3] = 1.2;    pz[3] = 3;
  px[4] = 3;    py[4] = 2;    pz[4] = 3;
  px[5] = 0.400000000000003;    py[5] = 2;    pz[5] = 1.8;
  px[6] = 0.400000000000003;    py[6] = 1.4;    pz[6] = 1.8;
  px[7] = 0.599999999999991;    py[7] = 1.2;    pz[7] = 1.8;
  px[8] = 3;    py[8] = 1.2;    pz[8] = 1.8;
  px[9] = 3;    py[9] = 2;    pz[9] = 1.8;
  np = 10;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,255,230,153,0,0.8);  BlockC2.add(convexgeo);

  px[0] = 0.4;    py[0] = 0;    pz[0] = 3;
  px[1] = 0.4;    py[1] = 0.6;    pz[1] = 3;
  px[2] = 0.6;    py[2] = 0.8;    pz[2] = 3;
  px[3] = 0.6;    py[3] = 0;    pz[3] = 3;
  px[4] = 0.4;    py[4] = 0;    pz[4] = 3;
  px[5] = 0.4;    py[5] = 0.6;    pz[5] = 3;
  np = 6;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,255,230,153,0,0.8);  BlockC2.add(convexgeo);

  px[0] = 0.4;    py[0] = 2;    pz[0] = 3;
  px[1] = 0.4;    py[1] = 1.4;    pz[1] = 3;
  px[2] = 0.6;    py[2] = 1.2;    pz[2] = 3;
  px[3] = 0.6;    py[3] = 2;    pz[3] = 3;
  px[4] = 0.4;    py[4] = 2;    pz[4] = 3;
  px[5] = 0.4;    py[5] = 1.4;    pz[5] = 3;
  np = 6;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,255,230,153,0,0.8);  BlockC2.add(convexgeo);

  var exrudegeo = Set_Extrude3x(3,0.8,3,2.2,0.8,3,3,0.8,2.4,0.4,1,255,230,153,0,0.8);  BlockC2.add(exrudegeo);
  px[0] = 0.400000000000003;    py[0] = 0;    pz[0] = 1.8;
  px[1] = 0.400000000000003;    py[1] = 0.6;    pz[1] = 1.8;
  px[2] = 0.599999999999991;    py[2] = 0.8;    pz[2] = 1.8;
  px[3] = 3;    py[3] = 0.8;    pz[3] = 1.8;
  px[4] = 3;    py[4] = 0;    pz[4] = 1.8;
  px[5] = 0.400000000000006;    py[5] = 0;    pz[5] = 0.7;
  px[6] = 0.400000000000006;    py[6] = 0.6;    pz[6] = 0.7;
  px[7] = 0.599999999999982;    py[7] = 0.8;    pz[7] = 0.7;
  px[8] = 3;    py[8] = 0.8;    pz[8] = 0.7;
  px[9] = 3;    py[9] = 0;    pz[9] = 0.7;
  np = 10;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,237,125,29,0,0.8);  BlockC2.add(convexgeo);

  px[0] = 0.400000000000003;    py[0] = 2;    pz[0] = 1.8;
  px[1] = 0.400000000000003;    py[1] = 1.4;    pz[1] = 1.8;
  px[2] = 0.599999999999991;    py[2] = 1.2;    pz[2] = 1.8;
  px[3] = 3;    py[3] = 1.2;    pz[3] = 1.8;
  px[4] = 3;    py[4] = 2;    pz[4] = 1.8;
  px[5] = 0.400000000000006;    py[5] = 2;    pz[5] = 0.7;
  px[6] = 0.400000000000006;    py[6] = 1.4;    pz[6] = 0.7;
  px[7] = 0.599999999999982;    py[7] = 1.2;    pz[7] = 0.7;
  px[8] = 3;    py[8] = 1.2;    pz[8] = 0.7;
  px[9] = 3;    py[9] = 2;    pz[9] = 0.7;
  np = 10;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,237,125,29,0,0.8);  BlockC2.add(convexgeo);

  px[0] = 0.400000000000006;    py[0] = 0;    pz[0] = 0.7;
  px[1] = 0.400000000000006;    py[1] = 0.6;    pz[1] = 0.7;
  px[2] = 0.599999999999982;    py[2] = 0.8;    pz[2] = 0.7;
  px[3] = 3;    py[3] = 0.8;    pz[3] = 0.7;
  px[4] = 3;    py[4] = 0;    pz[4] = 0.7;
  px[5] = 0.59999999999998;    py[5] = 0;    pz[5] = 0.5;
  px[6] = 0.59999999999998;    py[6] = 0.6;    pz[6] = 0.5;
  px[7] = 3;    py[7] = 0.6;    pz[7] = 0.5;
  px[8] = 3;    py[8] = 0;    pz[8] = 0.5;
  np = 9;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,237,125,29,0,0.8);  BlockC2.add(convexgeo);

  px[0] = 0.400000000000006;    py[0] = 2;    pz[0] = 0.7;
  px[1] = 0.400000000000006;    py[1] = 1.4;    pz[1] = 0.7;
  px[2] = 0.599999999999982;    py[2] = 1.2;    pz[2] = 0.7;
  px[3] = 3;    py[3] = 1.2;    pz[3] = 0.7;
  px[4] = 3;    py[4] = 2;    pz[4] = 0.7;
  px[5] = 0.59999999999998;    py[5] = 2;    pz[5] = 0.5;
  px[6] = 0.59999999999998;    py[6] = 1.4;    pz[6] = 0.5;
  px[7] = 3;    py[7] = 1.4;    pz[7] = 0.5;
  px[8] = 3;    py[8] = 2;    pz[8] = 0.5;
  np = 9;
  var convexgeo = Set_ConvexGeo( np , px,py,pz ,237,125,29,0,0.8);  BlockC2.add(convexgeo);

