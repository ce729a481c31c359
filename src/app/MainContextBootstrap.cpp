/*
 * Brings the game up in stages and then watches for the player leaving and returning.
 * `InitLoading` makes the services and canvas layers behind the intro screen,
 * `InitLoadingComplete` adds the models that lead to a login, and `InitUserProfileComplete` starts
 * the game itself once a profile is there. Handles guard most of what the early stages create, so
 * repeating a stage does not double those objects. The flag `_isProfileInitialized` in the user
 * model separates starting up from playing, for the login screen and focus handling as well.
 */
#include "app/MainContextBootstrap.hpp"

#include "External_Assets/Utils/pool/ObjectPoolGO.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "External_Assets/Utils/time/TimeManager.hpp"
#include "External_Assets/Utils/time/TimerManazerView.hpp"
#include "app/CrossPromo.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/AttributionManager.hpp"
#include "app/components/BrainScript.hpp"
#include "app/components/EffectHelper.hpp"
#include "app/components/InternetChecker.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/components/RateUsMediator.hpp"
#include "app/components/ads/AdsManager.hpp"
#include "app/components/ads/ConsentManager.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/model/server/ServerModel.hpp"
#include "app/model/user/FacebookScript.hpp"
#include "app/model/user/FirebaseDB.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/payments/PurchaseAttributionConnector.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "app/tutorial/TutorialController.hpp"
#include "game/components/OutcomeStore.hpp"
#include "platform/audio/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/INotificationCenter.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(MainContextBootstrap);

namespace
{
constexpr const char* INTRO_SCREEN = "LoadGame/LoadGameIntro";
constexpr const char* LOGIN_SCREEN = "LoadGame/LoadGameLogin";
constexpr const char* LOADING_SCREEN = "LoadGame/LoadGameLoading";

constexpr float MUSIC_CROSS_FADE_SECONDS = 0.2f;
constexpr float MUSIC_VOLUME = 0.25f;
constexpr int MAX_SOUND_EFFECTS = 10;

// A return counts as a new session after ten minutes away, provided that the clock of `Time::Real`
// has reached two minutes.
constexpr float NEW_SESSION_ABSENCE_SECONDS = 600;
constexpr double NEW_SESSION_MIN_UPTIME_SECONDS = 120;
constexpr float FOCUS_ACTION_DELAY_SECONDS = 2;

/// Adds a `T` to `node` unless `held` is alive, and tells whether it did.
template <class T>
bool AddOnce(Handle<T>& held, Node& node)
{
    if (held)
        return false;
    held = node.AddComponent<T>();
    return true;
}

/// Makes a layer that fills the canvas and carries a `T`, unless `held` is alive.
template <class T>
void AddLayerOnce(Handle<Node>& held, Node& canvas, const char* name)
{
    if (held)
        return;
    held = canvas.CreateChild(name);
    held->Stretch();
    held->SetLayer(true);
    held->AddComponent<T>();
}

void ShowStartUpScreen(const char* screenId)
{
    // The holder has to know a screen before it can show it.
    ScreenHolder::Instance().RegisterScreen(screenId);
    ScreenHolder::Instance().ShowScreen(screenId);
}
} // namespace

void MainContextBootstrap::Configure(const Attributes& attributes)
{
    attributes.Read("canvas", CanvasMain);
}

// The intro comes last because it needs the screen holder. `Init` is called just for an
// attribution manager added here, so a repeated call does not initialise it twice.
void MainContextBootstrap::InitLoading()
{
    if (AddOnce(m_attributionManager, GetNode()))
        m_attributionManager->Init();
    AddOnce(m_GameModel, GetNode());
    if (!_AnalyticsWrapper)
    {
        _AnalyticsWrapper = GetNode().CreateChild("AnalyticsWrapper");
        _AnalyticsWrapper->AddComponent<AnalyticsWrapper>().InitializeAnalytics();
    }
    InitAudio();
    AddOnce(m_CallBackManager, GetNode());
    AddOnce(InternetChecker, GetNode());
    InitScreenHolder();
    ShowStartUpScreen(INTRO_SCREEN);
}

