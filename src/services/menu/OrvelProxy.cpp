/*
 * Holds what the player has open: the menu document, the selected menu node, the running exercise
 * and the keys of unsaved work. Exercise, unit, course and group are looked up from the one
 * selected node each time, so they cannot drift apart. The menu also serves to build relative
 * hrefs and to turn an exercise's href into its dotted id.
 */
#include "services/menu/OrvelProxy.h"

#include "services/copy/CopyProxy.h"
#include "services/menu/EnabledFlag.h"
#include "util/XmlUtils.h"

namespace vindemar {

namespace {

QString joinIds(const xml::NodeList& nodes)
{
    QStringList ids;
    for (const xml::Node& node : nodes)
        ids.append(node.attribute("id"));
    return ids.join(u'.');
}

// Compares presence as well as value, so an exercise without a group differs from one whose group
// is empty.
bool isSameGroup(const xml::Node& a, const xml::Node& b)
{
    return a.hasAttribute("group") == b.hasAttribute("group") && a.attribute("group") == b.attribute("group");
}

} // namespace

OrvelProxy::OrvelProxy()
    : Proxy(NAME)
{
}

void OrvelProxy::reset()
{
    // Letting go of the menu also lets `setMenuXHTML` accept one with a different href afterwards.
    m_menuXHTML.reset();
    m_currentExercise.reset();
    m_dirtyKeys.clear();
}

void OrvelProxy::setMenuXHTML(XHTMLPtr document)
{
    if (document == m_menuXHTML)
        return;
    // A newer document for the same href may replace the old one, and null is accepted as well.
    if (document && m_menuXHTML && document->href() != m_menuXHTML->href())
        throw Error("Orvel does not support multiple menu.xml files in a single execution");
    m_menuXHTML = std::move(document);
    log().debug("Set menuXHTML in OrvelProxy");
}

HrefPtr OrvelProxy::createRelativeHref(const QString& type, const QString& filename, bool serverSide) const
{
    if (!m_menuXHTML || !m_menuXHTML->href())
        throw Error("Attempted to create a relative href with no menu.xml");
    return m_menuXHTML->href()->createRelativeHref(type, filename, serverSide);
}

void OrvelProxy::setSelectedNode(xml::Node node)
{
    m_selectedNode = std::move(node);
    // Emitted on every call, even when the node is the one already selected.
    emit selectedNodeChanged();
}

xml::Node OrvelProxy::selectedExerciseNode() const
{
    return XmlUtils::searchUpForNode(m_selectedNode, "exercise");
}

xml::Node OrvelProxy::selectedUnitNode() const
{
    return XmlUtils::searchUpForNode(m_selectedNode, "unit");
}

xml::Node OrvelProxy::selectedCourseNode() const
{
    return XmlUtils::searchUpForNode(m_selectedNode, "course");
}

xml::Node OrvelProxy::selectedGroupNode() const
{
    const QString id = selectedExerciseNode().attribute("group");
    xml::NodeList groups = selectedCourseNode().child("groups").children("group");
    groups.removeIf([&id](const xml::Node& group) { return group.attribute("id") != id; });
    // Null unless exactly one group has the id, so duplicates count as none. The null check keeps
    // an exercise without a group from matching a group without an id.
    return !id.isNull() && groups.size() == 1 ? groups.first() : xml::Node();
}

xml::Node OrvelProxy::getExerciseNodeWithOffset(int offset) const
{
    const xml::Node selected = selectedExerciseNode();
    const xml::NodeList siblings = selected.parent().children();
    const int step = offset < 0 ? -1 : 1;

    // Starts `offset` places away and moves on in the same direction past siblings of other
    // groups. The first of the same group decides: if it may not be linked to, the result is null
    // and no later one is tried. From A in group 1, with B in group 2 and C in group 1, an offset
    // of 1 leads to C.
    for (qsizetype index = selected.childIndex() + offset; index >= 0 && index < siblings.size();
         index += step) {
        if (isSameGroup(siblings[index], selected))
            return EnabledFlag::linkExerciseInMenu(siblings[index]) ? siblings[index] : xml::Node();
    }
    return {};
}

void OrvelProxy::setCurrentExercise(ExerciseDocumentPtr exercise)
{
    // The running exercise has to be cleared with null before the next one is set.
    if (exercise && m_currentExercise)
        throw Error("Orvel does not currently support running multiple exercises at the same time");
    m_currentExercise = std::move(exercise);
}

ExerciseRun* OrvelProxy::currentExerciseRun() const
{
    return m_currentExercise ? facade().retrieveProxy<ExerciseRun>(m_currentExercise->uid()) : nullptr;
}

QString OrvelProxy::getCurrentExerciseUID() const
{
    if (!m_currentExercise) {
        log().error("Attempt to use current exercise UID when there is no current exercise");
        return "";
    }
    return joinIds(
        {selectedCourseNode().parent(), selectedCourseNode(), selectedUnitNode(), selectedExerciseNode()});
}

QString OrvelProxy::getExerciseUID(const HrefPtr& href) const
{
    if (!href) {
        log().error("Attempt to get exercise UID from an empty href");
        return "";
    }

    // Exactly one exercise has to carry this filename, since the id is built from its place in the
    // menu; none or several throw.
    xml::NodeList matches = menu().descendants("exercise");
    matches.removeIf([&href](const xml::Node& exercise) {
        return !exercise.hasAttribute("href") || exercise.attribute("href") != href->filename;
    });
    if (matches.size() > 1)
        throw Error("Found multiple Exercise nodes in the menu xml matching " + href->toString());
    if (matches.isEmpty())
        throw Error("Unable to find any Exercise nodes in the menu xml matching " + href->toString());

    // Takes the parents directly, so it relies on exercises lying right below their unit, and
    // units right below their course.
    const xml::Node unit = matches.first().parent();
    return joinIds({unit.parent().parent(), unit.parent(), unit, matches.first()});
}

void OrvelProxy::setDirty(const QString& key)
{
    // Kept once however often it is set, so a single `setClean` is enough to clear it.
    if (!m_dirtyKeys.contains(key))
        m_dirtyKeys.append(key);
    log().info("Set dirty: {0}", key);
}

void OrvelProxy::setClean(const QString& key)
{
    m_dirtyKeys.removeOne(key);
    log().info("Set clean: {0}", key);
}

QString OrvelProxy::getDirtyMessage() const
{
    // Speaks for the key that has been dirty longest: "notes" would look up the text "notesDirty".
    return isDirty() ? proxy<CopyProxy>().getCopyForId(m_dirtyKeys.first() + "Dirty") : QString();
}

} // namespace vindemar
