#pragma once

/// The string-table texts of the 1-Wire adapters and of the states of their network, for resource_text().
namespace zento::onewire_text {

enum Id {
    // The adapters
    ds9097e_adapter = 1442,
    ds1410e_adapter = 1443,
    ds9097u_adapter = 1444,
    ds9490r_adapter = 1445,

    // The network
    setup_failed = 1448,
    network_shorted = 1449,
    adapter_not_connected = 1450,
    setup_not_supported = 1451,
    driver_not_found = 1452,
    invalid_session = 1453,
    unsupported_logger = 1454,
    no_logger = 1455,
};

} // namespace zento::onewire_text
