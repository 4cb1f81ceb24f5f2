/*
 * Stores an object's two axes, each scaled to unit length separately.
 */
#include "geometry/geometry_object.h"

namespace KELOGEOMETRY {

void CGeometryObject::SetAxis(Point3D axisX, Point3D axisY) {
    m_axisX = Normalized(axisX);
    m_axisY = Normalized(axisY);
}

}  // namespace KELOGEOMETRY
