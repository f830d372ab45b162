#include "exchange/exports/TablesStructuresVarenta.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Propriete.h"
#include "engine/occupation/WinEffectif.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/product/Version.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <array>

namespace TablesStructuresVarentaImpl {

// The establishment number of the class's base establishment; empty when either is missing.
String NumeroRNEDeClasse(const TBaseXiBrv& ABase, const TypeClasse& AClasse) {
    TypeEtablissementBase etablissementBase{};
    TypeEtablissement etablissement{};
    if (AClasse.NumeroEtablissementBase == 0 ||
        !ABase.XiEtablissementBase()->TryLireArticle(AClasse.NumeroEtablissementBase, etablissementBase) ||
        etablissementBase.NumeroEtablissement == 0 ||
        !ABase.XiEtablissement()->TryLireArticle(etablissementBase.NumeroEtablissement, etablissement))
        return {};
    return etablissement.NumeroRNE;
}

// True when the class is exported (always outside a multi-establishment export).
bool ClasseExportee(const TContexteTablesVarenta& AContexte, uint32_t AClasse) {
    if (!AContexte.PlusieursEtablissements) return true;
    TypeClasse c{};
    return AContexte.Base->XiClasse()->TryLireArticle(AClasse, c) &&
           AContexte.GardeEtablissement(c.NumeroEtablissementBase);
}

bool GroupeExporte(const TContexteTablesVarenta& AContexte, uint32_t AGroupe) {
    return !AContexte.PlusieursEtablissements ||
           AContexte.Base->RequetesGroupe()->GroupeAvecClasseDeLEtablissement(AGroupe, AContexte.EtablissementATraiter);
}

} // namespace TablesStructuresVarentaImpl

using TablesStructuresVarentaImpl::ClasseExportee;
using TablesStructuresVarentaImpl::GroupeExporte;
using TablesStructuresVarentaImpl::NumeroRNEDeClasse;

