#include "form/unimplemented_methods.h"

namespace kzm1 {

const QStringList& unimplementedMethods() {
  static const QStringList names{
      // The window's own controls.
      "TabPanel1_Change",
      "Timer1_Action",
      "UDPSocket1_Error",
      "UDPSocket1_DataAvailable",
      "kclose_Action",
      "ksend_Action",
      "ksize_Action",
      // Connect.
      "showmidi_action",
      "showmidi_open1",
      "kview_Action",
      "kreadeprom_Action",
      "BevelButton11_Action",
      "scan_Action",
      "net_Open",
      "net_Change",
      "ksend1_Action",
      "lbdiscover_CellClick",
      "comtype_Action",
      // Preset.
      "gbpreset_Open",
      "kzm1pset_action",
      "kzm1pset_open1",
      "psetkzm1_open1",
      "psetkzm1_action",
      "kdelete_Action",
      "kloadfile_open1",
      "kloadfile_action",
      // User Keys.
      "kreadfile_Action",
      "PushButton2_Action",
      "BevelButton8_Action",
      "CheckBox1_Action",
      "kbank_Action",
      "BevelButton6_Open",
      "BevelButton7_Open",
      // Names.
      "lb_output_CellClick",
      // Set IP.
      "kreadip_Action",
      "ksetip_Action",
      // Meters.
      "tft_getuserlables",
      "tft_getspeakerchanels",
      "tft_getinputlables",
      "tft_showerror",
      "tft_getKZM1type",
      "tft_getKZMname",
      "tft_getButtonEnabled",
      "tft_getQoutLables",
  };
  return names;
}

} // namespace kzm1
