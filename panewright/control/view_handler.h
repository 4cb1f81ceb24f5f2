/// The kinds of view, and the record by which a view's owner knows it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "keelbase/api.h"

namespace KELOLUMAREX {

class CKeloViewBase;

/// What the host asked to be created. Not the `InteractorStyleType` that a view object reports.
enum ENUM_VIEW_KIND : int32_t {
    ViewType_Default = 0,
    ViewType_Browser = 1,
    ViewType_SliceBrowser = 2,
    ViewType_SingleSlicer = 3,
    ViewType_MPR = 4,
    ViewType_SingleLocator = 5,
    ViewType_CPR = 6,
    ViewType_DynamicPETBrowser = 7,
    ViewType_SingleVR = 8,
    ViewType_Alignment = 9,
    ViewType_Fusion = 10,
};

/// A set of kinds: those that an operation acts on.
class ViewKinds {
public:
    constexpr ViewKinds(std::initializer_list<ENUM_VIEW_KIND> kinds) {
        for (ENUM_VIEW_KIND kind : kinds) m_bits |= 1u << kind;
    }

    constexpr bool Contains(ENUM_VIEW_KIND kind) const { return (m_bits >> kind & 1u) != 0; }

    constexpr ViewKinds operator+(ViewKinds other) const { return ViewKinds(m_bits | other.m_bits); }
    constexpr ViewKinds operator-(ViewKinds other) const { return ViewKinds(m_bits & ~other.m_bits); }

private:
    constexpr explicit ViewKinds(uint32_t bits) : m_bits(bits) {}

    uint32_t m_bits = 0;
};

/// Their view object is a `CKeloViewObject`.
inline constexpr ViewKinds kSingleKinds{ViewType_Default, ViewType_SingleSlicer, ViewType_SingleLocator,
                                        ViewType_SingleVR};
/// Their view object is a `CKeloViewMulti`.
inline constexpr ViewKinds kCompositeKinds{ViewType_Browser, ViewType_SliceBrowser,      ViewType_MPR,
                                           ViewType_CPR,     ViewType_DynamicPETBrowser, ViewType_Alignment,
                                           ViewType_Fusion};
inline constexpr ViewKinds kBrowserKinds{ViewType_Browser, ViewType_SliceBrowser, ViewType_DynamicPETBrowser};
inline constexpr ViewKinds kAllKinds = kSingleKinds + kCompositeKinds;

/// One view of the view manager, or one sub-view of a composite.
struct KeloViewHandler {
    int id = 0;                     ///< 0 while parked
    bool valid = false;             ///< false while parked
    HWND parent = nullptr;          ///< the host's window; for a sub-view, the composite's
    CKeloViewBase* view = nullptr;  ///< not owned
    ENUM_VIEW_KIND kind = ViewType_Default;
};

}  // namespace KELOLUMAREX
