#pragma once

#include "app/core/shell.h"

#include <QStatusBar>

#include <map>

class QLabel;

namespace zento {

/// The reader and its state, the error of the last read, and the time and date.
class MainStatusBar : public QStatusBar {
public:
    explicit MainStatusBar(QWidget* parent);

    QString text(StatusPanel panel) const;
    void set_text(StatusPanel panel, const QString& text);
    void set_picture(PortPicture picture);
    void load_captions();

private:
    void show_time();

    QLabel* picture_;
    std::map<StatusPanel, QLabel*> panels_;
    QLabel* time_;
    QLabel* date_;
};

} // namespace zento
