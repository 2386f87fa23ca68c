/*
 * Turns a title number into the folder and the start page of its product. Both lookups share one
 * helper, which asks the deployment settings first and the tables below second, and which reports
 * a missing value as null. The folder lookup passes that null on, while the page lookup replaces
 * it with the default page.
 */
#include "course/commands/StartPages.h"

#include "platform/core/DeploymentSettings.h"
#include "platform/core/Number.h"

#include <QHash>

namespace vindemar {

namespace {

// The two modules of the foundation course share one product folder and have a page each.
const QHash<QString, QString> shippedFolders{
    {"9", "GrammarWorkshop"},   {"10", "ListeningLab"},        {"12", "ReadingCorner"},
    {"13", "WritingDesk"},      {"20", "PronunciationStudio"}, {"33", "WordBuilder"},
    {"35", "AcademicExamPrep"}, {"36", "GeneralExamPrep"},     {"37", "EnglishForBusiness"},
    {"38", "EnglishForTravel"}, {"39", "PlacementCheck"},      {"43", "YoungLearners"},
    {"44", "TeenEnglish"},      {"45", "EnglishAtWork"},       {"48", "GradedReaders"},
    {"49", "ConversationClub"}, {"52", "FoundationCourse"},    {"53", "FoundationCourse"},
    {"54", "HarbourEnglish"},
};

const QHash<QString, QString> shippedPages{
    {"52", "Foundation-Start-1.php"},
    {"53", "Foundation-Start-2.php"},
};

QString lookUp(const char* section, const QHash<QString, QString>& shipped, double title)
{
    const QString key = numberToText(title);
    const QString configured = DeploymentSettings::current().value(section, key);
    // Only a null setting falls back to the table. One that is set but empty does not: with an
    // empty "54" in titleFolders the result is null, not "HarbourEnglish".
    const QString value = configured.isNull() ? shipped.value(key) : configured;
    return value.isEmpty() ? QString() : value;
}

} // namespace

QString StartPages::folderOf(double title)
{
    return lookUp("titleFolders", shippedFolders, title);
}

QString StartPages::pageOf(double title)
{
    const QString page = lookUp("titlePages", shippedPages, title);
    return page.isNull() ? DefaultPage : page;
}

} // namespace vindemar
