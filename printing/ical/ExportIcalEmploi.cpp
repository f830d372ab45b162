#include "printing/ical/ExportIcalEmploi.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/occupation/PonderationsEtCoursImpairs.h"
#include "engine/occupation/WinEffectif.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/rtl/Format.h"
#include "printing/commun/RenduCoursBRV.h"
#include "printing/ical/FuseauHoraire.h"
#include "printing/ical/ICalTexte.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace ical_messages;

namespace {

constexpr const char16_t* cSeparateurUneLigne = u" - ";

// The labels of the description, singular and plural.
struct TypeLibelles {
    const char16_t* Un;
    const char16_t* Plusieurs;
};
constexpr TypeLibelles cLibMatiere{u"Matière :", u"Matière :"};
constexpr TypeLibelles cLibProf{u"Professeur :", u"Professeurs :"};
constexpr TypeLibelles cLibGroupe{u"Groupe :", u"Groupes :"};
constexpr TypeLibelles cLibClasse{u"Classe :", u"Classes :"};
constexpr TypeLibelles cLibPartie{u"Partie de classe :", u"Parties de classe :"};
constexpr TypeLibelles cLibSalle{u"Salle :", u"Salles :"};
constexpr TypeLibelles cLibSite{u"Site :", u"Sites :"};
constexpr const char16_t* cLibPonderation = u"Ponderation :";
constexpr const char16_t* cLibAlternance = u"Alternance :";
constexpr const char16_t* cLibLibelleCours = u"Libellé de cours :";
constexpr TypeLibelles cLibEleve{u"Eleve :", u"Eleves :"};
constexpr const char16_t* cLibMemo = u"Mémo :";

// Nothing but characters a trim removes.
bool EstBlanc(StringView s) {
    return std::all_of(s.begin(), s.end(), [](char16_t c) { return c <= u' '; });
}

String Joindre(const std::vector<String>& ATextes) {
    String r;
    for (const String& t : ATextes) {
        if (!r.empty()) r += u", ";
        r += t;
    }
    return r;
}

} // namespace

TExportIcalEmploi::TExportIcalEmploi(TBaseXiBrv* ABase, const TypeDomaine& ADomaine, TRenduCoursBRV* ARenduTitre,
                                     TRenduCoursBRV* ARenduCours, String ARepertoire, bool AAvecDateCreation,
                                     bool AGestionFuseauHoraire, bool AAvecCoursAnnules, bool AIgnorerCalendrierVide)
    : TExportIcalBrv(ABase, ADomaine, ARenduCours, std::move(ARepertoire), AAvecDateCreation, AGestionFuseauHoraire,
                     AAvecCoursAnnules, AIgnorerCalendrierVide, false),
      FRenduTitre(ARenduTitre) {}

String TExportIcalEmploi::NomFichierRessource(const TypeRessourceImp& ARessource) {
    return String(RS_EmploiDuTemps) + u" " + LibelleRessource(ARessource);
}

void TExportIcalEmploi::AjouterEntete(const TypeRessourceImp& ARessource) {
    const TParametresGrille* grille = FXiBase->ParametresGrille();
    const TParametresAnnee* annee = FXiBase->ParametresAnnee();
    const int32_t dernierJour = std::max(grille->DernierJourOuvre(), 0);
    // The first week's first day and the last week's last open day, within the school year (its
    // first week may start before its first date, a domain may run past its end).
    TDateTime debut = DateDeSemaine(FDomaine.PremiereSemaine(), int32_t(grille->JourGrilleEnJourSemaine(0)));
    if (const TDateTime premiere = DateOf(annee->PremiereDate()); premiere.Valeur > 0 && DateOf(debut) < premiere)
        debut = premiere;
    TDateTime fin =
        DateDeSemaine(FDomaine.DerniereSemaine(), int32_t(grille->JourGrilleEnJourSemaine(uint32_t(dernierJour))));
    if (const TDateTime derniere = DateOf(annee->DerniereDate()); derniere.Valeur > 0 && DateOf(fin) > derniere)
        fin = derniere;
    AjouterLigne(u"VERSION:2.0");
    // Required by the format; calendar programs name the calendar's maker from it.
    AjouterLigne(u"PRODID:-//Veltrane//Tlx//FR");
    AjouterLigne(u"X-CALSTART:" + ical::TexteLocal(DateOf(debut)));
    AjouterLigne(u"X-CALEND:" + ical::TexteLocal(DateOf(fin)));
    const String dates = TMethodesDomaine::ToStrDate(FDomaine, annee->DateDebutPremiereSemaine(), annee->PremiereDate(),
                                                     annee->DerniereDate(), 0, dernierJour, u"duau dd mm yyyy");
    AjouterLigne(ProprieteTexte(u"X-WR-CALNAME",
                                String(RS_EmploiDuTemps) + u" - " + LibelleRessource(ARessource) + u" - " + dates));
    if (FGestionFuseauHoraire)
        for (String& l : TMethodesFuseauHoraire::LignesVTimeZone(FuseauHoraire, DateOf(debut))) AjouterLigne(std::move(l));
}

