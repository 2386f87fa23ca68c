/*
 * Builds the dotted ids of content from the chain of parents, finds children by id, and keeps a
 * title's id equal to its product code.
 */
#include "services/records/Content.h"

#include <algorithm>

namespace vindemar::content {

namespace {

auto hasId(const QString& id)
{
    return [id](const auto& record) { return record->id() == id; };
}

} // namespace

QString Content::uidBelowParent() const
{
    const ReportablePtr above = parent().lock();
    const QString prefix = above ? above->uid() : QString();
    // A record without a parent yields null, and null passes on down, so a broken chain never
    // gives a partial id. Below title 9, unit 5 of course 3 gets "9.3.5".
    return prefix.isNull() ? QString() : prefix + u'.' + id();
}

void Unit::removeExercise(const Exercise& exercise)
{
    auto& list = exercises.inPlace();
    if (const auto found = std::ranges::find_if(list, hasId(exercise.id())); found != list.end())
        list.erase(found);
}

Title::Title()
    : Parent("courses")
{
    id.inPlace() = numberToText(productCode());
}

std::shared_ptr<Course> Title::getCourseById(const QString& courseId) const
{
    const auto found = std::ranges::find_if(courses(), hasId(courseId));
    return found == courses().end() ? nullptr : *found;
}

void Title::onAssigned(const AbstractField& field)
{
    Parent::onAssigned(field);
    // Runs after any field is assigned, so an id set directly is replaced at once by the product
    // code's text.
    id.inPlace() = numberToText(productCode());
}

} // namespace vindemar::content
