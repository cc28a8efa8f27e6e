#pragma once

namespace zento {

/// What start-up found of the machine. Nothing here is stored.
struct MACHINE_INFO {
    int decimal_char = '.';
    bool single_byte_code_page = true; ///< The degree sign may be shown.
};

extern MACHINE_INFO Machine_Info;

} // namespace zento
