#include "verification/tables/VerificateurDisponibilite.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurDisponibilite_Base)
TLX_CLASS_IMPL(TVerificateurDisponibilite)
TLX_CLASS_IMPL(TVerificateurGenreArticleDeDisponibilite)
TLX_CLASS_IMPL(TVerificateurGenreDisponibiliteDeDisponibilite)
TLX_CLASS_IMPL(TVerificateurPlaceDebutDeDisponibilite)
TLX_CLASS_IMPL(TVerificateurPlaceFinDeDisponibilite)
TLX_CLASS_IMPL(TVerificateurPlacesDebutEtFinDeDisponibilite)
TLX_CLASS_IMPL(TVerificateurDomaineInf52Disponibilite)
TLX_CLASS_IMPL(TVerificateurDomaineDisponibilite)
TLX_CLASS_IMPL(TVerificateurDoublonDisponibilite)
TLX_CLASS_IMPL(TVerificateurDisponibiliteCoursFils)
TLX_VERIFICATEUR_TABLE(TVerificateurDisponibilite, TXiDisponibilite)

namespace verificateur_disponibilite {

// The weeks a stored domain can hold: its first seven bytes (weeks 0 to 55).
constexpr uint64_t BitsSemainesStockees = 0x00FF'FFFF'FFFF'FFFFull;

ComPtr<IErreur> Message(const char16_t* ATexte, uint32_t ANumero) {
    return TMessageVerification::AvecNumero(ATexte, ANumero);
}

} // namespace verificateur_disponibilite

void TVerificateurDisponibilite_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroArticle"});
}

void TVerificateurDisponibilite::AjouterVerificateurs() {
    TVerificateurDisponibilite_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurGenreArticleDeDisponibilite);
    AjouterVerificationArticle(new TVerificateurGenreDisponibiliteDeDisponibilite);
    AjouterVerificationArticle(new TVerificateurPlaceDebutDeDisponibilite);
    AjouterVerificationArticle(new TVerificateurPlaceFinDeDisponibilite);
    AjouterVerificationArticle(new TVerificateurPlacesDebutEtFinDeDisponibilite);
    AjouterVerificationArticle(new TVerificateurDomaineInf52Disponibilite);
    AjouterVerificationArticle(new TVerificateurDomaineDisponibilite);
    AjouterVerificationArticle(new TVerificateurDoublonDisponibilite);
    AjouterVerificationArticle(new TVerificateurDisponibiliteCoursFils);
}

void TVerificateurGenreArticleDeDisponibilite::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                      ComPtr<IErreur>& AResultat) {
    if (uint32_t(Article<TypeDisponibilite>(ANumeroArticle).GenreArticle) > uint32_t(GA_Cours))
        AResultat = verificateur_disponibilite::Message(u"GenreArticle incorrect pour la disponibilité numéro ",
                                                        ANumeroArticle);
}

void TVerificateurGenreDisponibiliteDeDisponibilite::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                            ComPtr<IErreur>& AResultat) {
    if (uint32_t(Article<TypeDisponibilite>(ANumeroArticle).GenreDisponibilite) > uint32_t(GD_Priorite2))
        AResultat = verificateur_disponibilite::Message(u"GenreDisponibilite incorrect pour la disponibilité numéro ",
                                                        ANumeroArticle);
}

void TVerificateurPlaceDebutDeDisponibilite::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    if (Article<TypeDisponibilite>(ANumeroArticle).PlaceDebut >= BaseXiBrv()->ParametresGrille()->PlacesParSemaine())
        AResultat = verificateur_disponibilite::Message(u"PlaceDebut incorrect pour la disponibilité numéro ",
                                                        ANumeroArticle);
}

void TVerificateurPlaceFinDeDisponibilite::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                  ComPtr<IErreur>& AResultat) {
    if (Article<TypeDisponibilite>(ANumeroArticle).PlaceFin >= BaseXiBrv()->ParametresGrille()->PlacesParSemaine())
        AResultat = verificateur_disponibilite::Message(u"PlaceFin incorrect pour la disponibilité numéro ",
                                                        ANumeroArticle);
}

