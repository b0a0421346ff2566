/*
 * Names the states that Event::GetEventStatus works out on each call.
 */
#pragma once

enum class EventStatus { Upcoming, Active, Completed };
