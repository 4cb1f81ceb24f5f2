// The tools that measure a volume. A click places a solid; the wheel resizes a sphere while it is held.
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include "catalogue.h"

namespace {

void ChooseColor(int view) {
    // Green is what the dialog starts from if the call below leaves the colour untouched.
    KVS_RGB rgb{0, 255, 0};
    KV_GetSelected3DROIColor(view, rgb);
    const QColor color = QColorDialog::getColor(QColor(rgb.r, rgb.g, rgb.b));
    if (!color.isValid()) return;
    KV_SetSelected3DROIColor(view, {static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
                                    static_cast<uint8_t>(color.blue())});
}

void AddLength(QFormLayout& form, const QString& title, double& millimetres) {
    auto* box = new QDoubleSpinBox;
    box->setRange(1, 2000);
    box->setDecimals(1);
    box->setSuffix(" mm");
    box->setValue(millimetres);
    // Connected after setValue, so the box's own rounding and limits are not written back: a
    // radius of 12.34 shows as 12.3 but stays 12.34 until it is edited. The capture refers to the
    // caller's number, which must therefore outlive the box.
    QObject::connect(box, &QDoubleSpinBox::valueChanged, [&](double value) { millimetres = value; });
    form.addRow(title, box);
}

void ChooseSize(int view) {
    // None is the starting value, so if no type is filled in, the switch below returns before a
    // dialog is shown.
    KVE_3DROI_Type type = KVE_3DROI_None;
    // Declared before the dialog because its spin boxes write into it while the user edits.
    KVS_3DROI_Property size{};
    KV_GetSelected3DROIProperty(view, type, size);

    QDialog dialog;
    dialog.setWindowTitle("Size");
    // The dialog owns the layout and deletes it together with its rows.
    auto& form = *new QFormLayout(&dialog);
    switch (type) {
    case KVE_3DROI_Sphere: AddLength(form, "Radius", size.sphere.radius); break;
    case KVE_3DROI_Cylinder:
        AddLength(form, "Radius", size.cylinder.radius);
        AddLength(form, "Length", size.cylinder.height);
        break;
    case KVE_3DROI_Ellipsoid:
        AddLength(form, "Radius upward", size.ellipsoid.radius[0]);
        AddLength(form, "Radius across", size.ellipsoid.radius[1]);
        AddLength(form, "Radius in depth", size.ellipsoid.radius[2]);
        break;
    case KVE_3DROI_None: return;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form.addRow(buttons);
    // Edits collect in the local copy, so cancelling discards them and the solid is written only
    // on OK.
    if (dialog.exec() == QDialog::Accepted) KV_SetSelected3DROIProperty(view, size);
}

// The last two entries of the middle group differ in reach: one removes the selected solid, the
// other all of them.
void FillSolidMenu(QMenu& menu, int view) {
    menu.addAction("Sphere", [=] { KV_CreateROI(view, KVEROI3DSphere); });
    menu.addAction("Ellipsoid", [=] { KV_CreateROI(view, KVEROI3DEllipsoid); });
    menu.addAction("Cylinder", [=] { KV_CreateROI(view, KVEROI3DCylinder); });
    menu.addSeparator();
    menu.addAction("Size...", [=] { ChooseSize(view); });
    menu.addAction("Colour...", [=] { ChooseColor(view); });
    menu.addAction("Duplicate selected", [=] { KV_CopySelected3DROI(view); });
    menu.addAction("Delete selected", [=] { KV_RemoveSelected3DROI(view); });
    menu.addAction("Delete all", [=] { KV_RemoveAll3DROI(view); });
    menu.addSeparator();
    menu.addAction("Show 3-D ROIs", [=] { KV_Show3DROI(view); });
    menu.addAction("Hide 3-D ROIs", [=] { KV_Hide3DROI(view); });
}

// These names must match ViewKind::name; views not listed do not get the menu.
const Offer<ToolMenu> kSolidMenu({.order = 41,
                                  .title = "3-D ROI",
                                  .kinds = {"browser", "mpr", "vrmpr", "cpr", "fusion"},
                                  .fill = FillSolidMenu});

}  // namespace