void TExportIcalEmploi::AjouterEvenements(const TypeRessourceImp&) {
    FRangs.clear();
    FNoms.clear();
    FStampsModif.clear();
    FToucheCours = 0;
    FFeries.clear();
    for (uint32_t n : FXiBase->XiJourFerie()->TousLesNumeros())
        if (const TArticle<TypeJourFerie>* f = FXiBase->XiJourFerie()->GetArticle(n, 0))
            FFeries.push_back({f->Contenu().DateDebut.Valeur, f->Contenu().DateFin.Valeur});
    int32_t compteur = 0;
    for (uint32_t semaine = 1; semaine <= 55; ++semaine) {
        if (!FDomaine.Contient(semaine)) continue;
        FDomaineTravail = CDomaineVide;
        FDomaineTravail.AjouterSemaine(semaine);
        for (uint32_t cours : CoursDeLaSemaine())
            if (AjouterEvenementCours(cours)) ++compteur;
    }
    FAucunEvenement = compteur == 0;
    // Every holiday, whatever the weeks and the courses, in the table's order (by start date).
    std::vector<uint32_t> feries;
    FXiBase->XiJourFerie()->IndexDebut->NumerosDansOrdre(feries);
    for (uint32_t n : feries) AjouterEvenementFerie(n);
}

std::vector<uint32_t> TExportIcalEmploi::CoursDeLaSemaine() const {
    std::vector<uint32_t> cours;
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                     EnseignementPermanence};
    TXiRelationCoursRessource* relations = FXiBase->XiRelationCoursRessource();
    for (const TypeRessourceImp& r :
         RessourcesAssociees(FNumeroRessourcePrincipale, FGenreRessourcePrincipale, FFiltreCours, FDomaineTravail)) {
        const auto genre = TypeGenreRessource(GenreRessourceDeGenreImp(r.Genre));
        for (uint32_t rel : relations->NumerosRelationsDeLaRessourceParStatut(genre, r.Numero, statuts, FDomaineTravail,
                                                                                false)) {
            const TArticle<TypeRelationCoursRessource>* lien = relations->GetArticle(rel, 0);
            if (!lien) continue;
            const TypeCours* c = LireCours(lien->Contenu().NumeroCours);
            if (!c || (c->Etat != Impose && c->Etat != Pose) || c->Parente == CoursPere) continue;
            cours.push_back(lien->Contenu().NumeroCours);
        }
    }
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    return cours;
}

bool TExportIcalEmploi::CoursTouche(uint32_t ACours) const {
    // Asked for the event, then for its texts: answered once.
    const uint32_t semaine = FDomaineTravail.PremiereSemaine();
    if (ACours != FToucheCours || semaine != FToucheSemaine) {
        // Every cause but the holidays, then the holidays of the week alone: the holiday weeks
        // of a course's place are otherwise sought over all its weeks each time.
        TypeCausesAnnulationCours causes = CToutesCausesAnnulation;
        causes.Exclude(cacJourFerie);
        FTouche = FXiBase->RequetesSubstituts()->CoursEstTouche(ACours, FDomaineTravail, causes);
        const TypeCours* c = FTouche ? nullptr : LireCours(ACours);
        if (c && c->StatutCours == EnseignementNormal)
            FTouche = !FXiBase->RequetesPlaces()
                           ->SemainesFerieesDeLaPlace(FXiBase->XiCours()->PlaceEffective(*c), c->DomaineCours * FDomaineTravail)
                           .EstVide();
        FToucheCours = ACours;
        FToucheSemaine = semaine;
    }
    return FTouche;
}

