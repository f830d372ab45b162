#include "services/courses/ServicePrioriteRessourceGroupeDeSalles.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <set>

TLX_CLASS_IMPL(TServicePrioriteRessourceGroupeDeSalles)

void TServicePrioriteRessourceGroupeDeSalles::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiPrioriteRessourceGroupeDeSalles* t = b->XiPrioriteRessourceGroupeDeSalles();
    std::vector<TXiClientServeur_*> ressources;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRessource>())) ressources = *tables;
    EnregistrerService(IServicePrioriteRessourceGroupeDeSalles::Declaration(), 10,
                       {{u"Creer", u"ANumeroGroupeDeSalles", b->XiSalle()},
                        {u"Creer", u"ANumeroRessource", nullptr, false, u"AGenreRessource", ressources},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierPrioriteRessource", u"ANumeroPrioriteRessourceGroupeDeSalles", t},
                        {u"Supprimer", u"ANumeroPrioriteRessourceGroupeDeSalles", t},
                        {u"SupprimerTableau", u"ATableauPrioriteRessourceGroupeDeSalles.Elements", t},
                        {u"MiseAJourDeGroupeDeSalles", u"ANumeroGroupeDeSalles", b->XiSalle()}});
}

void TServicePrioriteRessourceGroupeDeSalles::Creer(uint32_t ANumeroGroupeDeSalles, uint32_t ANumeroRessource,
                                                    TypeGenreRessource AGenreRessource, uint32_t APrioriteRessource,
                                                    uint32_t& ANumeroCree) {
    TXiPrioriteRessourceGroupeDeSalles* t = Base()->XiPrioriteRessourceGroupeDeSalles();
    TypePrioriteRessourceGroupeDeSalles p{};
    t->RemplirArticleDefaut(p);
    p.NumeroGroupeDeSalles = ANumeroGroupeDeSalles;
    p.NumeroRessource = ANumeroRessource;
    p.GenreRessource = AGenreRessource;
    p.PrioriteRessource = APrioriteRessource;
    ANumeroCree = t->CreerArticle(p);
}

void TServicePrioriteRessourceGroupeDeSalles::ModifierPrioriteRessource(uint32_t ANumeroPrioriteRessourceGroupeDeSalles,
                                                                        uint32_t APriorite) {
    TXiPrioriteRessourceGroupeDeSalles* t = Base()->XiPrioriteRessourceGroupeDeSalles();
    TypePrioriteRessourceGroupeDeSalles p;
    t->LireArticle(ANumeroPrioriteRessourceGroupeDeSalles, p);
    p.PrioriteRessource = APriorite;
    t->ModifierArticle(ANumeroPrioriteRessourceGroupeDeSalles, p);
}

void TServicePrioriteRessourceGroupeDeSalles::Supprimer(uint32_t ANumeroPrioriteRessourceGroupeDeSalles) {
    TXiPrioriteRessourceGroupeDeSalles* t = Base()->XiPrioriteRessourceGroupeDeSalles();
    t->VerifierArticle(ANumeroPrioriteRessourceGroupeDeSalles, false);
    t->Supprimer(ANumeroPrioriteRessourceGroupeDeSalles);
}

ComPtr<IResultat> TServicePrioriteRessourceGroupeDeSalles::SupprimerTableau(
    std::span<const uint32_t> ATableauPrioriteRessourceGroupeDeSalles, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiPrioriteRessourceGroupeDeSalles(), true, ATableauPrioriteRessourceGroupeDeSalles,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}

void TServicePrioriteRessourceGroupeDeSalles::MiseAJourDeGroupeDeSalles(uint32_t ANumeroGroupeDeSalles) {
    TBaseXiBrv* b = Base();
    b->XiSalle()->VerifierArticle(ANumeroGroupeDeSalles, false);
    TXiRelationCoursRessource* relations = b->XiRelationCoursRessource();
    TXiPrioriteRessourceGroupeDeSalles* t = b->XiPrioriteRessourceGroupeDeSalles();
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);

    // 1. The teachers and classes of the courses that use the group (a class part counts as its class).
    std::set<uint32_t> cours;
    for (uint32_t n : relations->NumerosRelationsDeLaRessourceSurDomaine(Salle, ANumeroGroupeDeSalles, annee)) {
        TypeRelationCoursRessource r;
        relations->LireArticle(n, r);
        cours.insert(r.NumeroCours);
    }
    std::set<uint32_t> professeurs, classes;
    for (uint32_t c : cours) {
        TypeCours leCours;
        if (!b->XiCours()->TryLireArticle(c, leCours) || leCours.Parente == CoursPere) continue;
        for (uint32_t n : relations->NumerosRelationsDuCoursSurDomaine(c, annee)) {
            TypeRelationCoursRessource r;
            relations->LireArticle(n, r);
            if ((r.DomaineRelation * annee).EstVide()) continue;
            if (r.GenreRessource == Professeur) professeurs.insert(r.NumeroRessource);
            else if (r.GenreRessource == Classe) classes.insert(r.NumeroRessource);
            else if (r.GenreRessource == PartieDivision) classes.insert(b->XiPartieDeClasse()->GetNumeroClasse(r.NumeroRessource));
        }
    }

    // 2. The rows of users kept in their order; any other row marks a change.
    std::vector<uint32_t> lignes = t->PrioritesDeGroupeDeSalles(ANumeroGroupeDeSalles);
    std::vector<uint32_t> gardesProfesseurs, gardesClasses;
    bool change = false;
    for (uint32_t n : lignes) {
        TypePrioriteRessourceGroupeDeSalles p;
        t->LireArticle(n, p);
        if (p.GenreRessource == Professeur && professeurs.count(p.NumeroRessource))
            gardesProfesseurs.push_back(p.NumeroRessource);
        else if (p.GenreRessource == Classe && classes.count(p.NumeroRessource))
            gardesClasses.push_back(p.NumeroRessource);
        else
            change = true;
    }
    // 3. The priorities stand when every user is ranked and nothing else is.
    if (!change && gardesProfesseurs.size() == professeurs.size() && gardesClasses.size() == classes.size()) return;

    // 4. Renumbered from 1 per genre: the kept ones first, then the newcomers ascending.
    EnTransaction([&] {
        SupprimerTableau(lignes, OOT_ContinuerSiErreur);
        auto renumeroter = [&](TypeGenreRessource AGenre, const std::vector<uint32_t>& AGardes,
                               std::set<uint32_t>& AUtilisateurs) {
            uint32_t priorite = 0, cree = 0;
            for (uint32_t r : AGardes) {
                Creer(ANumeroGroupeDeSalles, r, AGenre, ++priorite, cree);
                AUtilisateurs.erase(r);
            }
            for (uint32_t r : AUtilisateurs) Creer(ANumeroGroupeDeSalles, r, AGenre, ++priorite, cree);
        };
        renumeroter(Professeur, gardesProfesseurs, professeurs);
        renumeroter(Classe, gardesClasses, classes);
    });
}

bool MettreAJourPrioritesGroupeDeSalles(IListeServicesInvocables* AListe, uint32_t AGroupeDeSalles) {
    try {
        ComPtr<IServicePrioriteRessourceGroupeDeSalles> s;
        GetServicePrioriteRessourceGroupeDeSalles(AListe, s);
        s->MiseAJourDeGroupeDeSalles(AGroupeDeSalles);
    } catch (...) {
        return false;
    }
    return true;
}
