/*
 * Ties the columns of a single-channel tag's row to the fields of a download. LegacyLayout lists
 * them once, and that list serves to make the table, write a record and read one. Writing settles
 * the fields first, then builds the record and puts its checksum in last; reading clears what the
 * format lacks, reads the columns and then limits the counts to the bytes held. The checksum sums
 * the characters of each column's text, so changing a column or its text form makes stored records
 * fail it.
 */
#include "app/store/legacy_record.h"

#include "app/core/logger_types.h"
#include "app/core/packed_values.h"
#include "app/loggers/block_codecs.h"
#include "app/store/row_layout.h"
#include "platform/encodings.h"
#include "platform/numbers.h"

#include <QLocale>

#include <algorithm>

namespace zento {
namespace {

const QString creation_column = QStringLiteral("RecordSet_Creation_Date");

constexpr int company_name_length = 28;
constexpr int eng_units_length = 5;
constexpr int smallest_log_memory = 3;
constexpr int vt450_log_memory = 1948;
constexpr int vt430_log_memory = 8192;
constexpr int large_log_memory = 16384;
constexpr int reading_size = 2;
constexpr int mk1_reading_size = 4;
constexpr float unmeasured_internal_degc = 25;
constexpr int checksum_modulus = 32767;
constexpr qsizetype longest_short_count = 32767;

// Pads with blanks or cuts, so the result has exactly the length asked for: at length 5, "abc"
// gains two blanks and "abcdefg" becomes "abcde".
QString fixed_length(const QString& text, int length)
{
    return text.leftJustified(length, u' ', true);
}

bool has_thermistor(const TAG_FILE_CANDIDATE& format)
{
    return format.logger_type == TYPE_VT411 || format.logger_type == TYPE_VT430_V1;
}

// The most readings a tag of this type can hold; limit_counts() also falls back on it when the
// stored memory size makes no sense.
int log_memory_cap(int logger_type)
{
    if (logger_type == TYPE_VT430_V1 || logger_type == TYPE_VT430_V2)
        return vt430_log_memory;
    const bool large = is_infrared_type(logger_type) || logger_type == TYPE_VT451_V1 || logger_type == TYPE_VT451_V2;
    return large ? large_log_memory : vt450_log_memory;
}

/// Ties the columns of one format to a download.
class LegacyLayout : public RowLayout {
public:
    // Keeps references to the download and its tag, which must outlive the layout. The values to
    // write are taken as the columns are added here, so later changes to the download do not reach
    // the record.
    LegacyLayout(LegacyDownload& download, const TAG_FILE_CANDIDATE& format)
        : download_(download), tag_(download.tag), format_(format)
    {
        add_mission();
        if (is_onewire_type(format.logger_type))
            add_onewire_block();
        else if (has_log_checksum(format))
            add_type_block();
        else
            add_oldest_block();
        add_log();
        if (!is_onewire_type(format.logger_type))
            add_tag_state();
    }

private:
    void add_mission()
    {
        text(legacy_serial_column, tag_.manufacturer_serial_no, trimmed_text);
        real(legacy_start_column(format_.file_version), tag_.start_datetime);
        real(legacy_end_column(format_.file_version), tag_.end_datetime);
        // Version 1 has no such column. An empty title is written as the marker, after which
        // closed_text() adds its own.
        if (format_.file_version > 1)
            closed_text("GraphTitle", tag_.graph_title, tag_.graph_title.isEmpty() ? empty_marker : tag_.graph_title);
        real("Date_of_Manufacture", tag_.date_of_manufacture);
        text("Software_Version", tag_.software_version);
        text("Hardware_Version", tag_.hardware_version);
        byte("Logger_Type", tag_.logger_type);
        single("Alarm_Max_Temperature", tag_.alarm_max_temperature);
        single("Alarm_Min_Temperature", tag_.alarm_min_temperature);
        // A whole number kept in a Single column, which is exact up to 16,777,216.
        whole_as({"Alarm_Max_Time", ColumnType::Single}, tag_.alarm_max_time);
        whole_as({"Alarm_Min_Time", ColumnType::Single}, tag_.alarm_min_time);
        real("Sample_Rate", tag_.sample_rate);
    }

    void add_oldest_block()
    {
        fixed_text("Manifest_Text", tag_.manifest_text, manifest_text_length);
        whole("OKI_Counter_A", tag_.oki_counter_a);
        flag("Watchdog_Flag", tag_.watchdog_flag);
        // Written as False and given no reader, so it has no effect on the tag when read.
        if (format_.file_version == 1)
            custom({"RAM_Corruption_Flag", ColumnType::Boolean}, std::int64_t{false});
    }

