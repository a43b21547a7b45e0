/*
 * Checks that an exception thrown in a click handler is shown in a message box and then ends the
 * program with exit code 1. The executable starts itself a second time with a special argument,
 * and that child opens a failing form, prints what the box says and closes it. The parent reads
 * the child's output and exit status.
 */
#include "platform/toolkit/application.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/failure.h"
#include "platform/toolkit/form.h"

#include <QProcess>
#include <QTest>
#include <QTimer>

#include <iostream>

namespace {

constexpr auto failingRole = "--fail";

struct FailingForm : Form {
    FailingForm()
        : Form("FailingForm", {}, 1500, 1500, {})
    {
        auto* button = add<CommandButton>(client, "button", {0, 0, 600, 600}, 0, QString());
        onClick(button, [] { throw Failure("سبب العطل"); });
        // The click waits for the event loop, so the exception comes out of event handling and not
        // out of this constructor.
        QTimer::singleShot(0, button, &QPushButton::click);
    }
};

// Runs in a process of its own, since it must end that process. Prints what the message box says, and closes it.
int failInAHandler()
{
    FailingForm form;
    QTimer reader;
    // The box blocks the code that opened it but keeps events running, so a repeating timer can
    // still find it and close it.
    reader.callOnTimeout([] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            // Flushed at once, because closing the box leads to the end of the process.
            std::cout << box->findChild<QLabel*>()->text().toStdString() << std::flush;
            box->close();
        }
    });
    reader.start(10);
    return QApplication::exec();
}

} // namespace

class UncaughtErrorsTest : public QObject {
    Q_OBJECT
private slots:
    void errorIsShownAndEndsTheProgram()
    {
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), {failingRole});
        QVERIFY(program.waitForFinished());
        // An exception that nobody catches would abort the process, which counts as a crash and
        // not as a normal exit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // Only the last line is fixed; whatever the box says before it is left open.
        QVERIFY(program.readAllStandardOutput().endsWith("\nسبب العطل"));
    }
};

int main(int argc, char** argv)
{
    // Needed by both roles, and created before any widget.
    const Application application;
    if (argc > 1 && qstrcmp(argv[1], failingRole) == 0)
        return failInAHandler();
    UncaughtErrorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "uncaught_errors_test.moc"
