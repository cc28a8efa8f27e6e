#include "controls/printer_chooser/printer_chooser.h"

#include "platform/failure.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace zento::printer_chooser {
namespace {

constexpr int printer_error = 482;
constexpr QSize icon_size(32, 32);

QString or_default(const QString& text, const char* fallback)
{
    return text.trimmed().isEmpty() ? QString(fallback) : text.trimmed();
}

QIcon sheet_icon(QSize sheet)
{
    QPixmap picture(icon_size);
    picture.fill(Qt::transparent);
    QRect outline({}, sheet);
    outline.moveCenter(picture.rect().center());

    QPainter painter(&picture);
    painter.setBrush(Qt::white);
    painter.drawRect(outline);
    painter.drawText(outline, Qt::AlignCenter, "A");
    painter.end();
    return picture;
}

template <typename Code>
void fill(QComboBox& list, std::span<const ListEntry<Code>> entries)
{
    for (const auto& entry : entries)
        list.addItem(entry.text, static_cast<int>(entry.code));
}

void select_or_last(QComboBox& list, int index)
{
    list.setCurrentIndex(index < 0 ? list.count() - 1 : index);
}

} // namespace

ctlVelPrinter::ctlVelPrinter(QWidget* parent, const Printers& printers)
    : QWidget(parent), printers_(printers), lblDeviceTitle(new QLabel("Device Name")),
      lblPaperSizeTitle(new QLabel("Paper Size")), lblBinTitle(new QLabel("Paper Source")), cboDevices(new QComboBox),
      cboPageSize(new QComboBox), cboBin(new QComboBox), optPortrait(new QRadioButton(" Portrait ")),
      optLandscape(new QRadioButton(" Landscape"))
{
    build_layout();
    SupportedErrorMessage({});

    connect(cboDevices, &QComboBox::currentIndexChanged, this, &ctlVelPrinter::cboDevices_Click);
    connect(cboPageSize, &QComboBox::currentIndexChanged, this, &ctlVelPrinter::apply_selection);
    connect(cboBin, &QComboBox::currentIndexChanged, this, &ctlVelPrinter::apply_selection);
    connect(optPortrait, &QRadioButton::clicked, this, &ctlVelPrinter::apply_selection);
    connect(optLandscape, &QRadioButton::clicked, this, &ctlVelPrinter::apply_selection);

    if (printers_.defaults_of(printers_.default_name()))
        UserControl_InitProperties();
}

void ctlVelPrinter::build_layout()
{
    cboDevices->setObjectName("cboDevices");
    cboPageSize->setObjectName("cboPageSize");
    cboBin->setObjectName("cboBin");
    optPortrait->setIcon(sheet_icon({20, 28}));
    optLandscape->setIcon(sheet_icon({28, 20}));

    auto* orientations = new QHBoxLayout;
    for (QRadioButton* option : {optPortrait, optLandscape}) {
        option->setIconSize(icon_size);
        orientations->addWidget(option);
    }

    auto* form = new QFormLayout(this);
    form->addRow(lblDeviceTitle, cboDevices);
    form->addRow(lblPaperSizeTitle, cboPageSize);
    form->addRow(lblBinTitle, cboBin);
    form->addRow(QString(), orientations);
}

void ctlVelPrinter::UserControl_InitProperties()
{
    SupportedErrorMessage({});
    const std::optional<PrinterChoice> defaults = printers_.defaults_of(printers_.default_name());
    if (!defaults)
        throw Failure(printer_error, "Printer Control Init", "No printer is installed");
    current_ = *defaults;
    Scan();
}

void ctlVelPrinter::Scan()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore_cursor = qScopeGuard(&QGuiApplication::restoreOverrideCursor);

    fill_lists();
    if (SelectedDevice() == current_.device.trimmed())
        show_current();
    else
        cboDevices_Click();
}

void ctlVelPrinter::fill_lists()
{
    const QScopedValueRollback matching(Matching, true);
    const auto lists = {cboDevices, cboPageSize, cboBin};

    // Asking a print server can take seconds.
    for (QComboBox* list : lists) {
        list->clear();
        list->addItem("Loading........");
        list->repaint();
    }
    QStringList names = printers_.names();
    names.removeIf([this](const QString& name) { return !printers_.defaults_of(name); });

    for (QComboBox* list : lists)
        list->clear();
    cboDevices->addItems(names);
    select_or_last(*cboDevices, cboDevices->findText(current_.device));
    fill(*cboPageSize, paper_entries());
    fill(*cboBin, bin_entries());
}

void ctlVelPrinter::cboDevices_Click()
{
    if (Matching)
        return;
    if (const auto defaults = printers_.defaults_of(cboDevices->currentText())) {
        current_ = *defaults;
        show_current();
    }
}

void ctlVelPrinter::show_current()
{
    const QScopedValueRollback matching(Matching, true);
    (current_.orientation == Orientation::Portrait ? optPortrait : optLandscape)->setChecked(true);
    select_or_last(*cboPageSize, cboPageSize->findData(static_cast<int>(current_.paper)));
    select_or_last(*cboBin, cboBin->findData(static_cast<int>(current_.bin)));
}

bool ctlVelPrinter::apply_selection()
{
    if (Matching)
        return true;

    const PrinterChoice choice{cboDevices->currentText(), deviceOrientation(), devicePaperSize(), SelectedBin()};
    if (!printers_.supports(choice)) {
        show_current();
        return false;
    }
    current_ = choice;
    return true;
}

void ctlVelPrinter::cboPageSize_Validate(bool& Cancel)
{
    if (!apply_selection())
        Cancel = true;
}

void ctlVelPrinter::cboBin_Validate(bool& Cancel)
{
    cboPageSize_Validate(Cancel);
}

QString ctlVelPrinter::SelectedDevice() const
{
    return cboDevices->currentText().trimmed();
}

BIN ctlVelPrinter::SelectedBin() const
{
    return static_cast<BIN>(cboBin->currentData().toInt());
}

Orientation ctlVelPrinter::deviceOrientation() const
{
    return optPortrait->isChecked() ? Orientation::Portrait : Orientation::Landscape;
}

PageSizes ctlVelPrinter::devicePaperSize() const
{
    return static_cast<PageSizes>(cboPageSize->currentData().toInt());
}

void ctlVelPrinter::BinTitleCaption(const QString& text)
{
    lblBinTitle->setText(or_default(text, "Paper Source"));
}

void ctlVelPrinter::DeviceTitleCaption(const QString& text)
{
    lblDeviceTitle->setText(or_default(text, "Printer"));
}

void ctlVelPrinter::PaperSizeTitleCaption(const QString& text)
{
    lblPaperSizeTitle->setText(or_default(text, "Paper Size"));
}

void ctlVelPrinter::PortraitCaption(const QString& text)
{
    optPortrait->setText(or_default(text, "Portrait"));
}

void ctlVelPrinter::LandScapeCaption(const QString& text)
{
    optLandscape->setText(or_default(text, "Landscape"));
}

void ctlVelPrinter::SupportedErrorMessage(const QString& text)
{
    unsupported_message_ = or_default(text, "Unsupported printer property");
}

} // namespace zento::printer_chooser
