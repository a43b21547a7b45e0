#include "sound_capture.h"

#include <SDL_log.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace {

const QByteArray silentSample(4, 0);

} // namespace

SoundCapture::SoundCapture()
{
    const QByteArray path = m_folder.filePath("device").toLocal8Bit();
    mkfifo(path, 0600);
    // Opened for writing as well, so that the pipe outlasts each device.
    if (!m_pipe.open(open(path, O_RDWR | O_NONBLOCK), QIODevice::ReadOnly, QFile::AutoCloseHandle))
        qFatal("cannot make a pipe for the sound");

    SDL_LogSetOutputFunction(nullptr, nullptr); // the disk driver announces itself whenever a device is opened
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIODELAY", "2"); // milliseconds for each device buffer
    plugIn();
    m_reader = std::jthread([this](const std::stop_token& stop) {
        for (pollfd pipe{m_pipe.handle(), POLLIN, 0}; !stop.stop_requested(); poll(&pipe, 1, 10))
            played();
    });
}

void SoundCapture::plugIn()
{
    qputenv("SDL_DISKAUDIOFILE", m_folder.filePath("device").toLocal8Bit());
}

void SoundCapture::unplug()
{
    qputenv("SDL_DISKAUDIOFILE", "/nonexistent/device");
    QFile full("/dev/full");
    if (const auto device = deviceDescriptor(); device && full.open(QIODevice::WriteOnly))
        dup2(full.handle(), *device);
}

void SoundCapture::breakOnFirstSample()
{
    qputenv("SDL_DISKAUDIOFILE", "/dev/full");
}

QList<QByteArray> SoundCapture::stretches()
{
    const QByteArray gap = silentSample.repeated(100);
    const QByteArray samples = played();
    QList<QByteArray> found{{}};
    for (qsizetype at = 0; at + silentSample.size() <= samples.size(); at += silentSample.size()) {
        if (!QByteArrayView(samples).sliced(at).startsWith(gap))
            found.last().append(samples.data() + at, silentSample.size());
        else if (!found.last().isEmpty())
            found.emplaceBack();
    }
    found.removeIf([](const QByteArray& stretch) { return withoutSilence(stretch).isEmpty(); });
    return found;
}

void SoundCapture::forget()
{
    played();
    const std::scoped_lock lock(m_mutex);
    m_played.clear();
}

QByteArray SoundCapture::withoutSilence(QByteArrayView samples)
{
    QByteArray sound;
    for (qsizetype at = 0; at + silentSample.size() <= samples.size(); at += silentSample.size()) {
        if (!samples.sliced(at).startsWith(silentSample))
            sound += samples.sliced(at, silentSample.size());
    }
    return sound;
}

std::optional<int> SoundCapture::deviceDescriptor() const
{
    const QString pipe = QFileInfo(m_folder.filePath("device")).canonicalFilePath();
    for (const QFileInfo& link : QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System)) {
        if (link.symLinkTarget() == pipe && link.fileName().toInt() != m_pipe.handle())
            return link.fileName().toInt();
    }
    return std::nullopt;
}

QByteArray SoundCapture::played()
{
    const std::scoped_lock lock(m_mutex);
    std::array<char, 65536> buffer{};
    for (ssize_t count = 0; (count = read(m_pipe.handle(), buffer.data(), buffer.size())) > 0;)
        m_played.append(buffer.data(), count);
    return m_played;
}
