#include "services/appraisals/ServiceCommentaireOrientation.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/RemplacementParModele.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceCommentaireOrientation)

void TServiceCommentaireOrientation::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiCommentaireOrientation();
    const TDeclarationService& d = IServiceCommentaireOrientation::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroCommentaireOrientation", t}, {u"ANumeroCree", t}},
                                                {{u"ACommentaireOrientation", t}}));
}

void TServiceCommentaireOrientation::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TXiCommentaireOrientation* t = Base()->XiCommentaireOrientation();
    TypeCommentaireOrientation c{};
    t->RemplirArticleDefaut(c);
    c.Libelle = ALibelle;
    ANumeroCree = t->CreerArticle(c);
}

void TServiceCommentaireOrientation::Modifier(uint32_t ANumeroCommentaireOrientation, const String& ALibelle) {
    TXiCommentaireOrientation* t = Base()->XiCommentaireOrientation();
    VerifierModificationAutorisee(t, ANumeroCommentaireOrientation);
    ModifierLigneLue<TypeCommentaireOrientation>(t, ANumeroCommentaireOrientation,
                                                 [&](TypeCommentaireOrientation& c) { c.Libelle = ALibelle; });
}

void TServiceCommentaireOrientation::ModifierSurModele(uint32_t ANumeroCommentaireOrientation,
                                                       TypeCommentaireOrientation& ACommentaireOrientation) {
    RemplacerParModele(Base()->XiCommentaireOrientation(), ANumeroCommentaireOrientation, ACommentaireOrientation);
}

void TServiceCommentaireOrientation::Supprimer(uint32_t ANumeroCommentaireOrientation) {
    TXiCommentaireOrientation* t = Base()->XiCommentaireOrientation();
    VerifierSuppressionAutorisee(t, ANumeroCommentaireOrientation);
    t->Supprimer(ANumeroCommentaireOrientation);
}
