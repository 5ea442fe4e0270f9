#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("KZM-1"));
  window.resize(774, 683);
  window.show();
  return app.exec();
}