String TExportIcalEmploi::HeureDeLibelle(StringView ALibelle) {
    String h;
    for (char16_t c : ALibelle)
        if (c != u'h') h += c;
    h = Trim(h);
    if (h.size() == 3) h = u"0" + h;
    return h;
}

String TExportIcalEmploi::TexteHoraire(TDateTime ADate, StringView ALibelle) const {
    const String heure = HeureDeLibelle(ALibelle);
    const String texte = ical::TexteDate(ADate) + u"T" + heure + u"00";
    if (!FGestionFuseauHoraire) return u":" + texte;
    // A time the clocks skip or repeat has no single meaning in the zone.
    int32_t h = 0, m = 0;
    if (heure.size() == 4 && TryStrToInt(heure.substr(0, 2), h) && TryStrToInt(heure.substr(2, 2), m)) {
        TDateTime utc;
        const TDateTime local = TDateTime(double(DateOf(ADate)) + (h * 60 + m) / 1440.0);
        if (!Zone().TryTempsEnTempsUtc(local, utc)) TMethodesFuseauHoraire::TempsEnTempsUtc(local, FuseauHoraire);
    }
    return u";TZID=" + FuseauHoraire + u":" + texte;
}

bool TExportIcalEmploi::AjouterEvenementCours(uint32_t ACours) {
    if (!FAvecCoursAnnules && CoursTouche(ACours)) return false;
    const uint32_t semaine = FDomaineTravail.PremiereSemaine();
    if (FGenreRessourcePrincipale == EleveImp &&
        !FXiBase->RequetesCoursDEleve()->EleveSuitCoursDansSemaine(FNumeroRessourcePrincipale, ACours, semaine, 0))
        return false;
    const TypeCours* lu = LireCours(ACours);
    if (!lu) return false;
    const TypeCours& cours = *lu;
    const TParametresGrille* grille = FXiBase->ParametresGrille();
    const uint32_t n = std::max(grille->PlacesParJour(), 1u);
    const uint32_t place = FXiBase->XiCours()->PlaceEffective(cours);
    const uint32_t jour = place / n, heure = place % n;
    const TDateTime date = DateDeSemaine(semaine, int32_t(grille->JourGrilleEnJourSemaine(jour)));
    // The course's own day: its grid day, not the rank of an open day.
    if (EstFerie(DateOf(date))) return false;
    // A day of the first or last week outside the school year (the Monday before a year that
    // starts on a Tuesday) has no lesson.
    if (!DansAnnee(DateOf(date))) return false;
    if ((FDomaineTravail * cours.DomaineCours * CDomainePlein).EstVide()) return false;

    const TParametresLibelle* libelles = FXiBase->ParametresLibelle();
    const String libelleFin = libelles->GetStrHeureLibelleHoraire(H_Fin, heure + std::max(cours.Duree, 1u) - 1);
    const TDateTime dateFin = EstHeureMinuit(libelleFin) ? IncDay(date, 1) : date;
    const String debut = TexteHoraire(date, libelles->GetStrHeureLibelleHoraire(H_Debut, heure));
    const String fin = TexteHoraire(dateFin, libelleFin);

    AjouterLigne(u"BEGIN:VEVENT");
    AjouterLigne(String(u"CATEGORIES:") + RS_EmploiDuTemps);
    AjouterLigne(u"DTSTAMP:" + TexteMaintenant());
    // A course comes back every week: its stamp is made once.
    const auto [stamp, nouveau] = FStampsModif.try_emplace(cours.DerniereModif.Valeur);
    if (nouveau) stamp->second = TexteStamp(cours.DerniereModif);
    AjouterLigne(u"LAST-MODIFIED:" + stamp->second);
    // The same lesson (the course in that week) has the same UID at every run, and a higher
    // SEQUENCE at each: a program that holds it takes its move, its cancellation or its return.
    AjouterLigne(String(u"UID:©Veltrane ") + RS_Cours + u" - " + PrefixeUid() + UIntToStr(cours.Ident) + u" - " +
                 UIntToStr(semaine));
    AjouterLigne(u"SEQUENCE:" + TexteSequence(cours.DerniereModif));
    // A lesson that does not take place as planned ("ANNULE" in its texts) says so in the form
    // calendar programs read.
    if (CoursTouche(ACours)) AjouterLigne(u"STATUS:CANCELLED");
    AjouterLigne(u"DTSTART" + debut);
    AjouterLigne(u"DTEND" + fin);
    AjouterTextesCours(ACours);
    AjouterLigne(u"END:VEVENT");
    return true;
}

