/*
 * Builds a small modal form with a format list and two pixel boxes, starting from the size the
 * caller proposes. The caller reads the choice back through format() and pixels(), which look
 * straight at the widgets and so need the dialog object to be alive. Nothing is drawn or written
 * here.
 */
#include "app/output/windows/custom_export_window.h"

#include "app/core/common_texts.h"
#include "app/core/texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace zento {
namespace {

constexpr int fewest_pixels = 200;
constexpr int most_pixels = 8000;
/// Makes the window wide enough for its title.
constexpr int field_width = 280;

QString caption(const char* key)
{
    return language_text("CUSTOM_EXPORT", key);
}

// The range must be set before the value, because a new spin box allows only 0 to 99 and would cut
// a larger value down. A proposal outside the range moves to its nearer end: 150 becomes 200, and
// 9000 becomes 8000.
QSpinBox* pixel_box(int pixels)
{
    auto* box = new QSpinBox;
    box->setRange(fewest_pixels, most_pixels);
    box->setSingleStep(100);
    box->setSuffix(" px");
    box->setValue(pixels);
    return box;
}

} // namespace

frmCustom_Export::frmCustom_Export(QSize proposed)
    : DialogForm("frmCustom_Export"), cmbFormat(new QComboBox), spnWidth(pixel_box(proposed.width())),
      spnHeight(pixel_box(proposed.height()))
{
    setWindowTitle(caption("TITLE"));
    cmbFormat->addItems(
        {caption("FORMAT_JPEG"), caption("FORMAT_BITMAP"), caption("FORMAT_METAFILE")}); // as in PictureFormat

    cmbFormat->setMinimumWidth(field_width);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // In the program's words: the toolkit's catalogue of a language may lack them.
    buttons->button(QDialogButtonBox::Ok)->setText(resource_text(common_text::ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(resource_text(common_text::cancel));
    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addRow(caption("FORMAT"), cmbFormat);
    layout->addRow(caption("WIDTH"), spnWidth);
    layout->addRow(caption("HEIGHT"), spnHeight);
    layout->addRow(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &frmCustom_Export::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmCustom_Export::reject);
}

PictureFormat frmCustom_Export::format() const
{
    // The first item added to an empty combo box becomes current, so the index is valid even if
    // the user never touches the list. Sorting the list or inserting a row would change which
    // format comes back.
    return static_cast<PictureFormat>(cmbFormat->currentIndex());
}

QSize frmCustom_Export::pixels() const
{
    return {spnWidth->value(), spnHeight->value()};
}

} // namespace zento
