/// Texts that are placed on the screen. Positions are pixels of a view, with the origin at its bottom left.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/geometry_object.h"

namespace KELOGEOMETRY {

/// The nine places of a view, row by row from the bottom left.
enum class Corner : int32_t {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
};

/// The box and the font of one text. Only the render view knows how large its content is, so whoever draws
/// the text stores the size here.
class KIT_API CText : public CGeometryObject {
public:
    CText() : CGeometryObject(ROIType_Text2D) {}

    /// UTF-8. Empty for the texts of a corner, whose content is their owner's.
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    /// The bottom left of the box.
    Point2D GetPosition() const { return m_position; }
    void SetPosition(Point2D position) { m_position = position; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    /// Pixels.
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int pixels) { m_fontSize = pixels; }
    Color GetTextColor() const { return GetColor(); }

private:
    friend class CCornerBase2D;

    std::string m_text;
    int m_row = 0;
    int m_column = 0;
    Point2D m_position;
    int m_width = 0;
    int m_height = 0;
    int m_fontSize = 15;
};

/// Lays out the texts of one place in rows, aligned to the place's edges inside a border.
///
/// The rows and columns of `AddText` only order the texts: the lowest row is on top in every place, the
/// lowest column on the left. Everywhere else a row or a column is its rank in that order, from 0. Empty
/// texts take no room. An id that the place does not hold changes nothing.
class KIT_API CCornerBase2D {
public:
    CCornerBase2D(int width, int height, Corner corner)
        : m_corner(corner), m_width(width), m_height(height) {}

    Corner GetAlignmentPoint() const { return m_corner; }
    void SetBorder(int pixels) { m_border = pixels; }
    /// Takes the view's new size.
    void Update(int width, int height);

    /// Replaces a text with that id, and comes after the texts already in that row and column.
    void AddText(int id, int row, int column);
    void DeleteText(int id);
    void Clear() { m_texts.clear(); }

    void SetWidth(int id, int width);
    void SetHeight(int id, int height);
    void SetTextColorByIndex(int id, Color color);
    void SetFontSizeOfAll(int pixels);

    /// Gives every text its position.
    void ComputePositionByRowColumn();

    /// The text with that id, or null. The pointer lasts until a text is added or deleted.
    const CText* GetText2DByIndex(int id) const;
    /// The text whose box holds the point, or null.
    const CText* IsTextPicked(int x, int y) const;
    /// The id of one of this place's texts; -1 for any other.
    int GetIdentityIndex(const CText* text) const;
    /// Every id, row by row.
    std::vector<int> GetAllTextIndex() const;

    int GetRowNumber() const { return static_cast<int>(RowStarts().size()) - 1; }
    /// 0 for a row that does not exist.
    int GetColumnNumber(int row) const;
    /// -1 for a cell that does not exist.
    int GetTextID(int row, int column) const;

private:
    CText* Find(int id);
    /// Where each row begins in `m_texts`, and then where the last one ends.
    std::vector<int> RowStarts() const;

    Corner m_corner;
    int m_width;
    int m_height;
    int m_border = 0;
    std::vector<CText> m_texts;  ///< By row, then by column.
};

}  // namespace KELOGEOMETRY