void TExportIcalEmploi::AjouterTextesCours(uint32_t ACours) {
    const TypeCours* lu = LireCours(ACours);
    if (!lu) return;
    const TypeCours& cours = *lu;
    TypeDomaine w = cours.DomaineCours * FDomaineTravail * CDomainePlein;
    if (FGenreRessourcePrincipale != EleveImp) {
        w = w *
            FXiBase->XiRelationCoursRessource()->DomaineDeLaRessourceDansLeCours(
                TypeGenreRessource(GenreRessourceDeGenreImp(FGenreRessourcePrincipale)), FNumeroRessourcePrincipale,
                ACours, FDomaine) *
            CDomainePlein;
    }
    const TypeRessourcesDuCours ressources = RessourcesDuCours(ACours, w);
    const bool touche = CoursTouche(ACours);

    String resume = ComposerTexteCours(*FRenduTitre, ACours, true, ressources);
    if (!EstBlanc(resume)) {
        if (touche) resume = String(RS_ICALCoursAnnule) + u" : " + resume;
        AjouterLigne(ProprieteTexte(u"SUMMARY", resume));
    }
    const auto salles = ressources.find(imprimerSalles);
    if (FRenduTitre->Salle.Actif && salles != ressources.end() && !salles->second.empty()) {
        int32_t nombre = 0;
        const String lieu = ListeSallesCours(*FRenduTitre, salles->second, nombre);
        if (!EstBlanc(lieu)) AjouterLigne(ProprieteTexte(u"LOCATION", lieu));
    }
    String description = ComposerTexteCours(*FRenduCours, ACours, false, ressources);
    if (!EstBlanc(description)) {
        if (touche) description = String(RS_ICALCoursAnnule) + u" \n " + description;
        AjouterLigne(ProprieteTexte(u"DESCRIPTION", description));
    }
}

TExportIcalEmploi::TypeRessourcesDuCours TExportIcalEmploi::RessourcesDuCours(uint32_t ACours,
                                                                              const TypeDomaine& ADomaine) const {
    TypeRessourcesDuCours r;
    TXiRelationCoursRessource* relations = FXiBase->XiRelationCoursRessource();
    // Each kind in the main sort order of its table: the numbers by their rank there, each once;
    // a number that is no article of the table (rank 0) is left out.
    const auto parRang = [&](TIndexComparaison_* AIndex, const std::vector<uint32_t>& ANumeros) {
        // One resource needs no order (only to be an article).
        if (ANumeros.size() == 1)
            return AIndex->Table()->Existe(ANumeros.front()) ? ANumeros : std::vector<uint32_t>();
        std::vector<std::pair<int32_t, uint32_t>> rangs;
        for (uint32_t n : ANumeros)
            if (const int32_t rang = Rang(AIndex, n); rang > 0) rangs.push_back({rang, n});
        std::sort(rangs.begin(), rangs.end());
        rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
        std::vector<uint32_t> numeros;
        for (const auto& [rang, n] : rangs) numeros.push_back(n);
        return numeros;
    };
    const auto du = [&](TypeGenreRessource AGenre) {
        return relations->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, AGenre, ADomaine).Items();
    };
    r[imprimerProfs] = parRang(FXiBase->XiProfesseur()->IndexNomPrenom, du(Professeur));
    r[imprimerClasses] = parRang(FXiBase->XiClasse()->IndexNom, du(Classe));
    std::vector<uint32_t> parties = du(PartieDivision);
    std::erase_if(parties, [&](uint32_t p) {
        if (FGenreRessourcePrincipale == ClasseImp)
            return FXiBase->XiPartieDeClasse()->GetNumeroClasse(p) != FNumeroRessourcePrincipale;
        if (FGenreRessourcePrincipale == PartieImp)
            return p != FNumeroRessourcePrincipale &&
                   !FXiBase->XiRelationPartiesDeClasse()->ExisteRelation(p, FNumeroRessourcePrincipale);
        return false;
    });
    r[imprimerParties] = parRang(FXiBase->XiPartieDeClasse()->IndexPartitionNom, parties);
    r[imprimerGroupes] = parRang(FXiBase->XiGroupe()->IndexNomTlx, du(Groupe));
    r[imprimerSalles] = parRang(FXiBase->XiSalle()->IndexNom, du(Salle));
    // The sites only for a rendering that shows them (their search goes through the rooms).
    if (FRenduTitre->Site.Actif || FRenduCours->Site.Actif)
        r[imprimerSites] =
            parRang(FXiBase->XiSite()->IndexNom, FXiBase->RequetesCours()->SitesDuCours(ACours, ADomaine, true).Items());
    return r;
}

