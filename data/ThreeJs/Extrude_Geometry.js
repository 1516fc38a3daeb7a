// The drawing functions of the scene script PLOX6.js. A point (x, y, z) of the script
// (x across the wall, y along it, z up) stands at the scene position (y, z, x). Every
// function returns an object a group accepts; a solid that cannot be built (flat, too few
// points, numbers that are not finite) gives an empty object, never an exception, which
// would stop init and with it the whole scene.

// The script hands OrbitControls renderer.canvasElement, which three.js does not have:
// without an element the controls fall back to the page's canvas.
if (typeof THREE !== 'undefined' && THREE.OrbitControls) {
  (function () {
    var Orbit = THREE.OrbitControls;
    THREE.OrbitControls = function (camera, element) {
      return new Orbit(camera, element || document.querySelector('#myCanvas') || document);
    };
    THREE.OrbitControls.prototype = Orbit.prototype;
  })();
}

// The page's own count of the solids the script asked for: built, and left empty because
// they could not be built (a test reads it; a person can read it in the console).
var SceneSolidCount = { built: 0, empty: 0 };

var SceneSolids = (function () {
  function toScene(p) { return new THREE.Vector3(p[1], p[2], p[0]); }

  function finite(values) {
    for (var i = 0; i < values.length; i++) if (!isFinite(values[i])) return false;
    return true;
  }

  function material(r, g, b, opacity, flat) {
    return new THREE.MeshLambertMaterial({
      color: new THREE.Color(r / 255, g / 255, b / 255),
      transparent: opacity < 1, opacity: opacity,
      side: flat ? THREE.DoubleSide : THREE.FrontSide
    });
  }

  // A mesh of triangles given as scene points, three per face, outward turning.
  function mesh(vertices, r, g, b, sw, opacity, flat) {
    var positions = [];
    for (var i = 0; i < vertices.length; i++)
      positions.push(vertices[i].x, vertices[i].y, vertices[i].z);
    var geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', new THREE.Float32BufferAttribute(positions, 3));
    geometry.computeVertexNormals();
    var m = new THREE.Mesh(geometry, material(r, g, b, opacity, flat));
    SceneSolidCount.built++;
    if (sw === 1) {
      var edges = new THREE.LineSegments(new THREE.EdgesGeometry(geometry),
                                         new THREE.LineBasicMaterial({ color: 0x404040 }));
      m.add(edges);
    }
    return m;
  }

  function empty() {
    SceneSolidCount.empty++;
    return new THREE.Object3D();
  }

  // Prism of the polygon pts (export coordinates, all in one plane of the extrusion axis)
  // over depth along axis 0 z, 1 y, 2 x.
  function prism(pts, depth, direction, r, g, b, sw, opacity) {
    var a = direction === 1 ? 1 : direction === 2 ? 0 : 2;
    var u = (a + 1) % 3, v = (a + 2) % 3;  // (u, v, a) right-handed
    var ring = [];
    for (var i = 0; i < pts.length; i++) {
      var p = pts[i], q = ring[ring.length - 1];
      if (!finite(p)) return empty();
      if (q && q[0] === p[0] && q[1] === p[1] && q[2] === p[2]) continue;
      ring.push(p);
    }
    while (ring.length > 1) {
      var f = ring[0], l = ring[ring.length - 1];
      if (f[0] === l[0] && f[1] === l[1] && f[2] === l[2]) ring.pop(); else break;
    }
    if (ring.length < 3 || !isFinite(depth) || depth === 0) return empty();
    var area = 0;
    for (var k = 0; k < ring.length; k++) {
      var s = ring[k], t = ring[(k + 1) % ring.length];
      area += s[u] * t[v] - t[u] * s[v];
    }
    if (!(Math.abs(area) > 0)) return empty();
    // Turn the ring counter-clockwise about the direction of the extrusion.
    if (area * depth < 0) ring.reverse();
    var contour = ring.map(function (p) { return new THREE.Vector2(p[u], p[v]); });
    var sign = depth > 0 ? 1 : -1;
    var faces = THREE.ShapeUtils.triangulateShape(contour, []);
    var top = ring.map(function (p) { var c = p.slice(); c[a] += depth; return c; });
    var tris = [];
    faces.forEach(function (f) {
      var A = contour[f[0]], B = contour[f[1]], C = contour[f[2]];
      var o = (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x);
      var i0 = f[0], i1 = f[1], i2 = f[2];
      if (o * sign < 0) { var x = i1; i1 = i2; i2 = x; }
      tris.push(top[i0], top[i1], top[i2]);
      tris.push(ring[i0], ring[i2], ring[i1]);
    });
    for (var e = 0; e < ring.length; e++) {
      var n = (e + 1) % ring.length;
      tris.push(ring[e], ring[n], top[n]);
      tris.push(ring[e], top[n], top[e]);
    }
    return mesh(tris.map(toScene), r, g, b, sw, opacity, false);
  }

  function listed(np, px, py, pz) {
    var pts = [];
    for (var i = 0; i < np; i++) pts.push([px[i], py[i], pz[i]]);
    return pts;
  }

  function hull(pts, r, g, b, sw, opacity) {
    var points = [];
    for (var i = 0; i < pts.length; i++) {
      if (!finite(pts[i])) return empty();
      points.push(toScene(pts[i]));
    }
    if (points.length < 4 || !THREE.ConvexBufferGeometry) return empty();
    // A hull needs four points off one plane; flat sets are left out.
    var o = points[0], e1 = null, n = null, span = 0;
    points.forEach(function (p) { span = Math.max(span, p.distanceTo(o)); });
    var eps = 1e-9 * Math.max(1, span);
    for (var k = 1; k < points.length && !e1; k++)
      if (points[k].distanceTo(o) > eps) e1 = points[k].clone().sub(o);
    for (var j = 1; e1 && j < points.length && !n; j++) {
      var c = e1.clone().cross(points[j].clone().sub(o));
      if (c.length() > eps * e1.length()) n = c.normalize();
    }
    var solid = false;
    for (var m = 1; n && m < points.length && !solid; m++)
      if (Math.abs(points[m].clone().sub(o).dot(n)) > eps) solid = true;
    if (!solid) return empty();
    try {
      var geometry = new THREE.ConvexBufferGeometry(points);
      var count = geometry.getAttribute('position').count;
      if (!(count > 0)) return empty();
      var tris = [];
      var pos = geometry.getAttribute('position');
      for (var t = 0; t < count; t++) tris.push(new THREE.Vector3(pos.getX(t), pos.getY(t), pos.getZ(t)));
      return mesh(tris, r, g, b, sw, opacity, false);
    } catch (err) {
      return empty();
    }
  }

  return { prism: prism, listed: listed, hull: hull, mesh: mesh, empty: empty, toScene: toScene };
})();

