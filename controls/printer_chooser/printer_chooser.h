#pragma once

#include "controls/printer_chooser/printers.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QRadioButton;

namespace zento::printer_chooser {

/// Lets the user choose a printer, a paper size, a bin and an orientation. Every choice is tried at once, and one
/// that the printer refuses is undone, so the four results are always values that it accepts.
class ctlVelPrinter : public QWidget {
    Q_OBJECT

public:
    /// Starts on the default printer; stays empty until Scan() when there is none.
    explicit ctlVelPrinter(QWidget* parent = nullptr, const Printers& printers = installed_printers());

    /// Shows the default printer with its settings. Throws Failure when there is none.
    void UserControl_InitProperties();
    /// Rebuilds the three lists.
    void Scan();

    QString SelectedDevice() const;
    BIN SelectedBin() const;
    Orientation deviceOrientation() const;
    PageSizes devicePaperSize() const;

    /// A blank text restores the default.
    void BinTitleCaption(const QString& text);
    void DeviceTitleCaption(const QString& text);
    void PaperSizeTitleCaption(const QString& text);
    void PortraitCaption(const QString& text);
    void LandScapeCaption(const QString& text);
    void SupportedErrorMessage(const QString& text);
    /// What a host may tell the user when a validation is cancelled.
    QString UnsupportedMessage() const { return unsupported_message_; }

    /// Takes over the settings of the selected printer.
    void cboDevices_Click();
    /// Try what is selected. `Cancel` is set when the printer refuses it.
    void cboPageSize_Validate(bool& Cancel);
    void cboBin_Validate(bool& Cancel);

private:
    void build_layout();
    void fill_lists();
    void show_current();
    bool apply_selection();

    const Printers& printers_;
    PrinterChoice current_;
    bool Matching = false; ///< The control is selecting entries itself, which must apply nothing.
    QString unsupported_message_;

    QLabel* lblDeviceTitle;
    QLabel* lblPaperSizeTitle;
    QLabel* lblBinTitle;
    QComboBox* cboDevices;
    QComboBox* cboPageSize;
    QComboBox* cboBin;
    QRadioButton* optPortrait;
    QRadioButton* optLandscape;
};

} // namespace zento::printer_chooser