bool TExportIcalEmploi::DansAnnee(TDateTime AJour) const {
    const TParametresAnnee* annee = FXiBase->ParametresAnnee();
    const TDateTime premiere = DateOf(annee->PremiereDate()), derniere = DateOf(annee->DerniereDate());
    return !(premiere.Valeur > 0 && AJour < premiere) && !(derniere.Valeur > 0 && AJour > derniere);
}

bool TExportIcalEmploi::EstFerie(TDateTime AJour) const {
    return std::any_of(FFeries.begin(), FFeries.end(),
                       [&](const auto& f) { return AJour.Valeur >= f.first && AJour.Valeur <= f.second; });
}

const TypeCours* TExportIcalEmploi::LireCours(uint32_t ACours) const {
    // Read in place: a course is read several times an event, its record with its texts.
    const TArticle<TypeCours>* a = FXiBase->XiCours()->GetArticle(ACours, 0);
    return a ? &a->Contenu() : nullptr;
}

int32_t TExportIcalEmploi::Rang(TIndexComparaison_* AIndex, uint32_t ANumero) const {
    auto table = std::find_if(FRangs.begin(), FRangs.end(), [&](const auto& t) { return t.first == AIndex; });
    if (table == FRangs.end()) table = FRangs.insert(FRangs.end(), {AIndex, {}});
    std::vector<int32_t>& rangs = table->second;
    if (ANumero >= rangs.size()) rangs.resize(size_t(ANumero) + 1, -1);
    if (rangs[ANumero] < 0) rangs[ANumero] = AIndex->RangDeNumero(ANumero);
    return rangs[ANumero];
}

const String& TExportIcalEmploi::Nom(TypeNom AGenre, uint32_t ANumero) const {
    const auto [it, nouveau] = FNoms.try_emplace(uint64_t(AGenre) << 32 | ANumero);
    if (nouveau) {
        const TRequetesVisuRessource* visu = FXiBase->RequetesVisuRessource();
        const TRequetesVisuProfesseur* profs = FXiBase->RequetesVisuProfesseur();
        switch (AGenre) {
        case nomGroupe:
            it->second = visu->NomGroupe(ANumero, false);
            break;
        case nomClasse:
            it->second = visu->NomClasse(ANumero);
            break;
        case nomPartie:
            it->second = visu->LibellePartieDeClasse(ANumero, 0, false);
            break;
        case nomSalle:
            it->second = visu->NomSalle(ANumero);
            break;
        case nomAbreviation:
            it->second = Trim(profs->AbreviationProfesseur(ANumero));
            break;
        default:
            it->second = profs->LibelleProfesseur(ANumero, TypeModeNomEtPrenom(AGenre - nomProfesseur));
        }
    }
    return it->second;
}

