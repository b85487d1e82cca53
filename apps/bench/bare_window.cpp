// The floor of the start-up benchmark: a Qt program that shows one window
// with a line of text (so its fonts are found and loaded, as any program
// showing text must), paints it, says so on its output and ends at once, as
// the start-up probes end.
#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("Continue to the main menu");
    window.resize(640, 480);
    window.show();
    window.repaint();
    QApplication::processEvents();
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    std::_Exit(window.isVisible() ? 0 : 2);
}
