#include "transport/invocation/Interlocuteurs.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "transport/invocation/MessagesInvocation.h"

TLX_CLASS_IMPL(TInterlocuteur)
TLX_CLASS_IMPL(TGestionnaireInterlocuteurs)

// TInterlocuteur --------------------------------------------------------------------------------

TInterlocuteur::TInterlocuteur(int32_t AIdentifiant, TClasseComportementCS AComportementParDefaut)
    : TObjetInterfacable(true), FIdentifiant(AIdentifiant), FComportementParDefaut(AComportementParDefaut) {}

TListeProxiesServicesInvocables* TInterlocuteur::GetListeProxies(const TGUID& AIdentifiant) {
    if (AIdentifiant == TGUID{}) return GetListeProxiesParDefaut();
    auto it = FListes.find(AIdentifiant);
    if (it == FListes.end())
        throw EExceptionSerialisable(Format(LoadResString(RS_ListeProxiesNonRecensee), GUIDToString(AIdentifiant)));
    return it->second;
}

void TInterlocuteur::AjouterListeProxies(TListeProxiesServicesInvocables* AListe) {
    if (!AListe) return;
    if (!FListes.emplace(AListe->IdentifiantReseau(), AListe).second)
        throw EListError(rtl_messages::SGenericDuplicateItem);
}

void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* AListe) {
    if (AListe) FListes.erase(AListe->IdentifiantReseau());
}

// TGestionnaireInterlocuteurs ------------------------------------------------------------------

void TGestionnaireInterlocuteurs::Ajouter(std::initializer_list<int32_t> AIdentifiants, IInterlocuteur* AInterlocuteur) {
    for (int32_t identifiant : AIdentifiants)
        if (FInterlocuteurs.contains(identifiant)) throw EListError(rtl_messages::SGenericDuplicateItem);
    for (int32_t identifiant : AIdentifiants) FInterlocuteurs.emplace(identifiant, AInterlocuteur);
}

ComPtr<IInterlocuteur> TGestionnaireInterlocuteurs::GetInterlocuteur(int32_t AIdentifiant) {
    auto it = FInterlocuteurs.find(AIdentifiant);
    return it == FInterlocuteurs.end() ? nullptr : it->second;
}

ComPtr<IGestionnaireInterlocuteurs> GetGestionnaireInterlocuteurs() {
    return ExtensionDe<IGestionnaireInterlocuteurs>();
}

TListeProxiesServicesInvocables* GetListeProxiesInterlocuteur(int32_t AIdentifiant) {
    ComPtr<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs();
    ComPtr<IInterlocuteur> interlocuteur = gestionnaire ? gestionnaire->GetInterlocuteur(AIdentifiant) : nullptr;
    return interlocuteur ? interlocuteur->GetListeProxiesParDefaut() : nullptr;
}
