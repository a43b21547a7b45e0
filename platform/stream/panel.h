#pragma once

#include "controls.h"
#include "status.h"

class QProgressBar;

// Shows a playback status, and offers to go on where that is possible. It decides nothing itself.
class Panel : public QWidget {
    Q_OBJECT
public:
    Panel();

    void showStatus(const Status& status);

signals:
    void resumeRequested();

private:
    FittedLabel* m_stateLine;
    FittedLabel* m_time;
    QProgressBar* m_progress;
    CommandButton* m_resume;
};
