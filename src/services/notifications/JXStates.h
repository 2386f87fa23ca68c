/*
 * Gives each state a constant, so that a misspelt state fails to compile instead of becoming one
 * more string.
 */
#pragma once

/// The states of the start-up machine.
namespace vindemar::JXStates {

// The deduced type is a pointer to characters, so == between two of these compares addresses, not
// text.
inline constexpr auto STATE_LOAD_COPY = "state_load_copy";
inline constexpr auto STATE_LOAD_ACCOUNT = "state_load_account";
inline constexpr auto STATE_RELOAD_ACCOUNT = "state_reload_account";
inline constexpr auto STATE_LOGIN = "state_login";
inline constexpr auto STATE_LOAD_MENU = "state_load_menu";
inline constexpr auto STATE_START_SESSION = "state_start_session";
inline constexpr auto STATE_NO_NETWORK = "state_no_network";
inline constexpr auto STATE_TITLE = "state_title";
inline constexpr auto STATE_CREDITS = "state_credits";

} // namespace vindemar::JXStates
