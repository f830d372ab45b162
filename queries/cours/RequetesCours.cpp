#include "queries/cours/RequetesCours.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TRequetesCours)

namespace {
bool EstStatutHorsDomaine(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
           AStatut == EnseignementPermanence;
}
} // namespace

TypeCours TRequetesCours::Lire(uint32_t ACours) const {
    TypeCours c;
    FCours->LireArticle(ACours, c);
    return c;
}

uint32_t TRequetesCours::ClasseDeLaPartie(uint32_t APartie) const {
    TypePartieDeClasse p;
    return FPartiesDeClasse->TryLireArticle(APartie, p) ? p.NumeroClasse : 0;
}

// Weeks ---------------------------------------------------------------------------------------

TypeDomaine TRequetesCours::DomaineEffectifDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                   bool APotentielSiNonFractionnable, bool AAvecClotures) {
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c)) return CDomaineVide;
    return DomaineEffectifDuCoursEnregistrement(c, ADomaine, APotentielSiNonFractionnable, AAvecClotures);
}

TypeDomaine TRequetesCours::DomaineEffectifDuCoursEnregistrement(const TypeCours& ACours,
                                                                 const TypeDomaine& ADomaine,
                                                                 bool APotentielSiNonFractionnable,
                                                                 bool AAvecClotures) {
    if (EstStatutHorsDomaine(ACours.StatutCours)) return ACours.DomainePotentiel * ADomaine;
    TypeDomaine r = (!ACours.Fractionnable && APotentielSiNonFractionnable)
                        ? ACours.DomainePotentiel
                        : ACours.DomainePotentiel * ADomaine;
    if (AAvecClotures)
        r = r - FRequetesDomaines->DomaineClotures(FCalendriers->GetRang(ACours.NumeroCalendrier));
    return FRequetesDomaines->DomainePeriodesCalendrier(r, ACours.NumeroCalendrier);
}

TypeDomaine TRequetesCours::DomaineChoixSemainesCoursPere(const TypeCours& ACours, uint32_t ANumero) {
    TypeDomaine r;
    if (ACours.Parente != CoursPere || ACours.Periode != SemaineAB) return r;
    const TypeDomainesFrequences& frequences = FAnnee->DomainesFrequences();
    for (uint32_t fils : FCours->NumerosCoursFils(ANumero)) {
        TypeCours f;
        if (!FCours->TryLireArticle(fils, f)) continue;
        if (f.ChoixSemaine.Contains(S1)) r.AjouterDomaine(frequences[QZ1]);
        if (f.ChoixSemaine.Contains(S2)) r.AjouterDomaine(frequences[QZ2]);
    }
    return r;
}

int32_t TRequetesCours::NombreSemainesPotentiellesDuCours(const TypeCours& ACours,
                                                          const TypeDomaine& ADomaine) {
    const int32_t n = FRequetesDomaines->NombreSemainesAvecCours(ACours.DomainePotentiel * ADomaine);
    return ACours.Periode == SemaineAB ? n : (n + 1) / 2;
}

int32_t TRequetesCours::NombreSemainesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) {
    if (ACours.Etat == Impose || ACours.Etat == Pose)
        return FRequetesDomaines->NombreSemainesAvecCours(ACours.DomaineCours * ADomaine);
    return NombreSemainesPotentiellesDuCours(ACours, ADomaine);
}

// Durations and dates ---------------------------------------------------------------------------

TypeDuree TRequetesCours::DureeDuCours(uint32_t ACours) {
    // Read in place: asked for each course of a resource in turn, whose records lie anywhere.
    if (!FCours->Existe(ACours)) return TypeDuree();
    return DureeDuCoursEnregistrement(*static_cast<const TypeCours*>(FCours->RecordDe(ACours)));
}

TypeDuree TRequetesCours::DureeDuCoursEnregistrement(const TypeCours& ACours) {
    return FGrille->DureeDeNPlaces(ACours.Duree);
}

TypeDuree TRequetesCours::DureeHebdomadaireDuCours(uint32_t ACours, TypeDuree ADuree, int64_t AAlternance,
                                                   const TypeDomaine& AD1, const TypeDomaine& AD2) {
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c)) return TypeDuree();
    const uint32_t alternance = AAlternance == -1 ? c.NumeroAlternance : uint32_t(AAlternance);
    const uint32_t k = c.NumeroCalendrier;
    TypeAlternance a;
    int64_t n = FAlternances->TryLireArticle(alternance, a) ? int64_t(a.Numerateur) : 0;
    int64_t e = 0, r = 0, f = 0;
    if (n > 0) {
        e = FRequetesAlternance->NumerateurDuDomaine(c.DomainePotentiel, k);
        r = FRequetesAlternance->NumerateurDuDomaine(c.DomainePotentiel * AD2 * AD1, k);
        f = FRequetesAlternance->NumerateurDuDomaine(AD2, k);
    }
    if (n > 0 && f > 0 && e == r) {
        e = r = 1;
    } else if (n == 0 || e == 0 || r == 0 || f == 0) {
        n = NombreSemainesPotentiellesDuCours(c, CDomainePlein);
        e = FRequetesDomaines->NombreSemainesAvecCours(c.DomainePotentiel);
        r = FRequetesDomaines->NombreSemainesAvecCours(c.DomainePotentiel * AD2 * AD1);
        f = FRequetesDomaines->NombreSemainesAvecCours(AD2);
    }
    if (e == 0 || f == 0) return TypeDuree();
    return ((ADuree * double(n)) / double(e) * double(r)) / double(f);
}

