#include "services/teaching/ServicesRelationsClasse.h"

#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ServicesBase.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <functional>
#include <span>
#include <vector>

TLX_CLASS_IMPL(TServiceRelationClasseMatiere)
TLX_CLASS_IMPL(TServiceRelationClasseMEF)

namespace {

// The weight of a link made from a list of subjects or from the courses.
constexpr uint32_t PoidsLienClasseMatiereConstruit = 1;

} // namespace

// Class-subject links ----------------------------------------------------------------------

void TServiceRelationClasseMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationClasseMatiere* t = b->XiRelationClasseMatiere();
    EnregistrerService(IServiceRelationClasseMatiere::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationClasseMatiere::Declaration(),
                                                {{u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ATableauMatieres", b->XiMatiere()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationClasseMatiere", t},
                                                 {u"ATableauRelations", t}},
                                                {{u"ARelationClasseMatiere", t}}));
}

void TServiceRelationClasseMatiere::CreerSurModele(TypeRelationClasseMatiere& ARelationClasseMatiere,
                                                   uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationClasseMatiere()->CreerArticle(ARelationClasseMatiere);
}

void TServiceRelationClasseMatiere::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere, uint32_t APoids,
                                          uint32_t& ANumeroCree) {
    TypeRelationClasseMatiere r{};
    Base()->XiRelationClasseMatiere()->RemplirArticleDefaut(r);
    r.NumeroClasse = ANumeroClasse;
    r.NumeroMatiere = ANumeroMatiere;
    r.Poids = APoids;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationClasseMatiere::ModifierPoids(uint32_t ANumeroRelationClasseMatiere, uint32_t APoids) {
    TXiRelationClasseMatiere* t = Base()->XiRelationClasseMatiere();
    VerifierModificationAutorisee(t, ANumeroRelationClasseMatiere);
    TypeRelationClasseMatiere r;
    t->LireArticle(ANumeroRelationClasseMatiere, r);
    r.Poids = APoids;
    t->ModifierArticle(ANumeroRelationClasseMatiere, r);
}

void TServiceRelationClasseMatiere::Construire(uint32_t ANumeroClasse,
                                               std::span<const uint32_t> ATableauMatieres) {
    // The links made reach the clients as one commit.
    EnTransaction([&] { ConstruireDansNiveau(ANumeroClasse, ATableauMatieres); });
}

void TServiceRelationClasseMatiere::ConstruireDansNiveau(uint32_t ANumeroClasse,
                                                         std::span<const uint32_t> ATableauMatieres) {
    TBaseXiBrv* b = Base();
    b->XiClasse()->VerifierArticle(ANumeroClasse, false);
    TXiRelationClasseMatiere* t = b->XiRelationClasseMatiere();
    for (uint32_t matiere : ATableauMatieres) {
        if (t->LienClasseMatiere(ANumeroClasse, matiere) != 0) continue;
        try {
            uint32_t cree = 0;
            Creer(ANumeroClasse, matiere, PoidsLienClasseMatiereConstruit, cree);
        } catch (Exception&) {
            // a subject that cannot be linked is skipped; nobody is told
        }
    }
}

void TServiceRelationClasseMatiere::CreerParDefautSelonCours() {
    TBaseXiBrv* b = Base();
    TXiCours* cours = b->XiCours();
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    TRequetesCoursDeRessource* requetes = b->RequetesCoursDeRessource();
    std::vector<uint32_t> matieres;
    auto lier = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AClasse) {
        matieres.clear();
        requetes->MatieresDuCours(ACours, AGenre, ARessource, false, CDomainePlein, matieres);
        try {
            // In this call's level: each class's links need no level of their own, a subject
            // that cannot be linked being skipped and a class gone failing before any.
            ConstruireDansNiveau(AClasse, matieres);
        } catch (Exception&) {
            // a class gone from under its part: nothing to link
        }
    };
    EnTransaction([&] {
        for (uint32_t c : cours->TousLesNumeros()) {
            if (cours->GetArticleExistant(c)->Contenu().StatutCours != EnseignementNormal) continue;
            for (uint32_t classe :
                 liens->NumerosRessourcesDuCoursParGenreSurDomaine(c, Classe, CDomainePlein))
                lier(c, Classe, classe, classe);
            for (uint32_t partie :
                 liens->NumerosRessourcesDuCoursParGenreSurDomaine(c, PartieDivision, CDomainePlein))
                lier(c, PartieDivision, partie, b->XiPartieDeClasse()->GetNumeroClasse(partie));
        }
    });
}

void TServiceRelationClasseMatiere::Supprimer(uint32_t ANumeroRelationClasseMatiere) {
    TXiRelationClasseMatiere* t = Base()->XiRelationClasseMatiere();
    VerifierSuppressionAutorisee(t, ANumeroRelationClasseMatiere);
    t->Supprimer(ANumeroRelationClasseMatiere);
}

ComPtr<IResultat> TServiceRelationClasseMatiere::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                  TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationClasseMatiere(), true, ATableauRelations, AOption,
                                  false, [&](uint32_t n) { Supprimer(n); });
}

// Class-MEF links --------------------------------------------------------------------------

void TServiceRelationClasseMEF::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationClasseMEF* t = b->XiRelationClasseMEF();
    EnregistrerService(IServiceRelationClasseMEF::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationClasseMEF::Declaration(),
                                                {{u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroMEF", b->XiMEF()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationClasseMEF", t},
                                                 {u"ATableauRelations", t}},
                                                {{u"ARelationClasseMEF", t}}));
}

void TServiceRelationClasseMEF::CreerSurModele(TypeRelationClasseMEF& ARelationClasseMEF,
                                               uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationClasseMEF()->CreerArticle(ARelationClasseMEF);
}

void TServiceRelationClasseMEF::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF, uint32_t& ANumeroCree) {
    TypeRelationClasseMEF r{};
    Base()->XiRelationClasseMEF()->RemplirArticleDefaut(r);
    r.NumeroClasse = ANumeroClasse;
    r.NumeroMEF = ANumeroMEF;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationClasseMEF::Supprimer(uint32_t ANumeroRelationClasseMEF) {
    TXiRelationClasseMEF* t = Base()->XiRelationClasseMEF();
    VerifierSuppressionAutorisee(t, ANumeroRelationClasseMEF);
    t->Supprimer(ANumeroRelationClasseMEF);
}

ComPtr<IResultat> TServiceRelationClasseMEF::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationClasseMEF(), true, ATableauRelations, AOption,
                                  false, [&](uint32_t n) { Supprimer(n); });
}
