#include "verification/tables/VerificateurRelationCoursEtiquette.h"

#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/tables/VerificationsCours.h"

TLX_CLASS_IMPL(TVerificateurRelationCoursEtiquette_Base)
TLX_CLASS_IMPL(TVerificateurRelationCoursEtiquette)
TLX_CLASS_IMPL(TVerificateurSemaineDeRelationCoursEtiquette)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationCoursEtiquette, TXiRelationCoursEtiquette)
TLX_OPERATION_VERIFICATEUR(TVerificateurRelationCoursEtiquette, VerifierSemaineDeRelationCoursEtiquette)

void TVerificateurRelationCoursEtiquette_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroCours", u"NumeroEtiquetteCours"});
}

void TVerificateurRelationCoursEtiquette::AjouterVerificateurs() {
    TVerificateurRelationCoursEtiquette_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurSemaineDeRelationCoursEtiquette);
}

void TVerificateurRelationCoursEtiquette::VerifierSemaineDeRelationCoursEtiquette(
    TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    CorrigerUnitaire<TVerificateurRelationCoursEtiquette>(
        ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiRelationCoursEtiquette(), AErreurMere,
        {new TVerificateurSemaineDeRelationCoursEtiquette});
}

void TVerificateurSemaineDeRelationCoursEtiquette::Tester(uint32_t ANumero, TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* b = BaseXiBrv();
    const TypeRelationCoursEtiquette& r =
        b->XiRelationCoursEtiquette()->GetArticleExistant(ANumero)->Contenu();
    TypeCours c;
    if (!b->XiCours()->TryLireArticle(r.NumeroCours, c)) return;
    switch (c.StatutCours) {
    case EnseignementRemplacement:
    case EnseignementAnnule:
    case EnseignementPermanence: {
        const bool exceptionnel =
            c.StatutCours == EnseignementRemplacement &&
            b->XiRelationCoursSubstitut()->NumerosRelationsDuCoursSubstitut(r.NumeroCours).empty();
        if (!c.DomaineCours.Contient(r.Semaine) && !exceptionnel)
            AResultat =
                new TErreur(Format(u"Etiquette sur cours de substitution: soit hors domaine soit sur cours "
                                   u"non exceptionnel, RelationCoursEtiquette = numéro %d",
                                   ANumero));
        break;
    }
    case EnseignementNormal: {
        const TypeCausesAnnulationCours toutes = TOutilsVerificationCours::Causes(0x03FF);
        const TypeDomaine annee = TypeDomaine::DepuisBits(TypeDomaine::BitsIntervalle(1, 55));
        if (!b->RequetesSubstituts()->DomaineCoursTouche(r.NumeroCours, annee, toutes).Contient(r.Semaine))
            AResultat = new TErreur(Format(
                u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro %d", ANumero));
        break;
    }
    default:
        break;
    }
}
