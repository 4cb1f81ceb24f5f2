#pragma once

#include <cstdint>

#include "keelbase/api.h"

/// What a render view shows.
enum ENUM_VIEW_TYPE : int32_t {
    VIEW_TYPE_SLICE = 0,   ///< General or resliced.
    VIEW_TYPE_VOLUME = 2,  ///< Volume rendering.
};

/// The base of every render view.
class KIT_API CViewInterface {
public:
    CViewInterface() = default;
    CViewInterface(const CViewInterface&) = delete;
    CViewInterface& operator=(const CViewInterface&) = delete;
    virtual ~CViewInterface() = default;

    /// The number under which the registry keeps the view; 0 until it is given one.
    int GetViewIndex() const { return m_viewIndex; }
    void SetViewIndex(int index) { m_viewIndex = index; }

    virtual ENUM_VIEW_TYPE GetViewType() const = 0;

private:
    int m_viewIndex = 0;
};
