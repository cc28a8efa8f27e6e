/*
 * Shows the owner's text read-only and lets the user edit a manifest that the logger is able to
 * store. fill() loads both from the logger's record and read() puts the trimmed manifest into the
 * issue. In between, each change of the text runs drop_excess(), which removes unsuitable
 * characters first and surplus length second, and its own deletions trigger it again until nothing
 * is left to remove.
 */
#include "app/vt9000/windows/config/manifest_page.h"

#include "app/core/windows/named_widget.h"
#include "app/core/windows/refusal_tip.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/issue_sequence.h"
#include "app/vt9000/windows/config/page_parts.h"
#include "platform/encodings.h"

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
    // Tab moves to the next field instead of entering a tab character.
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
    // A new logger's texts are not loaded; both fields stay as they are.
    if (logger.Log_Params.System_State == vt9000::sNEW)
        return;
    lblOwnerName->setText(logger.OwnerManifestText.trimmed());
    txtUser_Manifest->setPlainText(logger.UserManifestText.trimmed().left(manifest_length));
}

void ManifestPage::read(Vt9000Issue& issue) const
{
    issue.user_manifest = txtUser_Manifest->toPlainText().trimmed();
}

/// Takes back what the logger cannot store, and the end of what was just typed or pasted rather than the end of the
/// text, and says why beside the cursor.
void ManifestPage::drop_excess()
{
    const QString text = txtUser_Manifest->toPlainText();
    // A character is kept if it survives the trip to Windows-1252 and back. The index is signed,
    // so empty text skips the loop.
    for (qsizetype at = text.size() - 1; at >= 0; --at) {
        if (from_windows_1252(to_windows_1252(text.sliced(at, 1))) == text.sliced(at, 1))
            continue;
        QTextCursor cursor(txtUser_Manifest->document());
        cursor.setPosition(static_cast<int>(at));
        cursor.deleteChar(); // comes back here once for each, with the text that is left
        tell(logger_cannot_store_text());
        return;
    }

    const int excess = static_cast<int>(text.size()) - manifest_length;
    if (excess <= 0)
        return;
    QTextCursor cursor = txtUser_Manifest->textCursor();
    // The surplus is cut just before the cursor: with 260 characters and the cursor at 40, those
    // from 35 to 40 go. With fewer than 5 before the cursor, the cut is made at the end.
    if (cursor.position() < excess)
        cursor.movePosition(QTextCursor::End);
    cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    tell(holds_at_most_text(manifest_length));
}

void ManifestPage::tell(const QString& reason) const
{
    // cursorRect() is in viewport coordinates, so the tip is placed relative to the viewport and
    // not the editor.
    show_reason(*txtUser_Manifest->viewport(), reason, txtUser_Manifest->cursorRect().bottomLeft());
}

} // namespace zento::vt9000_config
