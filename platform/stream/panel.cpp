/*
 * Shows a playback status as Arabic text, a clock and a progress bar. showStatus sets every
 * control from the one status it is given, so nothing lingers from the one before. A click on the
 * button only emits resumeRequested; the display changes when a later status arrives.
 */
#include "panel.h"

#include <QProgressBar>

namespace {

QString stateText(State state)
{
    // Without a default, the compiler can warn when a new State has no text here.
    switch (state) {
    case State::Ready:
        return "جاهز";
    case State::Connecting:
        return "جارٍ الاتصال…";
    case State::Waiting:
        return "جارٍ التحميل…";
    case State::Playing:
        return "قيد التشغيل";
    case State::Paused:
        return "متوقف مؤقتًا";
    case State::Stopped:
        return "متوقف";
    case State::Reconnecting:
        return "جارٍ إعادة الاتصال…";
    case State::Finished:
        return "انتهت التلاوة";
    case State::ServerUnreachable:
        return "تعذّر الاتصال بالخادم";
    case State::RecordingMissing:
        return "التسجيل غير موجود";
    case State::ConnectionLost:
        return "انقطع الاتصال";
    case State::NotARecording:
        return "التسجيل غير صالح";
    case State::NoSoundOutput:
        return "تعذّر تشغيل الصوت";
    }
    return {};
}

QString clockText(std::chrono::seconds time)
{
    // 65 seconds become 01:05, and 3725 become 1:02:05.
    const std::chrono::hh_mm_ss clock(time);
    const auto twoDigits = [](auto part) { return QString::number(part.count()).rightJustified(2, '0'); };
    const QString hours = clock.hours().count() > 0 ? QString::number(clock.hours().count()) + ':' : QString();
    return hours + twoDigits(clock.minutes()) + ':' + twoDigits(clock.seconds());
}

} // namespace

Panel::Panel()
    : m_stateLine(new FittedLabel)
    , m_time(new FittedLabel)
    , m_progress(new QProgressBar)
    , m_resume(new CommandButton("متابعة"))
{
    const auto place = [this](QWidget* control, const char* name, QRect pixels) {
        control->setParent(this);
        control->setObjectName(name);
        control->setGeometry(pixels);
    };
    place(m_stateLine, "stateLine", {8, 0, 217, 22});
    place(m_progress, "progress", {8, 26, 217, 7});
    place(m_time, "time", {8, 41, 144, 22});
    place(m_resume, "resume", {160, 41, 65, 22});

    // Without AlignAbsolute, a right-to-left layout would mirror AlignLeft.
    m_time->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName("تقدّم التلاوة");
    connect(m_resume, &QPushButton::clicked, this, &Panel::resumeRequested);
    showStatus({});
}

void Panel::showStatus(const Status& status)
{
    m_stateLine->setText(stateText(status.state));
    m_time->setText(clockText(status.elapsed) + (status.total ? " / " + clockText(*status.total) : QString()));
    // An empty range would make the bar a busy indicator.
    const int total = status.total ? static_cast<int>(status.total->count()) : 0;
    // An unknown total gives the range 0 to 1 and the value 0, an empty bar. The maximum goes
    // first because setValue ignores anything outside the current range, which is also why 65
    // seconds of 60 are cut to 60.
    m_progress->setMaximum(std::max(total, 1));
    m_progress->setValue(std::min(static_cast<int>(status.elapsed.count()), total));

    // Has to precede the disabling, upon which Qt moves the focus by itself and this test would
    // fail.
    if (m_focusHeir && !isResumable(status.state) && window()->focusWidget() == m_resume)
        m_focusHeir->setFocus();
    m_resume->setEnabled(isResumable(status.state));
}
