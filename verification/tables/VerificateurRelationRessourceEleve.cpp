#include "verification/tables/VerificateurRelationRessourceEleve.h"

#include "data/valuetypes/ListeIntervalDateTime.h"
#include "verification/rules/FournisseurVerification.h"
#include "declarations/classes/ServicesGroupes.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuEleve.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationRessourceEleve_Base)
TLX_CLASS_IMPL(TVerificateurRelationRessourceEleve)
TLX_CLASS_IMPL(TVerificateurGenreRessourceDeRelationRessourceEleve)
TLX_CLASS_IMPL(TVerificateurParenteRessourceDeRelationRessourceEleve)
TLX_CLASS_IMPL(TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs)
TLX_CLASS_IMPL(TVerificateurCoherenceDateRelationRessource)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationRessourceEleve, TXiRelationRessourceEleve)

void TVerificateurRelationRessourceEleve_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRessource", u"NumeroEleve"});
}

void TVerificateurRelationRessourceEleve::AjouterVerificateurs() {
    TVerificateurRelationRessourceEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurGenreRessourceDeRelationRessourceEleve);
    AjouterVerificationArticle(new TVerificateurParenteRessourceDeRelationRessourceEleve);
    AjouterVerificationArticle(new TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs);
    AjouterVerificationArticle(new TVerificateurCoherenceDateRelationRessource);
}

namespace verificateur_relation_ressource_eleve {

// The days of the link over which its pupil is not in the class of its part.
TIntervalDatetimeDynArray HorsDeLaClasse(TBaseXiBrv* ABase, const TypeRelationRessourceEleve& ALien) {
    const uint32_t classe = ABase->XiPartieDeClasse()->GetNumeroClasse(ALien.NumeroRessource);
    const TIntervalDatetimeDynArray presence = ABase->RequetesEleve()->PeriodesDeLEleveDansLaClasse(
        ALien.NumeroEleve, classe, ALien.DateDebut, ALien.DateFin, true);
    const TypeIntervalDateTime lien{ALien.DateDebut, ALien.DateFin};
    if (presence.empty()) return {lien};
    return SoustraireListesIntervalles(std::span(&lien, 1), presence);
}

} // namespace verificateur_relation_ressource_eleve

void TVerificateurGenreRessourceDeRelationRessourceEleve::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                 ComPtr<IErreur>& AResultat) {
    const auto genre = Article<TypeRelationRessourceEleve>(ANumeroArticle).GenreRessource;
    if (genre != TypeGenreRessource::Classe && genre != TypeGenreRessource::PartieDivision)
        GenerationErreurStandard(u"GenreRessource incorrect", ANumeroArticle, AResultat);
}

void TVerificateurParenteRessourceDeRelationRessourceEleve::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                   ComPtr<IErreur>& AResultat) {
    const auto lien = Article<TypeRelationRessourceEleve>(ANumeroArticle);
    if (lien.GenreRessource != TypeGenreRessource::PartieDivision) return;
    if (!verificateur_relation_ressource_eleve::HorsDeLaClasse(BaseXiBrv(), lien).empty())
        GenerationErreurStandard(u"Eleve dans une partie sans être dans la classe de la partie", ANumeroArticle, AResultat);
}

void TVerificateurParenteRessourceDeRelationRessourceEleve::Corriger(uint32_t ANumeroArticle,
                                                                     TOptionsVerificationArticle& AOptions,
                                                                     ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto lien = Article<TypeRelationRessourceEleve>(ANumeroArticle);
    ComPtr<IServiceGestionRessourcesDeleve> inscriptions = TFournisseurVerification::Service<IServiceGestionRessourcesDeleve>(BaseXiBrv());
    for (const TypeIntervalDateTime& trou : verificateur_relation_ressource_eleve::HorsDeLaClasse(BaseXiBrv(), lien))
        inscriptions->EnleverLEleveDeLaPartieEntreLesDates(lien.NumeroEleve, lien.NumeroRessource, trou.DateDebut,
                                                            trou.DateFin, true, false);
    AOptions.SetArretDemande(true);
}

void TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs::Tester(uint32_t ANumeroArticle,
                                                                        TOptionsVerificationArticle&,
                                                                        ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    const auto lien = Article<TypeRelationRessourceEleve>(ANumeroArticle);
    if (lien.GenreRessource != TypeGenreRessource::PartieDivision ||
        !base->RequetesGAEV()->EstGAEV(TypeGenreRessource::PartieDivision, lien.NumeroRessource))
        return;
    TXiPartieDeClasse* parties = base->XiPartieDeClasse();
    const uint32_t partition = parties->GetNumeroPartition(lien.NumeroRessource);
    const TypeEnsembleCardinal actuelles =
        base->RequetesEleve()->PartiesDeClasseDeLEleve(lien.NumeroEleve, 0, lien.DateDebut, lien.DateFin);
    String soeurs;
    for (uint32_t soeur : parties->NumerosPartiesSoeurs(lien.NumeroRessource).GetItems()) {
        if (soeur == lien.NumeroRessource || parties->GetNumeroPartition(soeur) != partition) continue;
        if (!actuelles.Contains(soeur)) continue;
        soeurs += ArticleDe<TypePartieDeClasse>(parties, soeur).Nom + u", ";
    }
    if (soeurs.empty()) return;
    GenerationErreurStandard(u"L'élève " + base->RequetesVisuEleve()->LibelleEleve(lien.NumeroEleve, MNP_Nom_Prenom) +
                                 u" appartient en même temps à la partie GAEV " +
                                 ArticleDe<TypePartieDeClasse>(parties, lien.NumeroRessource).Nom +
                                 u" et aux parties de la même partition : " + soeurs,
                             ANumeroArticle, AResultat);
}

void TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs::Corriger(uint32_t, TOptionsVerificationArticle& AOptions,
                                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
}

void TVerificateurCoherenceDateRelationRessource::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                         ComPtr<IErreur>& AResultat) {
    TBaseXiBrv* base = BaseXiBrv();
    const auto lien = Article<TypeRelationRessourceEleve>(ANumeroArticle);
    if (double(lien.DateDebut) <= double(lien.DateFin)) return;
    String ressource;
    if (lien.GenreRessource == TypeGenreRessource::Classe)
        ressource = ArticleDe<TypeClasse>(base->XiClasse(), lien.NumeroRessource).Nom;
    else if (lien.GenreRessource == TypeGenreRessource::PartieDivision)
        ressource = ArticleDe<TypePartieDeClasse>(base->XiPartieDeClasse(), lien.NumeroRessource).Nom;
    else
        ressource = ArticleDe<TypeGroupe>(base->XiGroupe(), lien.NumeroRessource).NomVarenta;
    const auto eleve = ArticleDe<TypeEleve>(base->XiEleve(), lien.NumeroEleve);
    GenerationErreurStandard(u"Date de relation incoherente : " + DateToStr(lien.DateDebut) + u" > " +
                                 DateToStr(lien.DateFin) + u" -> " + ressource + u" " + eleve.Nom + u" " + eleve.Prenom +
                                 u" " + eleve.Prenom2,
                             ANumeroArticle, AResultat);
}

void TVerificateurCoherenceDateRelationRessource::Corriger(uint32_t, TOptionsVerificationArticle& AOptions,
                                                           ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
}