    // The column has one name but not one source: the 1-Wire types pass `manifest_text`, the
    // others `user_manifest_text`.
    void add_manifests(QString& user_manifest)
    {
        closed_text("User_Manifest_Text", user_manifest, user_manifest.trimmed());
        closed_text("Owner_Manifest_Text", tag_.owner_manifest_text, tag_.owner_manifest_text.trimmed());
        integer("Temp_Log_Checksum", tag_.temp_log_checksum);
    }

    void add_type_block()
    {
        if (has_thermistor(format_)) {
            text("Thermistor_Name", tag_.thermistor_name, trimmed_text);
            number_text("Thermistor_Scaled_Int_Low", tag_.thermistor_scaled_int_low);
            number_text("Thermistor_Scaled_Int_High", tag_.thermistor_scaled_int_high);
        }
        add_manifests(tag_.user_manifest_text);
        if (format_.logger_type == TYPE_VT430_V1) {
            single("Min_Internal_Temp", tag_.min_internal_temp);
            single("Max_Internal_Temp", tag_.max_internal_temp);
        }
        if (is_process_type(format_.logger_type)) {
            single("Eng_Zero", tag_.eng_zero);
            single("Eng_Span", tag_.eng_span);
            // Goes without the closing marker that closed_text() adds to its neighbours; the
            // column is declared with a length of 5.
            custom({"Eng_Units", ColumnType::Memo, eng_units_length}, text_cell(tag_.eng_units.trimmed()),
                   text_reader(tag_.eng_units));
            closed_text("Eng_Descriptor", tag_.eng_descriptor, tag_.eng_descriptor.trimmed());
        }
    }

    void add_onewire_block()
    {
        add_manifests(tag_.manifest_text);
        whole("Total_Samples_New", download_.total_samples);
        flag("RollOver_Occured", tag_.rollover_occured);
        // Takes its value from the same member as Delay_Start_Period in add_log(), so both columns
        // are written with one number.
        whole("RollOver_Correction", tag_.delay_start_period);
        if (format_.logger_type != TYPE_VT61T)
            flag("LOGGER_FULL", tag_.logger_full);
    }

    void add_log()
    {
        whole("Temperature_Log_Size", tag_.temperature_log_size);
        real("Date_of_Calibration", tag_.date_of_calibration);
        integer("Memory_Useage", tag_.memory_useage);
        whole_as({"Delay_Start_Period", ColumnType::Double}, tag_.delay_start_period);
        bytes_text("Temperature_Log", download_.log_bytes);
        fixed_text("Company_Name", download_.company_name, company_name_length);
        byte("Alarm_Flags", download_.alarm_flags);
        custom({"File_Security", ColumnType::Byte}, std::int64_t{0});
        // Only holds the place: the checksum can be worked out once all the other columns have
        // their values, and legacy_record() sets it then.
        reserve(legacy_checksum_column, ColumnType::Integer);
        real(creation_column, tag_.recordset_creation_date);
    }

    void add_tag_state()
    {
        whole("Customer_Tag_Number", tag_.customer_tag_number);
        byte("Tag_Status", tag_.tag_status);
        // Despite its name, this column carries the size of the log memory, as text.
        // limit_counts() bounds it after reading.
        number_text("Spare_in_TAG_SETUP_Structure", tag_.log_memory_size);
        byte("Input_Channels", tag_.input_channels);
        byte("Tag_Security", tag_.tag_security);
        bytes_text("Reader_Log", download_.reader_log_bytes);
        byte("Reader_Log_Size", tag_.reader_log_size);
        single("Calibration_Constant_1", tag_.calibration_constant_1);
        single("Calibration_Constant_2", tag_.calibration_constant_2);
        whole("Forced_Stop", tag_.forced_stop);
        custom({"Spare_1", ColumnType::Memo}, text_cell("Not Used"));
        flag("HS_Validation", tag_.hs_validation);
        text("Signed_Issuer", tag_.signed_issuer);
        text("Signed_Reader", tag_.signed_reader);
    }

    // The reader keeps a reference to the member, and so is good only as long as the download is.
    static Reader text_reader(QString& member)
    {
        return
            [&member](const Record& record, const QString& column) { member = stored_text(record, column).trimmed(); };
    }

    // Writes `value` but reads into `member`, so a caller can store a trimmed text without
    // changing the tag it comes from.
    void closed_text(const QString& name, QString& member, const QString& value)
    {
        custom({name, ColumnType::Memo}, text_cell(value + empty_marker), text_reader(member));
    }

