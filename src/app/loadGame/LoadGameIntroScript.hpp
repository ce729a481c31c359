#pragma once

#include "app/screens/ScreenView.hpp"

namespace glimmerpot
{
/// The first screen: the logo and the maker's jingle, after which start-up goes on.
class LoadGameIntroScript : public ScreenView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override;

private:
    void LoadIntro();
    static void LoadIntroComplete();
};
} // namespace glimmerpot
