#include "exchange/exports/TablesConseilsVarenta.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/viescolaire/RequetesRencontres.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <cmath>

namespace {
// The place of a council that is not placed.
constexpr uint32_t cPlaceConseilNonPlace = 65535;
} // namespace

TMinutesSessionConseilVarenta::TMinutesSessionConseilVarenta(const TContexteTablesVarenta& AContexte,
                                                             const TypeSessionConseil& ASession)
    : FContexte(AContexte), FPremierJour(ASession.DateDebut), FPlacesParJour(ASession.DureeParJour) {
    const TParametresGrille& grille = *AContexte.Base->ParametresGrille();
    FMinutesParPlace = ASession.PlacesParSequence
                           ? double(grille.DureeSequence()) * 1440.0 / double(ASession.PlacesParSequence)
                           : double(AContexte.Grille.MinutesParPlace);
    const double debutJournee = AContexte.Grille.MinutesPremiereHeure +
                                double(ASession.PlaceRelativeATlx) * AContexte.Grille.MinutesParPlace;
    FDebutMinutes = std::round(std::floor(double(ASession.DateDebut)) * 1440.0) + debutJournee;
}

double TMinutesSessionConseilVarenta::MinutesDePlace(uint32_t APlace) const {
    if (APlace == cPlaceConseilNonPlace) return -1;
    const uint32_t parJour = FPlacesParJour ? FPlacesParJour : 1;
    const TParametresGrille& grille = *FContexte.Base->ParametresGrille();
    const double jours =
        std::round(double(grille.AjouterJoursOuvres(int32_t(APlace / parJour), FPremierJour)) - double(FPremierJour));
    return std::round(double(APlace % parJour) * FMinutesParPlace) + jours * 1440.0 + FDebutMinutes;
}

double TMinutesSessionConseilVarenta::MinutesDeDuree(uint32_t ADuree) const {
    return std::round(double(ADuree) * FMinutesParPlace);
}

void ExporterTableSessionConseil(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la session de conseils de classe");
    auto* libelle = t.Chaine(u"LIBELLE", 40, u"Libellé de la session de conseils de classe");
    auto* debut = t.Date(u"DATEDEBUT", 8, u"Date de début de la session de conseils de classe");
    auto* fin = t.Date(u"DATEFIN", 8, u"Date de fin de la session de conseils de classe");
    auto* place = t.Num(u"PLACEEDT", 10, u"Place du début de la session en minutes dans une journée");
    auto* placesParSequence = t.Num(u"PLACEPARH", 6, u"Place par sequences de la session du conseils de classe");
    auto* dureeParJour =
        t.Num(u"DUREEPARJ", 10, u"Durée par jour en minutes de la session de conseils de classe");
    auto* jours = t.Num(u"JDSSESSION", 2, u"Nombre de jours compris dans une session de conseils de Classe");
    auto* places = t.Num(u"PLDSSESS", 6, u"Nombre de places dans la session de conseils de classe");
    auto* periode = t.Num(u"PERSESSCON", 10, u"Identifiant de la Période de Notation");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiSessionConseil(), [&](uint32_t, const TypeSessionConseil& s) {
        const TMinutesSessionConseilVarenta minutes(AContexte, s);
        t.Enregistrement([&] {
            ident->SetValeur(s.Ident);
            SetTexteVarenta(libelle, s.Libelle);
            debut->SetDate(s.DateDebut);
            fin->SetDate(s.DateFin);
            place->SetValeur(AContexte.Grille.MinutesDePlace(int32_t(s.PlaceRelativeATlx)));
            placesParSequence->SetValeur(s.PlacesParSequence);
            dureeParJour->SetValeur(minutes.MinutesDeDuree(s.DureeParJour));
            jours->SetValeur(s.JoursDansSession);
            places->SetValeur(s.PlacesDansSession);
            periode->SetValeur(IdentVarenta(b.XiPeriodeNotation(), s.NumeroPeriodeNotation));
        });
    });
}

void ExporterTableConseilDeClasse(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du conseil de classe");
    auto* session = t.Num(u"SESSION", 10, u"Identifiant de session de conseils de classe");
    auto* cours = t.Num(u"COURS", 10, u"Identifiant du cours du conseil de classe");
    auto* cloture = t.Date(u"CLOTURE", 8, u"Date de clôture des notes du conseil de classe");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiConseilDeClasse(), [&](uint32_t, const TypeConseilDeClasse& c) {
        t.Enregistrement([&] {
            ident->SetValeur(c.Ident);
            session->SetValeur(IdentVarenta(b.XiSessionConseil(), c.NumeroSession));
            cours->SetValeur(IdentVarenta(b.XiCours(), c.NumeroCours));
            cloture->SetDate(c.ClotureNotes);
        });
    });
}

