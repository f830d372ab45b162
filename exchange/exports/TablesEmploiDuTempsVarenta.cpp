#include "exchange/exports/TablesEmploiDuTempsVarenta.h"

#include "exchange/exports/TablesConseilsVarenta.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Site.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace tables_emploi_du_temps_varenta {

String TexteStatutCours(TypeStatutCours AStatut) {
    static constexpr const char16_t* cTextes[] = {u"Enseignement", u"Conseil", u"Remplacement", u"Annulé",
                                                  u"Permanence"};
    return size_t(AStatut) < std::size(cTextes) ? String(cTextes[AStatut]) : String();
}

// The two bytes of a course's reasons, in uppercase hexadecimal; empty when it has none.
String TexteInfosComplementaires(const TContexteTablesVarenta& AContexte, uint32_t ACours) {
    if (!AContexte.InfosComplementaires) return {};
    const auto trouve = AContexte.InfosComplementaires->find(ACours);
    if (trouve == AContexte.InfosComplementaires->end() || trouve->second.Empty()) return {};
    const uint8_t* octets = trouve->second.Data();
    char texte[5];
    std::snprintf(texte, sizeof texte, "%02X%02X", unsigned(octets[0]), unsigned(octets[1]));
    return FromUtf8(texte);
}

} // namespace tables_emploi_du_temps_varenta

void ExporterTableCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    using namespace tables_emploi_du_temps_varenta;
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du cours");
    auto* statut = t.Chaine(u"STATUT", 20,
                            u"Statut du cours : Enseignement (cours dans l'zov annuel), Remplacement ou Permanence "
                            u"(cours dans l'zov hebdomadaire), Conseil (conseil de classe)");
    auto* etat = t.Chaine(
        u"ETAT", 10, u"Etat du cours : Echec, APoser pour des cours non placés, Impose ou Pose pour des cours placés");
    auto* placeMinutes = t.Num(u"PLACEMN", 10,
                               u"Place du cours en minutes dans la semaine (ou dans son cours père pour un cours "
                               u"fils), en tenant compte du décalage induit par le premier libelle horaire de la "
                               u"grille. Utilisation dépéciée");
    auto* dureeMinutes = t.Num(u"DUREEMN", 10, u"Durée en minutes du cours");
    auto* place = t.Num(u"PLACE", 10, u"Indice de la place du cours de la grille horaire TLX");
    auto* duree = t.Num(u"DUREE", 10, u"Durée en nombre de places du cours");
    auto* periode = t.Chaine(u"PERIODE", 15, u"Fréquence du cours : semaine A, semaine B, ou semaine AB");
    auto* matiere = t.Num(u"MATIERE", 10, u"Matière du cours");
    t.Num(u"DISCIPLINE", 10, u"Discipline du cours");
    auto* modaliteElection = t.Chaine(u"MODELECT", 2, u"Modalité d'élection du cours");
    t.Num(u"PRESIDENT", 10, u"Identifiant président (conseil de classe seulement)");
    auto* repartition = t.Chaine(
        u"MODEREPART", 15, u"Mode de répartition du cours : pour un cours père, mode de répartition de ses fils");
    auto* parente = t.Chaine(u"PARENTE", 15, u"Type de parente du cours : simple, père ou fils");
    auto* coEnseignement = t.Num(u"COENS", 1, u"Co-enseignant");
    auto* pere = t.Num(u"COURSPERE", 10, u"Pour un cours fils : identifiant de son père");
    auto* alternance = t.Num(u"ALTERNANCE", 10, u"Alternance du cours");
    auto* modalite = t.Num(u"MODALITE", 10, u"Modalité du cours");
    auto* site = t.Num(u"SITE", 10, u"Site du cours");
    auto* ponderation = t.Num(u"PONDERAT", 10, u"Pondération du cours");
    auto* libelle = t.Num(u"LIBELLE", 10, u"Libellé du cours");
    auto* interClasse = t.Num(u"INTERCLAS", 1, u"Inter-classe du cours");
    auto* filsVolatiles = t.Num(
        u"FILSVOLAT", 1,
        u"Si ce flag est à vrai, alors la position des cours fils est figé par rapport au cours père");
    auto* traitement =
        t.Num(u"TRAITAF", 1, u"Flag \"Créer service de notation\"/\"montrer dans l'emploi du temps\"");
    auto* nonExporte =
        t.Chaine(u"NONEXPORT", 8, u"Flag \"Créer service de notation\"/\"montrer dans l'emploi du temps\"");
    auto* identCours =
        t.Num(u"ID_COURS", 10, u"Permet d'identifier les cours issus du fractionnement d'un cours commun");
    const TChampsSemainesVarenta semaines(t, u"D_", 3, u"Semaine du calendrier dont le cours fait partie");
    ATable.DebuterEcriture();
    TXiCours& tableCours = *b.XiCours();
    const TypeMinutesGrilleVarenta& grille = AContexte.Grille;
    auto parcours = tableCours.IndexStatutTri->GetEnumerator();
    while (parcours.Suivant()) {
        const uint32_t n = parcours.Numero();
        const TypeCours& c = parcours.Article();
        if (AContexte.PlusieursEtablissements && !b.RequetesCours()->CoursConcerneClasse(n, AContexte.EtablissementATraiter))
            continue;
        t.Enregistrement([&] {
            ident->SetValeur(c.Ident);
            SetTexteVarenta(statut, TexteStatutCours(c.StatutCours));
            SetTexteVarenta(etat, TexteEtatCours(c.Etat));
            semaines.SetDomaine(c.DomaineCours);
            if (c.StatutCours == ConseilDeClasse) {
                // A council's place and duration are minutes of its session, when it has one.
                TypeConseilDeClasse conseil{};
                TypeSessionConseil session{};
                const uint32_t numeroConseil = b.XiConseilDeClasse()->ConseilDuCours(n);
                if (numeroConseil && b.XiConseilDeClasse()->TryLireArticle(numeroConseil, conseil) &&
                    b.XiSessionConseil()->TryLireArticle(conseil.NumeroSession, session)) {
                    const TMinutesSessionConseilVarenta minutes(AContexte, session);
                    place->SetValeur(minutes.MinutesDePlace(c.Place));
                    duree->SetValeur(minutes.MinutesDeDuree(c.Duree));
                }
                return;
            }
            placeMinutes->SetValeur(c.Parente == CoursFils ? grille.MinutesDePlaces(int32_t(c.Place))
                                                           : grille.MinutesDePlace(int32_t(c.Place)));
            dureeMinutes->SetValeur(grille.MinutesDePlaces(int32_t(c.Duree)));
            place->SetValeur(c.Place);
            duree->SetValeur(c.Duree);
            SetTexteVarenta(periode, TexteGenrePeriode(c.Periode));
            matiere->SetValeur(IdentVarenta(b.XiMatiere(), c.NumeroMatiere));
            SetTexteVarenta(modaliteElection, TexteModaliteElection(c.ModaliteDElection));
            SetTexteVarenta(repartition, TexteModeRepartition(c.ModeRepartition));
            SetTexteVarenta(parente, TexteParenteCours(c.Parente));
            coEnseignement->SetValeur(c.CoEnseignement ? 1 : 0);
            pere->SetValeur(IdentVarenta(&tableCours, c.NumeroCoursPere));
            alternance->SetValeur(IdentVarenta(b.XiAlternance(), c.NumeroAlternance));
            modalite->SetValeur(IdentVarenta(b.XiModalite(), c.NumeroModalite));
            site->SetValeur(IdentVarenta(b.XiSite(), c.NumeroSite));
            ponderation->SetValeur(IdentVarenta(b.XiPonderation(), c.NumeroPonderation));
            libelle->SetValeur(IdentVarenta(b.XiLibelleCours(), c.NumeroLibelle));
            interClasse->SetValeur(c.AvecInterClasse ? 1 : 0);
            if (c.Parente == CoursPere) filsVolatiles->SetValeur(c.CoursFilsVolatiles ? 1 : 0);
            // A substitute follows the normal course it stands for.
            TypeStatusExportationVarenta status = c.StatusExportationVarenta;
            if (c.StatutCours != EnseignementNormal) {
                TypeCours normal{};
                const uint32_t numeroNormal = b.XiRelationCoursSubstitut()->CoursNormalDuSubstitut(n);
                if (numeroNormal && tableCours.TryLireArticle(numeroNormal, normal) &&
                    normal.StatutCours == EnseignementNormal)
                    status = normal.StatusExportationVarenta;
            }
            traitement->SetValeur(int32_t(status));
            SetTexteVarenta(nonExporte, TexteInfosComplementaires(AContexte, n));
            identCours->SetValeur(c.Ident);
        });
    }
}

void ExporterTableRelationCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la relation cours-ressource");
    auto* ressource = t.Num(u"RESSOURCE", 10, u"Identifiant de la ressource");
    auto* genre = t.Chaine(u"GENRE", 15, u"Genre de la ressource : Professeur, Groupe, Classe,PartieDivision, Salle");
    auto* cours = t.Num(u"COURS", 10, u"Identifiant du cours");
    auto* nomGroupe = t.Chaine(u"NOMGROUPE", 16, u"Nom du groupe précisé pour le professeur");
    auto* matiere = t.Num(u"MATIERE", 10, u"Identifiant de la matière précisée pour le professeur");
    auto* alternance = t.Num(u"ALTERNANCE", 10, u"Identifiant de l'alternance précisée pour le professeur");
    auto* ponderation = t.Num(u"PONDERAT", 10, u"Identifiant de pondération précisée pour le professeur");
    auto* obligatoire =
        t.Num(u"OBLIGAT", 1, u"Conseils seulement : Statut de présence obligatoire de la ressource");
    ATable.DebuterEcriture();
    TXiCours& tableCours = *b.XiCours();
    auto parcours = b.XiRelationCoursRessource()->IndexCoursRessource->GetEnumerator();
    while (parcours.Suivant()) {
        const TypeRelationCoursRessource& r = parcours.Article();
        TypeCours c{};
        if (!tableCours.TryLireArticle(r.NumeroCours, c)) continue;
        if (c.StatutCours == EnseignementNormal && !c.DansDomaine) continue;
        if (AContexte.PlusieursEtablissements &&
            !b.RequetesCours()->CoursConcerneClasse(r.NumeroCours, AContexte.EtablissementATraiter))
            continue;
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            ressource->SetValeur(IdentVarenta(b.GetTableRessource(r.GenreRessource), r.NumeroRessource));
            SetTexteVarenta(genre, TexteGenreRessourceVarenta(r.GenreRessource));
            cours->SetValeur(IdentVarenta(&tableCours, r.NumeroCours));
            if (c.StatutCours == ConseilDeClasse) {
                obligatoire->SetValeur(r.RessourceObligatoire ? 1 : 0);
                return;
            }
            SetTexteVarenta(nomGroupe, r.NomGroupe);
            matiere->SetValeur(
                IdentVarenta(b.XiMatiere(), c.Parente == CoursFils ? c.NumeroMatiere : r.NumeroMatiere));
            alternance->SetValeur(IdentVarenta(b.XiAlternance(), r.NumeroAlternance));
            ponderation->SetValeur(IdentVarenta(b.XiPonderation(), r.NumeroPonderation));
        });
    }
}

void ExporterTableAnnulationCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de L'annulation d'un cours");
    auto* cours = t.Num(u"COURS", 10, u"Identifiant du cours qui a été annulé");
    auto* cause = t.Num(u"CAUSE", 10, u"Cause de l'annulation d'un cours");
    const TChampsSemainesVarenta semaines(t, u"D_", 3, u"Semaine où le cours a été annulé");
    ATable.DebuterEcriture();
    uint32_t numeroRecord = 0;
    PourChaqueArticleVarenta(*b.XiAnnulationCours(), [&](uint32_t, const TypeAnnulationCours& r) {
        t.Enregistrement([&] {
            ident->SetValeur(++numeroRecord);
            cours->SetValeur(IdentVarenta(b.XiCours(), r.NumeroCours));
            switch (r.GenreCauseAnnulation) {
                case cacAbsence:
                    cause->SetValeur(IdentVarenta(b.XiAbsenceRessource(), r.NumeroCauseAnnulation));
                    break;
                case cacManuelle: cause->SetValeur(0); break;
                case cacPourFairePlace: cause->SetValeur(-1); break;
                case cacTemporaire: cause->SetValeur(-2); break;
                default: break;
            }
            semaines.SetDomaine(r.DomaineAnnulation);
        });
    });
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    PourChaqueArticleVarenta(*b.XiCours(), [&](uint32_t n, const TypeCours& c) {
        if (c.StatutCours == ConseilDeClasse) return;
        const TypeDomaine touche = b.RequetesSubstituts()->DomaineCoursTouche(n, annee, CCausesConseils);
        if (touche.EstVide()) return;
        t.Enregistrement([&] {
            ident->SetValeur(++numeroRecord);
            cours->SetValeur(c.Ident);
            cause->SetValeur(-3);
            semaines.SetDomaine(touche);
        });
    });
}

