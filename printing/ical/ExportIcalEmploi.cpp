#include "printing/ical/ExportIcalEmploi.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/rtl/Format.h"
#include "printing/commun/RenduCoursBRV.h"
#include "printing/ical/FuseauHoraire.h"
#include "printing/ical/ICalTexte.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuIndividus.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>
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
    const TDateTime debut = DateDeSemaine(FDomaine.PremiereSemaine(), int32_t(grille->JourGrilleEnJourSemaine(0)));
    const TDateTime fin =
        DateDeSemaine(FDomaine.DerniereSemaine(), int32_t(grille->JourGrilleEnJourSemaine(uint32_t(dernierJour))));
    AjouterLigne(u"VERSION:2.0");
    // Required by the format; calendar programs name the calendar's maker from it.
    AjouterLigne(u"PRODID:-//Veltrane//Tlx//FR");
    AjouterLigne(u"METHOD:PUBLISH");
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
    int32_t compteur = 0;
    for (uint32_t semaine = 1; semaine <= 55; ++semaine) {
        if (!FDomaine.Contient(semaine)) continue;
        FDomaineTravail = CDomaineVide;
        FDomaineTravail.AjouterSemaine(semaine);
        for (uint32_t cours : CoursDeLaSemaine())
            if (AjouterEvenementCours(cours)) ++compteur;
    }
    FAucunEvenement = compteur == 0;
    // Every holiday, whatever the weeks and the courses, in date order.
    std::vector<uint32_t> feries = FXiBase->XiJourFerie()->TousLesNumeros();
    std::vector<std::pair<double, uint32_t>> parDate;
    for (uint32_t n : feries) {
        TypeJourFerie f{};
        if (FXiBase->XiJourFerie()->TryLireArticle(n, f)) parDate.push_back({f.DateDebut.Valeur, n});
    }
    std::sort(parDate.begin(), parDate.end());
    for (const auto& [date, n] : parDate) AjouterEvenementFerie(n);
}

std::vector<uint32_t> TExportIcalEmploi::CoursDeLaSemaine() const {
    std::set<uint32_t> cours;
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                     EnseignementPermanence};
    TXiRelationCoursRessource* relations = FXiBase->XiRelationCoursRessource();
    TXiCours* tableCours = FXiBase->XiCours();
    for (const TypeRessourceImp& r :
         RessourcesAssociees(FNumeroRessourcePrincipale, FGenreRessourcePrincipale, FFiltreCours, FDomaineTravail)) {
        const auto genre = TypeGenreRessource(GenreRessourceDeGenreImp(r.Genre));
        for (uint32_t rel : relations->NumerosRelationsDeLaRessourceParStatut(genre, r.Numero, statuts, FDomaineTravail,
                                                                                false)) {
            TypeRelationCoursRessource lien{};
            if (!relations->TryLireArticle(rel, lien)) continue;
            TypeCours c{};
            if (!tableCours->TryLireArticle(lien.NumeroCours, c)) continue;
            if (c.Etat != Impose && c.Etat != Pose) continue;
            if (c.Parente == CoursPere) continue;
            cours.insert(lien.NumeroCours);
        }
    }
    return {cours.begin(), cours.end()};
}

bool TExportIcalEmploi::CoursTouche(uint32_t ACours) const {
    return FXiBase->RequetesSubstituts()->CoursEstTouche(ACours, FDomaineTravail, CToutesCausesAnnulation);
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
        if (!TMethodesFuseauHoraire::TryTempsEnTempsUtc(local, FuseauHoraire, utc))
            TMethodesFuseauHoraire::TempsEnTempsUtc(local, FuseauHoraire);
    }
    return u";TZID=" + FuseauHoraire + u":" + texte;
}

