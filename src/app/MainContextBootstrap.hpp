#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

#include <string>

namespace glimmerpot
{
class AttributionManager;
class CallBackManager;
class ConsentManager;
class FacebookScript;
class FirebaseDB;
class GameModel;
class InternetChecker;
class ServerModel;
class TimerManazerView;
class UserModel;

/// Starts the game. It creates every application-wide service in a fixed order, shows the intro, starts the sign-in
/// and, when that first completes, shows the lobby. A step whose result is alive is skipped, so none runs twice.
class MainContextBootstrap : public Component, public Singleton<MainContextBootstrap>
{
public:
    /// Runs while the application is out of focus; once it has expired, a return begins a new virtual session.
    static constexpr const char* TIMER_ID = "ApplicationFocusLostTimerId";

    Handle<Node> CanvasMain;
    Handle<Node> ScreenHolderGo;
    Handle<Node> PreloaderContainerGo;
    Handle<Node> EffectHelperGo;
    Handle<Node> ObjectPoolGo;
    Handle<Node> TutorialGo;
    Handle<Node> SoundModelGo;
    Handle<Node> _AnalyticsWrapper;

    Handle<UserModel> UserModelGo;
    Handle<glimmerpot::FirebaseDB> FirebaseDB;
    Handle<glimmerpot::FacebookScript> FacebookScript;
    Handle<glimmerpot::InternetChecker> InternetChecker;

    /// The first frame: the core services and the intro screen.
    void InitLoading();

    /// The intro has played: the music, the models and the sign-in.
    void InitLoadingComplete();

    /// Ends a sign-in that came to nothing, hides the loading overlay and, unless the game is running already, shows
    /// the login screen.
    void ShowLoginScreenOnLoading();

    /// Follows every completed sign-in; the first one starts the game.
    void InitUserProfileComplete();

    /// Shows the loading screen, while start-up lasts.
    void LogInComplete();

private:
    void Configure(const Attributes& attributes) override;
    void Start() override { InitLoading(); }
    void OnApplicationFocus(bool focused) override;

    void InitAudio();
    void InitScreenHolder();
    void InitBasicModels();
    void InitScripts();
    void InitGame();
    void OnFocusRegained();
    void OnServerTimeRefresh();

    bool IsGameStarted() const;

    Handle<AttributionManager> m_attributionManager;
    Handle<ConsentManager> m_consentManager;
    Handle<Node> m_audioManager;
    Handle<CallBackManager> m_CallBackManager;
    Handle<GameModel> m_GameModel;
    Handle<ServerModel> m_ServerModel;
    Handle<TimerManazerView> m_TimerManazerView;
    bool m_DispatchActionFocusIn = false;
};
} // namespace glimmerpot
