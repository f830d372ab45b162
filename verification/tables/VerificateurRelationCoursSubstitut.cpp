#include "verification/tables/VerificateurRelationCoursSubstitut.h"

#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationCoursSubstitut_Base)
TLX_CLASS_IMPL(TVerificateurRelationCoursSubstitut)
TLX_CLASS_IMPL(TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut)
TLX_CLASS_IMPL(TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationCoursSubstitut, TXiRelationCoursSubstitut)

void TVerificateurRelationCoursSubstitut_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroCoursNormal", u"NumeroCoursSubstitut"});
}

void TVerificateurRelationCoursSubstitut::AjouterVerificateurs() {
    TVerificateurRelationCoursSubstitut_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut);
    AjouterVerificationArticle(new TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut);
}

void TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                        ComPtr<IErreur>& AResultat) {
    const auto lien = Article<TypeRelationCoursSubstitut>(ANumeroArticle);
    TypeCours normal{};
    bool valide = BaseXiBrv()->XiCours()->TryLireArticle(lien.NumeroCoursNormal, normal) &&
                  normal.StatutCours == EnseignementNormal && (normal.Etat == Impose || normal.Etat == Pose) &&
                  normal.Parente != CoursPere;
    for (uint32_t semaine = 1; valide && semaine <= 52; ++semaine)
        valide = !lien.Domaine.Contient(semaine) || normal.DomaineCours.Contient(semaine);
    if (!valide) GenerationErreurStandard(u"NumeroCoursNormal incorrect", ANumeroArticle, AResultat);
}

void TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                       ComPtr<IErreur>& AResultat) {
    const auto lien = Article<TypeRelationCoursSubstitut>(ANumeroArticle);
    const auto statut = ArticleDe<TypeCours>(BaseXiBrv()->XiCours(), lien.NumeroCoursSubstitut).StatutCours;
    if (statut != EnseignementRemplacement && statut != EnseignementAnnule && statut != EnseignementPermanence)
        GenerationErreurStandard(u"NumeroCoursSubstitut incorrect", ANumeroArticle, AResultat);
}
