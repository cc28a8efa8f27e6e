#pragma once

#include "app/core/families/family_rows.h"
#include "app/core/logger_types.h"
#include "app/loggers/logger.h"
#include "app/loggers/shown_download.h"
#include "platform/device_status.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zento {

/// A mission as the windows collected it, checked whole, before anything is sent. Each family takes its own kind.
struct MissionPlan {
    virtual ~MissionPlan() = default;
};

/// What the read window follows of a read while it runs. A read without a window follows nothing.
struct ReadWatch {
    /// The logger has answered, and its records are being read.
    std::function<void()> reading = [] {};
    std::function<void(int percent)> progress = [](int) {};
    /// What the read does now, in the user's words.
    std::function<void(const QString& step)> step = [](const QString&) {};
    /// Of `total` readings, `current` are in, with an estimate of the days that the rest will take.
    std::function<void(int current, int total, double remaining_days)> download_progress = [](int, int, double) {};
    /// The log's download begins (true) or has ended (false): the progress then speaks of time taken and to come.
    std::function<void(bool)> downloading = [](bool) {};
    /// Before each attempt after the first.
    std::function<void()> retrying = [] {};
    /// Once the logger has told all, before its records become a download.
    std::function<void()> converting = [] {};
};

/// What a family's read learnt beyond the download, which the family's window side tells from. Each family derives its
/// own kind.
struct ReadDetails {
    virtual ~ReadDetails() = default;
    /// Fills in what the download on show keeps of the read beyond its loggers and readings, once they are on show.
    virtual void keep_on_show(ShownDownload&) const {}
};

/// A download as a family's read brought it back: not yet on show.
struct FamilyDownload {
    std::unique_ptr<Logger> logger;
    DEVICE_READINGS readings;
    std::size_t reading_count = 0;
    std::shared_ptr<const ReadDetails> details;
};

/// Drops the download that `shown` holds and puts `download` in its place, with what its details keep on show; the
/// details stay in `download`.
void put_on_show(FamilyDownload& download, ShownDownload& shown);

/// How a family's read ended. No box opened on the way: what there is to tell is in the status and the download.
struct ReadOutcome {
    DeviceStatus status;
    /// False when none of the family's loggers answered: the next family that owns the reader is tried, and the
    /// download on show stays as it was.
    bool found = true;
    /// On success.
    std::optional<FamilyDownload> download;

    static ReadOutcome none_found(DeviceStatus why) { return {std::move(why), false, std::nullopt}; }
    static ReadOutcome failed(DeviceStatus why) { return {std::move(why), true, std::nullopt}; }
    static ReadOutcome read(FamilyDownload download) { return {DeviceStatus::success(), true, std::move(download)}; }
};

/// What the program knows of one family of loggers and how it talks to them. The families are listed once, by the
/// program's start-up, which hands their list to the flows that read and issue.
class LoggerFamily {
public:
    virtual ~LoggerFamily() = default;

    /// The family's facts, from which its id, name, models and layout below are taken.
    const FamilyRow& row() const { return *row_; }
    FamilyId id() const { return row_->id; }
    /// For the log; the user sees the model names.
    const QString& name() const { return name_; }

    /// The stored type codes that the family answers for.
    std::span<const ModelRow> model_names() const { return row_->models; }
    bool owns(int logger_type) const { return row_->owns(logger_type); }
    StoreLayout store_layout() const { return row_->store.layout; }

    /// A driver's code of this family in the user's words.
    virtual QString problem_text(int code) const = 0;

    /// Whether the family's loggers are read from a reader of `reader_type` by the read command. Several families may
    /// own one reader; they are tried in the order in which they are listed.
    virtual bool owns_reader(int reader_type) const = 0;

    /// Lets go of the port of a reader that the family owns, once the reader has been switched off.
    virtual void release_reader() const {}

    /// Looks for the logger: `serial` picks one of the loggers on a USB hub; the tags are the one on the reader.
    virtual DeviceStatus identify(const QString& serial) const = 0;
    /// Downloads it, with `watch` following the read. The caller puts the download on show and tells what it warns of.
    virtual ReadOutcome read(const QString& serial, const ReadWatch& watch) const = 0;
    /// Programs a mission into it and starts it. A plan of another family is refused unsent.
    virtual DeviceStatus issue(const MissionPlan& plan) const = 0;

protected:
    explicit LoggerFamily(const FamilyRow& row) : row_(&row), name_(row.name) {}

private:
    const FamilyRow* row_;
    QString name_;
};

/// The families, each once.
class LoggerFamilies {
public:
    explicit LoggerFamilies(std::vector<const LoggerFamily*> families) : families_(std::move(families)) {}

    std::span<const LoggerFamily* const> all() const { return families_; }
    /// Nothing for a code that no family owns.
    const LoggerFamily* of_type(int logger_type) const;
    const LoggerFamily& of(FamilyId id) const;
    /// The families that own a reader of `reader_type`, in their order.
    std::vector<const LoggerFamily*> of_reader(int reader_type) const;

private:
    std::vector<const LoggerFamily*> families_;
};

/// The program's start-up installs its families once; the flows that read and issue take them from here. Before that,
/// the list is empty.
void install_logger_families(const LoggerFamilies& families);
const LoggerFamilies& installed_logger_families();

} // namespace zento
