/*
 * Answers the chooser's questions about printers through Qt's printer classes. Each call looks the
 * printer up by name and asks Qt again, so nothing is cached between calls. Settings come back in
 * the chooser's own paper and bin codes, and a choice is supported only when its printer exists
 * and has both the paper and the bin.
 */
#include "controls/printer_chooser/printers.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace zento::printer_chooser {
namespace {

// QPrinter::PaperSource counts the bins in the order of our list.
BIN bin_of(int paper_source)
{
    // A source past the end of the list becomes bother. So does a negative one, because the cast
    // to std::size_t turns it into a huge index.
    const auto entries = bin_entries();
    const auto index = static_cast<std::size_t>(paper_source);
    return index < entries.size() ? entries[index].code : BIN::bother;
}

bool has_paper(const QPrinterInfo& info, PageSizes paper)
{
    // Custom paper is a capability of the printer, so it is asked for separately from the listed
    // sizes.
    if (paper == PageSizes::user)
        return info.supportsCustomPageSizes();
    return std::ranges::any_of(info.supportedPageSizes(),
                               [paper](const QPageSize& size) { return size.windowsId() == static_cast<int>(paper); });
}

bool has_bin(const QPrinterInfo& info, BIN bin)
{
    const QPrinter printer(info);
    const QVariantList sources = printer.printEngine()->property(QPrintEngine::PPK_PaperSources).toList();
    // The printer's current source counts even when the engine reports no sources and the list is
    // empty.
    return bin == bin_of(printer.paperSource()) ||
           std::ranges::any_of(sources, [bin](const QVariant& source) { return bin_of(source.toInt()) == bin; });
}

class InstalledPrinters : public Printers {
public:
    QStringList names() const override { return QPrinterInfo::availablePrinterNames(); }

    QString default_name() const override
    {
        const QString name = QPrinterInfo::defaultPrinterName();
        // With no default set, the first available printer stands in; value(0) gives an empty
        // string when there is none.
        return name.isEmpty() ? names().value(0) : name;
    }

    std::optional<PrinterChoice> defaults_of(const QString& name) const override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return std::nullopt;
        const QPrinter printer(info);
        const bool portrait = printer.pageLayout().orientation() == QPageLayout::Portrait;
        return PrinterChoice{name, portrait ? Orientation::Portrait : Orientation::Landscape,
                             static_cast<PageSizes>(info.defaultPageSize().windowsId()), bin_of(printer.paperSource())};
    }

    bool supports(const PrinterChoice& choice) const override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(choice.device);
        return !info.isNull() && has_paper(info, choice.paper) && has_bin(info, choice.bin);
    }
};

} // namespace

const Printers& installed_printers()
{
    static const InstalledPrinters printers;
    return printers;
}

} // namespace zento::printer_chooser
