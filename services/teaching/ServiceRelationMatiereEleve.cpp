#include "services/teaching/ServiceRelationMatiereEleve.h"

#include "foundation/text/ChainesRessources.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ServicesBase.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

TLX_CLASS_IMPL(TServiceRelationMatiereEleve)
TLX_CLASS_IMPL(TResultatBaseCreationTableauPartielleAPartirEleve)
TLX_RESOURCESTRING(ServiceRelationMatiereEleve, RS_ErreurAffectationOptions,
                   u"Erreur à l'affectation des options des élèves")

void TResultatBaseCreationTableauPartielleAPartirEleve::GetLibelle(String& ALibelle) {
    ALibelle = LoadResString(RS_ErreurAffectationOptions);
}

namespace {

struct TDeclarationResultatOptionsEleves {
    TDeclarationResultatOptionsEleves() {
        TResultatBaseCreationTableauPartielleAPartirEleve::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarationResultatOptionsEleves;

} // namespace

// The created links of CreerDepuisTableauEleves travel unbound: the frame binds article numbers
// in open arrays only, not in a returned dynamic array.
void TServiceRelationMatiereEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationMatiereEleve* t = b->XiRelationMatiereEleve();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(IServiceRelationMatiereEleve::Declaration(),
                                 {{u"ANumeroCree", t},
                                  {u"ANumeroRelationMatiereEleve", t},
                                  {u"ATableauRelationsMatiereEleve", t},
                                  {u"ANumeroMatiere", b->XiMatiere()},
                                  {u"ANumeroEleve", b->XiEleve()},
                                  {u"ATableauEleves", b->XiEleve()}},
                                 {{u"ARelationMatiereEleve", t}});
    // The links a creation over several pupils hands back are article numbers too: they travel as
    // idents, or a client holding its own copy of the tables reads other pupils' options.
    articles.push_back({u"CreerDepuisTableauEleves", u"ARelationsCrees.Elements", t});
    EnregistrerService(IServiceRelationMatiereEleve::Declaration(), 10, articles);
}

void TServiceRelationMatiereEleve::CreerSurModele(TypeRelationMatiereEleve& ARelationMatiereEleve,
                                                  uint32_t& ANumeroCree) {
    VerifierModaliteDElection(ARelationMatiereEleve.ModaliteDElection);
    ANumeroCree = Base()->XiRelationMatiereEleve()->CreerArticle(ARelationMatiereEleve);
}

void TServiceRelationMatiereEleve::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                                         TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                         uint32_t& ANumeroCree) {
    TXiRelationMatiereEleve* t = Base()->XiRelationMatiereEleve();
    TypeRelationMatiereEleve r{};
    t->RemplirArticleDefaut(r);
    r.NumeroMatiere = ANumeroMatiere;
    r.NumeroEleve = ANumeroEleve;
    r.Ordre = AOrdre;
    r.GenreAnnee = AGenreAnnee;
    r.ModaliteDElection = AModaliteDElection;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationMatiereEleve::ModifierMatiere(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere,
                                                   TypeModaliteDElection AModaliteDElection) {
    VerifierModaliteDElection(AModaliteDElection);
    TBaseXiBrv* b = Base();
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, false);
    TXiRelationMatiereEleve* t = b->XiRelationMatiereEleve();
    VerifierModificationAutorisee(t, ANumeroRelationMatiereEleve);
    ModifierLigneLue<TypeRelationMatiereEleve>(t, ANumeroRelationMatiereEleve,
                                               [&](TypeRelationMatiereEleve& r) {
                                                   r.NumeroMatiere = ANumeroMatiere;
                                                   r.ModaliteDElection = AModaliteDElection;
                                               });
}

ComPtr<IResultat> TServiceRelationMatiereEleve::PourChaqueLien(std::span<const uint32_t> ALiens, bool ASuppression,
                                                               TypeOptionOperationTableau AOption,
                                                               const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationMatiereEleve(), ASuppression, ALiens, AOption, CT_ToutesExceptions,
                            AOperation, false);
    });
    return r;
}

ComPtr<IResultat> TServiceRelationMatiereEleve::ModifierMatiereTableau(
    std::span<const uint32_t> ATableauRelationsMatiereEleve, uint32_t ANumeroMatiere,
    TypeModaliteDElection AModaliteDElection, TypeOptionOperationTableau AOption) {
    VerifierModaliteDElection(AModaliteDElection);
    return PourChaqueLien(ATableauRelationsMatiereEleve, false, AOption,
                          [&](uint32_t n) { ModifierMatiere(n, ANumeroMatiere, AModaliteDElection); });
}

void TServiceRelationMatiereEleve::ModifierOrdre(uint32_t ANumeroRelationMatiereEleve, uint32_t AOrdre) {
    TXiRelationMatiereEleve* t = Base()->XiRelationMatiereEleve();
    VerifierModificationAutorisee(t, ANumeroRelationMatiereEleve);
    ModifierLigneLue<TypeRelationMatiereEleve>(t, ANumeroRelationMatiereEleve,
                                               [&](TypeRelationMatiereEleve& r) { r.Ordre = AOrdre; });
}

ComPtr<IResultat> TServiceRelationMatiereEleve::ModifierOrdreTableau(
    std::span<const uint32_t> ATableauRelationsMatiereEleve, uint32_t AOrdre, TypeOptionOperationTableau AOption) {
    return PourChaqueLien(ATableauRelationsMatiereEleve, false, AOption,
                          [&](uint32_t n) { ModifierOrdre(n, AOrdre); });
}

