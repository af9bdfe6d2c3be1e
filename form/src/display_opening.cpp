/*
 * Swaps in a Qt message handler that queues non-fatal messages while the display is being opened.
 * A fatal one ends the process inside the handler, before Qt reaches its abort(); otherwise
 * Release puts the former handler back and replays the queue in order. Queue and former handler
 * are file-wide because Qt's handler is a plain function with no object attached, so watches must
 * not overlap.
 */
#include "display_opening.hpp"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tessaly {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

const char* ValueOrUnset(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : "unset";
}

// Qt's first complaint names the reason ("could not connect to display :1");
// the fatal message itself only says that no platform plugin started.
[[noreturn]] void ReportNoDisplay(const QString& fatalMessage) {
    const QString reason = heldMessages.empty() ? fatalMessage : heldMessages.front().text;
    std::fprintf(stderr, "tessaly: cannot open a display: %s (DISPLAY=%s, WAYLAND_DISPLAY=%s)\n",
                 qUtf8Printable(reason.section(QLatin1Char('\n'), 0, 0).trimmed()),
                 ValueOrUnset("DISPLAY"), ValueOrUnset("WAYLAND_DISPLAY"));
    // Ends at once, without destructors or atexit handlers, as the QApplication may be half built.
    std::_Exit(ExitNoDisplay);
}

void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        ReportNoDisplay(message);
    }
    heldMessages.push_back({type, context.category != nullptr ? context.category : "", message});
}

}  // namespace

DisplayOpeningWatch::DisplayOpeningWatch() {
    previousHandler = qInstallMessageHandler(HoldOrReport);
}

DisplayOpeningWatch::~DisplayOpeningWatch() {
    Release();
}

void DisplayOpeningWatch::Release() {
    if (released_) {
        return;
    }
    released_ = true;
    // Restored before the replay, so a message raised meanwhile isn't added to the list being
    // walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        if (previousHandler != nullptr) {
            previousHandler(held.type, context, held.text);
        }
    }
    heldMessages.clear();
}

}  // namespace tessaly
