#pragma once

#include "app/core/logger_types.h"
#include "platform/device_status.h"

#include <QString>

#include <span>
#include <utility>
#include <vector>

namespace zento {

/// How the store keeps a download: the three families with tag files of their own, and the older record files.
enum class StoreLayout { Vt9000, Mk3, OneWire, LegacyRecord };

/// The layout in which the store keeps a download of `logger_type`; an unknown code is kept as a 1-Wire logger's.
StoreLayout store_layout_of(int logger_type);

/// A mission as the windows collected it, checked whole, before anything is sent. Each family takes its own kind.
struct MissionPlan {
    virtual ~MissionPlan() = default;
};

/// What the program knows of one family of loggers and how it talks to them. The families are listed once, by the
/// program's start-up, which hands their list to the flows that read and issue.
class LoggerFamily {
public:
    virtual ~LoggerFamily() = default;

    virtual FamilyId id() const = 0;
    /// For the log; the user sees the model names.
    virtual QString name() const = 0;

    /// The stored type codes that the family answers for.
    std::span<const ModelName> model_names() const { return zento::model_names(id()); }
    bool owns(int logger_type) const { return family_of_code(logger_type) == id(); }
    StoreLayout store_layout() const;

    /// A driver's code of this family in the user's words.
    virtual QString problem_text(int code) const = 0;

    /// Looks for the logger: `serial` picks one of the loggers on a USB hub; the tags are the one on the reader.
    virtual DeviceStatus identify(const QString& serial) const = 0;
    /// Downloads it, which then is the download on show.
    virtual DeviceStatus read(const QString& serial) const = 0;
    /// Programs a mission into it and starts it. A plan of another family is refused unsent.
    virtual DeviceStatus issue(const MissionPlan& plan) const = 0;
};

/// The families, each once.
class LoggerFamilies {
public:
    explicit LoggerFamilies(std::vector<const LoggerFamily*> families) : families_(std::move(families)) {}

    std::span<const LoggerFamily* const> all() const { return families_; }
    /// Nothing for a code that no family owns.
    const LoggerFamily* of_type(int logger_type) const;
    const LoggerFamily& of(FamilyId id) const;

private:
    std::vector<const LoggerFamily*> families_;
};

} // namespace zento
