/*
 * Describes the tree of graph options as a table and checks what is typed into its values. The
 * tree is built from graph_option_nodes(), and typed text goes to accept_graph_option(), which
 * tests it against the number rule for its key or tidies it as text. Keys tie this together: the
 * table, the number rules and the text tests match on them, so a renamed key must change in each
 * place. Limits apply to the number as typed, in the unit on display, and no value is kept here.
 */
#include "app/shell/windows/config/graph_option_nodes.h"

#include "app/core/conversions.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/shell/windows/config/config_captions.h"
#include "platform/numbers.h"

namespace zento {
namespace {

constexpr int energy_out_of_range_text = 1326;
constexpr int energy_limits_text = 1327;
constexpr int energy_not_numeric_text = 1328;

using enum GraphOptionNode::Kind;

QString config_text(const char* key)
{
    return language_text("ZYNTRA_CONFIG", key);
}

QString line_enabled()
{
    return config_text("HORIZONTAL_LINE_ENABLED");
}

QString line_value()
{
    return language_text("GRAPH_HORZLINE", "VALUE");
}

QString line_comment()
{
    return language_text("GRAPH_HORZLINE", "COMMENT");
}

// The unit is part of the caption, so the text has to be fetched again after the temperature scale
// changes.
QString required_temperature()
{
    return language_text("MULTI_GRAPH", "REQUIRED_TEMPERATURE") + " (" + Get_Temperature_Unit_Text() + ")";
}

// A parent is looked up by key when its child is built, so keys must be unique. Captions are
// functions because their texts are known only at run time and can change while the tree is open.
// OBcalc_enable is the option that turns calculations off, as its caption key says.
constexpr GraphOptionNode nodes[] = {
    {nullptr, "chk", Title, [] { return config_text("GRAPH_OPTIONS"); }},

    {"chk", "TempUNITS", Title, [] { return resource_text(config_caption::temperature_units); }},
    {"TempUNITS", "OBtempdegC", Option, [] { return resource_text(config_caption::degrees_celsius); }},
    {"TempUNITS", "OBtempdegF", Option, [] { return resource_text(config_caption::degrees_fahrenheit); }},

    {"chk", "MKT", Title, [] { return config_text("MKT_TITLE"); }},
    {"MKT", "mkt_energytitle", Title, [] { return config_text("ACTIVATION_ENERGY"); }},
    {"mkt_energytitle", "TXmkt_energy", Value},

    {"chk", "TIMEABOVETEMP", Title, [] { return language_text("MULTI_GRAPH", "TIME_ABOVE_TEMPERATURE"); }},
    {"TIMEABOVETEMP", "CBtat_enable", Check, [] { return config_text("ENABLED"); }},
    {"TIMEABOVETEMP", "tat_temptitle", Title, required_temperature},
    {"tat_temptitle", "TXtat_temperature", Value},
    {"TIMEABOVETEMP", "tat_timetitle", Title,
     [] { return language_text("MULTI_GRAPH", "REQUIRED_TIME") + config_text("SECONDS_UNIT"); }},
    {"tat_timetitle", "TXtat_time", Value},

    {"chk", "CALCULATIONS", Title, [] { return config_text("CALCULATIONS"); }},
    {"CALCULATIONS", "OBcalc_enable", Option, [] { return config_text("CALCULATIONS_OFF"); }},
    {"CALCULATIONS", "OBcalcF0", Option, [] { return config_text("FO_DESCRIPTION"); }},
    {"CALCULATIONS", "OBcalcPU", Option, [] { return config_text("PU_DESCRIPTION"); }},
    {"CALCULATIONS", "OBcalcA0", Option, [] { return config_text("A0_DESCRIPTION"); }},
    {"CALCULATIONS", "OBcalcCustom", Option, [] { return config_text("CUSTOM_DESCRIPTION"); }},
    {"CALCULATIONS", "CalcUnitsTitle", Title, [] { return config_text("UNITS"); }},
    {"CalcUnitsTitle", "TXCalcUnits", Value},
    {"CALCULATIONS", "CalcRefTempTitle", Title, [] { return config_text("REFERENCE_TEMP"); }},
    {"CalcRefTempTitle", "TXRefTemp", Value},
    {"CALCULATIONS", "CalcSlopeTitle", Title, [] { return config_text("Z_LOG_SLOP"); }},
    {"CalcSlopeTitle", "TXzSlope", Value},
    {"CALCULATIONS", "CalcMinTempTitle", Title, [] { return config_text("MINIMUM_TEMP"); }},
    {"CalcMinTempTitle", "TXminTemp", Value},
    {"CALCULATIONS", "CalcDescriptorTitle", Title, [] { return config_text("DESCRIPTION"); }},
    {"CalcDescriptorTitle", "TXdescriptor", Value},

    {"chk", "HORIZONTAL_LINES", Title, [] { return config_text("HORIZONTAL_LINES"); }},
    {"HORIZONTAL_LINES", "HOrzLine_LineA", Title, [] { return config_text("HORIZONTAL_LINE_A"); }},
    {"HOrzLine_LineA", "HOrzLine_enableA", Check, line_enabled},
    {"HOrzLine_LineA", "HOrzLine_LineA_ValueTitle", Title, line_value},
    {"HOrzLine_LineA_ValueTitle", "HOrzLine_LineA_Value", Value},
    {"HOrzLine_LineA", "HOrzLine_LineA_CommentTitle", Title, line_comment},
    {"HOrzLine_LineA_CommentTitle", "HOrzLine_LineA_Comment", Value},
    {"HORIZONTAL_LINES", "HOrzLine_LineB", Title, [] { return config_text("HORIZONTAL_LINE_B"); }},
    {"HOrzLine_LineB", "HOrzLine_enableB", Check, line_enabled},
    {"HOrzLine_LineB", "HOrzLine_LineB_ValueTitle", Title, line_value},
    {"HOrzLine_LineB_ValueTitle", "HOrzLine_LineB_Value", Value},
    {"HOrzLine_LineB", "HOrzLine_LineB_CommentTitle", Title, line_comment},
    {"HOrzLine_LineB_CommentTitle", "HOrzLine_LineB_Comment", Value},
};

// Both limits are themselves allowed values.
struct NumberRule {
    const char* key;
    double lowest;
    double highest;
    std::optional<int> places; ///< None: it is kept as typed.
};

// A value whose key has no row here is treated as text. The limits are the same numbers in Celsius
// and in Fahrenheit. The time is rounded to whole seconds and may reach 31,536,000, which is 365
// days of 86,400 seconds.
constexpr NumberRule number_rules[] = {
    {"TXmkt_energy", lowest_mkt_energy, highest_mkt_energy, {}},
    {"TXtat_temperature", -9999, 9999, {}},
    {"TXtat_time", 1, 31'536'000, 0},
    {"HOrzLine_LineA_Value", -200, 1999, 2},
    {"HOrzLine_LineB_Value", -200, 1999, 2},
    {"TXRefTemp", -200, 999, 2},
    {"TXminTemp", -200, 999, 2},
    {"TXzSlope", 0.1, 1e9, 2},
};

std::optional<QString> accept_number(const NumberRule& rule, const QString& typed)
{
    // The energy has warnings of its own; the other numbers share two general ones.
    const bool is_energy = rule.key == QLatin1String("TXmkt_energy");
    const std::optional<double> number = parse_number(typed);
    if (!number) {
        show_warning(is_energy ? resource_text(energy_not_numeric_text) : config_text("NOT_NUMERIC"));
        return std::nullopt;
    }

    // Rounding comes before the range test, so the limits hold for the value that is kept. A time
    // of 0.6 becomes 1 and passes, while 0.4 becomes 0 and is refused.
    const double value = rule.places ? round_half_even(*number, *rule.places) : *number;
    if (value < rule.lowest || value > rule.highest) {
        show_warning(
            is_energy ? resource_text(energy_out_of_range_text).append('\n').append(resource_text(energy_limits_text))
                      : config_text("OUT_OF_RANGE"));
        return std::nullopt;
    }
    // A rounded number is rewritten, so the node shows the value that was tested. Without places,
    // as for the energy, the user's own notation stays.
    return rule.places ? double_text(value) : typed;
}

} // namespace

std::span<const GraphOptionNode> graph_option_nodes()
{
    // The table lives as long as the program, so the span stays valid for its callers.
    return nodes;
}

int longest_graph_option(const QString& key)
{
    constexpr int longest_comment = 32;
    constexpr int units_length = 2;
    // The test is on the end of the key, so HOrzLine_LineA_Comment matches and
    // HOrzLine_LineA_CommentTitle does not.
    if (key.endsWith("_Comment"))
        return longest_comment;
    // With 0, the tree's editor sets no length limit of its own.
    return key == "TXCalcUnits" ? units_length : 0;
}

std::optional<QString> accept_graph_option(const QString& key, const QString& typed)
{
    // Rules come first: a key that has one does not reach the text handling below.
    for (const NumberRule& rule : number_rules) {
        if (key == QLatin1String(rule.key))
            return accept_number(rule, typed);
    }
    // Spaces are trimmed before the cut, so leading ones do not use up the 32 characters.
    if (key.endsWith("_Comment"))
        return typed.trimmed().left(longest_graph_option(key));
    // Units are padded or cut to exactly two characters: "F" gets one space after it, and "F01"
    // becomes "F0". Text for the remaining keys is kept as typed.
    return key == "TXCalcUnits" ? typed.leftJustified(2, ' ', true) : typed;
}

} // namespace zento