bool TExportIcalEmploi::AjouterEvenementCours(uint32_t ACours) {
    if (!FAvecCoursAnnules && CoursTouche(ACours)) return false;
    const uint32_t semaine = FDomaineTravail.PremiereSemaine();
    if (FGenreRessourcePrincipale == EleveImp &&
        !FXiBase->RequetesCoursDEleve()->EleveSuitCoursDansSemaine(FNumeroRessourcePrincipale, ACours, semaine, 0))
        return false;
    TypeCours cours{};
    if (!FXiBase->XiCours()->TryLireArticle(ACours, cours)) return false;
    const TParametresGrille* grille = FXiBase->ParametresGrille();
    const uint32_t n = std::max(grille->PlacesParJour(), 1u);
    const uint32_t place = FXiBase->XiCours()->PlaceEffective(cours);
    const uint32_t jour = place / n, heure = place % n;
    const TDateTime date = DateDeSemaine(semaine, int32_t(grille->JourGrilleEnJourSemaine(jour)));
    // The course's own day: its grid day, not the rank of an open day.
    if (FXiBase->XiJourFerie()->EstJourFerie(DateOf(date))) return false;
    if ((FDomaineTravail * cours.DomaineCours * CDomainePlein).EstVide()) return false;

    const TParametresLibelle* libelles = FXiBase->ParametresLibelle();
    const String libelleFin = libelles->GetStrHeureLibelleHoraire(H_Fin, heure + std::max(cours.Duree, 1u) - 1);
    const TDateTime dateFin = EstHeureMinuit(libelleFin) ? IncDay(date, 1) : date;
    const String debut = TexteHoraire(date, libelles->GetStrHeureLibelleHoraire(H_Debut, heure));
    const String fin = TexteHoraire(dateFin, libelleFin);

    AjouterLigne(u"BEGIN:VEVENT");
    AjouterLigne(String(u"CATEGORIES:") + RS_EmploiDuTemps);
    AjouterLigne(u"DTSTAMP:" + TexteMaintenant());
    AjouterLigne(u"LAST-MODIFIED:" + TexteStamp(cours.DerniereModif));
    AjouterLigne(String(u"UID: ©Veltrane ") + RS_Cours + u" - " + TexteMaintenant() + u" - " + UIntToStr(cours.Ident) +
                 u" - " + UIntToStr(semaine));
    AjouterLigne(u"DTSTART" + debut);
    AjouterLigne(u"DTEND" + fin);
    AjouterTextesCours(ACours);
    AjouterLigne(u"END:VEVENT");
    return true;
}

void TExportIcalEmploi::AjouterTextesCours(uint32_t ACours) {
    TypeCours cours{};
    if (!FXiBase->XiCours()->TryLireArticle(ACours, cours)) return;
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
    if (!Trim(resume).empty()) {
        if (touche) resume = String(RS_ICALCoursAnnule) + u" : " + resume;
        AjouterLigne(ProprieteTexte(u"SUMMARY", resume));
    }
    const auto salles = ressources.find(imprimerSalles);
    if (FRenduTitre->Salle.Actif && salles != ressources.end() && !salles->second.empty()) {
        int32_t nombre = 0;
        const String lieu = ListeSallesCours(*FRenduTitre, salles->second, nombre);
        if (!Trim(lieu).empty()) AjouterLigne(ProprieteTexte(u"LOCATION", lieu));
    }
    String description = ComposerTexteCours(*FRenduCours, ACours, false, ressources);
    if (!Trim(description).empty()) {
        if (touche) description = String(RS_ICALCoursAnnule) + u" \n " + description;
        AjouterLigne(ProprieteTexte(u"DESCRIPTION", description));
    }
}

TExportIcalEmploi::TypeRessourcesDuCours TExportIcalEmploi::RessourcesDuCours(uint32_t ACours,
                                                                              const TypeDomaine& ADomaine) const {
    TypeRessourcesDuCours r;
    TXiRelationCoursRessource* relations = FXiBase->XiRelationCoursRessource();
    const TRequetesVisuRessource* visu = FXiBase->RequetesVisuRessource();
    const auto parNom = [](std::vector<std::pair<String, uint32_t>> AListe) {
        std::sort(AListe.begin(), AListe.end(), [](const auto& a, const auto& b) {
            const int c = AnsiCompareText(a.first, b.first);
            return c != 0 ? c < 0 : a.second < b.second;
        });
        std::vector<uint32_t> numeros;
        for (const auto& [nom, n] : AListe) numeros.push_back(n);
        return numeros;
    };
    const auto de = [&](TypeGenreRessource AGenre, auto ANom) {
        std::vector<std::pair<String, uint32_t>> l;
        for (uint32_t n : relations->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, AGenre, ADomaine).Items())
            l.push_back({ANom(n), n});
        return l;
    };
    r[imprimerProfs] = parNom(de(Professeur, [&](uint32_t n) {
        return FXiBase->RequetesVisuProfesseur()->LibelleProfesseur(n, MNP_Nom_Prenom);
    }));
    r[imprimerClasses] = parNom(de(Classe, [&](uint32_t n) { return visu->NomClasse(n); }));
    auto parties = de(PartieDivision, [&](uint32_t n) { return visu->LibellePartieDeClasse(n, 3, false); });
    std::erase_if(parties, [&](const auto& p) {
        if (FGenreRessourcePrincipale == ClasseImp)
            return FXiBase->XiPartieDeClasse()->GetNumeroClasse(p.second) != FNumeroRessourcePrincipale;
        if (FGenreRessourcePrincipale == PartieImp)
            return p.second != FNumeroRessourcePrincipale &&
                   !FXiBase->XiRelationPartiesDeClasse()->ExisteRelation(p.second, FNumeroRessourcePrincipale);
        return false;
    });
    r[imprimerParties] = parNom(std::move(parties));
    r[imprimerGroupes] = parNom(de(Groupe, [&](uint32_t n) { return visu->NomGroupe(n, false); }));
    r[imprimerSalles] = parNom(de(Salle, [&](uint32_t n) { return visu->NomSalle(n); }));
    std::vector<std::pair<String, uint32_t>> sites;
    for (uint32_t s : FXiBase->RequetesCours()->SitesDuCours(ACours, ADomaine, true).Items()) {
        TypeSite site{};
        if (FXiBase->XiSite()->TryLireArticle(s, site)) sites.push_back({site.Nom, s});
    }
    r[imprimerSites] = parNom(std::move(sites));
    return r;
}

