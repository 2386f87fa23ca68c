/*
 * Names the messages for editing and showing courses, with the same typed bodies as the other
 * notification headers. Most of the editing requests carry nothing, so their handlers have to find
 * the course or widget concerned in state kept elsewhere. The results of creating, deleting and
 * saving a course come back as general values, whose content the compiler cannot check.
 */
#pragma once

#include "services/notifications/Bodies.h"

/// The notifications of the course player and of the course builder.
namespace vindemar::VindemarNotifications {

// Courses and units
inline constexpr NotificationName<> COURSE_CREATE_WINDOW_SHOW{"vindemar/course_create_window_show"};
inline constexpr NotificationName<> COURSE_CREATE{"vindemar/course_create"};
inline constexpr NotificationName<amf::Value> COURSE_CREATED{"vindemar/course_created"};
// The course to delete travels in the body, whereas COURSE_SAVE and COURSE_RESET name none.
inline constexpr NotificationName<xml::Node> COURSE_DELETE{"vindemar/course_delete"};
inline constexpr NotificationName<amf::Value> COURSE_DELETED{"vindemar/course_deleted"};
inline constexpr NotificationName<> COURSE_SAVE{"vindemar/course_save"};
inline constexpr NotificationName<amf::Value> COURSE_SAVED{"vindemar/course_saved"};
/// The body is the text of the course's document.
inline constexpr NotificationName<QString> COURSE_SAVE_ERROR{"vindemar/course_save_error"};
inline constexpr NotificationName<> COURSE_RESET{"vindemar/course_reset"};
inline constexpr NotificationName<xml::Node> UNIT_COPY{"vindemar/unit_copy"};
// Has no body, so the handler must already have the unit, which only UNIT_COPY carries.
inline constexpr NotificationName<> UNIT_PASTE{"vindemar/unit_paste"};
inline constexpr NotificationName<> PREVIEW_SHOW{"vindemar/preview_show"};
inline constexpr NotificationName<> PREVIEW_HIDE{"vindemar/preview_hide"};
inline constexpr NotificationName<> HELP_PUBLISH_WINDOW_SHOW{"vindemar/help_publish_window_show"};
inline constexpr NotificationName<> SEND_WELCOME_EMAIL{"vindemar/send_welcome_email"};
inline constexpr NotificationName<> WELCOME_EMAIL_SENT{"vindemar/welcome_email_sent"};

// Exercise start pages
/// The body is the content identifier.
inline constexpr NotificationName<QString> CONTENT_OPEN{"vindemar/content_open"};
inline constexpr NotificationName<OrvelErrorPtr> CONTENT_BLOCKED_ON_TABLET{
    "vindemar/content_blocked_on_tablet"};
/// No browser opened a page or document that the learner asked for; the body says so in their words.
inline constexpr NotificationName<OrvelErrorPtr> NOT_OPENED{"vindemar/not_opened"};
inline constexpr NotificationName<> CONTENT_WINDOW_SHOW{"vindemar/content_window_show"};

// Widgets
inline constexpr NotificationName<> WIDGET_SELECT{"vindemar/widget_select"};
inline constexpr NotificationName<> WIDGET_ADD{"vindemar/widget_add"};
inline constexpr NotificationName<> WIDGET_DELETE{"vindemar/widget_delete"};
inline constexpr NotificationName<> WIDGET_EDIT{"vindemar/widget_edit"};
inline constexpr NotificationName<> WIDGET_RENAME{"vindemar/widget_rename"};
// Each kind of widget has its own name for adding, so the kind needs no body. A new kind needs a
// new name here.
inline constexpr NotificationName<> TEXT_WIDGET_ADD{"vindemar/text_widget_add"};
inline constexpr NotificationName<> PDF_WIDGET_ADD{"vindemar/pdf_widget_add"};
inline constexpr NotificationName<> VIDEO_WIDGET_ADD{"vindemar/video_widget_add"};
inline constexpr NotificationName<> IMAGE_WIDGET_ADD{"vindemar/image_widget_add"};
inline constexpr NotificationName<> AUDIO_WIDGET_ADD{"vindemar/audio_widget_add"};
inline constexpr NotificationName<> EXERCISE_WIDGET_ADD{"vindemar/exercise_widget_add"};

// Widget text
inline constexpr NotificationName<textflow::Format> TEXT_SELECTED{"vindemar/text_selected"};
// Has the same body type as TEXT_SELECTED. Values are text even where they stand for numbers, and
// QMap::value gives an empty string for an absent attribute, so use contains to tell absent from
// empty.
inline constexpr NotificationName<textflow::Format> TEXT_FORMAT{"vindemar/text_format"};
inline constexpr NotificationName<CaptionedLink> CAPTION_SELECTED{"vindemar/caption_selected"};
inline constexpr NotificationName<CaptionedLink> WEB_URL_ADD{"vindemar/web_url_add"};
inline constexpr NotificationName<> WEB_URL_CANCEL{"vindemar/web_url_cancel"};

// Media. The type of an upload's notifications is the "tempid" of its widget.
inline constexpr NotificationName<> MEDIA_SELECT{"vindemar/media_select"};
inline constexpr NotificationName<> MEDIA_CLOUD_SELECT{"vindemar/media_cloud_select"};
inline constexpr NotificationName<> MEDIA_UPLOAD{"vindemar/media_upload"};
inline constexpr NotificationName<> MEDIA_UPLOAD_START{"vindemar/media_upload_start"};
// The total is 0 until it is set, so check it before working out a fraction: 512 of 2048 bytes is
// 0.25, but 0 of 0 is not a number.
inline constexpr NotificationName<UploadProgress> MEDIA_UPLOAD_PROGRESS{"vindemar/media_upload_progress"};
// Without a body, only the type tells whose upload has ended. A receiver that ignores it would
// take another widget's upload for its own.
inline constexpr NotificationName<> MEDIA_UPLOADED{"vindemar/media_uploaded"};
inline constexpr NotificationName<> MEDIA_UPLOAD_ERROR{"vindemar/media_upload_error"};
inline constexpr NotificationName<> VIDEO_LOAD_ERROR{"vindemar/video_load_error"};

} // namespace vindemar::VindemarNotifications
