#pragma once

#include <QLineEdit>

#include <optional>

namespace zento::channel_setup {

/// A text box that takes only some keys, selects its text when it is entered and tells when it is left. A key or a
/// paste that it refuses raises inputRejected().
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    enum class Keys {
        All,
        Name, ///< what a logger's six-bit names can hold, letters in upper case
        Digits,
        UnsignedNumber,
        Number,
    };

    explicit EntryBox(Keys keys, QWidget* parent = nullptr);

    /// Limits what can be typed or pasted, but not what set_text() shows.
    void limit_length(int characters);
    void set_text(const QString& text);
    void set_number(float value);

    /// The number that the whole text is, if single precision can hold it.
    std::optional<float> number() const;
    /// As number(), but of any other text the number that it begins with, or 0.
    std::optional<float> lenient_number() const;

signals:
    /// The focus has gone to another field; not just to a menu or another window.
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool accepts(QChar key) const;
    bool Filter_Number_Key(QChar key) const;

    Keys keys_;
    int length_limit_;
};

} // namespace zento::channel_setup
