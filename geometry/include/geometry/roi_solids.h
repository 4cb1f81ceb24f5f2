/// Sphere, cylinder and ellipsoid. Sizes are millimetres.
#pragma once

#include "geometry/roi_base_object.h"

namespace KELOGEOMETRY {

/// A shape with a volume, centred on its world position and turned onto its local axes. It has no handles:
/// its only child is its caption, which whoever draws it must place, and its eight vertices are the corners
/// of its bound box.
class KIT_API CROISolid : public CROIBaseObject {
public:
    Point3D GetCentre() const { return GetWorldPosition(); }

    std::vector<CGeometryObject*> GetAllChild() const override;
    void SetBoundBox(const BoundBox& box) override;

    /// The surface counts as inside.
    bool IsPointInside(Point3D point) const override { return Holds(ToLocal(point), 0); }
    /// Within half a millimetre of the surface.
    bool IsEdgePicked(Point3D point) const override;

    void Move(Point3D offset) override;
    void Update() override {}

protected:
    using CROIBaseObject::CROIBaseObject;

    void CreateSolid(Point3D centre);

private:
    Point3D ToLocal(Point3D point) const;
    /// Whether the solid, grown by `margin` on every side, holds a point given along its own axes.
    virtual bool Holds(Point3D local, double margin) const = 0;
};

/// Keeps its own bound box up to date; the other solids are told theirs by the render view.
class KIT_API CROISphere : public CROISolid {
public:
    CROISphere() : CROISolid(ROIType_Sphere) {}

    void CreateSphere(Point3D centre, Point3D pointOnSurface);

    double GetRadius() const { return m_radius; }
    void SetRadius(double radius);

private:
    bool Holds(Point3D local, double margin) const override { return Length(local) <= m_radius + margin; }

    double m_radius = 0;
};

/// Lies along its local axis 1.
class KIT_API CROICylinder : public CROISolid {
public:
    CROICylinder() : CROISolid(ROIType_Cylinder) {}

    void CreateCylinder(Point3D centre, double radius, double height);

    double GetRadius() const { return m_radius; }
    void SetRadius(double radius) { m_radius = radius; }
    /// From end to end.
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }

private:
    bool Holds(Point3D local, double margin) const override;

    double m_radius = 0;
    double m_height = 0;
};

/// Radius i, from 0 to 2, lies along local axis i.
class KIT_API CROIEllipsoid : public CROISolid {
public:
    CROIEllipsoid() : CROISolid(ROIType_Ellipsoid) {}

    void CreateEllipsoid(Point3D centre, Point3D radii);

    Point3D GetRadii() const { return m_radii; }
    double GetRadius(int axis) const { return m_radii[axis]; }
    void SetRadius(int axis, double radius) { m_radii[axis] = radius; }

private:
    bool Holds(Point3D local, double margin) const override;

    Point3D m_radii;
};

}  // namespace KELOGEOMETRY
