#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace zento {
struct VT9000_Class;
struct Vt9000Issue;
} // namespace zento

namespace zento::vt9000_config {

/// The logger's owner, and the user's own text about the mission.
class ManifestPage : public QWidget {
public:
    ManifestPage();

    void fill(const VT9000_Class& logger);
    void read(Vt9000Issue& issue) const;

private:
    void drop_excess();
    void tell(const QString& reason) const;

    QLabel* lblOwnerName;
    QPlainTextEdit* txtUser_Manifest;
};

} // namespace zento::vt9000_config
