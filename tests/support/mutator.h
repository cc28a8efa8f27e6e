#pragma once

#include <QByteArray>

#include <random>

namespace zento::test {

/// Damages good input, for the tests that feed a parser what no sound device or file would give it.
/// One seed always gives the same damage, so a failure can be repeated.
class Mutator {
public:
    explicit Mutator(unsigned seed) : engine_(seed) {}

    /// 0 to `limit` - 1. The standard distributions differ from one library to the next.
    int below(qsizetype limit) { return static_cast<int>(engine_() % static_cast<unsigned>(limit)); }
    bool one_in(int count) { return below(count) == 0; }

    QByteArray noise(qsizetype size)
    {
        QByteArray bytes(size, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(engine_());
        return bytes;
    }

    /// The same length, with a few bytes changed. The limits of a field are likelier than other values.
    QByteArray scrambled(QByteArray bytes)
    {
        for (int changes = 1 + below(4); changes > 0 && !bytes.isEmpty(); --changes) {
            const int position = below(bytes.size());
            bytes[position] = one_in(2) ? "\x00\x01\x7F\x80\xFF"[below(5)] : static_cast<char>(engine_());
        }
        return bytes;
    }

    /// Scrambled, cut short, with a stretch lost, added or repeated, or nothing but noise.
    QByteArray mutated(QByteArray bytes)
    {
        const int position = below(bytes.size() + 1);
        const int length = 1 + below(8);
        switch (below(8)) {
        case 0:
            return bytes.left(position);
        case 1:
            return bytes.remove(position, length);
        case 2:
            return bytes.insert(position, noise(length));
        case 3:
            return bytes.insert(position, bytes.mid(position, length));
        case 4:
            return noise(one_in(2) ? bytes.size() : below(2 * bytes.size() + 2));
        default:
            return scrambled(bytes);
        }
    }

private:
    std::mt19937 engine_;
};

} // namespace zento::test
