# Copies the three.js scripts the scene page loads from Debian's libjs-three into the
# page's folder: three.js, OrbitControls.js, and ConvexHull.js with ConvexGeometry.js as
# one ConvexGeometry.js (the page loads the hull through it).
if(NOT EXISTS "${THREE}/three.js")
  message(WARNING "libjs-three is not installed (${THREE}): the 3-D scene page lacks three.js")
  return()
endif()
file(MAKE_DIRECTORY "${OUT}")
file(COPY "${THREE}/three.js" "${THREE}/examples/js/controls/OrbitControls.js" DESTINATION "${OUT}")
file(READ "${THREE}/examples/js/math/ConvexHull.js" HULL)
file(READ "${THREE}/examples/js/geometries/ConvexGeometry.js" CONVEX)
set(JOINED "${HULL}\n${CONVEX}")
if(EXISTS "${OUT}/ConvexGeometry.js")
  file(READ "${OUT}/ConvexGeometry.js" OLD)
endif()
if(NOT "${OLD}" STREQUAL "${JOINED}")
  file(WRITE "${OUT}/ConvexGeometry.js" "${JOINED}")
endif()
