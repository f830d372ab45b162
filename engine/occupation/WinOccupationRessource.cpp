#include "engine/occupation/WinOccupationRessource.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <bit>

TypeGrilleOccupation G_GrilleOccupation;
TypeDiagnostics G_DiagnosticsInactifsCalcul;

namespace {

constexpr uint32_t CDernierePlaceJour = 255;
constexpr uint32_t CDernierJour = 6;

// The places A to B of a day (A <= B <= 255), written byte by byte.
TypeEnsemblePlacesJour PlagePlacesJour(uint32_t A, uint32_t B) {
    TypeEnsemblePlacesJour s;
    uint8_t* octets = s.Data();
    for (uint32_t o = A / 8; o <= B / 8; ++o) {
        const uint32_t bas = o == A / 8 ? A % 8 : 0;
        const uint32_t haut = o == B / 8 ? B % 8 : 7;
        octets[o] = uint8_t((0xFFu >> (7 - haut)) & (0xFFu << bas));
    }
    return s;
}

// The places of the half-open range [A, B) of a day, cut to the set's places.
TypeEnsemblePlacesJour PlagePlacesJourOuverte(uint32_t A, uint32_t B) {
    B = std::min(B, CDernierePlaceJour + 1);
    return A < B ? PlagePlacesJour(A, B - 1) : TypeEnsemblePlacesJour();
}

// Calls AFaire(w) for each week w (1 to 52) of the set.
template <class F>
void PourChaqueSemaine(const TypeDomaine& ADomaine, F AFaire) {
    for (uint64_t bits = ADomaine.Semaines(); bits != 0; bits &= bits - 1) AFaire(uint32_t(std::countr_zero(bits)));
}

bool EstPlaceOuImpose(TypeEtatCours AEtat) {
    return AEtat == Impose || AEtat == Pose;
}

TypeDiagnostic DiagnosticIndispoSouple(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur: return DiagIndisponibiliteSoupleProf;
    case Salle: return DiagIndisponibiliteSoupleSalle;
    default: return DiagIndisponibiliteSoupleClasse;
    }
}

} // namespace

void ChargerGrilleOccupation(const TParametresGrille& AGrille) {
    const TypeDemiPension& dp = AGrille.DemiPension();
    G_GrilleOccupation.PlacesParJour = AGrille.PlacesParJour();
    G_GrilleOccupation.PlacesParSequence = AGrille.PlacesParSequence();
    G_GrilleOccupation.DebutDemiPension = dp.FDebutDemiPension;
    G_GrilleOccupation.FinDemiPension = dp.FFinDemiPension;
    G_GrilleOccupation.DemiPensionActive = dp.FActivation;
    for (uint32_t j = 0; j <= CDernierJour; ++j)
        G_GrilleOccupation.JoursConcernesDemiPension[j] = AGrille.JoursConcernesDemiPension(j);
}

// Day records -------------------------------------------------------------------------------

uint32_t TypeOccupationParJour::DJLibres(bool AIgnorerMatin, bool AIgnorerApresM) const {
    uint32_t n = 0;
    if (!AIgnorerMatin && !_Occupe(ZMatin)) n = 1;
    if (!AIgnorerApresM && !_Occupe(ZApresMidi)) ++n;
    return n == 2 && _Occupe(ZDemiPension) ? 1 : n;
}

uint32_t TypeOccupationParJour::GetDureeInutile() const {
    const TypeGrilleOccupation& g = G_GrilleOccupation;
    const int64_t debut = g.DebutDemiPension, fin = g.FinDemiPension, places = g.PlacesParJour;
    int64_t duree = places;
    if (!_Occupe(ZMatin)) duree -= debut;
    if (!_Occupe(ZApresMidi)) duree -= places - fin;
    if (!_Occupe(ZDemiPension)) duree -= fin - debut;
    // A place belongs to the morning before the lunch break, to the lunch break before its end,
    // to the afternoon after both.
    const std::array<TypeEnsemblePlacesJour, 3> zones{
        PlagePlacesJourOuverte(0, g.DebutDemiPension),
        PlagePlacesJourOuverte(g.DebutDemiPension, g.FinDemiPension),
        PlagePlacesJourOuverte(std::max(g.DebutDemiPension, g.FinDemiPension), CDernierePlaceJour + 1)};
    const TypeEnsemblePlacesJour prises = PlacesPrises();
    for (TypeZoneJournee z : {ZMatin, ZDemiPension, ZApresMidi})
        if (_Occupe(z)) duree -= (prises * zones[z]).Count();
    return duree > 0 ? uint32_t(duree) : 0;
}

