/*
 * Builds a small dialog for one line of text, counts down the space left while the user types, and
 * accepts only after a yes to a question that quotes the text. The counter, the question and the
 * caller all go through text(), so they agree on the trimmed text. As reject() does nothing,
 * Escape does not close the dialog.
 */
#include "app/issuing/windows/owner_manifest_window.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/windows/field_checks.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/page_widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zento {

frmOwner_Manifest::frmOwner_Manifest(int length)
    : DialogForm("frmOwner_Manifest"), txtOwner_Manifest(named<QLineEdit>("txtOwner_Manifest"))
{
    setWindowTitle(resource_text(issue_caption::owner_manifest_title));
    // Naming the hints one by one leaves out the close button, in keeping with a reject() that
    // does nothing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    tint_as_note(*this);

    txtOwner_Manifest->setMaxLength(length);
    accept_storable_text(*txtOwner_Manifest);
    txtOwner_Manifest->setMinimumWidth(470);
    auto* lblSpace = named<QLabel>("lblSpace");
    // Counts the trimmed text: with a length of 64, "abc" followed by two spaces shows 61 left,
    // not 59.
    const auto show_space = [this, lblSpace, length] {
        lblSpace->setText(resource_text(issue_text::owner_has_space_for) + QString::number(length - text().size()) +
                          resource_text(issue_text::owner_space_end));
    };
    connect(txtOwner_Manifest, &QLineEdit::textChanged, this, show_space);
    // textChanged reports changes only, so the first count is written here.
    show_space();

    auto* cmdContinue =
        named<QPushButton>("cmdContinue", QIcon(":/icons/ok.svg"), resource_text(issue_caption::continue_issue));
    connect(cmdContinue, &QPushButton::clicked, this, &frmOwner_Manifest::confirm);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(txtOwner_Manifest, 0, 0, 1, 2);
    grid->addWidget(lblSpace, 1, 0);
    grid->addWidget(cmdContinue, 1, 1, Qt::AlignRight);
}

QString frmOwner_Manifest::text() const
{
    return txtOwner_Manifest->text().trimmed();
}

void frmOwner_Manifest::confirm()
{
    // After a no the dialog stays open with the text in place for correction.
    if (ask_yes_no(resource_text(issue_text::confirm_owner_manifest) + "\n" +
                   resource_text(issue_text::owner_manifest_is_final) + "\n\n\"" + text() + "\"\n\n" +
                   resource_text(issue_text::yes_or_correct)))
        accept();
}

} // namespace zento
