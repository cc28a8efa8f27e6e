#pragma once

/// Each entry converts the legacy download in memory into its `Tag_Readings` under the present settings and shows it in
/// the single-tag report. False after telling the user that its readings cannot be shown.
namespace zento {

enum VoltageRange : int { range_1_volt = 0, range_10_volts = 1 };

bool Analyse_VT450_Mk1_Data();
bool Analyse_Temperature_Data();
bool Analyse_Thermistor_Data();
bool Analyse_Current_Loop_Data();
bool Analyse_Voltage_Data(VoltageRange range);

/// The entry that suits the type of the legacy tag on show.
bool analyse_legacy_download();

} // namespace zento
