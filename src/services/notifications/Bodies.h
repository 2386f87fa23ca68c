#pragma once

// What notifications carry. A body that belongs to one feature is only declared here, and defined there.

#include "platform/amf/Value.h"
#include "platform/messaging/Notification.h"
#include "platform/xml/Node.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <variant>

namespace vindemar {

namespace textflow {
/// A text format: attributes by name, as the text flow stores them.
using Format = QMap<QString, QString>;
} // namespace textflow

class Exercise;
class Href;
class OrvelApplication;
class XHTML;
struct AnsweredQuestion;
struct CaptionedLink;
struct ExerciseMark;
struct FeedbackRequest;
struct HintRequest;
struct LoginEvent;
struct OrvelError;
struct PerformanceLog;
struct QuestionNodeAnswer;
struct QuestionStringAnswer;
struct QuestionTarget;
struct Score;
struct UploadProgress;
struct User;
struct UserChanges;

using ExerciseMarkPtr = std::shared_ptr<ExerciseMark>;
using ExercisePtr = std::shared_ptr<Exercise>;
using HrefPtr = std::shared_ptr<Href>;
using OrvelErrorPtr = std::shared_ptr<OrvelError>;
using ScorePtr = std::shared_ptr<Score>;
using UserPtr = std::shared_ptr<User>;
using XHTMLPtr = std::shared_ptr<XHTML>;

/// Which course menu to load; the configured one when there is no file name.
struct MenuRequest {
    QString filename{};
    amf::Value options{};
};

/// A document, with the very reference that it was asked for by.
struct LoadedDocument {
    XHTMLPtr xhtml;
    HrefPtr href;
};

/// The course's element when it was selected in the menu, or its menu document when it was opened.
using StartedCourse = std::variant<xml::Node, XHTMLPtr>;

/// Something that waits for the learner's leave to lose unsaved changes.
struct PostponedAction {
    QString message;
    std::function<void()> func;
};

/// Words and the address of a link over them: a selection in a widget's text, or a link to add there.
struct CaptionedLink {
    QString caption{};
    QString urlString{};
};

/// How far an upload has come.
struct UploadProgress {
    double bytesLoaded = 0;
    double bytesTotal = 0;
};

/// What a data-loss warning holds back.
using Postponed = std::variant<PostponedAction, Notification>;

} // namespace vindemar
