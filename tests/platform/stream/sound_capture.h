#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <mutex>
#include <thread>

// Points SDL's disk driver at a pipe, and keeps all that is played into it. The sound runs several times too fast.
class SoundCapture {
public:
    SoundCapture();

    // These take effect when a device is next opened.
    void plugIn();
    static void unplug();
    static void breakOnFirstSample();

    // Each stretch of unbroken sound so far.
    QList<QByteArray> stretches();
    QByteArray heard() { return withoutSilence(played()); }
    void forget();

    static QByteArray withoutSilence(QByteArrayView samples);

private:
    QByteArray played();

    QTemporaryDir m_folder;
    QFile m_pipe;
    std::mutex m_mutex;
    QByteArray m_played;
    std::jthread m_reader;
};
