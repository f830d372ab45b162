#include "verification/tables/VerificateurEnteteCP.h"

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "tables/establishment/TableCP_Entete.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TVerificateurEnteteCP_Base)
TLX_CLASS_IMPL(TVerificateurEnteteCP)
TLX_VERIFICATEUR_TABLE(TVerificateurEnteteCP, TXiEnteteCP)

TLX_CLASS_IMPL(TVerificateurExistenceEntetePrincipal)
TLX_REGLE_VERIFICATION(TVerificateurExistenceEntetePrincipal)

TXiEnteteCP* TVerificateurExistenceEntetePrincipal::Entetes() const {
    return static_cast<TXiEnteteCP*>(FXiObj);
}

uint32_t TVerificateurExistenceEntetePrincipal::PremiereEntete() const {
    uint32_t premiere = 0, identMin = 0;
    for (uint32_t n : Entetes()->TousLesNumeros()) {
        TypeEnteteCP e{};
        if (!Entetes()->TryLireArticle(n, e)) continue;
        if (premiere == 0 || e.Ident < identMin) {
            premiere = n;
            identMin = e.Ident;
        }
    }
    return premiere;
}

void TVerificateurExistenceEntetePrincipal::Tester(TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const uint32_t principale = Entetes()->NumeroEntetePrincipal();
    if (principale == 0 || !Entetes()->Existe(principale))
        GenerationErreurStandard(u"Entete principal inexistant", 0, AResultat);
}

void TVerificateurExistenceEntetePrincipal::Corriger(TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TXiEnteteCP* entetes = Entetes();
    const uint32_t premiere = PremiereEntete();
    if (premiere == 0) {
        try {
            TypeEnteteCP entete{};
            entetes->RemplirArticleDefaut(entete);
            entete.OrigineCreation = OCE_Pre_Principal;
            entete.Libelle = RS_EntetePrincipal;
            uint32_t cree = 0;
            TFournisseurVerification::Service<IServiceEntete>(FBaseXi)->CreerSurModele(entete, cree);
            entetes->SetNumeroEntetePrincipal(cree);
        } catch (...) {
            GenerationErreurStandard(u"Impossible de créer un entete principal. Pathologique", 0, AResultat);
        }
        return;
    }
    try {
        TypeEnteteCP entete{};
        entetes->LireArticle(premiere, entete);
        entete.OrigineCreation = OCE_Pre_Principal;
        TFournisseurVerification::Service<IServiceEntete>(FBaseXi)->ModifierSurModele(premiere, entete);
        entetes->SetNumeroEntetePrincipal(premiere);
    } catch (...) {
        GenerationErreurStandard(u"Impossible de modifier un entete \"utilisateur\" en \"principal\" alors que "
                                 u"XiEntete.NumeroEntetePrincipal n'existe pas. XiEntete.NumeroEntetePrincipal invalide ?",
                                 0, AResultat);
    }
}
