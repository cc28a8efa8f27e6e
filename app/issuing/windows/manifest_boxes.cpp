/*
 * Builds the manifest fields from a list of line widths and reads them back in the same order. The
 * width decides the kind of field: below 64 characters a line with a count of the space left, at
 * 64 a plain line, above that a paragraph. Each kind adds a function to texts_ that returns its
 * text, and lines() calls those in turn.
 */
#include "app/issuing/windows/manifest_boxes.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/windows/field_checks.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/page_widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zento {
namespace {

constexpr int full_line = 64;
constexpr int first_title_text = 448;

QLineEdit* line_box(const char* name, int width, const QString& text)
{
    auto* box = named<QLineEdit>(name);
    // Set before the text, so that a longer text is cut: with a width of 20, a text of 25
    // characters keeps its first 20.
    box->setMaxLength(width);
    box->setText(text);
    accept_storable_text(*box);
    select_on_entry(*box);
    return box;
}

} // namespace

ManifestLines::ManifestLines(std::span<const int> widths, const QStringList& lines, FieldChecks& checks)
    : column_(new QVBoxLayout(this))
{
    // Reads the first width, so the list must not be empty.
    setObjectName(widths.front() < full_line ? "fraVT450_Manifest_Text" : "fraVT451_Manifest_Text");
    for (const int width : widths) {
        // The size of texts_ is the index of the line being made, since each pass adds one
        // function. value() gives an empty string where the logger holds fewer lines than there
        // are widths.
        const QString text = lines.value(std::ssize(texts_));
        if (width < full_line) {
            add_short_line(width, text, checks);
            continue;
        }
        column_->addWidget(new QLabel(resource_text(first_title_text + static_cast<int>(texts_.size()))));
        if (width == full_line)
            add_line(width, text);
        else
            add_paragraph(width, text);
    }
    column_->addStretch();
}

QStringList ManifestLines::lines() const
{
    QStringList lines;
    for (const auto& text : texts_)
        lines << text();
    return lines;
}

void ManifestLines::add_short_line(int width, const QString& text, FieldChecks& checks)
{
    // Must be read before the box is added to texts_ below.
    const bool first = texts_.empty();
    auto* title = named<QLabel>("lblManifest_Space");
    QLineEdit* box = line_box("txtManifest_Text", width, text);
    const auto show_space = [=] {
        title->setText(resource_text(first ? issue_text::line_1_has_space_for : issue_text::line_2_has_space_for) +
                       QString::number(width - box->text().size()) + resource_text(issue_text::line_space_end));
    };
    connect(box, &QLineEdit::textChanged, this, show_space);
    // The text was set before the connection was made, so the first count is shown by hand. With a
    // width of 20 and "ABC" in the box it says 17.
    show_space();

    checks.add(*box, [box, first] {
        const bool quoted = box->text().contains('"');
        if (quoted)
            show_warning(resource_text(first ? issue_text::invalid_line_1 : issue_text::invalid_line_2) + "\n" +
                         resource_text(issue_text::no_quotes));
        return !quoted;
    });
    // Text that came from the logger may already hold a quote. Marking the box has it checked even
    // if the user never enters it.
    if (text.contains('"'))
        checks.mark(box);
    column_->addWidget(title);
    column_->addWidget(box);
    texts_.emplace_back([box] { return box->text(); });
}

void ManifestLines::add_line(int width, const QString& text)
{
    QLineEdit* box = line_box("txtVT451_Manifest", width, text);
    column_->addWidget(box);
    texts_.emplace_back([box] { return box->text(); });
}

void ManifestLines::add_paragraph(int width, const QString& text)
{
    auto* box = named<QPlainTextEdit>("txtVT451_Manifest", text);
    box->setTabChangesFocus(true);
    // Room for three lines and 14 pixels more: a line spacing of 16 gives 62.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 14);
    // A plain text edit has no maximum length of its own, so the limit is applied after each
    // change.
    connect(box, &QPlainTextEdit::textChanged, this, [box, width] {
        // What was just typed or pasted ends at the cursor, so that is where the excess goes.
        QTextCursor cursor = box->textCursor();
        const int excess = static_cast<int>(box->toPlainText().size()) - width;
        if (excess <= 0)
            return;
        // With a width of 128 and 130 characters, a cursor at 50 loses characters 48 to 50. A
        // cursor at 1 has too little before it, so the last two go instead.
        if (cursor.position() < excess)
            cursor.movePosition(QTextCursor::End);
        cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
        // Raises textChanged again; that nested call finds no excess and returns.
        cursor.removeSelectedText();
    });
    column_->addWidget(box);
    texts_.emplace_back([box] { return box->toPlainText(); });
}

QWidget* owner_manifest_box(const QString& text)
{
    // An empty owner manifest is shown as not set rather than as a blank field.
    QLineEdit* box = line_box("txtOwner_Manifest", full_line, text.isEmpty() ? not_set_text() : text);
    box->setReadOnly(true);
    return page_of({box, new QLabel(resource_text(issue_caption::read_only_field))});
}

} // namespace zento
