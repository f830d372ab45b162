#include "services/appraisals/ServiceModeleOrientation.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/RemplacementParModele.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceModeleOrientation)

void TServiceModeleOrientation::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiModeleOrientation();
    const TDeclarationService& d = IServiceModeleOrientation::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroModeleOrientation", t}, {u"ANumeroCree", t}},
                                                {{u"AModeleOrientation", t}}));
}

void TServiceModeleOrientation::CreerSurModele(TypeModeleOrientation& AModeleOrientation, uint32_t& ANumeroCree) {
    VerifierEnumeration(AModeleOrientation.OrigineCreation, OCMO_Pre_FillesGarcons);
    ANumeroCree = Base()->XiModeleOrientation()->CreerArticle(AModeleOrientation);
}

void TServiceModeleOrientation::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TXiModeleOrientation* t = Base()->XiModeleOrientation();
    TypeModeleOrientation m{};
    t->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    ANumeroCree = t->CreerArticle(m);
}

void TServiceModeleOrientation::Modifier(uint32_t ANumeroModeleOrientation, TypeModeleOrientation& AModeleOrientation) {
    VerifierEnumeration(AModeleOrientation.OrigineCreation, OCMO_Pre_FillesGarcons);
    RemplacerParModele(Base()->XiModeleOrientation(), ANumeroModeleOrientation, AModeleOrientation);
}

void TServiceModeleOrientation::Supprimer(uint32_t ANumeroModeleOrientation) {
    TXiModeleOrientation* t = Base()->XiModeleOrientation();
    VerifierSuppressionAutorisee(t, ANumeroModeleOrientation);
    t->Supprimer(ANumeroModeleOrientation);
}
