/*
 * Reports an exception that escapes a handler and then ends the process, which waits until the
 * user closes the box.
 */
#include "uncaught_errors.h"

#include "application.h"
#include "message_box.h"

namespace {

[[noreturn]] void reportAndEnd(QWidget* owner, const QString& reason)
{
    // Trimming drops the line break left over when there is no reason.
    showMessageBox(owner, "خطأ", QString("حدث خطأ غير متوقع، وسيُغلق البرنامج.\n%1").arg(reason).trimmed());
    endProgram(EXIT_FAILURE);
}

} // namespace

void runHandler(QWidget* owner, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportAndEnd(owner, QString::fromUtf8(error.what()));
    } catch (...) {
        reportAndEnd(owner, {});
    }
}
