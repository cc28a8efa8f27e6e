/*
 * Lays out the return form from a logger's record: header, body, optional graph and footer, saved
 * beside the record. `ReturnPage` writes the body from the top down and moves one shared height,
 * `y_`, as it goes, so the order of its calls is the order on the page. The history tables are
 * driven by column lists, which name the record's keys and the loggers that a column applies to.
 */
#include "app/output/return_pdf.h"

#include "app/core/firm.h"
#include "app/core/ini_edit.h"
#include "app/core/ini_values.h"
#include "app/core/local_dates.h"
#include "app/core/log.h"
#include "app/core/system_info.h"
#include "app/core/texts.h"
#include "app/output/report_pdf.h"
#include "app/output/return_records.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/ini.h"
#include "platform/numbers.h"
#include "platform/pdf.h"
#include "platform/version.h"

#include <QFileInfo>
#include <QImage>

#include <span>

namespace zento {
namespace {

using namespace onewire;

// `left` is also added to `right_half` for the right-hand labels, so both halves have the same
// indent.
constexpr int left = 180;
constexpr int value_offset = 300;
constexpr int right_half = PdfDocument::width / 2;
constexpr int right_edge = PdfDocument::width - Pdf_Side_Margin;
constexpr int points = 6;

constexpr int block_step = 50;
constexpr int line_step = 35;
constexpr int row_step = 30;

// One column of a history table. `use` is matched against the logger's type, and a column that
// does not apply takes up no width.
struct Column {
    enum Use { Always, WithoutHumidity, WithHumidity };

    const char* head;
    const char* key; ///< Null for the row's number.
    int width;
    Use use = Always;
    Qt::GlobalColor colour = Qt::black;
};

// In each of these lists the second column must be the date, because `table` writes "Not Set"
// there for an unused slot.
constexpr Column issue_columns[] = {
    {"Index", nullptr, 150},    {"Time", "STAMP", 300},     {"sRate", "SAMPLERATE", 200},
    {"Res", "RESOLUTION", 200}, {"mMode", "MEM_MODE", 200}, {"SonAlarm", "STARTonAlarm", 200},
    {"Doc", "DOC", 200},        {"Total", "DALLAS", 200},
};

// The widths add up to 1530 without humidity and 1730 with it. Starting at 180, the wider table
// ends at 1910, so a new or wider column needs the room checked for both kinds.
constexpr Column read_columns[] = {
    {"Index", nullptr, 60},
    {"Start", "STARTTIME", 230},
    {"Finish", "LASTREADING", 220},
    {"sRate", "SAMPLERATE", 90},
    {"mCount", "MISSION_COUNT", 90},
    {"tCycle", "CYCLES", 90, Column::WithoutHumidity},
    {"tMin", "TEMP_MIN", 90},
    {"tAve", "TEMP_AVE", 100},
    {"tMax", "TEMP_MAX", 100},
    {"Res", "RESOLUTION", 100},
    {"mMode", "MEM_MODE", 90},
    {"Roll", "ROLLOVEROCCURED", 90},
    {"Full", "LOGGER_FULL", 90},
    {"Total", "DALLAS", 90},
    {"rMin", "RH_MIN", 90, Column::WithHumidity},
    {"rAve", "RH_AVE", 100, Column::WithHumidity},
    {"rMax", "RH_MAX", 100, Column::WithHumidity},
};

constexpr Column error_columns[] = {
    {"Index", nullptr, 100}, {"Time", "TIME", 300}, {"Error", "ERROR", 1320, Column::Always, Qt::red}};

struct DeviceTexts {
    int type;
    const char* name;
    const char* cycle_limits;
};

// The DS1923 has no cycle limits here, as `draw_device` returns before it would print them.
constexpr DeviceTexts device_texts[] = {
    {DS1921G_F5, "WNT-1", "Cycle Parameters: Lo=+30°C, Hi=+60°C"},
    {DS1922L_F5, "WNT-?", "Cycle Parameters: Lo=+30°C, Hi=+60°C"},
    {DS1922T_F5, "WNT-?", "Cycle Parameters: Lo=+40°C, Hi=+85°C"},
    {DS1922E_F5, "WNT-?", "Cycle Parameters: Lo=+50°C, Hi=+100°C"},
    {DS1922F_F5, "WNT-?", "Cycle Parameters: Lo=+50°C, Hi=+100°C"},
    {DS1923, "WNT-2", ""},
};

/// The body of the form, from the top down.
class ReturnPage {
public:
    ReturnPage(PdfDocument& pdf, const IniFile& record) : pdf_(pdf), record_(record) {}

