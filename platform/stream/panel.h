#pragma once

#include "platform/toolkit/controls.h"
#include "status.h"

class QProgressBar;

// Shows a playback status, and offers to go on where that is possible. It decides nothing itself.
class Panel : public QWidget {
    Q_OBJECT
public:
    Panel();

    void showStatus(const Status& status);
    // The control that gets the focus when the resume button has it and is disabled.
    void setFocusHeir(QWidget* heir) { m_focusHeir = heir; }

signals:
    void resumeRequested();

private:
    FittedLabel* m_stateLine;
    FittedLabel* m_time;
    QProgressBar* m_progress;
    CommandButton* m_resume;
    QWidget* m_focusHeir = nullptr;
};