String TExportIcalEmploi::LibelleProfesseur(const TRenduCoursBRV& R, uint32_t AProfesseur) const {
    const auto& r = R.RenduProf;
    const auto libelle = [&](TypeModeNomEtPrenom AMode) { return Nom(TypeNom(int(nomProfesseur) + int(AMode)), AProfesseur); };
    if (r.Contains(TRenduCoursBRV::impAffProfAbrev)) {
        const String& abreviation = Nom(nomAbreviation, AProfesseur);
        return abreviation.empty() ? libelle(MNP_Nom) : abreviation;
    }
    const bool civilite = r.Contains(TRenduCoursBRV::impAffProfCivilite);
    const bool prenom = r.Contains(TRenduCoursBRV::impAffProfPrenom);
    const bool initiale = r.Contains(TRenduCoursBRV::impAffProfQueInitiale);
    TypeModeNomEtPrenom mode = MNP_Nom;
    if (civilite)
        mode = !prenom ? MNP_Civ_Nom : initiale ? MNP_Civ_Nom_IPrenom : MNP_Civ_Nom_Prenom;
    else if (prenom)
        mode = initiale ? MNP_Nom_IPrenom : MNP_Nom_Prenom;
    return libelle(mode);
}

String TExportIcalEmploi::ListeSallesCours(const TRenduCoursBRV& ARendu, const std::vector<uint32_t>& ASalles,
                                           int32_t& ANombre) const {
    ANombre = 0;
    if (!ARendu.Salle.Actif) return {};
    std::vector<String> noms;
    for (uint32_t s : ASalles) noms.push_back(Nom(nomSalle, s));
    ANombre = int32_t(noms.size());
    return Joindre(noms);
}

int32_t TExportIcalEmploi::EffectifCours(uint32_t ACours) const {
    // As the course sheet counts it: its groups in the first week of the export, then those of
    // its classes and parts that no group of the course holds; a count that means nothing (a
    // negative one) instead of the sum.
    TXiRelationCoursRessource* relations = FXiBase->XiRelationCoursRessource();
    const uint32_t semaine = FDomaine.PremiereSemaine();
    const auto ressources = [&](TypeGenreRessource AGenre) {
        std::vector<uint32_t> r;
        for (uint32_t lien : relations->NumerosRelationsDuCoursParGenre(ACours, AGenre)) {
            const uint32_t n = relations->GetArticleExistant(lien)->Contenu().NumeroRessource;
            if (std::find(r.begin(), r.end(), n) == r.end()) r.push_back(n);
        }
        return r;
    };
    const std::vector<uint32_t> groupes = ressources(Groupe);
    int32_t total = 0;
    for (uint32_t g : groupes) {
        const int32_t effectif = EffectifRessource(Groupe, g, true, semaine);
        if (effectif < 0) return effectif;
        total += effectif;
    }
    for (TypeGenreRessource genre : {Classe, PartieDivision})
        for (uint32_t r : ressources(genre)) {
            if (std::any_of(groupes.begin(), groupes.end(), [&](uint32_t g) {
                    return FXiBase->XiRelationGroupeComposante()->ChercherRelation(g, genre, r) != 0;
                }))
                continue;
            const int32_t effectif = EffectifRessource(genre, r, true, semaine);
            if (effectif < 0) return effectif;
            total += effectif;
        }
    return total;
}

String TExportIcalEmploi::TexteEffectif(uint32_t ACours) const {
    // The resources' head counts are the engine's, which counts on the base in service.
    if (BaseXiMoteur() != FXiBase) return {};
    // The pupils of a course with groups or parts whose pupils change are counted on dates: only
    // an export of one week has a single answer.
    if (FXiBase->RequetesGAEV()->CoursAvecGAEV(ACours, false)) {
        if (FDomaine.NombreSemaines() != 1) return {};
        TDateTime d1, d2;
        FXiBase->ParametresAnnee()->DatesDuDomaine(FDomaine, d1, d2);
        return IntToStr(int32_t(FXiBase->RequetesCoursDEleve()->ElevesDuCours(ACours, 0, d1, d2).Count()));
    }
    return IntToStr(EffectifCours(ACours));
}

