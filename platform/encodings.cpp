#include "platform/encodings.h"

#include <QStringDecoder>

#include <algorithm>

namespace zento {
namespace {

// Windows-1252 is Latin-1 but for these 32 codes. The five unassigned ones stand for themselves.
constexpr unsigned first_special = 0x80;
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

bool is_special(unsigned code)
{
    return code >= first_special && code < first_special + specials.size();
}

char encode(QChar character)
{
    const char16_t code = character.unicode();
    if (code <= 0xFF && !is_special(code))
        return char(code);
    const std::size_t index = specials.find(code);
    return index == specials.npos ? '?' : char(first_special + index);
}

QChar decode(unsigned char code)
{
    return is_special(code) ? specials[code - first_special] : char16_t(code);
}

} // namespace

QByteArray to_windows_1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(), encode);
    return bytes;
}

QString from_windows_1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(), decode);
    return text;
}

QString decode_text_file(QByteArrayView bytes)
{
    // A file that was once saved by an editor of another encoding holds both, so one line that is not UTF-8 says
    // nothing about the others.
    QString text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView line = end < 0 ? bytes : bytes.first(end + 1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(line);
        text += utf8.hasError() ? from_windows_1252(line) : decoded;
        bytes = bytes.sliced(line.size());
    }
    return text;
}

} // namespace zento
