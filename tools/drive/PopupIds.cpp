/*
 * Cuts the folder and the extension off each template's path, so "Resources/Shop/BuyPopup.xml"
 * becomes "Shop/BuyPopup"; templates under a Common folder are left out.
 */
#include "tools/drive/PopupIds.hpp"

#include "platform/core/Resources.hpp"

namespace glimmerpot
{
std::vector<std::string> PopupIds()
{
    constexpr std::string_view FOLDER = "Resources/";
    std::vector<std::string> ids;
    for (const char* ending : {"Popup.xml", "PopUp.xml"})
        for (const std::string& path : Resources::List("Resources", ending))
            if (path.find("/Common/") == std::string::npos)
                ids.push_back(path.substr(FOLDER.size(), path.rfind('.') - FOLDER.size()));
    return ids;
}
} // namespace glimmerpot
