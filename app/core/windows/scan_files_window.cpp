#include "app/core/windows/scan_files_window.h"

#include "app/core/texts.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zento {
namespace {

constexpr int text_width = 380;

} // namespace

frmScan_Files::frmScan_Files()
    : ChildForm("frmScan_Files", Frame::Progress), lblFiles(new QLabel), lblFileName(new QLabel)
{
    setWindowTitle(language_text("SEARCHING_FOR_FILES", "lblSearching"));
    lblFileName->setTextFormat(Qt::PlainText);
    lblFileName->setFixedWidth(text_width);

    auto* activity = new QProgressBar;
    activity->setRange(0, 0);
    activity->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFiles);
    layout->addWidget(lblFileName);
    layout->addWidget(activity);
}

void frmScan_Files::set_count_text(const QString& text)
{
    lblFiles->setText(text);
}

void frmScan_Files::set_file_name(const QString& name)
{
    // Wrapping would make the window jump from file to file.
    lblFileName->setText(fontMetrics().elidedText(name, Qt::ElideMiddle, text_width));
}

} // namespace zento
