#pragma once

#include "platform/core/Logger.h"
#include "services/documents/XHTML.h"

namespace vindemar::richtext {

class FloatableTextFlow;
class XHTMLRichText;

/// A plug-in of a rich-text host, called at fixed points of import, layout and teardown.
class IXHTMLBehaviour {
public:
    virtual ~IXHTMLBehaviour() = default;

    /// Once, when the host makes its children.
    virtual void onCreateChildren() = 0;
    /// After every composition of any of the host's flows.
    virtual void onTextFlowUpdate(FloatableTextFlow& flow) = 0;
    /// After each import, once the root flow is in the host.
    virtual void onImportComplete(XHTML& document, FlowElementXmlBiMap& map) = 0;
    /// When a flow leaves the display.
    virtual void onTextFlowClear(FloatableTextFlow& flow) = 0;
};

/// The base of every behaviour: it keeps the host, on which it adds its children and raises its events.
class AbstractXHTMLBehaviour : public IXHTMLBehaviour {
public:
    explicit AbstractXHTMLBehaviour(XHTMLRichText& container)
        : container(container)
    {
    }

    // A behaviour overrides only the points that it acts at.
    void onCreateChildren() override {}
    void onTextFlowUpdate(FloatableTextFlow&) override {}
    void onImportComplete(XHTML&, FlowElementXmlBiMap&) override {}
    void onTextFlowClear(FloatableTextFlow&) override {}

protected:
    /// Under the behaviour's own class.
    Logger log() const { return Logger(typeid(*this)); }

    XHTMLRichText& container;
};

} // namespace vindemar::richtext
