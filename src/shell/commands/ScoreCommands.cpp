/*
 * Sends a mark out to be stored, and later enters the written score in the course menu. The second
 * command works on the menu's XML model in place: it finds the exercise, appends the score, raises
 * the count and then recomputes the summary.
 */
#include "shell/commands/ScoreCommands.h"

#include "services/config/ConfigProxy.h"
#include "services/documents/XHTML.h"
#include "services/host/SCORMProxy.h"
#include "services/menu/MenuTransforms.h"
#include "services/menu/OrvelProxy.h"
#include "services/sessions/ProgressProxy.h"

namespace vindemar {

void ScoreWriteCommand::execute(const ExerciseMarkPtr& mark)
{
    if (!mark)
        return;
    proxy<ProgressProxy>().writeScore(mark);
    if (proxy<ConfigProxy>().getConfig().scorm)
        proxy<SCORMProxy>().writeScore(mark->UID(), mark->correctPercent());
}

namespace {

/// The first exercise of the menu's model with this id. The id is compared, never put into a selector.
xml::Node findExercise(const XHTML& menu, const QString& exerciseID)
{
    for (const xml::Node& script : menu.modelScripts()) {
        for (const xml::Node& exercise : script.descendants("exercise")) {
            if (exercise.attribute("id") == exerciseID)
                return exercise;
        }
    }
    // An empty node tests false, which is how the caller learns that the menu lacks the exercise.
    return {};
}

} // namespace

void ScoreWrittenCommand::execute(const ScorePtr& score)
{
    const XHTMLPtr& menu = proxy<OrvelProxy>().menuXHTML();
    if (!score || !menu)
        return;
    const xml::Node exercise = findExercise(*menu, score->exerciseID());
    if (!exercise)
        return;

    const xml::Node element = xml::Node::element("score");
    element.setAttribute("score", QString::number(score->score()));
    element.setAttribute("duration", QString::number(score->duration()));
    element.setAttribute("datetime", score->dateStamp());
    exercise.appendChild(element);

    // The first score sets the count to 1; a count of 2 becomes 3.
    exercise.setAttribute("done", exercise.hasAttribute("done") ? exercise.numberAttribute("done") + 1 : 1.0);

    // This runs last, so that the totals are made from a menu that already holds the new score and
    // count.
    ProgressSummaryTransform().transform(menu->xml());
}

} // namespace vindemar
