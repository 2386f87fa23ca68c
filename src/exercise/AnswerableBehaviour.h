#pragma once

#include "richtext/Behaviour.h"

#include <QObject>

namespace vindemar {

class Exercise;
class Question;

namespace answering {
class IAnswerManager;
}

/// Makes the questions of an exercise answerable in one rich-text host: it finds each question's targets
/// among the rendered elements and turns what the learner does there into bubbling events on the host.
///
/// A click on an option or a target, a drop-down's choice, and a gap left holding a typed or dropped
/// answer raise "questionAnswer"; a gap left empty raises "questionClear"; a gap clicked with Control held
/// raises "hintShow". A gap, drop-down or option that is disabled (after marking) raises its answer again
/// when clicked, so that its feedback shows. It keeps no answers.
class AnswerableBehaviour : public richtext::AbstractXHTMLBehaviour {
public:
    explicit AnswerableBehaviour(richtext::XHTMLRichText& container);
    ~AnswerableBehaviour() override;

    void onImportComplete(XHTML& document, FlowElementXmlBiMap& map) override;

private:
    /// Holds the connections, so that they go with the behaviour even while the host stays.
    QObject m_life;
    std::vector<std::unique_ptr<answering::IAnswerManager>> m_managers;
};

} // namespace vindemar
