#pragma once

#include "app/screens/ScreenView.hpp"

namespace glimmerpot
{
/// Shows the paytable of the machine that the level screen names, built anew at every opening.
class PayTablePopupView : public ScreenView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override;
    /// Frees the table, and with it the machine's pictures, however the popup is closed.
    void FadeOut() override;
    void NavigationBackClicked() override;

private:
    void Awake() override;
    static void Exit();
    void DestroyTable();

    Node* Panel = nullptr;
    Handle<Node> PayTable;
};
} // namespace glimmerpot
