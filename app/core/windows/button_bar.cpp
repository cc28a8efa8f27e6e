/*
 * Builds a scrolling column in which each command is a `QAction` shown by a tool button. Callers
 * change an item through its action, and a click comes back as `ItemClick` with the item's id.
 * Captions only ever widen the bar, and its width is worked out again whenever a caption or the
 * scroll range changes.
 */
#include "app/core/windows/button_bar.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zento {
namespace {

constexpr int room_beside_caption = 26;

/// Shared by every bar: an icon reads and draws its picture once, and a graph window opens with a bar full of them.
const QIcon& icon_named(const QString& name)
{
    // Inserting may move the entries of a `QHash`, so the reference is good only until the next
    // new icon; `setIcon` copies it at once.
    static QHash<QString, QIcon> loaded;
    const auto found = loaded.constFind(name);
    return found != loaded.cend() ? *found : *loaded.insert(name, QIcon(":/icons/" + name + ".svg"));
}

} // namespace

ButtonBar::ButtonBar(QWidget* parent) : QScrollArea(parent), heading_(new QLabel), column_(new QVBoxLayout)
{
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    heading_->setContentsMargins(4, 3, 4, 4);
    column_->addWidget(heading_);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(0);
    // Items go into the inner `column_`, which keeps them above the stretch however late they are
    // added.
    layout->addLayout(column_);
    layout->addStretch();

    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical scroll bar takes its room from the content, so the bar must widen when
    // scrolling starts and narrow when it ends.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ButtonBar::fit_width);
}

void ButtonBar::set_heading(const QString& heading)
{
    heading_->setText(heading);
    make_room_for(heading);
}

QAction& ButtonBar::add_item(int id, const QString& caption, const QString& icon)
{
    auto* action = new QAction(this);
    // Registered before `set_item`, which finds the action through `item()`; `at()` throws for an
    // unknown id.
    items_[id] = action;
    set_item(id, caption, icon);

    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize({icon_size(), icon_size()});
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The size is read once, here. With a font 16 pixels high, a normal item is 18 + 5 = 23 high
    // and a large one 24 + 16 = 40.
    button->setFixedHeight(std::max(icon_size(), fontMetrics().height()) + (large_ ? 16 : 5));
    column_->addWidget(button);

    // A tool button takes its text, icon and enabled state from its default action, but not its
    // visibility.
    connect(action, &QAction::visibleChanged, button, [=] { button->setVisible(action->isVisible()); });
    connect(action, &QAction::triggered, this, [this, id] { emit ItemClick(id); });
    return *action;
}

void ButtonBar::add_separator()
{
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    QPalette faint = line->palette();
    faint.setColor(QPalette::WindowText, faint.color(QPalette::Window).darker(115));
    line->setPalette(faint);
    line->setFixedHeight(5);
    column_->addWidget(line);
}

void ButtonBar::add_widget(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    // The widget's own width no longer counts, so a wide one cannot push against the fixed width
    // of the bar.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
    column_->addWidget(widget);
}

void ButtonBar::set_item(int id, const QString& caption, const QString& icon)
{
    // A single ampersand would mark a shortcut key: "Save & Close" is stored as "Save && Close".
    // The icon text is set as well, because one derived by the action would lose the doubling.
    item(id).setText(QString(caption).replace('&', "&&"));
    item(id).setIconText(item(id).text());
    item(id).setToolTip(caption);
    item(id).setIcon(icon_named(icon));
    make_room_for(caption);
}

void ButtonBar::make_room_for(const QString& caption)
{
    caption_width_ = std::max(caption_width_, fontMetrics().horizontalAdvance(caption));
    fit_width();
}

void ButtonBar::fit_width()
{
    const QScrollBar& scroll_bar = *verticalScrollBar();
    const int content = icon_size() + caption_width_ + room_beside_caption;
    widget()->setFixedWidth(content);
    // A maximum above 0 means that the content is too tall. With small icons and a caption 100
    // wide, the content takes 18 + 100 + 26 = 144, and the scroll bar's width is added to that.
    setFixedWidth(content + (scroll_bar.maximum() > 0 ? scroll_bar.sizeHint().width() : 0));
}

} // namespace zento
