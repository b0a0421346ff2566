/*
 * Asks for consent to adverts with a form in the scene and keeps the answer in the key-value
 * store. status is worked out on each call from `updated`, `required` and the stored number, so an
 * answer counts as soon as it is written. Before the first update it is Unknown, even with an
 * answer stored.
 */
#include "platform/local/StoredConsent.h"

#include "platform/KeyValueStore.h"
#include "platform/MainThread.h"
#include "platform/Scene.h"

namespace local {

namespace {

constexpr char consentKey[] = "adverts_consent";

class SceneForm : public ConsentForm {
public:
    void show(Callback onDismissed) override {
        const Node form = Scene::get().node("consent");
        // Listeners stay on the buttons, so those of an answered showing must find nothing left to do.
        const auto answer = [pending = std::make_shared<Callback>(std::move(onDismissed))](bool agreed) {
            if (!*pending)
                return;
            KeyValueStore::get().setInt(consentKey, agreed);
            KeyValueStore::get().flush();
            Scene::get().node("consent").setActive(false);
            MainThread::post([dismissed = std::exchange(*pending, nullptr)] { dismissed(std::nullopt); });
        };
        form.child<Button>("agree").onClick([answer] { answer(true); });
        form.child<Button>("decline").onClick([answer] { answer(false); });
        form.setActive(true);
    }
};

} // namespace

void StoredConsent::update(const Request&, ConsentForm::Callback onUpdated) {
    updated = true;
    MainThread::post([onUpdated = std::move(onUpdated)] { onUpdated(std::nullopt); });
}

Consent::Status StoredConsent::status() const {
    if (!updated)
        return Status::Unknown;
    if (!required)
        return Status::NotRequired;
    // A refusal is stored as 0 and so reads as Required, the status at which HouseAdverts declines
    // to load a clip.
    return KeyValueStore::get().getInt(consentKey) == 1 ? Status::Obtained : Status::Required;
}

void StoredConsent::loadForm(FormCallback onLoaded) {
    MainThread::post([onLoaded = std::move(onLoaded)] { onLoaded(std::make_shared<SceneForm>(), std::nullopt); });
}

} // namespace local
