#include "editors/editors.h"

#include "foundation/error_policy.h"

namespace kzm1 {

Editors::Editors(Main& main, Link& link)
    : QObject(&main), userKeys(main, link), names(main, link), setupFile(main, link),
      presets(main, link, setupFile), cues(main, link), autoSetup(main, link), ravon(main, link),
      lumex(main, link, names), cal(main, link) {}

void Editors::install() {
  for (PageEditor* e : std::initializer_list<PageEditor*>{&userKeys, &names, &setupFile, &presets,
                                                          &cues, &autoSetup, &ravon, &lumex, &cal})
    e->install();
}

qzpopup& Editors::selector(int32_t index) const {
  qzpopup* s = userKeys.puser(index);
  if (!s) throw std::out_of_range("no key selector " + std::to_string(index));
  return *s;
}

void Editors::puserSetlist(int32_t index) { selector(index).Setlist(); }

void Editors::puserSetversion(int32_t index, int32_t version) {
  selector(index).Setversion(version);
}

void Editors::puserSetvorta(int32_t index, int32_t type) { selector(index).Setvorta(type); }

int32_t Editors::puserFunc(int32_t index, bool bankB) const {
  const qzpopup* s = userKeys.puser(index);
  return s ? (bankB ? s->func2 : s->func1) : -1;
}

Editors& installEditors(Main& main, Link& link) {
  // One set of editors per window: a new one takes over every method and handler.
  if (auto* old = dynamic_cast<Editors*>(&main.editors())) {
    main.setEditors(nullptr);
    delete old;
  }
  auto* editors = new Editors(main, link);
  editors->install();
  main.setEditors(editors);
  return *editors;
}

} // namespace kzm1