String TExportIcalEmploi::LibelleProfesseur(const TRenduCoursBRV& R, uint32_t AProfesseur) const {
    const TRequetesVisuProfesseur* visu = FXiBase->RequetesVisuProfesseur();
    const auto& r = R.RenduProf;
    if (r.Contains(TRenduCoursBRV::impAffProfAbrev)) {
        const String abreviation = Trim(visu->AbreviationProfesseur(AProfesseur));
        return abreviation.empty() ? visu->LibelleProfesseur(AProfesseur, MNP_Nom) : abreviation;
    }
    const bool civilite = r.Contains(TRenduCoursBRV::impAffProfCivilite);
    const bool prenom = r.Contains(TRenduCoursBRV::impAffProfPrenom);
    const bool initiale = r.Contains(TRenduCoursBRV::impAffProfQueInitiale);
    TypeModeNomEtPrenom mode = MNP_Nom;
    if (civilite)
        mode = !prenom ? MNP_Civ_Nom : initiale ? MNP_Civ_Nom_IPrenom : MNP_Civ_Nom_Prenom;
    else if (prenom)
        mode = initiale ? MNP_Nom_IPrenom : MNP_Nom_Prenom;
    return visu->LibelleProfesseur(AProfesseur, mode);
}

String TExportIcalEmploi::ListeSallesCours(const TRenduCoursBRV& ARendu, const std::vector<uint32_t>& ASalles,
                                           int32_t& ANombre) const {
    ANombre = 0;
    if (!ARendu.Salle.Actif) return {};
    std::vector<String> noms;
    for (uint32_t s : ASalles) noms.push_back(FXiBase->RequetesVisuRessource()->NomSalle(s));
    ANombre = int32_t(noms.size());
    return Joindre(noms);
}

String TExportIcalEmploi::ComposerTexteCours(const TRenduCoursBRV& R, uint32_t ACours, bool L,
                                             const TypeRessourcesDuCours& ARessources) const {
    TypeCours cours{};
    FXiBase->XiCours()->TryLireArticle(ACours, cours);
    const TRequetesVisuRessource* visu = FXiBase->RequetesVisuRessource();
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
        if (Trim(V).empty()) return;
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
        for (uint32_t g : liste(imprimerGroupes)) n.push_back(u"[" + visu->NomGroupe(g, false) + u"]");
        return n;
    };
    const auto classes = [&]() {
        std::vector<String> n;
        for (uint32_t c : liste(imprimerClasses)) n.push_back(visu->NomClasse(c));
        return n;
    };
    const auto parties = [&]() {
        std::vector<String> n;
        for (uint32_t p : liste(imprimerParties)) {
            if (pourProf && cours.ImpressionSeancesProfs == TISP_Classes)
                n.push_back(visu->NomClasse(FXiBase->XiPartieDeClasse()->GetNumeroClasse(p)));
            else
                n.push_back(u"<" + visu->LibellePartieDeClasse(p, 0, false) + u">");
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
            TypeMatiere matiere{};
            if (FXiBase->XiMatiere()->TryLireArticle(cours.NumeroMatiere, matiere)) {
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
        case impContenuPonderation: {
            if (!R.Ponderation.Actif) break;
            TypePonderation p{};
            if (FXiBase->XiPonderation()->TryLireArticle(cours.NumeroPonderation, p))
                ajouterSimple(FloatToStr(p.Numerateur) + u"/" + FloatToStr(p.Denominateur), cLibPonderation);
            break;
        }
        case impContenuAlternance: {
            if (!R.Alternance.Actif) break;
            TypeAlternance a{};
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
            TDateTime d1, d2;
            FXiBase->ParametresAnnee()->DatesDuDomaine(FDomaine, d1, d2);
            const int32_t n = int32_t(FXiBase->RequetesCoursDEleve()->ElevesDuCours(ACours, 0, d1, d2).Count());
            if (n > 0) ajouter(IntToStr(n), n, cLibEleve, false);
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
