#pragma once
// The window methods that the designs wire but that no layer registers yet.
// Their events do nothing until the method is registered. The list shrinks as
// the shell, the network link, the screen and the page editors land; a test
// checks that every wired event reaches a registered method or stands here,
// and that nothing here is registered already.

#include <QStringList>

namespace kzm1test {

const QStringList& unimplementedMethods();

} // namespace kzm1test
