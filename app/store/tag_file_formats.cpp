/*
 * Keeps the table of tag file formats and derives from it the file names, the passwords and the
 * choice of format for a logger. A pair of type and version identifies a format, and the flagged
 * entries are the ones that multi-channel loggers are saved in. To open a file,
 * recognise_tag_file() has it screened for the format that fits and then opens it with that
 * format's password. Legacy types mostly share formats in pairs, so they are mapped to the type
 * that names the format first.
 */
#include "app/store/tag_file_formats.h"

#include "app/core/families/family_rows.h"
#include "app/core/logger_types.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/logger.h"
#include "app/loggers/logger_family.h"
#include "app/loggers/safe_file_name.h"
#include "app/store/tag_file_screen.h"
#include "platform/secrets.h"

#include <QFileInfo>

#include <algorithm>

namespace zento {
namespace {

// The version that legacy_format() gives every legacy tag, and the only one for which
// name_suggests() accepts the name of a paired type.
constexpr int legacy_version = 2;
const QString legacy_mark = QStringLiteral("_V2_");

// clang-format off
constexpr TAG_FILE_CANDIDATE formats[] = {
    // The legacy tags.
    {2, 2}, {3, 2}, {6, 2}, {7, 2}, {9, 2}, {2, 1}, {3, 1}, {6, 1}, {7, 1}, {9, 1}, {14, 2}, {16, 2},
    // Earlier formats of the multi-channel loggers.
    {18, 1}, {19, 1}, {11, 1}, {11, 2}, {11, 3}, {12, 1}, {12, 2}, {12, 3}, {13, 1}, {13, 2}, {13, 3}, {20, 2},
    {21, 2}, {20, 4}, {21, 4}, {19, 2}, {11, 4}, {12, 4}, {13, 4}, {18, 2}, {22, 4}, {19, 5}, {11, 5}, {12, 5},
    {13, 5}, {22, 5}, {19, 6},
    // The ones that they are saved in.
    {19, 7, true}, {11, 6, true}, {18, 3, true}, {12, 6, true}, {13, 6, true}, {22, 6, true}, {21, 5, true},
    {20, 5, true}, {23, 6, true},
};
// clang-format on

/// The two types of each legacy format; the first one names it.
constexpr std::pair<int, int> legacy_pairs[] = {
    {TYPE_VT450_MK2, TYPE_VT450_MK1}, {TYPE_VT451_V1, TYPE_VT451_V2}, {TYPE_VT411, TYPE_VT410},
    {TYPE_VT430_V1, TYPE_VT430_V2},   {TYPE_VT410I, TYPE_VT411I},     {TYPE_VT410_V01, TYPE_VT411_V01},
    {TYPE_VT410_V10, TYPE_VT411_V10},
};

QString version_prefix(int version)
{
    return 'V' + QString::number(version) + '_';
}

QString designation(int logger_type)
{
    return Get_Branded_Model_Name(Get_Model_Name(logger_type));
}

QString file_name(const Logger& logger, const QString& before_serial)
{
    // The version comes from the current format: type 11 is saved in version 6, so its file names
    // start with "V6_". A type without such a format gets version 0.
    const int version = current_format(logger.logger_type).value_or(TAG_FILE_CANDIDATE{}).file_version;
    return safe_file_name(version_prefix(version) + Get_Branded_Model_Name(logger.TypeString) + '_' + before_serial +
                          logger.Serial_No + ".SDB");
}

} // namespace

bool name_suggests(const QString& name, const TAG_FILE_CANDIDATE& format)
{
    // Anywhere in the name, since an archived copy has something in front of it.
    const auto holds = [&](const QString& text) { return name.contains(text, Qt::CaseInsensitive); };
    // A format whose type heads a pair is decided here and does not reach the test below. Either
    // model's designation will do, since both types share the format; the first version of such a
    // format is never suggested by a name.
    for (const auto& [type, twin] : legacy_pairs) {
        if (type == format.logger_type) {
            return format.file_version == legacy_version && holds(legacy_mark) &&
                   (holds(designation(type)) || holds(designation(twin)));
        }
    }
    const QString prefix = version_prefix(format.file_version);
    const char* family_designation = store_row(format.logger_type).file_designation;
    // Version and designation must stand side by side, so a version mark elsewhere in the name is
    // not enough. A designation for the whole family, where the row has one, takes the place of
    // the model's.
    return holds(prefix) &&
           holds(prefix + (family_designation ? QString(family_designation) : designation(format.logger_type)));
}

QString TAG_FILE_CANDIDATE::password() const
{
    // Type 19 in version 7 asks for the key "TYPE_19_V7". The keys are looked up by this pattern,
    // so it must stay in step with their names.
    const QString name = QString("TYPE_%1_V%2").arg(logger_type).arg(file_version);
    return built_in_key("TAG_FILES", name);
}

bool is_current_family(int logger_type)
{
    return current_format(logger_type).has_value();
}

std::vector<TAG_FILE_CANDIDATE> tag_file_formats(const std::function<bool(const TAG_FILE_CANDIDATE&)>& wanted)
{
    std::vector<TAG_FILE_CANDIDATE> chosen;
    // An empty function lets every format through, and the order of the table is kept.
    std::ranges::copy_if(formats, std::back_inserter(chosen),
                         [&](const TAG_FILE_CANDIDATE& format) { return !wanted || wanted(format); });
    return chosen;
}

std::optional<TAG_FILE_CANDIDATE> current_format(int logger_type)
{
    for (const TAG_FILE_CANDIDATE& format : formats) {
        // No type has more than one flagged entry in the table, so the first match is the only
        // one. When a type moves to a new version the flag must move with it, as a second flagged
        // entry further down would never be found.
        if (format.holds_horizontal_lines && format.logger_type == logger_type)
            return format;
    }
    return std::nullopt;
}

TAG_FILE_CANDIDATE legacy_format(int logger_type)
{
    // These types each have a format of their own and keep their number. The test relies on their
    // constants forming one unbroken range.
    if (logger_type >= TYPE_VT61T && logger_type <= TYPE_VT63T)
        return {logger_type, legacy_version};
    for (const auto& [type, twin] : legacy_pairs) {
        // Either type of a pair leads to the first one: TYPE_VT410 gives the format of TYPE_VT411.
        // A type found nowhere falls through to TYPE_VT450_MK2.
        if (logger_type == type || logger_type == twin)
            return {type, legacy_version};
    }
    return {TYPE_VT450_MK2, legacy_version};
}

QString tag_file_name(const Logger& logger)
{
    // The family's mark before the serial number is all that sets this name apart from that of
    // staging_file_name().
    return file_name(logger, store_row(logger.logger_type).file_mark);
}

QString staging_file_name(const Logger& logger)
{
    return file_name(logger, {});
}

QString legacy_file_name(const TAG_INFO& tag)
{
    // The security level goes into the model name, so tags of one type can get different names.
    // Here the version mark follows the model, whereas file_name() puts the version in front.
    const QString model = Get_Model_Name(tag.logger_type, tag.tag_security == high_security);
    return safe_file_name(Get_Branded_Model_Name(model) + legacy_mark + tag.manufacturer_serial_no.trimmed() + ".SDB");
}

std::optional<RecognisedFile> recognise_tag_file(const DatabaseFile& file,
                                                 const std::vector<TAG_FILE_CANDIDATE>& candidates,
                                                 DatabaseChecker* checker)
{
    const std::optional<TAG_FILE_CANDIDATE> format =
        screen_tag_file(file, candidates, checker ? *checker : DatabaseChecker::shared());
    if (!format)
        return std::nullopt;
    // Screening only names the format; the password is tried again here on the same `file`, and if
    // it does not open the database the result is nothing, not a failure.
    if (std::optional<Database> database = Database::try_password(file, format->password()))
        return RecognisedFile{*format, std::move(*database)};
    return std::nullopt;
}

std::optional<RecognisedFile> recognise_tag_file(const QString& path, const std::vector<TAG_FILE_CANDIDATE>& candidates,
                                                 DatabaseChecker* checker)
{
    return recognise_tag_file(DatabaseFile(path), candidates, checker);
}

int verify_tag_file(const Database& database)
{
    // These tables may be absent, so each is verified only if it is there. The logger table is
    // verified unconditionally and last, because its row count is the result.
    for (const QString& table : {comment_table, line_table, exact_table, check_table}) {
        if (database.has_table(table))
            database.verify(table);
    }
    return database.verify(logger_table);
}

} // namespace zento
