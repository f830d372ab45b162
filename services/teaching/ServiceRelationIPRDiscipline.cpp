#include "services/teaching/ServiceRelationIPRDiscipline.h"

#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/references/TableBrv_Discipline.h"

TLX_CLASS_IMPL(TServiceRelationInspecteurDiscipline)

// Inspectors' disciplines ----------------------------------------------------------------------

void TServiceRelationInspecteurDiscipline::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationInspecteurDiscipline* t = b->XiRelationInspecteurDiscipline();
    EnregistrerService(IServiceRelationInspecteurDiscipline::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationInspecteurDiscipline::Declaration(),
                                                {{u"ANumeroInspecteur", b->XiInspecteurPedagogique()},
                                                 {u"ANumeroDiscipline", b->XiDiscipline()},
                                                 {u"ATableauDisciplines", b->XiDiscipline()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationInspecteurDiscipline", t},
                                                 {u"ATableauRelationsInspecteurDiscipline", t}},
                                                {}));
}

void TServiceRelationInspecteurDiscipline::Creer(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline,
                                                 uint32_t& ANumeroCree) {
    TXiRelationInspecteurDiscipline* t = Base()->XiRelationInspecteurDiscipline();
    TypeRelationInspecteurDiscipline r{};
    t->RemplirArticleDefaut(r);
    r.NumeroInspecteur = ANumeroInspecteur;
    r.NumeroDiscipline = ANumeroDiscipline;
    ANumeroCree = t->CreerArticle(r);
}

ComPtr<IResultat> TServiceRelationInspecteurDiscipline::CreerTableau(uint32_t ANumeroInspecteur,
                                                                     std::span<const uint32_t> ATableauDisciplines,
                                                                     TypeOptionOperationTableau AOption) {
    Base()->XiInspecteurPedagogique()->VerifierArticle(ANumeroInspecteur, false);
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> resultat;
    CreerResultatCreationTableauPartielle(int32_t(ATableauDisciplines.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(Base()->XiDiscipline());
    edition->SetSansControleExistence(false);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    EnTransaction([&] {
        for (uint32_t discipline : ATableauDisciplines) {
            try {
                uint32_t cree = 0;
                Creer(ANumeroInspecteur, discipline, cree);
                edition->AjouterReussite();
            } catch (Exception& e) {
                edition->AjouterException(&e, discipline, continuer);
            }
        }
    });
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

void TServiceRelationInspecteurDiscipline::Supprimer(uint32_t ANumeroRelationInspecteurDiscipline) {
    TXiRelationInspecteurDiscipline* t = Base()->XiRelationInspecteurDiscipline();
    VerifierSuppressionAutorisee(t, ANumeroRelationInspecteurDiscipline);
    t->Supprimer(ANumeroRelationInspecteurDiscipline);
}

ComPtr<IResultat> TServiceRelationInspecteurDiscipline::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsInspecteurDiscipline, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationInspecteurDiscipline(), true,
                                  ATableauRelationsInspecteurDiscipline, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
