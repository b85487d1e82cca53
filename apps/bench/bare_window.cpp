// The floor of the start-up benchmark: a Qt program that shows one window,
// paints it and ends at once, as the start-up probe ends.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    window.repaint();
    QApplication::processEvents();
    std::_Exit(window.isVisible() ? 0 : 2);
}
