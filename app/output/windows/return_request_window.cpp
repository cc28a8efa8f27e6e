/*
 * Collects a customer's details and a chosen logger, and has a PDF return form made from them.
 * Logger nodes in the tree carry the path of their record under record_path_role, and having such
 * a path is what makes a node usable. A click, the Enter key and the button all lead to
 * make_request(), which checks and saves the details, makes the form and opens it. The text boxes
 * start with the details saved by an earlier request.
 */
#include "app/output/windows/return_request_window.h"
#include "app/core/windows/refusal_tip.h"

#include "app/core/locale_info.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/wait_cursor.h"
#include "app/output/countries.h"
#include "app/output/return_pdf.h"
#include "app/output/return_records.h"
#include "platform/desktop.h"
#include "platform/user_settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace zento {
namespace {

constexpr int logger_information_text = 1338;
constexpr int record_path_role = Qt::UserRole;
const QString settings_section = QStringLiteral("RMA");

/// The box is named after the setting that remembers it.
QLineEdit* detail_box(const QString& key, int maximum_length)
{
    // The key is also the object name, under which make_request() saves the text. Renaming the box
    // would cut it off from its stored value.
    auto* box = named<QLineEdit>(key);
    // Set before the text, so a stored value that is too long is cut to fit.
    box->setMaxLength(maximum_length);
    box->setText(user_setting(settings_section, key));
    explain_refusals(*box);
    return box;
}

// Model words that share a name here also share a node in the tree: loggers of VT61 and VT61T both
// appear under WNT-1. Other words stay as they are.
QString display_name(const QString& model_word)
{
    if (model_word == "VT61" || model_word == "VT61T")
        return "WNT-1";
    return model_word == "VT64" || model_word == "VT64TH" ? "WNT-2" : model_word;
}

QString typed(const QLineEdit* box)
{
    return box->text().trimmed();
}

} // namespace

bool IsValidEmail(const QString& text)
{
    const QString behind_first_letter_of_host = text.section(u'@', 1).mid(1);
    return text.count(u'@') == 1 && !text.contains("@.") && !text.contains(".@") && !text.contains(u' ') &&
           behind_first_letter_of_host.contains(u'.') && !behind_first_letter_of_host.contains("..") &&
           !text.endsWith(u'.');
}

frmRMArequest::frmRMArequest()
    : DialogForm("frmRMArequest"), txtContact(detail_box("CUSTOMER", 63)), txtPhone(detail_box("PHONE", 16)),
      txtEmail(detail_box("EMAIL", 48)), txtAddress(detail_box("ADDRESS", 255)), country_(new QComboBox),
      devices_(new QTreeWidget), cmdMakeForm(named<QPushButton>("cmdMakeForm", "Make Form"))
{
    setWindowTitle("Generate RMA Form.");
    setWindowIcon(QIcon(":/icons/pdf.svg"));

    auto* instructions =
        new QLabel("Enter your details and then select the device type and serial number from the tree below. The "
                   "application will automatically generate a PDF document for you to print.");
    instructions->setWordWrap(true);

    auto* details = new QGroupBox("Enter Details");
    auto* fields = new QFormLayout(details);
    fields->addRow("Customer", txtContact);
    fields->addRow("Contact Number (Landline or Mobile)", txtPhone);
    fields->addRow("Email", txtEmail);
    fields->addRow("Address", txtAddress);
    fields->addRow("Country", country_);

    auto* selection = new QGroupBox("Select Device");
    (new QVBoxLayout(selection))->addWidget(devices_);
    devices_->setHeaderHidden(true);

    // Leaving through a button does not count as leaving the e-mail box.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->addButton(cmdMakeForm, QDialogButtonBox::ActionRole);
    for (QPushButton* button : {cmdMakeForm, buttons->button(QDialogButtonBox::Close)}) {
        button->setFocusPolicy(Qt::TabFocus);
        // Otherwise Enter in a text box could press one of these buttons.
        button->setAutoDefault(false);
    }
    // Stays off until a node with a record path becomes current. The handler below switches it,
    // and must be connected before on_load() fills the tree and chooses the first logger.
    cmdMakeForm->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* part : std::initializer_list<QWidget*>{instructions, details, selection, buttons})
        layout->addWidget(part);

    devices_->installEventFilter(this);
    // One click on a serial number makes the form at once. The root and the model nodes have no
    // record path, so make_request() ignores clicks on them.
    connect(devices_, &QTreeWidget::itemClicked, this, &frmRMArequest::make_request);
    connect(devices_, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* node) {
        cmdMakeForm->setEnabled(node && !node->data(0, record_path_role).toString().isEmpty());
    });
    connect(cmdMakeForm, &QPushButton::clicked, this, [this] { make_request(devices_->currentItem()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmRMArequest::on_load()
{
    Fill_RMA_Device_Tree();
    country_->addItems(return_form_countries());
    select_users_country();
}

// Enter in the tree works like a click on the current node. Returning true ends the key press
// here, so neither the tree nor the dialog acts on it; other keys take their usual way.
bool frmRMArequest::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == devices_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            make_request(devices_->currentItem());
            return true;
        }
    }
    return DialogForm::eventFilter(watched, event);
}