void ExporterTableCalendrier(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* calendrier = t.Num(u"NCAL", 10, u"Identifiant calendrier");
    auto* type = t.Chaine(u"TYPE", 1,
                          u"Type de calendrier (T(trimestriel), S(semestriel), H(hebdomadaire) ou (P)personnalisé");
    auto* libelle = t.Chaine(u"LIBELLE", 25, u"Libellé de la période");
    auto* ordre = t.Num(u"ORDRE", 6, u"Ordre de période du calendrier");
    auto* nombre = t.Num(u"NP", 6, u"Nombre de période du calendrier");
    const TChampsSemainesVarenta semaines(t, u"DOM", 3, u"");
    ATable.DebuterEcriture();
    TXiPeriodeCalendrier& periodes = *b.XiPeriodeCalendrier();
    PourChaqueArticleVarenta(*b.XiCalendrier(), [&](uint32_t n, const TypeCalendrier& c) {
        const TypeEnsembleCardinal duCalendrier =
            b.XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosPeriodesDuCalendrier(
                n, mpcSansAnneeCompleteSiAutres);
        static constexpr const char16_t* cTypes[] = {u"T", u"S", u"H", u"P"};
        const size_t modele = size_t(c.ModeleCalendrier);
        int32_t rang = 0;
        auto parcours = periodes.IndexDomaineLibelle->GetEnumerator();
        while (parcours.Suivant()) {
            if (!duCalendrier.Contains(parcours.Numero())) continue;
            const TypePeriodeCalendrier& p = parcours.Article();
            t.Enregistrement([&] {
                calendrier->SetValeur(c.Ident);
                if (modele < std::size(cTypes)) SetTexteVarenta(type, cTypes[modele]);
                SetTexteVarenta(libelle, p.Libelle);
                ordre->SetValeur(++rang);
                nombre->SetValeur(int32_t(duCalendrier.Count()));
                semaines.SetDomaine(p.DomainePeriode);
            });
        }
    });
}

void ExporterTableRelationCoursSubstitut(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la relation entre le cours normal et le cours substitut");
    auto* normal = t.Num(u"CRSNORM", 10, u"Identifiant cours normal");
    auto* substitut = t.Num(u"CRSSUBST", 10, u"Identifiant cours substitut");
    const TChampsSemainesVarenta semaines(t, u"D_", 3, u"Semaine où le cours a été substitué");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiRelationCoursSubstitut(), [&](uint32_t, const TypeRelationCoursSubstitut& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            normal->SetValeur(IdentVarenta(b.XiCours(), r.NumeroCoursNormal));
            substitut->SetValeur(IdentVarenta(b.XiCours(), r.NumeroCoursSubstitut));
            semaines.SetDomaine(r.Domaine);
        });
    });
}

void ExporterTableMemoCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 6, u"Identifiant du mémo de cours");
    auto* cours = t.Num(u"COURS", 8, u"Identifiant du cours associé au mémo");
    auto* libelle = t.Chaine(u"LIBELLE", 50, u"Libellé du mémo de cours");
    const TChampsSemainesVarenta semaines(t, u"D_", 3, u"Semaines du calendrier sur lesquelles porte le mémo");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiMemoCours(), [&](uint32_t, const TypeMemoCours& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            cours->SetValeur(IdentVarenta(b.XiCours(), r.NumeroCours));
            SetTexteVarenta(libelle, r.Libelle);
            semaines.SetDomaine(r.Domaine);
        });
    });
}

void ExporterTableRelationCoursEtiquette(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la relation");
    auto* cours = t.Num(u"COURS", 10, u"Identifiant du cours");
    auto* etiquette = t.Num(u"ETIQUETTE", 10, u"Identrifiant de l'étiquette");
    auto* semaine = t.Num(u"SEMAINE", 6, u"Numéro de semaine");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiRelationCoursEtiquette(), [&](uint32_t, const TypeRelationCoursEtiquette& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            cours->SetValeur(IdentVarenta(b.XiCours(), r.NumeroCours));
            etiquette->SetValeur(IdentVarenta(b.XiEtiquetteCours(), r.NumeroEtiquetteCours));
            semaine->SetValeur(r.Semaine);
        });
    });
}

void ExporterTableJourFerie(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du jour férié");
    auto* debut = t.Date(u"DEBUT", 8, u"Début du jour férié");
    auto* fin = t.Date(u"FIN", 8, u"Fin du jour férié");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiJourFerie(), [&](uint32_t, const TypeJourFerie& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            debut->SetDate(r.DateDebut);
            fin->SetDate(r.DateFin);
        });
    });
}

