/*
 * Switches the piggy bank between a normal and a full container and gives both the sprite for the
 * current index. Configure loads the sprites and finds the containers, which Start needs when it
 * subscribes to the break signal, sets the skin and picks the opening state. ShowFull activates
 * one container and deactivates the other.
 */
#include "app/screens/topBar/PiggyTopListaComponent.hpp"

#include "External_Assets/Utils/animation/AnimationBasic.hpp"
#include "app/model/PiggyBankHelper.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"
#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(PiggyTopListaComponent);

void PiggyTopListaComponent::Configure(const Attributes& attributes)
{
    _PiggyNormalList = Sprite::LoadList(attributes.Require<std::string>("normal"));
    _PiggyFullList = Sprite::LoadList(attributes.Require<std::string>("full"));
    _PigyNormalContainer = GetNode().Require("PigyNormalContainer");
    _PigyFullContainer = GetNode().Require("PigyFullContainer");
}

void PiggyTopListaComponent::Start()
{
    // Breaking the bank changes only the sprites here; which container shows stays as the last
    // animation call left it.
    PiggyBankHelper::SIGNAL_PIGGY_BREAK().AddListener(this, [this] { RefreshSkin(); });
    RefreshSkin();
    PiggyBankHelper::IsPiggyBankFull() ? AnimationPigyFull() : AnimationNormalStatePigy();
}

void PiggyTopListaComponent::RefreshSkin()
{
    // An index past the end takes the last sprite: with 3 sprites, index 5 becomes 2. The limit
    // comes from the normal list, so a shorter full list would make at() throw.
    const int index =
        std::min(PiggyBankHelper::GetPiggyIndexDefinition(), static_cast<int>(_PiggyNormalList.size()) - 1);
    GetNode().Require<Image>("PigyNormal").SetSprite(_PiggyNormalList.at(index));
    GetNode().Require<Image>("PigyFull").SetSprite(_PiggyFullList.at(index));
}

void PiggyTopListaComponent::AnimationAddCoinsToPigy()
{
    ShowFull(false);
    _PigyNormalContainer->RequireComponent<AnimationBasic>().PlayOnIndex(0, true);
}

void PiggyTopListaComponent::AnimationPigyFull()
{
    ShowFull(true);
    _PigyFullContainer->RequireComponent<AnimationBasic>().PlayOnIndex(0, true);
}

void PiggyTopListaComponent::ShowFull(bool full)
{
    _PigyNormalContainer->SetActive(!full);
    _PigyFullContainer->SetActive(full);
}
} // namespace glimmerpot
