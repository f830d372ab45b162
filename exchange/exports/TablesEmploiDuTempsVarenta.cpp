#include "exchange/exports/TablesEmploiDuTempsVarenta.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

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