    void draw(const ReturnCustomer& customer)
    {
        // The page must not send goods to an address that it does not give.
        title(0, firm_contact().return_address.isEmpty()
                     ? "Return the goods and this document to your supplier, once approval has been received from "
                       "them."
                     : "Return the goods and this document to the address at the end of this form, once approval has "
                       "been received from your supplier.");
        fields(block_step, "Customer", customer.contact, "Phone", customer.telephone);
        fields(line_step, "Email", customer.email, "Country", customer.country);
        y_ += line_step;
        // The address has the line to itself, so its room runs to the right edge instead of ending
        // at the middle.
        field(0, "Address", customer.address, right_edge - left - value_offset);

        draw_device();
        table("Issue History", issue_history, issue_columns);
        table("Read History", read_history, read_columns);
        table("Error History", error_history, error_columns);

        title(block_step, "Computer Information");
        y_ += block_step;
        pdf_.text(left, y_, "Operating System");
        pdf_.text(left + 250, y_, operating_system_line());
    }

private:
    // An absent entry prints as `missing_value`, so a record with gaps still gives a whole form.
    QString value(const QString& section, const QString& key) const
    {
        return present_value(record_, section, key).value_or(missing_value);
    }

    std::optional<double> stored_type() const { return parse_number(value("LOGGER", "TYPE")); }
    // An empty optional equals no number, so a record whose type cannot be read is laid out as one
    // without humidity.
    bool has_humidity() const { return stored_type() == int(DS1923); }

    void draw_device()
    {
        // A type that cannot be read is looked up as a DS1921G_F5, which supplies the cycle
        // limits, but the form still prints the stored text as the type. A number that is not in
        // the table gives its stored text and no limits.
        const auto* texts = std::ranges::find(device_texts, stored_type().value_or(DS1921G_F5), &DeviceTexts::type);
        const bool known = texts != std::end(device_texts);
        fields(block_step + 25, "Device Type:", known && stored_type() ? texts->name : value("LOGGER", "TYPE"),
               "Serial Number:", value("LOGGER", "SERIAL"));

        const auto last = [this](const char* key) { return value("LAST_UPDATE", key); };
        title(block_step, "Last Operation");
        fields(line_step, "Operation", last("TYPE"), "Date of Manufacture", last("DOM"));
        fields(line_step, "Occured", last("STAMP"), "Date of Calibration", last("DOC"));
        y_ += line_step;
        field(0, "Reading Total (since new)", last("DALLAS"));
        if (has_humidity())
            return;

        // `y_` has not moved since the reading total, so this stands on the same line in the right
        // half.
        field(right_half, "Temperature Cycle Count", last("TOTAL_CYCLES"));
        // The smaller blue font stays set after this; the `title` that starts the next table
        // replaces it.
        pdf_.set_font(points - 1, Weight::Regular, Qt::blue);
        pdf_.text(right_half + left, y_ += row_step, known ? texts->cycle_limits : "");
    }

    // Moves down by `step` before writing, and leaves the regular black font set for what follows.
    void title(int step, const QString& text)
    {
        pdf_.set_font(points, Weight::Bold);
        pdf_.text(left, y_ += step, text);
        pdf_.set_font(points);
    }

    // Stays on the current line. The default room lets a value in the left half run as far as
    // `right_half` and no further.
    void field(int indent, const QString& label, const QString& text, int room = right_half - value_offset - left)
    {
        pdf_.text(indent + left, y_, label);
        pdf_.text(indent + left + value_offset, y_, text, room);
    }

    void fields(int step, const QString& label, const QString& text, const QString& right_label,
                const QString& right_text)
    {
        y_ += step;
        field(0, label, text);
        field(right_half, right_label, right_text);
    }

