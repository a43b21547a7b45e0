#pragma once

#include <QByteArrayView>

// The whole length of the ID3 or APE tag that the bytes begin with; 0 if they begin with none, or with too little of
// one to tell. libmpg123 would skip tags by itself, but only after gathering each one whole, cover pictures and all.
qint64 tagLength(QByteArrayView bytes);
