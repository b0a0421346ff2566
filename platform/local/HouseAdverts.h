#pragma once

#include "platform/Adverts.h"

namespace local {

/// Stands in for an advertising network: every rewarded video is a five-second clip of the game's own, which can be
/// closed early for no reward.
class HouseAdverts : public Adverts {
public:
    void initialize(std::function<void()> onComplete) override;
    void loadRewarded(const std::string& unitId, LoadCallback onLoaded) override;

private:
    class Clip;

    /// The clip loaded last, which is the one that the close button means.
    std::weak_ptr<Clip> latest;
};

} // namespace local
