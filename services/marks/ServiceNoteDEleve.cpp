#include "services/marks/ServiceNoteDEleve.h"

#include "data/valuetypes/Notes.h"
#include "declarations/assessment/ServicesConseils.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/marks/DroitNotes.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_MasqueNote.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TServiceNoteDEleve)

void TServiceNoteDEleve::DeclarerProxies() {
    const TDeclarationService& d = IServiceNoteDEleve::Declaration();
    TBaseXiBrv* b = Base();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroNoteDEleve", b->XiNoteDEleve()},
                                                 {u"ANumeroCree", b->XiNoteDEleve()},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroDevoir", b->XiDevoir()}},
                                                {}));
}

void TServiceNoteDEleve::RecalculerDevoir(uint32_t ANumeroDevoir) {
    ComPtr<IServiceDevoir> devoirs;
    GetServiceDeListe(GetListeProxiesServices(), devoirs);
    devoirs->CalculerMoyenneEtEcartType(ANumeroDevoir);
}

// A mark below zero (its sign bit set, not a special mark) would be summed in the averages as
// one above 128 and raised to the scale when the scale is lowered; a low byte above 99 is no
// count of hundredths. Both refused before anything is read.
void TServiceNoteDEleve::VerifierValeur(uint16_t ANote) {
    if (SigneNote(ANote) < 0 || (EstNoteNumerique(ANote) && CentiemesNote(ANote) > 99))
        LeverValeurHorsLimites(ANote);
}

void TServiceNoteDEleve::Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool AMAJDevoir,
                               uint32_t& ANumeroCree) {
    VerifierValeur(ANote);
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        VerifierReferenceObligatoire(b->XiEleve(), ANumeroEleve);
        VerifierReferenceObligatoire(b->XiDevoir(), ANumeroDevoir);
        TypeNoteDEleve n{};
        b->XiNoteDEleve()->RemplirArticleDefaut(n);
        n.Note = ANote;
        n.NumeroEleve = ANumeroEleve;
        n.NumeroDevoir = ANumeroDevoir;
        ANumeroCree = b->XiNoteDEleve()->CreerArticle(n);
        if (ANumeroCree != 0 && AMAJDevoir) RecalculerDevoir(ANumeroDevoir);
    });
}

void TServiceNoteDEleve::ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote, bool AMAJDevoir) {
    VerifierValeur(ANote);
    const TDroitNotes::TAccord accord = TDroitNotes::Note(Base(), ANumeroNoteDEleve);
    EnTransaction([&] {
        TXiNoteDEleve* t = Base()->XiNoteDEleve();
        TypeNoteDEleve n{};
        t->LireArticle(ANumeroNoteDEleve, n);
        n.Note = ANote;
        t->ModifierArticle(ANumeroNoteDEleve, n);
        if (AMAJDevoir) RecalculerDevoir(n.NumeroDevoir);
    });
}

void TServiceNoteDEleve::Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) {
    const TDroitNotes::TAccord accord = TDroitNotes::Note(Base(), ANumeroNoteDEleve);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        VerifierReferenceObligatoire(b->XiNoteDEleve(), ANumeroNoteDEleve);
        TypeNoteDEleve n{};
        b->XiNoteDEleve()->LireArticle(ANumeroNoteDEleve, n);
        const std::vector<uint32_t> masques = b->XiMasqueNote()->MasquesDeNote(ANumeroNoteDEleve);
        AppelerSiReferencants<IServiceMasqueNote>(*this, masques, [&](IServiceMasqueNote* s) {
            for (uint32_t m : masques) s->Supprimer(m);
        });
        b->XiNoteDEleve()->Supprimer(ANumeroNoteDEleve);
        if (AAvecMAJDevoir) RecalculerDevoir(n.NumeroDevoir);
    });
}
