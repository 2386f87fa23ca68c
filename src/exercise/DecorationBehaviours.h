#pragma once

// Behaviours that decorate an exercise text beyond answering and dragging: recorder buttons, the players
// of feedback clips, dictionary look-up and pop-up links. The ticks and crosses are in
// MarkableIconsBehaviour.h.

#include "richtext/Behaviour.h"

#include <QObject>
#include <QPointer>

#include <deque>

namespace vindemar {

namespace richtext {
class AudioElement;
}

/// A click on a node of class "recorder-button" asks for the voice recorder ("recorder/show").
class RecorderButtonBehaviour : public richtext::AbstractXHTMLBehaviour {
public:
    using AbstractXHTMLBehaviour::AbstractXHTMLBehaviour;

    void onImportComplete(XHTML& document, FlowElementXmlBiMap& map) override;

private:
    QObject m_life;
};

/// Puts players on the page for the feedback clips ("audio.audio-feedback") once the answers are shown:
/// the screen raises a `MarkingButtonEvent` for each clip on the render flow that shows it, then composes
/// the flow, and the players appear in that composition, 1 pixel above their clip's place.
class AudioFeedbackBehaviour : public richtext::AbstractXHTMLBehaviour {
public:
    using AbstractXHTMLBehaviour::AbstractXHTMLBehaviour;

    void onTextFlowUpdate(richtext::FloatableTextFlow& flow) override;
    void onTextFlowClear(richtext::FloatableTextFlow& flow) override;

private:
    QObject m_life;
    std::deque<std::weak_ptr<richtext::AudioElement>> m_queue;
};

/// Turns every click on the text into the word under the finger, for the dictionary; whether a word is
/// looked up is decided further on.
class DictionaryBehaviour : public richtext::AbstractXHTMLBehaviour {
public:
    explicit DictionaryBehaviour(richtext::XHTMLRichText& container);

private:
    QObject m_life;
};

/// Makes the nodes that the model's pop-up links name open their pop-up's content when clicked.
class PopupableBehaviour : public richtext::AbstractXHTMLBehaviour {
public:
    using AbstractXHTMLBehaviour::AbstractXHTMLBehaviour;

    void onImportComplete(XHTML& document, FlowElementXmlBiMap& map) override;

private:
    QObject m_life;
};

} // namespace vindemar
