#include "services/teaching/ServicesRelationsMetaMatiere.h"

#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TServiceRelationMetaMatiereEleve)
TLX_CLASS_IMPL(TServiceRelationNiveauMetaMatiere)

namespace {

// The link read, changed by AChangement and written back.
template <class F>
void ModifierLienMetaMatiereEleve(TXiRelationMetaMatiereEleve* ATable, uint32_t ANumero, F&& AChangement) {
    TypeRelationMetaMatiereEleve r;
    ATable->LireArticle(ANumero, r);
    AChangement(r);
    ATable->ModifierArticle(ANumero, r);
}

} // namespace

// Pupils' subject groups -------------------------------------------------------------------

void TServiceRelationMetaMatiereEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationMetaMatiereEleve* t = b->XiRelationMetaMatiereEleve();
    EnregistrerService(IServiceRelationMetaMatiereEleve::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationMetaMatiereEleve::Declaration(),
                                                {{u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ATableauEleves", b->XiEleve()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationMetaMatiereEleve", t},
                                                 {u"ATableauRelationMetaMatiereEleve", t}},
                                                {}));
}

void TServiceRelationMetaMatiereEleve::Creer(uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve,
                                             uint32_t ANumeroMatiere, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiMetaMatiere()->VerifierArticle(ANumeroMetaMatiere, false);
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, true);
    TXiRelationMetaMatiereEleve* t = b->XiRelationMetaMatiereEleve();
    TypeRelationMetaMatiereEleve r{};
    t->RemplirArticleDefaut(r);
    r.NumeroMetaMatiere = ANumeroMetaMatiere;
    r.NumeroEleve = ANumeroEleve;
    r.NumeroMatiere = ANumeroMatiere;
    ANumeroCree = t->CreerArticle(r);
}

ComPtr<IResultat> TServiceRelationMetaMatiereEleve::CreerTableauPourTableauEleve(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere,
    TypeOptionOperationTableau AOption) {
    // A summary of creations over the pupils: a failed pupil is named by its own ident.
    ComPtr<IResultat> resultat;
    CreerResultatCreationTableauPartielle(int32_t(ATableauEleves.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(Base()->XiEleve());
    edition->SetSansControleExistence(false);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    // A refused pupil writes nothing: the pupils done are one commit, or none when all or nothing.
    EnTransaction([&] {
        for (uint32_t eleve : ATableauEleves) {
            try {
                uint32_t cree = 0;
                Creer(ANumeroMetaMatiere, eleve, ANumeroMatiere, cree);
                edition->AjouterReussite();
            } catch (Exception& e) {
                edition->AjouterException(&e, eleve, continuer);
            }
        }
    });
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

void TServiceRelationMetaMatiereEleve::ModifierMetaMatiere(uint32_t ANumeroRelationMetaMatiereEleve,
                                                           uint32_t ANumeroMetaMatiere) {
    TBaseXiBrv* b = Base();
    b->XiMetaMatiere()->VerifierArticle(ANumeroMetaMatiere, false);
    TXiRelationMetaMatiereEleve* t = b->XiRelationMetaMatiereEleve();
    VerifierModificationAutorisee(t, ANumeroRelationMetaMatiereEleve);
    ModifierLienMetaMatiereEleve(t, ANumeroRelationMetaMatiereEleve, [&](TypeRelationMetaMatiereEleve& r) {
        r.NumeroMetaMatiere = ANumeroMetaMatiere;
    });
}

ComPtr<IResultat> TServiceRelationMetaMatiereEleve::ModifierMetaMatiereTableau(
    std::span<const uint32_t> ATableauRelationMetaMatiereEleve, uint32_t ANumeroMetaMatiere,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationMetaMatiereEleve(), false, ATableauRelationMetaMatiereEleve,
                            AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierMetaMatiere(n, ANumeroMetaMatiere); });
    });
    return r;
}

void TServiceRelationMetaMatiereEleve::ModifierMatiere(uint32_t ANumeroRelationMetaMatiereEleve,
                                                       uint32_t ANumeroMatiere) {
    TBaseXiBrv* b = Base();
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, true);
    TXiRelationMetaMatiereEleve* t = b->XiRelationMetaMatiereEleve();
    VerifierModificationAutorisee(t, ANumeroRelationMetaMatiereEleve);
    ModifierLienMetaMatiereEleve(t, ANumeroRelationMetaMatiereEleve,
                                 [&](TypeRelationMetaMatiereEleve& r) { r.NumeroMatiere = ANumeroMatiere; });
}

void TServiceRelationMetaMatiereEleve::Supprimer(uint32_t ANumeroRelationMetaMatiereEleve) {
    TXiRelationMetaMatiereEleve* t = Base()->XiRelationMetaMatiereEleve();
    VerifierSuppressionAutorisee(t, ANumeroRelationMetaMatiereEleve);
    t->Supprimer(ANumeroRelationMetaMatiereEleve);
}

ComPtr<IResultat>
TServiceRelationMetaMatiereEleve::SupprimerTableau(std::span<const uint32_t> ATableauRelationMetaMatiereEleve,
                                                   TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationMetaMatiereEleve(), true, ATableauRelationMetaMatiereEleve,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

// Levels' subject groups -------------------------------------------------------------------

void TServiceRelationNiveauMetaMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationNiveauMetaMatiere* t = b->XiRelationNiveauMetaMatiere();
    EnregistrerService(IServiceRelationNiveauMetaMatiere::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationNiveauMetaMatiere::Declaration(),
                                                {{u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationNiveauMetaMatiere", t}},
                                                {{u"ARelationNiveauMetaMatiere", t}}));
}

void TServiceRelationNiveauMetaMatiere::CreerSurModele(
    TypeRelationNiveauMetaMatiere& ARelationNiveauMetaMatiere, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationNiveauMetaMatiere()->CreerArticle(ARelationNiveauMetaMatiere);
}

void TServiceRelationNiveauMetaMatiere::AffecterNiveauALaMetaMatiere(uint32_t ANumeroNiveau,
                                                                     uint32_t ANumeroMetaMatiere,
                                                                     uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiNiveau()->VerifierArticle(ANumeroNiveau, false);
    b->XiMetaMatiere()->VerifierArticle(ANumeroMetaMatiere, false);
    TypeRelationNiveauMetaMatiere r{};
    b->XiRelationNiveauMetaMatiere()->RemplirArticleDefaut(r);
    r.NumeroNiveau = ANumeroNiveau;
    r.NumeroMetaMatiere = ANumeroMetaMatiere;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationNiveauMetaMatiere::Supprimer(uint32_t ANumeroRelationNiveauMetaMatiere) {
    TXiRelationNiveauMetaMatiere* t = Base()->XiRelationNiveauMetaMatiere();
    VerifierSuppressionAutorisee(t, ANumeroRelationNiveauMetaMatiere);
    t->Supprimer(ANumeroRelationNiveauMetaMatiere);
}
