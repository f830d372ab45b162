#include "services/reports/ServiceMasqueNote.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/marks/DroitNotes.h"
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

namespace {

// A mask is its mark's: a teacher's connection writes the masks of the marks it may write.
uint32_t NoteDuMasque(TBaseXiBrv* ABase, uint32_t AMasque) {
    TypeMasqueNote m{};
    return ABase->XiMasqueNote()->TryLireArticle(AMasque, m) ? m.NumeroNoteDEleve : 0;
}

} // namespace

void TServiceMasqueNote::Creer(uint32_t ANumeroNoteDEleve, uint16_t AMasque, uint32_t& ANumeroCree) {
    const TDroitNotes::TAccord accord = TDroitNotes::Note(Base(), ANumeroNoteDEleve);
    TypeMasqueNote m{};
    Base()->XiMasqueNote()->RemplirArticleDefaut(m);
    m.NumeroNoteDEleve = ANumeroNoteDEleve;
    m.Masque = AMasque;
    ANumeroCree = Base()->XiMasqueNote()->CreerArticle(m);
}

void TServiceMasqueNote::Modifier(uint32_t ANumeroMasqueNote, uint16_t AMasqueNote) {
    const TDroitNotes::TAccord accord = TDroitNotes::Note(Base(), NoteDuMasque(Base(), ANumeroMasqueNote));
    TXiMasqueNote* t = Base()->XiMasqueNote();
    VerifierModificationAutorisee(t, ANumeroMasqueNote);
    ModifierLigneLue<TypeMasqueNote>(t, ANumeroMasqueNote, [&](TypeMasqueNote& m) { m.Masque = AMasqueNote; });
}

void TServiceMasqueNote::Supprimer(uint32_t ANumeroMasqueNote) {
    const TDroitNotes::TAccord accord = TDroitNotes::Note(Base(), NoteDuMasque(Base(), ANumeroMasqueNote));
    TXiMasqueNote* t = Base()->XiMasqueNote();
    VerifierSuppressionAutorisee(t, ANumeroMasqueNote);
    t->Supprimer(ANumeroMasqueNote);
}
