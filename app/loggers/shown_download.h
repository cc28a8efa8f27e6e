#pragma once

#include "app/core/logger_types.h"
#include "app/loggers/logger.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

namespace zento {

struct LegacyTagDownload;

inline constexpr int max_channels = 9;

/// The samples of one logger, as downloaded or as read from its tag file.
struct DEVICE_READINGS {
    std::vector<DayNumber> reading_dates;
    /// Channel n is element n - 1; a channel that was not read is empty. Temperatures are in degrees Celsius.
    std::array<std::vector<float>, max_channels> channel_values;
    QString serial_no;
};

/// How the legacy tag on show was analysed, and in which units it is shown.
struct LEGACY_TAG_VIEW {
    int low_alarm_events = 0;
    double low_alarm_readings = 0;
    int high_alarm_events = 0;
    double high_alarm_readings = 0;
    bool calibration_valid = false;
    bool temperature_readings = false; ///< False for current and voltage tags.
    QString process_units;             ///< "mA" or "V"
    float value_scale = 1;             ///< From thousandths of a reading to display units.
    bool electrical_units = false; ///< The user's choice for a process tag: electrical rather than engineering units.
};

/// The download on show, and the one owner of what belongs to it: the logger objects, their readings and the state of
/// that download. The graph windows view it, and the save, the question on closing and the in-place save of comments
/// and lines take it as an argument; nothing looks for a window to get at the data.
///
/// One logger is graphed (the first); several are overlaid. The multi-trace graph draws copies of the readings and
/// leaves them here, so that a save stores them exactly as they came; the overlay takes them over.
///
/// The program has one, `shown_download()`. Its older names, `Device_Collection`, `Device_Readings` and
/// `Graph_Load_Failed`, are references into it. A test may make a download of its own.
class ShownDownload : public QObject {
    Q_OBJECT

public:
    ShownDownload();
    ~ShownDownload() override;
    Q_DISABLE_COPY_MOVE(ShownDownload)

    /// The loggers on hand. The first is the one that is graphed.
    std::vector<std::unique_ptr<Logger>> loggers;

    /// Element k belongs to `loggers[k]`. It is never without an element.
    std::vector<DEVICE_READINGS> readings;

    /// Cleared by whoever shows a graph window, and set by the window when it could not be built.
    bool load_failed = false;

    /// It is held in a tag file, or must not be saved.
    bool data_in_file = false;
    /// While this and `data_in_file` are false, closing a graph asks to save it.
    bool data_saved = false;
    /// A stored download failed its checksum, or lacks a channel that its logger has.
    bool checksum_failed = false;
    /// Comments and horizontal lines may be edited and stored.
    bool annotations_allowed = false;
    /// A fresh legacy download has not been offered a descriptor yet.
    bool ask_log_descriptor = false;
    QString graph_title;
    /// The user gave this download its graph title, which a save of it again therefore keeps.
    bool graph_title_chosen = false;
    /// The tag file that the download came from, or into which it was stored last.
    QString opened_file_path;
    int opened_file_type = TYPE_UNKNOWN;
    int opened_file_version = 0;

    /// The legacy tag on show: its record, readings and bytes. Held apart, so that only what uses the record
    /// includes its header; it is made with the download and never null.
    LegacyTagDownload& legacy_tag() { return *legacy_tag_; }
    const LegacyTagDownload& legacy_tag() const { return *legacy_tag_; }
    /// How the legacy tag on show is viewed.
    LEGACY_TAG_VIEW legacy;

    /// Comments, the graph title or horizontal lines have changed since the download was last stored or opened.
    /// While set, closing the graph asks whether to store them.
    bool annotations_edited = false;

    /// The first logger, or null.
    Logger* logger() const { return loggers.empty() ? nullptr : loggers.front().get(); }

    /// The first logger when it is of this family, or null.
    template <typename Family>
    Family* logger_as() const
    {
        return dynamic_cast<Family*>(logger());
    }

    /// The readings of the first logger.
    const DEVICE_READINGS& samples() const { return readings.front(); }

    /// Appends a logger together with its readings.
    Logger& add(std::unique_ptr<Logger> logger, DEVICE_READINGS samples = {});

    /// Leaves one empty element of readings.
    void clear_readings();

    /// Drops the loggers and their readings.
    void clear();

    /// Before a read: drops whatever download is in memory, a legacy tag's included, and its title, so that the next
    /// one counts as unsaved and is not saved under the title of the one before.
    void forget();

    /// As at start-up: no download, and every flag of one cleared.
    void reset();

    /// The download, or the changes to its comments and lines, are now in its tag file.
    void note_stored();

    /// The user changed a comment, the graph title or a horizontal line.
    void note_annotations_edited();

signals:
    /// After `note_stored()`: the views show that there is nothing left to save.
    void stored();

    /// After `note_annotations_edited()`.
    void annotations_changed();

private:
    std::unique_ptr<LegacyTagDownload> legacy_tag_;
};

/// The download that the program shows.
ShownDownload& shown_download();

} // namespace zento
