#include "verification/tables/VerificateurAbsenceEleve.h"

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TVerificateurAbsenceEleve_Base)
TLX_CLASS_IMPL(TVerificateurAbsenceEleve)
TLX_CLASS_IMPL(TVerificateurSuivisDAbsenceEleve)
TLX_CLASS_IMPL(TVerificateurChevauchementAbsenceEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurAbsenceEleve, TXiAbsenceEleve)

namespace verificateur_absence_eleve {
TLX_RESOURCESTRING(VerificateurAbsenceEleve, RS_AbsencesChevauchantes, u"%d absence(s) chevauche(nt) l'absence courante.")
TLX_RESOURCESTRING(VerificateurAbsenceEleve, RS_AbsencesSupprimees, u"%d absence(s) a/ont été supprimée(s).")
TLX_RESOURCESTRING(VerificateurAbsenceEleve, RS_AbsenceNonCorrigee, u"L'absence n'a pas peu être corrigée.")
} // namespace verificateur_absence_eleve

void TVerificateurAbsenceEleve_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve"});
    DeclarerModifications(
        {u"NumeroMotif", u"NumeroLettreType", u"NumeroLettreTypeEntreprise", u"NumeroSMSType", u"NumeroProfesseur"});
}

void TVerificateurAbsenceEleve::AjouterVerificateurs() {
    TVerificateurAbsenceEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurSuivisDAbsenceEleve);
    AjouterVerificationArticle(new TVerificateurChevauchementAbsenceEleve);
}

void TVerificateurChevauchementAbsenceEleve::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (ANumeroArticle <= FDernierTeste) {
        FEnsembleAbsences.clear();
        FDictionnairePlaceFinAbsencesParAbsence.clear();
    }
    FDernierTeste = ANumeroArticle;
    if (FEnsembleAbsences.contains(ANumeroArticle)) return;
    TXiAbsenceEleve* absences = BaseXiBrv()->XiAbsenceEleve();
    TypeAbsenceEleve a{};
    if (!absences->TryLireArticle(ANumeroArticle, a)) return;
    FEnsembleAbsences.clear();
    // Places compare unsigned: an open absence (PlaceFinOuverte) swallows every later one.
    uint32_t fin = a.PlaceFin;
    std::set<uint32_t> chevauchantes;
    for (auto p = absences->IndexElevePlaceDebut->ParcoursDepuisCle(a); p.Suivant();) {
        const TypeAbsenceEleve& b = p.Article();
        if (b.NumeroEleve != a.NumeroEleve || b.PlaceDebut > fin) break;
        if (p.Numero() == ANumeroArticle) continue;
        fin = std::max(fin, b.PlaceFin);
        chevauchantes.insert(p.Numero());
        FEnsembleAbsences.insert(p.Numero());
    }
    if (chevauchantes.empty()) return;
    const size_t nombre = chevauchantes.size();
    FDictionnairePlaceFinAbsencesParAbsence[ANumeroArticle] = {fin, std::move(chevauchantes)};
    GenerationErreurStandard(Format(String(verificateur_absence_eleve::RS_AbsencesChevauchantes), int32_t(nombre)),
                             ANumeroArticle, AResultat);
}

void TVerificateurChevauchementAbsenceEleve::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                      ComPtr<IErreur>& AResultat) {
    // The merged absence is done with for this pass: no later rule looks at it.
    AOptions.SetArretDemande(true);
    AResultat = nullptr;
    const auto entree = FDictionnairePlaceFinAbsencesParAbsence.find(ANumeroArticle);
    if (entree == FDictionnairePlaceFinAbsencesParAbsence.end()) {
        GenerationErreurStandard(verificateur_absence_eleve::RS_AbsenceNonCorrigee, ANumeroArticle, AResultat);
        return;
    }
    const TFusion fusion = std::move(entree->second);
    FDictionnairePlaceFinAbsencesParAbsence.erase(entree);
    const ComPtr<IServiceAbsenceEleve> service = TFournisseurVerification::Service<IServiceAbsenceEleve>(BaseXiBrv());
    service->ModifierPlaceFin(ANumeroArticle, fusion.first);
    // A refused deletion leaves the others to go; the count is that of the swallowed absences.
    const std::vector<uint32_t> aSupprimer(fusion.second.begin(), fusion.second.end());
    service->SupprimerTableau(aSupprimer, OOT_ContinuerSiErreur);
    GenerationErreurStandard(Format(String(verificateur_absence_eleve::RS_AbsencesSupprimees), int32_t(aSupprimer.size())),
                             ANumeroArticle, AResultat);
}
