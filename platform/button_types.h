#pragma once

namespace zento::onewire {

/// The kinds of 1-Wire logger. The 1-Wire driver tells them apart, and the reader's return records store them.
enum BUTTON_TYPES {
    DS1921G_F5 = 0,
    DS1922L_F5 = 1,
    DS1922T_F5 = 2,
    DS1921L_F50 = 3,
    DS1921L_F51 = 4,
    DS1921L_F52 = 5,
    DS1921L_F53 = 6,
    DS1921Z_F5 = 7,
    DS1921H_F5 = 8,
    DS1923 = 9,
    DS1922E_F5 = 10,
    DS1922F_F5 = 11,
    UNKNOWN = 99,
};

/// The size of a page of a logger's memory, which is also the length of a manifest line.
inline constexpr int page_size = 32;

} // namespace zento::onewire
