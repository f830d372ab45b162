#include "services/reports/ServiceMasqueNote.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceMasqueNote)

void TServiceMasqueNote::DeclarerProxies() {
    const TDeclarationService& d = IServiceMasqueNote::Declaration();
    TBaseXiBrv* b = Base();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroMasqueNote", b->XiMasqueNote()},
                                                 {u"ANumeroCree", b->XiMasqueNote()},
                                                 {u"ANumeroNoteDEleve", b->XiNoteDEleve()}},
                                                {}));
}

void TServiceMasqueNote::Creer(uint32_t ANumeroNoteDEleve, uint16_t AMasque, uint32_t& ANumeroCree) {
    TypeMasqueNote m{};
    Base()->XiMasqueNote()->RemplirArticleDefaut(m);
    m.NumeroNoteDEleve = ANumeroNoteDEleve;
    m.Masque = AMasque;
    ANumeroCree = Base()->XiMasqueNote()->CreerArticle(m);
}

void TServiceMasqueNote::Modifier(uint32_t ANumeroMasqueNote, uint16_t AMasqueNote) {
    TXiMasqueNote* t = Base()->XiMasqueNote();
    VerifierModificationAutorisee(t, ANumeroMasqueNote);
    ModifierLigneLue<TypeMasqueNote>(t, ANumeroMasqueNote, [&](TypeMasqueNote& m) { m.Masque = AMasqueNote; });
}

void TServiceMasqueNote::Supprimer(uint32_t ANumeroMasqueNote) {
    TXiMasqueNote* t = Base()->XiMasqueNote();
    VerifierSuppressionAutorisee(t, ANumeroMasqueNote);
    t->Supprimer(ANumeroMasqueNote);
}
