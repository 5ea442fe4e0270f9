// The real PortMidi behind the seam starts, counts its devices and starts
// again. (Machines without sound hardware list none.)

#include "link/portmidi_device.h"
#include "support/test_registry.h"

#include <QTest>

class PortMidiSmokeTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initialiseCountReinitialise() {
    kzm1::PortMidiDevice device;
    QCOMPARE(device.initResult(), 0);
    const int count = device.countDevices();
    QVERIFY(count >= 0);
    for (int d = 0; d < count; ++d) QVERIFY(device.deviceInfo(d).has_value());
    QVERIFY(!device.deviceInfo(count).has_value());
    QCOMPARE(device.reinitialise(), 0);
    QCOMPARE(device.countDevices(), count);
    // Calls on a stream that was never opened fail instead of reaching PortMidi.
    kzm1::MidiEvent e;
    QVERIFY(device.poll(42) < 0);
    QVERIFY(device.read(42, e) < 0);
  }
};
KZM1_TEST(PortMidiSmokeTest)
#include "portmidi_smoke_test.moc"
