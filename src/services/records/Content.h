#pragma once

#include "services/records/Reportable.h"

/// The service's records of what an account may study: title, course, unit, exercise.
///
/// The documents that the screens show are something else; see `XHTML`.
namespace vindemar::content {

/// What the four kinds of content share.
struct Content : Reportable {
    static constexpr qint32 CONTENT_MENU_ON = 1;
    static constexpr qint32 CONTENT_NAVIGATION_ON = 2;
    static constexpr qint32 CONTENT_RANDOM_ON = 4;
    static constexpr qint32 CONTENT_DISABLED = 8;
    static constexpr qint32 CONTENT_EDITED_CONTENT = 16;
    static constexpr qint32 CONTENT_NONEDITABLE = 32;
    static constexpr qint32 CONTENT_AUTOPLAY = 64;
    static constexpr qint32 CONTENT_NON_DISPLAY = 128;
    static constexpr qint32 CONTENT_EXIT_AFTER = 256;

    QString reportableLabel() const override { return name(); }

    Field<QString> name{this, "name"};
    Field<QVariantMap, Travel::Transient> stats{this, "stats"};
    Field<quint32> enabledFlag{this, "enabledFlag"};

protected:
    bool isOpen() const override { return true; }
    /// The parent's `uid`, a dot and the id; null without a chain of parents up to a title.
    QString uidBelowParent() const;
};

struct Exercise : Content {
    static constexpr quint32 ENABLED_FLAG_MENUON = CONTENT_MENU_ON;
    static constexpr quint32 ENABLED_FLAG_NAVIGATEON = CONTENT_NAVIGATION_ON;
    static constexpr quint32 ENABLED_FLAG_RANDOMON = CONTENT_RANDOM_ON;
    static constexpr quint32 ENABLED_FLAG_DISABLED = CONTENT_DISABLED;
    static constexpr quint32 ENABLED_FLAG_EDITED = CONTENT_EDITED_CONTENT;
    static constexpr quint32 ENABLED_FLAG_NONEDITABLE = CONTENT_NONEDITABLE;
    static constexpr quint32 ENABLED_FLAG_AUTOPLAY = CONTENT_AUTOPLAY;
    static constexpr quint32 ENABLED_FLAG_NONDISPLAY = CONTENT_NON_DISPLAY;
    static constexpr quint32 ENABLED_FLAG_EXITAFTER = CONTENT_EXIT_AFTER;
    static constexpr quint32 ENABLED_FLAG_MOVED = 512;
    static constexpr quint32 ENABLED_FLAG_INSERTED = 1024;

    static constexpr quint32 EDIT_MODE_EDITED = 0;
    static constexpr quint32 EDIT_MODE_DELETED = 1;
    static constexpr quint32 EDIT_MODE_INSERTEDBEFORE = 2;
    static constexpr quint32 EDIT_MODE_INSERTEDAFTER = 3;
    static constexpr quint32 EDIT_MODE_MOVEDBEFORE = 4;
    static constexpr quint32 EDIT_MODE_MOVEDAFTER = 5;

    QString uid() const override { return uidBelowParent(); }

    Field<QString> trackableID{this, "trackableID"};
    Field<double> maxScore{this, "maxScore"};
    Field<QString> originalUID{this, "originalUID"};
    Field<QString> filename{this, "filename"};
};

struct Unit : Parent<Content, Exercise> {
    Unit()
        : Parent("exercises")
    {
    }

    QString uid() const override { return uidBelowParent(); }
    /// Like `addUnit` and `addCourse`, this does not make the record its parent.
    void addExercise(std::shared_ptr<Exercise> exercise) { exercises.inPlace().append(std::move(exercise)); }
    /// Removes the first exercise with the same id.
    void removeExercise(const Exercise& exercise);

    ChildList& exercises = childList;
};

struct Course : Parent<Content, Unit> {
    Course()
        : Parent("units")
    {
    }

    QString uid() const override { return uidBelowParent(); }
    void addUnit(std::shared_ptr<Unit> unit) { units.inPlace().append(std::move(unit)); }

    ChildList& units = childList;
    Field<QString> author{this, "author"};
};

/// One product of an account. Its `id` is always the text of its `productCode`.
struct Title : Parent<Content, Course> {
    Title();

    QString uid() const override { return id(); }
    void addCourse(std::shared_ptr<Course> course) { courses.inPlace().append(std::move(course)); }
    std::shared_ptr<Course> getCourseById(const QString& courseId) const;

    ChildList& courses = childList;
    Field<double> productCode{this, "productCode"};
    Field<QString> languageCode{this, "languageCode"};
    Field<QString> productVersion{this, "productVersion"};
    Field<QString> startPage{this, "startPage"};
    /// The folder of the title's content below the content root. `dbContentLocation` is preferred.
    Field<QString> contentLocation{this, "contentLocation"};
    Field<QString> dbContentLocation{this, "dbContentLocation"};
    Field<QString> indexFile{this, "indexFile"};
    Field<double> deliveryFrequency{this, "deliveryFrequency"};

protected:
    void onAssigned(const AbstractField& field) override;
};

using TitlePtr = std::shared_ptr<Title>;

} // namespace vindemar::content