// Building ----------------------------------------------------------------------------------

TOccupationRessource::TOccupationRessource(uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation,
                                           TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource)
    : FNumeroRessource(ANumeroRessource), FGenreRessource(AGenreRessource), FDomaineEvaluation(ADomaineEvaluation),
      FNombrePlaces(ANombrePlaces) {
    TBaseXiBrv* base = BaseXiMoteur();
    LireZones(base);
    if (ANumeroRessource != 0 && base) Construire(*base);
}

void TOccupationRessource::LireZones(TBaseXiBrv* ABase) {
    if (ABase) ChargerGrilleOccupation(*ABase->ParametresGrille());
    const TypeGrilleOccupation& g = G_GrilleOccupation;
    FPlacesZones[ZMatin] = {0, g.DebutDemiPension == 0 ? 0 : g.DebutDemiPension - 1};
    FPlacesZones[ZDemiPension] = {g.DebutDemiPension,
                                  g.FinDemiPension == 0 ? g.DebutDemiPension : g.FinDemiPension - 1};
    FPlacesZones[ZApresMidi] = {g.FinDemiPension, g.PlacesParJour};
}

void TOccupationRessource::Recommencer(uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation) {
    FNumeroRessource = 0;
    FGenreRessource = Professeur;
    FDomaineEvaluation = ADomaineEvaluation;
    FNombrePlaces = ANombrePlaces;
    ViderTable();
    FAvecIndispoSouples = false;
    LireZones(BaseXiMoteur());
}

void TOccupationRessource::ViderTable() {
    // Only the days written hold anything. A day starts again as its one group with an empty
    // record: the records of the other groups are read only once a split has copied them.
    for (uint32_t bits = FJoursEcrits; bits; bits &= bits - 1) {
        const uint32_t j = uint32_t(std::countr_zero(bits));
        FRecordsGroupes[j][0] = TypeOccupationParJour{};
        FGroupesJour[j].Vider();
    }
    FJoursEcrits = 0;
    FNombreEcritures = 0;
    FEcrituresAppliquees = 0;
}

void TypeGroupesSemainesJour::Vider() {
    Nombre = 1;
    Semaines[0] = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);
    Groupe.fill(0);
}

template <class F>
void TOccupationRessource::PourChaqueGroupe(uint32_t AJour, uint64_t ASemaines, F AFaire) const {
    TypeGroupesSemainesJour& groupes = FGroupesJour[AJour];
    std::array<TypeOccupationParJour, 52>& records = FRecordsGroupes[AJour];
    // A new group starts with the record of the weeks it leaves.
    groupes.Separer(ASemaines, [&](uint32_t AGroupe, uint32_t ANouveau) { records[ANouveau] = records[AGroupe]; });
    FJoursEcrits |= uint32_t(1) << AJour;
    for (uint32_t g = 0; g < groupes.Nombre; ++g)
        if (groupes.Semaines[g] & ASemaines) AFaire(records[g]);
}

void TOccupationRessource::Construire(TBaseXiBrv& ABase) {
    TXiClientServeur_* table = ABase.GetTableRessource(FGenreRessource);
    TSauvegardeCourant sc(ABase.XiClasse()), sr(table);
    if (!table->GestionCourant()->Acceder(FNumeroRessource)) return;
    TypeGenreRessource genre = FGenreRessource;
    if (genre == PartieDivision) {
        if (!ABase.XiClasse()->GestionCourant()->Acceder(ABase.XiPartieDeClasse()->GetNumeroClasse(FNumeroRessource)))
            return;
        genre = Classe;
    }
    Initialiser(genre, 0);
    AjouterDisponibilites(ABase);
    TXiCours* cours = ABase.XiCours();
    TXiRelationCoursRessource* liens = ABase.XiRelationCoursRessource();
    auto ajouter = [&](TBaseXiBrv*, void*) {
        AjouterCours(ABase, cours->Courant().Contenu, cours->GestionCourant()->NumeroArticleCourant(),
                     liens->Courant().Contenu.DomaineRelation);
        return false;
    };
    TypeOptionsSemainesParcours options;
    options.SansFusion = true;
    ParcourirCoursDeRessourceCourante(&ABase, FGenreRessource, EnseignementNormal, ajouter, nullptr, options,
                                      FDomaineEvaluation);
}

