#include "foundation/app.h"
#include "foundation/menu_bar1.h"

#include <QApplication>
#include <QMainWindow>

namespace {

// The main window: a placeholder with the menu bar until the shell's window
// takes its place here.
void createMainWindow() {
  auto* window = new QMainWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("KZM-1"));
  window->setMenuBar(kzm1::MenuBar1::instance());
  auto* content = new QWidget;
  content->setFixedSize(774, 683);
  window->setCentralWidget(content);
  window->show();
}

} // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  const auto app = kzm1::startUp(createMainWindow);
  return QApplication::exec();
}
