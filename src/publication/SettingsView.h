#pragma once

#include "platform/ui/Controls.h"
#include "publication/Calendar.h"
#include "publication/GroupTree.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The course builder's screen for publishing one course to learner groups: for each group the day the
/// course starts, how fast its units are released, whether past units stay visible and when the course
/// ends; for the course its notification e-mails and the texts that learners read about it.
///
/// Every edit goes to a copy of the course element of the menu document; only Save merges the copy back.
class SettingsView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The selected tab's state names, in the order of the tabs.
    static const QStringList& tabStates();

    Part<Label> courseSettingsLabel{this, "courseSettingsLabel", Optional};
    Part<TabBar> tabBar{this, "tabBar", Required};
    Part<Button> saveButton{this, "saveButton", Required};
    Part<Button> backButton{this, "backButton", Required};
    Part<Label> selectGroupLabel{this, "selectGroupLabel", Optional};
    Part<DataGroup> groupTree{this, "groupTree", Optional};
    Part<Calendar> calendar{this, "calendar", Optional};
    Part<Label> startDateLabel{this, "startDateLabel", Optional};
    Part<DateField> startDateField{this, "startDateField", Optional};
    Part<Label> endDateLabel{this, "endDateLabel", Optional};
    Part<Label> endDateInstruLabel{this, "endDateInstruLabel", Optional};
    Part<DateField> endDateField{this, "endDateField", Optional};
    Part<Button> clearEndDateButton{this, "clearEndDateButton", Optional};
    Part<Label> unitIntervalLabel{this, "unitIntervalLabel", Optional};
    Part<Toggle> allUnitAvaRadioButton{this, "allUnitAvaRadioButton", Optional};
    Part<Toggle> unitSuccessiveRadioButton{this, "unitSuccessiveRadioButton", Optional};
    Part<TextInput> unitIntervalTextInput{this, "unitIntervalTextInput", Optional};
    Part<Label> seePastUnitLabel{this, "seePastUnitLabel", Optional};
    Part<Toggle> yesRadioButton{this, "yesRadioButton", Optional};
    Part<Toggle> noRadioButton{this, "noRadioButton", Optional};
    Part<Toggle> sendAlertEmailCheckbox{this, "sendAlertEmailCheckbox", Optional};
    Part<Label> welcomeEmailLabel{this, "welcomeEmailLabel", Optional};
    Part<Button> welcomeEmailButton{this, "welcomeEmailButton", Optional};
    Part<Label> forStudentLabel{this, "forStudentLabel", Optional};
    Part<Label> courseNameLabel{this, "courseNameLabel", Optional};
    Part<TextInput> aboutCourseNameTextInput{this, "aboutCourseNameTextInput", Optional};
    Part<Label> courseDescriptionLabel{this, "courseDescriptionLabel", Optional};
    Part<TextInput> aboutCourseDescriptionTextArea{this, "aboutCourseDescriptionTextArea", Optional};
    Part<Label> authorLabel{this, "authorLabel", Optional};
    Part<TextInput> aboutAuthorTextInput{this, "aboutAuthorTextInput", Optional};
    Part<Label> contactEmailLabel{this, "contactEmailLabel", Optional};
    Part<TextInput> aboutEmailTextInput{this, "aboutEmailTextInput", Optional};
    Part<Label> contactNumberLabel{this, "contactNumberLabel", Optional};
    Part<TextInput> aboutContactNumberTextInput{this, "aboutContactNumberTextInput", Optional};
    Part<Label> directURLLabel{this, "directURLLabel", Optional};
    Part<TextInput> directStartURLLabel{this, "directStartURLLabel", Optional};
    /// Says that the last Save did not reach the service.
    Part<Label> saveErrorLabel{this, "saveErrorLabel", Optional};

    explicit SettingsView(QQuickItem* parent = nullptr);
    ~SettingsView() override;

    /// The top groups of the teacher's tree; their sub-groups come with them.
    void setGroupTrees(QList<GroupPtr> groups);
    GroupTree& groups() { return m_tree; }

    /// The copy that the screen edits, taken from the document at the first read; null without a document.
    xml::Node course();
    /// The copy's `group` element for the selected group, added bare when it has none; null without a
    /// selection.
    xml::Node selectedGroup();

    /// Whether the group's first element in the copy says anything beyond its id.
    bool hasSettings(const Group& group);
    /// Whether the group's first element in the copy is complete, with a start before its end.
    bool areSettingsValid(const Group& group);
    bool canSave();

    /// The address that starts the course directly.
    QString directStartURL();

    /// Merges the copy into the document and asks for it to be saved; the screen stays until the
    /// service has answered.
    void save();
    /// The service did not save the course: the screen says so, and Save can be tried again.
    void saveFailed();
    bool isSaving() const { return m_isSaving; }

signals:
    void dirty();
    void saveCourse();
    void back();
    void sendEmail(const vindemar::xml::Node& course, double groupID);

protected:
    void commitProperties() override;
    QString getCurrentSkinState() const override;
    void updateViewFromXHTML(const XHTMLPtr& xhtml) override;

private:
    xml::Node publication();
    xml::Node groupElement(const QString& id);
    /// Shows the copy in the fields at the next commit.
    void repopulate();
    void populate();
    void showSchedule();
    void showPreview();
    void scheduleChanged();
    void deleteSettings(const GroupPtr& group);
    void commitInterval();
    void commitDate(DateField& field, const char* attribute);
    void chooseAllAtOnce(bool allAtOnce);
    void choosePastUnits(bool seePastUnits);
    /// Labels a part with the copy text of a key.
    template <typename Handle>
    void labelWith(Part<Handle>& part, const char* key);
    void editAbout(Part<TextInput>& part, const char* attribute, bool recommit);

    GroupTree m_tree;
    xml::Node m_course;
    bool m_hasGroups = false;
    bool m_isPopulating = false;
    bool m_needsPopulate = true;
    bool m_isTreeShown = false;
    bool m_isSaving = false;
    bool m_hasSaveFailed = false;
    /// The group on which the teacher chose units one after another and has typed no interval yet.
    QString m_successiveChosenFor;
};

} // namespace vindemar
