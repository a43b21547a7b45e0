#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <mutex>
#include <optional>
#include <thread>

// Points SDL's disk driver at a pipe, and keeps all that is played into it. The sound runs several times too fast.
class SoundCapture {
public:
    SoundCapture();

    // These two take effect when a device is next opened.
    void plugIn();
    static void breakOnFirstSample();
    // Breaks the open device, with the loss of what it has buffered, and lets no other be opened.
    void unplug();
    bool isInUse() const { return deviceDescriptor().has_value(); }

    // Each stretch of unbroken sound so far.
    QList<QByteArray> stretches();
    QByteArray heard() { return withoutSilence(played()); }
    bool endsInSilence(qsizetype bytes) { return played().endsWith(QByteArray(bytes, 0)); }
    void forget();

    static QByteArray withoutSilence(QByteArrayView samples);

private:
    QByteArray played();
    std::optional<int> deviceDescriptor() const;

    QTemporaryDir m_folder;
    QFile m_pipe;
    std::mutex m_mutex;
    QByteArray m_played;
    std::jthread m_reader;
};
