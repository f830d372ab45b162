#include "verification/tables/VerificateurIndisponibiliteConseil.h"

#include "declarations/assessment/ServiceIndisponibiliteConseil.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TVerificateurIndisponibiliteConseil_Base)
TLX_CLASS_IMPL(TVerificateurIndisponibiliteConseil)
TLX_CLASS_IMPL(TVerificateurPlacesDeIndisponibiliteConseil)
TLX_CLASS_IMPL(TVerificateurDoublonIndisponibiliteConseil)
TLX_VERIFICATEUR_TABLE(TVerificateurIndisponibiliteConseil, TXiIndisponibiliteConseil)
TLX_OPERATION_VERIFICATEUR(TVerificateurIndisponibiliteConseil, VerifierPlacesEtDoublonIndisponibiliteConseil)

void TVerificateurIndisponibiliteConseil_Base::AjouterVerificateurs() {
    DeclarerCorrecteur(new TCorrecteurSuppression(u"NumeroConseil"));
}

void TVerificateurIndisponibiliteConseil::AjouterVerificateurs() {
    TVerificateurIndisponibiliteConseil_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurPlacesDeIndisponibiliteConseil);
    AjouterVerificationArticle(new TVerificateurDoublonIndisponibiliteConseil);
}

void TVerificateurIndisponibiliteConseil::VerifierPlacesEtDoublonIndisponibiliteConseil(TBaseXi* ABaseXi,
                                                                                       ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurIndisponibiliteConseil>(
        base, base->XiIndisponibiliteConseil(), AErreurMere,
        {new TVerificateurPlacesDeIndisponibiliteConseil, new TVerificateurDoublonIndisponibiliteConseil});
}

void TVerificateurPlacesDeIndisponibiliteConseil::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TypeIndisponibiliteConseil indisponibilite;
    if (!base->XiIndisponibiliteConseil()->TryLireArticle(ANumeroArticle, indisponibilite)) return;
    FNbPlacesSession = 0;
    TypeConseilDeClasse conseil;
    TypeSessionConseil session;
    if (base->XiConseilDeClasse()->TryLireArticle(indisponibilite.NumeroConseil, conseil) &&
        base->XiSessionConseil()->TryLireArticle(conseil.NumeroSession, session))
        FNbPlacesSession = session.PlacesDansSession;
    if (indisponibilite.PlaceFin < indisponibilite.PlaceDebut || indisponibilite.PlaceFin >= FNbPlacesSession)
        AResultat = TMessageVerification::AvecNumero(u"Débordement de session dans indisponibiliteConseil numéro ",
                                                     ANumeroArticle);
}

void TVerificateurPlacesDeIndisponibiliteConseil::CorrigerArticle(void* ARecord) {
    auto& indisponibilite = *static_cast<TypeIndisponibiliteConseil*>(ARecord);
    if (indisponibilite.PlaceFin >= indisponibilite.PlaceDebut && indisponibilite.PlaceDebut < FNbPlacesSession &&
        indisponibilite.PlaceFin >= FNbPlacesSession)
        indisponibilite.PlaceFin = FNbPlacesSession - 1;
}

void TVerificateurDoublonIndisponibiliteConseil::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                        ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    FTableauDisponibilites.clear();
    TXiIndisponibiliteConseil* table = BaseXiBrv()->XiIndisponibiliteConseil();
    TypeIndisponibiliteConseil indisponibilite;
    if (!table->TryLireArticle(ANumeroArticle, indisponibilite)) return;
    FPlaceDebutMin = indisponibilite.PlaceDebut;
    FPlaceFinMax = indisponibilite.PlaceFin;
    const std::vector<uint32_t> autres = table->IndisponibilitesDuConseil(indisponibilite.NumeroConseil);
    // A span taken in may reach spans passed over earlier: passes go on until one adds nothing.
    for (bool ajout = true; ajout;) {
        ajout = false;
        for (uint32_t autre : autres) {
            if (autre == ANumeroArticle || FTableauDisponibilites.count(autre)) continue;
            TypeIndisponibiliteConseil u;
            if (!table->TryLireArticle(autre, u)) continue;
            if (FPlaceFinMax < u.PlaceDebut || u.PlaceFin < FPlaceDebutMin) continue;
            FPlaceDebutMin = std::min(FPlaceDebutMin, u.PlaceDebut);
            FPlaceFinMax = std::max(FPlaceFinMax, u.PlaceFin);
            FTableauDisponibilites.insert(autre);
            ajout = true;
        }
    }
    if (!FTableauDisponibilites.empty())
        AResultat = TMessageVerification::AvecNumero(u"Il y a des doublons dans l'indisponibiliteConseil numéro ",
                                                     ANumeroArticle);
}

void TVerificateurDoublonIndisponibiliteConseil::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (AOptions.NombreCorrections != 1) {
        FTableauDisponibilites.clear();
        AOptions.SetArretDemande(true);
        return;
    }
    auto service = TFournisseurVerification::Service<IServiceIndisponibiliteConseil>(BaseXiBrv());
    service->ModifierPlaces(ANumeroArticle, FPlaceDebutMin, FPlaceFinMax);
    const std::vector<uint32_t> doublons(FTableauDisponibilites.begin(), FTableauDisponibilites.end());
    service->SupprimerTableau(doublons, OOT_ContinuerSiErreur);
    AResultat = TMessageVerification::AvecNumero(u"Suppression des doublons pour l'indisponibilitéConseil numéro ",
                                                 ANumeroArticle);
    AOptions.Continuer = true;
}
