/*
 * Draws a frameless window with rounded corners over a picture and lists the program's name and
 * version. The constructor fixes the size first, since the mask and the position are worked out
 * from it. The same window serves twice, the caller hiding the button for the splash.
 */
#include "app/shell/windows/about_window.h"

#include "app/core/texts.h"
#include "app/output/text_ids.h"
#include "app/shell/windows/shell_captions.h"
#include "platform/version.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zento {
namespace {

constexpr QSize window_size(566, 295);
constexpr int corner_radius = 20;
constexpr QColor text_colour(28, 13, 171);

void Set_Round_Window_Region(QWidget& window)
{
    QPainterPath outline;
    outline.addRoundedRect(window.rect(), corner_radius, corner_radius);
    // The mask is a region of whole pixels, so the curves are flattened into a polygon and
    // rounded. It does not follow a later resize.
    window.setMask(outline.toFillPolygon().toPolygon());
}

QLabel* make_label(const QString& text, qreal points, QFont::Weight weight)
{
    auto* label = new QLabel(text);
    // Starting from the label's own font and palette keeps the family and the other colours; only
    // size, weight and text colour change.
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setWeight(weight);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, text_colour);
    label->setPalette(colours);
    return label;
}

} // namespace

frmSplash::frmSplash()
    : DialogForm("frmSplash"), cmdOK(new QPushButton(QIcon(":/icons/ok.svg"), resource_text(text_id::close)))
{
    setWindowTitle("About Zento");
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(window_size);
    Set_Round_Window_Region(*this);
    // The centre of a 566 by 295 window is (282, 147). On a free area of 1920 by 1040 at the
    // origin, whose centre is (959, 519), the window moves to (677, 372).
    move(screen()->availableGeometry().center() - rect().center());

    auto* lblProductName = make_label(program_title, 30, QFont::Bold);
    auto* lblVersion =
        make_label(resource_text(shell_caption::version) + zento_version().toString() + ' ', 12, QFont::Bold);
    // Only the third part of the version enters the reference: 4.2.7 gives "RM-8818-01-7".
    auto* lblReference = make_label(QString("RM-8818-01-%1").arg(zento_version().microVersion()), 9.75, QFont::Normal);
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(108);
    connect(cmdOK, &QPushButton::clicked, this, &Form::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 20, 32, 16);
    layout->setSpacing(2);
    for (QLabel* label : {lblProductName, lblVersion, lblReference})
        layout->addWidget(label, 0, Qt::AlignRight);
    layout->addStretch();
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
}

void frmSplash::hide_close_button()
{
    cmdOK->hide();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    // A parent is painted before its children, so the picture lies behind the labels and the
    // button.
    QPainter painter(this);
    QIcon(":/icons/splash.svg").paint(&painter, rect());
}

} // namespace zento
