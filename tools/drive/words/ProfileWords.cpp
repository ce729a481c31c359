/*
 * Reports the profile and the displayed balance as state fields, and lets `set` change one profile
 * value. Set edits the JSON form that Profile yields, turns the whole of it back into a profile
 * object, hands that to the model and saves last. Both fields are null until their object exists.
 */
#include "app/model/user/UserModel.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "platform/storage/Json.hpp"
#include "tools/drive/Driver.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
Answer Profile(Driver&)
{
    const UserModel* model = UserModel::Find();
    return model ? Answer::parse(Json::Write(model->UserProfileVo)) : Answer();
}

Answer ShownBalance(Driver&)
{
    const ListaTopScript* topBar = ListaTopScript::Find();
    return topBar ? Answer(topBar->ShownBalance()) : Answer();
}

void Set(Driver& driver, const Arguments& arguments)
{
    Answer profile = Profile(driver);
    const Answer::json_pointer key = Driver::PointerTo(arguments.Text(0));
    // Assigning through a JSON pointer can create a missing key, so a mistyped one is refused
    // here.
    if (!profile.contains(key))
        throw DriverError(profile.is_null() ? "no profile is loaded yet" : "the profile has no such key");
    profile[key] = Driver::ReadValue(arguments.Rest(1), profile[key]);

    // Taken over like a copy from the cloud, so that every display follows.
    UserModel& model = UserModel::Instance();
    model.RewriteDataFromDatabase(Json::Read<UserProfileVo>(profile.dump()));
    model.UserProfileVo.Save();
}

const bool WORDS = Vocabulary::AddWords({{"set", "KEY VALUE...", Set}});
const bool FIELDS = Vocabulary::AddStateFields({{"profile", Profile}, {"shown_balance", ShownBalance}});
} // namespace
} // namespace glimmerpot
