#include "services/teaching/ServiceRelationFamille.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ServicesBase.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceRelationFamille)

std::vector<TXiClientServeur_*> TServiceRelationFamille::TablesDesGenres() const {
    TBaseXiBrv* b = Base();
    return {nullptr,          b->XiClasse(), b->XiEleve(), b->XiMatiere(), b->XiProfesseur(),
            b->XiGroupe(),    b->XiSalle(),  b->XiCours()};
}

void TServiceRelationFamille::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationFamille* t = b->XiRelationFamille();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(IServiceRelationFamille::Declaration(),
                                 {{u"ANumeroSousFamille", b->XiSousFamille()},
                                  {u"ANouveauxNumerosSousFamilles", b->XiSousFamille()},
                                  {u"ANumerosSousFamillesALaisser", b->XiSousFamille()},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroRelationFamille", t},
                                  {u"ATableauRelationsFamille", t}},
                                 {{u"ARelationFamille", t}});
    const std::vector<TXiClientServeur_*> elements = TablesDesGenres();
    articles.push_back({u"Creer", u"ANumeroElement", nullptr, false, u"AGenreFamilleElement", elements});
    articles.push_back({u"MettreAJourSousFamillesElements", u"ANumerosElements.Elements", nullptr, false,
                        u"AGenreElements", elements});
    EnregistrerService(IServiceRelationFamille::Declaration(), 10, articles);
}

void TServiceRelationFamille::Creer(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamilleElement,
                                    uint32_t ANumeroElement, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiRelationFamille* t = b->XiRelationFamille();
    TypeRelationFamille r{};
    t->RemplirArticleDefaut(r);
    r.NumeroSousFamille = ANumeroSousFamille;
    r.NumeroElement = ANumeroElement;
    r.GenreFamilleElement = AGenreFamilleElement;
    TypeSousFamille sousFamille{};
    r.NumeroFamille = b->XiSousFamille()->TryLireArticle(ANumeroSousFamille, sousFamille) ? sousFamille.NumeroFamille : 0;
    TypeFamille famille{};
    if (!b->XiFamille()->TryLireArticle(r.NumeroFamille, famille)) LeverArticleInexistant(b->XiFamille());
    if (!famille.GenresFamille.Contains(AGenreFamilleElement)) LeverModificationImpossible(t);
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationFamille::ModifierSurModele(uint32_t ANumeroRelationFamille, TypeRelationFamille& ARelationFamille) {
    TXiRelationFamille* t = Base()->XiRelationFamille();
    TypeRelationFamille stocke{};
    t->LireArticle(ANumeroRelationFamille, stocke);
    ARelationFamille.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroRelationFamille, ARelationFamille);
}

void TServiceRelationFamille::Supprimer(uint32_t ANumeroRelationFamille) {
    TXiRelationFamille* t = Base()->XiRelationFamille();
    t->VerifierArticle(ANumeroRelationFamille, false);
    t->Supprimer(ANumeroRelationFamille);
}

ComPtr<IResultat> TServiceRelationFamille::SupprimerTableau(std::span<const uint32_t> ATableauRelationsFamille,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationFamille(), true, ATableauRelationsFamille, AOption,
                                  false, [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceRelationFamille::MettreAJourSousFamillesElements(
    TypeGenreFamille AGenreElements, std::span<const uint32_t> ANumerosElements,
    std::span<const uint32_t> ANouveauxNumerosSousFamilles, std::span<const uint32_t> ANumerosSousFamillesALaisser,
    TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    if (AGenreElements == FAM_Aucun || AGenreElements > FAM_Cours) LeverContexteIncorrect();
    TXiRelationFamille* t = Base()->XiRelationFamille();
    auto garder = [&](uint32_t ASousFamille) {
        return std::find(ANumerosSousFamillesALaisser.begin(), ANumerosSousFamillesALaisser.end(), ASousFamille) !=
               ANumerosSousFamillesALaisser.end();
    };
    // The summary names its failed elements in their own kind's table.
    TXiClientServeur_* elements = TablesDesGenres()[AGenreElements];
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            elements, false, ANumerosElements, AOption, CT_ToutesExceptions,
            [&](uint32_t e) {
                EnTransaction([&] {
                    for (uint32_t lien : t->RelationsDeLElement(e, AGenreElements))
                        if (!garder(t->GetArticleExistant(lien)->Contenu().NumeroSousFamille)) Supprimer(lien);
                    for (uint32_t s : ANouveauxNumerosSousFamilles) {
                        uint32_t cree = 0;
                        Creer(s, AGenreElements, e, cree);
                    }
                });
            },
            false);
    });
    return r;
}
