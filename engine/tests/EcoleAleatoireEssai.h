#pragma once
// A random small school for the engine's model checks and benchmarks: teachers (some of two
// occurrences), classes with partitions whose parts are linked across partitions and parts in
// no partition, groups of pupils, rooms in nested room groups (a group of three occurrences
// holding rooms and a sub-group of two holding rooms of its own) and rooms alone, and courses
// of varied places, lengths, week kinds and weeks, some fathers with children, a few of another
// status, each linked to a few random resources over random weeks. Options, off by default so
// that a default school stays the same for a seed, add course states (failed, imposed, placed,
// to place; children placed), replacements among the other statuses, and availability rows of
// teachers, classes and rooms (wishes, soft and hard unavailabilities, priorities; some across
// two days).
//
// The generator writes through the row helpers of EcoleEssai; a fixture that derives from it
// makes them public and passes itself:
//
//     class MonEssai : public EcoleEssai { public: TLX_ECOLE_ALEATOIRE_HELPERS };
//     std::mt19937 alea(7);
//     const TEcoleAleatoire e = GenererEcoleAleatoire(*this, alea, {});

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/settings/TypesGrille.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/calendar/Domaine.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

// The using-declarations a fixture derived from EcoleEssai puts in its public part.
#define TLX_ECOLE_ALEATOIRE_HELPERS                                                                      \
    using EcoleEssai::Prof;                                                                              \
    using EcoleEssai::UneClasse;                                                                         \
    using EcoleEssai::UnePartition;                                                                      \
    using EcoleEssai::Partie;                                                                            \
    using EcoleEssai::LierParties;                                                                       \
    using EcoleEssai::UnGroupe;                                                                          \
    using EcoleEssai::Composante;                                                                        \
    using EcoleEssai::UneSalle;                                                                          \
    using EcoleEssai::SalleDansGroupe;                                                                   \
    using EcoleEssai::UnCours;                                                                           \
    using EcoleEssai::ModifierCours;                                                                     \
    using EcoleEssai::Lien;                                                                              \
    using EcoleEssai::Dispo;

struct TypeTailleEcoleAleatoire {
    int32_t Professeurs = 4;
    int32_t Classes = 3;
    int32_t GroupesEleves = 2;
    int32_t GroupesDeSalles = 2; // each with a sub-group
    int32_t SallesSeules = 2;
    int32_t Cours = 40;          // fathers' children included
    int32_t LiensParCours = 3;   // at most
    uint32_t PlacesParSemaine = 50;
    bool EtatsVaries = false;   // else every course keeps the state a new row has
    bool Remplacements = false; // half of the courses of another status replace
    int32_t DisponibilitesParRessource = 0; // at most, per teacher, class and room
    // A scaled school (TailleEcoleEchelle) when not 0: every course is placed, starts where its
    // span stays within its day of PlacesParJour places, and is linked over every week to one
    // teacher, one class or one of its parts, and one room, so that each of them gets about
    // this many courses.
    int32_t CoursParRessource = 0;
    uint32_t PlacesParJour = 0;
};

// ACours courses with about ACoursParRessource courses per teacher, class and room: the
// resources grow with the courses (rooms partly in nested room groups). The base's grid is
// AJours days of APlacesParJour places (PreparerCalendrierEcoleEchelle sets it).
inline TypeTailleEcoleAleatoire TailleEcoleEchelle(int32_t ACours, int32_t ACoursParRessource, uint32_t AJours = 6,
                                                   uint32_t APlacesParJour = 16) {
    TypeTailleEcoleAleatoire t;
    const int32_t n = std::max(1, ACours / std::max(1, ACoursParRessource));
    t.Professeurs = n;
    t.Classes = n;
    t.GroupesEleves = std::max(1, n / 5);
    // A room group makes two group rooms and two to four rooms.
    t.GroupesDeSalles = n / 20;
    t.SallesSeules = std::max(1, n - 5 * t.GroupesDeSalles);
    t.Cours = ACours;
    t.PlacesParSemaine = AJours * APlacesParJour;
    t.PlacesParJour = APlacesParJour;
    t.CoursParRessource = ACoursParRessource;
    return t;
}

