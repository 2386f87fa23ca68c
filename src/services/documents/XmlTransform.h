#pragma once

#include "platform/amf/Value.h"
#include "platform/xml/Node.h"

namespace vindemar {

/// Rewrites a loaded document in place.
///
/// A transform travels with a server-side reference, under the name of its class. The service applies
/// its own counterpart before it answers, and `transform` runs on that answer.
class XmlTransform {
public:
    virtual ~XmlTransform() = default;

    virtual void transform(const xml::Node& /*root*/) {}
    amf::Value toWire() const;

protected:
    /// What the counterpart needs to know.
    virtual std::vector<amf::Member> members() const { return {}; }
};

using XmlTransformPtr = std::shared_ptr<XmlTransform>;

// These leave all of the work to the service; docs/service.md says what it is.

class ProgressExerciseScoresTransform : public XmlTransform {};
class HiddenContentTransform : public XmlTransform {};
class PublicationUnitTransform : public XmlTransform {};
class CourseAttributeCopyTransform : public XmlTransform {};
class PublicationCourseTransform : public XmlTransform {};

class RandomizedTestTransform : public XmlTransform {
public:
    static constexpr auto transformName = "RandomizedTestTransform";

protected:
    std::vector<amf::Member> members() const override { return {{"transformName", transformName}}; }
};

} // namespace vindemar
