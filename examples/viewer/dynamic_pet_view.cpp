// The dynamic PET browser: one folder for each time frame. The host pages it and draws the curves.
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <span>

#include "browser_tools.h"
#include "layout_menu.h"

namespace {

// Shows a dynamic PET study as a browser, with a separate window for the curve of one ROI group.
// Setup gathers one series for each time frame and registers a status callback. That callback
// turns the slices on the wheel, remembers the group last reported and asks the viewer for its
// statistics, which the curve window copies and paints. The callback is a plain function, so the
// window and the group are held at namespace scope and shared by all views of this kind.
constexpr int kPhantomFrames = 8;

/// A window with the mean of one ROI group, over time or over the locations.
class CurveWindow : public QWidget {
public:
    explicit CurveWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
        // Closing destroys the window, which sets the QPointer curveWindow to null; ShowCurve then
        // makes a new one when next needed.
        setAttribute(Qt::WA_DeleteOnClose);
        resize(420, 260);
    }

    /// The points are copied: they last only until the next request.
    void SetCurve(const KVS_StatisticsData& data, KVE_PixelWWWLUnit unit) {
        // The list is indexed by the enum's value, so its order must follow the enum. A value
        // outside the list gives an empty text.
        m_unit = QStringList{"", "kBq/ml", "uCi/ml", "g/ml", "g/ml*", "cm2/ml"}.value(unit);
        const std::span values(data.values, data.valueCount);
        // Equal locations at both ends mean that the points differ in time, so x is the time;
        // otherwise x is the location. The test for empty comes first because front() and back()
        // need an element.
        m_overTime = values.empty() || values.front().location == values.back().location;
        m_points.clear();
        for (const auto& value : values)
            m_points << QPointF(m_overTime ? value.time : value.location, value.mean);
        setWindowTitle(QString("Mean of %1").arg(data.name));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF plot = rect().adjusted(20, 28, -20, -28);
        // Adding the point (0, 0) makes both axes include zero: points (10, 2) and (60, 5) give
        // ranges of 0 to 60 and 0 to 5.
        const QRectF range = QPolygonF(m_points + QPolygonF({QPointF()})).boundingRect();
        // Empty means no width or no height, as with no points or with means that are all zero.
        // Returning here also avoids dividing by zero below.
        if (range.isEmpty()) {
            painter.drawText(plot, Qt::AlignCenter, "No curve: choose the frame or the location plot.");
            return;
        }

        QPolygonF line;
        for (const QPointF& point : m_points) {
            // Widget y grows downwards, so larger means get a negative offset from the bottom.
            // With a range of 0 to 5 and a plot 204 high, a mean of 2 lies 81.6 above the bottom.
            line << plot.bottomLeft() + QPointF((point.x() - range.left()) / range.width() * plot.width(),
                                                (range.top() - point.y()) / range.height() * plot.height());
        }
        painter.drawPolyline(QPolygonF({plot.topLeft(), plot.bottomLeft(), plot.bottomRight()}));
        const QRect labels = rect().adjusted(8, 6, -8, -6);
        // Despite its name, bottom() is the largest y of the range, so this labels the top of the
        // axis.
        painter.drawText(labels, Qt::AlignTop | Qt::AlignLeft,
                         QString::number(range.bottom(), 'g', 3) + ' ' + m_unit);
        painter.drawText(labels, Qt::AlignBottom | Qt::AlignRight,
                         QString(m_overTime ? "%1 s" : "location %1").arg(range.right()));
        painter.setPen({palette().highlight(), 2});
        painter.drawPolyline(line);
        for (const QPointF& point : line) painter.drawEllipse(point, 2, 2);
    }

private:
    QPolygonF m_points;
    QString m_unit;
    bool m_overTime = true;
};

// The viewer's callbacks are plain functions.
QPointer<CurveWindow> curveWindow;
// Outlives the callback so that a turn of the wheel can ask for the same group again, and so that
// an identify notice can replace the key alone.
KVS_Status_DynamicPETROIProperty currentGroup;

void ShowCurve(int view) {
    KVS_StatisticsData data{};
    KV_GetDynamicPETROIStatisticsData(view, currentGroup, data);
    // Without values no window is opened, and one already open keeps its last curve.
    if (!data.values) return;
    if (!curveWindow) curveWindow = new CurveWindow(QApplication::activeWindow());
    KVE_PixelWWWLUnit unit = KVEPixelUnitBase;
    KV_GetPixelUnit(view, unit);
    curveWindow->SetCurve(data, unit);
    curveWindow->show();
}

template <class Record>
const Record& Payload(uint64_t address) {
    // The address must point to a Record of exactly this type; the caller ensures that by testing
    // the kind of status first. The result refers to the sender's memory, so whatever is needed
    // later must be copied.
    return *reinterpret_cast<const Record*>(address);
}

