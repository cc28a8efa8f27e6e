/*
 * Shows a table of COM ports and USB devices and lets the user scan again. The constructor builds
 * the widgets and ends with fill(), which the refresh button calls again; each call empties the
 * table and rebuilds it from the two platform queries. A label under the table appears when both
 * queries find nothing.
 */
#include "app/shell/windows/port_list_window.h"

#include "app/core/texts.h"
#include "app/output/text_ids.h"
#include "platform/ports.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zento {
namespace {

QString text(const char* key)
{
    return language_text("PORT_LIST", key);
}

} // namespace

frmPortList::frmPortList() : DialogForm("frmPortList"), list_(new QTreeWidget), none_found_(new QLabel(text("NONE")))
{
    setWindowTitle(language_text("MAIN_FORM_TOOLBAR", "DEVICE_MANAGER"));
    resize(560, 320);
    list_->setHeaderLabels({text("PORT"), text("DEVICE"), text("DESCRIPTION")});
    list_->setRootIsDecorated(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns follow their contents but stay at least 140 wide; three of them at that width take
    // 420 of the window's 560.
    list_->header()->setMinimumSectionSize(140);

    auto* buttons = new QDialogButtonBox;
    // ActionRole emits neither accepted nor rejected, so a refresh leaves the window open.
    QPushButton* refresh = buttons->addButton(text("REFRESH"), QDialogButtonBox::ActionRole);
    refresh->setIcon(QIcon(":/icons/refresh.svg"));
    buttons->addButton(resource_text(text_id::close), QDialogButtonBox::RejectRole)->setDefault(true);
    connect(refresh, &QPushButton::clicked, this, &frmPortList::fill);
    connect(buttons, &QDialogButtonBox::rejected, this, &Form::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(none_found_);
    layout->addWidget(buttons);
    // This comes last because fill() may show none_found_: the layout has given the label a parent
    // by now, and without one it would open as a window of its own.
    fill();
}

void frmPortList::fill()
{
    const auto add_row = [this](const char* icon, const QStringList& cells) {
        (new QTreeWidgetItem(list_, cells))->setIcon(0, QIcon(icon));
    };
    list_->clear();
    for (const ComPort& port : available_com_ports())
        add_row(":/icons/port_open.svg",
                {QString("COM%1").arg(port.number), port.device, port.is_usb_adapter ? "USB" : "RS232"});
    for (const UsbDevice& usb : available_usb_devices())
        add_row(":/icons/usb.svg", {"USB " + usb.serial_number, usb.device, usb.description});
    none_found_->setVisible(list_->topLevelItemCount() == 0);
}

} // namespace zento
