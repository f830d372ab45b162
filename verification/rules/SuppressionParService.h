#pragma once
// The deletion of an article through its table's service, for tables whose rows other rows keep
// pointing to: the table's own checked deletion refuses an article still referenced, where the
// service takes along (or detaches) what points to it. Reports as the deletion variant does, or
// with the rule's own text and the article's number, and asks the other rules to leave the
// article alone.

#include "data/verification/OptionsVerification.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"

class TSuppressionParService : public TClasseNonInstanciable {
    TLX_CLASS(TSuppressionParService, TClasseNonInstanciable)
public:
    template <class I>
    static void Supprimer(const TBaseXi* ABaseXi, uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                          ComPtr<IErreur>& AResultat) {
        AOptions.SetArretDemande(true);
        TFournisseurVerification::Service<I>(ABaseXi)->Supprimer(ANumeroArticle);
        AResultat = TMessageVerification::Texte(u"Suppression article effectuée");
    }

    // The same deletion, reported as ATexte followed by the article's number. AArguments follow
    // the number, for services whose Supprimer takes more.
    template <class I, class... A>
    static void SupprimerAvecNumero(const TBaseXi* ABaseXi, uint32_t ANumeroArticle,
                                    TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat,
                                    const String& ATexte, const A&... AArguments) {
        AOptions.SetArretDemande(true);
        TFournisseurVerification::Service<I>(ABaseXi)->Supprimer(ANumeroArticle, AArguments...);
        AResultat = TMessageVerification::AvecNumero(ATexte, ANumeroArticle);
    }
};
