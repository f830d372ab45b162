#include "services/schoollife/ServiceDispense.h"

#include "declarations/studentlife/ServicesDossiers.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TServiceDispense)

void TServiceDispense::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiDispense* t = b->XiDispense();
    const TDeclarationService& d = IServiceDispense::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroDispense", t},
                                                 {u"ATableauDispenses", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroMatiere", b->XiMatiere()}},
                                                {{u"ADispense", t}}));
}

void TServiceDispense::Creer(uint32_t AEleve, uint32_t AMatiere, const TDateTime& ADateDebut, const TDateTime& ADateFin,
                             const String& ACommentaire, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(AEleve, false);
    b->XiMatiere()->VerifierArticle(AMatiere, false);
    TypeDispense d{};
    b->XiDispense()->RemplirArticleDefaut(d);
    d.NumeroEleve = AEleve;
    d.NumeroMatiere = AMatiere;
    d.DateDebut = ADateDebut;
    d.DateFin = ADateFin;
    d.Commentaire = ACommentaire;
    ANumeroCree = b->XiDispense()->CreerArticle(d);
}

void TServiceDispense::Modifier(uint32_t N, TypeDispense& ADispense) {
    TXiDispense* t = Base()->XiDispense();
    TypeDispense r = ADispense;
    r.Ident = t->IdentDeNumeroVerifie(N);
    t->ModifierArticle(N, r);
}

void TServiceDispense::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    b->XiDispense()->VerifierArticle(N, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceElementDossier>(
            *this, b->XiElementDossier()->ElementsVersEnregistrement(GE_Dispense, N));
        b->XiDispense()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceDispense::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                     TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiDispense(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