void TVerificateurPlacesDebutEtFinDeDisponibilite::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    const TypeDisponibilite d = Article<TypeDisponibilite>(ANumeroArticle);
    if (d.PlaceFin < d.PlaceDebut)
        AResultat = verificateur_disponibilite::Message(u"PlaceDebut > PlaceFin pour la disponibilité numéro ",
                                                        ANumeroArticle);
}

void TVerificateurDomaineInf52Disponibilite::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    const uint64_t semaines =
        Article<TypeDisponibilite>(ANumeroArticle).DomaineDisponibilite.Bits() & verificateur_disponibilite::BitsSemainesStockees;
    if ((semaines & ~MasqueBitsDomaine) != 0)
        AResultat = verificateur_disponibilite::Message(
            u"DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro ", ANumeroArticle);
}

void TVerificateurDomaineInf52Disponibilite::CorrigerArticle(void* ARecord) {
    TypeDomaine& domaine = static_cast<TypeDisponibilite*>(ARecord)->DomaineDisponibilite;
    domaine = TypeDomaine::DepuisBits(domaine.Bits() & ~(verificateur_disponibilite::BitsSemainesStockees & ~MasqueBitsDomaine));
}

void TVerificateurDomaineDisponibilite::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    const TypeDomaine& hebdomadaire = BaseXiBrv()->ParametresAnnee()->DomainesFrequences()[H];
    if (Article<TypeDisponibilite>(ANumeroArticle).DomaineDisponibilite.EstDisjoint(hebdomadaire))
        AResultat = verificateur_disponibilite::Message(u"DomaineDisponibilite incorrect pour la disponibilité numéro ",
                                                        ANumeroArticle);
}

void TVerificateurDoublonDisponibilite::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    if (!FTableauDoublons) FTableauDoublons = std::make_unique<std::vector<uint32_t>>();
    FTableauDoublons->clear();
    TXiDisponibilite* table = BaseXiBrv()->XiDisponibilite();
    TypeDisponibilite d{};
    if (!table->TryLireArticle(ANumeroArticle, d)) return;
    for (uint32_t autre : table->IndexArticleGenre->NumerosCorrespondants(d, 3)) {
        if (autre == ANumeroArticle) continue;
        TypeDisponibilite a{};
        if (!table->TryLireArticle(autre, a)) continue;
        if (a.PlaceDebut != d.PlaceDebut || a.PlaceFin != d.PlaceFin) continue;
        if (a.DomaineDisponibilite == d.DomaineDisponibilite) FTableauDoublons->push_back(autre);
    }
    if (!FTableauDoublons->empty())
        AResultat = verificateur_disponibilite::Message(u"Il existe des doublons pour la disponibilité numéro ",
                                                        ANumeroArticle);
}

void TVerificateurDoublonDisponibilite::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                 ComPtr<IErreur>& AResultat) {
    auto service = TFournisseurVerification::Service<IServiceDisponibilite>(BaseXiBrv());
    if (AOptions.NombreCorrections == 1) {
        service->SupprimerTableau(*FTableauDoublons, OOT_ContinuerSiErreur);
        AResultat = verificateur_disponibilite::Message(u"Correction doublons pour la disponibilité numéro ",
                                                        ANumeroArticle);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceDisponibilite>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression de la disponibilité numéro ");
}

void TVerificateurDisponibiliteCoursFils::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    const TypeDisponibilite d = Article<TypeDisponibilite>(ANumeroArticle);
    if (d.GenreArticle != GA_Cours) return;
    TypeCours cours{};
    if (BaseXiBrv()->XiCours()->TryLireArticle(d.NumeroArticle, cours) && cours.Parente == CoursFils)
        AResultat = verificateur_disponibilite::Message(
            u"Il existe des disponibilités affectées à un cours fils : Disponibilité numéro ", ANumeroArticle);
}
