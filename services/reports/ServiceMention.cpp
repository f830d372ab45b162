#include "services/reports/ServiceMention.h"

#include "queries/schema/BaseXiBrv.h"

TLX_CLASS_IMPL(TServiceMention)

void TServiceMention::DeclarerProxies() {
    const TDeclarationService& d = IServiceMention::Declaration();
    TXiMention* t = Base()->XiMention();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroMention", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauMentions", t}},
                                                {{u"AMention", t}}));
}

void TServiceMention::CreerSurModele(TypeMention& AMention, uint32_t& ANumeroCree) {
    VerifierEnumeration(AMention.OrigineCreation, OCMent_Expl_AvertissementDeConduite);
    // A copy of a predefined mention is the user's: the table holds one mention of each predefined
    // origin and would refuse a second as a duplicate. One deleted is made again with its origin.
    if (Base()->XiMention()->MentionDOrigine(AMention.OrigineCreation) != 0)
        AMention.OrigineCreation = OCMent_Utilisateur;
    ANumeroCree = Base()->XiMention()->CreerArticle(AMention);
}

void TServiceMention::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeMention m{};
    Base()->XiMention()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    ANumeroCree = Base()->XiMention()->CreerArticle(m);
}

void TServiceMention::ModifierLibelle(uint32_t ANumeroMention, const String& ALibelle) {
    ModifierLigneLue<TypeMention>(Base()->XiMention(), ANumeroMention, [&](TypeMention& m) { m.Libelle = ALibelle; });
}

void TServiceMention::Supprimer(uint32_t ANumeroMention) {
    // A pupil's record for a period must name a mention, and holds the council's comment: a
    // mention still carried is refused by the table's references rather than taking them along.
    TXiMention* t = Base()->XiMention();
    t->VerifierArticle(ANumeroMention, false);
    t->Supprimer(ANumeroMention);
}

ComPtr<IResultat> TServiceMention::SupprimerTableau(std::span<const uint32_t> ATableauMentions,
                                                    TypeOptionOperationTableau AOption) {
    VerifierEnumeration(AOption, OOT_ContinuerSiErreurRetourSucces);
    return ExecuterTableauParElement(Base()->XiMention(), true, ATableauMentions, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}
