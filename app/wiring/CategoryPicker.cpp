/*
 * Builds the four category cards and hands them to the manager that runs the picker. A card is a
 * reel of faces: the first is the one the card stands for, and the rest become separate
 * components, its clones. Cards must exist before the manager, which takes them as a list, and
 * clicks are connected last because they need both.
 */
#include "app/wiring/Wiring.h"

#include "quiz/CategoryButton.h"
#include "quiz/CategoryManager.h"

namespace {

// The face needs children called "name" and "picture". Clones are made without the second
// argument, so they count as unpaid even on a paid card.
CategoryObject::View faceOf(const Node& face, bool paid = false) {
    return {
        .categoryName = face.child<Text>("name"),
        .categoryImage = face.child<Image>("picture"),
        .isCurencyCategory = paid,
    };
}

CategoryButton* card(const Node& card, bool paid) {
    card.setLook("paid", paid);
    // Written on every card, paid or not; the "paid" look set above is what tells the cards apart.
    card.child<Text>("price").setText("<sprite=0> " + std::to_string(CategoryManager::paidCardPrice));
    const Node reel = card.child("reel");
    const std::vector<Node> faces = reel.children();
    std::vector<CategoryObject*> clones;
    // Starts at 1 because face 0 is the card's own: a reel of five faces gives four clones.
    for (std::size_t i = 1; i < faces.size(); ++i)
        clones.push_back(&faces[i].add<CategoryObject>(faceOf(faces[i])));
    // A reel without faces makes at(0) throw, so a broken scene shows up at the start and not at
    // the first spin.
    return &card.add<CategoryButton>({
        .face = faceOf(faces.at(0), paid),
        .CategoryView = reel,
        .categoryCardsClones = clones,
    });
}

} // namespace

void Wiring::categoryPicker(Scene& scene) {
    animateDialog(scene, "category");
    // The lower two are the ones that may show the player's favourites.
    const std::vector cards{
        card(scene.node("category.card.0"), false),
        card(scene.node("category.card.1"), false),
        card(scene.node("category.card.2"), true),
        card(scene.node("category.card.3"), true),
    };
    auto& picker =
        scene.add<CategoryManager>("managers", {
                                                   .categories = Category::loadCatalogue(),
                                                   .categoryDialog = scene.node("category"),
                                                   .categoryDialogButton = scene.button("category.reroll"),
                                                   .categoryDialogButtonText = scene.text("category.reroll.label"),
                                                   .categoryButtons = cards,
                                               });
    // The card pointer is copied into each handler, because the loop variable is gone by the time
    // of a click.
    for (CategoryButton* card : cards)
        Button(card->node()).onClick([&picker, card] { picker.ClickCategoryButton(*card); });
    scene.button("category.reroll").onClick([&] { picker.RerollCategoryWithButtonClick(); });
}
