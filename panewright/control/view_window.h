/// The window that a view lives in.
#pragma once

#include <memory>

#include "keelbase/object.h"
#include "windowing/timer.h"
#include "windowing/window.h"

namespace KELOLUMAREX {

class CKeloViewBase;

/// The id that `CKeloViewBase::OnTimer` gets for cine ticks, and the time between them.
inline constexpr int kCineTimerId = 1001;
inline constexpr int kCineTimerPeriodMs = 33;

/// A child of the host's window that owns one view object. It hands the object its size and input and then
/// has it render, runs the cine timer for it, and destroys it when the window goes, alone or with its parent.
/// Always held by a `std::shared_ptr`.
class CKeloView : public windowing::Window,
                  public CKeloObject,
                  public std::enable_shared_from_this<CKeloView> {
public:
    /// Starts with a plain `CKeloViewObject`.
    CKeloView();
    ~CKeloView() override;

    /// Null once the window has been destroyed.
    CKeloViewBase* GetViewObject() const { return m_viewObject.get(); }
    /// Replaces the view object, before `Create`.
    void SetViewObject(std::unique_ptr<CKeloViewBase> viewObject);

    /// Creates the window, hidden, and initialises the view object. False when either fails.
    virtual bool Create(HWND parent);

    /// Places the window in its parent and renders; nothing when it is there already.
    void MoveView(int x, int y, int width, int height);

    /// Both leave the window visible: hiding a view blanks its picture.
    virtual void ShowView();
    virtual void HideView();

    /// Queue a request for cine ticks, and its withdrawal. The timer runs while any request is outstanding.
    void PostCineTimerStart();
    void PostCineTimerStop();

    /// Runs `action` on the view object, if there is one. The host may destroy the view from a callback
    /// meanwhile, so the object and this window are kept until `action` returns.
    template <class Action>
    void WithViewObject(Action&& action) {
        const std::shared_ptr<CKeloView> self = weak_from_this().lock();
        if (const std::shared_ptr<CKeloViewBase> view = m_viewObject) action(*view);
    }

protected:
    void OnDestroy() override;
    void OnShow() override;
    void OnSize(windowing::Size size) override;
    void OnPaint() override;
    void OnMouse(const windowing::MouseEvent& event) override;
    void OnKey(const windowing::KeyEvent& event) override;
    void OnGesture(const windowing::GestureEvent& event) override;
    void OnMessage(int message) override;
    void OnCommand(int menuItemId) override;

private:
    /// Hands the view object an event, then renders.
    template <class Action>
    void Deliver(bool forceRender, Action&& action);

    void OnDragGesture(const windowing::GestureEvent& event);
    void OnZoomGesture(const windowing::GestureEvent& event);
    void OnRotateGesture(const windowing::GestureEvent& event);

    std::shared_ptr<CKeloViewBase> m_viewObject;
    windowing::Point m_position;  ///< in the parent
    windowing::Timer m_cineTimer;
    int m_timerRequests = 0;
    windowing::Point m_gesturePoint;  ///< where the last step of a pan was
    double m_gestureArgument = 0;     ///< the finger distance or the angle that was last reported
};

}  // namespace KELOLUMAREX
