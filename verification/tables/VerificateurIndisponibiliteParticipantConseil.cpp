#include "verification/tables/VerificateurIndisponibiliteParticipantConseil.h"

#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TVerificateurIndisponibiliteParticipantConseil_Base)
TLX_CLASS_IMPL(TVerificateurIndisponibiliteParticipantConseil)
TLX_CLASS_IMPL(TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil)
TLX_CLASS_IMPL(TVerificateurPlacesDeIndisponibiliteParticipantConseil)
TLX_CLASS_IMPL(TVerificateurDoublonIndisponibiliteParticipantConseil)
TLX_VERIFICATEUR_TABLE(TVerificateurIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil)

void TVerificateurIndisponibiliteParticipantConseil_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSession", u"NumeroParticipant"});
}

void TVerificateurIndisponibiliteParticipantConseil::AjouterVerificateurs() {
    TVerificateurIndisponibiliteParticipantConseil_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil);
    AjouterVerificationArticle(new TVerificateurPlacesDeIndisponibiliteParticipantConseil);
    AjouterVerificationArticle(new TVerificateurDoublonIndisponibiliteParticipantConseil);
}

void TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil::Tester(uint32_t ANumeroArticle,
                                                                              TOptionsVerificationArticle&,
                                                                              ComPtr<IErreur>& AResultat) {
    if (uint32_t(Article<TypeIndisponibiliteParticipantConseil>(ANumeroArticle).GenreParticipant) > uint32_t(PC_Personnel))
        AResultat = TMessageVerification::AvecNumero(
            u"GenreParticipant incorrect pour le IndisponibiliteParticipantConseil numéro ", ANumeroArticle);
}

void TVerificateurPlacesDeIndisponibiliteParticipantConseil::Tester(uint32_t ANumeroArticle,
                                                                    TOptionsVerificationArticle&,
                                                                    ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    TypeIndisponibiliteParticipantConseil indisponibilite{};
    if (!base->XiIndisponibiliteParticipantConseil()->TryLireArticle(ANumeroArticle, indisponibilite)) return;
    FNbPlacesSession = ArticleDe<TypeSessionConseil>(base->XiSessionConseil(), indisponibilite.NumeroSession).PlacesDansSession;
    if (indisponibilite.PlaceFin < indisponibilite.PlaceDebut || indisponibilite.PlaceFin >= FNbPlacesSession)
        AResultat = TMessageVerification::AvecNumero(
            u"Débordement de session dans IndisponibiliteParticipantConseil numéro ", ANumeroArticle);
}

void TVerificateurPlacesDeIndisponibiliteParticipantConseil::CorrigerArticle(void* ARecord) {
    auto& indisponibilite = *static_cast<TypeIndisponibiliteParticipantConseil*>(ARecord);
    if (indisponibilite.PlaceFin >= indisponibilite.PlaceDebut && indisponibilite.PlaceDebut < FNbPlacesSession &&
        indisponibilite.PlaceFin >= FNbPlacesSession)
        indisponibilite.PlaceFin = FNbPlacesSession - 1;
}

void TVerificateurDoublonIndisponibiliteParticipantConseil::Tester(uint32_t ANumeroArticle,
                                                                   TOptionsVerificationArticle&,
                                                                   ComPtr<IErreur>& AResultat) {
    FTableauDisponibilites.clear();
    TXiIndisponibiliteParticipantConseil* table = BaseXiBrv()->XiIndisponibiliteParticipantConseil();
    TypeIndisponibiliteParticipantConseil indisponibilite{};
    if (!table->TryLireArticle(ANumeroArticle, indisponibilite)) return;
    FPlaceDebutMin = indisponibilite.PlaceDebut;
    FPlaceFinMax = indisponibilite.PlaceFin;
    const std::vector<uint32_t> autres = table->IndisponibilitesDuParticipantDansLaSession(
        indisponibilite.NumeroParticipant, indisponibilite.GenreParticipant, indisponibilite.NumeroSession);
    // A span taken in may reach spans passed over earlier: passes go on until one adds nothing.
    for (bool ajout = true; ajout;) {
        ajout = false;
        for (uint32_t autre : autres) {
            if (autre == ANumeroArticle || FTableauDisponibilites.count(autre)) continue;
            TypeIndisponibiliteParticipantConseil u{};
            if (!table->TryLireArticle(autre, u)) continue;
            if (FPlaceFinMax < u.PlaceDebut || u.PlaceFin < FPlaceDebutMin) continue;
            FPlaceDebutMin = std::min(FPlaceDebutMin, u.PlaceDebut);
            FPlaceFinMax = std::max(FPlaceFinMax, u.PlaceFin);
            FTableauDisponibilites.insert(autre);
            ajout = true;
        }
    }
    if (!FTableauDisponibilites.empty())
        AResultat = TMessageVerification::AvecNumero(
            u"Il y a des doublons dans l'indisponibiliteParticipantConseil numéro ", ANumeroArticle);
}

void TVerificateurDoublonIndisponibiliteParticipantConseil::Corriger(uint32_t ANumeroArticle,
                                                                     TOptionsVerificationArticle& AOptions,
                                                                     ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1) {
        FTableauDisponibilites.clear();
        AOptions.SetArretDemande(true);
        return;
    }
    auto service = TFournisseurVerification::Service<IServiceIndisponibiliteParticipantConseil>(BaseXiBrv());
    service->ModifierPlaces(ANumeroArticle, FPlaceDebutMin, FPlaceFinMax);
    const std::vector<uint32_t> doublons(FTableauDisponibilites.begin(), FTableauDisponibilites.end());
    service->SupprimerTableau(doublons, OOT_ContinuerSiErreur);
    AResultat = TMessageVerification::AvecNumero(
        u"Suppression des doublons pour l'indisponibilitéParticipantConseil numéro ", ANumeroArticle);
    AOptions.Continuer = true;
}
