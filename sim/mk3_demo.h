#pragma once

class QObject;

namespace zento::sim {

/// A VT451T on COM 3 and a VT450T on COM 4, both some days into a chilled journey.
void start_mk3_demo(QObject& owner);

} // namespace zento::sim
