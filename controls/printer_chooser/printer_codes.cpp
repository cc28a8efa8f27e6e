#include "controls/printer_chooser/printer_codes.h"

namespace zento::printer_chooser {

std::span<const ListEntry<BIN>> bin_entries()
{
    static constexpr ListEntry<BIN> entries[] = {
        {BIN::upper, "Upper"},
        {BIN::lower, "Lower"},
        {BIN::middle, "Middle"},
        {BIN::manual, "Manual"},
        {BIN::Envelope, "Envelope"},
        {BIN::envmanual, "EnvManual"},
        {BIN::automatic, "Auto"},
        {BIN::tractor, "Tractor"},
        {BIN::smallfmt, "SmallFmt"},
        {BIN::largefmt, "LargeFmt "},
        {BIN::largecapacity, "LargeCapacity"},
        {BIN::cassette, "Cassette"},
        {BIN::bother, "Other"},
    };
    return entries;
}

std::span<const ListEntry<PageSizes>> paper_entries()
{
    static constexpr ListEntry<PageSizes> entries[] = {
        {PageSizes::letter, "Letter"},
        {PageSizes::letter_small, "Letter Small"},
        {PageSizes::Tabloid, "Tabloid"},
        {PageSizes::Ledger, "Ledger"},
        {PageSizes::Legal, "Legal"},
        {PageSizes::Statement, "Statement"},
        {PageSizes::Executive, "Executive"},
        {PageSizes::A3, "A3"},
        {PageSizes::A4, "A4"},
        {PageSizes::A4_Small, "A4 Small"},
        {PageSizes::A5, "A5"},
        {PageSizes::B4, "B4"},
        {PageSizes::B5, "B5"},
        {PageSizes::Folio, "Folio"},
        {PageSizes::Quarto, "Quarto"},
        {PageSizes::n10x14in, "n10x14in"},
        {PageSizes::n11x17in, "n11x17in"},
        {PageSizes::Note, "Note"},
        {PageSizes::Envelope_9, "Envelope 9"},
        {PageSizes::Envelope_10, "Envelope 10"},
        {PageSizes::Envelope_11, "Envelope 11"},
        {PageSizes::Envelope_12, "Envelope 12"},
        {PageSizes::Envelope_14, "Envelope 14"},
        {PageSizes::c_size_sheet, "C size sheet"},
        {PageSizes::d_size_sheet, "D size sheet"},
        {PageSizes::e_size_sheet, "E size sheet "},
        {PageSizes::Envelope_DL, "Envelope DL"},
        {PageSizes::Envelope_C3, "Envelope C3"},
        {PageSizes::Envelope_C4, "Envelope C4"},
        {PageSizes::Envelope_C5, "Envelope C5"},
        {PageSizes::Envelope_C6, "Envelope C6"},
        {PageSizes::Envelope_C65, "Envelope C65"},
        {PageSizes::Envelope_B4, "Envelope B4"},
        {PageSizes::Envelope_B5, "Envelope B5"},
        {PageSizes::Envelope_B6, "Envelope B6"},
        {PageSizes::Envelope_Italy, "Envelope Italy"},
        {PageSizes::Envelope_Monarch, "Envelope Monarch"},
        {PageSizes::Envelope_Personal, "Envelope Personal"},
        {PageSizes::US_Standard_Fanfold, "US Standard Fanfold"},
        {PageSizes::German_Standard_Fanfold, "German Standard Fanfold"},
        {PageSizes::German_Legal_Fanfold, "German Legal Fanfold"},
        {PageSizes::pother, "Other"},
        {PageSizes::user, "User"},
    };
    return entries;
}

} // namespace zento::printer_chooser