void ExporterTableClasse(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la classe");
    auto* nom = t.Chaine(u"NOM", 30, u"Nom de la classe");
    auto* effectif = t.Num(u"EFFECTIF", 3, u"Effectif de la classe");
    auto* niveau = t.Num(u"NIVEAUCP", 10, u"Niveau de la classe");
    auto* prof1 = t.Num(u"PPRINCIP1", 10, u"Premier professeur principal de la classe");
    auto* prof2 = t.Num(u"PPRINCIP2", 10, u"Deuxième professeur principal de la classe");
    auto* mh = t.Num(u"MH", 10, u"Maximum d'heures par jour d'une classe");
    auto* mhm = t.Num(u"MHM", 10, u"Maximum d'heures pendant une matinée d'une classe");
    auto* mhs = t.Num(u"MHS", 10, u"Maximum d'heures pendant une après-Midi d'une classe");
    auto* infos = t.Chaine(u"INFOS", 40, u"Information de la classe");
    auto* calendrier = t.Num(u"NCAL", 10, u"Identifiant de calendrier préférentiel de la classe");
    auto* rne = t.Chaine(u"NRNE", 8, u"Numéro RNE d'une classe");
    auto* couleur = t.Num(u"COULEUR", 10, u"Couleur de la classe");
    auto* joursTot = t.Num(u"JECAUPLTOT", 6, u"Nombre de jours par semaine où la classe commence le plus tôt");
    auto* heuresTot = t.Num(u"NHECPLTOT", 6, u"Horaire à laquelle la classe commence le plus tôt");
    auto* joursTard = t.Num(u"JECPLTARD", 6, u"Nombre de jours par semaine où la classe fini le plus tard");
    auto* heuresTard = t.Num(u"NHECPLTARD", 6, u"Horaire à laquelle la classe fini le plus tard");
    std::array<IChampExportNum*, 7> demiPension{};
    for (size_t i = 0; i < demiPension.size(); ++i)
        demiPension[i] = t.Num(u"DEMIP_" + String(1, char16_t(u'1' + i)), 1, u"Jours de demi-pension de la classe");
    ATable.DebuterEcriture();
    const TypeMinutesGrilleVarenta& grille = AContexte.Grille;
    PourChaqueArticleVarenta(*b.XiClasse(), [&](uint32_t n, const TypeClasse& c) {
        if (!AContexte.GardeEtablissement(c.NumeroEtablissementBase)) return;
        TypeContraintesRessource k{};
        b.RequetesContraintes()->ContraintesRessource(Classe, n, k);
        const int32_t eleves = EffectifRessource(Classe, n, false, 0);
        t.Enregistrement([&] {
            ident->SetValeur(c.Ident);
            SetTexteVarenta(nom, c.Nom);
            effectif->SetValeur(eleves);
            niveau->SetValeur(IdentVarenta(b.XiNiveau(), c.NumeroNiveau));
            prof1->SetValeur(IdentVarenta(b.XiProfesseur(), c.NumeroProfPrincipal));
            prof2->SetValeur(IdentVarenta(b.XiProfesseur(), c.NumeroProfPrincipal2));
            mh->SetValeur(grille.MinutesDePlaces(int32_t(k.MaxHeuresParJour)));
            mhm->SetValeur(grille.MinutesDePlaces(int32_t(k.MaxHeuresMatin)));
            mhs->SetValeur(grille.MinutesDePlaces(int32_t(k.MaxHeuresApresMidi)));
            SetTexteVarenta(infos, c.Infos);
            calendrier->SetValeur(IdentVarenta(b.XiCalendrier(), c.NumeroCalendrierPreferentiel));
            SetTexteVarenta(rne, NumeroRNEDeClasse(b, c));
            couleur->SetValeur(c.Couleur);
            joursTot->SetValeur(int32_t(k.JoursEcourtesAuPlusTotGarantis));
            heuresTot->SetValeur(int32_t(k.NombreHeuresEcourteesAuPlusTot));
            joursTard->SetValeur(int32_t(k.JoursEcourtesAuPlusTardGarantis));
            heuresTard->SetValeur(int32_t(k.NombreHeuresEcourteesAuPlusTard));
            for (size_t jour = 0; jour < demiPension.size(); ++jour)
                demiPension[jour]->SetValeur((k.JoursConcernesDemiPension >> jour) & 1u);
        });
    });
}

void ExporterTableGroupe(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du groupe");
    auto* nom = t.Chaine(u"NOM", 20, u"Nom du groupe");
    auto* nomSTS = t.Chaine(u"NOMSTS", 8, u"Nom pour export STS");
    auto* effectif = t.Num(u"EFFECTIF", 4, u"Effectif du groupe");
    auto* niveau = t.Num(u"NIVEAU", 10, u"Niveau scolaire du groupe");
    auto* accompagnement = t.Bool(u"ACCOMP", 1, u"Groupe d'accompagnement personnalisé");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiGroupe(), [&](uint32_t n, const TypeGroupe& g) {
        if (!GroupeExporte(AContexte, n)) return;
        const int32_t eleves = EffectifRessource(Groupe, n, false, 0);
        const bool gaev = b.RequetesGroupe()->EstGAEV(n);
        const String affiche = b.RequetesVisuRessource()->NomGroupe(n, true);
        t.Enregistrement([&] {
            ident->SetValeur(g.Ident);
            SetTexteVarenta(nom, affiche);
            if (AContexte.NomsGroupesSTS)
                if (const auto sts = AContexte.NomsGroupesSTS->find(n); sts != AContexte.NomsGroupesSTS->end())
                    SetTexteVarenta(nomSTS, sts->second);
            effectif->SetValeur(eleves < 0 ? 0 : eleves);
            niveau->SetValeur(IdentVarenta(b.XiNiveau(), g.NumeroNiveau));
            accompagnement->SetValeur(gaev);
        });
    });
}