    // Brings the text to its length on reading as well as on writing, so the member has that
    // length even if the stored text lost its trailing blanks.
    void fixed_text(const QString& name, QString& member, int length)
    {
        custom({name, ColumnType::Memo}, text_cell(fixed_length(member, length)),
               [&member, length](const Record& record, const QString& column) {
                   member = fixed_length(record.text(column), length);
               });
    }

    void whole_as(const Column& column, int& member)
    {
        custom(column, static_cast<double>(member),
               [&member](const Record& record, const QString& name) { member = record.whole(name); });
    }

    void number_text(const QString& name, int& member)
    {
        // Text that is not a number reads as 0 and does not stop the record from opening.
        custom({name, ColumnType::Memo}, QByteArray::number(member),
               [&member](const Record& record, const QString& column) {
                   member = round_to_int(parse_number(record.text(column)).value_or(0));
               });
    }

    /// Two hex digits for a byte; in version 1, one character.
    void bytes_text(const QString& name, QByteArray& member)
    {
        // The byte 0x41 is "41" in version 2 and "A" in version 1. Reading has to take the same
        // branch as writing.
        const bool hex = format_.file_version > 1;
        custom({name, ColumnType::Memo}, text_cell(hex ? Bytes_To_Hex_Text(member) : from_windows_1252(member)),
               [&member, hex](const Record& record, const QString& column) {
                   const QString text = record.text(column);
                   member = hex ? Hex_Text_To_Bytes(text, text.size()) : to_windows_1252(text);
               });
    }

