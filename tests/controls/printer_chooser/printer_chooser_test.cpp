/*
 * Drives a ctlVelPrinter through its child combo boxes, as a user would, and checks what it then
 * reports. The chooser asks an in-memory set of printers for names, defaults and supported
 * choices, and keeps using that same object, so a change to the set shows at the next question.
 * The set is therefore declared before the chooser and outlives it. The last case uses the
 * computer's own printers instead.
 */
#include "controls/printer_chooser/printer_chooser.h"
#include "platform/failure.h"

#include <QComboBox>
#include <QMap>

#include <gtest/gtest.h>

namespace zento::printer_chooser {
namespace {

/// Printers that take their own paper and A5, from their own bin.
struct FakePrinters : Printers {
    QMap<QString, PrinterChoice> installed{
        {"Laser", {"Laser", Orientation::Portrait, PageSizes::A4, BIN::automatic}},
        {"Plotter", {"Plotter", Orientation::Landscape, PageSizes::A3, BIN::manual}},
    };

    // "Unreachable" is named but has no defaults, so the chooser must leave it out: three names
    // give two entries in cboDevices.
    QStringList names() const override { return installed.keys() << "Unreachable"; }
    QString default_name() const override { return installed.keys().value(0); }
    std::optional<PrinterChoice> defaults_of(const QString& name) const override
    {
        return installed.contains(name) ? std::optional(installed[name]) : std::nullopt;
    }
    bool supports(const PrinterChoice& choice) const override
    {
        const PrinterChoice own = installed.value(choice.device);
        return (choice.paper == own.paper || choice.paper == PageSizes::A5) && choice.bin == own.bin;
    }
};

QComboBox& list(ctlVelPrinter& chooser, const char* name)
{
    return *chooser.findChild<QComboBox*>(name);
}

TEST(PrinterChooser, FollowsTheSelectedPrinter)
{
    const FakePrinters printers;
    ctlVelPrinter chooser(nullptr, printers);
    EXPECT_EQ(list(chooser, "cboDevices").count(), 2);
    EXPECT_EQ(chooser.SelectedDevice(), "Laser");
    EXPECT_EQ(static_cast<int>(chooser.devicePaperSize()), 9);
    EXPECT_EQ(static_cast<int>(chooser.SelectedBin()), 7);

    list(chooser, "cboDevices").setCurrentText("Plotter");
    EXPECT_EQ(chooser.deviceOrientation(), Orientation::Landscape);
    EXPECT_EQ(chooser.devicePaperSize(), PageSizes::A3);
    EXPECT_EQ(chooser.SelectedBin(), BIN::manual);
}

TEST(PrinterChooser, UndoesWhatThePrinterRefuses)
{
    FakePrinters printers;
    ctlVelPrinter chooser(nullptr, printers);
    list(chooser, "cboPageSize").setCurrentText("A5");
    // A5 is the one foreign paper accepted, so the refused Legal falls back to it and not to the
    // printer's own A4.
    list(chooser, "cboPageSize").setCurrentText("Legal");
    list(chooser, "cboBin").setCurrentText("Tractor");
    EXPECT_EQ(chooser.devicePaperSize(), PageSizes::A5);
    EXPECT_EQ(chooser.SelectedBin(), BIN::automatic);

    bool cancel = false;
    chooser.cboBin_Validate(cancel);
    EXPECT_FALSE(cancel);
    // This leaves automatic selected but no longer supported, which only a fresh question to the
    // printers can reveal.
    printers.installed["Laser"].bin = BIN::upper;
    chooser.cboBin_Validate(cancel);
    EXPECT_TRUE(cancel);
}

TEST(PrinterChooser, ComesToLifeWhenAPrinterIsInstalledLater)
{
    FakePrinters printers;
    const auto later = std::exchange(printers.installed, {});
    ctlVelPrinter chooser(nullptr, printers);
    EXPECT_THROW(chooser.UserControl_InitProperties(), Failure);
    EXPECT_EQ(chooser.devicePaperSize(), PageSizes::none);

    // Scan copes with having no usable printer, where UserControl_InitProperties throws, and the
    // paper and bin lists are full even so.
    chooser.Scan();
    EXPECT_EQ(chooser.SelectedDevice(), "");
    EXPECT_EQ(list(chooser, "cboPageSize").count(), 43);
    EXPECT_EQ(list(chooser, "cboBin").count(), 13);

    printers.installed = later;
    chooser.Scan();
    list(chooser, "cboDevices").setCurrentText("Laser");
    EXPECT_EQ(chooser.devicePaperSize(), PageSizes::A4);
}

TEST(PrinterChooser, WorksOnThisComputerWithOrWithoutPrinters)
{
    ctlVelPrinter chooser;
    chooser.Scan();
    // Only the paper count is checked, since it does not depend on what is installed.
    EXPECT_EQ(list(chooser, "cboPageSize").count(), 43);
}

} // namespace
} // namespace zento::printer_chooser
