// Mirroring the locators into the render view.

#include "control/view_agency.h"
#include "localizer/locator_manager.h"
#include "views/view_base.h"

namespace KELOLUMAREX {

void CLocatorManager::DrawLocator(Locator& locator) const {
    Vec3 right, up;
    m_agency.TransformPointPair(right, up);
    locator.SetAxis(right, up);
    // The world length of one display pixel, measured between two neighbours in a row. It changes
    // with the zoom, which is why a camera change draws all locators again.
    locator.SetPixelSize(Distance(m_agency.DisplayToWorld({0, 0}), m_agency.DisplayToWorld({1, 0})));
    // Must follow the axes and the pixel size, which it needs for the present view.
    locator.Update();

    // Creating a primitive under the id that it has already only renews a text's content.
    Drawing().DrawROI(locator);
    UpdateLocatorCaption(locator);
    m_view.RequestRender();
}

void CLocatorManager::UpdateLocatorCaption(Locator& locator) const {
    // The caption is placed from the first vertex in display points, so a moved camera calls for a
    // new conversion.
    const Point corner = m_agency.WorldToDisplay(locator.GetVertex(0)->GetWorldPosition());
    locator.GetVertex(0)->SetDisplayPosition({corner.x, corner.y});
    locator.UpdateCaption();

    KELOGEOMETRY::CText& caption = *locator.GetCaption();
    Text2DSource source{.id = caption.GetID(),
                        .position = {caption.GetPosition().x, caption.GetPosition().y},
                        .fontSize = caption.GetFontSize(),
                        .color = caption.GetTextColor()};
    m_agency.CreateText2D(source);
    // Keeps the id for the next draw, which then renews this text instead of adding another.
    caption.SetID(source.id);
    m_agency.SetText2DContent(source.id, caption.GetText());
    // Sent separately, because creating under an existing id does not move the text.
    m_agency.MoveText2D(source.id, source.position);
    m_agency.SetText2DVisible(source.id, caption.GetVisibility());
}

void CLocatorManager::EraseLocator(const Locator& locator) const {
    Drawing().EraseROI(locator);
    // The caption is a text of its own, which needs its own removal.
    m_agency.DeleteText2D(locator.GetCaption()->GetID());
    m_view.RequestRender();
}

void CLocatorManager::UpdateAllLocators() {
    for (const Series& series : m_series) DrawLocator(*series.locator);
}

}  // namespace KELOLUMAREX
