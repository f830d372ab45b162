#include "services/marks/ServiceNoteExamen.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TServiceNoteExamen)

void TServiceNoteExamen::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiNoteExamen* t = b->XiNoteExamen();
    const TDeclarationService& d = IServiceNoteExamen::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroNoteExamen", t},
                                                 {u"ATableauNoteExamen", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()}},
                                                {{u"ANoteExamen", t}}));
}

void TServiceNoteExamen::Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere,
                               uint32_t ANumeroPeriodeNotation, uint16_t ANote, uint32_t& ANumeroCree) {
    TypeNoteExamen n{};
    Base()->XiNoteExamen()->RemplirArticleDefaut(n);
    n.NumeroEleve = ANumeroEleve;
    n.NumeroMetaMatiere = ANumeroMetaMatiere;
    n.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    n.Note = ANote;
    CreerSurModele(n, ANumeroCree);
}

void TServiceNoteExamen::CreerSurModele(TypeNoteExamen& ANoteExamen, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiNoteExamen()->CreerArticle(ANoteExamen);
}

void TServiceNoteExamen::ModifierValeur(uint32_t ANumeroNoteExamen, uint16_t ANote) {
    TXiNoteExamen* t = Base()->XiNoteExamen();
    VerifierModificationAutorisee(t, ANumeroNoteExamen);
    ModifierLigneLue<TypeNoteExamen>(t, ANumeroNoteExamen, [&](TypeNoteExamen& n) { n.Note = ANote; });
}

void TServiceNoteExamen::ModifierValeurSurModele(uint32_t ANumeroNoteExamen, TypeNoteExamen& ANoteExamen) {
    ModifierLigneLue<TypeNoteExamen>(Base()->XiNoteExamen(), ANumeroNoteExamen, [&](TypeNoteExamen& n) {
        const uint32_t ident = n.Ident;
        n = ANoteExamen;
        n.Ident = ident;
    });
}

void TServiceNoteExamen::Supprimer(uint32_t ANumeroNoteExamen) {
    TXiNoteExamen* t = Base()->XiNoteExamen();
    VerifierSuppressionAutorisee(t, ANumeroNoteExamen);
    t->Supprimer(ANumeroNoteExamen);
}

ComPtr<IResultat> TServiceNoteExamen::SupprimerTableau(std::span<const uint32_t> ATableauNoteExamen,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiNoteExamen(), true, ATableauNoteExamen, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