// The using-declarations a fixture derived from EcoleEssai adds for PreparerCalendrierEcoleEchelle.
#define TLX_ECOLE_ECHELLE_HELPERS                                                                        \
    using EcoleEssai::B;                                                                                 \
    using EcoleEssai::Grille;                                                                            \
    using EcoleEssai::QuinzainesImpairesPaires;                                                          \
    using EcoleEssai::Calendrier;                                                                        \
    using EcoleEssai::Periode;

// The calendar of a scaled school: AJours days of APlacesParJour places from Monday, odd weeks
// the first fortnight and even ones the second, and three periods of one calendar.
template <class E>
void PreparerCalendrierEcoleEchelle(E& AEcole, uint32_t AJours = 6, uint32_t APlacesParJour = 16) {
    TypeJoursOuvres jours{};
    for (uint32_t j = 0; j < AJours && j < 7; ++j) jours[j] = true;
    AEcole.Grille(jours, APlacesParJour);
    AEcole.QuinzainesImpairesPaires();
    const uint32_t vide = AEcole.B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t calendrier = AEcole.Calendrier(1);
    for (const auto& [de, a] : {std::pair{1u, 14u}, {15u, 28u}, {29u, 44u}})
        AEcole.Lien(vide, AEcole.Periode(u"T", de, a), calendrier);
}

struct TEcoleAleatoire {
    std::vector<uint32_t> Professeurs, Classes, Parties, GroupesEleves, Salles, Cours;
    // The resources to ask about, every genre.
    std::vector<std::pair<TypeGenreRessource, uint32_t>> Ressources() const {
        std::vector<std::pair<TypeGenreRessource, uint32_t>> r;
        for (uint32_t n : Professeurs) r.emplace_back(Professeur, n);
        for (uint32_t n : GroupesEleves) r.emplace_back(Groupe, n);
        for (uint32_t n : Classes) r.emplace_back(Classe, n);
        for (uint32_t n : Parties) r.emplace_back(PartieDivision, n);
        for (uint32_t n : Salles) r.emplace_back(Salle, n);
        return r;
    }
};

namespace ecole_aleatoire_detail {

inline uint32_t Tirage(std::mt19937& AAlea, uint32_t ADe, uint32_t AA) {
    return ADe + uint32_t(AAlea() % (AA - ADe + 1));
}

// Empty now and then, the whole year now and then, else a run of weeks or every other week.
inline TypeDomaine SemainesAleatoires(std::mt19937& AAlea) {
    TypeDomaine d;
    switch (AAlea() % 8) {
    case 0: return d;
    case 1: return CDomainePlein;
    case 2:
        for (uint32_t s = 1 + AAlea() % 2; s <= 52; s += 2) d.AjouterSemaine(s);
        return d;
    default: {
        const uint32_t a = Tirage(AAlea, 1, 52), b = Tirage(AAlea, 1, 52);
        d.AjouterIntervalle(std::min(a, b), std::max(a, b));
        return d;
    }
    }
}

} // namespace ecole_aleatoire_detail

