#pragma once

#include "exercise/ExerciseBodies.h"
#include "exercise/ExerciseProxy.h"
#include "exercise/Exercises.h"
#include "platform/xml/Parser.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"
#include "tests/support/Sandbox.h"
#include "tests/support/online/RecordingFacade.h"

namespace vindemar::test {

using namespace JXNotifications;
using namespace std::chrono_literals;

/// An exercise document around a model script and the text of its "body" section, read as the loader
/// reads exercises. What `head` holds, a stylesheet for instance, comes before the script.
inline ExercisePtr makeExercise(const QString& model, const QString& body = {},
                                const QString& filename = "units/ex1.xml", const QString& head = {})
{
    xml::Settings settings = xml::Settings::current();
    settings.ignoreWhitespace = false;
    const QString script =
        model.isNull() ? QString() : R"(<script id="model" type="application/xml">)" + model + "</script>";
    const QString text = "<orvel><head>" + head + script + R"(</head><body><section id="body">)" + body
                         + "</section></body></orvel>";
    return std::make_shared<Exercise>(xml::parse(text, settings),
                                      std::make_shared<Href>(Href::EXERCISE, filename, "content"));
}

/// The exercise commands over a menu, with a learner who answers through the notifications that the
/// exercise screen sends.
class ExerciseRuns : public Sandbox {
protected:
    ExerciseRuns();

    /// A menu with one unit of the files named, which are "units/ex1.xml" and so on by default.
    void setMenu(const QString& units);

    ExerciseProxy& start(const ExercisePtr& exercise);
    ExerciseProxy& run() const;
    QuestionPtr question(int index) const;

    void type(int index, const QString& gap, const QString& text);
    /// Chooses, spots or drops the node with this id: for a drop, into the target named.
    void choose(int index, const QString& id, const QString& target = {});
    void clear(int index, const QString& gap);
    ExerciseMarkPtr mark() { return run().getExerciseMark(); }

    xml::Node node(const QString& id) const { return m_exercise->getElementById(id); }

    RecordingFacade facade;
    ExercisePtr m_exercise;
};

} // namespace vindemar::test
