#include "verification/tables/VerificateurRelationViolationCours.h"

#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationViolationCours_Base)
TLX_CLASS_IMPL(TVerificateurRelationViolationCours)
TLX_CLASS_IMPL(TVerificateurParenteCoursDeRelationViolationCours)
TLX_CLASS_IMPL(TVerificateurParenteCompliceEsclaveDeRelationViolationCours)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationViolationCours, TXiRelationViolationCours)

void TVerificateurRelationViolationCours_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"FNumeroCours", u"FNumeroViolation", u"FNumeroCoursPere", u"FContribution.FNumeroCompliceEsclave", u"FContribution.FNumeroPereDeCompliceEsclave"});
}

void TVerificateurRelationViolationCours::AjouterVerificateurs() {
    TVerificateurRelationViolationCours_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurParenteCoursDeRelationViolationCours);
    AjouterVerificationArticle(new TVerificateurParenteCompliceEsclaveDeRelationViolationCours);
}

namespace verificateur_relation_violation_cours {

// The course's father, or the course itself when it has none.
uint32_t CoursPereOuCours(TXiCours* ACours, uint32_t ANumero) {
    TypeCours cours{};
    ACours->TryLireArticle(ANumero, cours);
    return cours.NumeroCoursPere;
}

} // namespace verificateur_relation_violation_cours

void TVerificateurParenteCoursDeRelationViolationCours::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    const auto lien = Article<TypeRelationViolationCours>(ANumeroArticle);
    TXiCours* cours = BaseXiBrv()->XiCours();
    if (cours->Existe(lien.FNumeroCours) &&
        verificateur_relation_violation_cours::CoursPereOuCours(cours, lien.FNumeroCours) != lien.FNumeroCoursPere)
        GenerationErreurStandard(u"FNumeroCoursPere incorrect", ANumeroArticle, AResultat);
}

void TVerificateurParenteCompliceEsclaveDeRelationViolationCours::Tester(uint32_t ANumeroArticle,
                                                                         TOptionsVerificationArticle&,
                                                                         ComPtr<IErreur>& AResultat) {
    const auto contribution = Article<TypeRelationViolationCours>(ANumeroArticle).FContribution;
    const uint32_t complice = contribution.FNumeroCompliceEsclave, pere = contribution.FNumeroPereDeCompliceEsclave;
    TXiCours* cours = BaseXiBrv()->XiCours();
    if ((complice == 0 && pere != 0) ||
        (complice != 0 && cours->Existe(complice) &&
         verificateur_relation_violation_cours::CoursPereOuCours(cours, complice) != pere))
        GenerationErreurStandard(u"FContribution.FNumeroPereDeCompliceEsclave incorrect", ANumeroArticle, AResultat);
}
