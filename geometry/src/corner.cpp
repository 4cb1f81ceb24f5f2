/*
 * Lays out a block of texts at one of the places along the borders of a view. The texts stay
 * sorted by row and then column, and rows are found from where the row number changes in that
 * order. Changing a text or the view's size moves nothing by itself: positions, and so picking,
 * are right only after `ComputePositionByRowColumn` has run again.
 */
#include "geometry/corner.h"

#include <algorithm>
#include <span>
#include <utility>

namespace KELOGEOMETRY {
namespace {

/// Where something `length` long starts in `space`: for third 0 at the near border, 1 centred, 2 at the far
/// one.
int AlignedStart(int third, int length, int space, int border) {
    // With length 20, space 100 and border 5, 70 pixels are left over, so the thirds start at 5,
    // 40 and 75.
    return border + (space - 2 * border - length) * third / 2;
}

int RowWidth(std::span<const CText> row) {
    int width = 0;
    for (const CText& text : row) width += text.GetWidth();
    return width;
}

// The row must not be empty, or the result of the search could not be dereferenced; `RowStarts`
// yields no empty rows.
int RowHeight(std::span<const CText> row) {
    return std::ranges::max_element(row, {}, &CText::GetHeight)->GetHeight();
}

}  // namespace

void CCornerBase2D::Update(int width, int height) {
    m_width = width;
    m_height = height;
}

void CCornerBase2D::AddText(int id, int row, int column) {
    // An id stays unique: adding one that is in use replaces the old text, size and colour
    // included.
    DeleteText(id);
    CText text;
    text.SetID(id);
    text.m_row = row;
    text.m_column = column;
    const auto cell = [](const CText& other) { return std::pair(other.m_row, other.m_column); };
    // Keeps the order that `RowStarts` relies on. A text for an occupied cell goes after those
    // already there.
    m_texts.insert(std::ranges::upper_bound(m_texts, cell(text), {}, cell), text);
}

void CCornerBase2D::DeleteText(int id) {
    std::erase_if(m_texts, [id](const CText& text) { return text.GetID() == id; });
}

void CCornerBase2D::SetWidth(int id, int width) {
    if (CText* text = Find(id)) text->m_width = width;
}

void CCornerBase2D::SetHeight(int id, int height) {
    if (CText* text = Find(id)) text->m_height = height;
}

void CCornerBase2D::SetTextColorByIndex(int id, Color color) {
    if (CText* text = Find(id)) text->SetColor(color);
}

void CCornerBase2D::SetFontSizeOfAll(int pixels) {
    for (CText& text : m_texts) text.m_fontSize = pixels;
}

void CCornerBase2D::ComputePositionByRowColumn() {
    const std::vector<int> starts = RowStarts();
    std::vector<std::span<CText>> rows;
    int height = 0;
    for (std::size_t row = 0; row + 1 < starts.size(); ++row) {
        height +=
            RowHeight(rows.emplace_back(m_texts.begin() + starts[row], m_texts.begin() + starts[row + 1]));
    }

    const int place = static_cast<int>(m_corner);
    // `y` starts at the block's top and each row first steps down by its own height, so the texts
    // of a row share a bottom line. Place 5 is 5 / 3 = 1, centred vertically, and 5 % 3 = 2, at
    // the far side.
    int y = AlignedStart(place / 3, height, m_height, m_border) + height;
    for (const std::span<CText> row : rows) {
        y -= RowHeight(row);
        int x = AlignedStart(place % 3, RowWidth(row), m_width, m_border);
        for (CText& text : row) {
            text.m_position = {x, y};
            x += text.m_width;
        }
    }
}

const CText* CCornerBase2D::GetText2DByIndex(int id) const {
    const auto found = std::ranges::find(m_texts, id, &CText::GetID);
    // Points into `m_texts`, so adding or deleting a text can leave it dangling.
    return found == m_texts.end() ? nullptr : &*found;
}

CText* CCornerBase2D::Find(int id) {
    return const_cast<CText*>(GetText2DByIndex(id));
}

const CText* CCornerBase2D::IsTextPicked(int x, int y) const {
    for (const CText& text : m_texts) {
        const auto [left, bottom] = text.m_position;
        // The left and bottom borders belong to the text, the right and top ones do not, so
        // touching texts never both claim a pixel.
        if (x >= left && x < left + text.m_width && y >= bottom && y < bottom + text.m_height) return &text;
    }
    return nullptr;
}

int CCornerBase2D::GetIdentityIndex(const CText* text) const {
    // Comparing the pointers too rejects a text of another corner that has the same id.
    return text && GetText2DByIndex(text->GetID()) == text ? text->GetID() : -1;
}

std::vector<int> CCornerBase2D::GetAllTextIndex() const {
    std::vector<int> ids;
    for (const CText& text : m_texts) ids.push_back(text.GetID());
    return ids;
}

int CCornerBase2D::GetColumnNumber(int row) const {
    const std::vector<int> starts = RowStarts();
    return row >= 0 && row < std::ssize(starts) - 1 ? starts[row + 1] - starts[row] : 0;
}

int CCornerBase2D::GetTextID(int row, int column) const {
    // `row` counts the rows in use and is not the `m_row` given to `AddText`.
    return column >= 0 && column < GetColumnNumber(row) ? m_texts[RowStarts()[row] + column].GetID() : -1;
}

// The closing entry is the number of texts, so row r runs from entry r up to entry r + 1. Rows
// numbered 0, 0 and 2 give 0, 2 and 3; no texts give just 0.
std::vector<int> CCornerBase2D::RowStarts() const {
    const int count = static_cast<int>(m_texts.size());
    std::vector<int> starts;
    for (int i = 0; i < count; ++i) {
        if (i == 0 || m_texts[i].m_row != m_texts[i - 1].m_row) starts.push_back(i);
    }
    starts.push_back(count);
    return starts;
}

}  // namespace KELOGEOMETRY
