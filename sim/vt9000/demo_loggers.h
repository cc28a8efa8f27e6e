#pragma once

class QObject;

namespace zento::sim {

/// Two loggers with a past: a week in a cold room whose door was once left open, and a steriliser's cycle.
void start_vt9000_loggers(QObject& owner);

} // namespace zento::sim
