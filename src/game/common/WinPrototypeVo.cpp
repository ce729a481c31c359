/*
 * Ties the members of the record classes to their keys in the list files, and chooses the class
 * that a machine's records have. MakePrototype creates an empty record; its virtual ListFields
 * then hands out typed pointers to the members, through which a reader can fill the record and a
 * writer can take its values. An override calls the base first, so the three common fields come
 * before the machine's own.
 */
#include "game/common/WinPrototypeVo.hpp"

namespace glimmerpot
{

void WinPrototypeVo::ListFields(PrototypeFields& fields)
{
    // These pointers reach into this very record, so the list must not outlive it, and a copied
    // record needs a list of its own.
    fields.insert(fields.end(),
                  {{"IsWin", &IsWin}, {"BetWinMultiplier", &BetWinMultiplier}, {"SymbolTypes", &SymbolTypes}});
}

void BooksWinPrototypeVo::ListFields(PrototypeFields& fields)
{
    // The class name is needed here: an unqualified call would enter this override again without
    // end.
    WinPrototypeVo::ListFields(fields);
    fields.insert(fields.end(), {{"PadliKnihy", &PadliKnihy}, {"PocetKnih", &PocetKnih}});
}

void DureZuzeraWinPrototypeVo::ListFields(PrototypeFields& fields)
{
    WinPrototypeVo::ListFields(fields);
    fields.push_back({"IsChipChance", &IsChipChance});
}

void LuckyWinPrototypeVo::ListFields(PrototypeFields& fields)
{
    WinPrototypeVo::ListFields(fields);
    fields.insert(fields.end(), {{"IsFeature", &IsFeature}, {"ReelsToRespin", &ReelsToRespin}});
}

void DiruzOravidWinPrototypeVo::ListFields(PrototypeFields& fields)
{
    WinPrototypeVo::ListFields(fields);
    fields.insert(fields.end(), {{"IsFeatureLow", &IsFeatureLow}, {"IsFeatureHigh", &IsFeatureHigh}});
}

void TigersWinPrototypeVo::ListFields(PrototypeFields& fields)
{
    WinPrototypeVo::ListFields(fields);
    fields.insert(fields.end(), {{"IsBonusGame", &IsBonusGame}, {"IsLow", &IsLow}, {"IsTigerEye", &IsTigerEye}});
    fields.insert(fields.end(), {{"Fg1X", &Fg1X}, {"Fg2X", &Fg2X}, {"Fg3X", &Fg3X}});
}

float TigersWinPrototypeVo::BonusSpinMultiplier(int bonusGameType) const
{
    // Type 2, for instance, gives Fg2X; a type outside 1 to 3 pays 0.
    switch (bonusGameType)
    {
    case 1: return Fg1X;
    case 2: return Fg2X;
    case 3: return Fg3X;
    default: return 0;
    }
}

void HuntersWinPrototypeVo::ListFields(PrototypeFields& fields)
{
    WinPrototypeVo::ListFields(fields);
    fields.insert(
        fields.end(),
        {{"IsBonusGame", &IsBonusGame}, {"BonusGameMultiplier", &BonusGameMultiplier}, {"NiceLoose", &NiceLoose}});
}

void RariDododWinPrototypeVo::ListFields(PrototypeFields& fields)
{
    WinPrototypeVo::ListFields(fields);
    fields.insert(fields.end(), {{"IsFeature", &IsFeature}, {"FeatureBetWinMultiplier", &FeatureBetWinMultiplier}});
}

std::shared_ptr<WinPrototypeVo> MakePrototype(MachineId machine)
{
    switch (machine)
    {
    case MachineId::Books: return std::make_shared<BooksWinPrototypeVo>();
    case MachineId::DureZuzera: return std::make_shared<DureZuzeraWinPrototypeVo>();
    case MachineId::Lucky: return std::make_shared<LuckyWinPrototypeVo>();
    case MachineId::DiruzOravid: return std::make_shared<DiruzOravidWinPrototypeVo>();
    case MachineId::Tigers: return std::make_shared<TigersWinPrototypeVo>();
    case MachineId::Hunters: return std::make_shared<HuntersWinPrototypeVo>();
    case MachineId::RariDodod: return std::make_shared<RariDododWinPrototypeVo>();
    // A machine without extras, such as Zozidida, gets the plain base record, on which RecordAs
    // for a derived class throws.
    default: return std::make_shared<WinPrototypeVo>();
    }
}

} // namespace glimmerpot
