#pragma once

#include <span>

namespace zento::printer_chooser {

enum class Orientation : int { Portrait = 1, Landscape = 2 };

enum class BIN : int {
    none = 0,
    upper = 1,
    lower,
    middle,
    manual,
    Envelope,
    envmanual,
    automatic,
    tractor,
    smallfmt,
    largefmt,
    largecapacity,
    cassette = 14,
    bother,
};

/// The customary printer-driver codes, which QPageSize calls Windows ids.
enum class PageSizes : int {
    none = 0,
    letter = 1,
    letter_small,
    Tabloid,
    Ledger,
    Legal,
    Statement,
    Executive,
    A3,
    A4,
    A4_Small,
    A5,
    B4,
    B5,
    Folio,
    Quarto,
    n10x14in,
    n11x17in,
    Note,
    Envelope_9,
    Envelope_10,
    Envelope_11,
    Envelope_12,
    Envelope_14,
    c_size_sheet,
    d_size_sheet,
    e_size_sheet,
    Envelope_DL,
    Envelope_C5,
    Envelope_C3,
    Envelope_C4,
    Envelope_C6,
    Envelope_C65,
    Envelope_B4,
    Envelope_B5,
    Envelope_B6,
    Envelope_Italy,
    Envelope_Monarch,
    Envelope_Personal,
    US_Standard_Fanfold,
    German_Standard_Fanfold,
    German_Legal_Fanfold,
    pother = 125,
    user = 256,
};

template <typename Code>
struct ListEntry {
    Code code;
    const char* text;
};

/// The entries of the two lists, in the order shown.
std::span<const ListEntry<BIN>> bin_entries();
std::span<const ListEntry<PageSizes>> paper_entries();

} // namespace zento::printer_chooser