void frmRMArequest::Fill_RMA_Device_Tree()
{
    auto* root = new QTreeWidgetItem(devices_, {resource_text(logger_information_text)});
    QHash<QString, QTreeWidgetItem*> models;
    for (const ReturnRecordFile& record : find_return_records()) {
        const QString name = display_name(record.model_word);
        // A model node is created only when its first logger turns up, so no model node is without
        // children.
        if (!models.contains(name)) {
            models.insert(name, new QTreeWidgetItem(root, {name}));
            models[name]->setIcon(0, QIcon(":/icons/folder.svg"));
        }
        auto* logger = new QTreeWidgetItem(models[name], {record.serial_number});
        logger->setIcon(0, QIcon(":/icons/thermometer.svg"));
        logger->setData(0, record_path_role, record.path);
    }
    // Every logger is in sight, and the first is chosen, ready for its form.
    devices_->expandAll();
    // The first child of the root is a model and that model's first child is a logger. With no
    // records there is nothing to choose, and the button stays off.
    if (root->childCount() > 0)
        devices_->setCurrentItem(root->child(0)->child(0));
}

void frmRMArequest::select_users_country()
{
    // This match ignores case but needs the whole name. If the country is not in the list, the
    // index is -1 and United Kingdom is chosen.
    const int index = country_->findText(Get_Locale_English_Country_Name(), Qt::MatchFixedString);
    country_->setCurrentIndex(index >= 0 ? index : country_->findText("United Kingdom"));
}

// Stops at the first entry that fails and puts the focus there, so the user sees one message at a
// time. Lengths are those of the trimmed text: a contact of "Ann" has 3 characters and is refused,
// while "Anna" passes.
bool frmRMArequest::check_details()
{
    const struct {
        QLineEdit* box;
        int least_length;
        const char* complaint;
    } checks[] = {
        {txtContact, 4, "Contact name is to short"},
        {txtEmail, 6, "Email address is to short"},
        {txtPhone, 6, "Phone number is to short"},
        {txtAddress, 10, "Address is to short"},
    };
    for (const auto& [box, least_length, complaint] : checks) {
        if (typed(box).size() < least_length) {
            show_information(complaint);
            box->setFocus();
            return false;
        }
    }
    // Checked here rather than when the box is left, so that no message takes the keys meant for the next box, and
    // what was typed stays to be put right.
    if (!IsValidEmail(typed(txtEmail))) {
        show_warning("Invalid email format");
        txtEmail->setFocus();
        txtEmail->selectAll();
        return false;
    }
    return true;
}

void frmRMArequest::make_request(const QTreeWidgetItem* node)
{
    const QString record = node ? node->data(0, record_path_role).toString() : QString();
    // The node is tested first, so a click on a folder brings up no complaint about the details.
    if (record.isEmpty() || !check_details())
        return;

    // Saved after the checks but before the PDF is made, so the details are kept even if making it
    // fails. The country is not saved; it is chosen from the locale on loading.
    for (const QLineEdit* box : {txtContact, txtAddress, txtEmail, txtPhone})
        set_user_setting(settings_section, box->objectName(), typed(box));

    // The lambda limits the busy cursor to the making of the PDF, so it is gone before a message
    // or the viewer appears.
    const bool made = [&] {
        const WaitCursor busy;
        return Make_RMA_PDF(record, {typed(txtContact), typed(txtAddress), typed(txtEmail), typed(txtPhone),
                                     country_->currentText().trimmed()});
    }();
    // Make_RMA_PDF() tells only whether it worked, so the path of the form is worked out here from
    // that of the record.
    const QString request = file_beside_record(record, "pdf");
    if (!made)
        show_warning("Error creating RMA report");
    else if (!open_file(request))
        show_information(language_text("PDF_PRINTING", "SAVED_AS") + u'\n' + request);
}

} // namespace zento
