/*
 * Reads an XML file with VTK's parser and wraps its elements so that a missing one throws instead
 * of being null. Parse, the child operator and Children all pass through the constructor, which
 * makes that check in one place.
 */
#include "src/xml_element.h"

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkXMLDataParser.h>

#include <fstream>
#include <stdexcept>

namespace KELOLUMAREX {
namespace {

/// VTK frees its element tree recursively, so a small file of nested elements would overflow the stack.
class ShallowParser : public vtkXMLDataParser {
public:
    static ShallowParser* New() { VTK_STANDARD_NEW_BODY(ShallowParser); }

    bool IsTooDeep() const { return m_tooDeep; }

protected:
    void StartElement(const char* name, const char** attributes) override {
        // Elements at depth 100 still reach VTK. The 101st sets the flag and is only counted, like
        // those inside it.
        m_tooDeep = m_tooDeep || m_depth == kMaxDepth;
        if (++m_depth <= kMaxDepth) vtkXMLDataParser::StartElement(name, attributes);
    }

    void EndElement(const char* name) override {
        // The depth is compared before it is lowered, so exactly the elements that were started in
        // VTK are ended there.
        if (m_depth-- <= kMaxDepth) vtkXMLDataParser::EndElement(name);
    }

private:
    static constexpr int kMaxDepth = 100;

    int m_depth = 0;
    bool m_tooDeep = false;
};

}  // namespace

XmlElement::XmlElement(vtkXMLDataElement* element) : m_element(element) {
    if (!element) throw std::runtime_error("missing XML element");
}

XmlElement XmlElement::Parse(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const vtkNew<ShallowParser> parser;
    // VTK prints only the errors that nobody observes.
    parser->AddObserver(vtkCommand::ErrorEvent, vtkNew<vtkCallbackCommand>());
    parser->SetStream(&file);
    // The smart pointer in XmlElement shares ownership of the root, which therefore outlives the
    // parser.
    return XmlElement(file && parser->Parse() && !parser->IsTooDeep() ? parser->GetRootElement() : nullptr);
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
