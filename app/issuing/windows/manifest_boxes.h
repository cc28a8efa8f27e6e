#pragma once

#include <QWidget>

#include <functional>
#include <span>
#include <vector>

class QVBoxLayout;

namespace zento {

class FieldChecks;

/// The lines of the user's manifest. Lines shorter than 64 characters count what is left and refuse double quotes.
class ManifestLines : public QWidget {
public:
    ManifestLines(std::span<const int> widths, const QStringList& lines, FieldChecks& checks);

    QStringList lines() const;

private:
    void add_short_line(int width, const QString& text, FieldChecks& checks);
    void add_line(int width, const QString& text);
    void add_paragraph(int width, const QString& text);

    QVBoxLayout* column_;
    std::vector<std::function<QString()>> texts_;
};

/// The owner's manifest, which cannot be changed.
QWidget* owner_manifest_box(const QString& text);

} // namespace zento
