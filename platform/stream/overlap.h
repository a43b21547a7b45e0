#pragma once

#include <QByteArray>

// The last bytes of a download. Each new connection has to repeat some of them, which shows that it carries the same
// file. Entity tags and dates would not: they differ between mirrors, and may be alike for two recordings.
class Overlap {
public:
    void append(QByteArrayView bytes);

    // How many bytes to ask for again.
    qint64 length() const;
    // For when a connection has carried no more than the overlap: such a link would never get any further.
    void shorten() { ++m_halvings; }

    // Whether repeated bytes, with so many more to follow before the first new one, are the same as far as those are
    // kept.
    bool agreesWith(QByteArrayView repeated, qint64 bytesToFollow) const;

private:
    QByteArray m_bytes;
    int m_halvings = 0; // since the last new byte
};
