#pragma once

class QObject;

namespace zento::sim {

/// A DS9097U on COM 3 with a DS1921G that has travelled with a chilled shipment.
void start_onewire_demo(QObject& owner);

/// The same with a DS1923 that has hung in a warehouse.
void start_humidity_demo(QObject& owner);

} // namespace zento::sim