void ExporterTablePartition(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de partition");
    auto* nom = t.Chaine(u"NOM", 12, u"Nom de partition");
    auto* classe = t.Num(u"CLASSE", 10, u"Identifiant de classe");
    auto* accompagnement = t.Bool(u"ACCOMP", 1, u"Partition d'accompagnement personnalisé");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiPartition(), [&](uint32_t, const TypePartition& p) {
        if (!ClasseExportee(AContexte, p.NumeroClasse)) return;
        t.Enregistrement([&] {
            ident->SetValeur(p.Ident);
            SetTexteVarenta(nom, p.Nom);
            classe->SetValeur(IdentVarenta(b.XiClasse(), p.NumeroClasse));
            accompagnement->SetValeur(p.Gaev);
        });
    });
}

void ExporterTablePartie(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant des parties");
    auto* nom = t.Chaine(u"NOM", 16, u"Nom des parties");
    auto* effectif = t.Num(u"EFFECTIF", 3, u"Effectif des parties");
    auto* horsEnseignement = t.Num(u"HENS", 1, u"Partie hors enseignement");
    auto* partition = t.Num(u"PARTITION", 10, u"Identifiant de partition");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiPartieDeClasse(), [&](uint32_t n, const TypePartieDeClasse& p) {
        if (!ClasseExportee(AContexte, p.NumeroClasse)) return;
        const int32_t eleves = EffectifRessource(PartieDivision, n, false, 0);
        t.Enregistrement([&] {
            ident->SetValeur(p.Ident);
            SetTexteVarenta(nom, p.Nom);
            effectif->SetValeur(eleves);
            horsEnseignement->SetValeur(p.HorsEnseignement ? 1 : 0);
            partition->SetValeur(IdentVarenta(b.XiPartition(), p.NumeroPartition));
        });
    });
}

void ExporterTableRelationGroupeComposante(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la relation groupe-composante");
    auto* groupe = t.Num(u"GROUPE", 10, u"Identifiant du groupe");
    auto* genre = t.Chaine(u"GENRE", 15, u"Genre de la composante : Classe ou PartieDivision");
    auto* composante = t.Num(u"COMPOSANTE", 10, u"Identifiant de la composante");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiRelationGroupeComposante(), [&](uint32_t, const TypeRelationGroupeComposante& r) {
        if (!GroupeExporte(AContexte, r.NumeroGroupe)) return;
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            groupe->SetValeur(IdentVarenta(b.XiGroupe(), r.NumeroGroupe));
            SetTexteVarenta(genre, TexteGenreRessourceVarenta(r.GenreComposante));
            composante->SetValeur(IdentVarenta(b.GetTableRessource(r.GenreComposante), r.NumeroComposante));
        });
    });
}

void ExporterTableSalle(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la salle");
    auto* nom = t.Chaine(u"NOM", 30, u"Nom de la salle");
    auto* capacite = t.Num(u"CAPACITE", 3, u"Capacité de la salle");
    auto* site = t.Num(u"SITE", 10, u"Identifiant du site de la salle");
    auto* occurrences = t.Num(u"NBOCCUR", 5, u"Nombre d'occurence maximum de la salle");
    auto* infos = t.Chaine(u"INFOS", 40, u"Information sur la salle");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiSalle(), [&](uint32_t n, const TypeSalle& s) {
        const int32_t places = EffectifRessource(Salle, n, false, 0);
        t.Enregistrement([&] {
            ident->SetValeur(s.Ident);
            SetTexteVarenta(nom, s.Nom);
            capacite->SetValeur(places);
            site->SetValeur(IdentVarenta(b.XiSite(), s.NumeroSite));
            occurrences->SetValeur(s.NombreDOccurences);
            SetTexteVarenta(infos, s.Infos);
        });
    });
}

