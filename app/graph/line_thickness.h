#pragma once

#include <QString>

namespace zento {

/// The thickness of a graph window's traces, which the main INI file remembers as a line type.
class LineThickness {
public:
    /// Reads LINE_THICKNESS of a section, and repairs it when it is no number.
    explicit LineThickness(QString section);

    int line_type() const;
    double pixels() const;
    QString icon() const;

    /// Goes to the next thickness, after the thickest to the thinnest, and stores it.
    void step();

private:
    QString section_;
    std::size_t place_ = 0;
};

} // namespace zento
