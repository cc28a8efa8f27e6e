#pragma once

#include "controls/printer_chooser/printer_codes.h"

#include <QStringList>

#include <optional>

namespace zento::printer_chooser {

struct PrinterChoice {
    QString device;
    Orientation orientation = Orientation::Portrait;
    PageSizes paper = PageSizes::none;
    BIN bin = BIN::none;
};

/// The printers that the chooser offers.
class Printers {
public:
    virtual ~Printers() = default;

    /// Those that can be printed to.
    virtual QStringList names() const = 0;
    /// Empty when no printer is installed.
    virtual QString default_name() const = 0;
    /// A printer's own settings; nothing when they cannot be read.
    virtual std::optional<PrinterChoice> defaults_of(const QString& name) const = 0;
    virtual bool supports(const PrinterChoice& choice) const = 0;
};

/// The printers installed on this computer.
const Printers& installed_printers();

} // namespace zento::printer_chooser