TypeDuree TRequetesCours::DureeHebdomadaireTotaleDuCours(uint32_t ACours, const TypeDomaine& ADomaine) {
    const TypeCours c = Lire(ACours);
    std::vector<uint32_t> cours =
        c.Parente == CoursPere ? FCours->NumerosCoursFils(ACours) : std::vector<uint32_t>{ACours};
    TypeDuree total;
    for (uint32_t n : cours)
        total.Inc(DureeHebdomadaireDuCours(n, DureeDuCours(n), -1, CDomainePlein, ADomaine));
    return total;
}

TDateTime TRequetesCours::DateDuCours(uint32_t ACours, uint32_t ASemaine, bool AFin, bool AAvecHeure) {
    if (!FCours->Existe(ACours)) return TDateTime();
    const TypeEtatCours etat = FCours->EtatEffectif(ACours);
    if (etat != Impose && etat != Pose) return TDateTime();
    TypePlaceEtDuree pd;
    FCours->GetPlaceEtDuree(ACours, pd);
    const uint32_t place = AFin ? pd.Place + pd.Duree - 1 : pd.Place;
    const int32_t n = FRequetesPlaces->PlaceAnneeDeLaPlaceCours(place, ASemaine);
    return AAvecHeure ? FRequetesPlaces->DateHeurePlace(n, AFin) : FRequetesPlaces->DateDeLaPlace(n);
}

// Classes, establishments, sites ---------------------------------------------------------------

TypeEnsembleCardinal TRequetesCours::ClassesDuCours(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal classes =
        FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, Classe, ADomaine);
    for (uint32_t partie :
         FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, PartieDivision, ADomaine))
        if (const uint32_t classe = ClasseDeLaPartie(partie)) classes.Add(classe);
    return classes;
}

bool TRequetesCours::CoursConcerneClasse(uint32_t ACours, uint32_t AEtablissement) {
    TypeClasse c;
    for (uint32_t classe : ClassesDuCours(ACours, CDomainePlein))
        if (FClasses->TryLireArticle(classe, c) && c.NumeroEtablissementBase == AEtablissement) return true;
    return false;
}

bool TRequetesCours::ProfesseurConcerneEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) {
    if (!FProfesseurs->EstProfesseurNonReserve(AProfesseur)) return false;
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                     EnseignementPermanence};
    for (uint32_t cours : FRelations->NumerosCoursDeLaRessource(
             Professeur, AProfesseur, statuts, CDomainePlein, TypeEnsembleParenteCours{}, false))
        if (CoursConcerneClasse(cours, AEtablissement)) return true;
    return false;
}

bool TRequetesCours::CoursActifALaDate(uint32_t ACours, uint32_t APeriode) {
    TypeCours c;
    return FCours->TryLireArticle(ACours, c) &&
           FRelationsCalendrier->ExisteRelationPeriodeCalendrier(APeriode, c.NumeroCalendrier);
}

TypeEnsembleCardinal TRequetesCours::SitesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  bool AAvecSiteDuCours) {
    TypeEnsembleCardinal sites;
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c)) return sites;
    if (AAvecSiteDuCours && c.NumeroSite != 0) sites.Add(c.NumeroSite);
    TypeSalle s;
    for (uint32_t salle :
         FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, Salle, c.DomainePotentiel * ADomaine))
        if (FSalles->TryLireArticle(salle, s)) sites.Add(s.NumeroSite);
    return sites;
}

