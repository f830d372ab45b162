#include "verification/tables/VerificateurViolation.h"

#include "engine/violations/CorrecteurViolation.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurViolation_Base)
TLX_CLASS_IMPL(TVerificateurViolation)
TLX_CLASS_IMPL(TVerificationArticleViolation)
TLX_CLASS_IMPL(TVerificateurIdentiteDeViolation)
TLX_CLASS_IMPL(TVerificateurExisteRelationsDeViolation)
TLX_CLASS_IMPL(TVerificateurDomaineVioleDeViolation)
TLX_VERIFICATEUR_TABLE(TVerificateurViolation, TXiViolation)

void TVerificateurViolation_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"FIdentite.FNumeroRessource", u"FIdentite.FNumeroContrainteMatiere"});
}

void TVerificateurViolation::AjouterVerificateurs() {
    // The inherited correctors are left out on purpose.
    AjouterVerificationArticle(new TVerificateurIdentiteDeViolation);
    AjouterVerificationArticle(new TVerificateurExisteRelationsDeViolation);
    AjouterVerificationArticle(new TVerificateurDomaineVioleDeViolation);
}

void TVerificationArticleViolation::Corriger(uint32_t, TOptionsVerificationArticle& AOptions,
                                             ComPtr<IErreur>& AResultat) {
    AOptions.SetArretDemande(true);
    AOptions.ContinuerArticles = false;
    if (ComPtr<ICorrecteurViolation> correcteur = GetCorrecteurViolation()) correcteur->DesactiverGestionViolations();
    AResultat = nullptr;
}

namespace VerificateurViolation {
bool EstDiagnosticContrainteMatiere(TypeDiagnostic ADiagnostic) {
    switch (ADiagnostic) {
    case DiagSuccessionMatiere:
    case DiagMatieresIncompatiblesJournee:
    case DiagMatieresIncompatiblesMatin:
    case DiagMatieresIncompatiblesSoir:
    case DiagMatieresIncompatiblesMatinOuSoir:
    case DiagMatieresIncompatiblesDeuxJours:
    case DiagMaximumHoraireMatiereJourneeAB:
    case DiagMaximumHoraireMatiereMatinAB:
    case DiagMaximumHoraireMatiereSoirAB:
    case DiagMaximumHoraireMatiereMatinOuSoirAB:
    case DiagMaximumHoraireMatiereJourneeQ:
    case DiagMaximumHoraireMatiereMatinQ:
    case DiagMaximumHoraireMatiereSoirQ:
    case DiagMaximumHoraireMatiereMatinOuSoirQ:
    case DiagOrdreHebdo:
    case DiagEnchainementImposeJournee:
    case DiagEnchainementImposeDemiJournee: return true;
    default: return false;
    }
}
} // namespace VerificateurViolation

void TVerificateurIdentiteDeViolation::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                              ComPtr<IErreur>& AResultat) {
    const TypeIdentiteViolation identite = Article<TypeViolation>(ANumeroArticle).FIdentite;
    if (VerificateurViolation::EstDiagnosticContrainteMatiere(identite.FDiagnostic) &&
        (identite.FGenreRessource == Classe || identite.FGenreRessource == PartieDivision)) {
        if (!BaseXiBrv()->XiContrainteMatiereClasse()->Existe(identite.FNumeroContrainteMatiere))
            GenerationErreurStandard(u"Contrainte matière référencée", ANumeroArticle, AResultat);
    } else if (identite.FNumeroContrainteMatiere != 0) {
        GenerationErreurStandard(u"Contrainte matière référencée (devrait être 0)", ANumeroArticle, AResultat);
    }
}

void TVerificateurExisteRelationsDeViolation::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    if (BaseXiBrv()->XiRelationViolationCours()->NumerosRelationsDeViolation(ANumeroArticle).empty())
        GenerationErreurStandard(u"Violation sans relations", ANumeroArticle, AResultat);
}

void TVerificateurDomaineVioleDeViolation::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                  ComPtr<IErreur>& AResultat) {
    const uint64_t semaines = Article<TypeViolation>(ANumeroArticle).FDomaineViole.Bits();
    if ((semaines & TypeDomaine::BitsIntervalle(1, 52)) == 0)
        GenerationErreurStandard(u"DomaineViole", ANumeroArticle, AResultat);
}
