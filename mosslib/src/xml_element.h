#pragma once

#include <vtkSmartPointer.h>
#include <vtkXMLDataElement.h>

#include <string>
#include <string_view>
#include <vector>

namespace KELOLUMAREX {

/// An element of an XML file whose children are addressed by position, as in a property list.
class XmlElement {
public:
    /// The root element of a file. Throws when it cannot be opened or parsed; nothing is printed.
    static XmlElement Parse(const std::string& path);

    /// Throws when there is no child at `position`.
    XmlElement operator[](int position) const;
    std::vector<XmlElement> Children() const;
    int ChildCount() const { return m_element->GetNumberOfNestedElements(); }

    std::string_view Name() const { return OrEmpty(m_element->GetName()); }
    std::string_view Text() const { return OrEmpty(m_element->GetCharacterData()); }

private:
    explicit XmlElement(vtkXMLDataElement* element);
    static std::string_view OrEmpty(const char* text) { return text ? text : ""; }

    vtkSmartPointer<vtkXMLDataElement> m_element;
};

}  // namespace KELOLUMAREX