uint32_t TRequetesCours::PremierSiteDuCours(uint32_t ACours, const TypeDomaine& ADomaine) {
    // The lowest of SitesDuCours, read in place: every course evaluation asks it, so neither
    // the set nor the records are made.
    const TArticle<TypeCours>* a = FCours->GetArticle(ACours, 0);
    if (!a) return 0;
    const TypeCours& c = a->Contenu();
    bool trouve = c.NumeroSite != 0;
    uint32_t premier = c.NumeroSite;
    const TypeDomaine domaine = c.DomainePotentiel * ADomaine;
    TypeRelationCoursRessource cle{};
    cle.NumeroCours = ACours;
    cle.GenreRessource = Salle;
    TParcoursIndex<TypeRelationCoursRessource> p = FRelations->ParcoursLiensDuCours(cle, 2);
    while (p.Suivant() && p.Article().NumeroCours == ACours && p.Article().GenreRessource == Salle) {
        const TypeRelationCoursRessource& r = p.Article();
        if (!TXiRelationCoursRessource_Base::RencontreDomaine(r, domaine)) continue;
        if (const TArticle<TypeSalle>* s = FSalles->GetArticle(r.NumeroRessource, 0)) {
            premier = trouve ? std::min(premier, s->Contenu().NumeroSite) : s->Contenu().NumeroSite;
            trouve = true;
        }
    }
    return trouve ? premier : 0;
}

// Resources of a family -----------------------------------------------------------------------

bool TRequetesCours::CoursAvecPartieHorsDedoublement(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypePartieDeClasse p;
    for (uint32_t fils : FCours->NumerosCoursFils(ACours))
        for (uint32_t partie :
             FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(fils, PartieDivision, ADomaine))
            if (FPartiesDeClasse->TryLireArticle(partie, p) && p.GenerationAutomatique != GAPDedoublement &&
                p.GenerationAutomatique != GAPUnTiersDeuxTiers && p.GenerationAutomatique != GAPFillesGarcons)
                return true;
    return false;
}

bool TRequetesCours::CoursPereAvecRessourcesPropres(uint32_t ACours) {
    if (Lire(ACours).Parente != CoursPere) return false;
    TypeTableauDeRessources s = FRelations->RessourcesDuCoursParGenre(ACours, CDomainePlein);
    for (uint32_t fils : FCours->NumerosCoursFils(ACours)) {
        const TypeTableauDeRessources f = FRelations->RessourcesDuCoursParGenre(fils, CDomainePlein);
        for (TypeGenreRessource g : {Professeur, Groupe, Classe, PartieDivision, Salle}) s[g].Remove(f[g]);
        for (uint32_t partie : f[PartieDivision]) s[Classe].Remove(ClasseDeLaPartie(partie));
    }
    for (TypeGenreRessource g : {Professeur, Classe, PartieDivision, Salle})
        if (s[g].Count() != 0) return true;
    return false;
}

bool TRequetesCours::CoursAvecRessourcesPropresOuClos(const TypeCours& ACours, bool AAvecClotures) {
    if (ACours.Parente == CoursPere && CoursPereAvecRessourcesPropres(ACours.NumeroCoursPere)) return true;
    if (!AAvecClotures) return false;
    return ACours.DomainePotentiel <=
           FRequetesDomaines->DomaineClotures(FCalendriers->GetRang(ACours.NumeroCalendrier));
}

// Co-teaching and permutation -----------------------------------------------------------------

uint8_t TRequetesCours::EmpechementsCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine) {
    const TypeCours c = Lire(ACours);
    uint8_t r = 0;
    if (FRelations->NombreRessourcesDuCoursParGenreSurDomaine(ACours, Professeur, ADomaine) < 2)
        r |= ecoMoinsDeDeuxProfesseurs;
    if (c.Parente == CoursPere) r |= ecoCoursPere;
    if (c.Parente == CoursFils) r |= ecoCoursFils;
    if (c.ModeRepartition != TypeModeRepartition::Aucun) r |= ecoRepartition;
    if (CoursAvecDomainesPartiels(ACours, ADomaine, true)) r |= ecoDomainesPartiels;
    const uint32_t vide = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
    TypeRelationCoursRessource l;
    for (uint32_t lien : FRelations->NumerosRelationsDuCoursParGenre(ACours, Professeur)) {
        FRelations->LireArticle(lien, l);
        if (l.NumeroAlternance != vide || l.NumeroPonderation != 0 ||
            l.NumeroMatiere != FMatieres->NumeroMatiereVide()) {
            r |= ecoRelationProfesseurParticuliere;
            break;
        }
    }
    if (c.StatutCours != EnseignementNormal) r |= ecoHorsEnseignementNormal;
    return r;
}

bool TRequetesCours::CoursAvecDomainesPartiels(uint32_t ACours, const TypeDomaine& ADomaine,
                                               bool AAvecSalles) {
    TypeCours c = Lire(ACours);
    if (ADomaine.EstVide() || c.StatutCours != EnseignementNormal) return false;
    uint32_t cours = ACours;
    if (c.Parente == CoursFils) {
        cours = c.NumeroCoursPere;
        c = Lire(cours);
    }
    std::vector<uint32_t> examines =
        c.Parente == CoursPere ? FCours->NumerosCoursFils(cours) : std::vector<uint32_t>{};
    examines.push_back(cours);
    TypeRelationCoursRessource l;
    for (uint32_t n : examines) {
        const TypeDomaine e = Lire(n).DomainePotentiel * ADomaine;
        if (e.EstVide()) continue;
        if (!(e == ADomaine)) return true;
        for (uint32_t lien : FRelations->NumerosRelationsDuCours(n)) {
            FRelations->LireArticle(lien, l);
            if (!AAvecSalles && l.GenreRessource == Salle) continue;
            const TypeDomaine f = l.DomaineRelation * e;
            if (!f.EstVide() && !(f == e)) return true;
        }
    }
    return false;
}

