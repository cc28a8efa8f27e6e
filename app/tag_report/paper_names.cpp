/*
 * Looks a paper code up by its position in a table, after two codes whose names come from the
 * language texts instead.
 */
#include "app/tag_report/paper_names.h"

#include "app/core/texts.h"

#include <array>

namespace zento {
namespace {

// Lies far beyond the table, so paper_name must test for it before the range check.
constexpr int user_defined = 256;

/// By code, from 0.
constexpr std::array names{
    "See Setup",
    "Letter",
    "Letter Small",
    "Tabloid",
    "Ledger",
    "Legal",
    "Statement",
    "Executive",
    "A3",
    "A4",
    "A4 Small",
    "A5",
    "B4",
    "B5",
    "Folio",
    "Quarto",
    "10 x 14 in",
    "17 11 x 17 in",
    "Note, 8 1/2 x 11 in",
    "Envelope #9, 3 7/8 x 8 7/8 in.",
    "Envelope #10, 4 1/8 x 9 1/2 in.",
    "Envelope #11, 4 1/2 x 10 3/8 in.",
    "Envelope #12, 4 1/2 x 11 in.",
    "Envelope #14, 5 x 11 1/2 in.",
    "C size sheet",
    "D size sheet",
    "E size sheet",
    "Envelope DL, 110 x 220 mm",
    "Envelope C5, 162 x 229 mm",
    "Envelope C3, 324 x 458 mm",
    "Envelope C4, 229 x 324 mm",
    "Envelope C6, 114 x 162 mm",
    "Envelope C65, 114 x 229 mm",
    "Envelope B4, 250 x 353 mm",
    "Envelope B5, 176 x 250 mm",
    "Envelope B6, 176 x 125 mm",
    "Envelope, 110 x 230 mm",
    "Envelope Monarch, 3 7/8 x 7 1/2 in.",
    "Envelope, 3 5/8 x 6 1/2 in.",
    "U.S. Standard Fanfold, 14 7/8 x 11 in.",
    "German Standard Fanfold, 8 1/2 x 12 in.",
    "German Legal Fanfold, 8 1/2 x 13 in.",
};

} // namespace

QString paper_name(int code)
{
    // The others are the names that printers use everywhere.
    if (code == user_defined)
        return language_text("TAG_REPORT", "USER_DEFINED_PAPER");
    // Entry 0 of the table is never returned because of this test, but it must stay, or every
    // later name would move to the wrong code.
    if (code == 0)
        return language_text("TAG_REPORT", "SEE_SETUP");
    // The table ends at code 41: 9 gives "A4", while 42 and -1 give an empty name.
    return code >= 0 && code < std::ssize(names) ? names[code] : "";
}

} // namespace zento