void ExporterTableEtab(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* nom = t.Chaine(u"NOM", 255, u"Nom de l'établissement");
    auto* adresse = t.Chaine(u"ADR", 255, u"Adresse de l'établissement");
    auto* genre = t.Num(u"GENRE", 10, u"Genre de l'établissement");
    auto* rne = t.Chaine(u"NUM", 8, u"Numéro RNE de l'établissement");
    auto* codePostal = t.Chaine(u"CP", 10, u"Code postal de l'établissement");
    auto* ville = t.Chaine(u"VILLE", 30, u"Ville de l'établissement");
    auto* academie = t.Chaine(u"ACA", 30, u"Academie de l'établissement");
    auto* departement = t.Chaine(u"DEP", 40, u"Département de l'établissement");
    auto* secretariat = t.Chaine(u"SEC", 20, u"Téléphone secrétariat de l'établissement");
    auto* scolarite = t.Chaine(u"SCO", 20, u"Téléphone scolarité de l'établissement");
    auto* fax = t.Chaine(u"FAX", 20, u"Fax de l'établissement");
    auto* hebergement = t.Chaine(u"NOHEBERG", 12, u"Numéro d'hébergement de l'établissement");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiEtablissementBase(), [&](uint32_t n, const TypeEtablissementBase& e) {
        if (!AContexte.GardeEtablissement(n)) return;
        TypeEtablissement etablissement{};
        TypeInfosAdresse adr;
        String telSecretariat, telScolarite, telFax;
        if (e.NumeroEtablissement != 0 && b.XiEtablissement()->TryLireArticle(e.NumeroEtablissement, etablissement)) {
            b.RequetesEtablissement()->AdresseEtablissement(e.NumeroEtablissement, adr);
            b.RequetesEtablissement()->TelephonesEtablissement(e.NumeroEtablissement, telSecretariat, telScolarite,
                                                                telFax);
        } else {
            etablissement = TypeEtablissement{};
        }
        t.Enregistrement([&] {
            SetTexteVarenta(nom, etablissement.Nom);
            SetTexteVarenta(adresse, adr.Adresse1);
            genre->SetValeur(IdentVarenta(b.XiGenreEtablissement(), etablissement.NumeroGenreEtablissement));
            SetTexteVarenta(rne, etablissement.NumeroRNE);
            SetTexteVarenta(codePostal, adr.CodePostal);
            SetTexteVarenta(ville, adr.Ville);
            SetTexteVarenta(academie, etablissement.Academie);
            SetTexteVarenta(departement, adr.CodeDepartement);
            SetTexteVarenta(secretariat, telSecretariat);
            SetTexteVarenta(scolarite, telScolarite);
            SetTexteVarenta(fax, telFax);
            SetTexteVarenta(hebergement, e.NumeroHebergement);
        });
    });
}

