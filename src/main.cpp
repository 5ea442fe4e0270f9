/*
 * Starts the Qt application, builds the program, and runs its event loop.
 */
#include "editors/program.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  const kzm1::Program program;
  return QApplication::exec();
}
