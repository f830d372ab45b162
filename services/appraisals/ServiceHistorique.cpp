#include "services/appraisals/ServiceHistorique.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/pupils/ServicesEleves.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/RemplacementParModele.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

#include <algorithm>
#include <set>
#include <vector>

TLX_CLASS_IMPL(TServiceHistorique)

void TServiceHistorique::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiHistorique();
    const TDeclarationService& d = IServiceHistorique::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroHistorique", t},
                                  {u"ATableauHistoriques", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                  {u"ANumeroNiveau", b->XiNiveau()}},
                                 {{u"AHistorique", t}});
    auto tables = [&](const TTypeInfo* AGenre) {
        const auto* associees = b->AssocGenre()->TablesDeGenre(AGenre);
        return associees ? *associees : std::vector<TXiClientServeur_*>{};
    };
    articles.push_back({u"ModifierNumeroClasse", u"ANumeroClasse", nullptr, false, u"AGenreClasseHistorique",
                        tables(TypeInfo<TypeGenreClasseHistorique>())});
    articles.push_back({u"ModifierNumeroEleve", u"ANumeroEleve", nullptr, false, u"AGenreEleveHistorique",
                        tables(TypeInfo<TypeGenreEleveHistorique>())});
    articles.push_back({u"ModifierNumeroProfesseur", u"ANumeroProfesseur", nullptr, false,
                        u"AGenreProfesseurHistorique", tables(TypeInfo<TypeGenreProfesseurHistorique>())});
    EnregistrerService(d, 10, articles);
}

template <class G>
TXiClientServeur_* TServiceHistorique::TableDuGenre(G AGenre) const {
    const auto* tables = Base()->AssocGenre()->TablesDeGenre(TypeInfo<G>());
    if (!tables || size_t(AGenre) >= tables->size() || !(*tables)[size_t(AGenre)]) LeverValeurHorsLimites(AGenre);
    return (*tables)[size_t(AGenre)];
}

template <class F>
void TServiceHistorique::Ecrire(uint32_t ANumeroHistorique, F&& AChangement) {
    ModifierLigneLue<TypeHistorique>(Base()->XiHistorique(), ANumeroHistorique, std::forward<F>(AChangement));
}

void TServiceHistorique::VerifierValeurs(const TypeHistorique& AHistorique) const {
    TableDuGenre(AHistorique.GenreEleveHistorique);
    TableDuGenre(AHistorique.GenreProfesseurHistorique);
    TableDuGenre(AHistorique.GenreClasseHistorique);
}

void TServiceHistorique::CreerSurModele(TypeHistorique& AHistorique, uint32_t& ANumeroCree) {
    VerifierValeurs(AHistorique);
    ANumeroCree = Base()->XiHistorique()->CreerArticle(AHistorique);
}

void TServiceHistorique::Modifier(uint32_t ANumeroHistorique, TypeHistorique& AHistorique) {
    VerifierValeurs(AHistorique);
    RemplacerParModele(Base()->XiHistorique(), ANumeroHistorique, AHistorique);
}

void TServiceHistorique::ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) {
    TXiHistorique* t = Base()->XiHistorique();
    t->VerifierArticle(ANumeroHistorique, false);
    const uint32_t pere = t->NumeroDeIdent(AIdentPere);
    t->VerifierArticle(pere, false);
    const uint32_t ident = t->IdentDeNumero(ANumeroHistorique);
    // The parent's own chain of parents must not lead back to this line (a line that is its own
    // parent ends a chain; a chain already looping ends where it started looping).
    std::set<uint32_t> vues;
    for (uint32_t n = pere; n != 0 && n != ANumeroHistorique && vues.insert(n).second;) {
        const TypeHistorique& h = t->GetArticleExistant(n)->Contenu();
        if (h.IdentHistoriquePere == h.Ident) break;
        const uint32_t suivant = t->NumeroDeIdent(h.IdentHistoriquePere);
        if (suivant == ANumeroHistorique) LeverModificationImpossible(t);
        n = suivant;
    }
    // The lines keep two levels: a line hangs under a parent line only (under a child it would be
    // a grandchild that the parent's deletion leaves behind), and a parent that becomes a child
    // takes its own children along under its new parent rather than leave them under a child.
    if (AIdentPere != ident && !t->GetArticleExistant(pere)->Contenu().EstPere)
        LeverModificationImpossible(t);
    EnTransaction([&] {
        if (AIdentPere != ident)
            for (uint32_t enfant : t->NumerosHistoriquesFils(ANumeroHistorique))
                Ecrire(enfant, [&](TypeHistorique& h) { h.IdentHistoriquePere = AIdentPere; });
        Ecrire(ANumeroHistorique, [&](TypeHistorique& h) {
            h.IdentHistoriquePere = AIdentPere;
            h.EstPere = AIdentPere == ident;
        });
    });
}

void TServiceHistorique::ModifierNumeroClasse(uint32_t ANumeroHistorique,
                                              TypeGenreClasseHistorique AGenreClasseHistorique, uint32_t ANumeroClasse) {
    TableDuGenre(AGenreClasseHistorique)->VerifierArticle(ANumeroClasse, true);
    Ecrire(ANumeroHistorique, [&](TypeHistorique& h) {
        h.GenreClasseHistorique = AGenreClasseHistorique;
        h.NumeroClasse = ANumeroClasse;
    });
}