    void table(const QString& heading, const HistoryRing& ring, std::span<const Column> columns)
    {
        title(block_step, heading);
        row(
            block_step, columns, [](const Column& column) { return QString(column.head); }, false);
        // Unused slots get a row too, so the table's height does not depend on how much history
        // there is.
        for (int slot = 1; slot <= HistoryRing::size; ++slot) {
            const QString section = ring.section(slot);
            // A slot counts as used only if its date can be read. With an unreadable date, its
            // other entries are left out of the table.
            const bool used = parse_local_date(value(section, ring.dating_key)).has_value();
            const auto cell = [&](const Column& column) -> QString {
                if (!column.key)
                    return QString::number(slot);
                // Compares addresses, not contents, so columns must reach this lambda by reference
                // from the same span. A copy made on the way would lose the "Not Set" text.
                if (!used)
                    return &column == &columns[1] ? "Not Set" : "";
                // A humidity logger can run without recording humidity; its humidity cells then
                // stay blank while the rest of the row is printed.
                const bool logged = column.use != Column::WithHumidity || value(section, "RH_ENABLED") == u'1';
                return logged ? value(section, column.key) : "";
            };
            row(row_step, columns, cell, true);
        }
    }

    void row(int step, std::span<const Column> columns, const std::function<QString(const Column&)>& cell,
             bool coloured)
    {
        constexpr int gap = 6;
        y_ += step;
        int x = left;
        for (const Column& column : columns) {
            // Names the kind of column that does not suit this logger. Headings and rows pass
            // through the same test, which keeps them aligned.
            if (column.use == (has_humidity() ? Column::WithoutHumidity : Column::WithHumidity))
                continue;
            pdf_.set_font(points, Weight::Regular, coloured ? column.colour : Qt::black);
            pdf_.text(x, y_, cell(column), column.width - gap);
            x += column.width;
        }
    }

    PdfDocument& pdf_;
    const IniFile& record_;
    // Starts below the header, whose lines on the right stand at 100, 130 and 160.
    int y_ = 200;
};

void Draw_RMA_Header(PdfDocument& pdf)
{
    pdf.set_font(8, Weight::Bold, Qt::blue);
    pdf.text(left, Pdf_Top_Margin, "Return Merchandise Form");
    pdf.set_font(points, Weight::Regular, Qt::blue);
    pdf.text_ending_at(right_edge, Pdf_Top_Margin, "Page 1 of 1.");
    pdf.text_ending_at(right_edge, Pdf_Top_Margin + row_step, "Created: " + Format_Local_Date(the_clock().now(), true));
    pdf.text_ending_at(right_edge, Pdf_Top_Margin + 2 * row_step, program_title + " V" + zento_version().toString());
}

void Draw_RMA_Footer(PdfDocument& pdf)
{
    constexpr int last_line = PdfDocument::height - Pdf_Bottom_Margin - line_step;
    const FirmContact firm = firm_contact();
    // Holds only the contacts that are set, so an empty one leaves neither a bare label nor extra
    // spaces.
    QStringList reached;
    if (!firm.telephone.isEmpty())
        reached << "Tel: " + firm.telephone;
    if (!firm.email_address.isEmpty())
        reached << "Email: " + firm.email_address;

    pdf.set_font(8, Weight::Regular, Qt::blue);
    pdf.text(Pdf_Side_Margin, last_line - line_step, reached.join("   "));
    pdf.text(Pdf_Side_Margin, last_line, firm.return_address);
    pdf.text_ending_at(right_edge, last_line, firm.web_address);
}

} // namespace

bool Make_RMA_PDF(const QString& record_path, const ReturnCustomer& customer)
{
    // A missing record gives false without a log line, unlike a failure further down.
    if (!QFileInfo::exists(record_path))
        return false;

    try {
        PdfDocument pdf(pdf_properties());
        Draw_RMA_Header(pdf);
        ReturnPage(pdf, IniFile::load(record_path)).draw(customer);
        // The graph is optional: a picture that is missing or cannot be read loads as a null
        // image, and the form goes out without it.
        if (const QImage graph(file_beside_record(record_path, "jpg")); !graph.isNull())
            pdf.picture(200, 2000, 1800, 2700, graph);
        Draw_RMA_Footer(pdf);
        // Saving comes last, so a failure while loading or drawing leaves an older form untouched.
        pdf.save(file_beside_record(record_path, "pdf"));
        return true;
    } catch (const Failure& failure) {
        Append_Log_Line("PDF ERROR = " + failure.description());
        return false;
    }
}

} // namespace zento