void TServiceRelationMatiereEleve::ModifierGenreAnnee(uint32_t ANumeroRelationMatiereEleve,
                                                      TypeGenreAnnee AGenreAnnee) {
    TXiRelationMatiereEleve* t = Base()->XiRelationMatiereEleve();
    VerifierModificationAutorisee(t, ANumeroRelationMatiereEleve);
    ModifierLigneLue<TypeRelationMatiereEleve>(
        t, ANumeroRelationMatiereEleve, [&](TypeRelationMatiereEleve& r) { r.GenreAnnee = AGenreAnnee; });
}

ComPtr<IResultat> TServiceRelationMatiereEleve::ModifierGenreAnneeTableau(
    std::span<const uint32_t> ATableauRelationsMatiereEleve, TypeGenreAnnee AGenreAnnee,
    TypeOptionOperationTableau AOption) {
    return PourChaqueLien(ATableauRelationsMatiereEleve, false, AOption,
                          [&](uint32_t n) { ModifierGenreAnnee(n, AGenreAnnee); });
}

ComPtr<IResultat> TServiceRelationMatiereEleve::CreerDepuisTableauEleves(
    uint32_t ANumeroMatiere, std::span<const uint32_t> ATableauEleves, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
    TypeModaliteDElection AModaliteDElection, TCardinalDynArray& ARelationsCrees,
    TypeOptionOperationTableau AOption) {
    VerifierModaliteDElection(AModaliteDElection);
    ARelationsCrees.clear();
    TBaseXiBrv* b = Base();
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, false);
    ComPtr<IResultat> resultat(new TResultatBaseCreationTableauPartielleAPartirEleve(true));
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(b->XiEleve());
    edition->SetSansControleExistence(false);
    // The pupils done are one commit; a refusal under all or nothing takes them back.
    EnTransaction([&] {
        for (uint32_t eleve : ATableauEleves) {
            try {
                uint32_t cree = 0;
                Creer(ANumeroMatiere, eleve, AOrdre, AGenreAnnee, AModaliteDElection, cree);
                ARelationsCrees.push_back(cree);
            } catch (Exception& e) {
                if (!edition->AjouterException(&e, eleve, AOption != OOT_AnnulerSiErreur)) throw;
            }
        }
    });
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

void TServiceRelationMatiereEleve::Supprimer(uint32_t ANumeroRelationMatiereEleve) {
    TXiRelationMatiereEleve* t = Base()->XiRelationMatiereEleve();
    VerifierSuppressionAutorisee(t, ANumeroRelationMatiereEleve);
    t->Supprimer(ANumeroRelationMatiereEleve);
}

ComPtr<IResultat> TServiceRelationMatiereEleve::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsMatiereEleve, TypeOptionOperationTableau AOption) {
    return PourChaqueLien(ATableauRelationsMatiereEleve, true, AOption, [&](uint32_t n) { Supprimer(n); });
}

void TServiceRelationMatiereEleve::AjouterMatiereALEleveVA(uint32_t ANumeroMatiere, uint32_t ANumeroEleve,
                                                           uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                                           bool AReInitOptions,
                                                           TypeModaliteDElection AModaliteDElection,
                                                           uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    VerifierModaliteDElection(AModaliteDElection);
    TBaseXiBrv* b = Base();
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, false);
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    TXiRelationMatiereEleve* t = b->XiRelationMatiereEleve();
    EnTransaction([&] {
        if (AReInitOptions) {
            const std::vector<uint32_t> anciennes = t->RelationsMatieresDeLEleve(ANumeroEleve, AGenreAnnee, 0);
            SupprimerTableau(anciennes, OOT_ContinuerSiErreur);
        }
        if (t->ChercherRelation(AGenreAnnee, ANumeroEleve, ANumeroMatiere) != 0) return;
        // Each taken rank receives the subject displaced from the rank before it.
        uint32_t aPlacer = ANumeroMatiere, rang = AOrdre;
        for (uint32_t occupe; (occupe = t->ChercherParOrdre(AGenreAnnee, ANumeroEleve, rang)) != 0; ++rang) {
            const uint32_t deplacee = t->GetArticleExistant(occupe)->Contenu().NumeroMatiere;
            try {
                ModifierMatiere(occupe, aPlacer, AModaliteDElection);
            } catch (Exception&) {
                return;
            }
            aPlacer = deplacee;
        }
        if (rang <= RangMaximal) Creer(aPlacer, ANumeroEleve, rang, AGenreAnnee, AModaliteDElection, ANumeroCree);
    });
}

void TServiceRelationMatiereEleve::AjouterMatiereALEleveTLX(uint32_t ANumeroMatiere, uint32_t ANumeroEleve,
                                                            uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                                            TypeModaliteDElection AModaliteDElection,
                                                            uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    VerifierModaliteDElection(AModaliteDElection);
    TBaseXiBrv* b = Base();
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, false);
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    TXiRelationMatiereEleve* t = b->XiRelationMatiereEleve();
    if (t->ChercherRelation(AGenreAnnee, ANumeroEleve, ANumeroMatiere) != 0) return;
    const std::vector<uint32_t> suivantes = t->RelationsMatieresDeLEleve(ANumeroEleve, AGenreAnnee, AOrdre);
    if (!suivantes.empty()) {
        ModifierMatiere(suivantes.front(), ANumeroMatiere, AModaliteDElection);
        return;
    }
    if (AOrdre > RangMaximal) LeverModificationImpossible(t);
    Creer(ANumeroMatiere, ANumeroEleve, AOrdre, AGenreAnnee, AModaliteDElection, ANumeroCree);
}
