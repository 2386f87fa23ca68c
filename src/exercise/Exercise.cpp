/*
 * Keeps an exercise document together with the model built from its script, and answers questions
 * about its sections, marking and menu flags.
 */
#include "exercise/Exercise.h"

#include <QUuid>

namespace vindemar {

Exercise::Exercise(xml::Node root, HrefPtr href)
    : ExerciseDocument(std::move(href))
    , m_uid(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    Exercise::setXml(std::move(root));
}

Exercise::~Exercise() = default;

void Exercise::setXml(xml::Node root)
{
    if (root == xml())
        return;
    ExerciseDocument::setXml(std::move(root));
    // The model is replaced only if the new document has a script, yet modelChanged is emitted
    // either way.
    if (const xml::Node script = selectOne(MODEL_SELECTOR))
        m_model = std::make_unique<Model>(*this, script);
    emit modelChanged();
}

xml::Node Exercise::getSection(const QString& id) const
{
    // Only direct children of the body are searched, and the first match wins.
    for (const xml::Node& section : body().children("section")) {
        if (section.attribute("id") == id)
            return section;
    }
    return {};
}

bool Exercise::hasQuestions() const
{
    return m_model && !m_model->questions().isEmpty() && m_model->hasSettingParam("delayedMarking");
}

void Exercise::setExerciseMarked(bool marked)
{
    if (marked == m_isExerciseMarked)
        return;
    m_isExerciseMarked = marked;
    emit isExerciseMarkedChanged();
}

bool Exercise::showExerciseInMenu(const xml::Node& node)
{
    // Both bits are tested at once: with EF_DISPLAY_OFF set the masked value differs from
    // EF_MENU_ON, so the exercise stays hidden.
    return node && (EnabledFlag::of(node) & (EF_MENU_ON | EF_DISPLAY_OFF)) == EF_MENU_ON;
}

bool Exercise::exerciseEnabledInMenu(const xml::Node& node)
{
    return node && !(EnabledFlag::of(node) & EF_DISABLED);
}

} // namespace vindemar
