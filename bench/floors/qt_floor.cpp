// The least a Qt 6 Widgets program can do that Tessaly also does: a fixed
// dialog holding as many widgets of the same kinds, shown once. Tessaly's
// start-up and memory are measured against it.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Floor");
    dialog.setFixedSize(1082, 400);
    auto* frame = new QGroupBox("Frame", &dialog);
    frame->setGeometry(656, 16, 401, 361);
    for (int i = 0; i < 12; ++i) {
        auto* label = new QLabel(QString("Label %1").arg(i), &dialog);
        label->setGeometry(16 + (i % 4) * 160, 8 + (i / 4) * 120, 150, 20);
    }
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(QString("Guide line %1").arg(i), frame);
        label->setGeometry(8, 24 + i * 48, 380, 40);
        label->setWordWrap(true);
    }
    for (int i = 0; i < 10; ++i) {
        auto* box = new QLineEdit(&dialog);
        box->setGeometry(16 + (i % 4) * 160, 40 + (i / 4) * 120, 150, 25);
    }
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString("Button %1").arg(i), &dialog);
        button->setGeometry(464, 184 + i * 48, 145, 33);
    }
    auto* bar = new QScrollBar(Qt::Vertical, &dialog);
    bar->setGeometry(192, 344, 17, 41);
    dialog.show();
    dialog.exec();
    return 0;
}