void TOccupationRessource::Initialiser(TypeGenreRessource AGenre, uint32_t ANumero) {
    ViderTable();
    FGenreRessource = AGenre;
    FNumeroRessource = ANumero;
    if (ANumero == 0)
        if (TBaseXiBrv* base = BaseXiMoteur()) FNumeroRessource = NumeroRessourceCourante(base, AGenre);
    FAvecIndispoSouples = !G_DiagnosticsInactifsCalcul.Contains(DiagnosticIndispoSouple(AGenre));
}

void TOccupationRessource::AjouterIndisponibilitesRessource() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base && FNumeroRessource != 0 && base->GetTableRessource(FGenreRessource)->Existe(FNumeroRessource))
        AjouterDisponibilites(*base);
}

void TOccupationRessource::AjouterDisponibilites(TBaseXiBrv& ABase) {
    // The availability articles of a kind's number: a class part has its class's, and a group
    // none of its own (the articles of the kind its number would read are a teacher's).
    TypeGenreArticleDispo genreArticle = GenreRessourceEnGenreArticleDispo(FGenreRessource);
    uint32_t numero = FNumeroRessource;
    if (FGenreRessource == Groupe) return;
    if (FGenreRessource == PartieDivision) {
        const TArticle<TypePartieDeClasse>* partie = ABase.XiPartieDeClasse()->GetArticle(numero, 0);
        if (!partie) return;
        genreArticle = GA_Classe;
        numero = partie->Contenu().NumeroClasse;
    }
    TXiDisponibilite* dispos = ABase.XiDisponibilite();
    auto ajouter = [&](TBaseXiBrv*, void*) {
        const TypeDisponibilite& d = dispos->Courant().Contenu;
        switch (d.GenreDisponibilite) {
        case GD_Voeu: AjouterVoeu(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite); break;
        case GD_IndisponibiliteSouple: AjouterIndisponibiliteSouple(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite); break;
        case GD_IndisponibiliteDure: AjouterIndisponibilite(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite); break;
        default: break;
        }
        return false;
    };
    ParcourirDisponibilites(&ABase, genreArticle, numero, ajouter, nullptr, false, FDomaineEvaluation);
}

void TOccupationRessource::AjouterCours(TBaseXiBrv& ABase, const TypeCours& ACours, uint32_t ANumeroCours,
                                        const TypeDomaine& ADomaineRelation) {
    if (ACours.Parente == CoursPere || !EstPlaceOuImpose(ACours.Etat) || ACours.Duree == 0) return;
    TXiCours* cours = ABase.XiCours();
    // A child whose father is missing has no place.
    if (ACours.Parente == CoursFils && !cours->Existe(ACours.NumeroCoursPere)) return;
    const uint32_t place = cours->PlaceEffective(ACours);
    AjouterOccupation(place, place + ACours.Duree - 1, ANumeroCours,
                      FDomaineEvaluation * ADomaineRelation * ACours.DomaineCours, false);
}

void TOccupationRessource::AjouterOccupationDeRelation(TBaseXiBrv& ABase, uint32_t ARelation) {
    const TArticle<TypeRelationCoursRessource>* lien = ABase.XiRelationCoursRessource()->GetArticle(ARelation, 0);
    if (!lien) return;
    const uint32_t numero = lien->Contenu().NumeroCours;
    const TArticle<TypeCours>* cours = ABase.XiCours()->GetArticle(numero, 0);
    if (!cours || cours->Contenu().StatutCours != EnseignementNormal) return;
    AjouterCours(ABase, cours->Contenu(), numero, lien->Contenu().DomaineRelation);
}

void TOccupationRessource::AjouterOccupationDesCoursDeRelation(std::span<const uint32_t> ARelations) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    for (uint32_t n : ARelations) AjouterOccupationDeRelation(*base, n);
}

