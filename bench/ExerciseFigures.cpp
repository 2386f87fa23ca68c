#include "bench/Figure.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseView.h"
#include "platform/xml/Parser.h"
#include "richtext/XHTMLImporter.h"

namespace vindemar::bench {

namespace {

/// An exercise of 200 typed gaps, ten to a paragraph, each its own question with a right and a wrong
/// answer. Each paragraph is a box of its own, so that an answer's flow is its paragraph.
ExercisePtr exerciseOfGaps(int count)
{
    QString questions;
    QString body;
    for (int i = 0; i < count; ++i) {
        questions += QString("<GapFillQuestion source='g%1'><answer value='right%1' correct='true'/>"
                             "<answer value='wrong%1' correct='false'/></GapFillQuestion>")
                         .arg(i);
        if (i % 10 == 0)
            body += "<p>";
        body += QString("The word <input id='g%1' type='text'/> goes here. ").arg(i);
        if (i % 10 == 9)
            body += "</p>";
    }
    const QString text =
        "<orvel><head><style>p { display: block } .correct { color: green } .incorrect { color: red }</style>"
        "<script id='model' type='application/xml'><questions>"
        + questions + "</questions></script></head><body><section id='body'>" + body
        + "</section></body></orvel>";
    return std::make_shared<Exercise>(xml::parse(text),
                                      std::make_shared<Href>(Href::EXERCISE, "bench.xml", "content"));
}

std::unique_ptr<richtext::RenderFlow> open(Exercise& exercise)
{
    richtext::XHTMLImporter importer;
    std::unique_ptr<richtext::RenderFlow> root(
        importer.importToRenderFlow(exercise, exercise.getSection("body")));
    root->layout(600, std::nullopt);
    return root;
}

Measurement opening(int count)
{
    const ExercisePtr exercise = exerciseOfGaps(count);
    return timeOf(QString("opening an exercise of %1 gaps").arg(count), [&](benchmark::State& state) {
        for (auto _ : state) {
            auto root = open(*exercise);
            benchmark::DoNotOptimize(root->height());
        }
    });
}

/// The view marks one answer: the gap shows the model's text, takes its class, and its flow is laid out
/// again.
Measurement answering(int count)
{
    const ExercisePtr exercise = exerciseOfGaps(count);
    auto root = open(*exercise);
    XHTMLExerciseView view;
    view.setXhtml(exercise);
    const QuestionPtr question = exercise->model()->questions()[count / 2];
    const xml::Node gap = exercise->getElementById(QString("g%1").arg(count / 2));
    AnswerMap right, wrong;
    right.put(gap, question->answers()[0]);
    wrong.put(gap, question->answers()[1]);
    bool isRight = false;
    return timeOf(QString("marking one answer among %1 gaps").arg(count), [&](benchmark::State& state) {
        for (auto _ : state) {
            isRight = !isRight;
            view.markAnswerMap(question, isRight ? right : wrong);
            benchmark::DoNotOptimize(root->height());
        }
    });
}

} // namespace

QList<Figure> exerciseFigures()
{
    return {
        {"answer", 0.25, [] { return answering(200); }, [] { return opening(200); }},
    };
}

} // namespace vindemar::bench
