#pragma once

#include "platform/input_types.h"

namespace zento::vt9000 {

// The driver speaks the shared vocabulary of channels under its own names.
using inputs::All_Input_Linearisation;
using inputs::All_Input_Types;
using inputs::elect_icon_types;
using enum inputs::All_Input_Types;
using enum inputs::All_Input_Linearisation;
using enum inputs::elect_icon_types;

/// The unit of the logger's own display.
enum TEMP_UNITS : int { Deg_C = 0, Deg_F = 1 };

/// How the samples between two stored readings become one reading.
enum MAX_MIN_CONFIG : int { mPOINT = 0, mAVE = 1, mMIN = 2, mMAX = 3 };

/// The state of one channel's alarm.
enum ALARMS : int { aOFF = 0, aINIT = 1, aREADY = 2, aSET = 4 };

/// What the logger is doing.
enum VT9000_SYSTEM_STATES : int {
    sNAP = 0,
    sLOGGING = 1,
    sMONITOR = 2,
    sCALIBRATE = 3,
    sTRIGGER = 4,
    sFULL = 5,
    sNEW = 6,
};

} // namespace zento::vt9000
