#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "game/Market/talk/TalkDialogueType.h"

namespace game {

using TalkDialogueTypePtr = std::shared_ptr<TalkDialogueType>;

// The shopkeeper's talks, one per good, played strictly in list order as their goods unlock,
// each once per game. Whether a talk was played lives in memory only: when the manager first
// starts, the talks of the goods unlocked at that moment count as played.
class TalkDialogueTypeManager : public engine::Service<TalkDialogueTypeManager> {
  public:
    // Set by the builder before Awake; when left empty, Awake copies the market catalogue's
    // talks (the played flags are this run's own).
    std::vector<TalkDialogueTypePtr> dialogueTypes;

    // A new game: every talk is due again.
    void InitData();
    // The talks of the goods unlocked now count as played: at start and when the record is
    // replaced.
    void MarkUnlockedTalksPlayed();
    // The first unplayed talk when its good is unlocked now; null otherwise (a later talk never
    // goes ahead of it).
    TalkDialogueTypePtr getCurrentTalkDialogueType() const;
    void updateTalkDialogueTyped(const TalkDialogueTypePtr& talk);

  protected:
    void Awake() override;
    void Start() override { MarkUnlockedTalksPlayed(); }
};

}  // namespace game
