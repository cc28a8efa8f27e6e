#pragma once

namespace zento::vt9000 {

struct CHANNEL_SETUP;

/// Estimates how long a new battery lasts. `Read_Rate` is in seconds, `Store_Rate` in samples per stored reading.
/// Throws `Failure` when either is 0, unless the logger naps.
int Calculate_Battery_Life_in_days(bool Nap, const CHANNEL_SETUP& cSetup, int Read_Rate, int Store_Rate);

} // namespace zento::vt9000