function Set_Extrude4x(x1, y1, z1, x2, y2, z2, x3, y3, z3, x4, y4, z4, depth, direction,
                       r, g, b, sw, opacity) {
  return SceneSolids.prism([[x1, y1, z1], [x2, y2, z2], [x3, y3, z3], [x4, y4, z4]], depth,
                           direction, r, g, b, sw, opacity);
}

function Set_Extrude3x(x1, y1, z1, x2, y2, z2, x3, y3, z3, depth, direction, r, g, b, sw,
                       opacity) {
  return SceneSolids.prism([[x1, y1, z1], [x2, y2, z2], [x3, y3, z3]], depth, direction,
                           r, g, b, sw, opacity);
}

function Set_Polygon(x1, y1, z1, x2, y2, z2, x3, y3, z3, r, g, b, sw, opacity) {
  var pts = [[x1, y1, z1], [x2, y2, z2], [x3, y3, z3]];
  for (var i = 0; i < 3; i++)
    for (var k = 0; k < 3; k++) if (!isFinite(pts[i][k])) return SceneSolids.empty();
  return SceneSolids.mesh(pts.map(SceneSolids.toScene), r, g, b, sw, opacity, true);
}

function Set_ExtrudeXx(np, px, py, pz, depth, direction, r, g, b, sw, opacity) {
  return SceneSolids.prism(SceneSolids.listed(np, px, py, pz), depth, direction, r, g, b, sw,
                           opacity);
}

function Set_ConvexGeo(np, px, py, pz, r, g, b, sw, opacity) {
  return SceneSolids.hull(SceneSolids.listed(np, px, py, pz), r, g, b, sw, opacity);
}
