/*
 * Names the messages by which the parts of the exercise framework talk without calling each other.
 * Many come in pairs: a request such as SELECTED_NODE_CHANGE, and a past form such as
 * SELECTED_NODE_CHANGED that announces the result. The two may differ in what they carry, so check
 * the body type of each. Some body types are only declared in Bodies.h, and code that builds or
 * reads one must also include the header that defines it.
 */
#pragma once

#include "services/notifications/Bodies.h"

/// The exercise framework's notifications.
namespace vindemar::JXNotifications {

// Start-up, network and housekeeping
inline constexpr NotificationName<OrvelApplication*> STARTUP{"jx/startup"};
inline constexpr NotificationName<> ACTIVITY_TIMER_RESET{"jx/activity_timer_reset"};
inline constexpr NotificationName<> ORVEL_RESET{"jx/orvel_reset"};
inline constexpr NotificationName<> NETWORK_CHECK_AVAILABILITY{"jx/network_check_availability"};
inline constexpr NotificationName<> NETWORK_UNAVAILABLE{"jx/network_unavailable"};
inline constexpr NotificationName<> NETWORK_AVAILABLE{"jx/network_available"};
inline constexpr NotificationName<QString> LANGUAGE_CHANGE{"jx/language_change"};
inline constexpr NotificationName<QString> LANGUAGE_CHANGED{"jx/language_changed"};
inline constexpr NotificationName<UserChanges> USER_UPDATE{"jx/user_update"};
// Carries a general value, not the UserChanges of the request, so a receiver cannot treat the two
// bodies alike.
inline constexpr NotificationName<amf::Value> USER_UPDATED{"jx/user_updated"};
// The body is a plain pointer: sending it neither keeps the application alive nor hands over
// ownership.
inline constexpr NotificationName<OrvelApplication*> CLOSE_ALL_POPUPS{"jx/close_all_popups"};
inline constexpr NotificationName<QString> ITEM_DIRTY{"jx/item_dirty"};
inline constexpr NotificationName<QString> ITEM_CLEAN{"jx/item_clean"};
/// The type is the kind of warning.
inline constexpr NotificationName<Postponed> WARN_DATA_LOSS{"jx/warn_data_loss"};
/// The type is the value's key.
inline constexpr NotificationName<QVariant> DATA_CHANGED{"jx/data_changed"};

// Documents
inline constexpr NotificationName<MenuRequest> MENU_XHTML_LOAD{"jx/menu_xhtml_load"};
inline constexpr NotificationName<XHTMLPtr> MENU_XHTML_LOADED{"jx/menu_xhtml_loaded"};
// Has no body, so a receiver learns that there is no menu but not why.
inline constexpr NotificationName<> MENU_XHTML_NOT_LOADED{"jx/menu_xhtml_not_loaded"};
inline constexpr NotificationName<> MENU_XHTML_RELOAD{"jx/menu_xhtml_reload"};
inline constexpr NotificationName<HrefPtr> XHTML_LOAD{"jx/xhtml_load"};
// The reference comes back with the document, so a receiver can pick out the answer to its own
// request.
inline constexpr NotificationName<LoadedDocument> XHTML_LOADED{"jx/xhtml_loaded"};
// Carries the reference that failed, in the same type as the request, so it can be matched with
// it.
inline constexpr NotificationName<HrefPtr> XHTML_LOAD_IOERROR{"jx/xhtml_load_ioerror"};
// For an exercise whose file is a PDF, SelectedNodeChangeCommand sends this in place of
// SELECTED_NODE_CHANGED, and the selection stays as it was.
inline constexpr NotificationName<HrefPtr> PDF_SHOW{"jx/pdf_show"};

// Sessions and scores
inline constexpr NotificationName<> SESSION_START{"jx/session_start"};
inline constexpr NotificationName<amf::Value> SESSION_STARTED{"jx/session_started"};
inline constexpr NotificationName<> SESSION_STOP{"jx/session_stop"};
inline constexpr NotificationName<amf::Value> SESSION_STOPPED{"jx/session_stopped"};
inline constexpr NotificationName<ExerciseMarkPtr> SCORE_WRITE{"jx/score_write"};
// Carries a Score, while the request carries an ExerciseMark, so the two cannot be matched by
// comparing pointers.
inline constexpr NotificationName<ScorePtr> SCORE_WRITTEN{"jx/score_written"};
inline constexpr NotificationName<> INVALID_PROGRESS_DATA{"jx/invalid_progress_data"};

// The selection, the course and its units
/// The type names the attribute that holds an exercise's file name; "href" when it is empty.
inline constexpr NotificationName<xml::Node> SELECTED_NODE_CHANGE{"jx/selected_node_change"};
// Read the node from the body and not from the proxy: for the menu's own node this is sent
// although the proxy still holds the earlier selection.
inline constexpr NotificationName<xml::Node> SELECTED_NODE_CHANGED{"jx/selected_node_changed"};
inline constexpr NotificationName<> SELECTED_NODE_UP{"jx/selected_node_up"};
// When a course is selected, this goes out first, then COURSE_STARTED, then SELECTED_NODE_CHANGED.
// Selecting the same course again sends all three again, so receivers must bear the repetition.
inline constexpr NotificationName<xml::Node> COURSE_START{"jx/course_start"};
// Receivers must be ready for both alternatives, since std::get throws when the other one is held.
// After a selection in the menu it is the node.
inline constexpr NotificationName<StartedCourse> COURSE_STARTED{"jx/course_started"};
inline constexpr NotificationName<> COURSE_STOP{"jx/course_stop"};
inline constexpr NotificationName<> COURSE_STOPPED{"jx/course_stopped"};
inline constexpr NotificationName<xml::Node> UNIT_START{"jx/unit_start"};
inline constexpr NotificationName<xml::Node> UNIT_STARTED{"jx/unit_started"};
inline constexpr NotificationName<> UNIT_STOP{"jx/unit_stop"};
inline constexpr NotificationName<> UNIT_STOPPED{"jx/unit_stopped"};

// Running an exercise
inline constexpr NotificationName<ExercisePtr> EXERCISE_START{"jx/exercise_start"};
inline constexpr NotificationName<ExercisePtr> EXERCISE_STARTED{"jx/exercise_started"};
// The body says which exercise is meant, so a receiver need not ask for the current one.
inline constexpr NotificationName<ExercisePtr> EXERCISE_STOP{"jx/exercise_stop"};
inline constexpr NotificationName<ExercisePtr> EXERCISE_STOPPED{"jx/exercise_stopped"};
inline constexpr NotificationName<ExercisePtr> EXERCISE_TRY_AGAIN{"jx/exercise_try_again"};
inline constexpr NotificationName<> EXERCISE_RESTART{"jx/exercise_restart"};
inline constexpr NotificationName<> EXERCISE_SHOW_NEXT{"jx/exercise_show_next"};
inline constexpr NotificationName<> EXERCISE_SHOW_PREVIOUS{"jx/exercise_show_previous"};
inline constexpr NotificationName<int> EXERCISE_SHOW_OFFSET{"jx/exercise_show_offset"};
inline constexpr NotificationName<> EXERCISE_SHOW_FEEDBACK{"jx/exercise_show_feedback"};
inline constexpr NotificationName<HrefPtr> EXERCISE_PRINT{"jx/exercise_print"};
inline constexpr NotificationName<> EXERCISE_PRINTED{"jx/exercise_printed"};

// Answers, marking and feedback
inline constexpr NotificationName<QuestionNodeAnswer> QUESTION_NODE_ANSWER{"jx/question_node_answer"};
inline constexpr NotificationName<QuestionStringAnswer> QUESTION_STRING_ANSWER{"jx/question_string_answer"};
// The body is the whole exercise, so it does not by itself say which question was answered.
inline constexpr NotificationName<ExercisePtr> QUESTION_INCORRECT_ANSWER{"jx/question_incorrect_answer"};
inline constexpr NotificationName<AnsweredQuestion> QUESTION_ANSWERED{"jx/question_answered"};
inline constexpr NotificationName<QuestionTarget> QUESTION_CLEAR{"jx/question_clear"};
inline constexpr NotificationName<QString> WORD_CLICK{"jx/word_click"};
inline constexpr NotificationName<ExercisePtr> MARKING_SHOW{"jx/marking_show"};
inline constexpr NotificationName<ExercisePtr> MARKING_SHOWN{"jx/marking_shown"};
inline constexpr NotificationName<> ANSWERS_SHOW{"jx/answers_show"};
inline constexpr NotificationName<FeedbackRequest> FEEDBACK_SHOW{"jx/feedback_show"};
inline constexpr NotificationName<bool> GOT_QUESTION_FEEDBACK{"jx/got_question_feedback"};
/// The text to show.
inline constexpr NotificationName<QString> FEEDBACK_REMINDER_SHOW{"jx/feedback_reminder_show"};
inline constexpr NotificationName<HintRequest> HINT_SHOW{"jx/hint_show"};

// The voice recorder
/// The body is the clip's address.
inline constexpr NotificationName<QString> AUDIO_PLAYED{"jx/audio_played"};
inline constexpr NotificationName<> RECORDER_SHOW{"jx/recorder_show"};

} // namespace vindemar::JXNotifications
