/*
 * Shows a mail form for a picture file whose path the caller passes in. Loading first looks for a
 * mail program and then fills in the subject and the message. Pressing send checks the entries,
 * gathers the attachments, hands everything to send_mail under a guard, reports the outcome and
 * offers to close. The picture must stay on disk for as long as the window can send.
 */
#include "app/output/windows/email_window.h"
#include "app/core/windows/refusal_tip.h"

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/wait_cursor.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/output/email_body.h"
#include "app/output/tag_csv.h"
#include "app/output/text_ids.h"
#include "platform/csv.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/mail.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zento {
namespace {

constexpr int longest_subject = 64;

// The logger's text is used only when the graph window is loaded and a logger is on show. In the
// other cases the text comes from the legacy tag of the shown download.
QString body_for_graph_on_show()
{
    const Logger* logger = Is_Form_Loaded("frmNewGraph") ? shown_logger() : nullptr;
    if (!logger)
        return Build_Email_Body(shown_download().legacy_tag().Current_Tag_Info);
    // A failed checksum is passed on only together with data_in_file; without that, the flag is
    // false whatever the checksum said.
    return Build_Email_Body(*logger, shown_download().data_in_file && shown_download().checksum_failed);
}

void add_field(QVBoxLayout& layout, int caption, QWidget* field)
{
    auto* label = new QLabel(resource_text(caption));
    // The buddy lets a mnemonic in the caption move the focus to the field.
    label->setBuddy(field);
    layout.addWidget(label);
    layout.addWidget(field);
}

// The result is always false, so a check can warn, move the focus and fail in a single return
// statement.
bool refuse(const QString& reason, QWidget& field)
{
    show_warning(reason);
    field.setFocus();
    return false;
}

} // namespace

frmEmail::frmEmail(QString picture_path)
    : DialogForm("frmEmail"), txtEmail_Address(new QLineEdit), txtSubject(new QLineEdit),
      txtEmail_Text(new QPlainTextEdit), chkAttach_CSV_Data(new QCheckBox(resource_text(text_id::attach_csv))),
      cmdSend(new QPushButton(QIcon(":/icons/mail.svg"), resource_text(text_id::send))),
      cmdClose(new QPushButton(QIcon(":/icons/cancel.svg"), resource_text(text_id::close_mail))),
      picture_path_(std::move(picture_path))
{
    setWindowTitle(resource_text(text_id::send_email));
    // The limit is in place before on_load() sets the subject, so a longer text from the language
    // file is cut to 64 characters as well.
    txtSubject->setMaxLength(longest_subject);
    explain_refusals(*txtSubject);
    // Tab moves on to the next widget instead of being typed into the message.
    txtEmail_Text->setTabChangesFocus(true);
    txtEmail_Text->setMinimumSize(520, 220);

    auto* fraOptions = new QGroupBox(resource_text(text_id::mail_options));
    (new QVBoxLayout(fraOptions))->addWidget(chkAttach_CSV_Data);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(cmdSend, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdClose, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    add_field(*layout, text_id::address_prompt, txtEmail_Address);
    add_field(*layout, text_id::subject_prompt, txtSubject);
    add_field(*layout, text_id::message_prompt, txtEmail_Text);
    layout->addWidget(fraOptions);
    layout->addWidget(buttons);
    fraOptions->hide();

    connect(cmdSend, &QPushButton::clicked, this, &frmEmail::send);
    connect(cmdClose, &QPushButton::clicked, this, &frmEmail::reject);
}

void frmEmail::on_load()
{
    // Without a mail program the window is unloaded before any field is filled, since nothing
    // could be sent from it.
    if (!mail_program_available()) {
        show_warning(message_text("NO_MAIL_CLIENT"));
        unload();
        return;
    }
    txtSubject->setText(language_text("EMAIL", "SUBJECT"));
    txtEmail_Text->setPlainText(body_for_graph_on_show());
}

bool frmEmail::entries_are_complete()
{
    const QString address = txtEmail_Address->text().trimmed();
    if (address.isEmpty())
        return refuse(language_text("EMAIL", "NO_ADDRESS"), *txtEmail_Address);
    if (txtSubject->text().trimmed().isEmpty())
        return refuse(language_text("EMAIL", "NO_SUBJECT"), *txtSubject);
    // The form of the address is judged last, so an empty address gets its own message, and a
    // malformed one is reported only once there is a subject.
    if (!is_mail_address(address))
        return refuse(resource_text(text_id::unknown_recipient) + "\n\n" + resource_text(text_id::refine_address),
                      *txtEmail_Address);
    return true;
}

QStringList frmEmail::attachments() const
{
    if (!chkAttach_CSV_Data->isChecked())
        return {picture_path_};
    // The table goes into the picture's folder: for Res/email.bmp it is Res/Email.CSV. Although
    // the method is const, calling it with the box checked writes this file.
    const QString csv_path = QFileInfo(picture_path_).path() + "/Email.CSV";
    const LegacyTagDownload& tag = shown_download().legacy_tag();
    write_file(csv_path, csv_file_bytes(tag_csv_text(tag.Current_Tag_Info, tag.Tag_Readings)));
    return {picture_path_, csv_path};
}

void frmEmail::send()
{
    if (!entries_are_complete())
        return;

    // attachments() runs inside the guard, so trouble in writing the CSV file is reported in the
    // same way as trouble in send_mail. The busy cursor ends with the lambda, before the messages
    // below appear.
    const bool handed_over = run_guarded([this] {
        const WaitCursor busy;
        send_mail({txtEmail_Address->text().trimmed(), txtSubject->text().trimmed(), txtEmail_Text->toPlainText(),
                   attachments()},
                  program_folder() + "/TEMP");
    });
    show_information(handed_over ? resource_text(text_id::message_sent) + "\n\n" +
                                       language_text("EMAIL", "FINISH_IN_MAIL_PROGRAM")
                                 : resource_text(text_id::message_not_sent));
    // Asked after success and failure alike; answering no keeps the window and its entries for
    // another try.
    if (ask_yes_no(resource_text(text_id::close_mail_question)))
        accept();
}

} // namespace zento
