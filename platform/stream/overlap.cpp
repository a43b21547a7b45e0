#include "overlap.h"

#include <algorithm>

namespace {

constexpr qint64 shortest = 512;
constexpr qint64 usual = 2 << 10;
constexpr qint64 longest = 64 << 10; // four seconds at 128 kbit/s

// Silence is the same in every recording, and compresses to next to nothing. Sound hardly compresses at all.
bool holdsSound(const QByteArray& bytes)
{
    return qCompress(bytes).size() >= usual / 2;
}

} // namespace

void Overlap::append(QByteArrayView bytes)
{
    m_bytes = (m_bytes += bytes).right(longest);
    m_halvings = 0;
}

qint64 Overlap::length() const
{
    qint64 count = usual;
    while (count < longest && !holdsSound(m_bytes.right(count)))
        count *= 2;
    count = std::min<qint64>(count, m_bytes.size());
    for (int i = 0; i < m_halvings && count >= 2 * shortest; ++i)
        count /= 2;
    return count;
}

bool Overlap::agreesWith(QByteArrayView repeated, qint64 bytesToFollow) const
{
    const QByteArrayView kept = QByteArrayView(m_bytes).chopped(std::min<qint64>(bytesToFollow, m_bytes.size()));
    return kept.endsWith(repeated.last(std::min(repeated.size(), kept.size())));
}
