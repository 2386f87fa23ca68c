#pragma once

#include "tools/service/ContentFolder.h"

namespace vindemar::standin {

/// The printable page of an exercise: its text on paper, with a line to write on for every gap and the
/// choices of every drop-down. Feedback, hints and media stay off the page.
namespace PrintPage {

/// Where the player asks for it, below the gateway's folder.
constexpr auto Page = "services/print.php";

struct Shown {
    int status;
    QString html;
};

/// `document` and `folder` are in Base64: the exercise's address and that of the folder that its links
/// are relative to. 400 when either cannot be read, 404 when the content folder has no such exercise.
Shown show(const QString& document, const QString& folder, const ContentFolder& content);

} // namespace PrintPage

} // namespace vindemar::standin