void TOccupationRessource::AjouterOccupationDesCoursCousins() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || FNumeroRessource == 0) return;
    const TypeEnsembleCardinal liens = base->RequetesCoursDeRessource()->RelationsDeLaRessourceEtDesLiees(
        FGenreRessource, FNumeroRessource, TypeEnsembleStatut{EnseignementNormal}, FDomaineEvaluation, false, true);
    for (uint32_t n : liens) AjouterOccupationDeRelation(*base, n);
}

// Marking -----------------------------------------------------------------------------------

void TOccupationRessource::AjouterVoeu(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine) {
    Marquer(TGenreMarque::Voeu, APlaceDebut, APlaceFin, ADomaine);
}

void TOccupationRessource::AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin,
                                                  const TypeDomaine& ADomaine) {
    Marquer(TGenreMarque::Indisponible, APlaceDebut, APlaceFin, ADomaine);
}

void TOccupationRessource::AjouterIndisponibiliteSouple(uint32_t APlaceDebut, uint32_t APlaceFin,
                                                        const TypeDomaine& ADomaine) {
    Marquer(TGenreMarque::IndispoSouple, APlaceDebut, APlaceFin, ADomaine);
}

void TOccupationRessource::Marquer(TGenreMarque AGenre, uint32_t APlaceDebut, uint32_t APlaceFin,
                                   const TypeDomaine& ADomaine) {
    const TypeDomaine semaines = ADomaine * FDomaineEvaluation;
    if (APlaceFin < APlaceDebut || semaines.EstVide() || G_GrilleOccupation.PlacesParJour == 0) return;
    Ecrire(uint32_t(AGenre) + 1, APlaceDebut, APlaceFin, semaines.Semaines());
}

void TOccupationRessource::AppliquerEnAttente() const {
    const uint32_t n = std::min(FNombreEcritures, CEcrituresNotees);
    // Counted first: a write applied reads no record through the readers.
    const uint32_t premiere = FEcrituresAppliquees;
    FEcrituresAppliquees = n;
    for (uint32_t i = premiere; i < n; ++i) AppliquerEcriture(FEcritures[i]);
}

void TOccupationRessource::AppliquerEcriture(const TypeEcriture& AEcriture) const {
    if (AEcriture.Genre == 0)
        AppliquerOccupation(AEcriture.Debut, AEcriture.Fin, AEcriture.Semaines);
    else
        AppliquerMarque(AEcriture.Genre, AEcriture.Debut, AEcriture.Fin, AEcriture.Semaines);
}

void TOccupationRessource::AppliquerMarque(uint32_t AGenre, uint32_t APlaceDebut, uint32_t APlaceFin,
                                           uint64_t ASemaines) const {
    const uint32_t places = G_GrilleOccupation.PlacesParJour;
    if (places == 0) return;
    const TGenreMarque genre = TGenreMarque(AGenre - 1);
    const uint32_t premier = APlaceDebut / places, dernier = APlaceFin / places;
    // Day by day, the part of the range that falls on the day.
    for (uint32_t j = premier; j <= std::min(dernier, CDernierJour); ++j) {
        const uint32_t debut = j == premier ? APlaceDebut % places : 0;
        const uint32_t fin = std::min(j == dernier ? APlaceFin % places : places - 1, CDernierePlaceJour);
        if (debut > fin) continue;
        const TypeEnsemblePlacesJour plage = PlagePlacesJour(debut, fin);
        PourChaqueGroupe(j, ASemaines, [&](TypeOccupationParJour& r) {
            switch (genre) {
            case TGenreMarque::Voeu: r.Voeu += plage; break;
            case TGenreMarque::Indisponible: r.Indisponible += plage; break;
            case TGenreMarque::IndispoSouple: r.IndispoSouple += plage; break;
            }
        });
    }
}

void TOccupationRessource::AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t,
                                             const TypeDomaine& ADomaine, bool) {
    const TypeGrilleOccupation& g = G_GrilleOccupation;
    const TypeDomaine semaines = ADomaine * FDomaineEvaluation;
    if (APlaceFin < APlaceDebut || semaines.EstVide() || g.PlacesParJour == 0) return;
    Ecrire(0, APlaceDebut, APlaceFin, semaines.Semaines());
}

