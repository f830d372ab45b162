#include "services/marks/ServiceParametresNotation.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/ParametresDeLaBase.h"
#include "tables/marks/TableBrv_Bulletin.h"

TLX_CLASS_IMPL(TServiceParametresNotation)

void TServiceParametresNotation::DeclarerProxies() {
    EnregistrerService(IServiceParametresNotation::Declaration(), 10);
}

TParametresNotation* TServiceParametresNotation::Parametres() const {
    return ParametresDeLaBase(Base()->ParametresNotation());
}

void TServiceParametresNotation::ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote AGenre) {
    VerifierEnumeration(AGenre, SurLEtablissement);
    Parametres()->SetGenreHyperNoteParDefaut(AGenre);
}

void TServiceParametresNotation::ModifierEcartHyperNoteHaut(uint32_t AEcart) {
    Parametres()->SetEcartHyperNoteHaut(AEcart);
}

void TServiceParametresNotation::ModifierEcartHyperNoteBas(uint32_t AEcart) {
    Parametres()->SetEcartHyperNoteBas(AEcart);
}

// The setting and every report card reach the clients as one commit; a card that refuses leaves
// the setting as it was.
void TServiceParametresNotation::ModifierAfficherMoyenneGenerale(bool AAfficher) {
    TParametresNotation* p = Parametres();
    EnTransaction([&] {
        p->SetAfficherMoyenneGenerale(AAfficher);
        const bool afficher = p->Valeurs().AfficherMoyenneGenerale;
        TXiBulletin* bulletins = Base()->XiBulletin();
        for (uint32_t n : bulletins->TousLesNumeros())
            ModifierLigneLue<TypeBulletin>(bulletins, n,
                                           [&](TypeBulletin& b) { b.AfficherMoyenneGenerale = afficher; });
    });
}

void TServiceParametresNotation::ModifierResultatAfficherRegroupement(bool AAfficher) {
    Parametres()->SetResultatAfficherRegroupement(AAfficher);
}

void TServiceParametresNotation::ModifierNotationParDefaut(TypeGenreNotation ANotationParDefaut) {
    VerifierEnumeration(ANotationParDefaut, TypeGenreNotation::Multiple);
    Parametres()->SetNotationParDefaut(ANotationParDefaut);
}

void TServiceParametresNotation::ModifierBaremeServiceNotation(uint32_t ABaremeServiceNotation) {
    Parametres()->SetBaremeServiceNotation(ABaremeServiceNotation);
}

// The seven lengths go to the setter together; it publishes only the one that changed.
void TServiceParametresNotation::ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation,
                                                               uint32_t ATailleMax) {
    VerifierEnumeration(AGenreAppreciation, GA_BilanAnnuel_Generale);
    TParametresNotation* p = Parametres();
    TypeTaillesMaxAppreciation tailles = p->Valeurs().TailleMaxAppreciation;
    tailles[AGenreAppreciation] = ATailleMax;
    p->SetTaillesMaxAppreciation(tailles);
}

void TServiceParametresNotation::ModifierAfficherMoyenneAnnuelleDesServices(bool AAfficher) {
    Parametres()->SetAfficherMoyenneAnnuelleDesServices(AAfficher);
}

void TServiceParametresNotation::ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficher) {
    Parametres()->SetAfficherMoyenneGeneraleSuiviPluriannuel(AAfficher);
}

void TServiceParametresNotation::ModifierAfficherAbbreviationNiveauDAcquisition(bool AAfficher) {
    Parametres()->SetAfficherAbbreviationNiveauDAcquisition(AAfficher);
}

void TServiceParametresNotation::ModifierVerrouValidationsAnneesPrecedentes(bool AVerrouiller) {
    Parametres()->SetVerrouValidationsAnneesPrecedentes(AVerrouiller);
}

void TServiceParametresNotation::ModifierVerrouValidationsAnneesEnCours(bool AVerrouiller) {
    Parametres()->SetVerrouValidationsAnneesEnCours(AVerrouiller);
}

void TServiceParametresNotation::ModifierVerrouApresNbJours(int32_t AApresNbJours) {
    Parametres()->SetVerrouApresNbJours(AApresNbJours);
}