void MainContextBootstrap::InitAudio()
{
    // The volume, cross-fade and effect cap are set on creation alone, so a later call does not
    // overwrite changes made since.
    if (!m_audioManager)
    {
        m_audioManager = GetNode().CreateChild("AudioManager");
        auto& audio = m_audioManager->AddComponent<AudioManager>();
        audio.SetCrossFade(MUSIC_CROSS_FADE_SECONDS);
        audio.SetMusicVolume(MUSIC_VOLUME);
        audio.SetEffectCap(MAX_SOUND_EFFECTS);
    }
    if (!SoundModelGo)
        SoundModelGo = Templates::Instantiate("LoadGame/SoundModel", GetNode());
}

void MainContextBootstrap::InitScreenHolder()
{
    // The preloader is made first because the holder is given it. As last sibling it then lies in
    // front of the screens, which it has to cover.
    if (!PreloaderContainerGo)
        PreloaderContainerGo = Templates::Instantiate("Prefabs/PreloaderContainer", *CanvasMain);
    AddLayerOnce<ScreenHolder>(ScreenHolderGo, *CanvasMain, "ScreenHolder");
    ScreenHolder::Instance().PreloaderContailer = PreloaderContainerGo;
    PreloaderContainerGo->SetAsLastSibling();
}

void MainContextBootstrap::InitLoadingComplete()
{
    PlayMusic(&SoundModel::SoundtrackOutgame);
    InitBasicModels();
}

// The order matters: the user model must exist before `FacebookScript` and `FirebaseDB`, which sit
// on its node. `FirebaseDB` comes last, since its callback starts the automatic login through the
// user model.
void MainContextBootstrap::InitBasicModels()
{
    AddOnce(m_ServerModel, GetNode());
    if (!UserModelGo)
    {
        UserModelGo = GetNode().CreateChild("UserModel").AddComponent<UserModel>();
        UserModelGo->Init();
    }
    if (AddOnce(FacebookScript, UserModelGo->GetNode()))
        FacebookScript->Init();
    if (!m_consentManager)
    {
        // A manager found elsewhere is adopted, not doubled. Either way the permission for
        // notifications is requested here, once for as long as the handle stays alive.
        if (ConsentManager* existing = ConsentManager::Find())
        {
            Log::Warning("MainContextBootstrap/InitBasicModels/ a consent manager exists already");
            m_consentManager = existing;
        }
        else
            m_consentManager = GetNode().CreateChild("ConsentManager").AddComponent<ConsentManager>();
        Services::Get<INotificationCenter>().RequestPermission();
    }
    if (AddOnce(FirebaseDB, UserModelGo->GetNode()))
        FirebaseDB->Init([this] { UserModelGo->TryAutoLogin(); });
}

void MainContextBootstrap::ShowLoginScreenOnLoading()
{
    UserModelGo->SignInFailed();
    ScreenHolder::Instance().HideLoading();
    // In a running game a failed sign-in just hides the loading display and leaves the current
    // screen in place.
    if (!IsGameStarted())
        ShowStartUpScreen(LOGIN_SCREEN);
}

void MainContextBootstrap::LogInComplete()
{
    // The intro is there during start-up alone, as `InitGame` destroys it. A login completed later
    // therefore does not bring up the loading screen over the game.
    if (ScreenHolder::Instance().GetScreenById(INTRO_SCREEN))
        ShowStartUpScreen(LOADING_SCREEN);
}

// Can run again when another profile is loaded. The time manager then takes that profile's timers
// and the bonus button is refreshed, but scripts and game start a single time.
void MainContextBootstrap::InitUserProfileComplete()
{
    TimeManager::Init(UserModelGo->UserProfileVo.TimeManagerState, InternetChecker::ServerTimeUtc());
    AddOnce(m_TimerManazerView, GetNode());
    if (LuckyWheelButtonScript* bonusButton = LuckyWheelButtonScript::Find())
        bonusButton->RefreshOnTimeManagerInit();
    // Sets the flag and tests its old value in one step. `InitScripts` adds several components
    // without a guard, so a second pass would double them.
    if (std::exchange(UserModelGo->_isProfileInitialized, true))
        return;
    InitScripts();
    InitGame();
}

