#pragma once

#include <QScrollArea>

#include <map>

class QAction;
class QLabel;
class QVBoxLayout;

namespace zento {

/// A column of captioned commands under a heading, for the left edge of a window. Items have fixed ids; captions are
/// only labels. It is as wide as the longest caption that it has had, and scrolls when the window is too low.
class ButtonBar : public QScrollArea {
    Q_OBJECT

public:
    explicit ButtonBar(QWidget* parent = nullptr);

    void set_heading(const QString& heading);
    /// `icon` names a file in resources/icons. The action enables, shows, checks and triggers the item.
    QAction& add_item(int id, const QString& caption, const QString& icon);
    void add_separator();
    /// Puts something other than a command in the column. It gets the width of the bar.
    void add_widget(QWidget* widget);
    QAction& item(int id) const { return *items_.at(id); }
    void set_item(int id, const QString& caption, const QString& icon);
    /// Makes room for a caption that an item will take later, so that the bar keeps its width.
    void make_room_for(const QString& caption);
    /// For a bar that chooses between pages: taller items with larger icons. Call it before adding any.
    void use_large_items() { large_ = true; }

signals:
    void ItemClick(int id);

private:
    int icon_size() const { return large_ ? 24 : 18; }
    void fit_width();

    QLabel* heading_;
    QVBoxLayout* column_;
    std::map<int, QAction*> items_;
    int caption_width_ = 0;
    bool large_ = false;
};

} // namespace zento
