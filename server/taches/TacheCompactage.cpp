#include "server/taches/TacheCompactage.h"

#include "data/persistence/FichierNetBase.h"
#include "data/persistence/ListeNetBases.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationVeltrane.h"

TLX_CLASS_IMPL(TTacheCompactage)

TTacheCompactage::TTacheCompactage(TGestionnaireInvocateursMultiples* AGestionnaire, int32_t ANumeroBase,
                                   int32_t AMinutes, int32_t APourcentage, int32_t AOctets)
    : TTacheSauvegarde(AGestionnaire, false), FPourcentageDeclenchement(APourcentage),
      FOctetsDeclenchement(AOctets), FNumeroBase(ANumeroBase) {
    SetPeriode(TypeDuree(double(AMinutes) / 1440));
    TypeDuree periode;
    GetPeriode(periode);
    SetDateDebut(Now() + periode);
    AjouterSauvegardable(this);
}

void TTacheCompactage::SetActive(bool AValeur) {
    if (AValeur) {
        TypeDuree periode;
        GetPeriode(periode);
        SetDateDebut(Now() + periode);
        FTailleReference = TailleBase();
    } else {
        FTailleReference = 0;
    }
    TTacheSauvegarde::SetActive(AValeur);
}

TNetBase* TTacheCompactage::NetBase() const {
    return GetNetBase(FNumeroBase);
}

bool TTacheCompactage::PeutSauvegarder() {
    if (!TTacheSauvegarde::PeutSauvegarder() || !GetActive()) return false;
    TNetBase* base = NetBase();
    if (!base || !base->EstChargee()) return false;
    // A full save inside a transaction would write changes that may yet be rolled back.
    return !base->BaseXi() || !base->BaseXi()->EnTransaction();
}

int64_t TTacheCompactage::TailleBase() {
    try {
        TNetBase* base = NetBase();
        IFichierNetBase* fichier = base ? base->Fichier() : nullptr;
        TFichierReseau* reseau = fichier ? fichier->GetFichierReseau() : nullptr;
        TStream* flux = reseau ? reseau->Stream() : nullptr;
        return flux ? flux->Size() : 0;
    } catch (const Exception&) {
        return 0;
    }
}

bool TTacheCompactage::DoitCompacter(int64_t AReference, int64_t ATaille, int32_t APourcentage, int32_t AOctets) {
    return AReference * APourcentage / 100 < ATaille || AReference + int64_t(AOctets) < ATaille;
}

void TTacheCompactage::Sauvegarder(ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    const int64_t taille = TailleBase();
    if (taille == 0) return;
    if (FTailleReference == 0) FTailleReference = taille;
    if (!DoitCompacter(FTailleReference, taille, FPourcentageDeclenchement, FOctetsDeclenchement)) return;
    TNetBase* base = NetBase();
    if (!base) return;
    const bool tracer = OptionsCommunProduits.tracetacheauto.compactagebase;
    String texte;
    try {
        try {
            ComPtr<IResultat> resultat;
            base->Enregistrer(nullptr, resultat);
            if (tracer)
                texte = Format(u"Taille initiale %d ko", FTailleReference / 1024) +
                        Format(u" Taille déclenchement %d ko", taille / 1024);
        } catch (const Exception&) {
            try {
                ComPtr<IResultat> resultat;
                base->Enregistrer(nullptr, resultat);
            } catch (const Exception& e) {
                // The file keeps its journal and loses nothing; the journal says why it grows.
                JournaliserEvenement(tache_compactage_messages::SCategorie, priorites_journal::Anomalie,
                                     tache_compactage_messages::SCompactageImpossible,
                                     base->NomFichier() + u" - " + e.Message());
            }
        }
    } catch (...) {
        ApresCompactage(tracer, texte);
        throw;
    }
    ApresCompactage(tracer, texte);
}

void TTacheCompactage::ApresCompactage(bool ATracer, String& ATexte) {
    FTailleReference = TailleBase();
    if (!ATracer) return;
    ATexte += Format(u" Taille compactée %d ko", FTailleReference / 1024);
    if (ComPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
        journaux->Ecrire(tache_compactage_messages::SCategorie, priorites_journal::Informations,
                         tache_compactage_messages::STitreTrace, ATexte, 1);
}

void TTacheCompactage::TraiterErreurSauvegarde(IErreur* AErreur) {
    try {
        TApplicationVeltrane* application = GetApplicationVeltrane();
        if (application->EstLanceEnServiceNT()) return;
        String texte;
        TexteErreur(AErreur, texte);
        application->AfficherMessage(tache_compactage_messages::STitreErreur, texte);
    } catch (const Exception&) {
    }
}