int32_t TRequetesCours::RaisonCoursNonPermutable(uint32_t ACours, const TypeDomaine& ADomaine) {
    const TypeCours c = Lire(ACours);
    if (c.Parente != CoursPere) return 1;
    const std::vector<uint32_t> fils = FCours->NumerosCoursFils(ACours);
    if (FRelations->NombreRessourcesDuCoursParGenreSurDomaine(ACours, Professeur, ADomaine) < 2) return 2;
    for (uint32_t n : fils)
        if (FRelations->NombreRessourcesDuCoursParGenreSurDomaine(n, Professeur, ADomaine) == 0) return 2;
    const TypeGenrePeriode periode = c.Periode == SemaineQ ? SemaineA : c.Periode;
    for (uint32_t n : fils) {
        const TypeCours f = Lire(n);
        if (f.Duree != c.Duree || f.Periode != periode) return 3;
    }
    if (!(c.DomainePotentiel == ADomaine)) return 4;
    if (!c.DomainePotentiel.EstDisjoint(
            FRequetesDomaines->DomaineClotures(FCalendriers->GetRang(c.NumeroCalendrier))))
        return 5;
    return 0;
}

bool TRequetesCours::CoursDebordeDuDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) {
    return ACours.StatutCours == EnseignementNormal && !ACours.DomainePotentiel.EstDisjoint(ADomaine) &&
           !(ACours.DomainePotentiel - ADomaine - FRequetesDomaines->DomaineAnneeScolaire()).EstVide();
}

// Calendars and fortnights ----------------------------------------------------------------------

bool TRequetesCours::EstAligne(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    if (ACalendrier == 0 && ADomaine == CDomainePlein) return true;
    return ADomaine == FRequetesDomaines->DomainePeriodesCalendrier(ADomaine, ACalendrier);
}

bool TRequetesCours::CoursSeulAligne(uint32_t ACours, const TypeCours& ARecord, uint32_t ACalendrier) {
    if (!EstAligne(ARecord.DomainePotentiel, ACalendrier)) return false;
    TypeRelationCoursRessource l;
    for (uint32_t lien : FRelations->NumerosRelationsDuCours(ACours)) {
        FRelations->LireArticle(lien, l);
        if (!EstAligne(l.DomaineRelation, ACalendrier)) return false;
    }
    return true;
}

bool TRequetesCours::CoursAlignesSurCalendrier(uint32_t ACours, uint32_t ACalendrier) {
    TypeCours c = Lire(ACours);
    if (c.StatutCours != EnseignementNormal) return true;
    uint32_t cours = ACours;
    if (c.Parente == CoursFils) {
        cours = c.NumeroCoursPere;
        c = Lire(cours);
    }
    if (c.Parente == CoursPere)
        for (uint32_t n : FCours->NumerosCoursFils(cours))
            if (!CoursSeulAligne(n, Lire(n), ACalendrier)) return false;
    return CoursSeulAligne(cours, c, ACalendrier);
}

TypeDomaine TRequetesCours::DomaineQuinzaineNonCouverte(uint32_t ACours, const TypeDomaine& ADomaine) {
    const uint32_t numeroPere = Lire(ACours).NumeroCoursPere;
    const TypeCours pere = Lire(numeroPere);
    if (pere.Parente != CoursPere || pere.Periode != SemaineAB) return CDomaineVide;
    const TypeDomaine x = pere.DomainePotentiel * ADomaine *
                          FRequetesDomaines->DomainePeriodesDeQuinzaine(pere.NumeroCalendrier);
    const TypeDomainesFrequences& q = FAnnee->DomainesFrequences();
    const TypeDomaine a = x * q[QZ1], b = x * q[QZ2];
    for (uint32_t n : FCours->NumerosCoursFils(numeroPere)) {
        const TypeGenrePeriode p = Lire(n).Periode;
        if ((p == SemaineA && a.EstVide()) || (p == SemaineB && b.EstVide())) return x;
    }
    return CDomaineVide;
}

TypeDomaine TRequetesCours::DomaineCoursNonAnnule(uint32_t ACours) {
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c)) return CDomaineVide;
    TypeDomaine d = c.DomaineCours;
    if (c.StatutCours == EnseignementNormal)
        d = d - FAnnulations->DomaineAnnuleDuCours(ACours, TypeCausesAnnulationCours{cacVarenta});
    return d;
}