void ExporterTableConstante(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    const TParametresGrille& grille = *b.ParametresGrille();
    const TParametresAnnee& annee = *b.ParametresAnnee();
    TEcritureTableVarenta t(ATable);
    auto* premierJour = t.Num(u"PREJOURSEM", 1, u"Premier jour de la semaine de la grille");
    auto* premiereDate = t.Date(u"PREMDATE", 8, u"Date de début de l'année Scolaire");
    auto* derniereDate = t.Date(u"DERDATE", 8, u"Date de fin de l'année Scolaire");
    static constexpr const char16_t* cJours[] = {u"LUNDI", u"MARDI", u"MERCREDI", u"JEUDI",
                                                 u"VENDREDI", u"SAMEDI", u"DIMANCHE"};
    static constexpr const char16_t* cNomsJours[] = {u"Lundi", u"Mardi", u"Mercredi", u"Jeudi",
                                                     u"Vendredi", u"Samedi", u"Dimanche"};
    std::array<IChampExportNum*, 7> jours{};
    for (size_t i = 0; i < jours.size(); ++i)
        jours[i] = t.Num(cJours[i], 1, String(cNomsJours[i]) + u" jour ouvré de la grille");
    auto* debutPension = t.Num(u"DEBPENSION", 2, u"Place début de la demi-Pension sur la grille");
    auto* finPension = t.Num(u"FINPENSION", 2, u"Place fin de la demi-Pension sur la grille");
    auto* placesParJour = t.Num(u"PLACEPARJ", 6, u"Nombre de place par jour sur la grille");
    auto* placesParSequence = t.Num(u"PLACEPARH", 6, u"Nombre de place par séquence sur la grille");
    auto* dureeSequence = t.Num(u"DUREESEQ", 6, u"Durée d'une séquence sur la grille");
    auto* debutPensionMinutes = t.Num(u"DEBMNPENSI", 5, u"Conversion en minute du début de la demi-pension");
    auto* finPensionMinutes = t.Num(u"FINMNPENSI", 5, u"Conversion en minute de la fin de la demi-pension");
    auto* produit = t.Chaine(u"VERPROD", 255, u"Nom de l'application produite lors de l'exportation");
    std::array<IChampExportNum*, 4> version{
        t.Num(u"VERVERS", 4, u"Numéro de la version TLX lors de l'exportation"),
        t.Num(u"VERSOUS", 4, u"Numéro de la sous version TLX lors de l'exportation"),
        t.Num(u"VERREAL", 4, u"Numéro de release TLX lors de l'exportation"),
        t.Num(u"VERSSREA", 4, u"Numéro de sous release TLX lors de l'exportation")};
    auto* dateExport = t.Date(u"IMPDATE", 8, u"Date choisie pour l'exportation");
    auto* identBase = t.Num(u"IDENTBASE", 10, u"Identifiant de la base TLX exportée");
    auto* semaineA = t.Chaine(u"LIBSEMA", 2, u"Libelle affiché des semaines \"A\"");
    auto* semaineB = t.Chaine(u"LIBSEMB", 2, u"Libelle affiché des semaines \"B\"");
    auto* eleves = t.Bool(u"GEREELEVE", 1, u"Gestion des élèves active");
    ATable.DebuterEcriture();

    TypeVersion programme;
    if (ComPtr<IInformationApplication> info = GetInformationApplication()) programme = info->GetVersion();
    const TypeDemiPension& pension = grille.DemiPension();
    // The base's identifier is a number written as text; 0 when it is not one.
    int64_t ident = 0;
    if (!TryStrToInt64(b.ParametresPropriete()->Valeurs().Identificateur1, ident) || ident < 0 || ident > 0xFFFFFFFF)
        ident = 0;
    t.Enregistrement([&] {
        premierJour->SetValeur(grille.PremierJourSemaine());
        premiereDate->SetDate(annee.PremiereDate());
        derniereDate->SetDate(annee.DerniereDate());
        for (size_t i = 0; i < jours.size(); ++i) jours[i]->SetValeur(grille.JoursOuvres()[i] ? 1 : 0);
        debutPension->SetValeur(pension.FDebutDemiPension);
        finPension->SetValeur(pension.FFinDemiPension);
        placesParJour->SetValeur(grille.PlacesParJour());
        placesParSequence->SetValeur(grille.PlacesParSequence());
        dureeSequence->SetValeur(grille.DureeSequenceEnMinutes());
        debutPensionMinutes->SetValeur(AContexte.Grille.MinutesDePlace(int32_t(pension.FDebutDemiPension)));
        finPensionMinutes->SetValeur(AContexte.Grille.MinutesDePlace(int32_t(pension.FFinDemiPension)));
        SetTexteVarenta(produit, programme.NomApplication);
        for (size_t i = 0; i < version.size(); ++i)
            version[i]->SetValeur(i < programme.Numeros.size() ? programme.Numeros[i] : 0);
        dateExport->SetDate(AContexte.DateExport);
        identBase->SetValeur(double(ident));
        SetTexteVarenta(semaineA, b.ParametresLibelle()->LibelleSemaineA());
        SetTexteVarenta(semaineB, b.ParametresLibelle()->LibelleSemaineB());
        eleves->SetValeur(b.ParametresConfiguration()->Valeurs().GestionParEleves);
    });
}
