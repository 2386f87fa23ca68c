#pragma once

#include "platform/messaging/Proxy.h"
#include "services/documents/ExerciseDocument.h"

namespace vindemar {

/// Holds the course menu, the node that is selected in it, the open exercise and the keys of unsaved work.
class OrvelProxy : public Proxy {
    Q_OBJECT

public:
    static constexpr auto NAME = "OrvelProxy";

    OrvelProxy();

    /// Forgets all but the selection.
    void reset();

    const XHTMLPtr& menuXHTML() const { return m_menuXHTML; }
    /// Throws while the menu of another reference is held.
    void setMenuXHTML(XHTMLPtr document);
    xml::Node menu() const { return m_menuXHTML ? m_menuXHTML->menu() : xml::Node(); }
    /// A reference to a file in the menu's folder. Throws without a menu.
    HrefPtr createRelativeHref(const QString& type, const QString& filename, bool serverSide = false) const;

    const xml::Node& selectedNode() const { return m_selectedNode; }
    void setSelectedNode(xml::Node node);
    /// The selected node itself, or its nearest ancestor of that kind.
    xml::Node selectedExerciseNode() const;
    xml::Node selectedUnitNode() const;
    xml::Node selectedCourseNode() const;
    /// The course's one group that the selected exercise names.
    xml::Node selectedGroupNode() const;
    QString selectedNodeType() const { return selectedExerciseNode().attribute("type"); }

    /// The exercise so many places from the selected one, passing over those of other groups. None past
    /// either end of the unit, or when the one found is not navigable.
    xml::Node getExerciseNodeWithOffset(int offset) const;
    xml::Node getNextExerciseNode() const { return getExerciseNodeWithOffset(1); }
    xml::Node getPreviousExerciseNode() const { return getExerciseNodeWithOffset(-1); }

    const ExerciseDocumentPtr& currentExercise() const { return m_currentExercise; }
    /// Throws while an exercise is held, unless this clears it.
    void setCurrentExercise(ExerciseDocumentPtr exercise);
    /// Null when no exercise is running.
    ExerciseRun* currentExerciseRun() const;

    /// The ids of the title, course, unit and exercise, joined by dots. Empty without an open exercise.
    QString getCurrentExerciseUID() const;
    /// The same for the exercise of this file. Throws unless the menu lists it exactly once.
    QString getExerciseUID(const HrefPtr& href) const;

    void setDirty(const QString& key);
    void setClean(const QString& key);
    bool isDirty() const { return !m_dirtyKeys.isEmpty(); }
    /// What to tell the learner about one piece of unsaved work; null when there is none.
    QString getDirtyMessage() const;

signals:
    /// Also when the same node is selected again.
    void selectedNodeChanged();

private:
    XHTMLPtr m_menuXHTML;
    xml::Node m_selectedNode;
    ExerciseDocumentPtr m_currentExercise;
    QStringList m_dirtyKeys;
};

} // namespace vindemar
