#pragma once

// The transforms that do their work in the player as well as in the service. They find elements by
// their plain names, so they leave alone a menu that still declares the XHTML namespace.

#include "services/config/DirectStart.h"
#include "services/documents/XmlTransform.h"

#include <optional>

namespace vindemar {

class XHTMLProxy;

/// Writes the learner's totals, averages and coverage onto each unit and course of a menu.
class ProgressSummaryTransform : public XmlTransform {
public:
    void transform(const xml::Node& root) override;
};

/// Takes out of a menu what was added for the person who has it open: the scores and the number of tries
/// on each exercise, the totals on each unit and course, and the heights that the board measured. What is
/// left is the course as its author wrote it, with that person's own edits.
void removeLearnerProgress(const xml::Node& root);

/// Enables the course, unit and exercises of a direct start, and disables all others.
class DirectStartDisableTransform : public XmlTransform {
public:
    explicit DirectStartDisableTransform(std::optional<DirectStart> directStart);

    /// Finds and keeps the unit of the exercise and the course of the unit. Throws when there is none.
    void transform(const xml::Node& root) override;

protected:
    std::vector<amf::Member> members() const override;

private:
    void restrictUnits(const xml::Node& course) const;

    DirectStart m_start;
};

/// The transforms that the course player wants on each course menu, in their order.
QList<XmlTransformPtr> playerMenuTransforms(std::optional<DirectStart> directStart);
/// Registers those, and the ones for the course list.
void registerPlayerTransforms(XHTMLProxy& documents, std::optional<DirectStart> directStart);

} // namespace vindemar
