#include "server/taches/TacheSauvegarde.h"

#include "foundation/text/ChainesRessources.h"
#include "host/Minuterie.h"

#include <algorithm>

TLX_CLASS_IMPL(TTacheSauvegarde)

TLX_RESOURCESTRING(TacheSauvegarde, RS_TacheSauvegardeDetail, u"Détail :")

TTacheSauvegarde::TTacheSauvegarde(TGestionnaireInvocateursMultiples* AGestionnaire, bool AModeService)
    : TCustomTachePlanifiee(AGestionnaire, AModeService) {
    if (!AModeService) {
        FTimerRelance = std::make_unique<TMinuterie>(IntervalleRelanceMs, false);
        FTimerRelance->OnTimer = Methode<&TTacheSauvegarde::SurRelance>(this);
    }
}

TTacheSauvegarde::~TTacheSauvegarde() = default;

void TTacheSauvegarde::SetActive(bool AValeur) {
    TCustomTachePlanifiee::SetActive(AValeur);
    if (FTimerRelance && !GetActive()) FTimerRelance->SetActive(false);
}

void TTacheSauvegarde::Traiter(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    Sauvegarder();
}

void TTacheSauvegarde::TraiterErreurSauvegarde(IErreur*) {}

void TTacheSauvegarde::EtatBlocageChange() {}

bool TTacheSauvegarde::PeutSauvegarder() {
    return FBlocages == 0;
}

bool TTacheSauvegarde::PossedeSauvegardables() {
    return !FSauvegardables.empty();
}

bool TTacheSauvegarde::Sauvegarder() {
    if (!PeutSauvegarder()) {
        if (FTimerRelance && !FTimerRelance->Active()) FTimerRelance->SetActive(true);
        return true;
    }
    if (FTimerRelance) FTimerRelance->SetActive(false);
    ++FNombreSauvegardes;
    ComPtr<IErreur> erreur;
    // A savable may register or unregister savables while it works.
    const std::vector<ComPtr<ISauvegardable>> sauvegardables = FSauvegardables;
    for (const ComPtr<ISauvegardable>& sauvegardable : sauvegardables) {
        ComPtr<IErreur> e;
        sauvegardable->Sauvegarder(e);
        if (!e) continue;
        if (!erreur) erreur = new TErreur(tache_sauvegarde_messages::SErreurSauvegarde);
        erreur->AjouterResultat(e.get());
    }
    if (erreur) TraiterErreurSauvegarde(erreur.get());
    return !erreur;
}

void TTacheSauvegarde::SauvegarderSiEnAttente() {
    if (!EstBloquee()) return;
    struct TRetablirBlocage {
        TTacheSauvegarde* Tache;
        ~TRetablirBlocage() { Tache->Bloquer(true); }
    } retablir{this};
    Bloquer(false);
    if (EstModeService()) {
        ComPtr<IErreur> erreur;
        Executer(erreur);
    } else if (FTimerRelance->Active()) {
        ComPtr<IErreur> erreur;
        Traiter(erreur);
    }
}

std::vector<ComPtr<ISauvegardable>>::iterator TTacheSauvegarde::ChercherSauvegardable(ISauvegardable* ASauvegardable) {
    return std::find_if(FSauvegardables.begin(), FSauvegardables.end(),
                        [&](const ComPtr<ISauvegardable>& s) { return s.get() == ASauvegardable; });
}

bool TTacheSauvegarde::AjouterSauvegardable(ISauvegardable* ASauvegardable) {
    if (!ASauvegardable || ChercherSauvegardable(ASauvegardable) != FSauvegardables.end()) return false;
    FSauvegardables.emplace_back(ASauvegardable);
    return true;
}

bool TTacheSauvegarde::EnleverSauvegardable(ISauvegardable* ASauvegardable) {
    auto it = ChercherSauvegardable(ASauvegardable);
    if (it == FSauvegardables.end()) return false;
    FSauvegardables.erase(it);
    return true;
}

void TTacheSauvegarde::Bloquer(bool ABloquer) {
    const bool avant = EstBloquee();
    if (ABloquer)
        ++FBlocages;
    else if (FBlocages > 0)
        --FBlocages;
    if (avant != EstBloquee()) EtatBlocageChange();
}

void TTacheSauvegarde::TexteErreur(IErreur* AErreur, String& ATexte) {
    ATexte.clear();
    if (!AErreur) return;
    AErreur->GetLibelle(ATexte);
    IResultats enfants;
    AErreur->GetResultats(enfants);
    if (enfants.empty()) return;
    ATexte += u"\r\n\r\n" + String(RS_TacheSauvegardeDetail) + u"\r\n";
    for (const ComPtr<IResultat>& enfant : enfants) {
        String ligne;
        enfant->GetLibelle(ligne);
        ATexte += u"\r\n" + ligne;
    }
}

void TTacheSauvegarde::SurRelance(TMinuterie*) {
    Sauvegarder();
}