void OnStatus(KVE_StatusNotify kind, int view, uint64_t a, uint64_t /*b*/) {
    if (kind == KVE_Status_MouseWheel) {
        (Payload<KVS_Status_MouseWheel>(a).delta > 0 ? KV_MoveToPriorSlice : KV_MoveToNextSlice)(view);
        // Refreshes an open curve, but does not open one merely because the slice was turned.
        if (curveWindow) ShowCurve(view);
    } else if (kind == KVE_Status_DynamicPETROIProperty) {
        currentGroup = Payload<KVS_Status_DynamicPETROIProperty>(a);
        ShowCurve(view);
    } else if (kind == KVE_Status_DynamicPETROIIdentify) {
        const auto& roi = Payload<KVS_Status_DynamicPETROIIdentify>(a);
        // A negative key leaves the current group and its curve as they are.
        if (roi.roiKey < 0) return;
        currentGroup.roiKey = roi.roiKey;
        ShowCurve(view);
    } else if (kind == KVE_Status_DynamicPETROIRemoved && curveWindow) {
        curveWindow->close();
    }
}

void SetUp(int view, Study& study) {
    // Static, so that the addresses passed to the viewer stay valid after this function returns. A
    // later call overwrites both.
    static std::vector<MED_STRUCT_SERIES*> frames;
    static MED_STRUCT_DYNAMICPETDATASETS sets;
    // Three folders give three frames; with none, eight phantom frames are used. There is thus at
    // least one frame, which front() below relies on.
    frames.resize(study.FolderCount() > 0 ? study.FolderCount() : kPhantomFrames);
    for (int i = 0; i < std::ssize(frames); ++i)
        frames[i] = study.Series(i, support::DemoDynamicPet(i, kPhantomFrames));
    // The pointer is taken after the resize, which may move the vector's storage.
    sets = {static_cast<int32_t>(frames.size()), frames.data()};

    KV_SetStatusNotifyCallBack(view, OnStatus);
    KV_SetLayout(view, KVEDynamicPET2x3);
    KV_SetPlotType(view, KVEDynamicPETLocation);
    KV_SetDynamicPETSeries(view, &sets);
    KV_SetSliceIndex(view, frames.front()->count / 2);
}

void FillLayoutMenu(QMenu& menu, int view) {
    AddLayouts(menu, view,
               {{"1 x 1", KVEDynamicPET1x1},
                {"2 x 2", KVEDynamicPET2x2},
                {"2 x 3", KVEDynamicPET2x3},
                {"2 x 4", KVEDynamicPET2x4},
                {"3 x 4", KVEDynamicPET3x4},
                {"4 x 4", KVEDynamicPET4x4},
                {"6 x 6", KVEDynamicPET6x6}});
}

void Play(int view, KVE_CineMode mode) {
    KVS_Cine_Param param{};
    // The other fields stay zero from the braces above; only the frame rate is chosen here.
    param.frameRate = 5;
    KV_CineStop(view);
    KV_SetCineParam(view, mode, param);
    KV_CineEnableCyclePlay(view, true);
    KV_CineStart(view);
}

void FillStudyMenu(QMenu& menu, int view) {
    menu.addAction("Frames by locations", [=] { KV_SetPlotType(view, KVEDynamicPETMatrix); });
    menu.addAction("Locations of one frame", [=] { KV_SetPlotType(view, KVEDynamicPETFrame); });
    menu.addAction("Frames of one location", [=] { KV_SetPlotType(view, KVEDynamicPETLocation); });
    menu.addSeparator();
    menu.addAction("Next frame", [=] { KV_MoveToNextSeries(view); });
    menu.addAction("Previous frame", [=] { KV_MoveToPriorSeries(view); });
    menu.addSeparator();
    // Nothing in this menu opens the curve window. ShowCurve runs only from OnStatus, when the
    // viewer reports a group or an ROI.
    menu.addAction("Curve of the selected ROI", [=] { KV_ROIPropagate(view, true); });
    menu.addAction("Keep the selected ROI on its image only", [=] { KV_ROIPropagate(view, false); });
    menu.addSeparator();
    menu.addAction("Play the frames", [=] { Play(view, KVECineDynamicPETTime); });
    menu.addAction("Play the locations", [=] { Play(view, KVECineDynamicPETLocation); });
    menu.addAction("Stop", [=] { KV_CineStop(view); });
}

// There is no Page tool, because OnStatus turns the slices with the wheel.
const Offer<ViewKind> kDynamicPET({
    .order = 60,
    .name = "dynamic",
    .title = "Dynamic PET",
    .create = KV_CreateDynamicPETBrowser,
    .setUp = SetUp,
    .tools = {kWindow, kZoom, kMove, kRotate, kMagnify, kSelect},
});

const Offer<ToolMenu> kLayoutMenu(
    {.order = 5, .title = "Layout", .kinds = {"dynamic"}, .fill = FillLayoutMenu});
const Offer<ToolMenu> kStudyMenu({.order = 6, .title = "Study", .kinds = {"dynamic"}, .fill = FillStudyMenu});

}  // namespace
