#include "services/subjects/ServiceMetaMatiere.h"

#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/assessment/ServicesAppreciations.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableBrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceMetaMatiere)

void TServiceMetaMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiMetaMatiere();
    std::vector<TParametreArticle> articles = {{u"CreerSurModele", u"AMetaMatiere", t, true},
                                               {u"Modifier", u"AMetaMatiere", t, true},
                                               {u"CreerSurModele", u"ANumeroCree", t},
                                               {u"Creer", u"ANumeroCree", t},
                                               {u"Creer", u"ANumeroPilierDeCompetence", b->XiPilierDeCompetence()},
                                               {u"ModifierPilierDeCompetence", u"ANumeroPilierDeCompetence",
                                                b->XiPilierDeCompetence()},
                                               {u"ModifierCouleurTableau", u"ATableauMetaMatieres.Elements", t},
                                               {u"SupprimerTableau", u"ATableauMetaMatieres.Elements", t}};
    for (const char16_t* o :
         {u"Modifier", u"ModifierLibelle", u"ModifierCouleur", u"ModifierPilierDeCompetence", u"Supprimer"})
        articles.push_back({o, u"ANumeroMetaMatiere", t});
    EnregistrerService(IServiceMetaMatiere::Declaration(), 10, articles);
}

TypeMetaMatiere TServiceMetaMatiere::Lire(uint32_t ANumeroMetaMatiere) const {
    TypeMetaMatiere m{};
    if (!Base()->XiMetaMatiere()->TryLireArticle(ANumeroMetaMatiere, m)) LeverArticleInexistant(Base()->XiMetaMatiere());
    return m;
}

void TServiceMetaMatiere::Changer(uint32_t ANumeroMetaMatiere, bool AVerifier,
                                  const std::function<void(TypeMetaMatiere&)>& AChangement) {
    if (AVerifier) VerifierModificationAutorisee(Base()->XiMetaMatiere(), ANumeroMetaMatiere);
    TypeMetaMatiere m = Lire(ANumeroMetaMatiere);
    AChangement(m);
    EnTransaction([&] { Base()->XiMetaMatiere()->ModifierArticle(ANumeroMetaMatiere, m); });
}

void TServiceMetaMatiere::CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) {
    // A copy of a predefined group is the user's: the table holds one group of each predefined
    // origin and would refuse a second as a duplicate.
    TXiMetaMatiere* metas = Base()->XiMetaMatiere();
    if (EstOrigineMetaMatierePredefinie(AMetaMatiere.OrigineCreation) &&
        metas->ChercherParOrigine(AMetaMatiere.OrigineCreation) != 0)
        AMetaMatiere.OrigineCreation = OCMM_Utilisateur;
    EnTransaction([&] { ANumeroCree = Base()->XiMetaMatiere()->CreerArticle(AMetaMatiere); });
}

void TServiceMetaMatiere::Creer(const String& ALibelle, const String& ALibelleLong, uint32_t ANumeroPilierDeCompetence,
                                uint32_t& ANumeroCree) {
    TypeMetaMatiere m{};
    Base()->XiMetaMatiere()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    m.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    CreerSurModele(m, ANumeroCree);
}

void TServiceMetaMatiere::Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere, bool AForcerModification) {
    if (!AForcerModification) VerifierModificationAutorisee(Base()->XiMetaMatiere(), ANumeroMetaMatiere);
    AMetaMatiere.Ident = Lire(ANumeroMetaMatiere).Ident;
    EnTransaction([&] { Base()->XiMetaMatiere()->ModifierArticle(ANumeroMetaMatiere, AMetaMatiere); });
}

void TServiceMetaMatiere::ModifierLibelle(uint32_t ANumeroMetaMatiere, const String& ALibelle) {
    Changer(ANumeroMetaMatiere, true, [&](TypeMetaMatiere& m) { m.Libelle = ALibelle; });
}

void TServiceMetaMatiere::ModifierCouleur(uint32_t ANumeroMetaMatiere, TColor ACouleur) {
    Changer(ANumeroMetaMatiere, false, [&](TypeMetaMatiere& m) { m.CouleurMeta = ACouleur; });
}

