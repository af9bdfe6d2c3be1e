/*
 * Gives a StepperBar its own accessible object, which adds two step actions and withholds the
 * numeric value. Once the factory is installed, Qt passes it the objects that need an interface;
 * it answers for a StepperBar and returns null for the rest. A requested action enters through
 * doAction and is posted to the bar, where it runs later from the event loop.
 */
#include "stepper_accessible.hpp"

#include "qt_text.hpp"
#include "stepper_bar.hpp"

#include <form_layout.hpp>

#include <QAccessibleWidget>
#include <QMetaObject>

#include <string_view>

namespace tessaly {

namespace {

// Both the keys that doAction compares with and the names shown to the user, so listing and
// dispatch must share them.
const QString UpAction = QStringLiteral("Up");
const QString DownAction = QStringLiteral("Down");

class StepperAccessible : public QAccessibleWidget {
public:
    explicit StepperAccessible(StepperBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    // No value interface: the bar's value means nothing to the user.
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Null means the interface is not supported; other requests still reach the base class,
        // which keeps the action interface available.
        return type == QAccessible::ValueInterface ? nullptr
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override {
        return QStringList{UpAction, DownAction} + QAccessibleWidget::actionNames();
    }

    QString localizedActionName(const QString& action) const override {
        if (action == UpAction || action == DownAction) {
            return action;
        }
        return QAccessibleWidget::localizedActionName(action);
    }

    QString localizedActionDescription(const QString& action) const override {
        if (action == UpAction) {
            return Text(StepperUpName);
        }
        if (action == DownAction) {
            return Text(StepperDownName);
        }
        return QAccessibleWidget::localizedActionDescription(action);
    }

    void doAction(const QString& action) override {
        // The cast needs no check: the constructor accepts only a StepperBar.
        auto* bar = static_cast<StepperBar*>(widget());
        // Queued: the step may open a modal message box, which must not hold
        // the reply to the assistive technology that asked for the action.
        if (action == UpAction) {
            // The bar is also the context object, so Qt drops the queued call if the bar is
            // destroyed first.
            QMetaObject::invokeMethod(
                bar, [bar] { bar->StepUp(); }, Qt::QueuedConnection);
        } else if (action == DownAction) {
            QMetaObject::invokeMethod(
                bar, [bar] { bar->StepDown(); }, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

QAccessibleInterface* StepperFactory(const QString& /*className*/, QObject* object) {
    // StepperBar declares no Q_OBJECT, so its meta-object is QScrollBar's, and the dynamic_cast is
    // what tells it from a plain scroll bar.
    if (auto* bar = dynamic_cast<StepperBar*>(object)) {
        return new StepperAccessible(bar);
    }
    return nullptr;
}

}  // namespace

void InstallStepperAccessibility() {
    QAccessible::installFactory(StepperFactory);
}

}  // namespace tessaly
