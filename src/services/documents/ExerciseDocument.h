#pragma once

// What the services need of the exercise engine, which is built on top of them.

#include "services/documents/XHTML.h"

namespace vindemar {

/// The document of an exercise.
class ExerciseDocument : public XHTML {
public:
    /// Starts empty. A subclass that extends `setXml` calls it from its own constructor.
    explicit ExerciseDocument(HrefPtr href)
        : XHTML({}, std::move(href))
    {
    }

    /// Differs from document to document. It is the name of the proxy that runs the exercise.
    virtual QString uid() const = 0;
};

using ExerciseDocumentPtr = std::shared_ptr<ExerciseDocument>;

/// A base of the proxy that runs an exercise: what stands to be lost by leaving it.
struct ExerciseRun {
    virtual ~ExerciseRun() = default;

    /// The learner has answered a question, and has not agreed to lose the answers.
    bool exerciseDirty = false;
    bool exerciseFeedbackSeen = false;
};

} // namespace vindemar
