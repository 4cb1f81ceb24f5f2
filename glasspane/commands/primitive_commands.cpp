/// The drawing primitives. Each record has an `Apply` that takes it into a primitive and answers it.
#include "commands/dispatcher.h"
#include "drawing/outlines.h"
#include "keelbase/text.h"

namespace glasspane {
namespace {

using enum ENUM_VIEW_COMMAND;

/// The primitive that a command names, and the camera through which it is seen.
struct Subject {
    // Decides how a line style is read and how far a solid reaches.
    Kind kind;
    // Refers to the primitive held by the scene, so what an Apply writes takes effect there
    // directly. A Subject is built for one call and should not be kept.
    Primitive& primitive;
    const Camera& camera;
};

// Taking the array by reference fixes its length at three, so a shorter array does not compile.
uint32_t PixelOf(const uint8_t (&rgb)[3]) {
    return MakePixel(rgb[0], rgb[1], rgb[2]);
}

// Looks.

bool Apply(const SolidPropertyParam& record, const Subject& to) {
    if (!IsSound(record.opacity)) return false;
    // The style is replaced as a whole, so the members not listed here return to their defaults.
    to.primitive.style = {PixelOf(record.color), std::clamp(record.opacity, 0.0, 1.0)};
    return true;
}

bool Apply(const PrimitivePropertyParam& record, const Subject& to) {
    if (!IsSound(record.opacity)) return false;
    // One field of the record serves two purposes. A nonzero style sets the fourth member for a
    // line and the fifth for other kinds, so it never sets both.
    const bool isLine = to.kind == Kind::Line;
    to.primitive.style = {PixelOf(record.color), std::clamp(record.opacity, 0.0, 1.0), record.lineWidth,
                          record.style && isLine, record.style && !isLine};
    return true;
}

bool Apply(const VertexPropertyParam& record, const Subject& to) {
    // The cast selects the overload for the base record. Without it the call would pick this same
    // function again and recurse without end. The mark is changed only if the base part was
    // accepted.
    if (!Apply(static_cast<const PrimitivePropertyParam&>(record), to)) return false;
    to.primitive.markShape = record.shape;
    to.primitive.markSize = record.size;
    return true;
}

bool Apply(const PolylinePropertyParam& record, const Subject& to) {
    // The cast is needed here for the same reason as for vertices: it reaches the base overload
    // and not this one.
    if (!Apply(static_cast<const PrimitivePropertyParam&>(record), to)) return false;
    to.primitive.closed = record.closed != 0;
    return true;
}

// Flat shapes.

template <class... Points>
bool Place(const Subject& to, const Points&... points) {
    // All points are checked before the old ones are replaced, so a refused record leaves the
    // primitive where it was.
    if (!AreSound(points...)) return false;
    to.primitive.points = {Vec3::From(points)...};
    return true;
}

bool Apply(const VertexPositionParam& record, const Subject& to) {
    return Place(to, record.position);
}

bool Apply(const LineParam& record, const Subject& to) {
    return Place(to, record.start, record.end);
}

bool Apply(const ShapePositionParam& record, const Subject& to) {
    // The last two corners are swapped. Corners given row by row, such as (0,0), (1,0), (0,1),
    // (1,1), become a walk round the edge: (0,0), (1,0), (1,1), (0,1). In the given order two
    // sides would cross.
    return Place(to, record.corners[0], record.corners[1], record.corners[3], record.corners[2]);
}

bool Apply(const PolylinePointsParam& record, const Subject& to) {
    // A count of zero is allowed even with a null pointer, and empties the polyline. A negative
    // count, or a positive one without points, is refused.
    if (record.count < 0 || (record.count > 0 && !record.points)) return false;
    // The 3 is a size_t so that the product is not worked out as an int: 1000000000 points make
    // 3000000000 numbers, which an int cannot hold.
    const std::span numbers(record.points, size_t{3} * record.count);
    // The whole array is checked before the old points are cleared, so a bad number late in it
    // does not cost the polyline its shape.
    if (!std::ranges::all_of(numbers, [](double number) { return IsSound(number); })) return false;
    to.primitive.points.clear();
    for (size_t i = 0; i < numbers.size(); i += 3) to.primitive.points.push_back(Vec3::From(&numbers[i]));
    return true;
}

// Solids.

bool PlaceSolid(const Subject& to, const double (&centre)[3], Vec3 radii) {
    // The radii are tested before Place runs, because Place already moves the solid.
    if (!AreSound(radii.x, radii.y, radii.z) || !Place(to, centre)) return false;
    // Taking the larger of each radius and its negative drops the sign, so -5 is stored as 5.
    to.primitive.solid.radii = Max(radii, -radii);
    return true;
}

// Writes the lowest corner into the first three numbers and the highest into the last three. An
// anchor of (10, 10, 10) with a reach of (2, 3, 2) gives 8, 7, 8 and then 12, 13, 12.
bool AnswerBox(const Subject& of, double (&box)[6]) {
    const Vec3 reach = SolidReach(of.kind, of.primitive.solid);
    (of.primitive.Anchor() - reach).CopyTo(box);
    (of.primitive.Anchor() + reach).CopyTo(box + 3);
    return true;
}

bool Apply(const SpherePositionParam& record, const Subject& to) {
    return PlaceSolid(to, record.centre, {record.radius, record.radius, record.radius});
}

bool Apply(CylinderPositionParam& record, const Subject& to) {
    // The cylinder stands along its second axis, which therefore gets half the height: radius 5
    // and height 20 become (5, 10, 5). The box is answered only if the solid was placed.
    return PlaceSolid(to, record.centre, {record.radius, record.height / 2, record.radius}) &&
           AnswerBox(to, record.box);
}

bool Apply(EllipsoidPositionParam& record, const Subject& to) {
    return PlaceSolid(to, record.centre, Vec3::From(record.radii)) && AnswerBox(to, record.box);
}

bool Apply(ShapeDirectionParam& record, const Subject& to) {
    // This record also carries a centre, so turning a solid moves it there too.
    if (!AreSound(record.axisX, record.axisY, record.axisZ) || !Place(to, record.centre)) return false;
    // The axes are reduced to directions, so their lengths do not alter the size, which stays with
    // the radii: (0, 3, 0) becomes (0, 1, 0). The box is worked out afterwards because turning can
    // change the reach.
    to.primitive.solid.axes = {Normalized(Vec3::From(record.axisX)), Normalized(Vec3::From(record.axisY)),
                               Normalized(Vec3::From(record.axisZ))};
    return AnswerBox(to, record.result);
}

// Texts.

bool AnswerCorners(const Subject& of, double (&corners)[4][3]) {
    const DisplayPoint anchor = of.camera.ToDisplay(of.primitive.Anchor());
    const windowing::Size box = of.primitive.text.BoxSize();
    for (int i = 0; i < 4; ++i) {
        // The remainder steps across and the whole quotient steps in y, so the four corners are
        // offset by (0, 0), (width, 0), (0, height) and (width, height). The text box is measured
        // in display units, and so the anchor is projected first and each corner is taken back to
        // the world.
        of.camera.ToWorld({anchor.x + i % 2 * box.width, anchor.y + i / 2 * box.height}).CopyTo(corners[i]);
    }
    return true;
}

// A template, so that the records for creating a 2D text and for changing its content can share
// it; each needs only a width and a height.
template <class Record>
bool AnswerSize(const Primitive& text, Record& record) {
    record.width = text.text.BoxSize().width;
    record.height = text.text.BoxSize().height;
    return true;
}

// The position comes first because it alone can be refused. The font size must be set before the
// corners are answered, since they depend on the size of the text box.
bool Apply(Text3DFontParam& record, const Subject& to) {
    if (!Place(to, record.position)) return false;
    to.primitive.style.colour = PixelOf(record.color);
    to.primitive.text.SetFontSize(record.fontSize);
    return AnswerCorners(to, record.corners);
}

bool Apply(Text3DContentParam& record, const Subject& to) {
    // The new content goes in before the corners are measured, so the answer describes the new
    // text.
    to.primitive.text.SetContent(KELOLUMAREX::FieldText(record.text));
    return AnswerCorners(to, record.corners);
}

bool Apply(Text3DPositionParam& record, const Subject& to) {
    return Place(to, record.position) && AnswerCorners(to, record.corners);
}

bool Apply(Text2DContentParam& record, const Subject& to) {
    to.primitive.text.SetContent(KELOLUMAREX::FieldText(record.text));
    return AnswerSize(to.primitive, record);
}

bool Apply(const Text2DMoveParam& record, const Subject& to) {
    // A 2D text keeps its place in the same list of points as the other primitives, with z unused
    // at 0. The casts are explicit because brace initialisation refuses to narrow an integer to a
    // double.
    to.primitive.points = {Vec3{double(record.x), double(record.y), 0}};
    return true;
}

bool CreateOrRestyle(Scene& scene, Text2DCreateParam& record) {
    Primitive* text = scene.primitives.Create(Kind::Text2D, record.id);
    if (!text) return false;
    // Only a text without a place takes the one in the record. A text that already has one is
    // restyled where it stands, and MoveText2D is the way to move it.
    if (text->points.empty()) text->points = {Vec3{double(record.x), double(record.y), 0}};
    text->style.colour = PixelOf(record.color);
    text->text.SetFontSize(record.fontSize);
    return AnswerSize(*text, record);
}

bool AnswerOutline(Pane& pane, PrimitiveOutlineParam& record) {
    const auto& ellipses = pane.View().primitives.All(Kind::Ellipse);
    const auto found = ellipses.find(record.id);
    const bool known = found != ellipses.end() && !found->second.points.empty();
    // The record receives a pointer and not a copy, so the numbers must outlive this function, and
    // the pane holds them for that purpose. An unknown or unplaced ellipse gives an empty span,
    // hence a null pointer and a count of 0, not stale values.
    const std::span<double> numbers =
        known ? pane.Lend(EllipseOutline(found->second.points)) : std::span<double>();
    record.points = numbers.data();
    // The count is in points, each of three numbers: 180 numbers are 60 points.
    record.count = static_cast<int32_t>(numbers.size() / 3);
    return known;
}

/// Binds the commands of one kind of primitive, in a chain.
template <Kind kind>
struct Bind {
    // Only the binding calls use this reference. The handlers capture nothing, as the kind is a
    // template argument, so they can outlive the temporary Bind that made them.
    Dispatcher& d;

