#include "verification/tables/VerificateurRelationPartiesDeClasse.h"

#include "declarations/classes/ServicesClasses.h"
#include "verification/rules/FournisseurVerification.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurRelationPartiesDeClasse_Base)
TLX_CLASS_IMPL(TVerificateurRelationPartiesDeClasse)
TLX_CLASS_IMPL(TVerificateurClasseDesPartiesDeRelationPartiesDeClasse)
TLX_CLASS_IMPL(TVerificateurReciproqueDeRelationPartiesDeClasse)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationPartiesDeClasse, TXiRelationPartiesDeClasse)

void TVerificateurRelationPartiesDeClasse_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroPartie1", u"NumeroPartie2"});
}

void TVerificateurRelationPartiesDeClasse::AjouterVerificateurs() {
    TVerificateurRelationPartiesDeClasse_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurClasseDesPartiesDeRelationPartiesDeClasse);
    AjouterVerificationArticle(new TVerificateurReciproqueDeRelationPartiesDeClasse);
}

void TVerificateurClasseDesPartiesDeRelationPartiesDeClasse::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                                    ComPtr<IErreur>& AResultat) {
    const auto lien = Article<TypeRelationPartiesDeClasse>(ANumeroArticle);
    TXiPartieDeClasse* parties = BaseXiBrv()->XiPartieDeClasse();
    if (parties->GetNumeroClasse(lien.NumeroPartie1) == parties->GetNumeroClasse(lien.NumeroPartie2)) return;
    AResultat = new TErreur(u"NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la "
                            u"RelationPartiesDeClasse numéro " + IntToStr(int32_t(ANumeroArticle)));
}

void TVerificateurReciproqueDeRelationPartiesDeClasse::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                              ComPtr<IErreur>& AResultat) {
    TXiRelationPartiesDeClasse* liens = BaseXiBrv()->XiRelationPartiesDeClasse();
    const auto lien = Article<TypeRelationPartiesDeClasse>(ANumeroArticle);
    FErreursReciproque = 0;
    FNumeroReciproque = liens->ChercherRelation(lien.NumeroPartie2, lien.NumeroPartie1);
    TypeRelationPartiesDeClasse reciproque{};
    if (FNumeroReciproque != 0 && liens->TryLireArticle(FNumeroReciproque, reciproque)) {
        if (reciproque.Obligatoire != lien.Obligatoire) FErreursReciproque |= 1;
        if (reciproque.CreationManuelle != lien.CreationManuelle) FErreursReciproque |= 2;
    }
    if (FNumeroReciproque == 0 || FErreursReciproque != 0)
        AResultat = new TErreur(u"Erreur de réciprocité pour la RelationPartiesDeClasse numéro " +
                                IntToStr(int32_t(ANumeroArticle)));
}

void TVerificateurReciproqueDeRelationPartiesDeClasse::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                                ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceRelationPartiesDeClasse> liens = TFournisseurVerification::Service<IServiceRelationPartiesDeClasse>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        auto lien = Article<TypeRelationPartiesDeClasse>(ANumeroArticle);
        if (FNumeroReciproque != 0) {
            if (FErreursReciproque & 1) liens->ModifierObligatoire(FNumeroReciproque, lien.Obligatoire);
            if (FErreursReciproque & 2) liens->ModifierCreationManuelle(FNumeroReciproque, lien.CreationManuelle);
        } else {
            std::swap(lien.NumeroPartie1, lien.NumeroPartie2);
            uint32_t cree = 0;
            liens->CreerSurModele(lien, cree);
        }
        AResultat = new TErreur(u"Correction réciprocité pour le RelationPartiesDeClasse numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceRelationPartiesDeClasse>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du RelationPartiesDeClasse numéro ");
}