    LegacyDownload& download_;
    TAG_INFO& tag_;
    TAG_FILE_CANDIDATE format_;
};

/// Empties what the format has no column for, so that nothing of another tag shows.
void clear_absent_fields(TAG_INFO& tag, const TAG_FILE_CANDIDATE& format)
{
    // Runs before the columns are read, so the formats that do have these fields fill them again.
    for (QString* text :
         {&tag.graph_title, &tag.manifest_text, &tag.user_manifest_text, &tag.owner_manifest_text, &tag.eng_descriptor})
        text->clear();
    if (!is_process_type(format.logger_type)) {
        tag.thermistor_name.clear();
        tag.min_internal_temp = tag.max_internal_temp = unmeasured_internal_degc;
    }
    if (!has_log_checksum(format))
        tag.factory_flag_4 = false;
}

/// The counts never promise more than the stored bytes hold.
void limit_counts(LegacyDownload& download)
{
    TAG_INFO& tag = download.tag;
    const int cap = log_memory_cap(tag.logger_type);
    // Widened before the sign is dropped, because the lowest int has no positive counterpart. A
    // stored -1948 counts as 1948, while 2 or 20000 for a VT430 gives the cap of 8192.
    const std::int64_t memory = std::abs(std::int64_t{tag.log_memory_size});
    tag.log_memory_size = memory < smallest_log_memory || memory > cap ? cap : static_cast<int>(memory);

    // Cuts count and bytes to what both can bear, in whole items. A count of 100 with 151 bytes of
    // two-byte readings gives 75 readings and 150 bytes; a negative count gives none.
    const auto fit = [](QByteArray& bytes, int count, int item_size) {
        const qsizetype held = std::clamp<qsizetype>(count, 0, bytes.size() / item_size);
        bytes.truncate(held * item_size);
        return static_cast<int>(held);
    };
    const int readings = fit(download.log_bytes, tag.temperature_log_size,
                             tag.logger_type == TYPE_VT450_MK1 ? mk1_reading_size : reading_size);
    // Held to the memory size too, which is why that was settled first.
    tag.temperature_log_size = std::min(readings, tag.log_memory_size);
    tag.reader_log_size = fit(download.reader_log_bytes, tag.reader_log_size, reader_log_entry_size);
}

// The text of a Double column as the checksum counts it. The delay always has a point, as does the
// sample rate in version 1. The creation date is counted as a date in every version, and so are
// the remaining Double columns in version 1.
QString real_checksum_text(const QString& name, double value, int file_version, QChar decimal_mark)
{
    if (name == "Delay_Start_Period" || (name == "Sample_Rate" && file_version == 1))
        return double_text(value, u'.');
    if (name == creation_column || file_version == 1)
        return Format_Date_Invariant(value);
    // From version 2 on, days are counted as seconds: 1.5 days gives the text of 129600.
    return double_text(value * seconds_per_day, decimal_mark);
}

QString checksum_text(const Record& record, const Column& column, int file_version, QChar decimal_mark)
{
    const QString& name = column.name;
    switch (column.type) {
    case ColumnType::Memo:
        return record.text(name);
    case ColumnType::Boolean:
        return record.flag(name) ? "True" : "False";
    case ColumnType::Single: {
        // These columns have a decimal point whatever mark is being tried; only the other Single
        // columns follow the style.
        const bool always_point = name.startsWith("Alarm_") || name.startsWith("Calibration_");
        return single_text(record.single(name), always_point ? QChar(u'.') : decimal_mark);
    }
    case ColumnType::Double:
        return real_checksum_text(name, record.real(name), file_version, decimal_mark);
    default:
        const QString digits = QString::number(record.whole(name));
        // For these three only the first digit is counted, so a value of 12 adds just the
        // character "1".
        return name == "Logger_Type" || name == "Alarm_Flags" || name == "File_Security" ? digits.left(1) : digits;
    }
}

} // namespace

QString legacy_start_column(int file_version)
{
    return file_version == 1 ? "Start_Date/Time" : "Start_DateTime";
}

QString legacy_end_column(int file_version)
{
    return file_version == 1 ? "End_Date/Time" : "End_DateTime";
}

// Also picks the block of columns in LegacyLayout, and decides whether opening verifies the log's
// checksum.
bool has_log_checksum(const TAG_FILE_CANDIDATE& format)
{
    return format.logger_type != TYPE_VT450_MK2;
}

std::vector<Column> legacy_table_columns(const TAG_FILE_CANDIDATE& format)
{
    // Gives the layout something to bind to; only the list of columns is used.
    LegacyDownload blank;
    return LegacyLayout(blank, format).columns();
}

// Takes the download by value, so that the changes made for the file do not reach the caller's
// copy.
Record legacy_record(LegacyDownload download, const TAG_FILE_CANDIDATE& format)
{
    // A saved download is no longer high-security evidence: it keeps its issuer's signature and nothing more.
    TAG_INFO& tag = download.tag;
    tag.hs_validation = false;
    // Other security levels get "na" in place of a signature, so only high-security tags keep an
    // issuer in the file.
    tag.signed_issuer = tag.tag_security == high_security ? fixed_length(tag.signed_issuer, signature_length) : "na";
    tag.signed_reader = "na";
    // The Forced_Stop column carries this counter, whatever the tag had in `forced_stop`.
    tag.forced_stop = tag.oki_counter_a;
    download.company_name = download.company_name.trimmed();

    // Has to follow the changes above, since the layout takes the values when it is made.
    Record record = LegacyLayout(download, format).record();
    // record_checksum() leaves this column out, so what it held before has no effect on the sum.
    record.set(legacy_checksum_column, std::int64_t{record_checksum(record, format)});
    return record;
}

// Starts from `tag`, so a field without a column keeps what the caller had unless
// clear_absent_fields() empties it.
LegacyDownload legacy_download(const Record& record, const TAG_FILE_CANDIDATE& format, const TAG_INFO& tag)
{
    LegacyDownload download{tag};
    clear_absent_fields(download.tag, format);
    LegacyLayout(download, format).read(record);
    // Needs the type, counts and bytes that the record has just supplied.
    limit_counts(download);
    // For these two types the stored delay is dropped after reading.
    if (download.tag.logger_type == TYPE_VT450_MK1 || download.tag.logger_type == TYPE_VT450_MK2)
        download.tag.delay_start_period = 0;
    return download;
}

int record_checksum(const Record& record, const TAG_FILE_CANDIDATE& format, const ChecksumStyle& style)
{
    std::int64_t sum = 0;
    // Goes by the format's columns and not by the record's own, so an extra column in the file
    // does not count.
    for (const Column& column : legacy_table_columns(format)) {
        if (column.name == legacy_checksum_column)
            continue;
        const QByteArray text = to_windows_1252(checksum_text(record, column, format.file_version, style.decimal_mark));
        // A full log of 16384 two-byte readings is 65536 hex digits and is left out whole in this
        // style.
        if (style.short_count && text.size() > longest_short_count)
            continue;
        // Counted as unsigned: the byte 0xE9 adds 233, where a signed char would take away 23.
        for (const char character : text)
            sum += static_cast<std::uint8_t>(character);
    }
    // Keeps the sum within a signed 16-bit number. A sum of 40000 becomes 7233, but exactly 32767
    // stays as it is, where the remainder alone would give 0.
    return static_cast<int>(sum > checksum_modulus ? sum % checksum_modulus : sum);
}

// Uses the C locale, so month names, and with them the checksum, do not depend on the user's
// language.
QString Format_Date_Invariant(DayNumber date)
{
    return QLocale::c().toString(date_of(date), u"dd MMM yyyy ") + QLocale::c().toString(time_of(date), u"HH:mm:ss");
}

} // namespace zento