ComPtr<IResultat> TServiceMetaMatiere::ModifierCouleurTableau(std::span<const uint32_t> ATableauMetaMatieres,
                                                              TColor ACouleur, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiMetaMatiere(), false, ATableauMetaMatieres, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierCouleur(n, ACouleur); });
    });
    return r;
}

void TServiceMetaMatiere::ModifierPilierDeCompetence(uint32_t ANumeroMetaMatiere, uint32_t ANumeroPilierDeCompetence) {
    Changer(ANumeroMetaMatiere, false, [&](TypeMetaMatiere& m) { m.NumeroPilierDeCompetence = ANumeroPilierDeCompetence; });
}

void TServiceMetaMatiere::Supprimer(uint32_t ANumeroMetaMatiere) {
    TBaseXiBrv* b = Base();
    TXiMetaMatiere* metas = b->XiMetaMatiere();
    VerifierSuppressionAutorisee(metas, ANumeroMetaMatiere);
    Lire(ANumeroMetaMatiere);
    auto de = [&](TXiClientServeur_* ATable) {
        return ReferencantsDeLaPersonne(metas, ANumeroMetaMatiere, ATable, u"NumeroMetaMatiere");
    };
    EnTransaction([&] {
        // A father entry's deletion takes the entries under it: those of the list are then gone,
        // not missing.
        const std::vector<uint32_t> historiques = b->XiHistorique()->NumerosHistoriquesDeLaMetaMatiere(ANumeroMetaMatiere);
        AppelerSiReferencants<IServiceHistorique>(*this, historiques, [&](auto* s) {
            for (uint32_t h : historiques)
                if (b->XiHistorique()->Existe(h)) s->Supprimer(h);
        });
        const std::vector<uint32_t> matieres = b->XiMatiere()->NumerosMatieresDeLaMetaMatiere(ANumeroMetaMatiere);
        AppelerSiReferencants<IServiceMatiere>(*this, matieres, [&](auto* s) {
            s->ModifierMetaMatiereTableau(matieres, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> niveaux = de(b->XiRelationNiveauMetaMatiere());
        AppelerSiReferencants<IServiceRelationNiveauMetaMatiere>(*this, niveaux, [&](auto* s) {
            for (uint32_t n : niveaux) s->Supprimer(n);
        });
        const std::vector<uint32_t> annuelles = de(b->XiAppreciationAnnuelle());
        AppelerSiReferencants<IServiceAppreciationAnnuelle>(*this, annuelles, [&](auto* s) {
            for (uint32_t n : annuelles) s->Supprimer(n);
        });
        const std::vector<uint32_t> examens = de(b->XiRelationExamenScolaireMetaMatiere());
        AppelerSiReferencants<IServiceRelationExamenScolaireMetaMatiere>(*this, examens, [&](auto* s) {
            for (uint32_t e : examens) s->Supprimer(e);
        });
        const std::vector<uint32_t> profs = de(b->XiRelationProfMetaMatiere());
        AppelerSiReferencants<IServiceRelationProfMetaMatiere>(*this, profs, [&](auto* s) {
            for (uint32_t n : profs) s->Supprimer(n);
        });
        SupprimerParLeurService<IServiceRelationMetaMatiereEleve>(*this, de(b->XiRelationMetaMatiereEleve()));
        metas->Supprimer(ANumeroMetaMatiere);
    });
}

ComPtr<IResultat> TServiceMetaMatiere::SupprimerTableau(std::span<const uint32_t> ATableauMetaMatieres,
                                                        TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiMetaMatiere(), true, ATableauMetaMatieres, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

ComPtr<IResultat> TServiceMetaMatiere::SupprimerInutilisees(TypeOptionOperationTableau AOption) {
    TXiMetaMatiere* metas = Base()->XiMetaMatiere();
    // In the order of the persistent identifiers; only user groups that nothing names go.
    std::vector<std::pair<uint32_t, uint32_t>> parIdent;
    for (uint32_t n : *metas) parIdent.emplace_back(metas->IdentDeNumero(n), n);
    std::sort(parIdent.begin(), parIdent.end());
    std::vector<uint32_t> inutilisees;
    for (const auto& [ident, n] : parIdent)
        if (metas->EstSupprimable(n) && !metas->ArticleReference(n)) inutilisees.push_back(n);
    return SupprimerTableau(inutilisees, AOption);
}