void ExporterTableAbsence(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiants de l'absence");
    auto* ressource = t.Num(u"RESSOURCE", 10, u"Ressource de l'absence");
    auto* genre = t.Chaine(u"GENRE", 15, u"Genre de l'absence");
    auto* motif = t.Num(u"MOTIF", 10, u"Motif de l'absence");
    auto* debut = t.Num(u"DEBUT", 10,
                        u"Début de l'absence, en minutes, à compter de la première place de la première semaine de "
                        u"l'année. Basé sur une semaine de 7 jours");
    auto* fin = t.Num(u"FIN", 10, u"Fin de l'absence, selon le même formatage.");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiAbsenceRessource(), [&](uint32_t, const TypeAbsenceRessource& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            ressource->SetValeur(IdentVarenta(b.GetTableRessource(r.GenreRessource), r.NumeroRessource));
            SetTexteVarenta(genre, TexteGenreRessourceVarenta(r.GenreRessource));
            motif->SetValeur(IdentVarenta(b.XiMotifAbsenceRessource(), r.NumeroMotif));
            debut->SetValeur(AContexte.Grille.MinutesDePlaces(int32_t(r.PlaceDebut)));
            fin->SetValeur(AContexte.Grille.MinutesDePlaces(int32_t(r.PlaceFin)));
        });
    });
}

void ExporterTablePeriodeNotation(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la période de notation");
    auto* libelle = t.Chaine(u"LIBELLE", 20, u"Libellé de la période de notation");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiPeriodeNotation(), [&](uint32_t, const TypePeriodeNotation& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(libelle, r.Libelle);
        });
    });
}

void ExporterTableLibelleHeure(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    const TParametresLibelle& libelles = *b.ParametresLibelle();
    const TParametresGrille& grille = *b.ParametresGrille();
    TEcritureTableVarenta t(ATable);
    auto* place = t.Num(u"IPLACE", 10, u"Indice de la place dans le jour selon la grille TLX");
    auto* texteDebut = t.Chaine(u"STRHEURDEB", 6, u"Libellé de l'heure de début de la place");
    auto* heureDebut = t.Date(u"HEUREDEB", 8, u"Horaire de début de la place");
    auto* ecranDebut = t.Num(u"ECRANDEB", 1, u"Affichage de l'horaire de début");
    auto* impressionDebut = t.Num(u"IMPRDEB", 1, u"Impression de l'horaire de début");
    auto* texteFin = t.Chaine(u"STRHEURFIN", 6, u"Libellé de l'heure de fin de la place");
    auto* heureFin = t.Date(u"HEUREFIN", 8, u"Horaire de fin de la place");
    auto* ecranFin = t.Num(u"ECRANFIN", 1, u"Affichage de l'horaire de fin");
    auto* impressionFin = t.Num(u"IMPRFIN", 1, u"Impression de l'horaire de début");
    auto* sequence = t.Chaine(u"NOMSEQ", 6, u"Nom donné à la séquence affiché dans la grille");
    auto* ecranSequence = t.Num(u"ECRANSEQ", 1, u"Affichage de la séquence");
    auto* impressionSequence = t.Num(u"IMPRSEQ", 1, u"Impression de la séquence");
    auto* affichageSequences = t.Num(u"AFFICHSEQ", 1, u"Préférence d'affichage en séquence");
    ATable.DebuterEcriture();
    const bool enSequences = b.ParametresConfiguration()->Valeurs().AfficherSequences;
    for (uint32_t p = 0; p < grille.PlacesParJour(); ++p) {
        const bool avecSequence = p < grille.SequencesParJour();
        t.Enregistrement([&] {
            place->SetValeur(p);
            SetTexteVarenta(texteDebut, libelles.GetStrHeureLibelleHoraire(H_Debut, p));
            heureDebut->SetDate(TDateTime(std::fmod(double(libelles.GetHeureLibelleHoraire(H_Debut, p)), 1.0)));
            ecranDebut->SetValeur(libelles.GetAffichageHeureLibelleHoraire(H_Debut, p, Ecran) ? 1 : 0);
            impressionDebut->SetValeur(libelles.GetAffichageHeureLibelleHoraire(H_Debut, p, Imprimante) ? 1 : 0);
            SetTexteVarenta(texteFin, libelles.GetStrHeureLibelleHoraire(H_Fin, p));
            heureFin->SetDate(TDateTime(std::fmod(double(libelles.GetHeureLibelleHoraire(H_Fin, p)), 1.0)));
            ecranFin->SetValeur(libelles.GetAffichageHeureLibelleHoraire(H_Fin, p, Ecran) ? 1 : 0);
            impressionFin->SetValeur(libelles.GetAffichageHeureLibelleHoraire(H_Fin, p, Imprimante) ? 1 : 0);
            SetTexteVarenta(sequence, avecSequence ? libelles.GetStrSequence(p) : String(u" "));
            ecranSequence->SetValeur(avecSequence && libelles.GetAffichageSequence(p, Ecran) ? 1 : 0);
            impressionSequence->SetValeur(avecSequence && libelles.GetAffichageSequence(p, Imprimante) ? 1 : 0);
            affichageSequences->SetValeur(enSequences ? 1 : 0);
        });
    }
}
