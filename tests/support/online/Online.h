#pragma once

#include "platform/net/HttpClient.h"
#include "tests/support/Sandbox.h"
#include "tests/support/online/ServiceScript.h"
#include "tools/service/StandIn.h"

namespace vindemar::test {

/// The first learner and the teacher of samples/school.xml.
inline constexpr auto LearnerEmail = "mira@harbour.example";
inline constexpr auto LearnerPassword = "lantern-42";
inline constexpr auto TeacherEmail = "ruth@harbour.example";
inline constexpr auto TeacherPassword = "chalk-and-tide";

/// A sandbox with a stand-in of its own, which is the launch's base.
///
/// The stand-in serves a copy of the samples, from "content/" in the sandbox's folder.
class Online : public Sandbox {
protected:
    Online();
    ~Online() override;

    /// It comes back on the same port, with the same data.
    void stopStandIn();
    void startStandIn();

    /// Waits until no request is under way, those that answers lead to included.
    void settle();

    /// Lists a course of this menu among the sample school's, as the stand-in takes scores only for the
    /// exercises of a learner's courses.
    void listCourseAtTheStandIn(const QByteArray& menuText);

    ServiceScript service;
    std::optional<standin::StandIn> standIn;
    HttpClient http;

private:
    HttpClient::Override m_http{http};
};

} // namespace vindemar::test