String TExportIcalEmploi::ComposerTexteCours(const TRenduCoursBRV& R, uint32_t ACours, bool L,
                                             const TypeRessourcesDuCours& ARessources) const {
    static const TypeCours cAucun{};
    const TypeCours* lu = LireCours(ACours);
    const TypeCours& cours = lu ? *lu : cAucun;
    const auto liste = [&](TypeGenreAImprimer AGenre) -> const std::vector<uint32_t>& {
        static const std::vector<uint32_t> vide;
        const auto it = ARessources.find(AGenre);
        return it == ARessources.end() ? vide : it->second;
    };
    String T;
    // One value: in one line joined by " - "; labelled, "label value" and a line break.
    const auto ajouter = [&](const String& V, int32_t ANombre, const TypeLibelles& ALib, bool AToujours) {
        if (L) {
            T = ConcatenerSiNonVide(T, V, cSeparateurUneLigne);
            return;
        }
        if (ANombre == 0 && !AToujours) return;
        T += String(ANombre > 1 ? ALib.Plusieurs : ALib.Un) + u" " + V + u" \n ";
    };
    const auto ajouterSimple = [&](const String& V, const char16_t* ALib) {
        if (EstBlanc(V)) return;
        if (L)
            T = ConcatenerSiNonVide(T, V, cSeparateurUneLigne);
        else
            T += String(ALib) + u" " + V + u" \n ";
    };
    const bool pourProf = FGenreRessourcePrincipale == ProfesseurImp;
    const auto afficherGroupes = [&](bool AAutres) {
        switch (FGenreRessourcePrincipale) {
        case ProfesseurImp:
            if (cours.ImpressionSeancesProfs == TISP_Classes || cours.ImpressionSeancesProfs == TISP_Parties) return false;
            return !(cours.ImpressionSeancesProfs == TISP_Groupes &&
                     R.RenduClasseGroupePartie.Contains(TRenduCoursBRV::impAffUniquementNomPartie));
        case GroupeImp:
            return AAutres;
        case ClasseImp:
            return cours.ImpressionMonoBloc.Contains(TISC_Groupes);
        case PartieImp:
        case EleveImp:
            return !R.RenduClasseGroupePartie.Contains(TRenduCoursBRV::impAffUniquementNomPartie);
        default:
            return true;
        }
    };
    const auto afficherClasses = [&](bool AAutres) {
        switch (FGenreRessourcePrincipale) {
        case GroupeImp:
            return false;
        case ClasseImp:
        case PartieImp:
        case EleveImp:
            return AAutres;
        default:
            return true;
        }
    };
    const auto afficherParties = [&]() {
        switch (FGenreRessourcePrincipale) {
        case GroupeImp:
            return false;
        case ClasseImp:
            return !cours.ImpressionMonoBloc.Contains(TISC_Regroupement) || cours.ImpressionMonoBloc.Contains(TISC_Parties);
        default:
            return true;
        }
    };
    const auto groupes = [&]() {
        std::vector<String> n;
        for (uint32_t g : liste(imprimerGroupes)) n.push_back(u"[" + Nom(nomGroupe, g) + u"]");
        return n;
    };
    const auto classes = [&]() {
        std::vector<String> n;
        for (uint32_t c : liste(imprimerClasses)) n.push_back(Nom(nomClasse, c));
        return n;
    };
    const auto parties = [&]() {
        std::vector<String> n;
        for (uint32_t p : liste(imprimerParties)) {
            if (pourProf && cours.ImpressionSeancesProfs == TISP_Classes)
                n.push_back(Nom(nomClasse, FXiBase->XiPartieDeClasse()->GetNumeroClasse(p)));
            else
                n.push_back(u"<" + Nom(nomPartie, p) + u">");
        }
        return n;
    };
    const auto groupesEtClasses = [&](bool AAutres) {
        if (afficherGroupes(AAutres)) {
            const auto g = groupes();
            ajouter(Joindre(g), int32_t(g.size()), cLibGroupe, false);
        }
        if (afficherClasses(AAutres)) {
            const auto c = classes();
            ajouter(Joindre(c), int32_t(c.size()), cLibClasse, false);
        }
    };

    for (int32_t position = 0; position < R.OrdreContenu.NombreElements(); ++position) {
        switch (TypeContenuCours(R.OrdreContenu.GetElement(position))) {
        case impContenuMatiere: {
            if (!R.Matiere.Actif) break;
            String V;
            if (const TArticle<TypeMatiere>* a = FXiBase->XiMatiere()->GetArticle(cours.NumeroMatiere, 0)) {
                const TypeMatiere& matiere = a->Contenu();
                if (R.RenduMatiere.Contains(TRenduCoursBRV::impAffCode)) V = Trim(matiere.Code);
                if (R.RenduMatiere.Contains(TRenduCoursBRV::impAffLibelle) || V.empty())
                    V = Trim(V + u" " + matiere.Libelle);
            }
            ajouter(V, 1, cLibMatiere, true);
            break;
        }
        case impContenuProf: {
            if (!R.Professeur.Actif) break;
            std::vector<String> noms;
            for (uint32_t p : liste(imprimerProfs)) {
                if (L && pourProf && p == FNumeroRessourcePrincipale) continue;
                noms.push_back(LibelleProfesseur(R, p));
            }
            ajouter(Joindre(noms), int32_t(noms.size()), cLibProf, false);
            break;
        }
        case impContenuClasseGroupePartie:
            if (!R.ClasseGroupePartie.Actif) break;
            groupesEtClasses(false);
            if (afficherParties()) {
                const auto p = parties();
                ajouter(Joindre(p), int32_t(p.size()), cLibPartie, false);
            }
            break;
        case impContenuAutresClassesGroupes:
            if (!R.AutresClassesGroupes.Actif) break;
            groupesEtClasses(true);
            break;
        case impContenuSalle: {
            if (!R.Salle.Actif || L) break;
            int32_t nombre = 0;
            const String V = ListeSallesCours(R, liste(imprimerSalles), nombre);
            ajouter(V, nombre, cLibSalle, false);
            break;
        }
        case impContenuSite: {
            if (!R.Site.Actif || L) break;
            std::vector<String> noms;
            for (uint32_t s : liste(imprimerSites)) {
                TypeSite site{};
                if (FXiBase->XiSite()->TryLireArticle(s, site)) noms.push_back(site.Nom);
            }
            ajouter(Joindre(noms), int32_t(noms.size()), cLibSite, false);
            break;
        }
        case impContenuPonderation:
            if (R.Ponderation.Actif)
                ajouterSimple(TexteCoefficientPonderation(FXiBase, cours.NumeroPonderation), cLibPonderation);
            break;
        case impContenuAlternance: {
            if (!R.Alternance.Actif) break;
            TypeAlternance a{};
            // An alternation that no longer exists shows nothing rather than a count of no weeks.
            if (cours.NumeroAlternance != FXiBase->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_H) &&
                FXiBase->XiAlternance()->TryLireArticle(cours.NumeroAlternance, a))
                ajouterSimple(a.Code + u" (" + UIntToStr(a.Numerateur) + u"/" +
                                  IntToStr(FXiBase->ParametresAnnee()->NombreSemaines()) + u")",
                              cLibAlternance);
            break;
        }
        case impContenuLibelleCours: {
            if (!R.LibelleCours.Actif) break;
            TypeLibelleCours l{};
            if (cours.NumeroLibelle && FXiBase->XiLibelleCours()->TryLireArticle(cours.NumeroLibelle, l))
                ajouterSimple(l.Libelle, cLibLibelleCours);
            break;
        }
        case impContenuEffectif: {
            if (!R.Effectif.Actif) break;
            const String V = TexteEffectif(ACours);
            if (!V.empty() && V != WinEffectif_RS_ElevesSansSens && V != u"-1")
                ajouterSimple(V, V == u"1" ? cLibEleve.Un : cLibEleve.Plusieurs);
            break;
        }
        case impContenuMemo: {
            if (!R.Memo.Actif) break;
            for (uint32_t m : FXiBase->XiMemoCours()->MemosDeCours(ACours)) {
                TypeMemoCours memo{};
                if (!FXiBase->XiMemoCours()->TryLireArticle(m, memo)) continue;
                if ((memo.Domaine * FDomaineTravail * CDomainePlein).EstVide()) continue;
                if (!memo.Libelle.empty()) T += String(cLibMemo) + u" \n " + ReplaceAll(memo.Libelle, u"\r\n", u" \n ") + u" \n ";
                break;
            }
            break;
        }
        default:
            break;
        }
    }
    return T;
}
