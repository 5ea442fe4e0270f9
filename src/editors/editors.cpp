/*
 * Builds every page editor of a window and indexes by tab value the ones that serve a page.
 * Members are constructed in declaration order, so each editor's dependencies, such as names and
 * setupFile, exist before it does. installEditors replaces any earlier set in the window,
 * registers the new one and hands it to the window.
 */
#include "editors/editors.h"

#include "foundation/error_policy.h"

#include <stdexcept>

namespace kzm1 {

Editors::Editors(Main& main, Link& link)
    : userKeys(main, link), names(main, link), setupFile(main, link, names, userKeys),
      presets(main, link, setupFile, userKeys, *this), cues(main, link, *this),
      autoSetup(main, link, *this), ravon(main, link), lumex(main, link, names),
      cal(main, link, names, setupFile), main_(main) {
  // setupFile serves no page and is left out of the index, although install still registers it.
  for (PageContract* p : std::initializer_list<PageContract*>{&presets, &userKeys, &names, &cues,
                                                              &autoSetup, &ravon, &lumex, &cal}) {
    PageContract*& slot = at(pages_, p->page());
    // Each tab value may have at most one editor; a second one aborts construction.
    if (slot) throw std::logic_error("two editors serve page " + std::to_string(p->page()));
    slot = p;
  }
}

Editors::~Editors() {
  // The window's pointer is cleared only while it still points at this set.
  if (main_.hasEditors(this)) main_.setEditors(nullptr);
}

void Editors::install() {
  for (PageEditor* e : std::initializer_list<PageEditor*>{&userKeys, &names, &setupFile, &presets,
                                                          &cues, &autoSetup, &ravon, &lumex, &cal})
    e->install();
}

qzpopup& Editors::selector(int32_t index) const { return *userKeys.puser(index); }

int32_t Editors::puserFunc(int32_t index, bool bankB) const {
  if (index < 0 || index >= UserKeysEditor::kSelectors) return -1;
  const qzpopup& s = selector(index);
  return bankB ? s.func2 : s.func1;
}

PageContract* Editors::pageEditor(int32_t page) {
  // Out-of-range tabs and tabs with no editor both give nullptr, because pages_ starts
  // zero-filled.
  return page >= 0 && page < int32_t(pages_.size()) ? pages_[size_t(page)] : nullptr;
}

Editors& installEditors(Main& main, Link& link) {
  // One set of editors per window: the old set goes, with all it registered,
  // before the new one registers the same methods and handlers.
  for (const auto& part : main.parts())
    if (auto* old = dynamic_cast<Editors*>(part.get())) {
      // At most one old set is removed, before the new set registers the same names.
      main.remove(old);
      break;
    }
  Editors& editors = main.install(std::make_unique<Editors>(main, link));
  editors.install();
  main.setEditors(&editors);
  return editors;
}

} // namespace kzm1
