#pragma once
// A plain model of the availability grids of a resource and its linked resources: place by
// place and week by week, over the links of the listed resources and every availability row,
// without the tables' indexes. Only ordinary courses count (no substitute mode).

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/disponibilite/RequetesCalculDisponibilite.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <set>
#include <vector>

namespace modele_disponibilite {

struct TCoursModele {
    uint32_t Numero, Debut, Fin; // places [Debut, Fin)
    TypeGenrePeriode Periode;
    TypeDomaine Semaines;        // of the link
};

// The listed resources with their ordinary courses, read once.
struct TRessourcesModele {
    std::vector<TypeGenreRessourceEtNumero> Liste;
    std::vector<std::vector<TCoursModele>> Cours; // per listed resource
    bool Comptage = false;
};

inline TRessourcesModele Preparer(TBaseXiBrv& B, TypeGenreRessource AGenre, uint32_t ARessource, bool AAvecLiees) {
    TRessourcesModele m;
    TypeListeGenreRessourceEtNumero liees;
    B.RequetesRessource()->RessourcesLiees(AGenre, ARessource, AAvecLiees,
                                           AAvecLiees || AGenre == Classe || AGenre == Salle, AAvecLiees,
                                           AGenre != Salle, liees);
    for (const TypeGenreRessourceEtNumero& r : liees) m.Liste.push_back(r);
    m.Cours.resize(m.Liste.size());
    m.Comptage = AGenre == Salle && B.XiSalle()->EstMultiOccurrence(ARessource);
    std::vector<uint32_t> liens;
    B.XiRelationCoursRessource()->TousLesNumeros(liens);
    const uint32_t places = B.ParametresGrille()->PlacesParSemaine();
    for (uint32_t n : liens) {
        TypeRelationCoursRessource l;
        B.XiRelationCoursRessource()->LireArticle(n, l);
        TypeCours c;
        if (!B.XiCours()->TryLireArticle(l.NumeroCours, c)) continue;
        if (c.StatutCours != EnseignementNormal || c.Parente == CoursPere) continue;
        const uint32_t debut = B.XiCours()->PlaceEffective(c);
        if (debut >= places) continue;
        for (size_t i = 0; i < m.Liste.size(); ++i)
            if (m.Liste[i].Genre == l.GenreRessource && m.Liste[i].Numero == l.NumeroRessource)
                m.Cours[i].push_back({l.NumeroCours, debut, debut + c.Duree, c.Periode, l.DomaineRelation});
    }
    return m;
}

// The article whose availabilities apply to a listed resource; none for a group.
inline bool ProprietaireDisponibilites(TBaseXiBrv& B, const TypeGenreRessourceEtNumero& R,
                                       TypeGenreArticleDispo& AGenre, uint32_t& ANumero) {
    switch (R.Genre) {
    case Groupe: return false;
    case PartieDivision: {
        TypePartieDeClasse p;
        if (B.XiPartieDeClasse()->TryLireArticle(R.Numero, p)) {
            AGenre = GA_Classe;
            ANumero = p.NumeroClasse;
            return true;
        }
        AGenre = GA_Professeur;
        ANumero = R.Numero;
        return true;
    }
    case Salle: {
        const uint32_t racine = B.XiRelationSalles()->GroupeRacineDeLaSalle(R.Numero);
        AGenre = GA_Salle;
        ANumero = racine > 1 ? racine : R.Numero;
        return true;
    }
    case Classe: AGenre = GA_Classe; ANumero = R.Numero; return true;
    default: AGenre = GA_Professeur; ANumero = R.Numero; return true;
    }
}

inline TypeGrillesTlxRessource Grilles(TBaseXiBrv& B, const TRessourcesModele& M, const TypeDomaine& W) {
    const uint32_t places = B.ParametresGrille()->PlacesParSemaine();
    const TypeDomaine quinzaines[2] = {B.ParametresAnnee()->DomainesFrequences()[QZ1],
                                       B.ParametresAnnee()->DomainesFrequences()[QZ2]};
    TypeGrillesTlxRessource g;
    for (int f = 0; f < 2; ++f) g[f].assign(places, 0);

    // Courses, place by place and week by week.
    for (int f = 0; f < 2; ++f)
        for (uint32_t p = 0; p < places; ++p) {
            std::set<uint32_t> numeros;
            uint32_t total = 0;
            for (const std::vector<TCoursModele>& cours : M.Cours) {
                std::set<uint32_t> ici;
                for (const TCoursModele& c : cours) {
                    if (p < c.Debut || p >= c.Fin) continue;
                    if ((f == 0 && c.Periode == SemaineB) || (f == 1 && c.Periode == SemaineA)) continue;
                    bool rencontre = false;
                    for (uint32_t w = 1; w <= 52 && !rencontre; ++w)
                        rencontre = W.Contient(w) && c.Semaines.Contient(w);
                    if (rencontre) ici.insert(c.Numero);
                }
                total += uint32_t(ici.size());
                if (!ici.empty()) numeros.insert(*ici.rbegin());
            }
            g[f][p] = M.Comptage ? total : numeros.empty() ? 0 : numeros.size() == 1 ? *numeros.begin() : 0xFFFFFF;
        }

    // Availabilities, week by week.
    std::vector<uint32_t> lignes;
    B.XiDisponibilite()->TousLesNumeros(lignes);
    for (const TypeGenreRessourceEtNumero& r : M.Liste) {
        TypeGenreArticleDispo genre;
        uint32_t numero;
        if (!ProprietaireDisponibilites(B, r, genre, numero)) continue;
        for (uint32_t n : lignes) {
            TypeDisponibilite d;
            B.XiDisponibilite()->LireArticle(n, d);
            if (d.GenreArticle != genre || d.NumeroArticle != numero) continue;
            const bool priorite = d.GenreDisponibilite == GD_Priorite1 || d.GenreDisponibilite == GD_Priorite2;
            for (int f = 0; f < 2; ++f) {
                bool rencontre = false, toutes = true;
                for (uint32_t w = 1; w <= 52; ++w) {
                    if (!W.Contient(w) || !quinzaines[f].Contient(w)) continue;
                    if (d.DomaineDisponibilite.Contient(w)) rencontre = true;
                    else toutes = false;
                }
                if (!rencontre) continue;
                uint32_t drapeau = DrapeauDisponibilite(d.GenreDisponibilite);
                if (toutes) drapeau |= priorite ? 0x01000000 : 0x08000000;
                for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < places; ++p) g[f][p] |= drapeau;
            }
        }
    }
    return g;
}

} // namespace modele_disponibilite