template <class E>
TEcoleAleatoire GenererEcoleAleatoire(E& AEcole, std::mt19937& AAlea, const TypeTailleEcoleAleatoire& ATaille) {
    using namespace ecole_aleatoire_detail;
    TEcoleAleatoire e;
    for (int32_t i = 0; i < ATaille.Professeurs; ++i) e.Professeurs.push_back(AEcole.Prof(AAlea() % 4 == 0 ? 2 : 1));

    std::vector<std::vector<uint32_t>> partiesParClasse; // by index in e.Classes
    std::vector<uint32_t> sallesSimples;                 // the rooms that are no room group
    for (int32_t i = 0; i < ATaille.Classes; ++i) {
        const uint32_t k = AEcole.UneClasse();
        const size_t debutParties = e.Parties.size();
        e.Classes.push_back(k);
        std::vector<std::vector<uint32_t>> partitions;
        for (uint32_t d = 0, n = Tirage(AAlea, 0, 2); d < n; ++d) {
            const uint32_t partition = AEcole.UnePartition(k);
            partitions.emplace_back();
            for (uint32_t p = 0, m = Tirage(AAlea, 2, 3); p < m; ++p)
                partitions.back().push_back(AEcole.Partie(k, partition));
        }
        if (AAlea() % 3 == 0) e.Parties.push_back(AEcole.Partie(k));
        // Parts of two partitions share pupils now and then: linked both ways.
        if (partitions.size() == 2)
            for (uint32_t a : partitions[0])
                for (uint32_t b : partitions[1])
                    if (AAlea() % 2) {
                        AEcole.LierParties(a, b);
                        AEcole.LierParties(b, a);
                    }
        for (const std::vector<uint32_t>& d : partitions) e.Parties.insert(e.Parties.end(), d.begin(), d.end());
        partiesParClasse.emplace_back(e.Parties.begin() + std::ptrdiff_t(debutParties), e.Parties.end());
    }

    for (int32_t i = 0; i < ATaille.GroupesEleves; ++i) {
        const uint32_t g = AEcole.UnGroupe();
        e.GroupesEleves.push_back(g);
        if (!e.Classes.empty()) AEcole.Composante(g, Classe, e.Classes[AAlea() % e.Classes.size()]);
        if (!e.Parties.empty()) AEcole.Composante(g, PartieDivision, e.Parties[AAlea() % e.Parties.size()]);
    }

    for (int32_t i = 0; i < ATaille.GroupesDeSalles; ++i) {
        const uint32_t haut = AEcole.UneSalle(3), sous = AEcole.UneSalle(2);
        AEcole.SalleDansGroupe(haut, sous);
        e.Salles.insert(e.Salles.end(), {haut, sous});
        for (uint32_t groupe : {haut, sous})
            for (uint32_t s = 0, n = Tirage(AAlea, 1, 2); s < n; ++s) {
                const uint32_t salle = AEcole.UneSalle();
                AEcole.SalleDansGroupe(groupe, salle);
                e.Salles.push_back(salle);
                sallesSimples.push_back(salle);
            }
    }
    for (int32_t i = 0; i < ATaille.SallesSeules; ++i) {
        e.Salles.push_back(AEcole.UneSalle());
        sallesSimples.push_back(e.Salles.back());
    }

    const std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources = e.Ressources();
    const bool echelle = ATaille.CoursParRessource > 0 && ATaille.PlacesParJour > 0;
    auto lier = [&](uint32_t ACours) {
        if (echelle) {
            AEcole.Lien(ACours, Professeur, e.Professeurs[AAlea() % e.Professeurs.size()]);
            const size_t k = AAlea() % e.Classes.size();
            if (AAlea() % 3 == 0 && !partiesParClasse[k].empty())
                AEcole.Lien(ACours, PartieDivision, partiesParClasse[k][AAlea() % partiesParClasse[k].size()]);
            else
                AEcole.Lien(ACours, Classe, e.Classes[k]);
            if (!sallesSimples.empty()) AEcole.Lien(ACours, Salle, sallesSimples[AAlea() % sallesSimples.size()]);
            return;
        }
        if (ressources.empty()) return;
        for (uint32_t l = 0, n = Tirage(AAlea, 1, uint32_t(std::max(1, ATaille.LiensParCours))); l < n; ++l) {
            const auto& [genre, numero] = ressources[AAlea() % ressources.size()];
            AEcole.Lien(ACours, genre, numero, SemainesAleatoires(AAlea));
            if (AAlea() % 10 == 0) AEcole.Lien(ACours, genre, numero, SemainesAleatoires(AAlea)); // a second link
        }
    };
    const TypeEtatCours etats[] = {EnEchec, Impose, Pose, Pose, APoser};
    auto semaines = [&](TypeCours& c) {
        c.Periode = TypeGenrePeriode(AAlea() % 3); // SemaineA, SemaineB or SemaineAB
        c.DomainePotentiel = SemainesAleatoires(AAlea);
        c.DomaineCours = c.DomainePotentiel;
        c.StatutCours = AAlea() % 8 == 0 ? ConseilDeClasse : EnseignementNormal;
        if (ATaille.Remplacements && c.StatutCours != EnseignementNormal && AAlea() % 2)
            c.StatutCours = EnseignementRemplacement;
        if (ATaille.EtatsVaries) c.Etat = c.Parente == CoursFils ? Pose : etats[AAlea() % std::size(etats)];
        if (echelle) c.Etat = Pose;
    };
    while (int32_t(e.Cours.size()) < ATaille.Cours) {
        const uint32_t duree = Tirage(AAlea, 1, 3);
        uint32_t place = Tirage(AAlea, 0, ATaille.PlacesParSemaine - 1);
        if (echelle) {
            const uint32_t jours = std::max(1u, ATaille.PlacesParSemaine / ATaille.PlacesParJour);
            place = Tirage(AAlea, 0, jours - 1) * ATaille.PlacesParJour +
                    Tirage(AAlea, 0, ATaille.PlacesParJour - std::min(duree, ATaille.PlacesParJour));
        }
        const bool pere = AAlea() % 5 == 0 && int32_t(e.Cours.size()) + 2 < ATaille.Cours;
        const uint32_t c = AEcole.UnCours(pere ? CoursPere : CoursSimple, 0, place, duree);
        AEcole.ModifierCours(c, semaines);
        e.Cours.push_back(c);
        lier(c);
        if (!pere) continue;
        for (uint32_t f = 0, n = Tirage(AAlea, 1, 2); f < n; ++f) {
            const uint32_t fils = AEcole.UnCours(CoursFils, c, Tirage(AAlea, 0, duree - 1), 1);
            AEcole.ModifierCours(fils, semaines);
            e.Cours.push_back(fils);
            lier(fils);
        }
    }

    // A group has no availability rows of its own, a class part takes its class's.
    const TypeGenreDisponibilite genres[] = {GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure,
                                             GD_Priorite1, GD_Priorite2};
    if (ATaille.DisponibilitesParRessource > 0 && ATaille.PlacesParSemaine > 1)
        for (const auto& [genre, numero] : ressources) {
            if (genre == Groupe || genre == PartieDivision) continue;
            for (uint32_t d = 0, n = Tirage(AAlea, 0, uint32_t(ATaille.DisponibilitesParRessource)); d < n; ++d) {
                const uint32_t debut = Tirage(AAlea, 0, ATaille.PlacesParSemaine - 2);
                const uint32_t fin = std::min(debut + Tirage(AAlea, 0, 4), ATaille.PlacesParSemaine - 1);
                AEcole.Dispo(GenreRessourceEnGenreArticleDispo(genre), numero, genres[AAlea() % std::size(genres)],
                             debut, fin, SemainesAleatoires(AAlea));
            }
        }
    return e;
}

// The school of the model checks: courses in every state, on the grid's places per week.
template <class E>
TEcoleAleatoire GenererEcoleEtatsVaries(E& AEcole, std::mt19937& AAlea, uint32_t APlacesParSemaine) {
    TypeTailleEcoleAleatoire taille;
    taille.EtatsVaries = true;
    taille.PlacesParSemaine = APlacesParSemaine;
    return GenererEcoleAleatoire(AEcole, AAlea, taille);
}
