/*
 * Exercises the store of regions of interest: creating shapes, finding them by id or by point,
 * cloning them, and carrying their geometry to another image or shape. Each shape is filed under
 * an owner key that names its image. Tests mostly hold on to a ROIIDPair, an id with a type, and
 * get the object back through FindROI.
 */
#include "annotation/roi_manager.h"

#include <gmock/gmock.h>

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;
using testing::ElementsAre;

constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0};
constexpr ROIOwnerKey kSlice{.seriesIndex = 1, .sliceIndex = 5};
constexpr ROIOwnerKey kNextSlice{.seriesIndex = 1, .sliceIndex = 6};

struct ROIStore : testing::Test {
    // The new curve is dereferenced unchecked, so the points must be ones that CreateCurve
    // accepts.
    ROIIDPair Polygon(const std::vector<Vec3>& points, bool closed = true) {
        return PairOf(*store.CreateCurve(kSlice, points, kX, kY, closed, false));
    }
    std::vector<Vec3> Vertices(ROIIDPair roi) const { return store.FindROI(roi)->GetVertexPositions(); }

    CROIManager store;
};

TEST_F(ROIStore, NumbersAShapeThenItsVerticesThenItsCaption) {
    // Asking for an id uses it up, so the next shape should get the one after it. The refused line
    // in between must not consume an id, or the rectangle's would be higher.
    const int first = CROIManager::NewROIID() + 1;
    EXPECT_EQ(store.CreateLine({.orientation = 3}, {}, kX, kY), nullptr);
    const CROIRect* rectangle = store.CreateRectangle(kSlice, {}, {10, 20, 0}, -kX, kY);

    EXPECT_EQ(rectangle->GetID(), first);
    // Four vertices take first + 1 to first + 4, which leaves first + 5 for the caption.
    EXPECT_EQ(rectangle->GetVertex(3)->GetID(), first + 4);
    EXPECT_EQ(rectangle->GetText3D()->GetID(), first + 5);
    EXPECT_THAT(rectangle->GetVertexPositions(),
                ElementsAre(Vec3{}, Vec3{10, 0, 0}, Vec3{10, 20, 0}, Vec3{0, 20, 0}));
    // The type is part of the lookup: the right id with the wrong type finds nothing.
    EXPECT_EQ(store.FindROI({first, ROIType_Circle}), nullptr);
}

TEST_F(ROIStore, KeepsTheImagesApart) {
    const CROIRect* here = store.CreateRectangle(kSlice, {}, {10, 10, 0}, kX, kY);
    const ROIIDPair there = PairOf(*store.CreateCircle(kNextSlice, {}, {20, 0, 0}, kX, kY));
    // Same series and slice, but the flag alone makes it another image to the store.
    ROIOwnerKey resliced = kSlice;
    resliced.renderTypeIs1 = true;

    // The point lies in both shapes, being about 7.1 from the centre of a circle of radius 20, so
    // only the owner key can tell them apart.
    EXPECT_EQ(store.FindROIAt(kSlice, {5, 5, 0}), PairOf(*here));
    EXPECT_EQ(store.FindROIAt(kNextSlice, {5, 5, 0}), there);
    EXPECT_EQ(store.FindROIAt(resliced, {5, 5, 0}), ROIIDPair{});

    store.RemoveROIsOfOwner(kSlice);
    EXPECT_EQ(store.GetOwnerKey(here), ROIOwnerKey{});
    EXPECT_EQ(store.GetOwnerKeyByID(there), kNextSlice);
}

