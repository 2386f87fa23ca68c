/*
 * Declares typed names for notifications, each pairing a text with the type of body that travels
 * under it. Empty angle brackets mean that there is no body, so the name alone is the message. The
 * texts have no prefix here, while those of the exercise framework start with "jx/" and those of
 * the player and builder with "vindemar/", which keeps the three sets apart.
 */
#pragma once

#include "services/notifications/Bodies.h"

/// The notifications of configuration, copy, login and errors.
namespace vindemar::CommonNotifications {

// Configuration, copy and account
inline constexpr NotificationName<> CONFIG_LOAD{"config_load"};
inline constexpr NotificationName<> CONFIG_LOADED{"config_loaded"};
inline constexpr NotificationName<> COPY_LOAD{"copy_load"};
inline constexpr NotificationName<> COPY_LOADED{"copy_loaded"};
inline constexpr NotificationName<> ACCOUNT_LOAD{"account_load"};
inline constexpr NotificationName<> ACCOUNT_LOADED{"account_loaded"};
inline constexpr NotificationName<> ACCOUNT_RELOAD{"account_reload"};
inline constexpr NotificationName<> DICTIONARIES_LOADED{"dictionaries_loaded"};
inline constexpr NotificationName<> CHART_TEMPLATES_LOADED{"chart_templates_loaded"};

// Login and users
inline constexpr NotificationName<LoginEvent> LOGIN{"login"};
// The body is a general value and not a record, so the compiler cannot check what a receiver reads
// out of it.
inline constexpr NotificationName<amf::Value> LOGGED_IN{"logged_in"};
inline constexpr NotificationName<> LOGOUT{"logout"};
inline constexpr NotificationName<> LOGGED_OUT{"logged_out"};
inline constexpr NotificationName<> EXIT{"exit"};
/// From the credits that end a session, to the login screen for the next learner.
inline constexpr NotificationName<> LOGIN_AGAIN{"login_again"};
inline constexpr NotificationName<LoginEvent> ADD_USER{"add_user"};
// The pointer is shared, so receivers see the same user object, and a change that one of them
// makes shows for the others.
inline constexpr NotificationName<UserPtr> ADDED_USER{"added_user"};
inline constexpr NotificationName<> CONFIRM_NEW_USER{"confirm_new_user"};
inline constexpr NotificationName<> UPDATE_FAILED{"update_failed"};

// Errors for the learner to see
inline constexpr NotificationName<OrvelErrorPtr> ORVEL_ERROR{"orvel_error"};
// The errors of this section share one body type, so code that handles several of them can tell
// them apart only by name.
inline constexpr NotificationName<OrvelErrorPtr> CONFIG_ERROR{"config_error"};
inline constexpr NotificationName<OrvelErrorPtr> INVALID_LOGIN{"invalid_login"};
inline constexpr NotificationName<OrvelErrorPtr> INVALID_DATA{"invalid_data"};
inline constexpr NotificationName<OrvelErrorPtr> ADD_USER_FAILED{"added_user_failed"};
inline constexpr NotificationName<OrvelErrorPtr> COPY_ERROR{"copy_error"};
inline constexpr NotificationName<OrvelErrorPtr> PROGRESS_LOAD_ERROR{"progress_load_error"};

// Logging
inline constexpr NotificationName<QString> TRACE_NOTICE{"trace_notice"};
inline constexpr NotificationName<QString> TRACE_WARNING{"trace_warning"};
inline constexpr NotificationName<QString> TRACE_ERROR{"trace_error"};
inline constexpr NotificationName<PerformanceLog> PERFORMANCE_LOG{"performance_log"};

// Gestures, with the swipe's horizontal offset
inline constexpr NotificationName<double> GESTURE_SWIPE_LEFT{"gesture_swipe_left"};
inline constexpr NotificationName<double> GESTURE_SWIPE_RIGHT{"gesture_swipe_right"};

} // namespace vindemar::CommonNotifications