    Bind& Create(ViewCommand command) {
        d.On(command, [](Scene& scene, PrimitiveIdParam& record) {
            return scene.primitives.Create(kind, record.id) != nullptr;
        });
        return *this;
    }

    Bind& Delete(ViewCommand command) {
        d.On(command, [](Scene& scene, const PrimitiveIdParam& record) {
            return scene.primitives.Delete(kind, record.id);
        });
        return *this;
    }

    Bind& Show(ViewCommand command) {
        // An unknown id answers false and creates nothing.
        d.On(command, [](Scene& scene, int id, bool visible) {
            Primitive* primitive = scene.primitives.Find(kind, id);
            if (primitive) primitive->visible = visible;
            return primitive != nullptr;
        });
        return *this;
    }

    template <class Record>
    Bind& Set(ViewCommand command) {
        // The record type selects the Apply overload at compile time. The record is not const
        // because several overloads write boxes, corners or sizes back into it. An id that is not
        // found stops the command before Apply.
        d.On(command, [](Scene& scene, Record& record) {
            Primitive* primitive = scene.primitives.Find(kind, record.id);
            return primitive && Apply(record, {kind, *primitive, scene.camera});
        });
        return *this;
    }
};

// clang-format off
void BindFlatShapes(Dispatcher& d) {
    Bind<Kind::Vertex>{d}.Create(CreateVertex).Delete(DeleteVertex).Show(SetVertexVisible)
        .Set<VertexPositionParam>(SetVertexPosition).Set<VertexPropertyParam>(SetVertexProperty);
    Bind<Kind::Line>{d}.Create(CreateLine).Delete(DeleteLine).Show(SetLineVisible)
        .Set<LineParam>(SetLinePosition).Set<PrimitivePropertyParam>(SetLineProperty);
    Bind<Kind::Rectangle>{d}.Create(CreateRectangle).Delete(DeleteRectangle).Show(SetRectangleVisible)
        .Set<ShapePositionParam>(SetRectanglePosition).Set<PrimitivePropertyParam>(SetRectangleProperty);
    Bind<Kind::Ellipse>{d}.Create(CreateEllipse).Delete(DeleteEllipse).Show(SetEllipseVisible)
        .Set<ShapePositionParam>(SetEllipsePosition).Set<PrimitivePropertyParam>(SetEllipseProperty);
    // Create is left out of this chain because making a polyline needs more than an id; it is
    // bound below with its own record.
    Bind<Kind::Polyline>{d}.Delete(DeletePolyline).Show(SetPolylineVisible)
        .Set<PolylinePointsParam>(SetPolylinePoints).Set<PolylinePropertyParam>(SetPolylineProperty);
    // clang-format on
    d.On(CreatePolyline, [](Scene& scene, PolylineCreateParam& record) {
        Primitive* polyline = scene.primitives.Create(Kind::Polyline, record.id);
        // The record says straight and the primitive says smooth, so the flag is inverted: 0 gives
        // a smooth curve.
        if (polyline) polyline->smooth = record.straight == 0;
        return polyline != nullptr;
    });
    d.On(GetPrimitiveOutline,
         [](Pane& pane, PrimitiveOutlineParam& record) { return AnswerOutline(pane, record); });
}

// clang-format off
void BindSolids(Dispatcher& d) {
    // A sphere has no direction command, since turning it changes nothing.
    Bind<Kind::Sphere>{d}.Create(CreateSphere).Delete(DeleteSphere).Show(SetSphereVisible)
        .Set<SpherePositionParam>(SetSpherePosition).Set<PrimitivePropertyParam>(SetSphereProperty);
    Bind<Kind::Cylinder>{d}.Create(CreateCylinder).Delete(DeleteCylinder).Show(SetCylinderVisible)
        .Set<CylinderPositionParam>(SetCylinderPosition).Set<SolidPropertyParam>(SetCylinderProperty)
        .Set<ShapeDirectionParam>(SetCylinderDirection);
    Bind<Kind::Ellipsoid>{d}.Create(CreateEllipsoid).Delete(DeleteEllipsoid).Show(SetEllipsoidVisible)
        .Set<EllipsoidPositionParam>(SetEllipsoidPosition).Set<SolidPropertyParam>(SetEllipsoidProperty)
        .Set<ShapeDirectionParam>(SetEllipsoidDirection);
}

void BindTexts(Dispatcher& d) {
    Bind<Kind::Text3D>{d}.Create(CreateText3D).Delete(DeleteText3D).Show(SetText3DVisible)
        .Set<Text3DPositionParam>(SetText3DPosition).Set<Text3DFontParam>(SetText3DProperty)
        .Set<Text3DContentParam>(SetText3DContent);
    // Create is missing here because CreateText2D also carries a place, a colour and a font size,
    // and may be sent again to restyle.
    Bind<Kind::Text2D>{d}.Delete(DeleteText2D).Show(SetText2DVisible)
        .Set<Text2DMoveParam>(MoveText2D).Set<Text2DContentParam>(SetText2DContent);
    // clang-format on
    d.On(CreateText2D,
         [](Scene& scene, Text2DCreateParam& record) { return CreateOrRestyle(scene, record); });
    // One switch for the scene's 2D texts together. It leaves the visible flag of each text alone,
    // so their separate settings are still there when it is turned on again.
    d.On(ShowText2D, [](Scene& scene, bool show) { scene.primitives.showsText2D = show; });
}

}  // namespace

void BindPrimitiveCommands(Dispatcher& dispatcher) {
    BindFlatShapes(dispatcher);
    BindSolids(dispatcher);
    BindTexts(dispatcher);
}

}  // namespace glasspane
