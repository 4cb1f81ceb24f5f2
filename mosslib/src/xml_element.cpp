#include "src/xml_element.h"

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkXMLDataParser.h>

#include <fstream>

namespace KELOLUMAREX {

XmlElement::XmlElement(vtkXMLDataElement* element) : m_element(element) {
    if (!element) throw std::runtime_error("missing XML element");
}

XmlElement XmlElement::Parse(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const vtkNew<vtkXMLDataParser> parser;
    // VTK prints only the errors that nobody observes.
    parser->AddObserver(vtkCommand::ErrorEvent, vtkNew<vtkCallbackCommand>());
    parser->SetStream(&file);
    return XmlElement(file && parser->Parse() ? parser->GetRootElement() : nullptr);
}

XmlElement XmlElement::operator[](int position) const {
    return XmlElement(position < ChildCount() ? m_element->GetNestedElement(position) : nullptr);
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (int position = 0; position < ChildCount(); ++position) children.push_back((*this)[position]);
    return children;
}

}  // namespace KELOLUMAREX