void TOccupationRessource::AppliquerOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, uint64_t ASemaines) const {
    const TypeGrilleOccupation& g = G_GrilleOccupation;
    if (g.PlacesParJour == 0) return;
    const uint32_t jour = APlaceDebut / g.PlacesParJour;
    if (jour > CDernierJour) return;
    const uint32_t d = APlaceDebut % g.PlacesParJour;
    const uint32_t f = APlaceFin / g.PlacesParJour == jour ? APlaceFin % g.PlacesParJour : g.PlacesParJour - 1;

    bool matin = false, midi = false, soir = false;
    if (d < g.DebutDemiPension) {
        matin = true;
        midi = f >= g.DebutDemiPension;
    }
    if (f >= g.FinDemiPension) {
        soir = true;
        midi = midi || d < g.FinDemiPension;
    }
    if (!matin && !midi && !soir) midi = true;
    const bool court = f + 1 - d < 2 * g.PlacesParSequence;
    const TypeEnsemblePlacesJour occupees =
        d <= CDernierePlaceJour ? PlagePlacesJour(d, std::min(f, CDernierePlaceJour)) : TypeEnsemblePlacesJour();
    const bool avecDemiPension = g.DemiPensionActive && g.JoursConcernesDemiPension[jour] && g.FinDemiPension > 0;
    const TypeEnsemblePlacesJour demiPension = PlagePlacesJourOuverte(g.DebutDemiPension, g.FinDemiPension);

    PourChaqueGroupe(jour, ASemaines, [&](TypeOccupationParJour& r) {
        if (matin) ++r.NBCours[ZMatin];
        if (midi) ++r.NBCours[ZDemiPension];
        if (soir) ++r.NBCours[ZApresMidi];
        // Zones in order; the lunch break ends the pass: a course through it isolates nothing.
        const bool seul = r.NBCours[ZDemiPension] == 0 && court;
        if (matin) r.CoursIsole[ZMatin] = r.NBCours[ZMatin] == 1 && seul;
        if (midi) {
            r.CoursIsole[ZMatin] = false;
            r.CoursIsole[ZApresMidi] = false;
        } else if (soir) {
            r.CoursIsole[ZApresMidi] = r.NBCours[ZApresMidi] == 1 && seul;
        }
        r.PlacesOccupees += occupees;
        // Teaching in the morning and in the afternoon of a lunch day reserves the lunch break.
        if (avecDemiPension && r._Occupe(ZMatin) && r._Occupe(ZApresMidi)) {
            r.Indisponible += demiPension;
            r.Voeu -= demiPension;
        }
    });
}

// Reading -----------------------------------------------------------------------------------

TypeOccupationParJour TOccupationRessource::GetOccupationJour(uint32_t ASemaine, uint32_t AJour) const {
    if (ASemaine < 1 || ASemaine > 52 || AJour > CDernierJour) return {};
    return Record(ASemaine, AJour);
}

TypeOccupationHebdomadaireParZone TOccupationRessource::OccupationHebdomadaireParZone(uint32_t ASemaine) const {
    TypeDomaine semaine;
    semaine.AjouterSemaine(ASemaine);
    return OccupationHebdomadaireParZone(semaine);
}

TypeOccupationHebdomadaireParZone
TOccupationRessource::OccupationHebdomadaireParZone(const TypeDomaine& ADomaine) const {
    TypeOccupationHebdomadaireParZone r{};
    PourChaqueSemaine(ADomaine, [&](uint32_t w) {
        for (uint8_t j = 0; j <= CDernierJour; ++j)
            for (TypeZoneJournee z : {ZMatin, ZDemiPension, ZApresMidi})
                if (Record(w, j)._Occupe(z)) r[z].Include(j);
    });
    return r;
}

TypeOccupationAnnuelleParZone TOccupationRessource::OccupationAnnuelleParZone(const TypeDomaine& ADomaine) const {
    TypeOccupationAnnuelleParZone r{};
    PourChaqueSemaine(ADomaine, [&](uint32_t w) {
        for (uint8_t j = 0; j <= CDernierJour; ++j)
            for (TypeZoneJournee z : {ZMatin, ZDemiPension, ZApresMidi})
                if (Record(w, j)._Occupe(z)) r[(w - 1) * 3 + z].Include(j);
    });
    return r;
}
