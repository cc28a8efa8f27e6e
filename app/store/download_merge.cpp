/*
 * Joins a download just read with the stored one of the same mission, so that samples found in
 * only one of them are kept. `merge_stored_readings` first runs the `require_` checks, each of
 * which raises a `Failure`, and only then changes the fresh record: it sorts the samples of both
 * by time, keeps one for each time, and rebuilds every text with its check. Stored groups are
 * copied as hex without being decoded, which is why the codings must agree.
 * `carry_annotations_over` is a separate step that brings over comments and horizontal lines.
 */
#include "app/store/download_merge.h"

#include "app/core/local_dates.h"
#include "app/core/texts.h"
#include "app/store/data_strings.h"
#include "app/store/logger_columns.h"
#include "platform/failure_numbers.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace zento {
namespace {

const char* const source = "Zento";

constexpr int time_unreadable_text = 1860;
constexpr int other_interval_text = 1861;
constexpr int off_grid_text = 1862;
constexpr int other_reading_text = 1945;
constexpr int other_alarm_text = 1946;

enum class AlarmMark { None, High, Low };

// The comparisons are strict: with `AlarmHi` at 30, a reading of 30 has no mark and 30.5 is high.
// With the alarms off no reading has a mark.
AlarmMark alarm_mark(float value, const Graph_Information& info)
{
    if (!info.AlarmsEnabled)
        return AlarmMark::None;
    return value > info.AlarmHi ? AlarmMark::High : value < info.AlarmLo ? AlarmMark::Low : AlarmMark::None;
}

struct DataColumn {
    QString text;
    QString check;
    int digits;
};

// Times come first, then the shown channels only. A hidden channel is thus neither checked, nor
// counted in `samples_held`, nor merged.
std::vector<DataColumn> data_columns(const Logger& logger, const TAG_FILE_CANDIDATE& format)
{
    std::vector<DataColumn> columns{{times_column, times_check_column, time_digits}};
    for (int channel = 1; channel <= stored_channels(format); ++channel) {
        if (channel <= std::ssize(logger.Graph_Info) && logger.Graph_Info[channel - 1].ShowOnGraph)
            columns.push_back({values_column(format.logger_type, channel),
                               values_check_column(format.logger_type, channel), value_digits});
    }
    return columns;
}

bool same_coding(const ChannelCoding& one, const ChannelCoding& other)
{
    // The leading flag keeps a channel without a scale from equalling one whose scale is all
    // zeros.
    const auto scale = [](const ChannelCoding& coding) {
        return coding.scale ? std::tuple(true, coding.scale->input_type, coding.scale->lin, coding.scale->eng_lo,
                                         coding.scale->eng_hi)
                            : std::tuple(false, 0, 0, 0.0F, 0.0F);
    };
    return one.input_type == other.input_type && one.lin == other.lin && scale(one) == scale(other);
}

// Counts are copied from one download into the other as they are, so the same count must mean the
// same value in both. A channel hidden in both may differ in its coding, since its texts are not
// merged.
void require_same_coding(const Logger& fresh, const Logger& stored, const TAG_FILE_CANDIDATE& format)
{
    const int channels =
        std::min({stored_channels(format), int(fresh.Graph_Info.size()), int(stored.Graph_Info.size())});
    for (int channel = 1; channel <= channels; ++channel) {
        const bool shown = fresh.Graph_Info[channel - 1].ShowOnGraph;
        if (shown != stored.Graph_Info[channel - 1].ShowOnGraph ||
            (shown && !same_coding(channel_coding(fresh, channel), channel_coding(stored, channel))))
            throw Failure(invalid_argument, source,
                          QString("The stored download of this mission records CH%1 otherwise.").arg(channel));
    }
}

// Gives whole seconds since 2000, so that times can be compared for equality and divided by the
// interval without rounding errors. `index` counts samples, not characters: sample 3 starts at
// character 24.
std::int64_t time_at(const QByteArray& times, qsizetype index, DayNumber issued)
{
    bool ok = false;
    const auto count = times.mid(index * time_digits, time_digits).toUInt(&ok, 16);
    if (!ok)
        throw Failure(invalid_argument, source, resource_text(time_unreadable_text));
    return std::llround(seconds_of_time_count(count, issued));
}

// Days as a fraction do not hold most intervals exactly; rounding brings 300 / 86400 of a day back
// to 300. An interval below half a second becomes 0, and `require_same_grid` then checks nothing.
std::int64_t interval_seconds(const Logger& logger)
{
    return std::llround(logger.log_summary().interval_days * seconds_per_day);
}

/// A second mission may be issued under the same serial number and issue time, as after the logger's clock was set
/// back: its readings are then not those of the stored one, however alike.
void require_same_mission(const Logger& fresh, const Logger& stored)
{
    if (!fresh.samples_as(stored) || interval_seconds(fresh) != interval_seconds(stored))
        throw Failure(invalid_argument, source, resource_text(other_interval_text));
}

/// Every reading of one mission lies a whole number of intervals after its first.
void require_same_grid(const std::vector<std::int64_t>& fresh, const std::vector<std::int64_t>& stored,
                       std::int64_t interval)
{
    // With no samples on one side there is nothing to compare, and an interval of 0 would be a
    // division by zero below.
    if (fresh.empty() || stored.empty() || interval <= 0)
        return;
    const std::int64_t origin = stored.front();
    // Example with origin 1000 and interval 300: 1600 and 700 are on the grid, while 1650 leaves
    // 50 and is refused. Times before the origin give a negative remainder or 0, so the test
    // against 0 holds for them too.
    const auto on_grid = [&](std::int64_t time) { return (time - origin) % interval == 0; };
    if (!std::ranges::all_of(fresh, on_grid) || !std::ranges::all_of(stored, on_grid))
        throw Failure(invalid_argument, source, resource_text(off_grid_text));
}

/// The stored texts of one shown channel of a download.
struct StoredChannel {
    int number;
    QByteArray counts;
    QByteArray exact;
    // Points into the logger's own `Graph_Info`, so that logger must outlive this and its vector
    // must not be resized meanwhile.
    const Graph_Information* info;
};

struct ChannelTexts {
    std::vector<StoredChannel> channels;
    bool exact_known = true; ///< else the file keeps only counts, and its exact readings are what they decode to
};

ChannelTexts channel_texts(const Record& record, const Logger& logger, const TAG_FILE_CANDIDATE& format,
                           const ExactTexts& exact, bool exact_known)
{
    ChannelTexts texts{.exact_known = exact_known};
    for (int channel = 1; channel <= std::min<int>(stored_channels(format), std::ssize(logger.Graph_Info)); ++channel) {
        const Graph_Information& info = logger.Graph_Info[channel - 1];
        if (!info.ShowOnGraph)
            continue;
        // A channel without exact readings gets an empty text, which `require_same_readings`
        // treats as too short rather than as an error here.
        const auto found = exact.find(channel);
        texts.channels.push_back({channel, record.bytes(values_column(format.logger_type, channel)),
                                  found == exact.end() ? QByteArray() : found->second, &info});
    }
    return texts;
}

/// A download read again holds, at every time that the stored one holds too, the same readings bit for bit and the
/// same alarm marks; where it does not, it is another mission, as after the logger's clock was moved by a whole
/// interval. The stored readings are compared as exactly as the file keeps them: a file without exact readings keeps
/// only their counts.
void require_same_readings(const ChannelTexts& fresh, const ChannelTexts& stored,
                           const std::vector<std::int64_t>& fresh_times, const std::vector<std::int64_t>& stored_times)
{
    // If a download holds a time twice, `emplace` keeps the first sample, the same one that the
    // merge keeps later.
    std::unordered_map<std::int64_t, qsizetype> stored_at;
    for (std::size_t index = 0; index < stored_times.size(); ++index)
        stored_at.emplace(stored_times[index], qsizetype(index));
    // A text too short to hold the sample counts as different. The lengths are tested first
    // because `sliced` must not reach past the end.
    const auto differs = [](const QByteArray& one, qsizetype at, const QByteArray& other, qsizetype other_at,
                            int digits) {
        return one.size() < (at + 1) * digits || other.size() < (other_at + 1) * digits ||
               QByteArrayView(one).sliced(at * digits, digits) !=
                   QByteArrayView(other).sliced(other_at * digits, digits);
    };
    for (const StoredChannel& channel : fresh.channels) {
        const auto other = std::ranges::find(stored.channels, channel.number, &StoredChannel::number);
        if (other == stored.channels.end())
            continue;
        for (std::size_t index = 0; index < fresh_times.size(); ++index) {
            const auto both = stored_at.find(fresh_times[index]);
            if (both == stored_at.end())
                continue;
            const qsizetype at = qsizetype(index);
            const qsizetype other_at = both->second;
            const QString when = Format_Local_Date(add_seconds(epoch_2000, double(fresh_times[index])), true);
            const QString name = "CH" + QString::number(channel.number);
            if (differs(channel.counts, at, other->counts, other_at, value_digits) ||
                (stored.exact_known && differs(channel.exact, at, other->exact, other_at, exact_digits)))
                throw Failure(invalid_argument, source, resource_text(other_reading_text).arg(when, name));
            // The marks are worked out from exact readings, so without one there is no alarm to
            // compare.
            if (channel.exact.size() < (at + 1) * exact_digits)
                continue;
            const float value = Decode_Exact(QByteArrayView(channel.exact).sliced(at * exact_digits), 1).front();
            // The same reading is held against the limits of both downloads, so changed limits
            // matter only where they change a mark. With `AlarmHi` moved from 30 to 35, shared
            // readings up to 30 pass and one of 32 is refused.
            if (alarm_mark(value, *channel.info) != alarm_mark(value, *other->info))
                throw Failure(invalid_argument, source, resource_text(other_alarm_text).arg(when, name));
        }
    }
}

// `count` must not exceed what the text holds; the caller takes it from `samples_held`.
std::vector<std::int64_t> times_of(const QByteArray& times, qsizetype count, DayNumber issued)
{
    std::vector<std::int64_t> seconds;
    seconds.reserve(std::size_t(count));
    for (qsizetype index = 0; index < count; ++index)
        seconds.push_back(time_at(times, index, issued));
    return seconds;
}

/// How many samples a record holds whole: as many as its count says and every one of its texts has.
qsizetype samples_held(const Record& record, const std::vector<DataColumn>& columns)
{
    // The smallest number wins. With 100 in `Readings`, 800 digits of times and 398 digits of
    // values, the values hold only 99 whole groups, so 99 samples are used. A negative count
    // becomes 0.
    qsizetype held = record.whole("Readings");
    for (const DataColumn& column : columns)
        held = std::min(held, record.bytes(column.text).size() / column.digits);
    return std::max<qsizetype>(held, 0);
}

/// The stored readings are copied as they are, and given a new check: so they must be as they were saved.
void require_intact(const Record& stored, const std::vector<DataColumn>& columns)
{
    for (const DataColumn& column : columns) {
        // A missing text is checked as an empty one, and a text without a stored check passes
        // unexamined.
        const QByteArray text = stored.has_value(column.text) ? stored.bytes(column.text) : QByteArray();
        if (stored.has_value(column.check) &&
            !passes_check(text, static_cast<std::int32_t>(stored.whole(column.check))))
            throw Failure(database_damaged, source,
                          "The stored download of this mission fails the check of " + column.text + '.');
    }
}

// `index` is the sample's place in the texts of its own download, and `is_fresh` tells which
// download that is. Sorting these small entries leaves the texts where they are until `merge`
// copies from them.
struct Sample {
    std::int64_t time;
    bool is_fresh;
    qsizetype index;
};

bool has_text(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// A slot is a set of pointers to members, so a comment can be copied from one slot into another,
// such as from the first to the second.
void copy_slot(Graph_Information& to, const CommentSlot& slot, const Graph_Information& from, const CommentSlot& other)
{
    to.*slot.text = from.*other.text;
    to.*slot.x = from.*other.x;
    to.*slot.y = from.*other.y;
    to.*slot.index = from.*other.index;
    to.*slot.show_position = from.*other.show_position;
    to.*slot.label_position = from.*other.label_position;
}

void copy_slot(Horizontal_Lines& to, const LineSlot& slot, const Horizontal_Lines& from, const LineSlot& other)
{
    to.*slot.value = from.*other.value;
    to.*slot.comment = from.*other.comment;
    to.*slot.colour = from.*other.colour;
    to.*slot.index = from.*other.index;
    to.*slot.shown = from.*other.shown;
    to.*slot.show_value = from.*other.show_value;
}

/// Gives `item` the slots in use of `stored` that it lacks: in the same slot where that is free, otherwise in a
/// free one. False, with `item` unchanged, when they do not fit.
template <typename Item, typename Slot, std::size_t Count>
bool merge_slots(Item& item, const Item& stored, const Slot (&places)[Count], bool (*in_use)(const Item&, const Slot&),
                 bool (*same)(const Item&, const Item&, const Slot&, const Slot&))
{
    // All work is done on a copy, and `item` is replaced only at the end, which is what leaves it
    // unchanged on a false return.
    Item merged = item;
    std::vector<const Slot*> homeless;
    for (const Slot& slot : places) {
        if (!in_use(stored, slot))
            continue;
        // Looks through all slots of `item`, so an entry that both have is recognised even if it
        // sits in different slots.
        const bool known = std::ranges::any_of(
            places, [&](const Slot& own) { return in_use(item, own) && same(item, stored, own, slot); });
        if (known)
            continue;
        // Those whose own slot is taken wait until all others are placed; otherwise one of them
        // could take the slot of a later entry. Example: with the first slot taken in `item` and
        // the second free, a different stored entry in the first slot ends up in the second.
        if (!in_use(merged, slot))
            copy_slot(merged, slot, stored, slot);
        else
            homeless.push_back(&slot);
    }
    for (const Slot* slot : homeless) {
        const auto free = std::ranges::find_if(places, [&](const Slot& place) { return !in_use(merged, place); });
        if (free == std::end(places))
            return false;
        copy_slot(merged, *free, stored, *slot);
    }
    item = merged;
    return true;
}

} // namespace

// Returns how many samples from before the first fresh one were added from the stored download.
// `fresh` and `fresh_exact` receive the result; the stored side is only read.
int merge_stored_readings(Record& fresh, const Logger& fresh_logger, const Record& stored, const Logger& stored_logger,
                          const TAG_FILE_CANDIDATE& format, ExactTexts& fresh_exact, const ExactTexts& stored_exact,
                          bool stored_exact_known)
{
    // The order matters: raw counts can be compared only once interval and coding are known to
    // agree, and times are taken from the stored texts only after those have passed their checks.
    require_same_mission(fresh_logger, stored_logger);
    require_same_coding(fresh_logger, stored_logger, format);
    const std::vector<DataColumn> columns = data_columns(fresh_logger, format);
    require_intact(stored, columns);
    const DayNumber issued = fresh_logger.log_summary().issued;
    const std::vector<std::int64_t> fresh_times =
        times_of(fresh.bytes(times_column), samples_held(fresh, columns), issued);
    const std::vector<std::int64_t> stored_times =
        times_of(stored.bytes(times_column), samples_held(stored, columns), issued);
    require_same_grid(fresh_times, stored_times, interval_seconds(fresh_logger));
    require_same_readings(channel_texts(fresh, fresh_logger, format, fresh_exact, true),
                          channel_texts(stored, stored_logger, format, stored_exact, stored_exact_known), fresh_times,
                          stored_times);

    // A download read before the stored one, as by another program on the folder, is the older of the two: the
    // stored record then tells of the mission as it stands (its last reading, its alarms).
    const bool stored_is_later =
        !fresh_times.empty() && !stored_times.empty() && stored_times.back() > fresh_times.back();

    std::vector<Sample> samples;
    samples.reserve(fresh_times.size() + stored_times.size());
    for (std::size_t index = 0; index < fresh_times.size(); ++index)
        samples.push_back({fresh_times[index], true, qsizetype(index)});
    for (std::size_t index = 0; index < stored_times.size(); ++index)
        samples.push_back({stored_times[index], false, qsizetype(index)});
    // At a time that both hold, the later download's sample comes first and is the one kept.
    std::ranges::stable_sort(samples, [&](const Sample& one, const Sample& other) {
        // Example: if the fresh download ends later, `stored_is_later` is false and at equal times
        // the fresh sample goes first; if the stored one ends later, the stored sample does. Two
        // samples of the same download at one time keep their order.
        return one.time < other.time ||
               (one.time == other.time && one.is_fresh != stored_is_later && other.is_fresh == stored_is_later);
    });
    // `unique` keeps the first of each run of equal times, so it relies on the order just made.
    samples.erase(std::unique(samples.begin(), samples.end(),
                              [](const Sample& one, const Sample& other) { return one.time == other.time; }),
                  samples.end());

    // Every stored sample has a fresh one at its time, or there are none, so the fresh record
    // already holds everything and stays untouched.
    if (std::ranges::all_of(samples, &Sample::is_fresh))
        return 0;

    // Kept because `fresh` may be replaced by the stored record next, while the fresh texts are
    // still needed for the merge.
    const Record original = fresh;
    if (stored_is_later)
        fresh = Record(0, stored.entries());

    const auto merge = [&](const QByteArray& from_fresh, const QByteArray& from_stored, int digits) {
        // The buffer starts uninitialised and each sample fills exactly its own group: 5 samples
        // of 4 digits give 20 characters. This needs every sample to be found, so a text that is
        // too short raises a `Failure`.
        QByteArray merged(qsizetype(samples.size()) * digits, Qt::Uninitialized);
        char* place = merged.data();
        for (const Sample& sample : samples) {
            const QByteArray& text = sample.is_fresh ? from_fresh : from_stored;
            if (text.size() < (sample.index + 1) * digits)
                throw Failure(invalid_argument, source,
                              "The readings of the two downloads of this mission differ in number.");
            std::copy_n(text.constData() + sample.index * digits, digits, place);
            place += digits;
        }
        return merged;
    };
    for (const DataColumn& column : columns) {
        QByteArray merged = merge(original.bytes(column.text), stored.bytes(column.text), column.digits);
        // The check must be taken before the next line moves the text away.
        fresh.set(column.check, std::int64_t{Calc_CRC16(merged)});
        fresh.set(column.text, std::move(merged));
    }
    // `samples_held` does not look at the exact texts, so they may be shorter than the others. A
    // channel with no stored exact text gets an empty one, and the merge fails as soon as it needs
    // a stored sample from it.
    for (auto& [channel, text] : fresh_exact) {
        const auto other = stored_exact.find(channel);
        text = merge(text, other == stored_exact.end() ? QByteArray() : other->second, exact_digits);
    }
    // Must follow the merge, since `samples_held` never reads past this count.
    fresh.set("Readings", std::int64_t(samples.size()));
    const std::int64_t first_fresh = fresh_times.empty() ? 0 : fresh_times.front();
    // Example: stored times 0, 300 and 600 with fresh times 600 and 900 give four samples, and the
    // result is 2. Stored samples that fill a gap after the first fresh one, or follow the last,
    // are kept but not counted.
    return int(std::ranges::count_if(
        samples, [&](const Sample& sample) { return !sample.is_fresh && sample.time < first_fresh; }));
}

void carry_annotations_over(Logger& logger, const Logger& stored)
{
    // Channels and axes are both merged in copies and written back together at the end, so a
    // `Failure` on the last axis leaves the logger without half of the annotations.
    std::vector<Graph_Information> channels = logger.Graph_Info;
    const auto comment_in_use = [](const Graph_Information& info, const CommentSlot& slot) {
        return has_text(info.*slot.text);
    };
    const auto same_comment = [](const Graph_Information& one, const Graph_Information& other, const CommentSlot& slot,
                                 const CommentSlot& other_slot) {
        // The position is part of the comparison: a comment with the same text at another point
        // counts as a second comment and needs a slot of its own.
        return one.*slot.text == other.*other_slot.text && one.*slot.x == other.*other_slot.x &&
               one.*slot.y == other.*other_slot.y;
    };
    for (std::size_t channel = 0; channel < std::min(channels.size(), stored.Graph_Info.size()); ++channel) {
        // The plus sign turns each lambda into a plain function pointer; the template cannot
        // deduce its types from the lambda itself.
        if (!merge_slots(channels[channel], stored.Graph_Info[channel], comment_slots, +comment_in_use, +same_comment))
            throw Failure(
                invalid_argument, source,
                QString("CH%1 would need more than two comments with those of the stored download.").arg(channel + 1));
    }

    std::vector<Horizontal_Lines> axes = logger.HorzLine_Info;
    const auto line_in_use = [](const Horizontal_Lines& lines, const LineSlot& slot) {
        // A line is in use by its value alone, so one without a comment is carried over too.
        return lines.*slot.value != no_line;
    };
    const auto same_line = [](const Horizontal_Lines& one, const Horizontal_Lines& other, const LineSlot& slot,
                              const LineSlot& other_slot) {
        // Colour and display settings are not compared. Where both have the same line, the logger
        // keeps its own settings for it.
        return one.*slot.value == other.*other_slot.value && one.*slot.comment == other.*other_slot.comment;
    };
    for (std::size_t axis = 0; axis < std::min(axes.size(), stored.HorzLine_Info.size()); ++axis) {
        if (!merge_slots(axes[axis], stored.HorzLine_Info[axis], line_slots, +line_in_use, +same_line))
            throw Failure(invalid_argument, source,
                          QString("Y axis %1 would need more than two horizontal lines with those of the stored "
                                  "download.")
                              .arg(axis + 1));
    }
    // Element by element: the graph on show points at these.
    std::ranges::copy(channels, logger.Graph_Info.begin());
    std::ranges::copy(axes, logger.HorzLine_Info.begin());
}

} // namespace zento
