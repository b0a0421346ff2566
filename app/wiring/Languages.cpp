/*
 * Sets up the language dialog with its searchable dropdown and adds the language and localization
 * managers. The current language is shown on a button that opens the list, and typing in the
 * search field filters it.
 */
#include "app/wiring/Wiring.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageItemView.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "shell/MainMenuButtonManager.h"

void Wiring::languages(Scene& scene) {
    const Node dialog = scene.node("language");
    const Node list = scene.node("language.list");
    const Button current = scene.button("language.current");
    const InputField search = scene.inputField("language.search");

    // The button for the current language doubles as a LanguageItemView, built from its own parts,
    // so the manager can fill it like a language row.
    const LanguageManager::View view{
        .LanguageItemViewTemplate = scene.prototype("language.row"),
        .LanguageInputField = search,
        .scroller = scene.scrollView("language.scroller"),
        .LanguagesContentGroup = scene.node("language.rows"),
        .DropdownView = list,
        .MainLanguageItemView = &current.add<LanguageItemView>(LanguageItemView::View::of(current)),
        .main_menu_flag_button_img = scene.image("menu.language.icon"),
    };
    auto& languages = scene.add<LanguageManager>("managers", view);
    scene.add<LocalizationManager>("managers");
    current.onClick([&] { languages.ShowDropdown(); });
    search.onValueChanged([&](const std::string& input) { languages.FilterDropdown(input); });

    animateDialog(scene, "language");
    // Fetched after animateDialog, because the pointer is dereferenced at once and the animator
    // has to be on the dialog by then.
    auto& animator = *dialog.component<UIDialogAnimator>();
    // Both handles are copied into the handler, since the local ones end with this function.
    scene.button("menu.language").onClick([dialog, list] {
        // The button toggles the list, which may have been left open.
        list.setActive(false);
        MainMenuButtonManager::Instance->localizationButtonClick(dialog);
    });
    for (const char* name : {"language.close", "language.done"})
        scene.button(name).onClick([&] {
            AudioManager::Instance->playClick();
            animator.Hide();
        });
}