TEST_F(ROIStore, ACopyHasExactlyItsSourcesVerticesAndLook) {
    const Vec3 a{1, 2, 0}, b{31, 2, 0}, c{31, 42, 0};
    store.CreatePoint(kSlice, a, kX, kY);
    // A line starts from a single point, as do the arrow and the angle, and the setter then gives
    // it its real ends.
    store.CreateLine(kSlice, a, kX, kY)->SetLine(a, b);
    store.CreateArrow(kSlice, a, kX, kY)->SetArrow(a, b);
    store.CreateAngle(kSlice, a, kX, kY)->SetAngle(a, b, c);
    store.CreateRectangle(kSlice, a, c, kX, kY);
    store.CreateEllipse(kSlice, c, a, kX, kY);
    store.CreateCircle(kSlice, a, c, kX, kY);
    // Moves the tip away from where the text was created, so that a clone which rebuilt it from
    // the text's position alone would be noticed.
    store.CreateText(kSlice, a, kX, kY)->GetVertex(CROIText3D::kTipVertex)->SetWorldPosition(c);
    Polygon({a, b, c}, false);
    CROIBrush* brush = store.CreateBrush(kSlice, a, kX, kY);
    store.AddVertex(PairOf(*brush), 1, c, {});
    brush->SetLineThickness(10);

    const Vec3 offset{4, 8, 0};
    for (CROIBaseObject* source : store.GetAllROIs()) {
        SCOPED_TRACE(source->GetROIType());
        source->SetColor({0, 0, 1});
        // The source is selected while it is cloned, and the copy must still report the colour
        // that was set.
        store.SelectROI(PairOf(*source), true);
        std::vector<Vec3> expected = source->GetVertexPositions();
        for (Vec3& point : expected) point += offset;

        const CROIBaseObject* copy = store.CloneROI(PairOf(*source), offset);
        EXPECT_EQ(copy->GetROIType(), source->GetROIType());
        EXPECT_EQ(copy->GetVertexPositions(), expected);
        EXPECT_EQ(copy->GetColor(), (Color{0, 0, 1}));
        EXPECT_EQ(copy->GetLineThickness(), source->GetLineThickness());
        EXPECT_EQ(store.GetOwnerKey(copy), kSlice);
        // A clone numbers its children after itself, the same order as for a newly created shape.
        for (const CGeometryObject* child : copy->GetAllChild()) EXPECT_GT(child->GetID(), copy->GetID());
    }
}

TEST_F(ROIStore, ConvertsAreasForOtherImagesOfADynamicSeries) {
    const std::vector<Vec3> corners{{0, 0, 0}, {30, 0, 0}, {30, 40, 0}};
    const ROIIDPair source = Polygon(corners);
    // Series 1, slice 5 is the image the source is already on, so it comes back itself instead of
    // a duplicate. A line encloses no area and converts to the empty pair.
    EXPECT_EQ(store.ConvertROIForDynamicPET(source, 1, 5, "ROI0"), source);
    EXPECT_EQ(store.ConvertROIForDynamicPET(PairOf(*store.CreateLine(kSlice, {}, kX, kY)), 1, 6, "ROI0"),
              ROIIDPair{});

    const ROIIDPair member = store.ConvertROIForDynamicPET(source, 1, 6, "ROI0");
    EXPECT_EQ(store.GetOwnerKeyByID(member), kNextSlice);
    EXPECT_EQ(Vertices(member), corners);
    // At x 20 the slanted side is at y 26.7, so the point at y 10 is inside the triangle.
    EXPECT_EQ(store.FindROIInside(kNextSlice, {20, 10, 0}), member);
    EXPECT_EQ(store.FindROI(member)->Get3DTextContent(), "ROI0");
    EXPECT_FALSE(store.FindROI(member)->GetStatisticsState());
}

TEST_F(ROIStore, GivesOneShapeTheGeometryOfAnother) {
    const std::vector<Vec3> three{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    const std::vector<Vec3> five{{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {5, 12, 0}, {1, 9, 0}};
    const ROIIDPair target = Polygon(three);
    // The target first grows from three vertices to five and then shrinks back, so vertices have
    // to be both added and removed under the same id.
    for (const auto& points : {five, three}) {
        store.EditROIVertices(Polygon(points), target);
        EXPECT_EQ(Vertices(target), points);
    }

    const CROICircle* circle = store.CreateCircle(kSlice, {}, {1, 0, 0}, kX, kY);
    store.EditROIVertices(PairOf(*store.CreateCircle(kNextSlice, {5, 5, 0}, {8, 9, 0}, kX, kY)),
                          PairOf(*circle));
    // A polygon cannot shape a circle, so this call has to leave the circle as the previous one
    // made it.
    store.EditROIVertices(target, PairOf(*circle));
    // The source's edge point is 3 and 4 away from its centre, which makes the radius 5. The edge
    // point is then placed along the x axis from the centre: 5 + 5 = 10.
    EXPECT_EQ(circle->GetPointOnEdge(), (Vec3{10, 5, 0}));
}

}  // namespace
}  // namespace KELOLUMAREX
