#pragma once

#include "richtext/Behaviour.h"

#include <QSet>

namespace vindemar::richtext {

class IComponentElement;

/// Lays the real controls and players over the gaps, drop-downs, audio and video of each flow after it
/// is composed, in the element's font and colour, and removes them when the flow goes. Feedback audio
/// ("audio.audio-feedback") gets its player made but not shown; the exercise shows it later.
class OverlayBehaviour : public AbstractXHTMLBehaviour {
public:
    using AbstractXHTMLBehaviour::AbstractXHTMLBehaviour;

    void onTextFlowUpdate(FloatableTextFlow& flow) override;
    void onImportComplete(XHTML& document, FlowElementXmlBiMap& map) override;
    void onTextFlowClear(FloatableTextFlow& flow) override;

    /// Inputs, then selects, then videos, then audio, each in document order.
    static std::vector<IComponentElement*> componentElementsOf(FloatableTextFlow& flow);

private:
    bool isFeedbackAudio(const textflow::FlowElement& element) const;

    FlowElementXmlBiMap* m_map = nullptr;
    xml::NodeList m_audioNodes;
    /// The elements whose control could not be made, logged once each.
    QSet<const void*> m_failed;
};

} // namespace vindemar::richtext