void TServiceHistorique::ModifierNumeroMetaMatiere(uint32_t ANumeroHistorique, uint32_t ANumeroMetaMatiere) {
    Base()->XiMetaMatiere()->VerifierArticle(ANumeroMetaMatiere, true);
    Ecrire(ANumeroHistorique, [&](TypeHistorique& h) { h.NumeroMetaMatiere = ANumeroMetaMatiere; });
}

void TServiceHistorique::ModifierNumeroNiveau(uint32_t ANumeroHistorique, uint32_t ANumeroNiveau) {
    Base()->XiNiveau()->VerifierArticle(ANumeroNiveau, true);
    Ecrire(ANumeroHistorique, [&](TypeHistorique& h) { h.NumeroNiveau = ANumeroNiveau; });
}

void TServiceHistorique::ModifierNumeroEleve(uint32_t ANumeroHistorique, TypeGenreEleveHistorique AGenreEleveHistorique,
                                             uint32_t ANumeroEleve) {
    TableDuGenre(AGenreEleveHistorique)->VerifierArticle(ANumeroEleve, false);
    Ecrire(ANumeroHistorique, [&](TypeHistorique& h) {
        h.GenreEleveHistorique = AGenreEleveHistorique;
        h.NumeroEleve = ANumeroEleve;
    });
}

void TServiceHistorique::ModifierNumeroProfesseur(uint32_t ANumeroHistorique,
                                                  TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
                                                  uint32_t ANumeroProfesseur) {
    TableDuGenre(AGenreProfesseurHistorique)->VerifierArticle(ANumeroProfesseur, true);
    Ecrire(ANumeroHistorique, [&](TypeHistorique& h) {
        h.GenreProfesseurHistorique = AGenreProfesseurHistorique;
        h.NumeroProfesseur = ANumeroProfesseur;
    });
}

void TServiceHistorique::ModifierMoyenneEleve(uint32_t ANumeroHistorique, uint16_t AMoyenneEleve) {
    Ecrire(ANumeroHistorique, [&](TypeHistorique& h) { h.MoyenneEleve = AMoyenneEleve; });
}

void TServiceHistorique::ModifierMoyenneClasse(uint32_t ANumeroHistorique, uint16_t AMoyenneClasse) {
    Ecrire(ANumeroHistorique, [&](TypeHistorique& h) { h.MoyenneClasse = AMoyenneClasse; });
}

void TServiceHistorique::Supprimer(uint32_t ANumeroHistorique) {
    TXiHistorique* t = Base()->XiHistorique();
    t->VerifierArticle(ANumeroHistorique, false);
    EnTransaction([&] {
        // The children are never parents (the table's list leaves parents out), so their own
        // deletion takes nothing further: even lines written into a loop end here. A parent
        // holds its own ident as its parent's: one written to name another line (one of its
        // children, closing a loop) is set back first, so that nothing it names stops a child.
        const TypeHistorique& h = t->GetArticleExistant(ANumeroHistorique)->Contenu();
        if (h.EstPere) {
            if (h.IdentHistoriquePere != h.Ident)
                Ecrire(ANumeroHistorique, [](TypeHistorique& p) { p.IdentHistoriquePere = p.Ident; });
            for (uint32_t enfant : t->NumerosHistoriquesFils(ANumeroHistorique)) Supprimer(enfant);
        }
        t->Supprimer(ANumeroHistorique);
    });
}

void TServiceHistorique::PurgerCopiesSansReference() {
    TBaseXiBrv* b = Base();
    auto sansReference = [](TXiClientServeur_* ATable) {
        std::vector<uint32_t> tous, orphelins;
        ATable->NumerosParIdent(tous);
        for (uint32_t n : tous)
            if (ATable->NombreReferences(n) == 0) orphelins.push_back(n);
        return orphelins;
    };
    if (const auto p = sansReference(b->XiProfesseurHistorique()); !p.empty())
        Fournisseur<IServiceProfesseurHistorique>()->SupprimerTableau(p, OOT_ContinuerSiErreur);
    if (const auto e = sansReference(b->XiEleveHistorique()); !e.empty())
        Fournisseur<IServiceEleveHistorique>()->SupprimerTableau(e, OOT_ContinuerSiErreur);
    if (const auto c = sansReference(b->XiClasseHistorique()); !c.empty())
        Fournisseur<IServiceClasseHistorique>()->SupprimerTableau(c, OOT_ContinuerSiErreur);
}

ComPtr<IResultat> TServiceHistorique::SupprimerTableau(std::span<const uint32_t> ATableauHistoriques,
                                                       TypeOptionOperationTableau AOption) {
    TXiHistorique* t = Base()->XiHistorique();
    // A list naming a parent and its children (a pupil's whole history, say): the children the
    // parent took with it are done, not missing.
    std::vector<uint32_t> existantes;
    for (uint32_t n : ATableauHistoriques)
        if (t->Existe(n)) existantes.push_back(n);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(t, true, ATableauHistoriques, AOption, CT_ToutesExceptions, [&](uint32_t n) {
            if (!t->Existe(n) && std::find(existantes.begin(), existantes.end(), n) != existantes.end())
                return;
            Supprimer(n);
        });
        PurgerCopiesSansReference();
    });
    return r;
}