void ExporterTableHoraireSession(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de l'horaire de la session de conseils de classe");
    auto* session = t.Num(u"SESSION", 10, u"Identifiant session de conseil de classe");
    auto* libelle = t.Chaine(u"LIBELLE", 6, u"Libellé de l'horaire");
    auto* place = t.Num(u"PLACEDSJ", 10, u"Place dans le jour de l'horaire");
    auto* position = t.Chaine(u"POSPLAGE", 10, u"Position de la plage de l'horaire");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiHoraireSession(), [&](uint32_t n, const TypeHoraireSession& h) {
        TypeSessionConseil s{};
        const bool avecSession = b.XiSessionConseil()->TryLireArticle(h.NumeroSession, s);
        t.Enregistrement([&] {
            ident->SetValeur(h.Ident);
            session->SetValeur(IdentVarenta(b.XiSessionConseil(), h.NumeroSession));
            SetTexteVarenta(libelle, b.RequetesVisuHoraireSession()->HeureSession(n));
            if (avecSession) place->SetValeur(TMinutesSessionConseilVarenta(AContexte, s).MinutesDePlace(h.PlaceDansJour));
            SetTexteVarenta(position, h.PositionPlage == H_Debut ? u"Debut" : u"Fin");
        });
    });
}

void ExporterTableConvocation(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la convocation au conseil de classe");
    auto* conseil = t.Num(u"CONSEIL", 10, u"Identifiant du conseil de classe");
    auto* genre = t.Chaine(u"GENRE", 15, u"Genre du participant concerné par le conseil de classe");
    auto* convoque = t.Num(u"CONVOQUE", 10, u"Identifiant du participant au conseil de classe");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiConvocationConseil(), [&](uint32_t, const TypeConvocationConseil& c) {
        const TXiClientServeur_* personnes = nullptr;
        switch (c.GenreConvoque) {
            case GCC_Eleve: personnes = b.XiEleve(); break;
            case GCC_Responsable: personnes = b.XiResponsable(); break;
            default: personnes = b.XiPersonnel(); break;
        }
        t.Enregistrement([&] {
            ident->SetValeur(c.Ident);
            conseil->SetValeur(IdentVarenta(b.XiConseilDeClasse(), c.NumeroConseil));
            SetTexteVarenta(genre, TexteGenreConvoque(c.GenreConvoque));
            convoque->SetValeur(IdentVarenta(personnes, c.NumeroConvoque));
        });
    });
}

void ExporterTableSessionsRencontre(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la session des rencontres parents/professeurs");
    auto* libelle = t.Chaine(u"LIBELLE", 40, u"Libellé de la session des rencontres parents/professeurs");
    auto* jour = t.Date(u"JOUR", 10, u"Jour de la session des rencontres parents/professeurs");
    auto* debut = t.Num(u"DEBUT", 10, u"Début en minute de la session des rencontres parents/professeurs");
    auto* fin = t.Num(u"FIN", 10, u"Fin en minute de la session des rencontres parents/professeurs");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiSessionRencontre(), [&](uint32_t, const TypeSessionRencontre& s) {
        t.Enregistrement([&] {
            ident->SetValeur(s.Ident);
            SetTexteVarenta(libelle, s.Libelle);
            jour->SetDate(s.Jour);
            debut->SetValeur(s.DebutSession);
            fin->SetValeur(double(s.DebutSession) + double(s.Duree));
        });
    });
}

void ExporterTableRencontres(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant des rencontres");
    auto* session = t.Num(u"NOSESSION", 10, u"Identifiant des sessions de rencontres parents/professeur");
    auto* eleve = t.Num(u"NOELEVE", 10, u"Identifiant des élèves liés aux rencontres parents/professeur");
    auto* classe = t.Num(u"NOCLASSE", 10, u"Identifiant des classes liées aux rencontres parents/professeur");
    auto* professeur = t.Num(u"NOPROF", 10, u"Identifiant des professeur liés aux rencontres parents/professeur");
    auto* matiere = t.Num(u"NOMATIERE", 10, u"Identifiant des matières liées aux rencontres parents/professeur");
    auto* debut = t.Num(u"DEBUT", 10, u"Début en minute des rencontres parents/professeur");
    auto* fin = t.Num(u"FIN", 10, u"Fin en minute des rencontres parents/professeur");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiRencontre(), [&](uint32_t n, const TypeRencontre& r) {
        uint32_t classeDuJour = 0;
        TypeSessionRencontre s{};
        if (b.XiSessionRencontre()->TryLireArticle(r.NumeroSessionRencontre, s))
            classeDuJour = b.RequetesEleve()->ClasseDeLEleveSurDomaine(
                r.NumeroEleve, b.RequetesRencontres()->DomaineDeLaSession(r.NumeroSessionRencontre), s.Jour);
        const std::vector<uint32_t> matieres = b.XiRelationRencontreMatiere()->NumerosMatieresDeRencontre(n);
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            session->SetValeur(IdentVarenta(b.XiSessionRencontre(), r.NumeroSessionRencontre));
            eleve->SetValeur(IdentVarenta(b.XiEleve(), r.NumeroEleve));
            classe->SetValeur(IdentVarenta(b.XiClasse(), classeDuJour));
            professeur->SetValeur(IdentVarenta(b.XiProfesseur(), r.NumeroProfesseur));
            matiere->SetValeur(IdentVarenta(b.XiMatiere(), matieres.empty() ? 0 : matieres.front()));
            debut->SetValeur(r.Place);
            fin->SetValeur(double(r.Place) + double(r.Duree));
        });
    });
}
