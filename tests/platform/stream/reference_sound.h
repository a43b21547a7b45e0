#pragma once

#include <QByteArray>

// The 16-bit stereo samples of an undamaged file, from libmpg123 with none of our code in between.
QByteArray referenceSamples(const QByteArray& file);

QByteArray randomBytes(qsizetype count, quint32 seed = 1);
// The samples of a 24-bit WAV file. They are full of what looks like the headers of free-format frames.
QByteArray faintHiss();
