#include "app/vt9000/windows/config/manifest_page.h"

#include "app/core/windows/named_widget.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/issue_sequence.h"
#include "app/vt9000/windows/config/page_parts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zento::vt9000_config {
namespace {

constexpr int manifest_length = 255;

} // namespace

ManifestPage::ManifestPage()
    : lblOwnerName(value_label("lblOwnerName")), txtUser_Manifest(named<QPlainTextEdit>("txtUser_Manifest"))
{
    lblOwnerName->setWordWrap(true);
    txtUser_Manifest->setTabChangesFocus(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel(config_text("lblOwnerNameTitle")));
    layout->addWidget(lblOwnerName);
    layout->addWidget(new QLabel(config_text("lblUserManifestTitle")));
    layout->addWidget(txtUser_Manifest, 1);

    connect(txtUser_Manifest, &QPlainTextEdit::textChanged, this, &ManifestPage::drop_excess);
}

void ManifestPage::fill(const VT9000_Class& logger)
{
    if (logger.Log_Params.System_State == vt9000::sNEW)
        return;
    lblOwnerName->setText(logger.OwnerManifestText.trimmed());
    txtUser_Manifest->setPlainText(logger.UserManifestText.trimmed().left(manifest_length));
}

void ManifestPage::read(Vt9000Issue& issue) const
{
    issue.user_manifest = txtUser_Manifest->toPlainText().trimmed();
}

/// Takes back the end of what was just typed or pasted, not the end of the text.
void ManifestPage::drop_excess()
{
    const int excess = static_cast<int>(txtUser_Manifest->toPlainText().size()) - manifest_length;
    if (excess <= 0)
        return;
    QTextCursor cursor = txtUser_Manifest->textCursor();
    if (cursor.position() < excess)
        cursor.movePosition(QTextCursor::End);
    cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace zento::vt9000_config