// Must precede `InitGame`, which puts the layers made here in order.
void MainContextBootstrap::InitScripts()
{
    AddLayerOnce<ObjectPoolGO>(ObjectPoolGo, *CanvasMain, "ObjectPoolGo");
    GetNode().AddComponent<AdsManager>();
    GetNode().AddComponent<RateUsMediator>();
    GetNode().AddComponent<BrainScript>();
    OutcomeStore();
    AddLayerOnce<EffectHelper>(EffectHelperGo, *CanvasMain, "EffectHelper");
    GetNode().AddComponent<PurchaseScriptV2>();
    GetNode().AddComponent<PurchaseAttributionConnector>();
    AddLayerOnce<TutorialController>(TutorialGo, *CanvasMain, "Tutorial");
    CrossPromo::Instance();
    ScreenHolder::Instance().InitScreensAfterLoading();
}

// After the save and the owed coins, the layers are sorted by moving one after another to the very
// back. The last one moved, the screen holder, ends up behind the preloader, the effects and the
// pool, while the tutorial layer stays in front.
void MainContextBootstrap::InitGame()
{
    NewGameStateVo& state = m_GameModel->_GameStateVo;
    // Adds 1 until the counter reaches the largest int and 0 from then on, so it cannot overflow.
    state.SessionCounter += state.SessionCounter < std::numeric_limits<int>::max();
    state.CanAutoSetbetOnStart = true;
    m_GameModel->Save();
    SlotsFactory::Init();
    ProfileHelper::PayOwedCoins();

    // Front to back; whatever else the canvas holds stays in front of them all.
    for (const Handle<Node>& layer : {ObjectPoolGo, EffectHelperGo, PreloaderContainerGo, ScreenHolderGo})
        if (layer)
            layer->SetAsFirstSibling();

    // The lobby is shown before the start-up screens are destroyed, so there is a screen to take
    // their place.
    ScreenHolder::Instance().ShowScreen(ScreenHolder::LOBBY_ID);
    for (const char* screenId : {INTRO_SCREEN, LOGIN_SCREEN, LOADING_SCREEN})
        ScreenHolder::Instance().DestroyScreenById(screenId);
}

void MainContextBootstrap::OnApplicationFocus(bool focused)
{
    // Until the profile is there the time manager may not be set up, so changes of focus are
    // ignored.
    if (!IsGameStarted())
        return;
    if (focused)
        OnFocusRegained();
    else
        TimeManager::Instance()->CreateTimer(TIMER_ID, NEW_SESSION_ABSENCE_SECONDS);
}

// Does two separate things: it waits for a fresh server time to judge how long the player was
// away, and it schedules the special offers' reaction to the return.
void MainContextBootstrap::OnFocusRegained()
{
    // Focus can return several times before the server answers; the test keeps a single listener
    // waiting.
    if (!InternetChecker::OnServerTimeRefresh().HasListener(*this))
        InternetChecker::OnServerTimeRefresh().AddOnce(*this, [this] { OnServerTimeRefresh(); });
    // The flag is true while a callback is pending. Returns at 0 and 1.5 seconds cause one action,
    // at 2 seconds; a return after that schedules a new one.
    if (std::exchange(m_DispatchActionFocusIn, true))
        return;
    CallBackManager::AddCallBack(FOCUS_ACTION_DELAY_SECONDS, *this, [this] {
        m_DispatchActionFocusIn = false;
        SpecialOfferManager::Instance().ActionFocusedApplication();
    });
}

void MainContextBootstrap::OnServerTimeRefresh()
{
    // The clock is set first, so that the timer is judged by the fresh server time. Away for 700
    // seconds with an uptime of 130 starts a virtual session; away for 300, or an uptime of 90,
    // does not.
    TimeManager::Instance()->SynchServerTime(InternetChecker::ServerTimeUtc());
    if (!TimeManager::Instance()->IsExpired(TIMER_ID) || Time::Real() < NEW_SESSION_MIN_UPTIME_SECONDS)
        return;
    SpecialOfferManager::Instance().ActionStartApplicationVirtual();
    AnalyticsWrapper::TrackSpinEnd("start_virtual_session");
}

// False as well before `InitBasicModels` has made the user model.
bool MainContextBootstrap::IsGameStarted() const
{
    return UserModelGo && UserModelGo->_isProfileInitialized;
}
} // namespace glimmerpot
